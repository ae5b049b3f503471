#include "data/WorkOrderReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"
#include "data/ReadFailure.h"
#include "data/RepeatedCells.h"
#include "data/RowSource.h"
#include "data/SqlRowOrder.h"

#include <QSet>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

QVariant numberOr(const QVariant& v, int whenNull)
{
    return v.isNull() ? QVariant(whenNull) : QVariant(leadingNumber(v));
}

// The field's value, an empty text for Null (the value moves on: a table passes every
// text of every row through here).
QVariant textOrEmpty(QVariant v)
{
    if (v.isNull())
        return QVariant(QString());
    return v;
}

// The failure of a table that lacks a field the load reads.
NamedReadError missingField(const char* table, const char* field)
{
    return NamedReadError(
        QStringLiteral("The table %1 has no column %2").arg(QLatin1String(table), QLatin1String(field)));
}

// A field of a row source, by the position looked up once for all its rows: a table of
// many work orders would otherwise search the field names for every cell.
class Field
{
public:
    Field(const RowSource& rows, const char* table, const char* name)
        : rows_(rows), table_(table), name_(name), at_(rows.fieldIndex(QString::fromLatin1(name)))
    {
    }
    const char* table() const { return table_; }
    const char* name() const { return name_; }
    bool exists() const { return at_ >= 0; }
    // The current row's value; throws naming the table and the field when the source
    // has no such field.
    QVariant operator()() const
    {
        if (at_ < 0)
            throw missingField(table_, name_);
        return rows_.value(at_);
    }

private:
    const RowSource& rows_;
    const char* table_;
    const char* name_;
    int at_;
};

struct JobFields
{
    explicit JobFields(const RowSource& jobs) : jobs(jobs) {}
    const RowSource& jobs;
    static constexpr const char* T = "Jobs";
    Field name{jobs, T, "Job_Name"}, id{jobs, T, "Job_ID"}, select{jobs, T, "Select"},
        priority{jobs, T, "Priority"}, penalty{jobs, T, "Penalty"}, release{jobs, T, "Release_Date"},
        due{jobs, T, "Due_Date"}, qty{jobs, T, "Qty"}, demand{jobs, T, "Demand"},
        customer{jobs, T, "Customer_Name"}, type{jobs, T, "Job_Type"},
        description{jobs, T, "Job_Description"}, salesOrder{jobs, T, "Sales_Order"},
        revenue{jobs, T, "Revenue"};

    // The first field a work-order row reads that the table lacks (Revenue is read only
    // when the table has it); nullptr when every one is there.
    const Field* firstMissing() const
    {
        for (const Field* f : {&name, &id, &select, &priority, &penalty, &release, &due, &qty, &demand,
                               &customer, &type, &description, &salesOrder})
            if (!f->exists())
                return f;
        return nullptr;
    }
};

struct TaskFields
{
    explicit TaskFields(const RowSource& tasks) : tasks(tasks) {}
    const RowSource& tasks;
    static constexpr const char* T = "TASKS";
    Field jobId{tasks, T, "Job_ID"}, taskNum{tasks, T, "Task_Num"}, description{tasks, T, "Task_Description"},
        setup{tasks, T, "SetupTime"}, cycle{tasks, T, "CycleTime"}, qtyForSetup{tasks, T, "QtyForSetup"},
        precededBy{tasks, T, "Preceded_By"}, external{tasks, T, "External_Preced"},
        resRqmts{tasks, T, "ResRqmts"}, batchSize{tasks, T, "BatchSize"}, batchType{tasks, T, "BatchType"},
        esTime{tasks, T, "ESTime"}, sameResource{tasks, T, "SameResource"};
};

// A work order's quantity: a number, or nothing (1). Its leading number alone would read
// "1,000" as 1 without a word.
QVariant quantityCell(const Field& qty, const QVariant& id)
{
    QVariant v = qty();
    if (v.isNull())
        return QVariant(1);
    if (!readsAsNumber(v))
        throw NamedReadError(QStringLiteral("Work order %1, %2: %3 is not a number")
                                 .arg(cellText(id), QLatin1String(qty.name()), shownValue(v)));
    return QVariant(leadingNumber(v));
}

// Why a setup or cycle time cannot be used, or nullptr: it must be empty or a number of
// 0 or more. Its leading number alone would read a text as 0 and "1,5" as 1.
const char* timeFault(const QVariant& v)
{
    double time = 0.0;
    switch (v.typeId()) {
    case QMetaType::Double:
        time = *static_cast<const double*>(v.constData());
        break;
    case QMetaType::LongLong:
        time = double(*static_cast<const qlonglong*>(v.constData()));
        break;
    default:
        if (v.isNull() || cellText(v).trimmed().isEmpty())
            return nullptr;
        if (!readsAsNumber(v))
            return "is not a number";
        time = leadingNumber(v);
    }
    return time < 0 ? "is negative" : nullptr;
}

// The time as stored, once it is known to be usable; otherwise throws naming the work
// order, the operation (by its Task_Num) and the field.
QVariant timeCell(const Field& time, const QVariant& jobId, const Field& taskNum)
{
    QVariant v = time();
    if (const char* fault = timeFault(v))
        throw NamedReadError(QStringLiteral("Work order %1, operation %2, %3: %4 %5")
                                 .arg(cellText(jobId), cellText(taskNum()), QLatin1String(time.name()),
                                      shownValue(v), QLatin1String(fault)));
    return v;
}

// A date field's cell. A date field that holds something that is no date (2027-02-30)
// leaves its cell empty, as designed; the work order and the field are noted for the
// planner.
QVariant dateCell(const Field& date, const QVariant& id, StoredDates& dates, QStringList& notes)
{
    const QVariant v = date();
    QVariant d = dates.date(v);
    if (d.isNull() && !v.isNull() && !cellText(v).trimmed().isEmpty())
        notes << QStringLiteral("Work order %1, %2: \"%3\"")
                     .arg(cellText(id), QLatin1String(date.name()), cellText(v));
    return d;
}

// What the rows of one table share: repeated texts and dates.
struct Repeats
{
    SharedTexts texts;
    StoredDates dates;
};

void fillJobRow(ProgramState& s, const JobFields& f, int r, const QVariant& id, bool hasRevenue,
                Repeats& repeats, QStringList& notes)
{
    GridTable& t = s.JobTable;
    using namespace JobColumn;
    t.setValue(r, PenaltyOld, 1);
    t.setValue(r, Splits, 1);
    t.setValue(r, StartTime, QString());
    t.setValue(r, FinishTime, QString());
    t.setValue(r, RowIndex, r + 1);
    t.setValue(r, Name, f.name());
    t.setValue(r, Id, id);
    t.setValue(r, Select, storedTruth(f.select()));
    t.setValue(r, Priority, numberOr(f.priority(), 1));
    t.setValue(r, Penalty, numberOr(f.penalty(), 0));
    t.setValue(r, ReleaseDate, dateCell(f.release, id, repeats.dates, notes));
    t.setValue(r, DueDate, dateCell(f.due, id, repeats.dates, notes));
    t.setValue(r, Qty, quantityCell(f.qty, id));
    t.setValue(r, DemandRate, storedOr(f.demand(), 0));
    t.setValue(r, Seq, r + 1);
    t.setValue(r, Customer, repeats.texts.share(textOrEmpty(f.customer())));
    t.setValue(r, PartNumber, repeats.texts.share(textOrEmpty(f.type())));
    t.setValue(r, PartDescription, repeats.texts.share(textOrEmpty(f.description())));
    t.setValue(r, SalesOrder, textOrEmpty(f.salesOrder()));
    QVariant revenue = hasRevenue ? f.revenue() : QVariant();
    t.setValue(r, Revenue, revenue.isNull() ? QVariant(0) : QVariant(leadingNumber(revenue)));

    s.JobLocateTable.setValue(r, JobLocateColumn::RowIndex, r + 1);
    s.JobLocateTable.setValue(r, JobLocateColumn::WorkOrderId, id);
}

// `jobId` is the cell for the operation's Job_ID: the field as read, or the work order's
// own ID when the read knows it already.
void fillOperationRow(ProgramState& s, const TaskFields& f, int r, const QVariant& jobId, Repeats& repeats)
{
    GridTable& t = s.OperationTable;
    using namespace OperationColumn;
    t.setValue(r, JobId, jobId);
    t.setValue(r, TaskNum, f.taskNum());
    t.setValue(r, TaskDesc, repeats.texts.share(textOrEmpty(f.description())));
    t.setValue(r, SetupTime, storedOr(timeCell(f.setup, jobId, f.taskNum), 0));
    t.setValue(r, CycleTime, timeCell(f.cycle, jobId, f.taskNum));
    t.setValue(r, QtyForSetup, storedOr(f.qtyForSetup(), 0));
    t.setValue(r, Predecessors, repeats.texts.share(textOrEmpty(f.precededBy())));
    t.setValue(r, ExtPreced, repeats.texts.share(textOrEmpty(f.external())));
    t.setValue(r, ResRqmt, repeats.texts.share(textOrEmpty(f.resRqmts())));
    t.setValue(r, BatchSize, numberOr(f.batchSize(), 1));
    t.setValue(r, BatchType, numberOr(f.batchType(), 0));
    t.setValue(r, ESTime, repeats.dates.dateOrValue(f.esTime()));
    t.setValue(r, SameResource, storedTruthOr(f.sameResource(), 0));
}

// The work-order rows, each checked against the IDs before it: the first Job_ID that
// occurs twice fails with a message naming it. A missing field fails only after every
// ID has been checked, so that a repeated ID is always named.
void readJobRows(ProgramState& s, RowSource& jobs, int expected, bool hasRevenue, QStringList& notes)
{
    const JobFields f(jobs);
    const Field* missing = f.firstMissing();
    const bool complete = !missing;
    Repeats repeats;
    QSet<QString> seen;
    seen.reserve(expected);
    while (jobs.next()) {
        const QVariant id = f.id();
        const QString text = cellText(id);
        if (seen.contains(text)) {
            s.dialogs().messageBox(QStringLiteral("Error: Duplicate Work Order ID ") + text);
            throw DataReadError("duplicate work order");
        }
        seen.insert(text);
        if (!complete)
            continue;
        const int r = s.JobTable.rowCount();
        s.JobTable.appendRows();
        s.JobLocateTable.appendRows();
        fillJobRow(s, f, r, id, hasRevenue, repeats, notes);
    }
    if (missing && !seen.isEmpty())
        throw missingField(missing->table(), missing->name());
}

// The operation rows. Group k of operations (by equal Job_ID) must be the operations
// of work order k; each operation's Job_ID cell shares the text of its work order's.
void readOperationRows(ProgramState& s, RowSource& tasks)
{
    const int n = s.JobTable.rowCount();
    const TaskFields f(tasks);
    Repeats repeats;
    int k = 0;
    QString current;
    while (tasks.next()) {
        const int r = s.OperationTable.rowCount();
        s.OperationTable.appendRows();
        const QVariant jobId = f.jobId();
        fillOperationRow(s, f, r, jobId, repeats);
        const QString id = cellText(jobId);
        if (r == 0 || id != current) {
            ++k;
            if (k > n || s.JobTable.text(k - 1, JobColumn::Id) != id) {
                s.dialogs().messageBox(QStringLiteral("Error: Operations of work order ") + id +
                                       QStringLiteral(" have no work order in their place"));
                throw DataReadError("operations out of place");
            }
            s.JobOpRowEnds[k] = s.JobOpRowEnds[k - 1];
            current = id;
        }
        s.JobOpRowEnds[k] += 1;
        const QVariant& own = s.JobTable.value(k - 1, JobColumn::Id);
        if (jobId.typeId() == QMetaType::QString && own.typeId() == QMetaType::QString)
            s.OperationTable.setValue(r, OperationColumn::JobId, own);
    }
    if (k != n) {
        const QString id = s.JobTable.text(k, JobColumn::Id);
        s.dialogs().messageBox(QStringLiteral("Error: No operations for work order ") + id);
        throw DataReadError("work order without operations");
    }
}

// What a successful read does last: the planner hears of dates that are no dates.
bool finishRead(ProgramState& s, const QStringList& notes)
{
    if (!notes.isEmpty())
        s.dialogs().messageBox(listMessage(
            QStringLiteral("Warning: these dates are no dates; the work orders are read without them:"),
            notes));
    s.JobLinkTable.redim(0, JobLinkColumn::Count, false);
    s.InputCollected = TruthTrue;
    return true;
}

// Empties the tables, with room for the rows expected (hints: 0 when unknown). A work
// order's name, ID and sales order are usually texts of its own; an operation's Job_ID
// shares its work order's, one text per work order.
void clearWorkOrderTables(ProgramState& s, int expectedJobs, int expectedTasks)
{
    s.JobTable.redim(0, JobColumn::Count, false);
    s.JobLocateTable.redim(0, JobLocateColumn::Count, false);
    s.OperationTable.redim(0, OperationColumn::Count, false);
    s.JobTable.reserveRows(expectedJobs);
    s.JobTable.reserveTexts(3 * expectedJobs);
    s.JobLocateTable.reserveRows(expectedJobs);
    s.JobLocateTable.reserveTexts(expectedJobs);
    s.OperationTable.reserveRows(expectedTasks);
    s.OperationTable.reserveTexts(expectedJobs);
}

enum class LocateOrder { Unsorted, ByIdAlready };

// Marks the columns the tables have and sorts the locate table, once the work orders are
// in. A read that proved its IDs rising, as texts compared character by character, has
// them in the order the sort would give.
void noteWorkOrderColumns(ProgramState& s, bool hasRevenue, LocateOrder order)
{
    s.HasSalesOrderColumn = TruthTrue;
    s.HasRevenueColumn = toTruth(hasRevenue);
    if (order == LocateOrder::Unsorted)
        s.JobLocateTable.sort(
            {{JobLocateColumn::WorkOrderId, GridTable::Order::Ascending, GridTable::Compare::Text}});
}

bool readJobsAndTasks(ProgramState& s, RowSource& jobs, RowSource& tasks, int expectedJobs, int expectedTasks)
{
    QStringList notes;
    try {
        clearWorkOrderTables(s, expectedJobs, expectedTasks);
        const bool hasRevenue = jobs.hasFieldExact(QStringLiteral("Revenue"));
        readJobRows(s, jobs, expectedJobs, hasRevenue, notes);
        const int n = s.JobTable.rowCount();
        s.JobOpRowEnds.assign(std::size_t(n) + 1, 0);
        if (n > 0) {
            noteWorkOrderColumns(s, hasRevenue, LocateOrder::Unsorted);
            readOperationRows(s, tasks);
        }
    } catch (const NamedReadError& e) {
        s.dialogs().messageBox(QStringLiteral("Error: ") + e.text());
        return false;
    } catch (const DataReadError&) {
        return false;
    }
    return finishRead(s, notes);
}

// A merged read gives up, without a message, at the first value it cannot vouch for.
class MergeUnproven
{
};

// The operations of a merged read, one at a time, each checked to come after the one
// before in (Job_ID, Task_Num).
class RisingTasks
{
public:
    explicit RisingTasks(RowSource& tasks) : tasks_(tasks), fields_(tasks) { advance(); }
    const TaskFields& fields() const { return fields_; }
    bool atEnd() const { return atEnd_; }
    const QVariant& jobId() const { return jobId_; }
    // Whether this operation has the Job_ID of the one before (the same text).
    bool repeatsJobId() const { return order_.firstKeyRepeated(); }
    void advance()
    {
        atEnd_ = !tasks_.next();
        if (atEnd_)
            return;
        jobId_ = fields_.jobId();
        // A number or blob may still match a text ID once the database converts it.
        if (!jobId_.isNull() && jobId_.typeId() != QMetaType::QString)
            throw MergeUnproven();
        if (!order_.follow({jobId_, fields_.taskNum()}))
            throw MergeUnproven();
    }

private:
    RowSource& tasks_;
    const TaskFields fields_;
    RisingKeys order_;
    QVariant jobId_;
    bool atEnd_ = false;
};

// How an operation's Job_ID stands against a work order's ID (texts, or none for the
// operation; the fields compare texts as they are, see openMergedRead).
SqlOrder idOrder(const QVariant& taskJobId, const QVariant& id)
{
    const SqlOrder order = sqlOrder(taskJobId, id);
    if (order == SqlOrder::Unknown)
        throw MergeUnproven();
    return order;
}

// The work orders that have operations and the operations that have a work order, read
// in the order the tables hand them out and merged on Job_ID: when both stand in
// strictly rising keys, this is exactly what the IN lists and ORDER BY would give.
void readMergedRows(ProgramState& s, RowSource& jobs, RowSource& tasks, int expectedJobs, int expectedTasks,
                    QStringList& notes)
{
    clearWorkOrderTables(s, expectedJobs, expectedTasks);
    const JobFields f(jobs);
    if (f.firstMissing())
        throw MergeUnproven();
    const bool hasRevenue = jobs.hasFieldExact(QStringLiteral("Revenue"));
    s.JobOpRowEnds.assign(1, 0);
    Repeats jobRepeats, taskRepeats;
    RisingKeys jobOrder;
    RisingTasks task(tasks);
    while (jobs.next()) {
        const QVariant id = f.id();
        if (id.typeId() != QMetaType::QString || !jobOrder.follow({id}))
            throw MergeUnproven();
        // Operations whose work order is missing are left out.
        SqlOrder order = SqlOrder::Unknown;
        while (!task.atEnd() && (order = idOrder(task.jobId(), id)) == SqlOrder::Before)
            task.advance();
        if (task.atEnd() || order != SqlOrder::Same)
            continue; // a work order without operations
        const int r = s.JobTable.rowCount();
        s.JobTable.appendRows();
        s.JobLocateTable.appendRows();
        fillJobRow(s, f, r, id, hasRevenue, jobRepeats, notes);
        int ends = s.JobOpRowEnds.back();
        // The first operation has this ID; each next one has it when it repeats the
        // Job_ID of the one before, or else when it compares the same.
        do {
            const int op = s.OperationTable.rowCount();
            s.OperationTable.appendRows();
            fillOperationRow(s, task.fields(), op, id, taskRepeats);
            ++ends;
            task.advance();
        } while (!task.atEnd() && (task.repeatsJobId() || idOrder(task.jobId(), id) == SqlOrder::Same));
        s.JobOpRowEnds.push_back(ends);
    }
    if (s.JobTable.rowCount() > 0)
        noteWorkOrderColumns(s, hasRevenue, LocateOrder::ByIdAlready);
}

// The merged read. False, with the program state as it was (the tables aside, which
// every read fills afresh), when the rows cannot be vouched for.
bool readInTableOrder(ProgramState& s, RowSource& jobs, RowSource& tasks, int expectedJobs, int expectedTasks)
{
    const auto flags = std::pair(s.HasSalesOrderColumn, s.HasRevenueColumn);
    std::vector<int> rowEnds;
    rowEnds.swap(s.JobOpRowEnds);
    QStringList notes;
    try {
        readMergedRows(s, jobs, tasks, expectedJobs, expectedTasks, notes);
        return finishRead(s, notes);
    } catch (const MergeUnproven&) {
    } catch (const DataReadError&) {
        // The designed read meets the same fault and names it.
    }
    rowEnds.swap(s.JobOpRowEnds);
    std::tie(s.HasSalesOrderColumn, s.HasRevenueColumn) = flags;
    return false;
}

// The number of rows of a table, a hint for reserving room; 0 when it cannot be read.
int tableRowCount(InputDatabase& db, const QString& table)
{
    const auto rs = db.select(QStringLiteral("SELECT count(*) FROM ") + table);
    return rs && rs->rowCount() == 1 ? rs->value(0, 0).toInt() : 0;
}

// The two tables' fields a load reads, for a merged read.
const char* const JobFieldList =
    "Job_Name, Job_ID, \"Select\", Priority, Penalty, Release_Date, Due_Date, Qty, "
    "Demand, Customer_Name, Job_Type, Job_Description, Sales_Order";
const char* const TaskFieldList = "Job_ID, Task_Num, Task_Description, SetupTime, CycleTime, QtyForSetup, "
                                  "Preceded_By, External_Preced, ResRqmts, BatchSize, BatchType, ESTime, "
                                  "SameResource";

// Whether the last stored work order holds the greatest ID. Saving an edited work order
// writes its rows again at the end, so its table is no longer in ID order, and a merged
// read would find that out only at its last row, after reading everything once for
// nothing. This only chooses the read to try first: the merged read still proves its
// order row by row. True when the database cannot answer.
bool lastWorkOrderHoldsGreatestId(InputDatabase& db)
{
    const auto rs = db.select(QStringLiteral("SELECT (SELECT Job_ID FROM Jobs ORDER BY rowid DESC LIMIT 1) "
                                             "IS (SELECT max(Job_ID) FROM Jobs)"));
    return !rs || rs->rowCount() != 1 || rs->value(0, 0).toInt() != 0;
}

// The first row of Jobs, counted in stored order from 1, whose Job_ID is empty: both
// reads would leave it out without a word. 0 when there is none (or the table cannot
// tell, when its read fails as designed).
int firstRowWithoutId(InputDatabase& db)
{
    const auto rs =
        db.select(QStringLiteral("SELECT count(*) FROM Jobs WHERE rowid <= (SELECT rowid FROM Jobs "
                                 "WHERE Job_ID IS NULL OR trim(Job_ID) = '' ORDER BY rowid LIMIT 1)"));
    return rs && rs->rowCount() == 1 ? rs->value(0, 0).toInt() : 0;
}

// What the selection of the work orders lacks, as a line for its failure message: the
// table or the field its statements need; empty when neither is missing.
QString queryFault(InputDatabase& db)
{
    try {
        RequireColumns(db, QStringLiteral("Jobs"), {QStringLiteral("Job_ID")});
        RequireColumns(db, QStringLiteral("TASKS"), {QStringLiteral("Job_ID"), QStringLiteral("Task_Num")});
    } catch (const NamedReadError& e) {
        return QStringLiteral("\r\n") + e.text();
    }
    return QString();
}

struct MergedRead
{
    std::unique_ptr<RowSource> jobs, tasks;
};

// Both tables as they stand, when a merge on Job_ID can give what the IN lists give:
// ordinary tables that order and compare their fields by stored value, and Job_ID fields
// that compare texts as they are (no numeric conversion on either side). Only the fields
// the load reads; a table without one of them takes the designed read, which names the
// failure.
std::optional<MergedRead> openMergedRead(InputDatabase& db)
{
    const QString jobsTable = QStringLiteral("Jobs"), tasksTable = QStringLiteral("TASKS");
    const auto jobColumns = DeclaredColumnsOf(db, jobsTable);
    const auto taskColumns = DeclaredColumnsOf(db, tasksTable);
    if (!jobColumns || !taskColumns || !OrdersByStoredValues(db, jobsTable) ||
        !OrdersByStoredValues(db, tasksTable) || !jobColumns->comparesTextAsIs(QStringLiteral("Job_ID")) ||
        !taskColumns->comparesTextAsIs(QStringLiteral("Job_ID")) || !lastWorkOrderHoldsGreatestId(db))
        return std::nullopt;
    // Revenue is read only from a field of exactly that name, as in the designed read.
    QString jobFields = QString::fromLatin1(JobFieldList);
    if (jobColumns->names.contains(QStringLiteral("Revenue"), Qt::CaseSensitive))
        jobFields += QStringLiteral(", Revenue AS Revenue");
    MergedRead read;
    read.jobs = db.selectRows(QStringLiteral("SELECT ") + jobFields + QStringLiteral(" FROM Jobs"));
    read.tasks = db.selectRows(QStringLiteral("SELECT ") + QString::fromLatin1(TaskFieldList) +
                               QStringLiteral(" FROM TASKS"));
    if (!read.jobs || !read.tasks)
        return std::nullopt;
    return read;
}

} // namespace

bool ReadJobsAndTasks(ProgramState& s, const RecordSet& jobs, const RecordSet& tasks)
{
    RecordSetRows jobRows(jobs), taskRows(tasks);
    return readJobsAndTasks(s, jobRows, taskRows, jobs.rowCount(), tasks.rowCount());
}

bool OpenJobAndTaskTables(ProgramState& s)
{
    if (!s.InputDbConnection) {
        s.dialogs().messageBox(QStringLiteral("Error in opening Access input file"));
        return false;
    }
    InputDatabase& db = *s.InputDbConnection;
    if (const int row = firstRowWithoutId(db)) {
        s.dialogs().messageBox(QStringLiteral("Error: Jobs row %1, Job_ID: no value").arg(row));
        return false;
    }
    const int expectedJobs = tableRowCount(db, QStringLiteral("Jobs"));
    const int expectedTasks = tableRowCount(db, QStringLiteral("TASKS"));
    // Tables written in ID order (as generated or imported) need neither the database's
    // sort of every whole row, which spills to temporary storage, nor its IN lists.
    if (const auto merge = openMergedRead(db)) {
        if (readInTableOrder(s, *merge->jobs, *merge->tasks, expectedJobs, expectedTasks))
            return true;
    }
    // An uncorrelated IN list is built once; a correlated EXISTS would scan the other
    // table once per row, which grows with the square of the shop's size.
    const auto jobs = db.selectRows(
        QStringLiteral("SELECT * FROM Jobs WHERE Job_ID IN (SELECT Job_ID FROM TASKS) ORDER BY Job_ID"));
    const auto tasks = db.selectRows(QStringLiteral(
        "SELECT * FROM TASKS WHERE Job_ID IN (SELECT Job_ID FROM Jobs) ORDER BY Job_ID, Task_Num"));
    if (!jobs || !tasks) {
        s.dialogs().messageBox(QStringLiteral("Error in opening Access input file") + queryFault(db));
        return false;
    }
    // The rows are read straight into the tables, never held twice.
    return readJobsAndTasks(s, *jobs, *tasks, expectedJobs, expectedTasks);
}
