#include "measures/ScheduleListing.h"

#include "common/ProgramState.h"
#include "measures/DailyHours.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ResourceUtilization.h"
#include "measures/ScheduleMeasures.h"

#include <QStringBuilder>

namespace {

// A date-time as far as the output window's boxes show it, to the minute: what such a
// box reads back as.
DateSerial shownMinute(DateSerial serial)
{
    const DayAndSecond shown = dayAndSecond(serial);
    return double(shown.day) + double(shown.second - shown.second % 60) / double(SecondsPerDay);
}

} // namespace

ListingWindow MakeListingWindow(const ProgramState& s, DateSerial startFrom, DateSerial startTo,
                                DateSerial finishFrom, DateSerial finishTo)
{
    return ListingWindow{secondsAfter(s.ScheduleStart, startFrom), secondsAfter(s.ScheduleStart, startTo),
                         secondsAfter(s.ScheduleStart, finishFrom), secondsAfter(s.ScheduleStart, finishTo)};
}

ListingWindow WholeScheduleWindow(const ProgramState& s)
{
    const DateSerial start = s.ScheduleStart;
    const DateSerial end = s.atSeconds(s.Makespan);
    return MakeListingWindow(s, start, end, start, end);
}

bool IsListed(const JobRecord& job, const ListingWindow& window)
{
    return double(window.StartMin) <= job.StartTime && job.StartTime <= double(window.StartMax) &&
           double(window.FinishMin) <= job.CompletionTime && job.CompletionTime <= double(window.FinishMax);
}

QString ScheduleTimeText(const ProgramState& s, double seconds)
{
    const DateSerial t = s.ScheduleStart + seconds / double(SecondsPerDay);
    // The weekday of the shown date: a time a fraction of a second before midnight
    // shows as the next day, and so does its weekday.
    return s.showDateTime(t) % s.WeekdayNames.value(weekdayOf(shownDay(t)));
}

bool FillScheduleTables(ProgramState& s, const ListingWindow& window, ListingTotals& totals)
{
    totals = ListingTotals{};
    BuildResourcesUsedText(s); // a failure here leaves texts empty and the listing goes on
    const bool ok = FillDetailScheduleTable(s, window) && FillJobSummaryTable(s, window, totals);
    if (!ok) {
        s.dialogs().messageBox(QStringLiteral("Error in output generation"));
        return false;
    }
    ComputeAverageWIP(s);
    return true;
}

bool ListWholeSchedule(ProgramState& s, ListingTotals* totals)
{
    CreateDetailScheduleTable(s);
    CreateJobSummaryTable(s);
    const DateSerial start = s.ScheduleStart;
    const DateSerial end = s.atSeconds(s.Makespan);
    // The window's hours cover the times its boxes show, which hold no seconds.
    UpdateUtilizationTable(s, shownMinute(start), shownMinute(end));
    const GridTable::SortKey resourceOrder{UtilizationColumn::Resource, GridTable::Order::Ascending,
                                           GridTable::Compare::Number};
    s.UtilizationTable.sort({resourceOrder});
    s.MachineListTable.sort({resourceOrder});
    ListingTotals whole;
    const bool listed = FillScheduleTables(s, WholeScheduleWindow(s), totals ? *totals : whole);
    if (s.DayCount == 0)
        ComputeDayCount(s);
    return listed;
}
