/*
 * Sets the entry kinds of a routing grid's columns, skipping any column for which the grid returns
 * null.
 */
#include "editors/routings/RoutingEntries.h"

#include "common/TableColumns.h"
#include "gui/GridView.h"

void declareRoutingEntries(GridView& grid)
{
    namespace Op = OperationColumn;
    // Setup time, cycle time and setup quantity take the Single kind with a minimum of 0.
    for (int c : {Op::SetupTime, Op::CycleTime, Op::QtyForSetup}) {
        if (GridColumn* column = grid.column(c)) {
            column->kind = ColumnKind::Single;
            column->minimum = 0.0;
        }
    }
    if (GridColumn* column = grid.column(Op::SameResource))
        column->kind = ColumnKind::Truth;
}
