#pragma once
// The comparison of every work order's completion in the current schedule with an
// earlier one, and of the average work in process, as the comparison window shows them.
#include "common/DateTime.h"

#include <QString>
#include <cstdint>

class GridTable;
struct ProgramState;

// Where the earlier completions come from.
enum class EarlierSchedule {
    BeforeLastDrag, // the schedule before the last drag on the Gantt chart
    LastCommand,    // the schedule of the previous Schedule command
};

// Rebuilds `table` (CompareColumn) with one row per work order in record order, sorted
// by the earlier completion. The table is left empty when no earlier completion lies
// more than 7.2 minutes after the schedule start (there is no earlier schedule), or
// when a work order's row is missing from the earlier completions.
void CompareWithPreviousSchedule(const ProgramState& s, EarlierSchedule earlier, GridTable& table);

// Rebuilds `table` from the completions kept when the plan by quantity last generated
// work orders, matching work orders by their identifier; orders missing on either side
// are left out. Sorts PrevPlanCompletionTable by identifier as it goes.
void CompareWithPreviousPlan(ProgramState& s, GridTable& table);

// The change of a completion as days and hours: "     0" under a minute, otherwise
// "1 days 12.00 hrs" when the order now completes earlier, "- 1 days 12.00 hrs" later.
QString improvementText(std::int64_t earlierBySeconds);

// The four work-in-process boxes.
struct WipComparison
{
    QString previous, current, improvement, percent;
    bool worse = false; // the average grew: shown red and bold
};
WipComparison compareAverageWip(double previous, double current);
