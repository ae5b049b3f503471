/*
 * Fills JobSummaryTable with one row per work order that the listing window admits and adds those
 * jobs to the window's totals. The lateness, idle, lead-time and quantity helpers each turn one
 * job record into a table value or text. The fill sizes the table for every job first and trims it
 * afterwards.
 */
#include "measures/JobSummary.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "measures/ScheduleListing.h"

#include <algorithm>
#include <cmath>

namespace {

// "<days><separator><hours> hours" with days the whole days at or below the seconds.
QString daysAndHours(double seconds, const QString& separator)
{
    // 93600 seconds gives days 1 and hours (93600 - 86400) / 3600 = 2.0, "1<separator>2.00 hours".
    const double days = intFloor(seconds / double(SecondsPerDay));
    const double hours = (seconds - days * double(SecondsPerDay)) / 3600.0;
    return QString::number(qint64(days)) + separator + formatNumber(hours, QStringLiteral("##.00")) +
           QStringLiteral(" hours");
}

void writeSummaryRow(ProgramState& s, int row, int jobIndex, const JobRecord& job)
{
    GridTable& t = s.JobSummaryTable;
    t.setValue(row, JobSummaryColumn::Job, jobIndex);
    t.setValue(row, JobSummaryColumn::Select, 0);
    t.setValue(row, JobSummaryColumn::WorkOrderId, job.JobID);
    t.setValue(row, JobSummaryColumn::PartNumber, job.PartNumber);
    t.setValue(row, JobSummaryColumn::CustomerName, job.CustomerName);
    t.setValue(row, JobSummaryColumn::StartText, ScheduleTimeText(s, job.StartTime));
    t.setValue(row, JobSummaryColumn::FinishText, ScheduleTimeText(s, job.CompletionTime));
    t.setValue(row, JobSummaryColumn::DueText, ScheduleTimeText(s, job.DueTime));
    // The tardiness is computed once, so the text and the number stored in the row agree.
    const float tardiness = JobTardiness(job);
    t.setValue(row, JobSummaryColumn::Lateness, LatenessText(tardiness));
    t.setValue(row, JobSummaryColumn::StartSeconds, job.StartTime);
    t.setValue(row, JobSummaryColumn::FinishSeconds, job.CompletionTime);
    t.setValue(row, JobSummaryColumn::DueSeconds, job.DueTime);
    t.setValue(row, JobSummaryColumn::Tardiness, double(tardiness));
    const double idle = JobIdleSeconds(s, job);
    t.setValue(row, JobSummaryColumn::Idle, IdleText(idle));
    t.setValue(row, JobSummaryColumn::IdleSeconds, idle);
    t.setValue(row, JobSummaryColumn::LeadTimeDays, LeadTimeText(job));
    t.setValue(row, JobSummaryColumn::Revenue, double(job.Revenue));
    t.setValue(row, JobSummaryColumn::QtyPlanned, QtyPlanned(job));
}

} // namespace

void CreateJobSummaryTable(ProgramState& s)
{
    // One empty row, as a new table; the storage of the last listing stays for the next
    // (a detail table of 100,000 operations is tens of megabytes to fault in afresh).
    s.JobSummaryTable.redim(1, JobSummaryColumn::Count, false);
}

float JobTardiness(const JobRecord& job)
{
    return float(job.CompletionTime - job.DueTime);
}

QString LatenessText(float tardiness)
{
    // Zero tardiness takes the "Lt: " prefix; the magnitude is formatted without its sign.
    const QString prefix = tardiness >= 0.0f ? QStringLiteral("Lt: ") : QStringLiteral("Er: ");
    return prefix + daysAndHours(std::fabs(double(tardiness)), QStringLiteral(" days "));
}

double JobIdleSeconds(const ProgramState& s, const JobRecord& job)
{
    float idle = float(job.WaitingTime);
    // For an early job: due 100000, waiting 3600 and completion 90000 give 13600. A job that is
    // not early gets its tardiness instead of its waiting time.
    if (s.WaitTimeUntilDD != 0) {
        idle = job.CompletionTime < job.DueTime ? float(job.DueTime + job.WaitingTime - job.CompletionTime)
                                                : JobTardiness(job);
    }
    return double(idle);
}

QString IdleText(double seconds)
{
    return daysAndHours(seconds, QStringLiteral(" days, "));
}

QString LeadTimeText(const JobRecord& job)
{
    // OpCount must index Ops. The span runs from operation 1's setup start to the last operation's
    // finish; 280800 seconds is 3.25 days.
    if (job.OpCount < 1 || job.OpCount > job.opUpper())
        return QString();
    const std::int64_t span = job.Ops[size_t(job.OpCount)].OpFinish - job.Ops[1].SetupStart;
    return formatNumber(double(span) / double(SecondsPerDay), QStringLiteral("######00.000"));
}

double QtyPlanned(const JobRecord& job)
{
    // A nonzero DemandRate selects the unit-based quantity.
    return job.DemandRate != 0.0f ? double(job.UnitSize) * double(job.QtyUnits) : double(job.QtyOrdered);
}

bool FillJobSummaryTable(ProgramState& s, const ListingWindow& window, ListingTotals& totals)
{
    GridTable& t = s.JobSummaryTable;
    // One row per job, and never a negative count; the rows of unlisted jobs are trimmed
    // afterwards.
    t.redim(std::max(s.JobCount, 0), JobSummaryColumn::Count, false);
    totals = ListingTotals{};

    bool ok = true;
    int row = 0;
    for (int k = 1; k <= s.JobCount; ++k) {
        // A job whose operation count its records do not hold is a bad record.
        if (k >= int(s.JobRecords.size()) ||
            s.JobRecords[size_t(k)].OpCount > s.JobRecords[size_t(k)].opUpper()) {
            // Stops at the first bad record. The rows and totals gathered so far stay, and the
            // table is still trimmed.
            ok = false;
            break;
        }
        const JobRecord& job = s.JobRecords[size_t(k)];
        if (!IsListed(job, window))
            continue;
        writeSummaryRow(s, row++, k, job);
        // On-time jobs count as late here as well, matching the "Lt: " text.
        if (JobTardiness(job) >= 0.0f)
            ++totals.LateJobs;
        totals.Revenue += job.Revenue;
    }
    totals.ListedJobs = row;
    // Removes the rows that were allocated but not filled.
    if (row < t.rowCount())
        t.deleteRows(row, t.rowCount() - row);
    return ok;
}
