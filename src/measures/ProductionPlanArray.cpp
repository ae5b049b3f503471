/*
 * Builds the per-day production plan table from the plan shares carried by each job's operations.
 * shareCount sizes the table at one row per share. buildTable walks jobs, operations and shares in
 * order and opens a row with startRow whenever the job, operation or resource differs from the
 * previous share. It adds each quantity to that row's total and day column through addTo, then
 * trims the rows left unused. BuildProductionPlanArray recomputes DayCount first, since the day
 * columns and the day check depend on it, and replaces ProductionPlanDayTable only on success.
 */
#include "measures/ProductionPlanArray.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "measures/DailyHours.h"

#include <QElapsedTimer>

namespace {

namespace Col = ProductionPlanDayColumn;

// Sums the shares over the jobs and operations buildTable visits: an upper bound on its rows,
// reached only when no two consecutive shares merge.
int shareCount(const ProgramState& s)
{
    int count = 0;
    for (int j = 1; j < int(s.JobRecords.size()) && j <= s.JobCount; ++j) {
        const JobRecord& job = s.JobRecords[size_t(j)];
        for (int o = 1; o <= job.opUpper() && o <= job.OpCount; ++o)
            count += job.Ops[size_t(o)].PlanShareCount;
    }
    return count;
}

// Starts a row for the job's operation on the resource.
void startRow(const ProgramState& s, GridTable& t, int row, int j, int o, int resource)
{
    const JobRecord& job = s.JobRecords[size_t(j)];
    const OperationRecord& op = job.Ops[size_t(o)];
    t.setValue(row, Col::Row, row + 1);
    t.setValue(row, Col::Job, j);
    t.setValue(row, Col::Op, o);
    t.setValue(row, Col::Resource, resource);
    t.setValue(row, Col::JobId, job.JobID);
    t.setValue(row, Col::PartNumber, job.PartNumber);
    t.setValue(row, Col::TaskNum, op.TaskNum);
    t.setValue(row, Col::OpLabel, op.OpLabel);
    t.setValue(row, Col::ResId, s.ResourceRecords[size_t(resource)].ResID);
    t.setValue(row, Col::JobQty, job.QtyUnits);
    t.setValue(row, Col::Total, 0);
}

void addTo(GridTable& t, int row, int column, int qty)
{
    t.setValue(row, column, qlonglong(t.number(row, column)) + qty);
}

// The table of every share, or false at the first share that cannot be placed.
bool buildTable(const ProgramState& s, GridTable& t)
{
    t = GridTable(shareCount(s), Col::count(s.DayCount));
    int row = -1;
    int rowJob = 0, rowOp = 0, rowResource = 0;
    for (int j = 1; j < int(s.JobRecords.size()) && j <= s.JobCount; ++j) {
        const JobRecord& job = s.JobRecords[size_t(j)];
        for (int o = 1; o <= job.opUpper() && o <= job.OpCount; ++o) {
            const OperationRecord& op = job.Ops[size_t(o)];
            for (int k = 1; k <= op.PlanShareCount; ++k) {
                // A PlanShareCount beyond the stored shares fails the build rather than reading
                // past them.
                if (k >= int(op.PlanShares.size()))
                    return false;
                const PlanShareRecord& share = op.PlanShares[size_t(k)];
                if (share.Resource < 1 || share.Resource > s.ResourceCount ||
                    share.Resource >= int(s.ResourceRecords.size()) || share.Day < 1 ||
                    share.Day > s.DayCount)
                    return false;
                // Only consecutive shares merge: shares of one operation on resources A, B and
                // then A again give three rows.
                if (row < 0 || share.Resource != rowResource || j != rowJob || o != rowOp) {
                    startRow(s, t, ++row, j, o, share.Resource);
                    rowJob = j, rowOp = o, rowResource = share.Resource;
                }
                // Shares of the same day add up, so that the days sum to the total.
                addTo(t, row, Col::Total, share.Qty);
                addTo(t, row, Col::dayColumn(share.Day), share.Qty);
            }
        }
    }
    // Merged shares leave rows at the end that no share filled.
    t.redim(row + 1, t.columnCount());
    return true;
}

} // namespace

bool BuildProductionPlanArray(ProgramState& s)
{
    // The busy pointer lasts until return, and the timer covers the whole rebuild including
    // ComputeDayCount.
    BusyScope busy(s.dialogs());
    QElapsedTimer clock;
    clock.start();
    GridTable built;
    if (!ComputeDayCount(s) || !buildTable(s, built)) {
        s.dialogs().messageBox(QStringLiteral("Error in production plan array"));
        return false;
    }
    // built is discarded on failure, so the stored table changes only here.
    s.ProductionPlanDayTable = std::move(built);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    s.dialogs().messageBox(formatNumber(seconds, QStringLiteral("###0.00")));
    return true;
}
