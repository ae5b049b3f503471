#pragma once
// The input tables as edited in the Data Input window, filled by the input readers.
#include "common/GridTable.h"

#include <QStringList>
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
    // Links between work orders: column 0 the ID of a job that waits, 1 the ID it waits for.
    GridTable JobLinkTable{0, 2};
    // Row r-1 for work order r: column 0 its number, column 1 a start date.
    GridTable JobStartDateTable{0, 2};
    // Sequence-dependent setup rows (9 columns) and the distinct setup task names
    // (element 0 holds no name).
    GridTable SeqDepSetupTable{0, 9};
    QStringList SetupTaskNames{QString()};
};
