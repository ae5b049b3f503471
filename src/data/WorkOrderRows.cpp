#include "data/WorkOrderRows.h"

#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/RowSource.h"

#include <memory>

std::optional<QString> storedWorkOrderId(const QVariant& id)
{
    if (id.isNull() || id.typeId() == QMetaType::QByteArray)
        return std::nullopt;
    QString text = cellText(id);
    if (isBlankText(text))
        return std::nullopt;
    return text;
}

WorkOrderRows::WorkOrderRows(QString table) : table_(table), rows_(std::move(table)) {}

namespace {

// A few IDs (the editor's one work order) need not have every row of a large table read:
// the database hands over the rows that may hold one of them, a number or a text equal to
// one as the field compares it (a text stored as it is read is always among them), and
// the reading here decides. Many IDs are looked for in one pass over every row.
constexpr qsizetype FewIds = 16;

std::unique_ptr<RowSource> candidates(InputDatabase& db, const QString& table, const QSet<QString>& ids)
{
    if (ids.size() > FewIds)
        return db.selectRows(QStringLiteral("SELECT rowid, Job_ID FROM ") + table);
    QVariantList values;
    for (const QString& id : ids)
        values << id;
    const QStringList marks(values.size(), QStringLiteral("?"));
    return db.selectRows(QStringLiteral("SELECT rowid, Job_ID FROM ") + table +
                             QStringLiteral(" WHERE typeof(Job_ID) IN ('integer', 'real') OR Job_ID IN (") +
                             marks.join(QStringLiteral(", ")) + u')',
                         values);
}

} // namespace

bool WorkOrderRows::pick(InputDatabase& db, const QSet<QString>& ids)
{
    const auto rows = candidates(db, table_, ids);
    // Only a save of many work orders may replace a whole table.
    const bool wholeTable = ids.size() > FewIds;
    return rows && rows_.pickFrom(
                       db, *rows,
                       [&ids](const QVariant& stored) {
                           const std::optional<QString> id = storedWorkOrderId(stored);
                           return id && ids.contains(*id);
                       },
                       wholeTable);
}
