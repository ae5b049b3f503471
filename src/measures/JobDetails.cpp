/*
 * Writes one job's facts into the value column of JobDetailTable and then opens either the
 * work-order schedule window or the Locate list on them. Neither window opens unless the fill
 * succeeds. DelayDaysText formats the size of a delay; its sign goes into the Delay row's caption.
 */
#include "measures/JobDetails.h"

#include "common/LocateList.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "measures/ScheduleListing.h"

#include <cstdlib>

QString DelayDaysText(std::int64_t seconds)
{
    // The sign is dropped here: -93600 seconds gives 1 day and a 7200-second rest, "1 days 2.00
    // hours".
    const std::int64_t magnitude = std::llabs(seconds);
    const std::int64_t days = magnitude / SecondsPerDay;
    const double hours = double(magnitude - days * SecondsPerDay) / 3600.0;
    return QString::number(days) + QStringLiteral(" days ") + formatNumber(hours, QStringLiteral("##.00")) +
           QStringLiteral(" hours");
}

bool fillJobDetails(ProgramState& s, int job)
{
    GridTable& t = s.JobDetailTable;
    // The table's shape is checked before anything is written, so a failure leaves every row as it
    // was.
    if (job < 1 || job > s.JobCount || job >= int(s.JobRecords.size()) ||
        t.rowCount() < JobDetailRow::Count || t.columnCount() < JobDetailColumn::Count)
        return false;
    const JobRecord& j = s.JobRecords[std::size_t(job)];
    const auto set = [&t](int row, const QVariant& v) { t.setValue(row, JobDetailColumn::Value, v); };
    set(JobDetailRow::WorkOrderId, j.JobID);
    // The exact seconds: on a long horizon single precision would lose whole seconds.
    set(JobDetailRow::Start, ScheduleTimeText(s, j.StartTime));
    set(JobDetailRow::Completion, ScheduleTimeText(s, j.CompletionTime));
    set(JobDetailRow::Due, ScheduleTimeText(s, j.DueTime));
    // Rounded half to even to whole seconds. Only a negative result reads "Early by", so a job
    // finishing exactly on time shows "Delay".
    const auto late = std::int64_t(roundHalfEven(j.CompletionTime - j.DueTime));
    t.setValue(JobDetailRow::Delay, JobDetailColumn::Caption,
               late < 0 ? QStringLiteral("Early by") : QStringLiteral("Delay"));
    set(JobDetailRow::Delay, DelayDaysText(late));
    set(JobDetailRow::Priority, j.Priority);
    set(JobDetailRow::CustomerName, j.CustomerName);
    set(JobDetailRow::PartNumber, j.PartNumber);
    set(JobDetailRow::PartDescription, j.PartDescription);
    set(JobDetailRow::SalesOrder, j.SalesOrder);
    set(JobDetailRow::Revenue, singleText(double(j.Revenue)));
    return true;
}

void ShowJobDelayDetails(ProgramState& s, int job)
{
    if (!fillJobDetails(s, job))
        return;
    // Any nonzero value selects the schedule window.
    if (s.JobDetailInScheduleWindow != 0) {
        s.windows().showJobSchedule(job);
        return;
    }
    s.LocateItemType = LocateKind::JobDetails;
    s.windows().show(Window::frmLocateJob); // shown, not picked from
}

void ShowGanttChart(ProgramState& s)
{
    s.windows().show(Window::frmJobsChart);
    s.windows().drawGanttChart();
    // Shown again so that it comes to the front after drawing.
    s.windows().show(Window::frmJobsChart);
}
