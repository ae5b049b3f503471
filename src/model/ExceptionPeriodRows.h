#pragma once
// The calendar-exception editor's period rows (see ExceptionPeriodColumn) and the
// periods of an exception pattern: checking and sorting the rows, storing them into a
// pattern and showing a pattern's periods as rows.
#include "common/GridTable.h"
#include "common/records/CalendarRecords.h"

#include <QString>

struct ProgramState;

// Drops the rows whose two dates are blank, then checks the rest from the last row up:
// "Missing or error values in row n" (a date that does not read, a status that is
// neither blank nor 0 or 1; a blank one is Off) or
// "Start time must be before end time in row n", each followed by `suffix`. The row
// named is left in `badRow` (-1 when all pass). Passing rows are sorted by start,
// equal starts the later end first.
bool ValidatePeriodRows(ProgramState& s, GridTable& periods, const QString& suffix, int& badRow);

// The pattern's periods become the rows, in order (a blank status is Off).
void StorePeriodRows(const ProgramState& s, const GridTable& periods, ExceptionPatternRecord& pattern);

// The rows of a pattern's periods: start, end (date-times) and status (1 On, 0 Off).
void ShowPeriodRows(const ExceptionPatternRecord& pattern, GridTable& periods);
