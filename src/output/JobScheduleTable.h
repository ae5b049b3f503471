#pragma once
// The table of the work-order schedule window: the rows of JobDetailTable (caption and
// value), a header row, then one row per operation with the resources it used, its
// start (the setup start when it has one), its finish and its delay in hours.
#include "common/TableColumns.h"

class GridTable;
struct ProgramState;

// The header row's index for the current JobDetailTable (its upper row + 1).
int JobScheduleHeaderRow(const ProgramState& s);

// Rebuilds table for job. False, with the table unchanged, for a job index outside
// 1 .. JobCount or a job without an operation list.
bool FillJobScheduleTable(const ProgramState& s, int job, GridTable& table);
