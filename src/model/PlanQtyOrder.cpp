/*
 * Orders the plan-by-quantity table for display. SortPlanForDisplay sorts by Priority, then Work
 * Order ID, and renumbers the Row column. A header click sorts by that column, compared by its
 * kind, and leaves the row numbers as they are, so sorting on Row brings the numbered order back.
 */
#include "model/PlanQtyOrder.h"

#include "common/TableColumns.h"

#include <optional>

namespace {

using Compare = GridTable::Compare;
using Order = GridTable::Order;

// How a clicked column compares; nullopt for the columns that do not sort.
std::optional<Compare> headerCompare(int column)
{
    using namespace PlanQtyColumn;
    // Any column not listed below returns nullopt, so SortPlanByColumn refuses it.
    switch (column) {
    case Row:
    case Selected:
    case Qty:
    case Priority:
        return Compare::Number;
    case TemplateId:
    case WorkOrderId:
    case PartNumber:
        return Compare::Text;
    case ReleaseDate:
    case DueDate:
        return Compare::DateTime;
    default:
        return std::nullopt;
    }
}

} // namespace

void RenumberPlan(GridTable& plan)
{
    for (int r = 0; r < plan.rowCount(); ++r)
        plan.setValue(r, PlanQtyColumn::Row, r + 1);
}

void SortPlanForDisplay(GridTable& plan)
{
    plan.sort({{PlanQtyColumn::Priority, Order::Ascending, Compare::Number},
               {PlanQtyColumn::WorkOrderId, Order::Ascending, Compare::Text}});
    RenumberPlan(plan);
}

bool SortPlanByColumn(GridTable& plan, int column, bool dayFirst)
{
    const std::optional<Compare> compare = headerCompare(column);
    if (!compare || column >= plan.columnCount())
        return false;
    std::vector<GridTable::SortKey> keys{{column, Order::Ascending, *compare}};
    // Row as the second key breaks ties by the current numbering: two rows of Priority 5 numbered
    // 3 and 1 come out as 1, then 3.
    if (column != PlanQtyColumn::Row)
        keys.push_back({PlanQtyColumn::Row, Order::Ascending, Compare::Number});
    plan.sort(keys, dayFirst);
    return true;
}
