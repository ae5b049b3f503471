#include "measures/JobDetails.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
enum DetailRow {
    Id = 0,
    Start,
    Completion,
    Due,
    Delay,
    Priority,
    Demand,
    Customer,
    Part,
    Description,
    Sales,
    Revenue,
    RowCount
};

// The date-time of a schedule time, followed directly by its weekday's short name.
// The exact seconds are used: single precision would lose whole seconds late in a
// long horizon.
QString dateWithWeekday(const ProgramState& s, double seconds)
{
    const DateSerial t = s.ScheduleStart + seconds / 86400.0;
    return s.showDateTime(t) + s.WeekdayNames.value(weekdayOf(shownDay(t)));
}

// "2 days 5.50 hours", "0 days .25 hours": whole days, then the hours left with two
// decimals and no leading zero.
QString daysAndHours(std::int64_t seconds)
{
    const std::int64_t days = seconds / 86400;
    QString hours = QString::number(double(seconds - days * 86400) / 3600.0, 'f', 2);
    if (hours.startsWith(QLatin1String("0.")))
        hours.remove(0, 1);
    return QString::number(days) + QStringLiteral(" days ") + hours + QStringLiteral(" hours");
}
} // namespace

bool fillJobDetails(ProgramState& s, int job)
{
    GridTable& t = s.JobDetailTable;
    if (job < 1 || job > s.JobCount || std::size_t(job) >= s.JobRecords.size() || t.rowCount() < RowCount)
        return false;
    const JobRecord& r = s.JobRecords[std::size_t(job)];
    auto set = [&t](int row, const QVariant& value) { t.setValue(row, JobDetailColumn::Value, value); };
    set(Id, r.JobID);
    set(Start, dateWithWeekday(s, r.StartTime));
    set(Completion, dateWithWeekday(s, r.CompletionTime));
    set(Due, dateWithWeekday(s, r.DueTime));
    const auto lateness = std::int64_t(std::llround(r.CompletionTime - r.DueTime));
    t.setValue(Delay, JobDetailColumn::Caption,
               lateness < 0 ? QStringLiteral("Early by") : QStringLiteral("Delay"));
    set(Delay, daysAndHours(std::llabs(lateness)));
    set(Priority, r.Priority);
    set(Customer, r.CustomerName);
    set(Part, r.PartNumber);
    set(Description, r.PartDescription);
    set(Sales, r.SalesOrder);
    set(Revenue, double(r.Revenue));
    return true;
}

void ShowJobDelayDetails(ProgramState& s, int job)
{
    if (!fillJobDetails(s, job))
        return;
    // The work order schedule window and the Locate list read the job from the
    // detail table just filled.
    if (s.JobDetailInScheduleWindow != 0) {
        s.windows().show(Window::frmJobSchedule);
        return;
    }
    s.LocateItemType = 5;
    s.windows().show(Window::frmLocateJob);
}
