/*
 * Picks rows of one table by a test run on one of their fields, keeps what was picked and builds
 * the SQL that reaches those rows. check refuses views and WITHOUT ROWID tables. pick reads the
 * rowid and the field and passes them to pickFrom, which collects the rowids the test accepts and
 * hands them to hold. hold and holdAllBut set count_, all_ and allBut_, and fill the temporary
 * rowid table only when the pick is not the whole table. where and deleteAll read those flags, so
 * one of the hold calls must come first.
 */
#include "data/PickedRows.h"

#include "data/InputDatabase.h"
#include "data/RowSource.h"
#include "data/WriteValues.h"

#include <QRegularExpression>

namespace {

qint64 rowCount(InputDatabase& db, const QString& table)
{
    // Gives -1 when the count query fails or does not return exactly one row. A picked count never
    // equals -1, so hold then never treats the pick as the whole table.
    const auto rs = db.select(QStringLiteral("SELECT count(*) FROM ") + table);
    return rs && rs->rowCount() == 1 ? rs->value(0, 0).toLongLong() : -1;
}

} // namespace

PickedRows::PickedRows(QString table) : table_(std::move(table)) {}

bool PickedRows::check(InputDatabase& db) const
{
    // The name is bound as a parameter and matched without regard to letter case. A table that is
    // not found here is let through.
    const auto kind = db.select(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE type IN ('table', "
                                               "'view') AND name = ? COLLATE NOCASE"),
                                {table_});
    // A missing table fails its first read with the database's own reason.
    if (!kind || kind->rowCount() != 1)
        return true;
    if (kind->value(0, 0).toString() == QLatin1String("view")) {
        db.refuse(QStringLiteral("%1 is a view; Corvane saves only into tables").arg(table_));
        return false;
    }
    // The table's options follow its last parenthesis.
    const QString sql = kind->value(0, 1).toString();
    static const QRegularExpression withoutRowid(QStringLiteral("\\bWITHOUT\\s+ROWID\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // Only the text after the last parenthesis is searched, so a column list that contains those
    // words does not count. For example, "CREATE TABLE t (a) WITHOUT ROWID" is searched as ")
    // WITHOUT ROWID" and matches.
    if (sql.mid(sql.lastIndexOf(u')')).contains(withoutRowid)) {
        db.refuse(QStringLiteral("%1 is a table WITHOUT ROWID; Corvane saves only into tables with rowids")
                      .arg(table_));
        return false;
    }
    return true;
}

QString PickedRows::rowidTable() const
{
    // The table's name is appended unquoted, so each picked table gets its own rowid table in the
    // temp schema.
    return QStringLiteral("temp.corvane_rows_of_") + table_;
}

bool PickedRows::pickFrom(InputDatabase& db, RowSource& candidates,
                          const std::function<bool(const QVariant&)>& picks, bool wholeTable)
{
    std::vector<qint64> picked;
    // Column 0 of each candidate row is its rowid and column 1 is the field. When the rows cannot
    // be read, hold is never called.
    const bool read = forEachRow(candidates, [&] {
        if (picks(candidates.value(1)))
            picked.push_back(candidates.value(0).toLongLong());
    });
    return read && hold(db, picked, wholeTable);
}

bool PickedRows::hold(InputDatabase& db, const std::vector<qint64>& rowids, bool wholeTable)
{
    count_ = qint64(rowids.size());
    allBut_ = false;
    // For example, 5 rowids picked from a table of 5 rows with wholeTable set makes all_ true, and
    // no rowid table is made. Picking 0 rows keeps all_ false and makes an empty rowid table, so
    // where() matches no row.
    all_ = wholeTable && count_ > 0 && count_ == rowCount(db, table_);
    return all_ || holdRowids(db, rowids);
}

bool PickedRows::holdAllBut(InputDatabase& db, const std::vector<qint64>& left)
{
    const qint64 rows = rowCount(db, table_);
    if (rows < 0)
        return false;
    // For example, 10 rows with 3 left gives a count of 7 and a rowid table that holds the 3 rows
    // left. With none left the pick becomes the whole table.
    count_ = rows - qint64(left.size());
    allBut_ = !left.empty();
    all_ = !allBut_;
    return all_ || holdRowids(db, left);
}

bool PickedRows::holdRowids(InputDatabase& db, const std::vector<qint64>& rowids)
{
    const QString name = rowidTable();
    // The table from an earlier pick is dropped first so that its rowids do not mix with the new
    // ones. CREATE TEMP takes the name without its "temp." part.
    return db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + name) &&
           db.exec(QStringLiteral("CREATE TEMP TABLE ") + name.section(u'.', 1) +
                   QStringLiteral(" (r INTEGER PRIMARY KEY)")) &&
           db.execForRows(QStringLiteral("INSERT INTO ") + name + QStringLiteral(" VALUES (?)"),
                          int(rowids.size()), [&](int r) {
                              // Each inserted row binds one rowid, in the order of the vector.
                              return std::optional<QVariantList>(
                                  QVariantList{QVariant(rowids[std::size_t(r)])});
                          });
}

bool PickedRows::pick(InputDatabase& db, const QString& field,
                      const std::function<bool(const QVariant&)>& picks)
{
    if (!check(db))
        return false;
    // The field name is quoted but the table name is not.
    const auto rows = db.selectRows(QStringLiteral("SELECT rowid, ") + quotedName(field) +
                                    QStringLiteral(" FROM ") + table_);
    return rows && pickFrom(db, *rows, picks);
}

QString PickedRows::where() const
{
    // When the pick is the whole table, "1" selects every row without reading a rowid table.
    if (all_)
        return QStringLiteral("1");
    return (allBut_ ? QStringLiteral("rowid NOT IN (SELECT r FROM ")
                    : QStringLiteral("rowid IN (SELECT r FROM ")) +
           rowidTable() + u')';
}

bool PickedRows::deleteAll(InputDatabase& db)
{
    // A whole-table pick made no rowid table, so there is nothing to drop.
    if (all_)
        return db.exec(QStringLiteral("DELETE FROM ") + table_);
    return db.exec(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE ") + where()) &&
           db.exec(QStringLiteral("DROP TABLE ") + rowidTable());
}
