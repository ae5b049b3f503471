#pragma once
// Cleans and checks a routing grid of the routing-template editor in place. The grid
// has the operation columns of OperationTable (OperationColumn), column 0 the project ID.
#include "common/GridTable.h"
#include "common/TableColumns.h"

class Dialogs;

// Deletes the rows without a Task #, then, row by row, stores the Task # as a whole
// number (halves to even), cuts the batch size and type down to whole numbers (batch
// size at least 1, batch type 0 to 2, and 0 with a batch size of 1), checks that a
// filled ES Time is a date, and finally that the Task #s increase. Shows the first
// error found and returns false; rows before a failing row stay normalised.
bool ValidateRoutingGrid(GridTable& routing, Dialogs& ui, bool dayFirst);
