#pragma once
// The "Schedule Details for WO" report of the work-order schedule window: the work
// order's detail rows, a heading, a 274-dash rule, then one line per operation with a
// rule after every fifth. The delay column is not printed.
class GridTable;
class LinePrinter;
struct ProgramState;

// Prints job's schedule from table (as FillJobScheduleTable built it), landscape in
// Arial 8, and sets the printer back to portrait. False, without printing, for a job
// index outside 1 .. JobCount, a job without an operation list or a table that does not
// hold its rows; false, with the document discarded, when printing failed.
bool PrintJobSchedule(const ProgramState& s, LinePrinter& printer, int job, const GridTable& table);
