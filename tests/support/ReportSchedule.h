#pragma once
// A finished schedule for the report tests, as a run and the schedule output window
// leave it: the run starts on Monday 2024-03-04 at 08:00.
//   WO-1  two operations: Drill on R1 with a setup (5400 s from setup start to finish,
//         7200 s needed), Mill on R2 without (30 s, 75 s needed)
//   WO-2  one operation, Cut on R2: its setup starts at second 50 but has no setup
//         time, so the work-order block starts with the processing at second 100
// Both result tables list the whole schedule; the utilisation table lists both
// resources, the machine list is empty, and the work-order details carry their
// captions. Files go into a temporary program folder.
#include "common/ProgramState.h"
#include "support/FakeUi.h"
#include "support/ScheduleFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class ReportSchedule : public ::testing::Test
{
protected:
    FakeUi ui;
    ProgramState s;
    ScheduleFixture f{s};
    QTemporaryDir folder;
    int r1 = 0, r2 = 0, wo1 = 0, wo2 = 0;

    void SetUp() override;

    QString file(const QString& name) const;
    // The file's bytes, or an empty array when it does not exist.
    QByteArray read(const QString& name) const;
    // Ticks a work order in the summary table (row = its place in the listing).
    void tick(int row);
    // Marks a resource of the utilisation table for the worker schedules.
    void chooseWorker(int resource);
};
