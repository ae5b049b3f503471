#include "engine/DailyActivity.h"

#include "common/ProgramState.h"
#include "common/TimeSearch.h"
#include "engine/RunScratch.h"

#include <algorithm>

namespace {

// Day numbers: a finish at exactly DayEnds(k) belongs to day k. The day ends rise, so
// the first row of each resource finds its day by binary search (finishes late in a long
// horizon would otherwise walk every day from the first); the resource's later rows,
// sorted by finish, only move forward from there.
bool assignDays(const std::vector<std::int64_t>& dayEnds, std::vector<ActivityRow>& rows)
{
    const int lastDay = static_cast<int>(dayEnds.size()) - 1;
    int resource = 0;
    int day = 1;
    bool first = true;
    for (ActivityRow& row : rows) {
        if (first || row.Resource != resource) {
            first = false;
            resource = row.Resource;
            const int found = FirstTimeAtOrAfter(dayEnds, 1, lastDay, row.Finish);
            day = found > 0 ? found : lastDay + 1;
        }
        while (day <= lastDay && row.Finish > dayEnds[day])
            ++day;
        if (day > lastDay)
            return false;
        row.Day = day;
    }
    return true;
}

// Keeps one row per resource and day: the last (latest) row of the group, carrying the
// group's units.
int condenseGroups(std::vector<ActivityRow>& rows)
{
    int kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (kept > 0 && rows[kept - 1].Resource == rows[i].Resource && rows[kept - 1].Day == rows[i].Day) {
            const int units = rows[kept - 1].Units + rows[i].Units;
            rows[kept - 1] = rows[i];
            rows[kept - 1].Units = units;
        } else {
            rows[kept++] = rows[i];
        }
    }
    return kept;
}

} // namespace

bool SummarizeDailyActivity(ProgramState& state, int /*job*/, int /*operation*/)
{
    RunScratch& scratch = Scratch(state);
    std::vector<ActivityRow>& rows = scratch.ActivityGrid;
    if (scratch.ActivityRowCount + 1 < static_cast<int>(rows.size()))
        rows.resize(static_cast<std::size_t>(std::max(0, scratch.ActivityRowCount + 1)));
    std::sort(rows.begin(), rows.end(), [](const ActivityRow& a, const ActivityRow& b) {
        return a.Resource != b.Resource ? a.Resource < b.Resource : a.Finish < b.Finish;
    });
    if (!assignDays(state.DayEnds, rows))
        return false;
    const int kept = condenseGroups(rows);
    rows.resize(static_cast<std::size_t>(kept));
    scratch.ActivityRowCount = kept - 1;

    ProductionPlan& plan = state.ProductionPlanTable;
    plan.setDateBase(state.ScheduleStart, state.DayFirstDates);
    for (int i = 0; i < kept; ++i) {
        const ActivityRow& row = rows[i];
        DailyPlanRow planRow;
        planRow.Job = row.Job;
        planRow.Op = row.Op;
        planRow.Resource = row.Resource;
        planRow.Units = row.Units;
        planRow.Day = row.Day;
        planRow.Finish = row.Finish;
        plan.append(planRow);
    }
    return true;
}
