#include "data/WorkOrderRows.h"

#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/RowSource.h"

#include <memory>
#include <vector>

std::optional<QString> storedWorkOrderId(const QVariant& id)
{
    if (id.isNull() || id.typeId() == QMetaType::QByteArray)
        return std::nullopt;
    QString text = cellText(id);
    if (isBlankText(text))
        return std::nullopt;
    return text;
}

WorkOrderRows::WorkOrderRows(QString table) : table_(std::move(table)) {}

QString WorkOrderRows::rowidTable() const
{
    return QStringLiteral("temp.corvane_rows_of_") + table_;
}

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

qint64 rowCount(InputDatabase& db, const QString& table)
{
    const auto rs = db.select(QStringLiteral("SELECT count(*) FROM ") + table);
    return rs && rs->rowCount() == 1 ? rs->value(0, 0).toLongLong() : -1;
}

} // namespace

bool WorkOrderRows::pick(InputDatabase& db, const QSet<QString>& ids)
{
    count_ = 0;
    all_ = false;
    auto rows = candidates(db, table_, ids);
    if (!rows)
        return false;
    std::vector<qint64> picked;
    while (rows->next()) {
        const std::optional<QString> id = storedWorkOrderId(rows->value(1));
        if (id && ids.contains(*id))
            picked.push_back(rows->value(0).toLongLong());
    }
    count_ = qint64(picked.size());
    // Only a save of many work orders may replace a whole table.
    all_ = ids.size() > FewIds && count_ > 0 && count_ == rowCount(db, table_);
    if (all_)
        return true;
    const QString name = rowidTable();
    return db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + name) &&
           db.exec(QStringLiteral("CREATE TEMP TABLE ") + name.section(u'.', 1) +
                   QStringLiteral(" (r INTEGER PRIMARY KEY)")) &&
           db.execForRows(QStringLiteral("INSERT INTO ") + name + QStringLiteral(" VALUES (?)"),
                          int(picked.size()), [&](int r) {
                              return std::optional<QVariantList>(
                                  QVariantList{QVariant(picked[std::size_t(r)])});
                          });
}

QString WorkOrderRows::where() const
{
    if (all_)
        return QStringLiteral("1");
    return QStringLiteral("rowid IN (SELECT r FROM ") + rowidTable() + u')';
}

bool WorkOrderRows::deleteAll(InputDatabase& db)
{
    if (all_)
        return db.exec(QStringLiteral("DELETE FROM ") + table_);
    return db.exec(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE ") + where()) &&
           db.exec(QStringLiteral("DROP TABLE ") + rowidTable());
}
