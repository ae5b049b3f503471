#pragma once
// The printed reports of a finished schedule: plain text lines in fixed character
// columns, with a dashed rule after every fifth row. Each report is one document on the
// printer it is given. A failure while printing discards the document, sets the
// printer back to portrait and reports false, so that the next report starts afresh.
#include "common/DateTime.h"

#include <QString>

struct ProgramState;
class GridTable;
class LinePrinter;

// The resource's tasks that start between the two dates (dates before ScheduleStart
// count as the start), landscape in Arial 8; the title shows the dates as passed in.
// Rebuilds ResourceScheduleTable. False without printing for a resource index outside
// 1 .. ResourceCount or a resource without tasks.
bool PrintResourceSchedule(ProgramState& s, LinePrinter& printer, int resource, DateSerial fromDate,
                           DateSerial toDate);

// A resource list in the columns of UtilizationTable, titled with the window's texts,
// in the printer's current orientation and font. Returns the empty text.
QString PrintResourceUtilization(LinePrinter& printer, const GridTable& table, const QString& startText,
                                 const QString& endText);

// Every row of JobSummaryTable, landscape. False when printing failed.
bool PrintJobSummary(ProgramState& s, LinePrinter& printer);
