#pragma once
// The calendar designer's shift rows (ShiftTable, see ShiftColumn) and the weekly
// breakpoints of a calendar: showing a calendar as rows, checking, sorting and merging
// the rows, and storing them back as breakpoints. Days are 1 = MON .. 7 = SUN; a point
// of the week is a day value, day + time as a fraction of a day, 1.0 Monday 00:00 and
// 8.0 the following Monday 00:00 (an end given as MON 00:00 is the end of the week).
#include "common/GridTable.h"

#include <QVariant>

struct ProgramState;

// Replaces the rows of `shifts` by the working segments of weekly calendar k. False
// (rows untouched) when there is no calendar k.
bool ShowCalendar(const ProgramState& s, GridTable& shifts, int k);

// Whether the cell holds one of the day numbers 1 .. 7 (the text "3" counts as 3).
bool IsValidDay(const QVariant& cell);

// Checks every row in order and works out both day values. The first bad row is
// reported through the dialogs, its index left in `badRow`, and false returned; later
// rows are not looked at. `badRow` is -1 when every row passes.
bool ValidateCalendarRows(ProgramState& s, GridTable& shifts, int& badRow);

// Works out the day values and sorts the rows by start, equal starts longest first.
// "Calendar Sorting failed" and false when a row cannot be read.
bool SortCalendarRows(ProgramState& s, GridTable& shifts);

// Checks, sorts, and merges overlapping and touching shifts: afterwards the rows are
// sorted by start and disjoint. False after the check's or the sort's message.
bool CleanUpCalendarGrid(ProgramState& s, GridTable& shifts, int& badRow);

// Writes the cleaned rows into weekly calendar k as alternating working and off
// breakpoints ending at 604800, named `name`. False (calendar unchanged, no message)
// when there is no calendar k, no row, or the rows are not sorted and disjoint.
bool StoreCalendarFromGrid(ProgramState& s, const GridTable& shifts, int k, const QString& name);

// Seconds since Monday 00:00 of a day value, to the nearest second.
std::int64_t weekSecondsOfDayValue(double dayValue);
