#include "shell/GridLayout.h"

#include "gui/GridView.h"

void applyGridLayout(std::vector<GridColumn>& columns, const std::vector<GridLayoutEntry>& entries)
{
    // The columns the window hides are noted before any entry applies, so that an
    // earlier entry that hides a column does not shut out a later one.
    std::vector<bool> hiddenByWindow(columns.size());
    for (size_t c = 0; c < columns.size(); ++c)
        hiddenByWindow[c] = columns[c].hidden;
    for (const GridLayoutEntry& e : entries) {
        if (e.column < 0 || e.column >= int(columns.size()) || hiddenByWindow[e.column])
            continue;
        GridColumn& col = columns[e.column];
        if (!e.caption.isEmpty())
            col.caption = e.caption;
        if (e.widthTwips != 0)
            col.widthTwips = e.widthTwips;
        col.hidden = !e.visible;
    }
}

void applyGridLayout(GridView& grid, const std::vector<GridLayoutEntry>& entries)
{
    GridModel& model = grid.gridModel();
    std::vector<GridColumn> columns;
    for (int c = 0; c < model.columnSpecCount(); ++c)
        columns.push_back(*model.column(c));
    applyGridLayout(columns, entries);
    for (int c = 0; c < model.columnSpecCount(); ++c)
        *model.column(c) = columns[c];
    grid.applyColumns();
}
