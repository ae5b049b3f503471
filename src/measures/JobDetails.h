#pragma once
// One scheduled job's key facts for the planner: its ID, start, completion and due
// date with their weekday, how early or late it is, its priority and its descriptive
// fields, written into column 1 of JobDetailTable, and the window that shows them.
struct ProgramState;

// Fills JobDetailTable for `job` (an index into JobRecords) and row 4's caption ("Early
// by" or "Delay"). False, with nothing written, for an index outside 1 .. JobCount or
// a table without its twelve rows.
bool fillJobDetails(ProgramState& s, int job);

// Fills the details, then shows them: in the work order schedule window, or in the
// Locate list when JobDetailInScheduleWindow is 0. A bad index shows nothing.
void ShowJobDelayDetails(ProgramState& s, int job);
