#include "editors/routings/RoutingRows.h"

#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "editors/routings/RequirementGrid.h"
#include "gui/GridView.h"

#include <algorithm>

namespace {

bool validCount(int count)
{
    return count > 0 && count <= MaxRowCount;
}

} // namespace

int rowCountFromText(const QString& text)
{
    const double n = roundHalfEven(leadingNumber(text));
    return n >= 1 && n <= MaxRowCount ? int(n) : 0;
}

void SortAscendingOrder(std::vector<int>& rows)
{
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < n; ++j)
            if (rows[j] < rows[smallest])
                smallest = j;
        if (smallest != i)
            std::swap(rows[i], rows[smallest]);
    }
}

int appendEmptyRows(GridTable& routing, int count)
{
    if (!validCount(count))
        return -1;
    const int first = routing.rowCount();
    routing.appendRows(count);
    return first;
}

bool insertEmptyRows(GridTable& routing, int row, int count)
{
    if (!validCount(count) || row < 0 || row >= routing.rowCount())
        return false;
    routing.insertRows(row, count);
    return true;
}

void deleteRowsOf(GridTable& routing, std::vector<int> rows)
{
    SortAscendingOrder(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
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

void RoutingRowOperations::pickRequirement(int row, int column)
{
    if (column != OperationColumn::ResRqmt || !routing_.inBounds(row, column))
        return;
    ProgramState& s = state_;
    const std::optional<QString> chosen =
        s.dialogs().pickItem(Window::frmWcMcSelection, requirementIds(s.GroupTable, s.ResourceTable));
    // The table may have been replaced while the picker was open.
    if (!chosen || !routing_.inBounds(row, column))
        return;
    routing_.setValue(row, column, *chosen);
    RefreshRoutingTable();
}
