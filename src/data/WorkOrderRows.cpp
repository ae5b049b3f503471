#include "data/WorkOrderRows.h"

#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/RowSource.h"

#include <QStringDecoder>
#include <algorithm>
#include <memory>

namespace {

// The text bytes spell in UTF-8; nullopt when they are no UTF-8.
std::optional<QString> utf8Text(const QVariant& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(*static_cast<const QByteArray*>(bytes.constData()));
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> storedWorkOrderId(const QVariant& id)
{
    if (id.isNull())
        return std::nullopt;
    std::optional<QString> text = id.typeId() == QMetaType::QByteArray ? utf8Text(id) : cellText(id);
    if (!text || isBlankText(*text))
        return std::nullopt;
    return text;
}

bool isIdOfBytes(const QVariant& id)
{
    return !id.isNull() && id.typeId() == QMetaType::QByteArray && !utf8Text(id);
}

WorkOrderRows::WorkOrderRows(QString table) : table_(table), rows_(std::move(table)) {}

namespace {

// A few IDs (the editor's one work order) need not have every row of a large table read:
// the database hands over the rows that may hold one of them, a number, bytes, or a text
// equal to one as the field compares it (a text stored as it is read is always among them),
// and the reading here decides. A text whose bytes are no UTF-8 reads as Windows-1252,
// which the database cannot look for by the text read: an ID beyond plain ASCII is looked
// for in every row. Many IDs are looked for in one pass over every row.
constexpr qsizetype FewIds = 16;

bool lookedForInEveryRow(const QSet<QString>& ids)
{
    return ids.size() > FewIds ||
           std::any_of(ids.cbegin(), ids.cend(), [](const QString& id) { return !isPlainAscii(id); });
}

} // namespace

std::unique_ptr<RowSource> RowsThatMayNameWorkOrders(InputDatabase& db, const QString& table,
                                                     const QString& field, const QSet<QString>& ids,
                                                     const QString& among)
{
    const QString select = QStringLiteral("SELECT rowid, %1 FROM %2").arg(field, table);
    const QString within = among.isEmpty() ? QString() : QStringLiteral(" WHERE (%1)").arg(among);
    if (lookedForInEveryRow(ids))
        return db.selectRows(select + within + QStringLiteral(" ORDER BY rowid"));
    QVariantList values;
    for (const QString& id : ids)
        values << id;
    const QStringList marks(values.size(), QStringLiteral("?"));
    return db.selectRows(select +
                             (within.isEmpty() ? QStringLiteral(" WHERE") : within + QStringLiteral(" AND")) +
                             QStringLiteral(" (typeof(%1) IN ('integer', 'real', 'blob') OR %1 IN (%2))")
                                 .arg(field, marks.join(QStringLiteral(", "))) +
                             QStringLiteral(" ORDER BY rowid"),
                         values);
}

bool WorkOrderRows::pick(InputDatabase& db, const QSet<QString>& ids)
{
    if (!rows_.check(db))
        return false;
    const auto rows = RowsThatMayNameWorkOrders(db, table_, QStringLiteral("Job_ID"), ids);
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
