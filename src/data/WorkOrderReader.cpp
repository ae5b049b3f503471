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
    t.setValue(r, 6, 1);
    t.setValue(r, 12, 1);
    t.setValue(r, 13, QString());
    t.setValue(r, 14, QString());
    t.setValue(r, 0, r + 1);
    t.setValue(r, 1, field("Job_Name"));
    t.setValue(r, 2, field("Job_ID"));
    t.setValue(r, 3, storedTruth(field("Select")));
    t.setValue(r, 4, numberOr(field("Priority"), 1));
    t.setValue(r, 5, numberOr(field("Penalty"), 0));
    t.setValue(r, 7, storedDate(field("Release_Date")));
    t.setValue(r, 8, storedDate(field("Due_Date")));
    noteNoDate(notes, jobs, r, "Release_Date");
    noteNoDate(notes, jobs, r, "Due_Date");
    t.setValue(r, 9, numberOr(field("Qty"), 1));
    t.setValue(r, 10, storedOr(field("Demand"), 0));
    t.setValue(r, 11, r + 1);
    t.setValue(r, 15, textOrEmpty(field("Customer_Name")));
    t.setValue(r, 16, textOrEmpty(field("Job_Type")));
    t.setValue(r, 17, textOrEmpty(field("Job_Description")));
    t.setValue(r, 18, textOrEmpty(field("Sales_Order")));
    const bool revenue = isTrue(s.HasRevenueColumn) && !field("Revenue").isNull();
    t.setValue(r, 19, revenue ? QVariant(leadingNumber(field("Revenue"))) : QVariant(0));

    s.JobLocateTable.setValue(r, 0, r + 1);
    s.JobLocateTable.setValue(r, 1, field("Job_ID"));
}

void fillOperationRow(ProgramState& s, const RecordSet& tasks, int r)
{
    GridTable& t = s.OperationTable;
    auto field = [&](const char* name) -> const QVariant& {
        return tasks.value(r, QString::fromLatin1(name));
    };
    t.setValue(r, 0, field("Job_ID"));
    t.setValue(r, 1, field("Task_Num"));
    t.setValue(r, 2, textOrEmpty(field("Task_Description")));
    t.setValue(r, 3, storedOr(field("SetupTime"), 0));
    t.setValue(r, 4, field("CycleTime"));
    t.setValue(r, 5, storedOr(field("QtyForSetup"), 0));
    t.setValue(r, 6, textOrEmpty(field("Preceded_By")));
    t.setValue(r, 7, textOrEmpty(field("External_Preced")));
    t.setValue(r, 8, textOrEmpty(field("ResRqmts")));
    t.setValue(r, 9, numberOr(field("BatchSize"), 1));
    t.setValue(r, 10, numberOr(field("BatchType"), 0));
    t.setValue(r, 11, storedDateOrValue(field("ESTime")));
    t.setValue(r, 12, storedTruthOr(field("SameResource"), 0));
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
            if (k > n || s.JobTable.text(k - 1, 2) != id) {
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
        const QString id = s.JobTable.text(k, 2);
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
        s.JobTable.redim(n, 20, false);
        s.JobLocateTable.redim(n, 3, false);
        s.JobOpRowEnds.assign(std::size_t(n) + 1, 0);
        if (n == 0) {
            s.OperationTable.redim(0, 14, false);
        } else {
            s.HasSalesOrderColumn = TruthTrue;
            s.HasRevenueColumn = toTruth(jobs.hasFieldExact(QStringLiteral("Revenue")));
            checkUniqueIds(s, jobs);
            for (int r = 0; r < n; ++r)
                fillJobRow(s, jobs, r, notes);
            s.JobLocateTable.sort({{1, GridTable::Order::Ascending, GridTable::Compare::Text}});

            s.OperationTable.redim(tasks.rowCount(), 14, false);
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
    s.JobLinkTable.redim(0, 2, false);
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
