#include "StoredWorkOrderRows.h"

#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"
#include "data/WorkOrderFileSaving.h"
#include "data/WriteValues.h"
#include "model/WorkOrderTables.h"

#include <gtest/gtest.h>

StoredTable storedTable(InputDatabase& db, const QString& table, const QStringList& unwritten,
                        const QSet<QString>& owned)
{
    const QStringList columns = tableFields(db, table);
    const bool tasks = table == QLatin1String("TASKS");
    QStringList cells;
    for (const QString& c : columns)
        cells << QStringLiteral("typeof(\"%1\") || ':' || hex(\"%1\")").arg(c);
    const auto rows = db.select(QStringLiteral("SELECT rowid, Job_ID, typeof(Job_ID), %1, %2 FROM %3 "
                                               "ORDER BY rowid")
                                    .arg(tasks ? QStringLiteral("Task_Num") : QStringLiteral("''"),
                                         cells.join(QStringLiteral(", ")), table));
    StoredTable out;
    EXPECT_TRUE(rows) << db.lastError().toStdString();
    if (!rows)
        return out;
    std::map<QString, int> places;
    for (int r = 0; r < rows->rowCount(); ++r) {
        const QVariant& idCell = rows->value(r, 1);
        const bool named = rows->value(r, 2).toString() != QLatin1String("blob") && !idCell.isNull() &&
                           !cellText(idCell).trimmed().isEmpty();
        const QString id = named ? cellText(idCell) : QString();
        QStringList all, kept;
        for (int c = 0; c < columns.size(); ++c) {
            const QString cell = columns[c] + u'=' + rows->value(r, 4 + c).toString();
            all << cell;
            if (unwritten.contains(columns[c], Qt::CaseInsensitive))
                kept << cell;
        }
        if (named && owned.contains(id)) {
            const QString number =
                tasks ? QString::number(leadingNumber(blobAsText(rows->value(r, 3)))) : QString();
            const QString key = id + u'/' + number;
            out.ownedCells[key + u'#' + QString::number(places[key]++)] = kept.join(u'|');
        } else {
            out.otherRows[rows->value(r, 0).toLongLong()] = all.join(u'|');
        }
    }
    return out;
}

std::map<QString, QString> cellsOf(const std::map<QString, QString>& cells, const QSet<QString>& ids)
{
    std::map<QString, QString> out;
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
    GridTable header = jobHeaderTable(s), routing;
    if (row < 0)
        return false;
    const int number = int(leadingNumber(s.JobTable.value(row, JobColumn::RowIndex)));
    if (!fillJobHeader(header, s.JobTable, row) || !readRouting(s, number, row, routing))
        return false;
    header.setValue(JobHeaderRow::Priority, JobHeaderColumn::Value, priority);
    return SaveToAccessFile(s, header, routing);
}
