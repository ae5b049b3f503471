#include "data/WorkOrderSaving.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CellsWithoutNumbers.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/WorkOrderRows.h"
#include "data/WorkOrderTextFields.h"
#include "data/WriteValues.h"

#include <QSet>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>

namespace {

const QString JobsTable = QStringLiteral("Jobs");
const QString TasksTable = QStringLiteral("TASKS");

// Fills a row of field values, remembering when a value could not be taken.
class RowValues
{
public:
    void add(const QVariant& v) { values_ << v; }
    void add(const std::optional<QVariant>& v)
    {
        if (!v)
            ok_ = false;
        values_ << v.value_or(QVariant());
    }
    bool ok() const { return ok_; }
    QVariantList take() { return std::move(values_); }

private:
    QVariantList values_;
    bool ok_ = true;
};

// A time or quantity held in single precision, written as the decimal it shows (1.71,
// not 1.71000003814697).
QVariant single(double v)
{
    return QVariant(singleField(float(v)));
}

bool hasField(const QStringList& fields, const QString& name)
{
    return fields.contains(name, Qt::CaseInsensitive);
}

// One table as the save writes it: the fields it writes, the stored rows it replaces, and
// the columns it does not write with their values in those rows.
struct SavedTable
{
    SavedTable(const QString& table, const QStringList& fields) : replaced(table), rows(table, fields) {}
    WorkOrderRows replaced;
    KeptRowWriter rows;

    const QStringList& fields() const { return rows.fields(); }
    // Picks the rows of the work orders `ids` and reads their kept columns, keyed by
    // `keys`, the first of which is Job_ID, the rows of one key in the order the load reads
    // them in (`order`).
    bool readReplaced(InputDatabase& db, const QList<KeyField>& keys, const QSet<QString>& ids,
                      const QStringList& textsAsRead, const QString& order = {})
    {
        return replaced.pick(db, ids) && rows.readKept(db, keys, replaced.where(), {}, order, textsAsRead);
    }
    // Adds a row: the written values, then the kept ones of the replaced row of its key.
    bool insert(InputDatabase& db, const QVariantList& key, RowValues& v)
    {
        return v.ok() && rows.insert(db, key, v.take());
    }
};

enum class RowResult { Written, DateRefused, Failed };

RowResult writeJobRow(ProgramState& s, InputDatabase& db, SavedTable& jobs, bool withRevenue, int r)
{
    const GridTable& t = s.JobTable;
    const int rowNumber = r + 1;
    auto release = dateField(t.value(r, JobColumn::ReleaseDate), s.DayFirstDates);
    if (!release) {
        s.dialogs().messageBox(QStringLiteral("Error in project release date in row ") +
                               QString::number(rowNumber));
        return RowResult::DateRefused;
    }
    auto due = dateField(t.value(r, JobColumn::DueDate), s.DayFirstDates);
    if (!due) {
        s.dialogs().messageBox(QStringLiteral("Error in project due date in row ") +
                               QString::number(rowNumber));
        return RowResult::DateRefused;
    }
    RowValues v;
    v.add(textOrNull(t.value(r, JobColumn::Id)));
    v.add(truthField(t.value(r, JobColumn::Select)));
    v.add(numberAsIs(t.value(r, JobColumn::Priority)));
    v.add(numberAsIs(t.value(r, JobColumn::Penalty)));
    v.add(*release);
    v.add(*due);
    v.add(QVariant(t.number(r, JobColumn::Qty)));
    v.add(textOrNull(t.value(r, JobColumn::Customer)));
    v.add(textOrNull(t.value(r, JobColumn::PartNumber)));
    v.add(textOrNull(t.value(r, JobColumn::PartDescription)));
    v.add(textOrNull(t.value(r, JobColumn::Name)));
    v.add(QVariant(t.number(r, JobColumn::DemandRate)));
    v.add(textOrNull(t.value(r, JobColumn::SalesOrder)));
    if (withRevenue)
        v.add(QVariant(t.number(r, JobColumn::Revenue)));
    if (!jobs.insert(db, {t.value(r, JobColumn::Id)}, v))
        return RowResult::Failed;
    return RowResult::Written;
}

// The fields of Jobs the save writes.
QStringList jobFields(InputDatabase& db)
{
    QStringList fields{QStringLiteral("Job_ID"),       QStringLiteral("Select"),
                       QStringLiteral("Priority"),     QStringLiteral("Penalty"),
                       QStringLiteral("Release_Date"), QStringLiteral("Due_Date"),
                       QStringLiteral("Qty"),          QStringLiteral("Customer_Name"),
                       QStringLiteral("Job_Type"),     QStringLiteral("Job_Description"),
                       QStringLiteral("Job_Name"),     QStringLiteral("Demand"),
                       QStringLiteral("Sales_Order")};
    const bool withRevenue = hasField(tableFields(db, JobsTable), QStringLiteral("Revenue"));
    if (withRevenue)
        fields << QStringLiteral("Revenue");
    return fields;
}

bool writeJobs(ProgramState& s, InputDatabase& db, SavedTable& jobs)
{
    const bool withRevenue = jobs.fields().contains(QStringLiteral("Revenue"));
    for (int r = 0; r <= s.JobTable.upperRow(); ++r)
        if (writeJobRow(s, db, jobs, withRevenue, r) != RowResult::Written)
            return false;
    return true;
}

// The batch size rounded to a whole number (halves to even), at least 1. A size beyond the
// 16-bit field it once had is stored as it was read: the load took it and the run uses it.
double batchSizeOf(const GridTable& t, int r)
{
    const double size = roundHalfEven(t.number(r, OperationColumn::BatchSize));
    return size <= 0 ? 1 : size;
}

int batchTypeOf(const GridTable& t, int r, double batchSize)
{
    const double type = roundHalfEven(t.number(r, OperationColumn::BatchType));
    if (type < 0 || type > 2 || batchSize == 1)
        return 0;
    return int(type);
}

// A whole number as an integer field value while it is one exactly.
QVariant wholeField(double v)
{
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    return std::abs(v) < exactIntegers ? QVariant(qlonglong(v)) : QVariant(v);
}

RowResult writeTaskRow(ProgramState& s, InputDatabase& db, SavedTable& tasks, int r)
{
    const GridTable& t = s.OperationTable;
    auto es = dateField(t.value(r, OperationColumn::ESTime), s.DayFirstDates);
    if (!es) {
        s.dialogs().messageBox(QStringLiteral("Date in row ") + QString::number(r + 1) +
                               QStringLiteral(" of Routing Info table is wrong"));
        return RowResult::DateRefused;
    }
    const double size = batchSizeOf(t, r);

    RowValues v;
    v.add(textOrNull(t.value(r, OperationColumn::JobId)));
    v.add(numberAsIs(t.value(r, OperationColumn::TaskNum)));
    v.add(textOrNull(t.value(r, OperationColumn::TaskDesc)));
    v.add(single(t.number(r, OperationColumn::SetupTime)));
    v.add(single(t.number(r, OperationColumn::CycleTime)));
    v.add(single(t.number(r, OperationColumn::QtyForSetup)));
    v.add(trimmedOrNull(t.value(r, OperationColumn::Predecessors)));
    v.add(trimmedOrNull(t.value(r, OperationColumn::ResRqmt)));
    v.add(wholeField(size));
    v.add(QVariant(batchTypeOf(t, r, size)));
    v.add(*es);
    v.add(trimmedOrNull(t.value(r, OperationColumn::ExtPreced)));
    v.add(truthField(t.value(r, OperationColumn::SameResource)));
    if (!tasks.insert(db, {t.value(r, OperationColumn::JobId), t.value(r, OperationColumn::TaskNum)}, v))
        return RowResult::Failed;
    return RowResult::Written;
}

// The fields of TASKS the save writes.
QStringList taskFields()
{
    return {QStringLiteral("Job_ID"),      QStringLiteral("Task_Num"),  QStringLiteral("Task_Description"),
            QStringLiteral("SetupTime"),   QStringLiteral("CycleTime"), QStringLiteral("QtyForSetup"),
            QStringLiteral("Preceded_By"), QStringLiteral("ResRqmts"),  QStringLiteral("BatchSize"),
            QStringLiteral("BatchType"),   QStringLiteral("ESTime"),    QStringLiteral("External_Preced"),
            QStringLiteral("SameResource")};
}

bool writeTasks(ProgramState& s, InputDatabase& db, SavedTable& tasks)
{
    for (int r = 0; r <= s.OperationTable.upperRow(); ++r)
        if (writeTaskRow(s, db, tasks, r) != RowResult::Written)
            return false;
    return true;
}

// The IDs of the work orders in the tables (and of operations whose work order is not),
// without the blank ones: a blank Job_ID names no work order, and the rows that hold one
// are the load's to name, not the save's to replace.
QSet<QString> workOrderIdsOfTables(const ProgramState& s)
{
    QSet<QString> ids;
    ids.reserve(s.JobTable.rowCount());
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        ids.insert(s.JobTable.text(r, JobColumn::Id));
    for (int r = 0; r < s.OperationTable.rowCount(); ++r)
        ids.insert(s.OperationTable.text(r, OperationColumn::JobId));
    for (auto it = ids.begin(); it != ids.end();)
        it = isBlankText(*it) ? ids.erase(it) : std::next(it);
    return ids;
}

// Deletes the rows that stand for work orders: those of the IDs the tables stood for
// until now (a work order gone from the tables takes its rows with it) and of the work
// orders in the tables, after reading the columns the save does not write. Every other
// row stays: project rows, rows without a Job_ID, rows whose Job_ID is bytes, and rows that
// no work order of the tables has loaded or written.
bool deleteReplacedRows(const ProgramState& s, InputDatabase& db, SavedTable& jobs, SavedTable& tasks)
{
    const QSet<QString> ids = s.StoredWorkOrderIds + workOrderIdsOfTables(s);
    const KeyField id(QStringLiteral("Job_ID"), KeyReading::Text);
    // A text written as the load read one that is no UTF-8 keeps its stored bytes.
    const QStringList jobTexts = FieldsHoldingTextsAsRead(s.JobTable, JobTextFields());
    const QStringList taskTexts = FieldsHoldingTextsAsRead(s.OperationTable, TaskTextFields());
    return jobs.readReplaced(db, {id}, ids, jobTexts) &&
           tasks.readReplaced(db, {id, QStringLiteral("Task_Num")}, ids, taskTexts,
                              QString::fromLatin1(OperationReadOrder)) &&
           jobs.replaced.deleteAll(db) && tasks.replaced.deleteAll(db);
}

} // namespace

bool SaveAllJobsAndTasks(ProgramState& s)
{
    if (!s.InputDbConnection || !s.InputDbConnection->isOpen())
        return false;
    // Only a stored table gives a number cell that holds a text which is no number (the
    // grids refuse the typing): written, it would become a number it is not ("1,000" as 1).
    CellsWithoutNumbers cells;
    cells.addWorkOrders(s.JobTable);
    cells.addOperations(s.OperationTable, 0, s.OperationTable.rowCount());
    if (cells.refuse(s.dialogs()))
        return false;
    InputDatabase& db = *s.InputDbConnection;
    SavedTable jobs(JobsTable, jobFields(db)), tasks(TasksTable, taskFields());
    return deleteReplacedRows(s, db, jobs, tasks) && writeJobs(s, db, jobs) && writeTasks(s, db, tasks);
}

bool SaveAllWorkOrders(ProgramState& s)
{
    BusyScope busy(s.dialogs());
    InputDatabase* db = s.InputDbConnection.get();
    if (WriteInTransaction(db, [&](InputDatabase&) { return SaveAllJobsAndTasks(s); })) {
        // The rows of the work orders gone from the tables are gone too.
        s.StoredWorkOrderIds = workOrderIdsOfTables(s);
        return true;
    }
    // The checks have named what they refused; a database that is not open, or that took
    // no write, has not said so yet.
    if (!db || !db->isOpen() || !db->failureReason().isEmpty())
        s.dialogs().messageBox(withWriteReason(QStringLiteral("Data not saved to file"), db));
    return false;
}
