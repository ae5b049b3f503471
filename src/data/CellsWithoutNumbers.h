#pragma once
// The number cells of work orders and operations that hold a text which is no number
// ("1,000", "1,5", "10 pcs", "lots"). Such a cell comes from a stored table, which the
// load keeps as it stands and names, or from the work-order editor's routing, whose grid
// takes any text. Every writer of the tables Jobs and TASKS lists such cells through this
// one helper and writes nothing, rather than write a cell as a number it is not ("1,000"
// as 1).
#include "common/CellNames.h"

#include <QStringList>
#include <QVariant>

class Dialogs;
class GridTable;

class CellsWithoutNumbers
{
public:
    // The cells of JobTable row `row`: Priority, Penalty, Qty, Demand and Revenue.
    void addWorkOrder(const GridTable& jobs, int row);
    // The same cells of every row of JobTable.
    void addWorkOrders(const GridTable& jobs);
    // The cells of OperationTable rows [first, end): Task_Num, SetupTime, CycleTime,
    // QtyForSetup, BatchSize and BatchType.
    void addOperations(const GridTable& operations, int first, int end);
    // The same cells of every row of a routing (OperationColumn columns), each named
    // "<owner>, operation <Task_Num>" ("Routing P-100, operation 20").
    void addRouting(const GridTable& routing, const QString& owner);
    // The work-order editor's header: the work order's cells (JobHeaderRow rows, the
    // value in JobHeaderColumn::Value), named by the header's Work Order ID.
    void addEditorHeader(const GridTable& header);
    // Shows the refusal when there is a cell to name, and returns true (the caller then
    // writes nothing): "Error: these cells hold no number; nothing was saved:" and a line
    // a cell, "Work order <ID>[, operation <Task_Num>], <field>: "<text>"", in the order
    // they were added, cut as the load's warnings are cut (the first lines and a count
    // of the rest).
    bool refuse(Dialogs& ui) const;

private:
    void add(const QString& where, const char* field, const QVariant& cell);
    // `owner`, when given, names every row in place of its Job_ID cell.
    void addOperationRows(const GridTable& operations, int first, int end, const QString* owner);

    // Past the lines a message shows only empty lines are kept: a shop of many such cells
    // is counted without naming them all.
    QStringList lines_;
};
