#include "data/JobsFromTemplateSaving.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/BlankFieldCondition.h"
#include "data/CellsWithoutNumbers.h"
#include "data/InputDatabase.h"
#include "data/PickedRows.h"
#include "data/RowSource.h"
#include "data/WorkOrderFileSaving.h"
#include "data/WorkOrderRows.h"
#include "data/WriteValues.h"
#include "model/WorkOrderTables.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A cell taken as a whole number: its number, halves to the even neighbour.
int wholeNumber(const QVariant& cell)
{
    return int(roundHalfEven(leadingNumber(cell)));
}

bool insertRow(InputDatabase& db, const QString& table, const QStringList& fields, const QVariantList& values)
{
    return db.exec(insertStatement(table, fields), values);
}

// The rows of `table` whose Project_ID names the work order `id` as the load reads an ID
// (storedWorkOrderId), among those `among` selects, in rowid order; nullopt when the table
// cannot be read.
std::optional<std::vector<qint64>> projectRows(InputDatabase& db, const QString& table, const QString& id,
                                               const QString& among = {})
{
    const auto rows = RowsThatMayNameWorkOrders(db, table, QStringLiteral("Project_ID"), {id}, among);
    if (!rows)
        return std::nullopt;
    std::vector<qint64> picked;
    const bool read = forEachRow(*rows, [&] {
        if (storedWorkOrderId(rows->value(1)) == id)
            picked.push_back(rows->value(0).toLongLong());
    });
    return read ? std::optional(picked) : std::nullopt;
}

bool writeProjectRow(InputDatabase& db, const GridTable& jobs, int row, const QString& id)
{
    using namespace JobColumn;
    // Only the first record of the ID gives way, as one record per project is kept.
    const std::optional<std::vector<qint64>> stored = projectRows(db, QStringLiteral("PROJECTS"), id);
    if (!stored || (!stored->empty() &&
                    !db.exec(QStringLiteral("DELETE FROM PROJECTS WHERE rowid = ?"), {stored->front()})))
        return false;
    const QStringList fields = {
        QStringLiteral("Project_Name"),  QStringLiteral("Project_ID"), QStringLiteral("Select"),
        QStringLiteral("Priority"),      QStringLiteral("Penalty"),    QStringLiteral("Qty"),
        QStringLiteral("Customer_Name"), QStringLiteral("Prj_Type"),   QStringLiteral("Prj_Description")};
    const QVariantList values = {jobs.value(row, Name),
                                 id,
                                 -1,
                                 jobs.value(row, Priority),
                                 jobs.value(row, Penalty),
                                 jobs.value(row, Qty),
                                 jobs.value(row, Customer),
                                 jobs.value(row, PartNumber),
                                 jobs.value(row, PartDescription)};
    return insertRow(db, QStringLiteral("PROJECTS"), fields, values);
}

bool writeProjectTask(InputDatabase& db, const GridTable& ops, int r)
{
    using namespace OperationColumn;
    QStringList fields = {
        QStringLiteral("Project_ID"),  QStringLiteral("Task_Num"),        QStringLiteral("Task_Description"),
        QStringLiteral("Duration"),    QStringLiteral("Unit_Run_Time"),   QStringLiteral("Initial_Duration"),
        QStringLiteral("Preceded_By"), QStringLiteral("External_Preced"), QStringLiteral("ResRqmts")};
    QVariantList values;
    for (int c :
         {JobId, TaskNum, TaskDesc, SetupTime, CycleTime, QtyForSetup, Predecessors, ExtPreced, ResRqmt})
        values << ops.value(r, c);
    if (wholeNumber(ops.value(r, BatchSize)) == 1) {
        fields << QStringLiteral("Milestone");
        values << 1;
    }
    const int level = wholeNumber(ops.value(r, BatchType));
    fields << QStringLiteral("Outline_Level");
    values << (level > 0 ? level : 1);
    return insertRow(db, QStringLiteral("TASKS"), fields, values);
}

// The work order of JobTable row `row` in the layout the program loads: its header
// and routing as the work-order editor holds them.
bool writeJobRecords(ProgramState& s, InputDatabase& db, int row)
{
    const int number = int(leadingNumber(s.JobTable.value(row, JobColumn::RowIndex)));
    GridTable header = jobHeaderTable(s);
    GridTable routing;
    return fillJobHeader(header, s.JobTable, row) && readRouting(s, number, row, routing) &&
           WriteJobRecords(s, db, header, routing);
}

} // namespace

bool WriteNewJobProjectRecords(ProgramState& s, InputDatabase& db, int row)
{
    const GridTable& jobs = s.JobTable;
    if (row < 0 || row >= jobs.rowCount())
        return false;
    const QString id = jobs.text(row, JobColumn::Id);
    const double number = leadingNumber(jobs.value(row, JobColumn::RowIndex));
    const std::vector<int>& ends = s.JobOpRowEnds;
    if (number < 1 || number >= double(ends.size()))
        return false;
    const int first = ends[std::size_t(number) - 1], end = ends[std::size_t(number)];
    if (first < 0 || first > end || end > s.OperationTable.rowCount())
        return false;
    // Only the project's own rows give way: an operation of a work order that carries the
    // same Project_ID is the planner's, not the project layout's.
    if (!writeProjectRow(db, jobs, row, id))
        return false;
    const std::optional<std::vector<qint64>> projectTasks =
        projectRows(db, QStringLiteral("TASKS"), id, fieldHoldsNothing(QStringLiteral("Job_ID")));
    PickedRows tasks(QStringLiteral("TASKS"));
    if (!projectTasks || !tasks.hold(db, *projectTasks) || !tasks.deleteAll(db))
        return false;
    for (int r = first; r < end; ++r)
        if (!writeProjectTask(db, s.OperationTable, r))
            return false;
    return true;
}

bool SaveNewJobsToFile(ProgramState& s, int firstRow)
{
    // A template's stored cell that holds a text which is no number ("1,5") would be
    // written by its leading number: the new work orders are named and nothing is written.
    CellsWithoutNumbers cells;
    const std::vector<int>& ends = s.JobOpRowEnds;
    for (int row = std::max(firstRow, 0); row < s.JobTable.rowCount(); ++row) {
        cells.addWorkOrder(s.JobTable, row);
        const double number = leadingNumber(s.JobTable.value(row, JobColumn::RowIndex));
        if (number >= 1 && number < double(ends.size())) {
            const int first = ends[std::size_t(number) - 1], end = ends[std::size_t(number)];
            cells.addOperations(s.OperationTable, first, end);
        }
    }
    if (cells.refuse(s.dialogs()))
        return false;
    InputDatabase* db = s.InputDbConnection.get();
    QString failedId;
    bool committed = false;
    {
        BusyScope busy(s.dialogs());
        if (db && db->isOpen()) {
            TransactionGuard transaction(*db);
            if (transaction.started()) {
                for (int row = firstRow; row < s.JobTable.rowCount() && failedId.isEmpty(); ++row)
                    if (!writeJobRecords(s, *db, row) || !WriteNewJobProjectRecords(s, *db, row))
                        failedId = s.JobTable.text(row, JobColumn::Id);
                // Leaving the scope without a commit rolls every row back.
                committed = failedId.isEmpty() && transaction.commit();
            }
        }
    }
    if (!failedId.isEmpty()) {
        s.dialogs().messageBox(withDatabaseReason(
            QStringLiteral("Error: Job ") + failedId + QStringLiteral(" not saved to file"), db));
        return false;
    }
    if (!committed) {
        s.dialogs().messageBox(withWriteReason(QStringLiteral("ERROR in saving new jobs"), db));
        return false;
    }
    for (int row = std::max(firstRow, 0); row < s.JobTable.rowCount(); ++row)
        s.StoredWorkOrderIds.insert(s.JobTable.text(row, JobColumn::Id));
    s.dialogs().messageBox(QStringLiteral("Project data saved to Access file"));
    return true;
}
