/*
 * Applies the block-change dialog's result to the plan table and deletes selected rows.
 * ApplyPlanBlockChanges writes each ticked value to every listed row through setOnRows, and it
 * uses every element of the list, while SortAscendingOrder and DeletePlanRows leave element 0 out.
 * SortAscendingOrder must run before DeletePlanRows, because the delete works from the highest
 * index down and relies on the order.
 */
#include "planning/PlanBlockChanges.h"

#include "common/GridTable.h"
#include "common/TableColumns.h"

#include <utility>

namespace {

// Each row or column outside the table is skipped on its own, so one stale row number does not
// stop the rest; a repeated row is written twice with the same value.
void setOnRows(GridTable& t, const std::vector<int>& rows, int column, const QVariant& value)
{
    for (int row : rows)
        if (t.inBounds(row, column))
            t.setValue(row, column, value);
}

} // namespace

void ApplyPlanBlockChanges(GridTable& plan, const std::vector<int>& rows, const PlanBlockChanges& c)
{
    using namespace PlanQtyColumn;
    // In the order of the dialog's fields; numbers as the plan keeps them.
    const struct
    {
        bool ticked;
        int column;
        QVariant value;
    } changes[] = {
        {c.blnRouting, TemplateId, c.strRouting},
        {c.blnPartNumber, PartNumber, c.strPartNumber},
        {c.blnQty, Qty, double(c.Qty1)},
        {c.blnReleaseDate, ReleaseDate, c.strReleaseDate1},
        {c.blnDueDate, DueDate, c.strDueDate1},
        {c.blnCount, BatchCount, c.JbCt},
        {c.blnPriority, Priority, double(c.Priority1)},
        {c.blnSelect, Selected, c.SelectJobs},
    };
    for (const auto& change : changes)
        if (change.ticked)
            setOnRows(plan, rows, change.column, change.value);
}

void SortAscendingOrder(std::vector<int>& rows)
{
    // n is the last index: rows {x, 7, 3, 5} give n = 3, pass i=1 swaps 3 forward to give {x, 3,
    // 7, 5}, and pass i=2 gives {x, 3, 5, 7}; element 0 is never touched. An empty or one-element
    // list gives n <= 0 and no pass.
    const int n = int(rows.size()) - 1;
    // The last position needs no pass of its own, because it holds whatever is left.
    for (int i = 1; i < n; ++i) {
        int smallest = i;
        for (int j = i + 1; j <= n; ++j)
            if (rows[j] < rows[smallest])
                smallest = j;
        if (smallest != i)
            std::swap(rows[i], rows[smallest]);
    }
}

void DeletePlanRows(GridTable& plan, const std::vector<int>& ascendingRows)
{
    // k starts at the last index and k-- > 1 stops before element 0; an empty list starts with k =
    // 0 and never enters the loop.
    for (std::size_t k = ascendingRows.size(); k-- > 1;) {
        const int row = ascendingRows[k];
        // Checked against the current row count, which shrinks with every deletion.
        if (row >= 0 && row < plan.rowCount())
            plan.deleteRows(row);
    }
}
