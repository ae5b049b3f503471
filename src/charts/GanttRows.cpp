/*
 * Keeps the Gantt chart's row list in step with the model's job sequence. The job order is copied
 * from the model, then turned into one collapsed row per position, with the list sized for every
 * job expanded. Later edits expand one job after a re-plan, or toggle a job in place by shifting
 * entries inside that list. The remaining functions map between a y, a row, a position and a job
 * index, checking indexes against their vectors and answering nullopt or 0 instead of reading past
 * them.
 */
#include "charts/GanttRows.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows beyond this are not worth computing from a y: no chart is that tall.
constexpr double MaxSlot = 1.0e9;

// Grows the list to hold rows 0 .. upper, keeping its entries.
void reserveRows(GanttRowList& rows, std::size_t upper)
{
    // This only grows the list: with 5 entries and upper 7 it becomes 8 long, while a longer list
    // keeps its size and its stale entries.
    if (rows.RowList.size() < upper + 1)
        rows.RowList.resize(upper + 1);
}

} // namespace

std::optional<GanttRow> GanttRowList::row(std::int64_t r) const
{
    // Element 0 holds the count, not a row, so r starts at 1. RowCount and the vector's size are
    // both checked, since either may be the smaller.
    if (r < 1 || r > RowCount || r >= std::int64_t(RowList.size()))
        return std::nullopt;
    return RowList[std::size_t(r)];
}

std::optional<int> GanttRowList::jobOfRow(std::int64_t r) const
{
    const auto entry = row(r);
    if (!entry || entry->JobPos < 1 || entry->JobPos > ChartJobCount ||
        entry->JobPos >= int(ShownJobs.size()))
        return std::nullopt;
    return ShownJobs[std::size_t(entry->JobPos)];
}

bool isScheduledJob(const ModelState& model, int job)
{
    return job >= 1 && job <= model.JobCount && job < int(model.JobRecords.size());
}

std::optional<int> listedOperations(const JobRecord& job)
{
    if (job.OpList.empty())
        return std::nullopt;
    // Element 0 of OpList is the count, and it must not pass opUpper() so that callers may read
    // Ops[1 .. n].
    const int n = job.OpList[0];
    if (n < 0 || n > job.opUpper())
        return std::nullopt;
    return n;
}

void CopyJobSeq(GanttRowList& rows, const ModelState& model)
{
    const int n = std::max(model.JobCount, 0);
    rows.ChartJobOrder.assign(std::size_t(n) + 1, 0);
    rows.ChartJobOrder[0] = n;
    // Element 0 of JobSequence is skipped, so at most size - 1 entries are copied: JobCount 5 with
    // a sequence 4 long copies positions 1 .. 3 and leaves positions 4 and 5 at 0.
    const int copied = std::min(n, int(model.JobSequence.size()) - 1);
    for (int i = 1; i <= copied; ++i)
        rows.ChartJobOrder[std::size_t(i)] = model.JobSequence[std::size_t(i)];
}

bool BuildJobRowList(GanttRowList& rows, const ModelState& model)
{
    const std::vector<int>& order = rows.ChartJobOrder;
    if (order.empty() || order[0] < 0 || order[0] >= int(order.size()))
        return false;
    const int count = order[0];
    // There is one row per position plus one per listed operation: three jobs with 2, 0 and 4
    // operations give 9 rows and a list 10 long.
    std::size_t capacity = std::size_t(count);
    for (int j = 1; j <= count; ++j) {
        const int job = order[std::size_t(j)];
        if (job == 0)
            continue;
        if (!isScheduledJob(model, job))
            return false;
        // A job without a valid operation list counts no operation rows here, yet it still has its
        // own row.
        capacity += std::size_t(listedOperations(model.JobRecords[std::size_t(job)]).value_or(0));
    }
    rows.ShownJobs = order;
    rows.ChartJobCount = count;
    rows.JobExpanded.assign(std::size_t(count) + 1, 0);
    rows.RowList.assign(capacity + 1, GanttRow{});
    for (int j = 1; j <= count; ++j)
        rows.RowList[std::size_t(j)] = GanttRow{j, 0};
    rows.RowCount = count;
    rows.RowList[0].JobPos = count;
    return true;
}

bool UpdateJobOpnList(GanttRowList& rows, const ModelState& model, int jobDragged, int selJobExpanded,
                      int& firstRow)
{
    rows.ShownJobs = rows.ChartJobOrder;
    const int count = rows.ChartJobCount;
    if (count < 0 || count >= int(rows.ShownJobs.size()))
        return false;
    rows.JobExpanded.assign(std::size_t(count) + 1, 0);
    int dragged = 0, n = 0;
    if (selJobExpanded != 0) {
        if (!isScheduledJob(model, jobDragged))
            return false;
        const auto listed = listedOperations(model.JobRecords[std::size_t(jobDragged)]);
        if (!listed)
            return false;
        dragged = jobDragged;
        n = *listed;
    }
    reserveRows(rows, std::size_t(count) + std::size_t(n));
    int appended = 0;
    for (int j = 1; j <= count; ++j) {
        // Every position that does not hold the dragged job gets one collapsed row. If the dragged
        // job stands at two positions, both expand and firstRow ends at the later one.
        if (dragged == 0 || rows.ShownJobs[std::size_t(j)] != dragged) {
            rows.RowList[std::size_t(++appended)] = GanttRow{j, 0};
            continue;
        }
        // Only earlier jobs stand before it, all collapsed: its row is j.
        rows.JobExpanded[std::size_t(j)] = 1;
        firstRow = j;
        reserveRows(rows, std::size_t(appended) + std::size_t(n) + std::size_t(count - j) + 1);
        for (int k = 0; k <= n; ++k)
            rows.RowList[std::size_t(++appended)] = GanttRow{j, k};
    }
    rows.RowCount = appended;
    rows.RowList[0].JobPos = appended;
    return true;
}

std::optional<int> rowAtY(double y, double rowHeight, int firstRow, int rowCount)
{
    // With y 800 and rowHeight 250 the slot is floor(300 / 250) + 1 = 2, and firstRow 5 then gives
    // row 6. A zero height yields an infinite or undefined slot, which isfinite rejects.
    const double slot = std::floor((y - 500.0) / rowHeight) + 1.0;
    if (!std::isfinite(slot) || slot <= 0.0 || slot > MaxSlot)
        return std::nullopt;
    const std::int64_t r = std::int64_t(firstRow) + std::int64_t(slot) - 1;
    if (r < 1 || r > rowCount)
        return std::nullopt;
    return int(r);
}

std::optional<int> fullViewPositionAtY(double y, double rowsTop, double rowHeight, int chartJobCount)
{
    if (!(rowHeight > 0.0))
        return std::nullopt;
    const double l = std::floor((y - rowsTop) / rowHeight) + 1.0;
    if (!std::isfinite(l) || l < 1.0 || l > chartJobCount)
        return std::nullopt;
    return int(l);
}

int shownPositionOf(const GanttRowList& rows, int job)
{
    const int last = std::min(rows.ChartJobCount, int(rows.ShownJobs.size()) - 1);
    for (int p = 1; p <= last; ++p)
        if (rows.ShownJobs[std::size_t(p)] == job)
            return p;
    return 0;
}

std::optional<int> rowsBeforePosition(const GanttRowList& rows, const ModelState& model, int pos)
{
    if (pos - 1 >= int(rows.ShownJobs.size()) || pos - 1 >= int(rows.JobExpanded.size()))
        return std::nullopt;
    int before = 0;
    for (int p = 1; p < pos; ++p) {
        // Every earlier position counts its own row, even an empty one, matching BuildJobRowList:
        // position 1 collapsed and position 2 expanded with 3 operations put 5 rows before
        // position 3.
        ++before;
        if (rows.JobExpanded[std::size_t(p)] != 1)
            continue;
        const int job = rows.ShownJobs[std::size_t(p)];
        if (!isScheduledJob(model, job))
            return std::nullopt;
        const auto listed = listedOperations(model.JobRecords[std::size_t(job)]);
        if (!listed)
            return std::nullopt;
        before += *listed;
    }
    return before;
}

bool toggleJobRows(GanttRowList& rows, const ModelState& model, int r)
{
    const auto entry = rows.row(r);
    const auto job = rows.jobOfRow(r);
    // Operation rows and empty positions are rejected. RowCount must stay below the list's size so
    // that row RowCount + 1 can serve as an end iterator.
    if (!entry || entry->OpIndex > 0 || !job || !isScheduledJob(model, *job) ||
        entry->JobPos >= int(rows.JobExpanded.size()) || rows.RowCount >= int(rows.RowList.size()))
        return false;
    const auto listed = listedOperations(model.JobRecords[std::size_t(*job)]);
    if (!listed)
        return false;
    const int d = *listed;
    const int p = entry->JobPos;
    // The lambda calls begin() on each use, so its iterators stay valid after reserveRows
    // reallocates.
    auto rowAt = [&rows](int i) { return rows.RowList.begin() + i; };
    if (rows.JobExpanded[std::size_t(p)] == 1) {
        if (d > rows.RowCount - r)
            return false; // its operation rows are not all there
        rows.JobExpanded[std::size_t(p)] = 0;
        // The rows after the job's operations move up over them: RowCount 10, r 4 and d 3 copy
        // rows 8 .. 10 to 5 .. 7 and leave 7 rows.
        std::copy(rowAt(r + 1 + d), rowAt(rows.RowCount + 1), rowAt(r + 1));
        rows.RowCount -= d;
    } else {
        reserveRows(rows, std::size_t(rows.RowCount) + std::size_t(d));
        rows.JobExpanded[std::size_t(p)] = 1;
        // copy_backward is used because the ranges overlap with the target to the right: r 4,
        // RowCount 7 and d 3 move rows 5 .. 7 to 8 .. 10 before rows 5 .. 7 take the operations.
        std::copy_backward(rowAt(r + 1), rowAt(rows.RowCount + 1), rowAt(rows.RowCount + d + 1));
        for (int k = 1; k <= d; ++k)
            rows.RowList[std::size_t(r + k)] = GanttRow{p, k};
        rows.RowCount += d;
    }
    rows.RowList[0].JobPos = rows.RowCount;
    return true;
}
