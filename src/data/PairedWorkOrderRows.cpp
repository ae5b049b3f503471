/*
 * Pairs rows by the work order their Job_ID names, in code rather than through a database
 * comparison. WorkOrdersNamedIn collects the work orders one table names. PairedRows then filters
 * another table's rows down to those whose work order that set takes.
 */
#include "data/PairedWorkOrderRows.h"

#include "data/InputDatabase.h"
#include "data/WorkOrderRows.h"

std::optional<QSet<QString>> WorkOrdersNamedIn(InputDatabase& db, const QString& table)
{
    const auto rows = db.selectRows(QStringLiteral("SELECT Job_ID FROM ") + table);
    if (!rows)
        return std::nullopt;
    QSet<QString> ids;
    // When forEachRow returns false, the ids gathered so far are dropped and nullopt is returned.
    const bool read = forEachRow(*rows, [&] {
        if (std::optional<QString> id = storedWorkOrderId(rows->value(0)))
            ids.insert(std::move(*id));
    });
    return read ? std::optional(ids) : std::nullopt;
}

PairedRows::PairedRows(RowSource& rows, std::function<bool(const QString& id)> pairs)
    : RowSource(rows.fieldNames()), rows_(rows), pairs_(std::move(pairs)),
      idAt_(rows.fieldIndex(QStringLiteral("Job_ID")))
{
}

bool PairedRows::next()
{
    if (idAt_ < 0)
        return false;
    while (rows_.next()) {
        const QVariant stored = rows_.value(idAt_);
        std::optional<QString> id = storedWorkOrderId(stored);
        if (id && pairs_(*id)) {
            id_ = std::move(*id);
            // value() replaces only a Job_ID stored as bytes; a text or number is handed out as
            // stored.
            idOfBytes_ = stored.typeId() == QMetaType::QByteArray;
            return true;
        }
    }
    return false;
}

QVariant PairedRows::value(int position) const
{
    if (position == idAt_ && idOfBytes_)
        return QVariant(id_);
    return rows_.value(position);
}
