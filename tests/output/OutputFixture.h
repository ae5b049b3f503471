#pragma once
// A finished schedule of four work orders on three resources, as a run leaves it,
// for the schedule output window and its tables. The run starts on Monday
// 2024-03-04 at 08:00.
//   WO-1  done exactly at its due time (two operations, the second without a setup)
//   WO-2  without a due date
//   WO-3  30 minutes early
//   WO-4  1 day 2.5 hours late; the last completion (makespan 100000 s)
#include "common/ProgramState.h"
#include "support/FakeUi.h"
#include "support/ScheduleFixture.h"

struct OutputSchedule
{
    OutputSchedule();

    // UtilizationTable rows as the Schedule command creates them (resource order
    // reversed, so that a listing that sorts them shows).
    void fillUtilizationTable();

    FakeUi ui;
    ProgramState s;
    ScheduleFixture f{s};
    int r1 = 0, r2 = 0, r3 = 0;
};
