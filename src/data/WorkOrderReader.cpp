#include "data/WorkOrderReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"

#include <QSet>

namespace {

QVariant numberOr(const QVariant& v, int whenNull)
{
    return v.isNull() ? QVariant(whenNull) : QVariant(leadingNumber(v));
}

QVariant textOrEmpty(const QVariant& v)
{
    return storedOr(v, QString());
}

// A record set's field, by the position looked up once for all its rows: a table of
// many work orders would otherwise search the field names for every cell.
class Field
{
public:
    Field(const RecordSet& set, const char* name)
        : set_(set), name_(name), at_(set.fieldIndex(QString::fromLatin1(name)))
    {
    }
    const char* name() const { return name_; }
    // Throws DataReadError naming the field when the set has no such field.
    const QVariant& operator()(int row) const
    {
        if (at_ < 0)
            throw DataReadError(std::string("missing field ") + name_);
        return set_.value(row, at_);
    }

private:
    const RecordSet& set_;
    const char* name_;
    int at_;
};

struct JobFields
{
    explicit JobFields(const RecordSet& jobs) : jobs(jobs) {}
    const RecordSet& jobs;
    Field name{jobs, "Job_Name"}, id{jobs, "Job_ID"}, select{jobs, "Select"}, priority{jobs, "Priority"},
        penalty{jobs, "Penalty"}, release{jobs, "Release_Date"}, due{jobs, "Due_Date"}, qty{jobs, "Qty"},
        demand{jobs, "Demand"}, customer{jobs, "Customer_Name"}, type{jobs, "Job_Type"},
        description{jobs, "Job_Description"}, salesOrder{jobs, "Sales_Order"}, revenue{jobs, "Revenue"};
};

struct TaskFields
{
    explicit TaskFields(const RecordSet& tasks) : tasks(tasks) {}
    const RecordSet& tasks;
    Field jobId{tasks, "Job_ID"}, taskNum{tasks, "Task_Num"}, description{tasks, "Task_Description"},
        setup{tasks, "SetupTime"}, cycle{tasks, "CycleTime"}, qtyForSetup{tasks, "QtyForSetup"},
        precededBy{tasks, "Preceded_By"}, external{tasks, "External_Preced"}, resRqmts{tasks, "ResRqmts"},
        batchSize{tasks, "BatchSize"}, batchType{tasks, "BatchType"}, esTime{tasks, "ESTime"},
        sameResource{tasks, "SameResource"};
};

// A date field that holds something that is no date (2027-02-30) leaves its cell empty,
// as designed; the work order and the field are noted for the planner.
void noteNoDate(QStringList& notes, const JobFields& f, int r, const Field& date)
{
    const QVariant& v = date(r);
    if (!v.isNull() && !cellText(v).trimmed().isEmpty() && storedDate(v).isNull())
        notes << QStringLiteral("Work order %1, %2: \"%3\"")
                     .arg(cellText(f.id(r)), QLatin1String(date.name()), cellText(v));
}

void fillJobRow(ProgramState& s, const JobFields& f, int r, QStringList& notes)
{
    GridTable& t = s.JobTable;
    using namespace JobColumn;
    t.setValue(r, PenaltyOld, 1);
    t.setValue(r, Splits, 1);
    t.setValue(r, StartTime, QString());
    t.setValue(r, FinishTime, QString());
    t.setValue(r, RowIndex, r + 1);
    t.setValue(r, Name, f.name(r));
    t.setValue(r, Id, f.id(r));
    t.setValue(r, Select, storedTruth(f.select(r)));
    t.setValue(r, Priority, numberOr(f.priority(r), 1));
    t.setValue(r, Penalty, numberOr(f.penalty(r), 0));
    t.setValue(r, ReleaseDate, storedDate(f.release(r)));
    t.setValue(r, DueDate, storedDate(f.due(r)));
    noteNoDate(notes, f, r, f.release);
    noteNoDate(notes, f, r, f.due);
    t.setValue(r, Qty, numberOr(f.qty(r), 1));
    t.setValue(r, DemandRate, storedOr(f.demand(r), 0));
    t.setValue(r, Seq, r + 1);
    t.setValue(r, Customer, textOrEmpty(f.customer(r)));
    t.setValue(r, PartNumber, textOrEmpty(f.type(r)));
    t.setValue(r, PartDescription, textOrEmpty(f.description(r)));
    t.setValue(r, SalesOrder, textOrEmpty(f.salesOrder(r)));
    const bool revenue = isTrue(s.HasRevenueColumn) && !f.revenue(r).isNull();
    t.setValue(r, Revenue, revenue ? QVariant(leadingNumber(f.revenue(r))) : QVariant(0));

    s.JobLocateTable.setValue(r, JobLocateColumn::RowIndex, r + 1);
    s.JobLocateTable.setValue(r, JobLocateColumn::WorkOrderId, f.id(r));
}

void fillOperationRow(ProgramState& s, const TaskFields& f, int r)
{
    GridTable& t = s.OperationTable;
    using namespace OperationColumn;
    t.setValue(r, JobId, f.jobId(r));
    t.setValue(r, TaskNum, f.taskNum(r));
    t.setValue(r, TaskDesc, textOrEmpty(f.description(r)));
    t.setValue(r, SetupTime, storedOr(f.setup(r), 0));
    t.setValue(r, CycleTime, f.cycle(r));
    t.setValue(r, QtyForSetup, storedOr(f.qtyForSetup(r), 0));
    t.setValue(r, Predecessors, textOrEmpty(f.precededBy(r)));
    t.setValue(r, ExtPreced, textOrEmpty(f.external(r)));
    t.setValue(r, ResRqmt, textOrEmpty(f.resRqmts(r)));
    t.setValue(r, BatchSize, numberOr(f.batchSize(r), 1));
    t.setValue(r, BatchType, numberOr(f.batchType(r), 0));
    t.setValue(r, ESTime, storedDateOrValue(f.esTime(r)));
    t.setValue(r, SameResource, storedTruthOr(f.sameResource(r), 0));
}

QString idText(const QVariant& v)
{
    return cellText(v);
}

// Fails with a message naming the first Job_ID that occurs twice.
void checkUniqueIds(ProgramState& s, const RecordSet& jobs)
{
    QSet<QString> seen;
    seen.reserve(jobs.rowCount());
    const Field jobId(jobs, "Job_ID");
    for (int r = 0; r < jobs.rowCount(); ++r) {
        const QString id = idText(jobId(r));
        if (seen.contains(id)) {
            s.dialogs().messageBox(QStringLiteral("Error: Duplicate Work Order ID ") + id);
            throw DataReadError("duplicate work order");
        }
        seen.insert(id);
    }
}

// Group k of operations (by equal Job_ID) must be the operations of work order k.
void fillRowEnds(ProgramState& s, const RecordSet& tasks)
{
    const int n = s.JobTable.rowCount();
    int k = 0;
    QString current;
    const Field jobId(tasks, "Job_ID");
    for (int r = 0; r < tasks.rowCount(); ++r) {
        const QString id = idText(jobId(r));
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
    }
    if (k != n) {
        const QString id = s.JobTable.text(k, JobColumn::Id);
        s.dialogs().messageBox(QStringLiteral("Error: No operations for work order ") + id);
        throw DataReadError("work order without operations");
    }
}

} // namespace

bool ReadJobsAndTasks(ProgramState& s, const RecordSet& jobs, const RecordSet& tasks)
{
    QStringList notes;
    try {
        const int n = jobs.rowCount();
        s.JobTable.redim(n, JobColumn::Count, false);
        s.JobLocateTable.redim(n, JobLocateColumn::Count, false);
        s.JobOpRowEnds.assign(std::size_t(n) + 1, 0);
        if (n == 0) {
            s.OperationTable.redim(0, OperationColumn::Count, false);
        } else {
            s.HasSalesOrderColumn = TruthTrue;
            s.HasRevenueColumn = toTruth(jobs.hasFieldExact(QStringLiteral("Revenue")));
            checkUniqueIds(s, jobs);
            const JobFields jobFields(jobs);
            for (int r = 0; r < n; ++r)
                fillJobRow(s, jobFields, r, notes);
            s.JobLocateTable.sort(
                {{JobLocateColumn::WorkOrderId, GridTable::Order::Ascending, GridTable::Compare::Text}});

            s.OperationTable.redim(tasks.rowCount(), OperationColumn::Count, false);
            const TaskFields taskFields(tasks);
            for (int r = 0; r < tasks.rowCount(); ++r)
                fillOperationRow(s, taskFields, r);
            fillRowEnds(s, tasks);
        }
    } catch (const DataReadError&) {
        return false;
    }
    if (!notes.isEmpty())
        s.dialogs().messageBox(listMessage(
            QStringLiteral("Warning: these dates are no dates; the work orders are read without them:"),
            notes));
    s.JobLinkTable.redim(0, JobLinkColumn::Count, false);
    s.InputCollected = TruthTrue;
    return true;
}

bool OpenJobAndTaskTables(ProgramState& s)
{
    std::optional<RecordSet> jobs, tasks;
    if (s.InputDbConnection) {
        // An uncorrelated IN list is built once; a correlated EXISTS would scan the other
        // table once per row, which grows with the square of the shop's size.
        jobs = s.InputDbConnection->select(
            QStringLiteral("SELECT * FROM Jobs WHERE Job_ID IN (SELECT Job_ID FROM TASKS) ORDER BY Job_ID"));
        tasks = s.InputDbConnection->select(QStringLiteral(
            "SELECT * FROM TASKS WHERE Job_ID IN (SELECT Job_ID FROM Jobs) ORDER BY Job_ID, Task_Num"));
    }
    if (!jobs || !tasks) {
        s.dialogs().messageBox(QStringLiteral("Error in opening Access input file"));
        return false;
    }
    return ReadJobsAndTasks(s, *jobs, *tasks);
}
