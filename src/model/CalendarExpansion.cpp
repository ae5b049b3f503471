/*
 * Lays each repeating weekly calendar out as one breakpoint list measured in seconds from the
 * schedule start. WeekOffset finds how far into its Monday-based week the start falls, and
 * ExpandWeeklyCalendar copies the rest of that week, then HorizonWeeks further cycles, then an
 * open stretch. ExpandCalendarsOverHorizon validates every weekly calendar before it replaces
 * ExpandedCalendars. It places a constant level-1 calendar at index 0 and a constant level-0 one
 * at n + 1, and it sets the first weekend and first midnight offsets. BuildDayEndTable lists the
 * later midnights.
 */
#include "model/CalendarExpansion.h"

#include "common/ProgramState.h"

#include <algorithm>
#include <cmath>

namespace {

// Monday = 1 ... Sunday = 7.
int mondayWeekday(DateSerial t)
{
    // A weekdayOf value of 2 maps to 1, and 1 maps to 7.
    return (weekdayOf(t) + 5) % 7 + 1;
}

// Seconds from `start` to the next midnight: 86400 when `start` is a midnight.
std::int64_t secondsToNextMidnight(DateSerial start)
{
    return secondsAfter(start, std::floor(start) + 1.0);
}

// The first weekly entry ending after `weekOffset`; 0 when none does or the list holds a
// time beyond one week, which would leave the range of a breakpoint once laid out.
int firstEntryAfterOffset(const WeeklyCalendarRecord& weekly, std::int64_t weekOffset)
{
    const BreakpointList& w = weekly.Breakpoints;
    if (w.back().EndTime > SecondsPerWeek || weekly.CycleLength < 0 || weekly.CycleLength > SecondsPerWeek)
        return 0;
    const int n = static_cast<int>(w.size()) - 1;
    int m = 1;
    // Entries ending at or before the offset belong to the part of the week already past at the
    // start; entry 0 is skipped.
    while (m <= n && w[m].EndTime <= weekOffset)
        ++m;
    return m <= n ? m : 0;
}

const WeeklyCalendarRecord* weeklyCalendar(const ProgramState& s, int k)
{
    return k < int(s.WeeklyCalendars.size()) ? &s.WeeklyCalendars[k] : nullptr;
}

} // namespace

std::int64_t WeekOffset(DateSerial start)
{
    // Going back mondayWeekday - 1 days from the start's date gives that week's Monday midnight,
    // and the clamp keeps the offset inside one week.
    const DateSerial monday = std::floor(start) - mondayWeekday(start) + 1;
    return std::clamp<std::int64_t>(secondsAfter(monday, start), 0, SecondsPerWeek - 1);
}

std::optional<BreakpointList> ExpandWeeklyCalendar(const WeeklyCalendarRecord& weekly,
                                                   std::int64_t weekOffset, int horizonWeeks)
{
    const BreakpointList& w = weekly.Breakpoints;
    const int n = static_cast<int>(w.size()) - 1;
    const int m = firstEntryAfterOffset(weekly, weekOffset);
    if (m == 0)
        return std::nullopt;

    const int d = n - m + 1;
    const int h = std::clamp(horizonWeeks, 0, MaxHorizonWeeks);
    // When the week starts and ends on the same level, the boundary between weeks is one segment,
    // so each later week skips its first entry and the previous last entry grows by e1.
    const bool joinWeeks = w[1].Level == w[n].Level;
    const std::int64_t e1 = w[1].EndTime;

    BreakpointList list;
    list.reserve(1 + std::size_t(d) + std::size_t(h) * std::size_t(n) + 1);
    // Entry 0 at time 0 anchors the list, and the partial first week is shifted so that the start
    // becomes second 0.
    list.push_back({0, 0.0f});
    for (int q = m; q <= n; ++q)
        list.push_back({w[q].EndTime - weekOffset, w[q].Level});

    if (!joinWeeks) {
        std::int64_t base = list.back().EndTime;
        for (int week = 1; week <= h; ++week) {
            for (int r = 1; r <= n; ++r)
                list.push_back({w[r].EndTime + base, w[r].Level});
            base += weekly.CycleLength;
        }
    } else {
        // The last segment of a week and the first of the next are one segment.
        list.back().EndTime += e1;
        // Example with entries (28800, 0), (61200, 1), (604800, 0) and offset 0: the last entry
        // grows to 633600, and week 1 adds 666000 and then 1209600, which becomes 1238400.
        std::int64_t base = list.back().EndTime;
        for (int week = 1; week <= h; ++week) {
            for (int r = 2; r <= n; ++r)
                list.push_back({w[r].EndTime + base - e1, w[r].Level});
            list.back().EndTime += e1;
            base = list.back().EndTime;
        }
        // This undoes the extension added after the final week (or after the partial week when h
        // is 0), so the list ends at that entry's own time.
        list.back().EndTime -= e1;
    }

    // Beyond the horizon the calendar is open.
    if (list.back().Level == 1.0f)
        list.back().EndTime += OpenAfterHorizon;
    else
        list.push_back({list.back().EndTime + OpenAfterHorizon, 1.0f});
    return list;
}

std::int64_t HorizonEndTime(const ProgramState& s, DateSerial start)
{
    // One partial week plus the expanded weeks, less the part of the first week already past at
    // the start.
    const std::int64_t weeks = std::clamp(s.HorizonWeeks, 0, MaxHorizonWeeks);
    return (weeks + 1) * SecondsPerWeek - WeekOffset(start);
}

bool ExpandCalendarsOverHorizon(ProgramState& s, DateSerial start)
{
    const int n = s.WeeklyCalendarCount;
    s.HorizonWeeks = std::min(s.HorizonWeeks, MaxHorizonWeeks);
    const std::int64_t offset = WeekOffset(start);

    // Every calendar is checked before the old ones go: a failure keeps them, and a
    // success never holds two sets of long calendars at once.
    for (int k = 1; k <= n; ++k) {
        const WeeklyCalendarRecord* weekly = weeklyCalendar(s, k);
        if (!weekly || firstEntryAfterOffset(*weekly, offset) == 0) {
            s.dialogs().messageBox(QStringLiteral("Error in calendar input"));
            return false;
        }
    }
    s.ExpandedCalendars.clear();

    std::vector<ExpandedCalendarRecord> calendars;
    calendars.reserve(std::size_t(n) + 2);
    calendars.push_back(constantCalendar(1.0f));
    for (int k = 1; k <= n; ++k) {
        std::optional<BreakpointList> list =
            ExpandWeeklyCalendar(*weeklyCalendar(s, k), offset, s.HorizonWeeks);
        ExpandedCalendarRecord cal;
        cal.SourceCal = k;
        cal.CalSlot = 0;
        // The count leaves out entry 0.
        cal.BreakpointCount = static_cast<int>(list->size()) - 1;
        cal.Breakpoints = std::make_shared<const BreakpointList>(std::move(*list));
        calendars.push_back(std::move(cal));
    }
    calendars.push_back(constantCalendar(0.0f));

    s.ExpandedCalendars = std::move(calendars);
    s.NeverAvailableCalendar = n + 1;
    s.LastExpandedCalendar = n + 1;
    // Monday midnight plus five days is Saturday midnight, measured from the start; it is negative
    // when the start already lies past it.
    s.FirstWeekendStart = 5 * SecondsPerDay - offset;
    const std::int64_t toMidnight = secondsToNextMidnight(start);
    // A start exactly at midnight gives 0 rather than a full day.
    s.FirstMidnight = toMidnight == SecondsPerDay ? 0 : toMidnight;
    return true;
}

void BuildDayEndTable(ProgramState& s, DateSerial start)
{
    s.DayEnds.assign(LastDayEnd + 1, 0);
    // Unlike FirstMidnight, this is 86400 when the start is itself a midnight; DayEnds[0] stays 0
    // and each later entry is one day further.
    s.DayEnds[1] = secondsToNextMidnight(start);
    for (int i = 2; i <= LastDayEnd; ++i)
        s.DayEnds[i] = s.DayEnds[i - 1] + SecondsPerDay;
}
