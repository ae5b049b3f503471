/*
 * Measures how much of a resource's calendar time its tasks use within a window and ranks
 * resources by it. CalendarWorkingTime weights each calendar segment by its level.
 * resourceUtilization sums each task's working seconds in the window, scaled by a share, and sets
 * them against the window's capacity-weighted time. SnapHours rounds values close to whole hours.
 * UpdateUtilizationTable fills the used, available and percentage cells of each UtilizationTable
 * row and stores the percentage on the resource; RankResourcesByUtilization then rebuilds
 * ResourceUtilOrder and its inverse ResourceRankPos.
 */
#include "measures/ResourceUtilization.h"

#include "common/ProgramState.h"
#include "common/TimeSearch.h"
#include "common/Values.h"
#include "measures/OperationLookup.h"

#include <algorithm>
#include <cmath>

namespace {

// The scratch table the resources are ranked in.
namespace RankColumn {
constexpr int Resource = 0, ResourceId = 1, UtilPct = 2;
constexpr int Count = 3;
} // namespace RankColumn

const ResourceRecord* resourceAt(const ProgramState& s, int resource)
{
    if (resource < 1 || resource > s.ResourceCount || resource >= static_cast<int>(s.ResourceRecords.size()))
        return nullptr;
    return &s.ResourceRecords[static_cast<std::size_t>(resource)];
}

const BreakpointList* calendarOf(const ProgramState& s, const ResourceRecord& r)
{
    if (r.CalIndex < 0 || r.CalIndex >= static_cast<int>(s.ExpandedCalendars.size()))
        return nullptr;
    return &s.ExpandedCalendars[static_cast<std::size_t>(r.CalIndex)].list();
}

// Whether a task's operation runs alone (a batch size of 1 or less): 1 when it does, 0
// when it runs in batches, -1 when the indices name no operation.
int runsAlone(const ProgramState& s, int job, int op)
{
    if (job < 1 || job >= static_cast<int>(s.JobRecords.size()))
        return -1;
    const JobRecord& j = s.JobRecords[static_cast<std::size_t>(job)];
    if (op < 1 || op > j.opUpper())
        return -1;
    return j.Ops[static_cast<std::size_t>(op)].BatchSize <= 1 ? 1 : 0;
}

// Checks the lists resourceUtilization reads: each must have an entry at index n.
bool taskListsHold(const ResourceRecord& r, int n)
{
    const auto holds = [n](const auto& v) { return static_cast<int>(v.size()) > n; };
    return holds(r.TaskJob) && holds(r.TaskOp) && holds(r.TaskDuration) && holds(r.TaskStart) &&
           holds(r.TaskFinish);
}

// Working seconds of one task inside the window, before its share is applied.
double taskSecondsInWindow(const ProgramState& s, int resource, std::int64_t start, std::int64_t finish,
                           std::int64_t from, std::int64_t to)
{
    // A start past to makes the end fall below the start, which CalendarWorkingTime answers with
    // 0.
    if (start > from)
        return static_cast<double>(CalendarWorkingTime(s, resource, start, std::min(finish, to)));
    if (finish >= from && finish < to)
        return static_cast<double>(CalendarWorkingTime(s, resource, from, finish + 1));
    if (finish >= to)
        return static_cast<double>(CalendarWorkingTime(s, resource, from, to));
    return 0.0;
}

} // namespace

// Multiplies each segment's seconds by its Level and counts to - from without an extra second,
// rounding the running sum after every segment. Example: from 40 in a level-1 segment ending at
// 100, and to 150 in a level-0.5 segment, give 60 + 25 = 85.
std::int64_t CalendarWorkingTime(const ProgramState& s, int resource, std::int64_t from, std::int64_t to)
{
    if (to < from)
        return 0;
    const ResourceRecord* r = resourceAt(s, resource);
    const BreakpointList* bp = r ? calendarOf(s, *r) : nullptr;
    if (!bp)
        return 0;
    const int i = FirstBreakpointEndingAtOrAfter(*bp, 1, from);
    const int j = i ? FirstBreakpointEndingAtOrAfter(*bp, i, to) : 0;
    // A 0 from either search means no breakpoint ends at or after that time, so the span lies past
    // the calendar.
    if (!i || !j)
        return 0;
    const auto level = [&](int k) { return static_cast<double>((*bp)[static_cast<std::size_t>(k)].Level); };
    const auto end = [&](int k) { return (*bp)[static_cast<std::size_t>(k)].EndTime; };
    if (i == j)
        return static_cast<std::int64_t>(roundHalfEven(static_cast<double>(to - from) * level(i)));
    double w = roundHalfEven(level(i) * static_cast<double>(end(i) - from));
    for (int k = i + 1; k < j; ++k)
        w = roundHalfEven(w + level(k) * static_cast<double>(end(k) - end(k - 1)));
    w = roundHalfEven(w + level(j) * static_cast<double>(to - end(j - 1)));
    return static_cast<std::int64_t>(w);
}

// Values less than 0.021 above a whole hour drop to it, and values 0.978 or more above one rise to
// the next: 7.015 gives 7, 7.98 gives 8, and 7.5 stays.
double SnapHours(double hours)
{
    const double d = std::floor(hours);
    if (hours < d + 0.021)
        return d;
    if (hours >= d + 0.978)
        return d + 1.0;
    return hours;
}

namespace {

// ComputeResourceUtilization with the question whether an operation runs alone asked of
// `alone(job, op)` (runsAlone's answers).
template <typename Alone>
void resourceUtilization(const ProgramState& s, int resource, std::int64_t from, std::int64_t to,
                         double& usedHours, double& availHours, const Alone& alone)
{
    // Any bad input returns without writing, so usedHours and availHours keep what the caller
    // passed.
    const ResourceRecord* r = resourceAt(s, resource);
    if (!r || r->TaskJob.empty())
        return;
    // Element 0 of TaskJob is read as the task count here.
    const int n = r->TaskJob[0];
    if (n < 0 || !taskListsHold(*r, n))
        return;

    double used = 0.0;
    for (int t = 1; t <= n; ++t) {
        const int runs =
            alone(r->TaskJob[static_cast<std::size_t>(t)], r->TaskOp[static_cast<std::size_t>(t)]);
        if (runs < 0)
            return;
        const std::int64_t start = r->TaskStart[static_cast<std::size_t>(t)];
        const std::int64_t finish = r->TaskFinish[static_cast<std::size_t>(t)];
        double share = 1.0;
        // A task inside the window works there what it works over its whole span.
        const bool inside = start > from && finish <= to;
        double working = 0.0;
        // For a task that runs alone, share is TaskDuration over the task's calendar working
        // seconds, falling back to its clock seconds when the calendar gives none. Example: 7200
        // calendar seconds and a TaskDuration of 3600 give a share of 0.5, so a task wholly inside
        // the window adds 3600.
        if (runs == 1) {
            working = static_cast<double>(CalendarWorkingTime(s, resource, start, finish));
            double span = working;
            if (span == 0.0)
                span = static_cast<double>(finish - start + 1);
            if (span == 0.0)
                return; // a task that ends before it starts has no share
            share = r->TaskDuration[static_cast<std::size_t>(t)] / span;
        }
        // Batched tasks keep a share of 1 and count only their window seconds; tasks running alone
        // that cross the window edge are measured again for the window.
        if (runs != 1 || !inside)
            working = taskSecondsInWindow(s, resource, start, finish, from, to);
        used += working * share;
    }
    // Capacity scales the window's calendar time.
    const double avail = static_cast<double>(CalendarWorkingTime(s, resource, from, to)) * r->Capacity;
    usedHours = SnapHours(used / 3600.0);
    availHours = SnapHours(avail / 3600.0);
}

} // namespace

void ComputeResourceUtilization(const ProgramState& s, int resource, std::int64_t from, std::int64_t to,
                                double& usedHours, double& availHours)
{
    resourceUtilization(s, resource, from, to, usedHours, availHours,
                        [&s](int job, int op) { return runsAlone(s, job, op); });
}

bool UpdateUtilizationTable(ProgramState& s, DateSerial fromDate, DateSerial toDate)
{
    // The order check uses the unclamped seconds; from is then raised to 0 and to lowered to
    // Makespan.
    std::int64_t from = secondsAfter(s.ScheduleStart, fromDate);
    std::int64_t to = secondsAfter(s.ScheduleStart, toDate);
    if (from > to)
        return false;
    from = std::max<std::int64_t>(from, 0);
    to = std::min(to, s.Makespan);

    GridTable& table = s.UtilizationTable;
    if (table.columnCount() < UtilizationColumn::Count)
        return false;
    // Built once for all rows: 1 for an operation with batch size 1 or less, 0 otherwise.
    const OperationLookup<std::int8_t> alone(
        s, [](const OperationRecord& o) { return std::int8_t(o.BatchSize <= 1); });
    for (int row = 0; row < table.rowCount(); ++row) {
        const double cell = table.number(row, UtilizationColumn::Resource);
        const int res = static_cast<int>(cell);
        // The Resource cell must hold a whole number naming a resource; otherwise the update stops
        // with earlier rows already written and no ranking.
        if (cell != res || !resourceAt(s, res))
            return false;
        double used = 0.0;
        double avail = 0.0;
        resourceUtilization(s, res, from, to, used, avail, [&alone](int job, int op) {
            const std::int8_t* runs = alone.find(job, op);
            return runs ? int(*runs) : -1;
        });
        table.setValue(row, UtilizationColumn::UsedHours, formatNumber(used, QStringLiteral("####.00")));
        table.setValue(row, UtilizationColumn::AvailHours, formatNumber(avail, QStringLiteral("####.00")));
        const QString pct =
            avail > 0.0 ? formatNumber(used / avail * 100.0, QStringLiteral("##0.00")) : QStringLiteral("0");
        table.setValue(row, UtilizationColumn::UtilPct, pct);
        // UtilPct is read back from the formatted text, so it holds the rounded value shown, and 0
        // when nothing is available.
        s.ResourceRecords[static_cast<std::size_t>(res)].UtilPct = static_cast<float>(leadingNumber(pct));
    }
    RankResourcesByUtilization(s);
    return true;
}

bool UpdateUtilizationTableForSchedule(ProgramState& s)
{
    // The window is the whole schedule, from ScheduleStart to Makespan seconds after it.
    return UpdateUtilizationTable(s, s.ScheduleStart, s.atSeconds(s.Makespan));
}

// Sorts resources 1 .. ResourceRowCount by UtilPct descending, then by ID ascending; resources
// beyond that keep their own index as their rank. Example: UtilPct 50 for M2 (1), 80 for M1 (2)
// and 50 for M0 (3) give order 2, 3, 1 and rank positions 3, 1, 2 for resources 1, 2, 3.
bool RankResourcesByUtilization(ProgramState& s)
{
    const int count = s.ResourceCount;
    const int rows = s.ResourceRowCount;
    if (count < 0 || rows < 0 || rows > count || count >= static_cast<int>(s.ResourceRecords.size()))
        return false;

    GridTable ranking(rows, RankColumn::Count);
    for (int k = 1; k <= rows; ++k) {
        const ResourceRecord& r = s.ResourceRecords[static_cast<std::size_t>(k)];
        ranking.setValue(k - 1, RankColumn::Resource, k);
        ranking.setValue(k - 1, RankColumn::ResourceId, r.ResID);
        ranking.setValue(k - 1, RankColumn::UtilPct, static_cast<double>(r.UtilPct));
    }
    // Exact (case-significant) ID order, the one total order of every text sort.
    ranking.sort({{RankColumn::UtilPct, GridTable::Order::Descending, GridTable::Compare::Number},
                  {RankColumn::ResourceId, GridTable::Order::Ascending, GridTable::Compare::Text}});

    // Index 0 of both stays 0; ResourceRankPos is the inverse of ResourceUtilOrder.
    s.ResourceUtilOrder.assign(static_cast<std::size_t>(count) + 1, 0);
    s.ResourceRankPos.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int k = 1; k <= count; ++k)
        s.ResourceUtilOrder[static_cast<std::size_t>(k)] =
            k <= rows ? static_cast<int>(ranking.number(k - 1, RankColumn::Resource)) : k;
    for (int k = 1; k <= count; ++k)
        s.ResourceRankPos[static_cast<std::size_t>(s.ResourceUtilOrder[static_cast<std::size_t>(k)])] = k;
    return true;
}
