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

// A date field that holds something that is no date (2027-02-30) leaves its cell empty,
// as designed; the work order and the field are noted for the planner.
void noteNoDate(QStringList& notes, const RecordSet& jobs, int r, const char* name)
{
    const QVariant& v = jobs.value(r, QString::fromLatin1(name));
    if (!v.isNull() && !cellText(v).trimmed().isEmpty() && storedDate(v).isNull())
        notes << QStringLiteral("Work order %1, %2: \"%3\"")
                     .arg(cellText(jobs.value(r, QStringLiteral("Job_ID"))), QLatin1String(name),
                          cellText(v));
}

void fillJobRow(ProgramState& s, const RecordSet& jobs, int r, QStringList& notes)
{
    GridTable& t = s.JobTable;
    auto field = [&](const char* name) -> const QVariant& {
        return jobs.value(r, QString::fromLatin1(name));
    };
    using namespace JobColumn;
    t.setValue(r, PenaltyOld, 1);
    t.setValue(r, Splits, 1);
    t.setValue(r, StartTime, QString());
    t.setValue(r, FinishTime, QString());
    t.setValue(r, RowIndex, r + 1);
    t.setValue(r, Name, field("Job_Name"));
    t.setValue(r, Id, field("Job_ID"));
    t.setValue(r, Select, storedTruth(field("Select")));
    t.setValue(r, Priority, numberOr(field("Priority"), 1));
    t.setValue(r, Penalty, numberOr(field("Penalty"), 0));
    t.setValue(r, ReleaseDate, storedDate(field("Release_Date")));
    t.setValue(r, DueDate, storedDate(field("Due_Date")));
    noteNoDate(notes, jobs, r, "Release_Date");
    noteNoDate(notes, jobs, r, "Due_Date");
    t.setValue(r, Qty, numberOr(field("Qty"), 1));
    t.setValue(r, DemandRate, storedOr(field("Demand"), 0));
    t.setValue(r, Seq, r + 1);
    t.setValue(r, Customer, textOrEmpty(field("Customer_Name")));
    t.setValue(r, PartNumber, textOrEmpty(field("Job_Type")));
    t.setValue(r, PartDescription, textOrEmpty(field("Job_Description")));
    t.setValue(r, SalesOrder, textOrEmpty(field("Sales_Order")));
    const bool revenue = isTrue(s.HasRevenueColumn) && !field("Revenue").isNull();
    t.setValue(r, Revenue, revenue ? QVariant(leadingNumber(field("Revenue"))) : QVariant(0));

    s.JobLocateTable.setValue(r, JobLocateColumn::RowIndex, r + 1);
    s.JobLocateTable.setValue(r, JobLocateColumn::WorkOrderId, field("Job_ID"));
}

void fillOperationRow(ProgramState& s, const RecordSet& tasks, int r)
{
    GridTable& t = s.OperationTable;
    auto field = [&](const char* name) -> const QVariant& {
        return tasks.value(r, QString::fromLatin1(name));
    };
    using namespace OperationColumn;
    t.setValue(r, JobId, field("Job_ID"));
    t.setValue(r, TaskNum, field("Task_Num"));
    t.setValue(r, TaskDesc, textOrEmpty(field("Task_Description")));
    t.setValue(r, SetupTime, storedOr(field("SetupTime"), 0));
    t.setValue(r, CycleTime, field("CycleTime"));
    t.setValue(r, QtyForSetup, storedOr(field("QtyForSetup"), 0));
    t.setValue(r, Predecessors, textOrEmpty(field("Preceded_By")));
    t.setValue(r, ExtPreced, textOrEmpty(field("External_Preced")));
    t.setValue(r, ResRqmt, textOrEmpty(field("ResRqmts")));
    t.setValue(r, BatchSize, numberOr(field("BatchSize"), 1));
    t.setValue(r, BatchType, numberOr(field("BatchType"), 0));
    t.setValue(r, ESTime, storedDateOrValue(field("ESTime")));
    t.setValue(r, SameResource, storedTruthOr(field("SameResource"), 0));
}

QString idText(const QVariant& v)
{
    return cellText(v);
}

// Fails with a message naming the first Job_ID that occurs twice.
void checkUniqueIds(ProgramState& s, const RecordSet& jobs)
{
    QSet<QString> seen;
    for (int r = 0; r < jobs.rowCount(); ++r) {
        const QString id = idText(jobs.value(r, QStringLiteral("Job_ID")));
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
    for (int r = 0; r < tasks.rowCount(); ++r) {
        const QString id = idText(tasks.value(r, QStringLiteral("Job_ID")));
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
            for (int r = 0; r < n; ++r)
                fillJobRow(s, jobs, r, notes);
            s.JobLocateTable.sort(
                {{JobLocateColumn::WorkOrderId, GridTable::Order::Ascending, GridTable::Compare::Text}});

            s.OperationTable.redim(tasks.rowCount(), OperationColumn::Count, false);
            for (int r = 0; r < tasks.rowCount(); ++r)
                fillOperationRow(s, tasks, r);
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
