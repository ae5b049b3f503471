#include "data/PickedRows.h"

#include "data/InputDatabase.h"
#include "data/RowSource.h"
#include "data/WriteValues.h"

#include <vector>

namespace {

qint64 rowCount(InputDatabase& db, const QString& table)
{
    const auto rs = db.select(QStringLiteral("SELECT count(*) FROM ") + table);
    return rs && rs->rowCount() == 1 ? rs->value(0, 0).toLongLong() : -1;
}

} // namespace

PickedRows::PickedRows(QString table) : table_(std::move(table)) {}

QString PickedRows::rowidTable() const
{
    return QStringLiteral("temp.corvane_rows_of_") + table_;
}

bool PickedRows::pickFrom(InputDatabase& db, RowSource& candidates,
                          const std::function<bool(const QVariant&)>& picks, bool wholeTable)
{
    count_ = 0;
    all_ = false;
    std::vector<qint64> picked;
    while (candidates.next())
        if (picks(candidates.value(1)))
            picked.push_back(candidates.value(0).toLongLong());
    count_ = qint64(picked.size());
    all_ = wholeTable && count_ > 0 && count_ == rowCount(db, table_);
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

bool PickedRows::pick(InputDatabase& db, const QString& field,
                      const std::function<bool(const QVariant&)>& picks)
{
    const auto rows = db.selectRows(QStringLiteral("SELECT rowid, ") + quotedName(field) +
                                    QStringLiteral(" FROM ") + table_);
    return rows && pickFrom(db, *rows, picks);
}

QString PickedRows::where() const
{
    if (all_)
        return QStringLiteral("1");
    return QStringLiteral("rowid IN (SELECT r FROM ") + rowidTable() + u')';
}

bool PickedRows::deleteAll(InputDatabase& db)
{
    if (all_)
        return db.exec(QStringLiteral("DELETE FROM ") + table_);
    return db.exec(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE ") + where()) &&
           db.exec(QStringLiteral("DROP TABLE ") + rowidTable());
}
