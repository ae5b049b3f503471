#pragma once
// Cleans and checks a routing grid of the routing-template editor in place. The grid
// has the operation columns of OperationTable: 0 Proj ID, 1 Task #, 2 Task Desc,
// 3 Setup Time, 4 Cycle Time, 5 Qty for Setup, 6 Predecessors, 7 Ext Preced,
// 8 Resource Requirements, 9 Batch Size, 10 Batch Type, 11 ES Time, 12 Same Resource,
// 13 Init RTN.
#include "common/GridTable.h"

class Dialogs;

namespace RoutingColumn {
inline constexpr int ProjId = 0;
inline constexpr int TaskNum = 1;
inline constexpr int TaskDesc = 2;
inline constexpr int SetupTime = 3;
inline constexpr int CycleTime = 4;
inline constexpr int QtyForSetup = 5;
inline constexpr int Predecessors = 6;
inline constexpr int ExtPreced = 7;
inline constexpr int ResRqmts = 8;
inline constexpr int BatchSize = 9;
inline constexpr int BatchType = 10;
inline constexpr int ESTime = 11;
inline constexpr int SameResource = 12;
inline constexpr int InitRtn = 13;
inline constexpr int Count = 14;
} // namespace RoutingColumn

// Deletes the rows without a Task #, then, row by row, stores the Task # as a whole
// number (halves to even), cuts the batch size and type down to whole numbers (batch
// size at least 1, batch type 0 to 2, and 0 with a batch size of 1), checks that a
// filled ES Time is a date, and finally that the Task #s increase. Shows the first
// error found and returns false; rows before a failing row stay normalised.
bool ValidateRoutingGrid(GridTable& routing, Dialogs& ui, bool dayFirst);
