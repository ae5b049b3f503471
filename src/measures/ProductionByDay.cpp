/*
 * Cuts each processing task of a resource at the day ends in DayEnds and gives every piece its
 * working seconds and quantity. ResourceSplit first collects the pieces of one resource and fails
 * as a whole on any bad task. Only after that does store rewrite that resource's DailyOutput and
 * DayEntryCount. WorkingSecondsBetween measures each piece on the resource's expanded calendar,
 * with a search hint carried from piece to piece. ProductionByDayRows::fill splits every resource
 * with one shared operation lookup and flattens the day lists into rows whose cells are formatted
 * only on demand, and FillProductionByDay copies those cells into a GridTable.
 */
#include "measures/ProductionByDay.h"

#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/TimeSearch.h"
#include "common/Values.h"
#include "measures/OperationLookup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The breakpoint list of expanded calendar `calendar`, or null when the index lies outside
// ExpandedCalendars; both the split and the working-seconds count refuse a calendar index this
// rejects.
const BreakpointList* calendarList(const ProgramState& s, int calendar)
{
    if (calendar < 0 || calendar >= static_cast<int>(s.ExpandedCalendars.size()))
        return nullptr;
    return &s.ExpandedCalendars[static_cast<std::size_t>(calendar)].list();
}

// True when there is at least one day and DayEnds has an entry at index DayCount, so every dayEnd
// the split reads (days 1 .. DayCount) lies inside the table.
bool dayTableHolds(const ProgramState& s)
{
    return s.DayCount >= 1 && s.DayCount < static_cast<int>(s.DayEnds.size());
}

// What a split reads of a task's operation.
struct SplitFacts
{
    std::int64_t cycleTime = 0;
    std::int32_t batchSize = 1;
    // Batch type 2 gives a task's whole batchSize to its last piece; any other value derives the
    // quantity from cycleTime.
    std::uint8_t batchType = 0;
};

// The projection the shared lookup in fill is built with, and the one applied to the records when
// no lookup is given.
SplitFacts splitFacts(const OperationRecord& o)
{
    return {o.CycleTime, o.BatchSize, o.BatchType};
}

using SplitLookup = OperationLookup<SplitFacts>;

// One resource's split, built aside as a list of day pieces in task order and stored
// into the resource's day lists only once every task went through.
class ResourceSplit
{
public:
    // With a lookup the operations are read from it, otherwise from the records.
    ResourceSplit(const ProgramState& s, const ResourceRecord& res, const SplitLookup* lookup)
        : s_(s), res_(res), lookup_(lookup)
    {
    }

    // Checks that each parallel task list has an entry at index n and that the resource's calendar
    // exists, then splits tasks 1 .. n in order; other task kinds make no pieces. The first
    // failing task ends the run with false and leaves pieces_ partial, which is why store runs
    // only after a true result.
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

    // Writes the pieces into the day lists (days 0 .. DayCount), each day's in task
    // order after its unused element 0; a day without pieces has empty lists. The lists
    // keep their storage from an earlier split: the window splits every resource again
    // at every opening.
    void store(ResourceRecord& res) const
    {
        // One slot per day 0 .. DayCount; piece days come from a search over 1 .. DayCount, so
        // each indexes inside count.
        const auto days = static_cast<std::size_t>(s_.DayCount) + 1;
        // Counting first lets each list be reserved once and lets a day without pieces stay fully
        // empty instead of holding only the placeholder.
        std::vector<std::int32_t> count(days, 0);
        for (const Piece& p : pieces_)
            ++count[static_cast<std::size_t>(p.day)];
        res.DailyOutput.resize(days);
        for (std::size_t d = 0; d < days; ++d) {
            DailyOutputRecord& day = res.DailyOutput[d];
            day.EntryCount = 0;
            for (auto* list :
                 {&day.EntryTask, &day.EntryJob, &day.EntryOp, &day.EntrySeconds, &day.EntryQty}) {
                list->clear();
                if (count[d] > 0) {
                    list->reserve(static_cast<std::size_t>(count[d]) + 1);
                    // The placeholder at index 0 puts entry e at index e for e in 1 .. EntryCount,
                    // which is how fill reads them.
                    list->push_back(0);
                }
            }
        }
        // Pieces are in task order, so each day's entries end up in task order too.
        for (const Piece& p : pieces_) {
            DailyOutputRecord& day = res.DailyOutput[static_cast<std::size_t>(p.day)];
            ++day.EntryCount;
            day.EntryTask.push_back(p.task);
            day.EntryJob.push_back(p.job);
            day.EntryOp.push_back(p.op);
            day.EntrySeconds.push_back(p.seconds);
            day.EntryQty.push_back(p.qty);
        }
        // Clamped to the int32 range; fill adds these across resources and refuses a total beyond
        // int.
        res.DayEntryCount = static_cast<std::int32_t>(
            std::min<std::size_t>(pieces_.size(), std::numeric_limits<std::int32_t>::max()));
    }

private:
    std::int64_t dayEnd(int d) const { return s_.DayEnds[static_cast<std::size_t>(d)]; }

    // Validates the job, gets the operation's facts, then emits one piece per day the task
    // touches. Example with DayEnds[1] = 86399 and DayEnds[2] = 172799: start 80000 and finish
    // 90000 give first 1 and last 2, so a piece 80000 .. 86399 on day 1 and the last piece 86400
    // .. 90000 on day 2.
    bool task(int i)
    {
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t job = res_.TaskJob[at];
        const int op = res_.TaskOp[at];
        if (job < 1 || job > s_.JobCount || job >= static_cast<int>(s_.JobRecords.size()))
            return false;
        SplitFacts o;
        // The lookup answers by job and operation; without it the operation must lie within the
        // job's opUpper before Ops is indexed.
        if (lookup_) {
            const SplitFacts* found = lookup_->find(job, op);
            if (!found)
                return false;
            o = *found;
        } else {
            const JobRecord& jr = s_.JobRecords[static_cast<std::size_t>(job)];
            if (op < 1 || op > jr.opUpper())
                return false;
            o = splitFacts(jr.Ops[static_cast<std::size_t>(op)]);
        }
        const std::int64_t start = res_.TaskStart[at], finish = res_.TaskFinish[at];
        const int first = FirstTimeAtOrAfter(s_.DayEnds, 1, s_.DayCount, start);
        if (first == 0)
            return true; // starts after the last day
        // Searching from first keeps last at or after first; a finish past the last day end gives
        // 0, which puts the rest of the task on the last day.
        int last = FirstTimeAtOrAfter(s_.DayEnds, first, s_.DayCount, finish);
        if (last == 0)
            last = s_.DayCount;
        // The last piece runs to the finish, also past the last day's end.
        const std::int64_t firstEnd = last > first ? dayEnd(first) : std::max(start, finish);
        if (!piece(i, o, first, start, std::min(finish, firstEnd), first == last))
            return false;
        // Middle days are covered whole, from one past the previous day's end up to their own end.
        for (int d = first + 1; d < last; ++d)
            if (!piece(i, o, d, dayEnd(d - 1) + 1, dayEnd(d), false))
                return false;
        // When first equals last the only piece was already marked last, so nothing more is added.
        return last <= first || piece(i, o, last, dayEnd(last - 1) + 1, finish, true);
    }

    // Example for a cycle-driven operation: 3600 working seconds at a cycleTime of 240 give 15
    // units. A piece whose seconds or quantity would leave the int32 range fails the whole split
    // instead of being truncated.
    bool piece(int i, const SplitFacts& o, int day, std::int64_t from, std::int64_t to, bool lastPiece)
    {
        const std::int64_t seconds =
            to < from ? 0 : WorkingSecondsBetween(s_, res_.CalIndex, from, to, hint_);
        std::int64_t qty = 0;
        if (o.batchType == 2) {
            // Batch type 2 yields the full batch on the day the task ends and 0 on earlier days,
            // whatever the seconds.
            qty = lastPiece ? o.batchSize : 0;
        } else {
            if (o.cycleTime <= 0)
                return false;
            const double units = roundHalfEven(double(float(seconds)) / double(o.cycleTime));
            // The negated comparison also rejects a NaN quotient.
            if (!(std::abs(units) <= double(std::numeric_limits<std::int32_t>::max())))
                return false;
            qty = static_cast<std::int64_t>(units);
        }
        if (seconds > std::numeric_limits<std::int32_t>::max())
            return false;
        const auto at = static_cast<std::size_t>(i);
        pieces_.push_back({day, i, res_.TaskJob[at], res_.TaskOp[at], static_cast<std::int32_t>(seconds),
                           static_cast<std::int32_t>(qty)});
        return true;
    }

    // One day's share of a task, in the order store spreads it over the day lists, plus the day it
    // belongs to.
    struct Piece
    {
        std::int32_t day, task, job, op, seconds, qty;
    };

    const ProgramState& s_;
    const ResourceRecord& res_;
    const SplitLookup* lookup_;
    std::vector<Piece> pieces_;
    // Shared by every piece of this resource: tasks are walked in order, so each search can resume
    // near where the previous one stopped.
    int hint_ = 1;
};

} // namespace

// Finds the segment holding a and the one holding b and adds the working parts between them.
// Example with ends 100 (working), 200 (idle) and 300 (working), a = 50, b = 250: 100 - 50 + 1 =
// 51 from the first, nothing from the idle one and 250 - 200 = 50 from the last, 101 in all.
std::int64_t WorkingSecondsBetween(const ProgramState& s, int calendar, std::int64_t a, std::int64_t b,
                                   int& hint)
{
    const BreakpointList* list = calendarList(s, calendar);
    // Index 0 is not a segment, so at least one real breakpoint is needed.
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
    // A b beyond the calendar's last end is clamped to the last segment, which then counts up to
    // b.
    int k = BreakpointAtOrAfter(bp, i, b);
    if (k > last)
        k = last;
    std::int64_t seconds = 0;
    if (k == i) {
        // Both ends fall in one segment: b - a + 1 seconds, a and b both counted.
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
    // Returning a's segment lets the next call with a later a skip the segments before it.
    hint = i;
    return seconds;
}

namespace {

// Checks the resource index and the day table, splits, and writes only on success, so a failing
// resource keeps what its lists held before.
bool splitResource(ProgramState& s, int resource, const SplitLookup* lookup)
{
    if (resource < 1 || resource > s.ResourceCount ||
        resource >= static_cast<int>(s.ResourceRecords.size()) || !dayTableHolds(s))
        return false;
    ResourceRecord& res = s.ResourceRecords[static_cast<std::size_t>(resource)];
    ResourceSplit split(s, res, lookup);
    if (!split.run())
        return false;
    split.store(res);
    return true;
}

} // namespace

bool SplitResourceOpsByDay(ProgramState& s, int resource)
{
    // No lookup: each task's operation is read straight from JobRecords.
    return splitResource(s, resource, nullptr);
}

// Runs in two passes. First every resource 1 .. count is split with one lookup built once for all
// of them, and their entries are summed. Then rows are appended by resource, day and entry. A
// total beyond int gives false with no rows, though the resources' day lists are already
// rewritten.
bool ProductionByDayRows::fill(ProgramState& s)
{
    rows_.clear();
    if (!dayTableHolds(s))
        return false;
    // ResourceCount is bounded by the records actually present, index 0 unused.
    const int count = std::min(s.ResourceCount, static_cast<int>(s.ResourceRecords.size()) - 1);
    const SplitLookup lookup(s, splitFacts);
    std::int64_t total = 0;
    for (int r = 1; r <= count; ++r) {
        ResourceRecord& res = s.ResourceRecords[static_cast<std::size_t>(r)];
        if (splitResource(s, r, &lookup))
            total += res.DayEntryCount;
        else // what an earlier opening left is dropped: the resource shows no rows
            res.DailyOutput.assign(static_cast<std::size_t>(s.DayCount) + 1, DailyOutputRecord{});
    }
    if (total > std::numeric_limits<int>::max())
        return false;
    rows_.reserve(static_cast<std::size_t>(total));
    for (int r = 1; r <= count; ++r) {
        const ResourceRecord& res = s.ResourceRecords[static_cast<std::size_t>(r)];
        // Day 0 is skipped; entries sit at 1 .. EntryCount after the placeholder.
        for (int d = 1; d < static_cast<int>(res.DailyOutput.size()); ++d) {
            const DailyOutputRecord& day = res.DailyOutput[static_cast<std::size_t>(d)];
            // The size check keeps the rows within the total reserved above.
            for (int e = 1; e <= day.EntryCount && static_cast<std::int64_t>(rows_.size()) < total; ++e) {
                const auto at = static_cast<std::size_t>(e);
                rows_.push_back(
                    {r, day.EntryJob[at], day.EntryOp[at], d, day.EntrySeconds[at], day.EntryQty[at]});
            }
        }
    }
    return true;
}

// Each cell is derived from the row's numbers and the current records; the Row column is 1-based.
// Minutes example: 150 seconds gives 2.5 before formatting.
QVariant ProductionByDayRows::cell(const ProgramState& s, int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return QVariant();
    const Row& r = rows_[static_cast<std::size_t>(row)];
    // The records may have changed since the fill: the row shows only while they hold it.
    if (r.resource < 1 || r.resource >= static_cast<int>(s.ResourceRecords.size()) || r.job < 1 ||
        r.job >= static_cast<int>(s.JobRecords.size()))
        return QVariant();
    const JobRecord& job = s.JobRecords[static_cast<std::size_t>(r.job)];
    if (r.op < 1 || r.op > job.opUpper())
        return QVariant();
    namespace Col = ProductionByDayColumn;
    switch (column) {
    case Col::Row:
        return row + 1;
    case Col::PartNumber:
        return job.PartNumber;
    case Col::JobId:
        return job.JobID;
    case Col::Operation:
        return job.Ops[static_cast<std::size_t>(r.op)].OpLabel;
    case Col::ResourceId:
        return s.ResourceRecords[static_cast<std::size_t>(r.resource)].ResID;
    case Col::Day:
        return QString(QStringLiteral("Day ") + QString::number(r.day));
    case Col::Minutes:
        return formatNumber(double(r.seconds) / 60.0, QStringLiteral("####0.00"));
    case Col::Quantity:
        return r.qty;
    default:
        return QVariant();
    }
}

// Sets the table to no rows first, so a failed fill leaves it empty with its columns; cells that
// come back empty are not written.
bool FillProductionByDay(ProgramState& s, GridTable& table)
{
    table.redim(0, ProductionByDayColumn::Count, false);
    ProductionByDayRows rows;
    if (!rows.fill(s))
        return false;
    table.redim(rows.rowCount(), ProductionByDayColumn::Count, false);
    for (int row = 0; row < rows.rowCount(); ++row)
        for (int c = 0; c < ProductionByDayColumn::Count; ++c)
            if (QVariant cell = rows.cell(s, row, c); cell.isValid())
                table.setValue(row, c, std::move(cell));
    return true;
}
