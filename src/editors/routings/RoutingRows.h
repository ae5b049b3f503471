#pragma once
// The row operations both routing editors offer on their routing grid: append and insert
// empty rows, delete the selected rows. Each editor owns one RoutingRowOperations over its
// own routing table and grid; the row popup reaches it through RoutingEditor.
#include <QPointer>
#include <QString>
#include <vector>

class GridTable;
class GridView;
class WindowRegistry;
struct ProgramState;

// The largest row count a popup's count box may ask for (the old Integer range); a
// larger count does nothing, like 0.
inline constexpr int MaxRowCount = 32767;

// A count box's text as a row count: its leading number rounded half to even; 0 when
// that is not a count from 1 to MaxRowCount.
int rowCountFromText(const QString& text);

// Adds `count` empty rows after the last; the index of the first new row, -1 when the
// count is not from 1 to MaxRowCount.
int appendEmptyRows(GridTable& routing, int count);
// Inserts `count` empty rows at `row` (that row and the rows after it move down); false
// when the row does not exist or the count is not from 1 to MaxRowCount.
bool insertEmptyRows(GridTable& routing, int row, int count);
// Deletes the rows named (each once), the highest index first, so that every index
// still names the row it named before; indexes outside the table are skipped.
void deleteRowsOf(GridTable& routing, std::vector<int> rows);

class RoutingRowOperations
{
public:
    RoutingRowOperations(GridTable& routing, ProgramState& state) : routing_(routing), state_(state) {}

    // The grid that shows the routing while the editor is loaded.
    void setGrid(GridView* grid);

    // Empty rows at the end; the first of them becomes the grid's current row.
    void AppendRow(int count);
    // Empty rows at the grid's current row; nothing without a current row.
    void InsertRows(int count);
    // Asks, then deletes the rows selected in the grid; nothing when none is selected.
    void DeleteRows();
    // Shows the routing table afresh.
    void RefreshRoutingTable();
    // The button of a Resource Requirements cell: the resource picker opens on the cell's
    // text, and what it hands back becomes the cell's text.
    void pickRequirement(WindowRegistry& registry, int row, int column);

private:
    GridTable& routing_;
    ProgramState& state_;
    QPointer<GridView> grid_;
};

// A window with a routing grid that the row popup acts on.
class RoutingEditor
{
public:
    virtual ~RoutingEditor() = default;
    virtual RoutingRowOperations& routingRows() = 0;
};
