#pragma once
// Weekly calendars written as shift rows of the Calendar table of a calendars
// database: one row per cleaned shift, days 1 = MON .. 7 = SUN, times "HH:MM:SS", the
// week's end as day 1 at 00:00:00, in the layout the Calendar loader reads.
#include "common/GridTable.h"

#include <QString>
#include <optional>

class InputDatabase;

// The file name of the calendars database, by the input database's rule.
inline const QString CalendarsDatabaseName = QStringLiteral("calendars.db");

// Replaces the rows of calendar `calNum` (those whose Cal_Num the load reads as that
// number) by the shift rows (ShiftColumn), named `name`, inside the caller's transaction.
// The table's other columns (a planner's own) stay with the shifts: the first shift
// written takes those of the calendar's first stored row, and so on; shifts beyond the
// stored rows take the table's defaults. False when a statement fails or a row's day or
// time does not read.
bool WriteCalendarRows(InputDatabase& db, int calNum, const QString& name, const GridTable& shifts);
// Deletes every row of calendar `calNum`, picked as WriteCalendarRows picks them.
bool DeleteCalendarRows(InputDatabase& db, int calNum);

// The calendars database to open: the database named in the first name file of the
// program's folder that exists (AccessInputfiles.txt, ExcelInputfiles.txt,
// AccessDataFile.txt; its second line when it has one) when that names an existing
// regular file called calendars.db, else calendars.db in the program's folder when it
// exists; nullopt when neither does.
std::optional<QString> FindCalendarsDatabase(const QString& programFolder);

// The declared size of Cal_ID (VARCHAR(50) gives 50); 50 when none is declared,
// nullopt when the table cannot be read.
std::optional<int> CalendarNameMaxLength(InputDatabase& db);
