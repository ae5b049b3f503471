/*
 * Snapshots the Jobs and TASKS tables so a test can compare them before and after a save, keying
 * rows by the work order and operation the load reads them as, and offers small lookups into
 * ProgramState's tables. storedTable renders each cell as its SQLite type and hex bytes, keeps
 * only chosen columns of owned work orders under an "ID/operation#place" key, and keeps every
 * other row whole by rowid. storedShop lists the work orders found in both tables and their
 * operations. saveInEditor replays the editor's commit and then its file save for one work order.
 */
#include "StoredWorkOrderRows.h"

#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"
#include "data/WorkOrderCommit.h"
#include "data/WorkOrderFileSaving.h"
#include "data/WriteValues.h"
#include "model/WorkOrderTables.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// The work order a stored Job_ID names as the load reads it: its text (a number's without a
// fraction of 0, bytes that spell a text in UTF-8 that text); none for Null, blanks and bytes
// that are no UTF-8.
std::optional<QString> idNamed(const QVariant& id)
{
    QString text;
    if (id.typeId() == QMetaType::QByteArray) {
        // Stateless decoding with hasError checked rejects any byte run that is not valid UTF-8,
        // so such an ID names no work order instead of one with replacement characters.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(id.toByteArray());
        if (utf8.hasError())
            return std::nullopt;
    } else if (!id.isNull()) {
        text = cellText(id);
    }
    // An ID of only whitespace names nothing, just like Null.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

StoredTable storedTable(InputDatabase& db, const QString& table, const QStringList& unwritten,
                        const QSet<QString>& owned)
{
    const QStringList columns = tableFields(db, table);
    const bool tasks = table == QLatin1String("TASKS");
    QStringList cells;
    for (const QString& c : columns)
        cells << QStringLiteral("typeof(\"%1\") || ':' || hex(\"%1\")").arg(c);
    // The rows of one operation in the order the load reads them.
    const auto rows = db.select(
        QStringLiteral("SELECT rowid, Job_ID, %1, %2 FROM %3 ORDER BY %4")
            .arg(tasks ? QStringLiteral("Task_Num") : QStringLiteral("''"), cells.join(QStringLiteral(", ")),
                 table, tasks ? QStringLiteral("Job_ID, Task_Num, rowid") : QStringLiteral("rowid")));
    StoredTable out;
    EXPECT_TRUE(rows) << db.lastError().toStdString();
    if (!rows)
        return out;
    // Counts the rows seen per key, so two TASKS rows of one operation get #0 and #1 in the
    // query's order; rowid closes that order, keeping places stable between snapshots.
    std::map<QString, int> places;
    for (int r = 0; r < rows->rowCount(); ++r) {
        const std::optional<QString> id = idNamed(rows->value(r, 1));
        QStringList all, kept;
        for (int c = 0; c < columns.size(); ++c) {
            // Cells start at result column 3, after rowid, Job_ID and the Task_Num or empty
            // placeholder.
            const QString cell = columns[c] + u'=' + rows->value(r, 3 + c).toString();
            all << cell;
            if (unwritten.contains(columns[c], Qt::CaseInsensitive))
                kept << cell;
        }
        if (id && owned.contains(*id)) {
            // For TASKS the operation is the leading number of Task_Num read as text, bytes
            // included; Jobs rows get an empty number, so their keys read like WO-1005/#0.
            const QString number =
                tasks ? QString::number(leadingNumber(blobAsText(rows->value(r, 2)))) : QString();
            const QString key = *id + u'/' + number;
            out.ownedCells[key + u'#' + QString::number(places[key]++)] = kept.join(u'|');
        } else {
            // Rows with a Null, blank or non-UTF-8 ID, or an ID not in owned, are kept whole by
            // rowid, so any change to them shows in the comparison.
            out.otherRows[rows->value(r, 0).toLongLong()] = all.join(u'|');
        }
    }
    return out;
}

StoredShop storedShop(InputDatabase& db)
{
    StoredShop out;
    QSet<QString> jobs, tasks;
    std::vector<std::pair<QString, QVariant>> operations;
    const auto jobIds = db.select(QStringLiteral("SELECT Job_ID FROM Jobs"));
    const auto taskIds = db.select(QStringLiteral("SELECT Job_ID, Task_Num FROM TASKS"));
    EXPECT_TRUE(jobIds && taskIds) << db.lastError().toStdString();
    for (int r = 0; jobIds && r < jobIds->rowCount(); ++r)
        if (const auto id = idNamed(jobIds->value(r, 0)))
            jobs.insert(*id);
    for (int r = 0; taskIds && r < taskIds->rowCount(); ++r)
        if (const auto id = idNamed(taskIds->value(r, 0))) {
            tasks.insert(*id);
            operations.emplace_back(*id, taskIds->value(r, 1));
        }
    // Only IDs present in both Jobs and TASKS count as work orders; sorting makes the comparison
    // independent of query order.
    out.workOrders = sorted(jobs & tasks);
    // Operations are kept for each ID found in Jobs; a repeated ID and Task_Num pair is listed
    // twice, not merged.
    for (const auto& [id, number] : operations)
        if (jobs.contains(id))
            out.operations << id + u'/' + QString::number(leadingNumber(blobAsText(number)));
    out.operations.sort();
    return out;
}

std::map<QString, QString> cellsOf(const std::map<QString, QString>& cells, const QSet<QString>& ids)
{
    std::map<QString, QString> out;
    // A key's work order is its text up to the first slash.
    for (const auto& [key, value] : cells)
        if (ids.contains(key.section(u'/', 0, 0)))
            out.emplace(key, value);
    return out;
}

QSet<QString> workOrderIds(const ProgramState& s)
{
    QSet<QString> ids;
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        ids.insert(s.JobTable.text(r, JobColumn::Id));
    return ids;
}

// QString::number of the cell's number prints 20 as "20", the same form storedShop uses, so the
// two lists compare directly.
QStringList heldOperations(const ProgramState& s)
{
    QStringList out;
    for (int r = 0; r < s.OperationTable.rowCount(); ++r)
        out << s.OperationTable.text(r, OperationColumn::JobId) + u'/' +
                   QString::number(s.OperationTable.number(r, OperationColumn::TaskNum));
    out.sort();
    return out;
}

QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

int rowOf(const ProgramState& s, const QString& id)
{
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        if (s.JobTable.text(r, JobColumn::Id) == id)
            return r;
    return -1;
}

bool saveInEditor(ProgramState& s, const QString& id, int priority)
{
    const int row = rowOf(s, id);
    // header is built before the row check; for an unknown id nothing is committed and false is
    // returned.
    GridTable header = jobHeaderTable(s), routing;
    if (row < 0)
        return false;
    // The leading number of RowIndex is the number readRouting and the edit use for this work
    // order.
    const int number = int(leadingNumber(s.JobTable.value(row, JobColumn::RowIndex)));
    if (!fillJobHeader(header, s.JobTable, row) || !readRouting(s, number, row, routing))
        return false;
    header.setValue(JobHeaderRow::Priority, JobHeaderColumn::Value, priority);
    // "&Save to File" commits the work order shown first, through the editor's checks.
    WorkOrderEdit edit(header, routing);
    edit.currentJobNum = number;
    edit.currentJobId = id;
    // The file save runs only if the commit passes its checks, since && stops at the first false.
    return ValidateAndCommitJob(s, edit) && SaveToAccessFile(s, header, routing);
}
