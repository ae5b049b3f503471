#include "engine/DailyActivity.h"

#include "common/ProgramState.h"
#include "common/TimeSearch.h"
#include "engine/RunScratch.h"

#include <algorithm>
#include <limits>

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

// Puts the rows in resource order, keeping each resource's rows as they come, when every
// resource's rows come in finish order (a resource's pieces are booked one after the
// other, so they do); false, with the rows untouched, when they do not.
bool orderByResource(RunScratch& scratch, std::vector<ActivityRow>& rows)
{
    std::vector<SummaryResource>& met = scratch.SummaryResources;
    std::vector<int>& places = scratch.SummaryPlaces;
    std::vector<int>& stamps = scratch.SummaryStamps;
    if (scratch.SummaryStamp == std::numeric_limits<int>::max()) {
        std::fill(stamps.begin(), stamps.end(), 0);
        scratch.SummaryStamp = 0;
    }
    const int stamp = ++scratch.SummaryStamp;
    met.clear();
    for (const ActivityRow& row : rows) {
        if (row.Resource < 0)
            return false;
        const auto r = static_cast<std::size_t>(row.Resource);
        if (r >= stamps.size()) {
            stamps.resize(r + 1, 0);
            places.resize(r + 1, 0);
        }
        if (stamps[r] != stamp) {
            stamps[r] = stamp;
            places[r] = static_cast<int>(met.size());
            met.push_back(SummaryResource{row.Resource, 0, row.Finish});
        }
        SummaryResource& m = met[static_cast<std::size_t>(places[r])];
        if (row.Finish < m.LastFinish)
            return false;
        m.LastFinish = row.Finish;
        ++m.Rows;
    }
    std::sort(met.begin(), met.end(),
              [](const SummaryResource& a, const SummaryResource& b) { return a.Resource < b.Resource; });
    int next = 0;
    for (const SummaryResource& m : met) {
        places[static_cast<std::size_t>(m.Resource)] = next;
        next += m.Rows;
    }
    std::vector<ActivityRow>& ordered = scratch.SummaryRows;
    ordered.resize(rows.size());
    for (const ActivityRow& row : rows)
        ordered[static_cast<std::size_t>(places[static_cast<std::size_t>(row.Resource)]++)] = row;
    rows.swap(ordered);
    return true;
}

} // namespace

bool SummarizeDailyActivity(ProgramState& state, int /*job*/, int /*operation*/)
{
    RunScratch& scratch = Scratch(state);
    std::vector<ActivityRow>& rows = scratch.ActivityGrid;
    if (scratch.ActivityRowCount + 1 < static_cast<int>(rows.size()))
        rows.resize(static_cast<std::size_t>(std::max(0, scratch.ActivityRowCount + 1)));
    // By resource, and by finish within a resource.
    if (!orderByResource(scratch, rows))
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
