/*
 * Parses row counts and performs the append, insert and delete steps on a routing table;
 * RoutingRowOperations applies them to the bound grid. Each step checks its count and row first
 * and leaves the table unchanged when either is out of range. The grid-based methods do nothing
 * until setGrid has supplied a grid. Exceptions inside a row operation are swallowed.
 */
#include "editors/routings/RoutingRows.h"

#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "editors/resources/frmWcMcSelection.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "planning/PlanBlockChanges.h"

#include <algorithm>

namespace {

bool validCount(int count)
{
    return count > 0 && count <= MaxRowCount;
}

} // namespace

int rowCountFromText(const QString& text)
{
    // E.g. "2.5" gives 2 after half-even rounding and "3.5" gives 4; "0.4" rounds to 0 and "40000"
    // is above MaxRowCount, so both give 0.
    const double n = roundHalfEven(leadingNumber(text));
    return n >= 1 && n <= MaxRowCount ? int(n) : 0;
}

int appendEmptyRows(GridTable& routing, int count)
{
    if (!validCount(count))
        return -1;
    // The old row count is the index of the first appended row.
    const int first = routing.rowCount();
    routing.appendRows(count);
    return first;
}

bool insertEmptyRows(GridTable& routing, int row, int count)
{
    // A row equal to rowCount, just past the last row, is refused, so insertion cannot add at the
    // end; appending does that.
    if (!validCount(count) || row < 0 || row >= routing.rowCount())
        return false;
    routing.insertRows(row, count);
    return true;
}

void deleteRowsOf(GridTable& routing, std::vector<int> rows)
{
    // Counted from 1, as the sort expects (element 0 is not used).
    rows.insert(rows.begin(), 0);
    SortAscendingOrder(rows);
    // Duplicates are dropped so each row is deleted once; e.g. {4, 1, 4} becomes 1, 4 and is
    // deleted as 4, then 1.
    const auto last = std::unique(rows.begin() + 1, rows.end());
    // Walking from the highest index down keeps the lower indexes valid as rows go; rend() - 1
    // stops before the placeholder.
    for (auto r = std::make_reverse_iterator(last); r != rows.rend() - 1; ++r)
        if (*r >= 0 && *r < routing.rowCount())
            routing.deleteRows(*r);
}

void RoutingRowOperations::setGrid(GridView* grid)
{
    grid_ = grid;
}

void RoutingRowOperations::AppendRow(int count)
{
    try {
        const int first = appendEmptyRows(routing_, count);
        if (first < 0 || !grid_)
            return;
        grid_->refresh();
        grid_->setCurrentRow(first);
    } catch (...) {
        // A failing row operation ends quietly at the failing step.
    }
}

void RoutingRowOperations::InsertRows(int count)
{
    try {
        if (!grid_ || !insertEmptyRows(routing_, grid_->currentRow(), count))
            return;
        grid_->refresh();
    } catch (...) {
    }
}

void RoutingRowOperations::DeleteRows()
{
    if (!grid_)
        return;
    try {
        // The open cell edit is committed so it reaches the table before rows are removed.
        grid_->commitEdit();
        // The rows picked by their row headers, as the grid lists them.
        const std::vector<int> rows = grid_->selectedWholeRows();
        if (rows.empty())
            return;
        Dialogs& ui = state_.dialogs();
        if (!ui.askYesNo(QStringLiteral("Delete the selected rows"), QStringLiteral("Talvoro")))
            return;
        BusyScope busy(ui);
        deleteRowsOf(routing_, rows);
        grid_->clearSelection();
    } catch (...) {
    }
}

void RoutingRowOperations::RefreshRoutingTable()
{
    if (grid_)
        grid_->refresh();
}

void RoutingRowOperations::pickRequirement(WindowRegistry& registry, int row, int column)
{
    if (column != OperationColumn::ResRqmt || !routing_.inBounds(row, column))
        return;
    auto* picker = registry.tryGet<frmWcMcSelection>();
    if (!picker)
        return;
    // A cancelled pick hands back the cell's own text.
    const QString text = routing_.text(row, column);
    const QString picked = picker->pickResource(text);
    // The table may have been replaced while the picker was open.
    if (picked == text || !routing_.inBounds(row, column))
        return;
    // Only a changed result is written, and then the whole grid is refreshed to show it.
    routing_.setValue(row, column, picked);
    RefreshRoutingTable();
}
