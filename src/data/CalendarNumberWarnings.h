#pragma once
// Calendar numbers that do not mean what they seem, named when the input is loaded.
// Calendars are numbered by their place among the Cal_Num values of the Calendar table, so
// a Cal_Num that is no whole number of 1 or more (a text read as 0, a 0) moves the others;
// and a resource's stored calendar number that is no value, no number, below 0, not whole
// or beyond the table's calendars gives the resource a calendar of no shift row. The run
// reads them as ever; the warning says what it makes of each.
#include <QVariant>
#include <vector>

struct ProgramState;

// Shows one warning listing such Cal_Num values (with the Calendar rows, in Cal_Num order,
// that hold them) and such resources of ResourceRecords; nothing when there are none.
// `storedCalendars` holds the Calendar field of each Resources record in reading order,
// the order ResourceTable's row-number column counts in.
void WarnCalendarNumbers(ProgramState& s, const std::vector<QVariant>& storedCalendars);
