#pragma once
// Weekly calendars laid out over the planning horizon, and the day-end table.
#include "common/DateTime.h"
#include "common/records/CalendarRecords.h"

#include <cstdint>
#include <optional>

struct ProgramState;

// Longest horizon in whole weeks; a larger HorizonWeeks option is lowered to it.
inline constexpr int MaxHorizonWeeks = 520;
// Last element of DayEnds.
inline constexpr int LastDayEnd = 3655;
// Time added after the horizon, through which every calendar is open.
inline constexpr std::int64_t OpenAfterHorizon = 999999999;
// The latest laid-out time (the start's week, the longest horizon, the week joined to the
// next, the open time) stays within what a breakpoint holds.
static_assert((MaxHorizonWeeks + 2) * SecondsPerWeek + OpenAfterHorizon <= CalendarEndOfTime);

// Seconds from the Monday 00:00 that begins the week of `start` to `start`.
std::int64_t WeekOffset(DateSerial start);
// Seconds after `start` at which the laid-out weeks end: the rest of the start's week
// and HorizonWeeks whole weeks. Every expanded calendar is open after it.
std::int64_t HorizonEndTime(const ProgramState& s, DateSerial start);

// One weekly calendar laid out from `weekOffset` (seconds into its week) over
// `horizonWeeks` whole weeks (at most MaxHorizonWeeks), then open for good; nullopt when
// no breakpoint ends after the offset or a time lies beyond one week.
std::optional<BreakpointList> ExpandWeeklyCalendar(const WeeklyCalendarRecord& weekly,
                                                   std::int64_t weekOffset, int horizonWeeks);

// Rebuilds ExpandedCalendars (0 always available, 1..N the weekly calendars, N+1 never
// available; clones dropped), FirstMidnight and FirstWeekendStart from `start`, and
// lowers HorizonWeeks to 520. On failure ("Error in calendar input" for a calendar
// with nothing after the start's week offset) nothing is changed and false returned.
bool ExpandCalendarsOverHorizon(ProgramState& s, DateSerial start);

// DayEnds 0..3655: 0, the seconds to the next midnight (86400 at a midnight), then one
// day each.
void BuildDayEndTable(ProgramState& s, DateSerial start);
