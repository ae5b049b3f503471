#pragma once
// The day grid of the date picker: one month as calendar weeks, and the texts the
// picker builds from a year, a month, a day and a time.
#include "common/DateTime.h"
#include "common/GridTable.h"

#include <optional>

// Columns Sunday to Saturday.
inline constexpr int WeekDays = 7;

// "month/day/year" (day first: "day/month/year") with a four-digit year, as the picker
// builds a date to read it back.
QString PickerDateText(int year, int month, int day, bool dayFirst);

// Days in the month, February's 29th counted when it reads as a date; 0 for a month
// outside 1 to 12.
int MonthLength(int year, int month, bool dayFirst);

// One row per calendar week, the first holding the 1st; a cell holds its day of the
// month (an Integer) or stays Null. nullopt when the month's first day is no date.
std::optional<GridTable> MonthDayGrid(int year, int month, bool dayFirst);
