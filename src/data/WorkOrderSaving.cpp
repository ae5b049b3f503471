#include "data/WorkOrderSaving.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CellsWithoutNumbers.h"
#include "data/InputDatabase.h"
#include "data/WriteValues.h"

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
    const QVariantList& values() const { return values_; }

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

enum class RowResult { Written, DateRefused, Failed };

RowResult writeJobRow(ProgramState& s, InputDatabase& db, const QString& sql, bool withRevenue, int r)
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
    if (!v.ok() || !db.exec(sql, v.values()))
        return RowResult::Failed;
    return RowResult::Written;
}

bool writeJobs(ProgramState& s, InputDatabase& db)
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
    const QString sql = insertStatement(JobsTable, fields);
    for (int r = 0; r <= s.JobTable.upperRow(); ++r)
        if (writeJobRow(s, db, sql, withRevenue, r) != RowResult::Written)
            return false;
    return true;
}

// The batch size rounded to a 16-bit whole number, at least 1; nullopt when it does
// not fit.
std::optional<int> batchSizeOf(const GridTable& t, int r)
{
    auto size = toInteger(t.number(r, OperationColumn::BatchSize));
    if (!size)
        return std::nullopt;
    return *size <= 0 ? 1 : int(*size);
}

std::optional<int> batchTypeOf(const GridTable& t, int r, int batchSize)
{
    auto type = toInteger(t.number(r, OperationColumn::BatchType));
    if (!type)
        return std::nullopt;
    if (*type < 0 || *type > 2 || batchSize == 1)
        return 0;
    return int(*type);
}

RowResult writeTaskRow(ProgramState& s, InputDatabase& db, const QString& sql, int r)
{
    const GridTable& t = s.OperationTable;
    auto es = dateField(t.value(r, OperationColumn::ESTime), s.DayFirstDates);
    if (!es) {
        s.dialogs().messageBox(QStringLiteral("Date in row ") + QString::number(r + 1) +
                               QStringLiteral(" of Routing Info table is wrong"));
        return RowResult::DateRefused;
    }
    auto size = batchSizeOf(t, r);
    std::optional<int> type = size ? batchTypeOf(t, r, *size) : std::nullopt;
    if (!size || !type)
        return RowResult::Failed;

    RowValues v;
    v.add(textOrNull(t.value(r, OperationColumn::JobId)));
    v.add(numberAsIs(t.value(r, OperationColumn::TaskNum)));
    v.add(textOrNull(t.value(r, OperationColumn::TaskDesc)));
    v.add(single(t.number(r, OperationColumn::SetupTime)));
    v.add(single(t.number(r, OperationColumn::CycleTime)));
    v.add(single(t.number(r, OperationColumn::QtyForSetup)));
    v.add(trimmedOrNull(t.value(r, OperationColumn::Predecessors)));
    v.add(trimmedOrNull(t.value(r, OperationColumn::ResRqmt)));
    v.add(QVariant(*size));
    v.add(QVariant(*type));
    v.add(*es);
    v.add(trimmedOrNull(t.value(r, OperationColumn::ExtPreced)));
    v.add(truthField(t.value(r, OperationColumn::SameResource)));
    if (!v.ok() || !db.exec(sql, v.values()))
        return RowResult::Failed;
    return RowResult::Written;
}

bool writeTasks(ProgramState& s, InputDatabase& db)
{
    const QStringList fields{
        QStringLiteral("Job_ID"),      QStringLiteral("Task_Num"),  QStringLiteral("Task_Description"),
        QStringLiteral("SetupTime"),   QStringLiteral("CycleTime"), QStringLiteral("QtyForSetup"),
        QStringLiteral("Preceded_By"), QStringLiteral("ResRqmts"),  QStringLiteral("BatchSize"),
        QStringLiteral("BatchType"),   QStringLiteral("ESTime"),    QStringLiteral("External_Preced"),
        QStringLiteral("SameResource")};
    const QString sql = insertStatement(TasksTable, fields);
    for (int r = 0; r <= s.OperationTable.upperRow(); ++r)
        if (writeTaskRow(s, db, sql, r) != RowResult::Written)
            return false;
    return true;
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
    cells.addBatchesBeyondFields(s.OperationTable, 0, s.OperationTable.rowCount());
    if (cells.refuse(s.dialogs()))
        return false;
    InputDatabase& db = *s.InputDbConnection;
    if (!db.exec(QStringLiteral("DELETE FROM Jobs")) || !db.exec(QStringLiteral("DELETE FROM TASKS")))
        return false;
    return writeJobs(s, db) && writeTasks(s, db);
}

bool SaveAllWorkOrders(ProgramState& s)
{
    BusyScope busy(s.dialogs());
    InputDatabase* db = s.InputDbConnection.get();
    if (WriteInTransaction(db, [&](InputDatabase&) { return SaveAllJobsAndTasks(s); }))
        return true;
    // The checks have named what they refused; a database that is not open, or that took
    // no write, has not said so yet.
    if (!db || !db->isOpen() || !db->failureReason().isEmpty())
        s.dialogs().messageBox(withWriteReason(QStringLiteral("Data not saved to file"), db));
    return false;
}
