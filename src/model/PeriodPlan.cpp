/*
 * Keeps the plan's Total column and its operation count in step with the period cells.
 * computePlanTotals recomputes every row, while applyPlanCellEdit shifts both by the difference of
 * one edit. Both weigh a row's units by its template's entry in templateOpCounts. Blank cells
 * count 0 throughout; emptyPeriodPlan builds the starting grid, and periodCopiesOf fixes the
 * period dates that generation reads.
 */
#include "model/PeriodPlan.h"

#include "common/Values.h"

#include <algorithm>

namespace {

bool isBlank(const QVariant& cell)
{
    // An empty string is blank, but a string of spaces is not.
    return cell.isNull() || !cell.isValid() ||
           (cell.typeId() == QMetaType::QString && cell.toString().isEmpty());
}

int operationsOf(const GridTable& plan, int row, const std::vector<int>& templateOpCounts)
{
    const double t = plan.number(row, PeriodPlanColumn::RtNum);
    // A template number outside 1..size-1 adds no operations; element 0 is unused.
    if (t < 1 || t >= double(templateOpCounts.size()))
        return 0;
    return templateOpCounts[std::size_t(t)];
}

} // namespace

double planQuantity(const QVariant& cell)
{
    return isBlank(cell) ? 0.0 : leadingNumber(cell);
}

bool holdsQuantity(const QVariant& cell)
{
    return isBlank(cell) || readsAsNumber(cell);
}

GridTable emptyPeriodPlan(const QStringList& templateNames, int P)
{
    const int T = std::max(int(templateNames.size()) - 1, 0);
    GridTable plan(T, PeriodPlanColumn::FirstPeriod + std::max(P, 0));
    for (int i = 0; i < T; ++i) {
        plan.setValue(i, PeriodPlanColumn::Row, i + 1);
        plan.setValue(i, PeriodPlanColumn::RtNum, i + 1);
        plan.setValue(i, PeriodPlanColumn::PartNumber, templateNames[i + 1]);
        plan.setValue(i, PeriodPlanColumn::Total, 0);
    }
    return plan;
}

double rowPlanTotal(const PeriodPlan& plan, int row)
{
    double total = 0;
    for (int p = 1; p <= plan.P; ++p) {
        const int c = plan.periodColumn(p);
        if (plan.plan.inBounds(row, c))
            total = roundHalfEven(total + planQuantity(plan.plan.value(row, c)));
    }
    return total;
}

void computePlanTotals(PeriodPlan& plan, const std::vector<int>& templateOpCounts)
{
    plan.operationCount = 0;
    for (int r = 0; r < plan.plan.rowCount(); ++r) {
        const double total = rowPlanTotal(plan, r);
        plan.plan.setValue(r, PeriodPlanColumn::Total, total);
        plan.operationCount += std::int64_t(total) * operationsOf(plan.plan, r, templateOpCounts);
    }
}

bool applyPlanCellEdit(PeriodPlan& plan, int row, int column, const QVariant& newValue,
                       const std::vector<int>& templateOpCounts)
{
    // Only the old value is checked; the new value is read by planQuantity, so non-number text
    // counts as its leading number or 0.
    if (!plan.plan.inBounds(row, column) || !holdsQuantity(plan.plan.value(row, column)))
        return false;
    // Example: old 3 and new 5.5 give d = roundHalfEven(2.5) = 2, so Total and the operations move
    // by 2.
    const double d = roundHalfEven(planQuantity(newValue) - planQuantity(plan.plan.value(row, column)));
    plan.plan.setValue(row, PeriodPlanColumn::Total,
                       planQuantity(plan.plan.value(row, PeriodPlanColumn::Total)) + d);
    plan.operationCount += std::int64_t(d) * operationsOf(plan.plan, row, templateOpCounts);
    return true;
}

bool sortPlanByHeader(PeriodPlan& plan, int column)
{
    using Order = GridTable::Order;
    // The direction flips before the column is checked, so a click on a column that does not sort
    // still flips it.
    plan.sortDirection = plan.sortDirection == Order::Ascending ? Order::Descending : Order::Ascending;
    GridTable::Compare compare = GridTable::Compare::Number;
    if (column == PeriodPlanColumn::PartNumber)
        compare = GridTable::Compare::Text;
    else if (column != PeriodPlanColumn::Row && column != PeriodPlanColumn::Total &&
             !plan.isPeriodColumn(column))
        return false;
    plan.plan.sort({{column, plan.sortDirection, compare}});
    return true;
}

std::optional<std::vector<PlanPeriod>> periodCopiesOf(const GridTable& periods, bool dayFirst)
{
    // Element 0 is an empty placeholder; one row with an unreadable date discards the whole
    // result.
    std::vector<PlanPeriod> copies(1);
    for (int r = 0; r < periods.rowCount(); ++r) {
        const std::optional<DateSerial> start = cellDate(periods.value(r, PlanPeriodColumn::Start), dayFirst);
        const std::optional<DateSerial> end = cellDate(periods.value(r, PlanPeriodColumn::End), dayFirst);
        if (!start || !end)
            return std::nullopt;
        copies.push_back({periods.text(r, PlanPeriodColumn::Name), *start, *end});
    }
    return copies;
}
