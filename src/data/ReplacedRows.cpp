#include "data/ReplacedRows.h"

#include "data/InputDatabase.h"
#include "data/RowSource.h"
#include "data/WriteValues.h"

ReplacedRows::ReplacedRows(QString table, QStringList fields, SavedRows saved, Noting noting)
    : table_(table), fields_(std::move(fields)), saved_(std::move(saved)), noting_(noting),
      rows_(std::move(table))
{
}

QString ReplacedRows::fieldList() const
{
    QStringList names;
    for (const QString& f : fields_)
        names << quotedName(f);
    return names.join(QStringLiteral(", "));
}

bool ReplacedRows::sortRows(InputDatabase& db, const Reading& inScope, const QString& where,
                            const QVariantList& values, std::vector<qint64>& picked,
                            std::vector<qint64>& left)
{
    const auto rows = db.selectRows(QStringLiteral("SELECT rowid, ") + fieldList() +
                                        QStringLiteral(" FROM ") + table_ + QStringLiteral(" WHERE ") + where,
                                    values);
    if (!rows)
        return false;
    const int count = int(fields_.size());
    QVariantList v;
    v.reserve(count);
    while (rows->next()) {
        v.clear();
        for (int i = 1; i <= count; ++i)
            v << rows->value(i);
        const qint64 rowid = rows->value(0).toLongLong();
        if (inScope && !inScope(rowid, v))
            continue;
        const auto saved = saved_.constFind(rowid);
        if (saved != saved_.cend())
            reached_.insert(rowid);
        const bool replaced = loadReads_(rowid, v) || (saved != saved_.cend() && *saved == v);
        (replaced ? picked : left).push_back(rowid);
    }
    return true;
}

bool ReplacedRows::pick(InputDatabase& db, const Reading& loadReads, bool wholeTable, const Reading& inScope,
                        const QString& where, const QVariantList& values)
{
    loadReads_ = loadReads;
    wholeScope_ = !inScope && where == QStringLiteral("1");
    std::vector<qint64> picked, left;
    return rows_.check(db) && sortRows(db, inScope, where, values, picked, left) &&
           rows_.hold(db, picked, wholeTable);
}

bool ReplacedRows::pickAllBut(InputDatabase& db, const Reading& loadReads, const QString& mayBePassedOver)
{
    loadReads_ = loadReads;
    wholeScope_ = true;
    std::vector<qint64> picked, left;
    return rows_.check(db) && sortRows(db, {}, mayBePassedOver, {}, picked, left) &&
           rows_.holdAllBut(db, left);
}

bool ReplacedRows::deleteAll(InputDatabase& db)
{
    if (!rows_.deleteAll(db))
        return false;
    // A row added takes a rowid above every stored one.
    const auto last = db.select(QStringLiteral("SELECT max(rowid) FROM ") + table_);
    if (!last || last->rowCount() != 1)
        return false;
    lastKept_ = last->value(0, 0).toLongLong();
    return true;
}

void ReplacedRows::wrote(const QVariantList& values)
{
    if (noting_ == Noting::EveryRow || (loadReads_ && !loadReads_(0, values)))
        ++toNote_;
}

bool ReplacedRows::noteWritten(InputDatabase& db)
{
    if (toNote_ == 0)
        return true;
    const auto rows =
        db.selectRows(QStringLiteral("SELECT rowid, ") + fieldList() + QStringLiteral(" FROM ") + table_ +
                          QStringLiteral(" WHERE rowid > ?"),
                      {lastKept_});
    if (!rows)
        return false;
    const int count = int(fields_.size());
    while (rows->next()) {
        QVariantList v;
        v.reserve(count);
        for (int i = 1; i <= count; ++i)
            v << rows->value(i);
        const qint64 rowid = rows->value(0).toLongLong();
        if (noting_ == Noting::EveryRow || !loadReads_(rowid, v))
            noted_.insert(rowid, std::move(v));
    }
    return true;
}

SavedRows ReplacedRows::savedAfter() const
{
    SavedRows after;
    if (!wholeScope_)
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it)
            if (!reached_.contains(it.key()))
                after.insert(it.key(), it.value());
    for (auto it = noted_.cbegin(); it != noted_.cend(); ++it)
        after.insert(it.key(), it.value());
    return after;
}
