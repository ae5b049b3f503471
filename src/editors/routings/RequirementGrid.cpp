/*
 * Builds and shows the read-only requirement table that stands beside a routing grid.
 * requirementTable lays out the groups, then the resources, with a running order number.
 * readRequirementGrid restores that order, clears the quantities and marks the ones the text
 * names. sortRequirements maps a header click to a sort order. RequirementGrid::build binds the
 * grid and sets its columns before the Show methods refill the same table and rebind it.
 */
#include "editors/routings/RequirementGrid.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "editors/resources/ResourceRequirements.h"
#include "gui/GridView.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

namespace Req = RequirementColumn;
using Key = GridTable::SortKey;
using Order = GridTable::Order;
using Compare = GridTable::Compare;

// The Order column holds 1 to n in build order, so a numeric ascending sort on it restores
// groups-then-resources; it also breaks ties in the Qty sort.
const Key BuildOrder{Req::Order, Order::Ascending, Compare::Number};

// One caption and one width in twips per column of RequirementColumn; the Order column has an
// empty caption because it is hidden.
const char* const Captions[Req::Count] = {"", "Resource/Group ID", "Grp_Status", "Capacity", "Qty"};
const double Widths[Req::Count] = {600, 1500, 900, 800, 600};

} // namespace

GridTable requirementTable(const GridTable& groups, const GridTable& resources)
{
    const int g = groups.rowCount();
    GridTable table(g + resources.rowCount(), Req::Count);
    for (int r = 0; r < table.rowCount(); ++r) {
        // Rows 0 to g-1 are groups and the rest are resources; e.g. with 2 groups and 3 resources,
        // row 3 takes resource index 1.
        const bool group = r < g;
        table.setValue(r, Req::Order, r + 1);
        table.setValue(r, Req::Id,
                       group ? groups.value(r, GroupColumn::Id) : resources.value(r - g, ResourceColumn::Id));
        // -1 for a group and 0 for a resource, so an ascending numeric sort on this column puts
        // the groups first.
        table.setValue(r, Req::GroupFlag, group ? -1 : 0);
        table.setValue(r, Req::Capacity,
                       group ? QVariant(QString()) : resources.value(r - g, ResourceColumn::Capacity));
    }
    return table;
}

void readRequirementGrid(GridTable& table, const QString& requirementText)
{
    // Sorting first means quantities are marked on rows in build order, whatever header click
    // sorted the table before.
    table.sort({BuildOrder});
    for (int r = 0; r < table.rowCount(); ++r)
        table.setValue(r, Req::Qty, QVariant());
    markRequirementQuantities(table, Req::Id, Req::Qty, requirementText);
}

bool sortRequirements(GridTable& table, int column)
{
    switch (column) {
    case Req::Id:
        table.sort({{Req::GroupFlag, Order::Ascending, Compare::Number},
                    {Req::Id, Order::Ascending, Compare::Text}});
        return true;
    case Req::GroupFlag:
        table.sort({BuildOrder});
        return true;
    case Req::Capacity:
        table.sort({{Req::GroupFlag, Order::Ascending, Compare::Number},
                    {Req::Capacity, Order::Descending, Compare::Number}});
        return true;
    case Req::Qty:
        table.sort({{Req::Qty, Order::Descending, Compare::Number}, BuildOrder});
        return true;
    default:
        return false;
    }
}

void RequirementGrid::build(ProgramState& s, GridView* grid)
{
    table_ = requirementTable(s.GroupTable, s.ResourceTable);
    grid_ = grid;
    if (!grid_)
        return;
    grid_->bind(&table_);
    for (int c = 0; c < Req::Count; ++c) {
        GridColumn* col = grid_->column(c);
        *col = GridColumn{};
        col->caption = QString::fromLatin1(Captions[c]);
        col->widthTwips = Widths[c];
        col->locked = c <= Req::GroupFlag;
    }
    grid_->column(Req::Order)->hidden = true;
    // A group's row is ticked; the tick is the table's, never the planner's.
    grid_->column(Req::GroupFlag)->kind = ColumnKind::Truth;
    grid_->applyColumns();
    // The grid shows its four columns whole, with room for row numbers and a scroll bar.
    int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width() +
                grid_->fontMetrics().horizontalAdvance(QStringLiteral("9999")) + 12;
    for (int c = Req::Id; c < Req::Count; ++c)
        width += grid_->designedWidth(c);
    grid_->setFixedWidth(width);
    // Dropping earlier connections first keeps a second build from sorting twice on one click.
    QObject::disconnect(grid_.data(), &GridView::headerClicked, nullptr, nullptr);
    QObject::connect(grid_.data(), &GridView::headerClicked, grid_.data(),
                     [this](int column) { headerClicked(column); });
}

bool RequirementGrid::ShowOperationRequirements(ProgramState& s, const QString& description,
                                                const QString& requirementText)
{
    // Any exception thrown while sorting, clearing or marking ends in the message box and a false
    // result.
    try {
        readRequirementGrid(table_, requirementText);
        if (grid_) {
            grid_->bind(&table_);
            grid_->setCaption(captionPrefix_ + description);
            grid_->setCurrentRow(0);
        }
        return true;
    } catch (...) {
        s.dialogs().messageBox(QStringLiteral("Error in  resource requirements"));
        return false;
    }
}

bool RequirementGrid::showRoutingRow(ProgramState& s, const GridTable& routing, int row)
{
    // A row outside the routing, such as -1 when there is no current row, shows no quantities and
    // an empty description.
    if (!routing.inBounds(row, OperationColumn::ResRqmt))
        return ShowOperationRequirements(s, QString(), QString());
    return ShowOperationRequirements(s, routing.text(row, OperationColumn::TaskDesc),
                                     routing.text(row, OperationColumn::ResRqmt));
}

void RequirementGrid::headerClicked(int column)
{
    // A pending cell edit must be committed before the rows move; if it cannot be, or the column
    // has no sort, the click does nothing.
    if (!grid_ || !grid_->commitEdit() || !sortRequirements(table_, column))
        return;
    grid_->refresh();
    grid_->setCurrentRow(0);
}
