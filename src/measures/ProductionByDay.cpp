#include "measures/ProductionByDay.h"

#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/TimeSearch.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const BreakpointList* calendarList(const ProgramState& s, int calendar)
{
    if (calendar < 0 || calendar >= static_cast<int>(s.ExpandedCalendars.size()))
        return nullptr;
    return &s.ExpandedCalendars[static_cast<std::size_t>(calendar)].list();
}

bool dayTableHolds(const ProgramState& s)
{
    return s.DayCount >= 1 && s.DayCount < static_cast<int>(s.DayEnds.size());
}

void appendEntry(DailyOutputRecord& day, std::int32_t task, std::int32_t job, std::int32_t op,
                 std::int32_t seconds, std::int32_t qty)
{
    if (day.EntryTask.empty()) {
        for (auto* list : {&day.EntryTask, &day.EntryJob, &day.EntryOp, &day.EntrySeconds, &day.EntryQty})
            list->assign(1, 0);
    }
    ++day.EntryCount;
    day.EntryTask.push_back(task);
    day.EntryJob.push_back(job);
    day.EntryOp.push_back(op);
    day.EntrySeconds.push_back(seconds);
    day.EntryQty.push_back(qty);
}

// One resource's split, built into its own day lists.
class ResourceSplit
{
public:
    ResourceSplit(const ProgramState& s, const ResourceRecord& res)
        : s_(s), res_(res), days_(static_cast<std::size_t>(s.DayCount) + 1)
    {
    }

    bool run()
    {
        const int n = res_.taskCount();
        if (n < 0 || static_cast<int>(res_.TaskJob.size()) <= n ||
            static_cast<int>(res_.TaskKind.size()) <= n || static_cast<int>(res_.TaskOp.size()) <= n ||
            static_cast<int>(res_.TaskStart.size()) <= n || static_cast<int>(res_.TaskFinish.size()) <= n ||
            !calendarList(s_, res_.CalIndex))
            return false;
        for (int i = 1; i <= n; ++i)
            if (res_.TaskKind[static_cast<std::size_t>(i)] == TaskKindProcessing && !task(i))
                return false;
        return true;
    }

    std::vector<DailyOutputRecord> takeDays() { return std::move(days_); }
    std::int32_t entryCount() const
    {
        std::int64_t total = 0;
        for (const DailyOutputRecord& d : days_)
            total += d.EntryCount;
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    }

private:
    std::int64_t dayEnd(int d) const { return s_.DayEnds[static_cast<std::size_t>(d)]; }

    bool task(int i)
    {
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t job = res_.TaskJob[at];
        const int op = res_.TaskOp[at];
        if (job < 1 || job > s_.JobCount || job >= static_cast<int>(s_.JobRecords.size()))
            return false;
        const JobRecord& jr = s_.JobRecords[static_cast<std::size_t>(job)];
        if (op < 1 || op > jr.opUpper())
            return false;
        const OperationRecord& o = jr.Ops[static_cast<std::size_t>(op)];
        const std::int64_t start = res_.TaskStart[at], finish = res_.TaskFinish[at];
        const int first = FirstTimeAtOrAfter(s_.DayEnds, 1, s_.DayCount, start);
        if (first == 0)
            return true; // starts after the last day
        int last = FirstTimeAtOrAfter(s_.DayEnds, first, s_.DayCount, finish);
        if (last == 0)
            last = s_.DayCount;
        // The last piece runs to the finish, also past the last day's end.
        const std::int64_t firstEnd = last > first ? dayEnd(first) : std::max(start, finish);
        if (!piece(i, o, first, start, std::min(finish, firstEnd), first == last))
            return false;
        for (int d = first + 1; d < last; ++d)
            if (!piece(i, o, d, dayEnd(d - 1) + 1, dayEnd(d), false))
                return false;
        return last <= first || piece(i, o, last, dayEnd(last - 1) + 1, finish, true);
    }

    bool piece(int i, const OperationRecord& o, int day, std::int64_t from, std::int64_t to, bool lastPiece)
    {
        const std::int64_t seconds =
            to < from ? 0 : WorkingSecondsBetween(s_, res_.CalIndex, from, to, hint_);
        std::int64_t qty = 0;
        if (o.BatchType == 2) {
            qty = lastPiece ? o.BatchSize : 0;
        } else {
            if (o.CycleTime <= 0)
                return false;
            const double units = roundHalfEven(double(float(seconds)) / double(o.CycleTime));
            if (!(std::abs(units) <= double(std::numeric_limits<std::int32_t>::max())))
                return false;
            qty = static_cast<std::int64_t>(units);
        }
        if (seconds > std::numeric_limits<std::int32_t>::max())
            return false;
        const auto at = static_cast<std::size_t>(i);
        appendEntry(days_[static_cast<std::size_t>(day)], i, res_.TaskJob[at], res_.TaskOp[at],
                    static_cast<std::int32_t>(seconds), static_cast<std::int32_t>(qty));
        return true;
    }

    const ProgramState& s_;
    const ResourceRecord& res_;
    std::vector<DailyOutputRecord> days_;
    int hint_ = 1;
};

void fillRow(GridTable& table, int row, const ProgramState& s, const ResourceRecord& res, int day,
             const DailyOutputRecord& entries, int e)
{
    const auto at = static_cast<std::size_t>(e);
    const JobRecord& job = s.JobRecords[static_cast<std::size_t>(entries.EntryJob[at])];
    const OperationRecord& op = job.Ops[static_cast<std::size_t>(entries.EntryOp[at])];
    table.setValue(row, ProductionByDayColumn::Row, row + 1);
    table.setValue(row, ProductionByDayColumn::PartNumber, job.PartNumber);
    table.setValue(row, ProductionByDayColumn::JobId, job.JobID);
    table.setValue(row, ProductionByDayColumn::Operation, op.OpLabel);
    table.setValue(row, ProductionByDayColumn::ResourceId, res.ResID);
    table.setValue(row, ProductionByDayColumn::Day, QStringLiteral("Day ") + QString::number(day));
    table.setValue(row, ProductionByDayColumn::Minutes,
                   formatNumber(double(entries.EntrySeconds[at]) / 60.0, QStringLiteral("####0.00")));
    table.setValue(row, ProductionByDayColumn::Quantity, entries.EntryQty[at]);
}

} // namespace

std::int64_t WorkingSecondsBetween(const ProgramState& s, int calendar, std::int64_t a, std::int64_t b,
                                   int& hint)
{
    const BreakpointList* list = calendarList(s, calendar);
    if (!list || list->size() < 2)
        return 0;
    const BreakpointList& bp = *list;
    const int last = static_cast<int>(bp.size()) - 1;
    auto end = [&bp](int k) { return bp[static_cast<std::size_t>(k)].EndTime; };
    auto working = [&bp](int k) { return bp[static_cast<std::size_t>(k)].Level > 0.0f; };

    // The hint is where the last search ended; one that lies past a starts over.
    int i = hint >= 1 && hint <= last && (hint == 1 || end(hint - 1) < a) ? hint : 1;
    i = BreakpointAtOrAfter(bp, i, a);
    if (i > last)
        return 0;
    int k = BreakpointAtOrAfter(bp, i, b);
    if (k > last)
        k = last;
    std::int64_t seconds = 0;
    if (k == i) {
        seconds = working(i) ? b - a + 1 : 0;
    } else {
        if (working(i))
            seconds += end(i) - a + 1;
        for (int m = i + 1; m < k; ++m)
            if (working(m))
                seconds += end(m) - end(m - 1);
        if (working(k))
            seconds += b - end(k - 1);
    }
    hint = i;
    return seconds;
}

bool SplitResourceOpsByDay(ProgramState& s, int resource)
{
    if (resource < 1 || resource > s.ResourceCount ||
        resource >= static_cast<int>(s.ResourceRecords.size()) || !dayTableHolds(s))
        return false;
    ResourceRecord& res = s.ResourceRecords[static_cast<std::size_t>(resource)];
    ResourceSplit split(s, res);
    if (!split.run())
        return false;
    res.DayEntryCount = split.entryCount();
    res.DailyOutput = split.takeDays();
    return true;
}

bool FillProductionByDay(ProgramState& s, GridTable& table)
{
    table.redim(0, ProductionByDayColumn::Count, false);
    if (!dayTableHolds(s))
        return false;
    const int count = std::min(s.ResourceCount, static_cast<int>(s.ResourceRecords.size()) - 1);
    std::int64_t total = 0;
    for (int r = 1; r <= count; ++r) {
        ResourceRecord& res = s.ResourceRecords[static_cast<std::size_t>(r)];
        if (SplitResourceOpsByDay(s, r))
            total += res.DayEntryCount;
        else // what an earlier opening left is dropped: the resource shows no rows
            res.DailyOutput.assign(static_cast<std::size_t>(s.DayCount) + 1, DailyOutputRecord{});
    }
    if (total > std::numeric_limits<int>::max())
        return false;
    table.redim(static_cast<int>(total), ProductionByDayColumn::Count, false);
    int row = 0;
    for (int r = 1; r <= count; ++r) {
        const ResourceRecord& res = s.ResourceRecords[static_cast<std::size_t>(r)];
        for (int d = 1; d < static_cast<int>(res.DailyOutput.size()); ++d) {
            const DailyOutputRecord& day = res.DailyOutput[static_cast<std::size_t>(d)];
            for (int e = 1; e <= day.EntryCount && row < total; ++e)
                fillRow(table, row++, s, res, d, day, e);
        }
    }
    return true;
}
