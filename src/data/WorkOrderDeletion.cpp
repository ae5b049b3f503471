/*
 * Builds the input tables as they stand without a set of work orders, removes those work orders
 * from the database, and installs the built tables. tablesWithoutJobs only reads the state and
 * returns copies, and replaceInputTables moves them in. The jobs are renumbered 1..n in Job ID
 * order, and the operations are sorted the same way, so that JobOpRowEnds can be rebuilt by
 * walking both lists in step.
 */
#include "data/WorkOrderDeletion.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/WorkOrderRows.h"

#include <QSet>

namespace {

// The rows of `table` whose text in `column` is in `keep` (or not in `drop`).
GridTable filteredRows(const GridTable& table, int column, const std::function<bool(const QString&)>& kept)
{
    // The kept row indexes are gathered first, so the output table can be sized exactly.
    std::vector<int> rows;
    rows.reserve(std::size_t(table.rowCount()));
    for (int r = 0; r < table.rowCount(); ++r)
        if (kept(table.text(r, column)))
            rows.push_back(r);
    GridTable out(int(rows.size()), table.columnCount());
    for (int i = 0; i < int(rows.size()); ++i)
        for (int c = 0; c < table.columnCount(); ++c)
            out.setValue(i, c, table.value(rows[std::size_t(i)], c));
    return out;
}

} // namespace

InputTablesAfterDeletion tablesWithoutJobs(const ProgramState& s, const QStringList& ids,
                                           DateSerial startDate)
{
    // IDs match as exact text; a repeated ID counts once.
    const QSet<QString> deleted(ids.begin(), ids.end());
    InputTablesAfterDeletion t;
    t.jobs =
        filteredRows(s.JobTable, JobColumn::Id, [&](const QString& id) { return !deleted.contains(id); });
    // After the sort, RowIndex and Seq are both rewritten to the position, 1..n.
    t.jobs.sort({{JobColumn::Id, GridTable::Order::Ascending, GridTable::Compare::Text}});
    QSet<QString> remaining;
    const int n = t.jobs.rowCount();
    t.locate = GridTable(n, JobLocateColumn::Count);
    t.starts = GridTable(n, JobStartDateColumn::Count);
    const QDateTime start = fromSerial(startDate);
    for (int k = 0; k < n; ++k) {
        t.jobs.setValue(k, JobColumn::RowIndex, k + 1);
        t.jobs.setValue(k, JobColumn::Seq, k + 1);
        remaining.insert(t.jobs.text(k, JobColumn::Id));
        t.locate.setValue(k, JobLocateColumn::RowIndex, k + 1);
        t.locate.setValue(k, JobLocateColumn::WorkOrderId, t.jobs.value(k, JobColumn::Id));
        t.locate.setValue(k, JobLocateColumn::Select, t.jobs.value(k, JobColumn::Select));
        t.starts.setValue(k, JobStartDateColumn::RowIndex, k + 1);
        // Every remaining job gets the same start date.
        t.starts.setValue(k, JobStartDateColumn::StartDate, start);
    }

    t.operations = filteredRows(s.OperationTable, OperationColumn::JobId,
                                [&](const QString& id) { return remaining.contains(id); });
    t.operations.sort({{OperationColumn::JobId, GridTable::Order::Ascending, GridTable::Compare::Text},
                       {OperationColumn::TaskNum, GridTable::Order::Ascending, GridTable::Compare::Number}});
    // Each work order's range by matching its ID against the sorted operations, so that
    // one without operations gets an empty range and the later ranges stay right.
    t.rowEnds.assign(std::size_t(n) + 1, 0);
    int row = 0;
    for (int k = 0; k < n; ++k) {
        const QString id = t.jobs.text(k, JobColumn::Id);
        while (row < t.operations.rowCount() && t.operations.text(row, OperationColumn::JobId) == id)
            ++row;
        t.rowEnds[std::size_t(k) + 1] = row;
    }
    return t;
}

bool DeleteJobsFromAccess(ProgramState& s, const QStringList& ids)
{
    // The rows the load reads as these work orders; one statement per table, whatever
    // the number of IDs.
    const QSet<QString> deleted(ids.begin(), ids.end());
    const bool done = WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        WorkOrderRows jobs(QStringLiteral("Jobs")), tasks(QStringLiteral("TASKS"));
        // The && chain stops at the first step that fails, and that false becomes the result of
        // WriteInTransaction.
        return jobs.pick(db, deleted) && tasks.pick(db, deleted) && jobs.deleteAll(db) && tasks.deleteAll(db);
    });
    if (!done) {
        // The message carries the connection's database reason.
        s.dialogs().messageBox(withDatabaseReason(
            QStringLiteral("Failed to delete from file\r\nOperation cancelled"), s.InputDbConnection.get()));
        return false;
    }
    s.dialogs().messageBox(QStringLiteral("Project(s) deleted from Access file"));
    return true;
}

void replaceInputTables(ProgramState& s, InputTablesAfterDeletion&& t)
{
    const int n = t.jobs.rowCount();
    s.JobTable = std::move(t.jobs);
    s.OperationTable = std::move(t.operations);
    s.JobLocateTable = std::move(t.locate);
    s.JobStartDateTable = std::move(t.starts);
    s.JobOpRowEnds = std::move(t.rowEnds);
    // Records are reset to defaults, with index 0 plus one per job whose RowIndex is its new
    // number.
    s.JobRecords.assign(std::size_t(n) + 1, JobRecord{});
    for (int k = 1; k <= n; ++k)
        s.JobRecords[std::size_t(k)].RowIndex = k;
    // The views of the last schedule would read records that are gone.
    s.ScheduleAvailable = TruthFalse;
    // Each run window is unloaded.
    for (Window w : RunWindows)
        s.windows().unload(w);
}

DateSerial deletionStartDate(const ProgramState& s, DateSerial now)
{
    // A StartTimeText that does not parse falls back to now.
    return parseDateTime(s.StartTimeText, s.DayFirstDates).value_or(now);
}
