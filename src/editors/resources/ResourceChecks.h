#pragma once
// The checks and sorts of the resources editor over ResourceTable, GroupTable and
// ResourceGroupTable. They change only the row order of the tables.
#include <QString>

class GridTable;
struct ProgramState;

// Said when the check of the resources itself failed.
inline const QString ResourceCheckFailed = QStringLiteral("Error in resource info");

// Checks every resource (ID present, calendar 0 or more, capacity and sequence number
// above 0, no ID twice) with the rows numbered in Resource ID order. Returns the error
// lines, each after a line break; empty when the resources are valid; or
// ResourceCheckFailed. ResourceTable is left ordered by "Seq #", then "Resource ID".
QString CheckResourceRows(GridTable& resources, bool dayFirst = false);

// The first row without a "Group ID", else the first ID that repeats after GroupTable
// is sorted by it: its message, or empty when the groups are valid. The table is
// sorted only when every row has an ID.
QString CheckGroupIds(GridTable& groups);

// Sorts the mapping on a header click of column 1, 2 or 3; false (no sort) for any
// other column.
bool SortMappingByColumn(GridTable& mapping, int column);
