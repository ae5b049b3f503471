/*
 * Fills the work-order schedule grid's table from JobDetailTable and the job's operation records
 * in JobRecords. The detail rows are copied first, and the header row sits right after them.
 * JobSchedulePrint finds the same rows through JobScheduleHeaderRow, so both must agree on that
 * position.
 */
#include "output/JobScheduleTable.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "measures/ScheduleListing.h"

int JobScheduleHeaderRow(const ProgramState& s)
{
    return s.JobDetailTable.upperRow() + 1;
}

bool FillJobScheduleTable(const ProgramState& s, int job, GridTable& table)
{
    if (job < 1 || job > s.JobCount || job >= int(s.JobRecords.size()))
        return false;
    const JobRecord& j = s.JobRecords[std::size_t(job)];
    if (j.OpList.empty())
        return false;
    const int n = std::min(j.OpList[0], j.opUpper());
    const GridTable& details = s.JobDetailTable;
    const int header = JobScheduleHeaderRow(s);
    // A negative operation count leaves only the detail rows and the header row.
    table = GridTable(header + 1 + std::max(n, 0), JobScheduleColumn::Count);
    using namespace JobScheduleColumn;
    for (int r = 0; r < header; ++r) {
        table.setValue(r, Operation, details.value(r, JobDetailColumn::Caption));
        table.setValue(r, Resources, details.value(r, JobDetailColumn::Value));
    }
    table.setValue(header, Operation, QStringLiteral("Operation"));
    table.setValue(header, Resources, QStringLiteral("Resources Used"));
    table.setValue(header, StartText, QStringLiteral("Start Time"));
    table.setValue(header, FinishText, QStringLiteral("Finish Time"));
    table.setValue(header, Delay, QStringLiteral("Delay (Hrs)"));
    for (int k = 1; k <= n; ++k) {
        const OperationRecord& op = j.Ops[std::size_t(k)];
        const int row = header + k;
        table.setValue(row, Operation, op.OpLabel);
        table.setValue(row, Resources, op.ResourcesUsed);
        // A SetupStart of 0 or less counts as no setup, and the operation's own start is shown.
        const std::int64_t start = op.SetupStart > 0 ? op.SetupStart : op.OpStart;
        table.setValue(row, StartText, ScheduleTimeText(s, double(start)));
        table.setValue(row, FinishText, ScheduleTimeText(s, double(op.OpFinish)));
        // OpDelay is divided by 60, so 90 is shown as "1.50".
        table.setValue(row, Delay, formatNumber(double(op.OpDelay) / 60.0, QStringLiteral("###0.00")));
    }
    return true;
}
