#include "shell/JobGridSort.h"

namespace {
constexpr int SelectColumn = 3;
constexpr int PriorityColumn = 4;

GridTable::Order orderOf(int order)
{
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
    default:
        return GridTable::Compare::Text;
    }
}

int jobColumnCompareCode(int column)
{
    switch (column) {
    case 1:
    case 2:
    case 14:
    case 15:
    case 16:
    case 17:
        return 9;
    case 4:
    case 6:
    case 9:
    case 11:
    case 18:
        return 8;
    case 3:
    case 5:
    case 10:
        return 6;
    case 7:
    case 8:
    case 12:
    case 13:
        return 4;
    default:
        return 0;
    }
}

bool sortJobTableByHeader(GridTable& jobs, int column, int order, bool dayFirst)
{
    const int code = jobColumnCompareCode(column);
    if (code == 0 || column >= jobs.columnCount() || SelectColumn >= jobs.columnCount())
        return false;
    if (column == SelectColumn) {
        jobs.sort({{SelectColumn, orderOf(order), compareForCode(6)}}, dayFirst);
        return true;
    }
    jobs.sort({{SelectColumn, GridTable::Order::Ascending, compareForCode(6)},
               {column, orderOf(order), compareForCode(code)}},
              dayFirst);
    return true;
}

void sortJobTableByPriority(GridTable& jobs, bool dayFirst)
{
    if (PriorityColumn >= jobs.columnCount())
        return;
    jobs.sort({{SelectColumn, GridTable::Order::Ascending, compareForCode(6)},
               {PriorityColumn, GridTable::Order::Ascending, compareForCode(8)}},
              dayFirst);
}
