#pragma once
// The input tables as edited in the Data Input window, filled by the input readers.
#include "common/GridTable.h"

#include <vector>

struct InputTablesState
{
    GridTable JobTable;       // 20 columns
    GridTable OperationTable; // 14 columns
    // Cumulative operation row counts: work order k owns OperationTable rows
    // JobOpRowEnds[k-1] .. JobOpRowEnds[k]-1; element 0 is 0.
    std::vector<int> JobOpRowEnds{0};
    GridTable ResourceTable;      // 13 columns
    GridTable GroupTable;         // 4 columns
    GridTable ResourceGroupTable; // 6 columns
};
