#pragma once
// Sorting the work-order table: by a clicked header and by priority. Selected work
// orders (Select -1) always come first, except when the Select column itself is clicked.
#include "common/GridTable.h"

// The compare-type codes of the sorts: 4 dates, 6 and 8 numbers, 9 texts.
GridTable::Compare compareForCode(int code);

// The compare-type code a header click on a work-order column sorts with; 0 when a
// click on that column does not sort (Row Index, Revenue, columns beyond the table).
int jobColumnCompareCode(int column);

// Sorts for a click on the header of `column` with `order` (0 ascending, 1 descending).
// Returns false when the column does not sort.
bool sortJobTableByHeader(GridTable& jobs, int column, int order, bool dayFirst);

// Selected rows first, then ascending priority.
void sortJobTableByPriority(GridTable& jobs, bool dayFirst);
