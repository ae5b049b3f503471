/*
 * Turns the Calendar table's shift rows into WeeklyCalendarRecords whose breakpoints run from
 * Monday 00:00 to the week's end, and installs them in ProgramState. LoadResourceCalendars reads
 * the rows through s.CalendarRows, and WeeklyCalendarsFromRows groups them by CalNum.
 * WeeklyCalendarFault and BuildWeeklyBreakpoints check and convert each group, both through
 * CleanUpCalendarShifts. The new calendars replace the old ones only while
 * ExpandCalendarsOverHorizon runs. Times here are days from Monday 00:00, from 0.0 to 7.0, not day
 * values from 1.0.
 */
#include "model/WeeklyCalendars.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "model/CalendarExpansion.h"

#include <algorithm>

namespace {

// Days from Monday 00:00 of a day number and a time of day; the time is taken in
// single precision, so whole minutes give whole seconds after rounding.
double weekDays(double day, double timeOfDay)
{
    // For example, day 2 with 0.3125 (07:30) gives 1.3125 days.
    return day + double(static_cast<float>(timeOfDay)) - 1.0;
}

bool validDay(double day)
{
    // Only the range is checked, so a fractional day such as 2.5 passes.
    return day >= 1.0 && day <= 7.0;
}

std::int64_t weekSeconds(double days)
{
    return static_cast<std::int64_t>(roundHalfEven(days * double(SecondsPerDay)));
}

} // namespace

std::vector<WeeklyShiftInterval> CleanUpCalendarShifts(const std::vector<CalendarShiftRow>& rows)
{
    std::vector<WeeklyShiftInterval> shifts;
    shifts.reserve(rows.size());
    for (const CalendarShiftRow& r : rows) {
        WeeklyShiftInterval iv{weekDays(r.StartDay, r.StartTime), weekDays(r.EndDay, r.EndTime)};
        // A shift ending Monday 00:00 ends the week.
        if (r.EndDay == 1.0 && r.EndTime == 0.0)
            iv.End = 7.0;
        shifts.push_back(iv);
    }
    // Start ascending; of equal starts the latest end first.
    std::stable_sort(shifts.begin(), shifts.end(),
                     [](const WeeklyShiftInterval& a, const WeeklyShiftInterval& b) {
                         return a.Start != b.Start ? a.Start < b.Start : a.End > b.End;
                     });
    std::vector<WeeklyShiftInterval> merged;
    merged.reserve(shifts.size());
    for (const WeeklyShiftInterval& iv : shifts) {
        // For example, 0.25–0.5, 0.5–0.75 and 1.0–1.2 become 0.25–0.75 and 1.0–1.2. Because of the
        // max, a shift lying inside the previous one leaves its end unchanged.
        if (merged.empty() || iv.Start > merged.back().End) {
            merged.push_back(iv);
            continue;
        }
        // Overlapping or touching (equal starts fall here too): one interval.
        merged.back().End = std::max(merged.back().End, iv.End);
    }
    return merged;
}

std::optional<WeeklyCalendarRecord> BuildWeeklyBreakpoints(const std::vector<CalendarShiftRow>& rows)
{
    for (const CalendarShiftRow& r : rows) {
        if (!validDay(r.StartDay) || !validDay(r.EndDay))
            return std::nullopt;
        const bool endsWeek = r.EndDay == 1.0 && r.EndTime == 0.0;
        // MON 00:00 as an end is exempt here, because it stands for 7.0 while weekDays would give
        // 0.0.
        if (!endsWeek && weekDays(r.EndDay, r.EndTime) < weekDays(r.StartDay, r.StartTime))
            return std::nullopt;
    }
    const std::vector<WeeklyShiftInterval> shifts = CleanUpCalendarShifts(rows);
    // A start below 0.0 would need a negative time of day, so such rows are refused.
    if (shifts.empty() || shifts.front().Start < 0.0)
        return std::nullopt;

    WeeklyCalendarRecord cal;
    BreakpointList& list = cal.Breakpoints;
    list.reserve(2 * shifts.size() + 2);
    // A week that does not start working at Monday 00:00 gets an off segment before the first
    // shift.
    if (shifts.front().Start > 0.0)
        list.push_back({weekSeconds(shifts.front().Start), 0.0f});
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        // Each shift adds its end at level 1 and the next shift's start, or 7.0 after the last
        // shift, at level 0.
        const double nextStart = i + 1 < shifts.size() ? shifts[i + 1].Start : 7.0;
        list.push_back({weekSeconds(shifts[i].End), 1.0f});
        list.push_back({weekSeconds(nextStart), 0.0f});
    }
    // A last interval ending the week leaves an empty final off segment.
    if (list.size() >= 3 && list[list.size() - 1].EndTime == list[list.size() - 2].EndTime)
        list.pop_back();
    cal.BreakpointCount = static_cast<int>(list.size()) - 1;
    // CycleLength is the time of the last breakpoint.
    cal.CycleLength = list.back().EndTime;
    return cal;
}

std::optional<QString> WeeklyCalendarFault(const std::vector<CalendarShiftRow>& rows)
{
    for (const CalendarShiftRow& r : rows) {
        if (!validDay(r.StartDay) || !validDay(r.EndDay))
            return QStringLiteral("a shift has a day outside 1 (Monday) to 7 (Sunday)");
        const bool endsWeek = r.EndDay == 1.0 && r.EndTime == 0.0;
        if (!endsWeek && weekDays(r.EndDay, r.EndTime) < weekDays(r.StartDay, r.StartTime))
            return QStringLiteral("a shift ends before it starts");
    }
    std::int64_t working = 0;
    // Working time is summed from the merged intervals in rounded seconds. For example, a shift
    // from MON 08:00 to MON 08:00 adds nothing.
    for (const WeeklyShiftInterval& iv : CleanUpCalendarShifts(rows))
        working += weekSeconds(iv.End) - weekSeconds(iv.Start);
    if (working <= 0)
        return QStringLiteral("it has no working time in its week");
    return std::nullopt;
}

std::optional<std::vector<WeeklyCalendarRecord>> WeeklyCalendarsFromRows(std::vector<CalendarShiftRow> rows,
                                                                         QString* fault)
{
    if (rows.empty())
        return std::nullopt;
    // The sort is stable, so each calendar's rows keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const CalendarShiftRow& a, const CalendarShiftRow& b) {
        return a.CalNum < b.CalNum;
    });
    // Slot 0 stays an empty record. Calendars are numbered from 1 in CalNum order, so CalNums 10
    // and 20 become calendars 1 and 2.
    std::vector<WeeklyCalendarRecord> calendars(1);
    std::size_t first = 0;
    while (first < rows.size()) {
        std::size_t last = first;
        while (last < rows.size() && rows[last].CalNum == rows[first].CalNum)
            ++last;
        const std::vector<CalendarShiftRow> shifts(rows.begin() + first, rows.begin() + last);
        std::optional<QString> why = WeeklyCalendarFault(shifts);
        std::optional<WeeklyCalendarRecord> cal;
        if (!why) {
            cal = BuildWeeklyBreakpoints(shifts);
            if (!cal)
                why = QStringLiteral("its shifts do not describe a week");
        }
        if (why) {
            if (fault)
                *fault = QStringLiteral("Calendar %1 (Cal_Num %2): %3.")
                             .arg(calendars.size())
                             .arg(QString::number(rows[first].CalNum), *why);
            return std::nullopt;
        }
        calendars.push_back(std::move(*cal));
        first = last;
    }
    return calendars;
}

bool LoadResourceCalendars(ProgramState& s, double start)
{
    const QString failed = QStringLiteral("\nError in resource calendars");
    const QString stop = QStringLiteral("\r\nDo not proceed");
    std::vector<CalendarShiftRow> rows;
    QString fault;
    // A missing reader is handled like a failed read.
    if (!s.CalendarRows || !s.CalendarRows(rows, fault)) {
        s.dialogs().messageBox(failed + (fault.isEmpty() ? QString() : QStringLiteral("\r\n") + fault) +
                               stop);
        return false;
    }
    std::optional<std::vector<WeeklyCalendarRecord>> calendars =
        WeeklyCalendarsFromRows(std::move(rows), &fault);
    if (!calendars) {
        // An empty table fails quietly here; the resource build reports it.
        if (!fault.isEmpty())
            s.dialogs().messageBox(failed + QStringLiteral("\r\n") + fault + stop);
        return false;
    }
    // Expand first, so that a failure leaves the previous calendars in place.
    const std::vector<WeeklyCalendarRecord> previous =
        std::exchange(s.WeeklyCalendars, std::move(*calendars));
    const int previousCount =
        std::exchange(s.WeeklyCalendarCount, static_cast<int>(s.WeeklyCalendars.size()) - 1);
    if (ExpandCalendarsOverHorizon(s, start))
        return true;
    // If expansion fails, the previous calendars and count are restored.
    s.WeeklyCalendars = previous;
    s.WeeklyCalendarCount = previousCount;
    return false;
}
