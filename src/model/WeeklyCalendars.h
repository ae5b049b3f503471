#pragma once
// Weekly shift calendars: the shift rows of the Calendar table turned into clean weekly
// breakpoint lists (Monday 00:00 to the next Monday 00:00).
#include "common/records/CalendarRecords.h"

#include <optional>
#include <vector>

struct ProgramState;

// One working interval of the week in days from Monday 00:00 (0.0 .. 7.0).
struct WeeklyShiftInterval
{
    double Start = 0.0;
    double End = 0.0;
};

// Sorts the shifts of one calendar, keeps the longest of equal starts and merges
// overlapping and touching shifts: disjoint working intervals in start order.
std::vector<WeeklyShiftInterval> CleanUpCalendarShifts(const std::vector<CalendarShiftRow>& rows);

// The weekly breakpoint list of one calendar's shift rows; nullopt when the rows do
// not describe a week (no rows, a day outside 1..7, a shift ending before it starts).
std::optional<WeeklyCalendarRecord> BuildWeeklyBreakpoints(const std::vector<CalendarShiftRow>& rows);

// What makes one calendar's shift rows unusable, or nullopt: a day outside 1 to 7, a
// shift that ends before it starts, or no working time in the whole week (all work would
// fall after the horizon).
std::optional<QString> WeeklyCalendarFault(const std::vector<CalendarShiftRow>& rows);

// Converts all rows (ordered by Cal_Num) into WeeklyCalendars 1..N, numbered by
// ascending Cal_Num, or nullopt when there are no rows or a calendar is unusable; then
// `fault`, when given, names the calendar and what is wrong with it.
std::optional<std::vector<WeeklyCalendarRecord>> WeeklyCalendarsFromRows(std::vector<CalendarShiftRow> rows,
                                                                         QString* fault = nullptr);

// Reads the Calendar table through the installed reader, replaces WeeklyCalendars and
// expands them over the horizon from `start`. False (nothing replaced) when the table
// cannot be read or converted (a message names an unusable calendar), or the expansion
// fails.
bool LoadResourceCalendars(ProgramState& s, double start);
