#pragma once
// One resource's tasks in a time window, for the windows, reports and exports that
// show them: ResourceScheduleTable holds one row per task that starts in the window,
// ResourceScheduleWorkTable the same rows with every run of consecutive processing
// tasks merged into its first row (showing the run's last finish).
#include "common/DateTime.h"

#include <cstdint>
#include <vector>

struct ProgramState;

// The windows' entry. For a resource with tasks, builds both tables for the tasks that
// start from `from` to `to` (taken to whole seconds after ScheduleStart, times before it
// as 0), with weekdays; on a failed build ResourceScheduleTable ends empty and the
// result is false. For a resource without tasks both tables end empty and, unless
// quiet, "No work scheduled on " and its ID is shown; true. A bad resource index gives
// false with ResourceScheduleTable empty and no message.
bool ListResourceSchedule(ProgramState& s, int resource, DateSerial from, DateSerial to, bool quiet);

// Builds both tables for the resource's tasks whose start lies in [from, to] (seconds
// after ScheduleStart), in task-list order; weekday appends the three-letter weekday
// to the start and finish texts. False, with both tables empty, for a resource without
// tasks, a bad resource index or a task that points outside the records. Linear in the
// resource's tasks.
bool BuildResourceScheduleTable(ProgramState& s, int resource, std::int64_t from, std::int64_t to,
                                bool weekday);

// The resource's tasks that start within [from, to] (seconds after ScheduleStart), as
// indices into its task lists in task-list order: the rows BuildResourceScheduleTable
// lists. False, with none, for a resource without tasks, a bad resource index, task
// lists out of step or a listed task that points outside the records.
bool ListResourceTasks(const ProgramState& s, int resource, std::int64_t from, std::int64_t to,
                       std::vector<int>& tasks);

// Whether a listed row begins a row of the merged schedule: the first row, a setup row
// or the row after one. A processing row right after another continues that one's row.
inline bool BeginsMergedRow(bool firstRow, bool setupRow, bool afterSetupRow)
{
    return firstRow || setupRow || afterSetupRow;
}

// ResourceScheduleTable := columns 0 to 10 of every row of ResourceScheduleWorkTable.
// False when the working table is narrower; then the working table is emptied.
bool CopyResourceScheduleTable(ProgramState& s);
