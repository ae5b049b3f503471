#pragma once
// Cleans and checks routings in place: the routing-template editor's grid and the
// work-order editor's routing. Both have the operation columns of OperationTable
// (OperationColumn), column 0 the project (work order) ID.
#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "data/CellsWithoutNumbers.h"

#include <QVariant>
#include <functional>

class Dialogs;

// Whether a cell of the routing holds the value the load took for that column of the
// operation of this Opr #: a batch field beyond the 16-bit field it once had, which the load
// took and "Save All" stores as read, is then cut down to a whole number like any other; one
// typed into the routing is refused.
using TakenByLoad = std::function<bool(const QVariant& oprNumber, int column, const QVariant& cell)>;

// Deletes the rows without a Task #, then, row by row, stores the Task # as a whole
// number (halves to even), cuts the batch size and type down to whole numbers (batch
// size at least 1, batch type 0 to 2, and 0 with a batch size of 1), checks that a
// filled ES Time is a date, and finally that the Task #s increase. Shows the first
// error found and returns false; rows before a failing row stay normalised. A number too
// large for its field gives "Error in validating routing info" and a line naming it,
// "<owner>, operation <Opr #>, <field>: "<cell>" <what the field takes>.". A number
// cell that holds a text which is no number (a stored template's "10 pcs") is not stored
// back; once every row has passed, such cells are named, each row as "<owner>, operation
// <Opr #>" ("Routing P-100, operation 20"), and false is returned.
bool ValidateRoutingGrid(GridTable& routing, Dialogs& ui, bool dayFirst, const QString& owner);

// The work-order editor's check before a commit or a save as a template: the same cleaning
// row by row, without the check of the order of the Opr #s. No row with an Opr # left:
// "Error: No routing given -  failure to Save" and false, the routing left empty. A number
// too large for its field gives "Error in routing" and a line naming it as the load names
// a cell, with `owner` (the routing's work order, "Work order WO-1"): "Work order WO-1,
// operation 20, BatchSize: "40000" is not a whole number from -32768 to 32767.", unless it
// is a batch field `taken` says the load took (stored as read). A number cell that
// holds a text which is no number ("10 pcs", as the load keeps a stored one) passes the
// row's checks as its leading number would (an Opr # "ten" is refused as below 1) but is
// not stored back; once every row has passed, such cells are named with those of `named`
// (CellsWithoutNumbers, each row as "<owner>, operation <Opr #>") and false is returned.
bool ValidateRoutingTable(GridTable& routing, Dialogs& ui, bool dayFirst, const QString& owner,
                          const CellsWithoutNumbers& named = CellsWithoutNumbers(),
                          const TakenByLoad& taken = {});
