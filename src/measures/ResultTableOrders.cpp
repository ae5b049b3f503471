/*
 * Sorts the detail schedule and job summary tables through GridTable::sort, and maps a click on a
 * job summary header to a sort key that compares as text or as numbers.
 */
#include "measures/ResultTableOrders.h"

#include "common/TableColumns.h"

namespace {
using Key = GridTable::SortKey;
using Compare = GridTable::Compare;
using Order = GridTable::Order;
} // namespace

void SortDetailSchedule(GridTable& table, bool byStartTime)
{
    using namespace DetailScheduleColumn;
    table.sort({Key{byStartTime ? StartRank : Position, Order::Ascending, Compare::Number}});
}

std::optional<GridTable::SortKey> JobSummaryHeaderKey(int column, GridTable::Order order)
{
    using namespace JobSummaryColumn;
    switch (column) {
    case WorkOrderId:
    case PartNumber:
    case CustomerName:
        return Key{column, order, Compare::Text};
    case Select:
    case LeadTimeDays:
        return Key{column, order, Compare::Number};
    case StartText:
        // The shown start text is replaced by the StartSeconds column; the finish, due and
        // lateness cases below do the same with their numeric columns.
        return Key{StartSeconds, order, Compare::Number};
    case FinishText:
        return Key{FinishSeconds, order, Compare::Number};
    case DueText:
        return Key{DueSeconds, order, Compare::Number};
    case Lateness:
        return Key{Tardiness, order, Compare::Number};
    default:
        return std::nullopt;
    }
}

void SortJobSummaryBySelection(GridTable& table, bool markedFirst)
{
    using namespace JobSummaryColumn;
    const Key byJob{Job, Order::Ascending, Compare::Number};
    // Marked rows hold -1 in Select, so ascending number order puts them first, and byJob then
    // orders the rows within each group.
    if (markedFirst)
        table.sort({Key{Select, Order::Ascending, Compare::Number}, byJob});
    else
        table.sort({byJob});
}
