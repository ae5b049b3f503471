#include "data/CellsWithoutNumbers.h"

#include "common/Dialogs.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "common/Values.h"

#include <algorithm>

namespace {

// A number field of a work order: its JobTable column, its editor header row, and the
// field of Jobs it is written to.
struct WorkOrderField
{
    int column;
    int headerRow;
    const char* name;
};
constexpr WorkOrderField WorkOrderFields[] = {{JobColumn::Priority, JobHeaderRow::Priority, "Priority"},
                                              {JobColumn::Penalty, JobHeaderRow::Penalty, "Penalty"},
                                              {JobColumn::Qty, JobHeaderRow::Qty, "Qty"},
                                              {JobColumn::DemandRate, JobHeaderRow::Demand, "Demand"},
                                              {JobColumn::Revenue, JobHeaderRow::Revenue, "Revenue"}};

// A number field of an operation: its OperationTable (and routing) column and its field
// of TASKS.
struct OperationField
{
    int column;
    const char* name;
};
constexpr OperationField OperationFields[] = {
    {OperationColumn::TaskNum, "Task_Num"},    {OperationColumn::SetupTime, "SetupTime"},
    {OperationColumn::CycleTime, "CycleTime"}, {OperationColumn::QtyForSetup, "QtyForSetup"},
    {OperationColumn::BatchSize, "BatchSize"}, {OperationColumn::BatchType, "BatchType"}};

// Calls `visit`(row, field, cell) for the cells of `fields` in OperationTable rows [first,
// end), clamped to the table; nothing for a table without the operation columns.
template <std::size_t N, typename Visit>
void eachOperationCell(const GridTable& operations, int first, int end, const OperationField (&fields)[N],
                       Visit visit)
{
    if (operations.columnCount() < OperationColumn::Count)
        return;
    first = std::max(first, 0);
    end = std::min(end, operations.rowCount());
    for (int r = first; r < end; ++r)
        for (const OperationField& f : fields)
            visit(r, f, operations.value(r, f.column));
}

// "<owner>, operation <Task_Num>" of row r, its work order named by its Job_ID cell
// unless an owner is given.
QString placeOfRow(const GridTable& operations, int r, const QString* owner)
{
    return operationPlace(owner ? *owner : workOrderPlace(operations.text(r, OperationColumn::JobId)),
                          operations.text(r, OperationColumn::TaskNum));
}

} // namespace

void CellsWithoutNumbers::add(const QString& where, const char* field, const QVariant& cell)
{
    appendListed(lines_, [&] { return namedCell(where, field, cell); });
}

void CellsWithoutNumbers::addWorkOrder(const GridTable& jobs, int row)
{
    for (const WorkOrderField& f : WorkOrderFields)
        if (const QVariant& v = jobs.value(row, f.column); holdsNoNumber(v))
            add(workOrderPlace(jobs.text(row, JobColumn::Id)), f.name, v);
}

void CellsWithoutNumbers::addWorkOrders(const GridTable& jobs)
{
    for (int r = 0; r < jobs.rowCount(); ++r)
        addWorkOrder(jobs, r);
}

void CellsWithoutNumbers::addOperationRows(const GridTable& operations, int first, int end,
                                           const QString* owner)
{
    eachOperationCell(operations, first, end, OperationFields,
                      [&](int r, const OperationField& f, const QVariant& v) {
                          if (holdsNoNumber(v))
                              add(placeOfRow(operations, r, owner), f.name, v);
                      });
}

void CellsWithoutNumbers::addOperations(const GridTable& operations, int first, int end)
{
    addOperationRows(operations, first, end, nullptr);
}

void CellsWithoutNumbers::addRouting(const GridTable& routing, const QString& owner)
{
    addOperationRows(routing, 0, routing.rowCount(), &owner);
}

void CellsWithoutNumbers::addEditorHeader(const GridTable& header)
{
    if (header.rowCount() < JobHeaderRow::Count || header.columnCount() < JobHeaderColumn::Count)
        return;
    const QString owner = workOrderPlace(header.text(JobHeaderRow::Id, JobHeaderColumn::Value).trimmed());
    for (const WorkOrderField& f : WorkOrderFields)
        if (const QVariant& v = header.value(f.headerRow, JobHeaderColumn::Value); holdsNoNumber(v))
            add(owner, f.name, v);
}

bool CellsWithoutNumbers::refuse(Dialogs& ui) const
{
    if (lines_.isEmpty())
        return false;
    ui.messageBox(
        listMessage(QStringLiteral("Error: these cells hold no number; nothing was saved:"), lines_));
    return true;
}
