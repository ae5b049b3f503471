#pragma once
// The requirement grid beside a routing grid: every resource group and every resource of
// the input, with the quantity of each that the operation shown last requires, read from
// its requirement text ("M1;2, G2"). A view only: nothing typed into it goes anywhere.
// Each routing editor owns one RequirementGrid over its own table and grid.
#include "common/GridTable.h"

#include <QPointer>
#include <QString>

class GridView;
struct ProgramState;

// The groups (GroupTable order), then the resources (ResourceTable order), in the columns
// of RequirementColumn; Qty empty.
GridTable requirementTable(const GridTable& groups, const GridTable& resources);
// Restores the build order, empties Qty and marks every ID the requirement text names:
// 1 for a bare ID, else the number after its ";" (1 when that is not above 0). Blanks
// around an ID are ignored; unknown IDs are skipped; an ID that is both a group and a
// resource marks the group; a repeated ID shows its later quantity.
void readRequirementGrid(GridTable& table, const QString& requirementText);
// The order a click on the header of `column` sorts the table in; false for a column
// without one.
bool sortRequirements(GridTable& table, int column);

class RequirementGrid
{
public:
    // `captionPrefix` precedes the operation's description in the grid's caption.
    RequirementGrid(GridTable& table, QString captionPrefix)
        : table_(table), captionPrefix_(std::move(captionPrefix))
    {
    }

    // Builds the table from the input's groups and resources and binds it to `grid`
    // (the grid's header clicks sort it).
    void build(ProgramState& s, GridView* grid);
    // Shows an operation's requirements and sets the caption. False, after the message
    // "Error in  resource requirements", when that failed.
    bool ShowOperationRequirements(ProgramState& s, const QString& description,
                                   const QString& requirementText);
    // The requirements of routing row `row`; of no operation for a row beyond the table.
    bool showRoutingRow(ProgramState& s, const GridTable& routing, int row);

private:
    void headerClicked(int column);

    GridTable& table_;
    QString captionPrefix_;
    QPointer<GridView> grid_;
};
