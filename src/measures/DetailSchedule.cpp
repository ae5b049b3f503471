#include "measures/DetailSchedule.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "measures/ScheduleListing.h"

#include <algorithm>
#include <limits>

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
    t.setValue(row, Operation, QString::number(op.TaskNum) + QStringLiteral(" - ") + op.OpLabel);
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
    s.DetailScheduleTable = GridTable(1, DetailScheduleColumn::Count);
}

bool BuildResourcesUsedText(ProgramState& s)
{
    const int jobs = std::min(s.JobCount, int(s.JobRecords.size()) - 1);
    for (int k = 1; k <= jobs; ++k) {
        JobRecord& job = s.JobRecords[size_t(k)];
        const int ops = std::min(job.OpCount, job.opUpper());
        for (int j = 1; j <= ops; ++j)
            job.Ops[size_t(j)].ResourcesUsed.clear();
    }

    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    bool ok = true;
    for (int r = 1; ok && r <= resources; ++r) {
        const ResourceRecord& res = s.ResourceRecords[size_t(r)];
        const int tasks =
            std::min({res.taskCount(), int(res.TaskJob.size()) - 1, int(res.TaskOp.size()) - 1});
        for (int t = 1; t <= tasks; ++t) {
            const int jobIndex = res.TaskJob[size_t(t)];
            const int opIndex = res.TaskOp[size_t(t)];
            // The run that follows a setup of the same operation names the resource once.
            if (t > 1 && jobIndex == res.TaskJob[size_t(t - 1)] && opIndex == res.TaskOp[size_t(t - 1)])
                continue;
            if (jobIndex < 1 || jobIndex > jobs || opIndex < 1 ||
                opIndex > s.JobRecords[size_t(jobIndex)].opUpper()) {
                ok = false;
                break;
            }
            s.JobRecords[size_t(jobIndex)].Ops[size_t(opIndex)].ResourcesUsed += res.ResID + u',';
        }
    }

    // Also after a bad task: no text keeps the separator of its last name.
    for (int k = 1; k <= jobs; ++k) {
        JobRecord& job = s.JobRecords[size_t(k)];
        const int ops = job.opUpper();
        for (int j = 1; j <= ops; ++j) {
            QString& text = job.Ops[size_t(j)].ResourcesUsed;
            if (text.endsWith(u','))
                text.chop(1);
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

void RankDetailRowsByStart(GridTable& table)
{
    using Key = GridTable::SortKey;
    table.sort(
        {Key{DetailScheduleColumn::StartSeconds, GridTable::Order::Ascending, GridTable::Compare::Number},
         Key{DetailScheduleColumn::FinishSeconds, GridTable::Order::Ascending, GridTable::Compare::Number}});
    for (int r = 0; r < table.rowCount(); ++r)
        table.setValue(r, DetailScheduleColumn::StartRank, r + 1);
    table.sort(
        {Key{DetailScheduleColumn::Position, GridTable::Order::Ascending, GridTable::Compare::Number}});
}
