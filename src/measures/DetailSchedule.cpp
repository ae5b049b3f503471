#include "measures/DetailSchedule.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "measures/ScheduleListing.h"

#include <QStringBuilder>
#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// The number of operations the job's list names, when its records hold that many.
bool listedOperationCount(const JobRecord& job, int& count)
{
    count = job.OpList.empty() ? 0 : job.OpList[0];
    return count >= 0 && count <= job.opUpper();
}

void writeOperationRow(ProgramState& s, int row, int jobIndex, const JobRecord& job,
                       const OperationRecord& op)
{
    using namespace DetailScheduleColumn;
    GridTable& t = s.DetailScheduleTable;
    t.setValue(row, Job, jobIndex);
    t.setValue(row, WorkOrderId, job.JobID);
    t.setValue(row, Operation, QString(QString::number(op.TaskNum) % QLatin1String(" - ") % op.OpLabel));
    t.setValue(row, ResourcesUsed, op.ResourcesUsed);
    const std::int64_t start = op.SetupStart > 0 ? op.SetupStart : op.OpStart;
    t.setValue(row, StartText, ScheduleTimeText(s, double(start)));
    t.setValue(row, FinishText, ScheduleTimeText(s, double(op.OpFinish)));
    t.setValue(row, Position, row + 1);
    t.setValue(row, StartSeconds, qint64(op.OpStart));
    t.setValue(row, FinishSeconds, qint64(op.OpFinish));
    t.setValue(row, DelayHours, formatNumber(op.OpDelay / 60.0, QStringLiteral("###0.00")));
}

} // namespace

void CreateDetailScheduleTable(ProgramState& s)
{
    // One empty row, as a new table; the storage of the last listing stays for the next
    // (a detail table of 100,000 operations is tens of megabytes to fault in afresh).
    s.DetailScheduleTable.redim(1, DetailScheduleColumn::Count, false);
}

namespace {

// Calls name(job, op, resource) for every resource's task in resource order, naming a
// resource once for a run of tasks of the same operation (its setup and its run).
// False at the first task that points outside the records; the calls until then stand.
template <typename Name> bool forEachTaskNaming(const ProgramState& s, int jobs, Name name)
{
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    for (int r = 1; r <= resources; ++r) {
        const ResourceRecord& res = s.ResourceRecords[size_t(r)];
        const int tasks =
            std::min({res.taskCount(), int(res.TaskJob.size()) - 1, int(res.TaskOp.size()) - 1});
        for (int t = 1; t <= tasks; ++t) {
            const int jobIndex = res.TaskJob[size_t(t)];
            const int opIndex = res.TaskOp[size_t(t)];
            if (t > 1 && jobIndex == res.TaskJob[size_t(t - 1)] && opIndex == res.TaskOp[size_t(t - 1)])
                continue;
            if (jobIndex < 1 || jobIndex > jobs || opIndex < 1 ||
                opIndex > s.JobRecords[size_t(jobIndex)].opUpper())
                return false;
            name(jobIndex, opIndex, r);
        }
    }
    return true;
}

} // namespace

bool BuildResourcesUsedText(ProgramState& s)
{
    const int jobs = std::min(s.JobCount, int(s.JobRecords.size()) - 1);
    // One flat numbering of every job's operations 0 .. opUpper, so that the names of
    // each operation are gathered first and its text is then built in one piece.
    std::vector<int> base(size_t(std::max(jobs, 0)) + 2, 0);
    for (int k = 1; k <= jobs; ++k)
        base[size_t(k) + 1] = base[size_t(k)] + s.JobRecords[size_t(k)].opUpper() + 1;
    const auto flat = [&base](int job, int op) { return size_t(base[size_t(job)] + op); };
    const size_t ops = size_t(base.back());

    std::vector<int> first(ops + 1, 0); // names of flat op i: names[first[i] .. first[i + 1])
    const bool ok = forEachTaskNaming(s, jobs, [&](int job, int op, int) { ++first[flat(job, op) + 1]; });
    for (size_t i = 1; i <= ops; ++i)
        first[i] += first[i - 1];
    std::vector<int> names(static_cast<size_t>(first[ops]));
    std::vector<int> filled(first.begin(), first.end() - 1);
    forEachTaskNaming(s, jobs, [&](int job, int op, int r) { names[size_t(filled[flat(job, op)]++)] = r; });

    for (int k = 1; k <= jobs; ++k) {
        JobRecord& job = s.JobRecords[size_t(k)];
        const int cleared = std::min(job.OpCount, job.opUpper());
        for (int j = 1; j <= job.opUpper(); ++j) {
            QString& text = job.Ops[size_t(j)].ResourcesUsed;
            const size_t i = flat(k, j);
            if (first[i] == first[i + 1] && j <= cleared) {
                text.clear();
                continue;
            }
            // Operations past the job's count keep their text and gain the new names.
            QString built = j <= cleared ? QString() : text;
            qsizetype length = built.size();
            for (int n = first[i]; n < first[i + 1]; ++n)
                length += s.ResourceRecords[size_t(names[size_t(n)])].ResID.size() + 1;
            built.reserve(length);
            for (int n = first[i]; n < first[i + 1]; ++n) {
                built += s.ResourceRecords[size_t(names[size_t(n)])].ResID;
                built += u',';
            }
            // Also after a bad task: no text keeps the separator of its last name.
            if (built.endsWith(u','))
                built.chop(1);
            text = std::move(built);
        }
    }
    return ok;
}

bool FillDetailScheduleTable(ProgramState& s, const ListingWindow& window)
{
    GridTable& t = s.DetailScheduleTable;
    const auto expected = std::clamp<std::int64_t>(s.TotalOpCount, 0, std::numeric_limits<int>::max());
    t.redim(int(expected), DetailScheduleColumn::Count, false);

    bool ok = true;
    int row = 0;
    for (int k = 1; k <= s.JobCount; ++k) {
        if (k >= int(s.JobRecords.size())) {
            ok = false;
            break;
        }
        const JobRecord& job = s.JobRecords[size_t(k)];
        if (!IsListed(job, window))
            continue;
        int ops = 0;
        if (!listedOperationCount(job, ops)) {
            ok = false;
            break;
        }
        for (int j = 1; j <= ops; ++j, ++row) {
            // An operation count that disagrees with the rows sized for it grows the table.
            if (row >= t.rowCount())
                t.appendRows();
            writeOperationRow(s, row, k, job, job.Ops[size_t(j)]);
        }
    }
    // Rows sized but not written go, also after a failure: every row left is a real one.
    if (row < t.rowCount())
        t.deleteRows(row, t.rowCount() - row);
    if (ok)
        RankDetailRowsByStart(t);
    return ok;
}

namespace {
bool positionsAscending(const GridTable& table)
{
    using DetailScheduleColumn::Position;
    for (int r = 1; r < table.rowCount(); ++r)
        if (!(table.number(r - 1, Position) < table.number(r, Position)))
            return false;
    return true;
}
} // namespace

void RankDetailRowsByStart(GridTable& table)
{
    using namespace DetailScheduleColumn;
    using Key = GridTable::SortKey;
    const int n = table.rowCount();
    if (!positionsAscending(table)) {
        // Rows out of listing order: ordered by start, ranked, then put back in listing
        // order (rows of equal place keep their start order).
        table.sort({Key{StartSeconds, GridTable::Order::Ascending, GridTable::Compare::Number},
                    Key{FinishSeconds, GridTable::Order::Ascending, GridTable::Compare::Number}});
        for (int r = 0; r < n; ++r)
            table.setValue(r, StartRank, r + 1);
        table.sort({Key{Position, GridTable::Order::Ascending, GridTable::Compare::Number}});
        return;
    }
    // The fill writes the rows in listing order, which the ranking leaves as it is: rank
    // through an index instead of moving every row twice.
    const auto rows = static_cast<size_t>(n);
    std::vector<double> start(rows), finish(rows);
    for (int r = 0; r < n; ++r) {
        start[size_t(r)] = table.number(r, StartSeconds);
        finish[size_t(r)] = table.number(r, FinishSeconds);
    }
    std::vector<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (start[size_t(a)] != start[size_t(b)])
            return start[size_t(a)] < start[size_t(b)];
        return finish[size_t(a)] < finish[size_t(b)];
    });
    for (int i = 0; i < n; ++i)
        table.setValue(order[size_t(i)], StartRank, i + 1);
}
