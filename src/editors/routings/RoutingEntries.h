#pragma once
// What the planner may type into the cells of a routing grid (the work-order editor's
// and the routing-template editor's alike).
class GridView;

// Times and quantities take numbers of 0 or more (a writer would store anything else as
// 0 or drop it); Same Resource is a check box. The numbers of the operations and their
// batches are checked when the routing is committed or saved.
void declareRoutingEntries(GridView& grid);
