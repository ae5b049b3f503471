/*
 * Replaces one work order's stored rows with what the editor shows. WriteJobRecords first picks
 * the Jobs and TASKS rows the load reads as the ID, then reads the columns the editor does not
 * write into KeptColumns, and only then deletes those rows. It inserts one Jobs row built by
 * jobRow and one TASKS row per routing row built by taskRow, each topped up with its kept columns.
 * The kept values must be read before deleteAll, since they come from the rows being removed.
 * SaveToAccessFile runs all of this inside one TransactionGuard, so a failed step leaves the
 * stored rows as they were.
 */
#include "data/WorkOrderFileSaving.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptColumns.h"
#include "data/WorkOrderRows.h"
#include "data/WorkOrderTextFields.h"
#include "data/WriteValues.h"

namespace {

const QString JobsTable = QStringLiteral("Jobs");
const QString TasksTable = QStringLiteral("TASKS");

bool isEmptyCell(const QVariant& cell)
{
    return cell.isNull() || cellText(cell).isEmpty();
}

// The fields and values of one new row, in the order they are added.
struct NewRow
{
    QStringList fields;
    QVariantList values;
    // Becomes false once any optional value was nullopt, such as a refused date or Task_Num;
    // insertInto then runs no statement and returns false.
    bool ok = true;

    void add(const QString& field, const QVariant& value)
    {
        fields << field;
        values << value;
    }
    void add(const char* field, const QVariant& value) { add(QString::fromLatin1(field), value); }
    // A refused value is still added, as Null, so that fields and values keep the same length and
    // positions; only ok records the refusal.
    void add(const char* field, const std::optional<QVariant>& value)
    {
        ok = ok && value.has_value();
        add(field, value.value_or(QVariant()));
    }
    // Filled by keep together with the kept fields, and handed to insertStatement beside them.
    QList<bool> textBytes;

    // The columns the editor does not write, as the replaced row of the key held them.
    void keep(KeptColumns& kept, const QVariantList& key) { kept.takeInto(key, fields, values, textBytes); }
    bool insertInto(InputDatabase& db, const QString& table) const
    {
        return ok && db.exec(insertStatement(table, fields, textBytes), values);
    }
};

// Every field jobRow may write; the table's other columns are kept.
QStringList jobFields(const ProgramState& s)
{
    QStringList fields{
        QStringLiteral("Job_Name"),      QStringLiteral("Job_ID"),   QStringLiteral("Select"),
        QStringLiteral("Priority"),      QStringLiteral("Penalty"),  QStringLiteral("Release_Date"),
        QStringLiteral("Due_Date"),      QStringLiteral("Qty"),      QStringLiteral("Demand"),
        QStringLiteral("Customer_Name"), QStringLiteral("Job_Type"), QStringLiteral("Job_Description")};
    if (isTrue(s.HasSalesOrderColumn))
        fields << QStringLiteral("Sales_Order");
    if (isTrue(s.HasRevenueColumn))
        fields << QStringLiteral("Revenue");
    return fields;
}

// Every field taskRow may write.
QStringList taskFields()
{
    return {
        QStringLiteral("Job_ID"),      QStringLiteral("Task_Num"),        QStringLiteral("Task_Description"),
        QStringLiteral("SetupTime"),   QStringLiteral("CycleTime"),       QStringLiteral("QtyForSetup"),
        QStringLiteral("Preceded_By"), QStringLiteral("External_Preced"), QStringLiteral("ResRqmts"),
        QStringLiteral("BatchSize"),   QStringLiteral("BatchType"),       QStringLiteral("ESTime"),
        QStringLiteral("SameResource")};
}

// A field whose cell is empty is left out rather than written as Null: an empty Qty cell adds no
// Qty field at all. Job_ID is always written, from the bound ID.
NewRow jobRow(const ProgramState& s, const GridTable& header, const QVariant& id)
{
    using namespace JobHeaderRow;
    auto cell = [&](int row) { return header.value(row, JobHeaderColumn::Value); };
    auto number = [&](int row) { return QVariant(leadingNumber(cell(row))); };
    NewRow r;
    if (!isEmptyCell(cell(Name)))
        r.add("Job_Name", textOrNull(cell(Name)));
    r.add("Job_ID", id);
    // Any nonzero leading number is stored as -1, and anything else as 0: "1" or "2" gives -1,
    // while "0" or "" gives 0.
    r.add("Select", QVariant(leadingNumber(cell(Select)) != 0 ? -1 : 0));
    const double priority = leadingNumber(cell(Priority));
    // A Priority of 0 or below, or no number at all, is stored as 1.0: "-3" and "" both give 1.0.
    r.add("Priority", QVariant(priority <= 0 ? 1.0 : priority));
    r.add("Penalty", number(Penalty));
    // Dates go through the one date writer, so that they load again.
    if (!trimmedOrNull(cell(ReleaseDate)).isNull())
        r.add("Release_Date", dateField(cell(ReleaseDate), s.DayFirstDates));
    if (!trimmedOrNull(cell(DueDate)).isNull())
        r.add("Due_Date", dateField(cell(DueDate), s.DayFirstDates));
    if (!isEmptyCell(cell(Qty)))
        r.add("Qty", number(Qty));
    if (!isEmptyCell(cell(Demand)))
        r.add("Demand", number(Demand));
    if (!isEmptyCell(cell(Customer)))
        r.add("Customer_Name", textOrNull(cell(Customer)));
    if (!isEmptyCell(cell(PartNumber)))
        r.add("Job_Type", textOrNull(cell(PartNumber)));
    if (!isEmptyCell(cell(PartDescription)))
        r.add("Job_Description", textOrNull(cell(PartDescription)));
    if (isTrue(s.HasSalesOrderColumn) && !isEmptyCell(cell(SalesOrder)))
        r.add("Sales_Order", textOrNull(cell(SalesOrder)));
    if (isTrue(s.HasRevenueColumn) && !isEmptyCell(cell(Revenue)))
        r.add("Revenue", number(Revenue));
    return r;
}

// The routing is taken non-const only because a trimmed Resource Requirements text is written back
// into row i.
NewRow taskRow(const ProgramState& s, GridTable& routing, int i, const QVariant& id)
{
    using namespace OperationColumn;
    auto cell = [&](int c) { return routing.value(i, c); };
    NewRow r;
    r.add("Job_ID", id);
    r.add("Task_Num", numberAsIs(cell(TaskNum)));
    if (!isEmptyCell(cell(TaskDesc)))
        r.add("Task_Description", textOrNull(cell(TaskDesc)));
    const double setup = leadingNumber(cell(SetupTime));
    // A positive setup time is stored as the cell's own number, which numberAsIs may refuse. Zero,
    // a negative value or no number stores 0: "15" keeps 15, "-2" gives 0.
    r.add("SetupTime", setup > 0 ? numberAsIs(cell(SetupTime)) : std::optional<QVariant>(QVariant(0)));
    const double cycle = leadingNumber(cell(CycleTime));
    // A cycle time below 0, or one that is no number, is clamped to 0.0.
    r.add("CycleTime", QVariant(cycle > 0 ? cycle : 0.0));
    const double setupQty = leadingNumber(cell(QtyForSetup));
    // QtyForSetup is written only when its leading number is above 0.
    if (setupQty > 0)
        r.add("QtyForSetup", QVariant(setupQty));
    const QVariant predecessors = trimmedOrNull(cell(Predecessors));
    if (!predecessors.isNull())
        r.add("Preceded_By", predecessors);
    // The outside predecessors are kept as Save All keeps them.
    const QVariant external = trimmedOrNull(cell(ExtPreced));
    if (!external.isNull())
        r.add("External_Preced", external);
    const QVariant requirement = trimmedOrNull(cell(ResRqmt));
    if (!requirement.isNull()) {
        // Writing the trimmed text back makes the editor show what is stored.
        routing.setValue(i, ResRqmt, requirement);
        r.add("ResRqmts", requirement);
    }
    r.add("BatchSize", QVariant(leadingNumber(cell(BatchSize))));
    r.add("BatchType", QVariant(leadingNumber(cell(BatchType))));
    if (!trimmedOrNull(cell(ESTime)).isNull())
        r.add("ESTime", dateField(cell(ESTime), s.DayFirstDates));
    // SameResource is written as -1 only for a nonzero leading number; otherwise the field is left
    // out.
    if (leadingNumber(cell(SameResource)) != 0)
        r.add("SameResource", QVariant(-1));
    return r;
}

} // namespace

bool WriteJobRecords(ProgramState& s, InputDatabase& db, const GridTable& header, GridTable& routing)
{
    try {
        // The ID is taken as text, so it binds as a text and matches exactly.
        const QVariant id = header.value(JobHeaderRow::Id, JobHeaderColumn::Value).toString();
        // The rows the load reads as this work order, picked by that same reading.
        const QSet<QString> ids{id.toString()};
        const KeyField idKey(QStringLiteral("Job_ID"), KeyReading::Text);
        WorkOrderRows jobRows(JobsTable), taskRows(TasksTable);
        KeptColumns jobKept, taskKept;
        // Steps run in order and any false ends the write, leaving the caller to roll back.
        if (!jobRows.pick(db, ids) || !taskRows.pick(db, ids) ||
            // A text the planner left as the load read a stored one that is no UTF-8 keeps its
            // bytes (one work order's rows are few: every text field is looked at).
            !jobKept.read(db, JobsTable, jobFields(s), {idKey}, jobRows.where(), {}, {},
                          textFieldNames(JobTextFields())) ||
            !taskKept.read(db, TasksTable, taskFields(), {idKey, QStringLiteral("Task_Num")},
                           taskRows.where(), {}, QString::fromLatin1(OperationReadOrder),
                           textFieldNames(TaskTextFields())) ||
            !jobRows.deleteAll(db) || !taskRows.deleteAll(db))
            return false;
        NewRow job = jobRow(s, header, id);
        // The kept columns of the replaced Jobs row are looked up by the ID alone.
        job.keep(jobKept, {id});
        if (!job.insertInto(db, JobsTable))
            return false;
        // An empty routing still writes the Jobs row, with no TASKS rows.
        for (int i = 0; i < routing.rowCount(); ++i) {
            NewRow task = taskRow(s, routing, i, id);
            // Each operation's kept columns are looked up by the ID and its Task_Num.
            task.keep(taskKept, {id, routing.value(i, OperationColumn::TaskNum)});
            if (!task.insertInto(db, TasksTable))
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Returns false only when no database is open or the transaction cannot begin or commit. A failed
// write returns true, after its message.
bool SaveToAccessFile(ProgramState& s, const GridTable& header, GridTable& routing)
{
    InputDatabase* db = s.InputDbConnection.get();
    const QString id = header.text(JobHeaderRow::Id, JobHeaderColumn::Value);
    if (!db || !db->isOpen()) {
        s.dialogs().messageBox(withWriteReason(QStringLiteral("ERROR in querying for saving"), db));
        return false;
    }
    bool written = false;
    {
        TransactionGuard transaction(*db);
        if (!transaction.started()) {
            s.dialogs().messageBox(withDatabaseReason(QStringLiteral("ERROR in querying for saving"), db));
            return false;
        }
        written = WriteJobRecords(s, *db, header, routing);
        // The commit is attempted only after every row has been written.
        if (written && !transaction.commit()) {
            s.dialogs().messageBox(withDatabaseReason(QStringLiteral("ERROR in querying for saving"), db));
            return false;
        }
        // Leaving the scope without a commit rolls the work order's rows back.
    }
    // By this point the guard has already rolled back, so the stored rows are unchanged.
    if (!written) {
        s.dialogs().messageBox(withDatabaseReason(
            QStringLiteral("Error: Job ") + id + QStringLiteral(" not saved to file"), db));
        return true;
    }
    // The ID is added only after a successful commit.
    s.StoredWorkOrderIds.insert(id);
    s.dialogs().messageBox(QStringLiteral("Project data saved to Access file"));
    return true;
}
