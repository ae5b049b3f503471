/*
 * Sorts the work-order table. Each column maps to a compare code, and each code maps to a
 * GridTable comparison. A header click sorts with Select as the first key, except on the Select
 * column itself. Code 0 marks a column that does not sort.
 */
#include "shell/JobGridSort.h"

#include "common/TableColumns.h"

namespace {
GridTable::Order orderOf(int order)
{
    // An order of 1 sorts descending; every other value, 0 or otherwise, sorts ascending.
    return order == 1 ? GridTable::Order::Descending : GridTable::Order::Ascending;
}
} // namespace

GridTable::Compare compareForCode(int code)
{
    switch (code) {
    case 4:
        return GridTable::Compare::DateTime;
    case 6:
    case 8:
        return GridTable::Compare::Number;
    // Codes other than 4, 6 and 8 compare as text, and that includes 9.
    default:
        return GridTable::Compare::Text;
    }
}

int jobColumnCompareCode(int column)
{
    using namespace JobColumn;
    switch (column) {
    case Name:
    case Id:
    case FinishTime:
    case Customer:
    case PartNumber:
    case PartDescription:
        return 9;
    case Priority:
    case PenaltyOld:
    case Qty:
    case Seq:
    case SalesOrder:
        return 8;
    case Select:
    case Penalty:
    case DemandRate:
        return 6;
    case ReleaseDate:
    case DueDate:
    case Splits:
    case StartTime:
        return 4;
    default:
        return 0;
    }
}

bool sortJobTableByHeader(GridTable& jobs, int column, int order, bool dayFirst)
{
    const int code = jobColumnCompareCode(column);
    // The sort is refused when the column does not sort, or when the table lacks that column or
    // the Select column that the sort keys on.
    if (code == 0 || column >= jobs.columnCount() || JobColumn::Select >= jobs.columnCount())
        return false;
    if (column == JobColumn::Select) {
        jobs.sort({{JobColumn::Select, orderOf(order), compareForCode(6)}}, dayFirst);
        return true;
    }
    // Select ascending is the first key, so rows with Select -1 come before rows with 0. The
    // clicked column orders the rows within each of those groups.
    jobs.sort({{JobColumn::Select, GridTable::Order::Ascending, compareForCode(6)},
               {column, orderOf(order), compareForCode(code)}},
              dayFirst);
    return true;
}

void sortJobTableByPriority(GridTable& jobs, bool dayFirst)
{
    if (JobColumn::Priority >= jobs.columnCount())
        return;
    // Both keys compare as numbers: Select first, then priority ascending.
    jobs.sort({{JobColumn::Select, GridTable::Order::Ascending, compareForCode(6)},
               {JobColumn::Priority, GridTable::Order::Ascending, compareForCode(8)}},
              dayFirst);
}
