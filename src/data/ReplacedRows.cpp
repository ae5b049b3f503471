/*
 * Picks the stored rows of one table that a save replaces. pick selects only the rows the
 * program's condition names and asks the reading about each. It hands PickedRows the rowids of
 * those the reading passes over, and PickedRows keeps every other row as picked. passesOver gives
 * a row about to be written the same reading, once null texts are turned into Null.
 */
#include "data/ReplacedRows.h"

#include "data/InputDatabase.h"
#include "data/RowSource.h"
#include "data/WriteValues.h"

#include <vector>

// table_ is built from the parameter before rows_ moves it away. This holds because table_ is
// declared before rows_.
ReplacedRows::ReplacedRows(QString table, QStringList fields, Reading passedOver, QString mayBePassedOver)
    : table_(table), fields_(std::move(fields)), passedOver_(std::move(passedOver)),
      mayBePassedOver_(std::move(mayBePassedOver)), rows_(std::move(table))
{
}

bool ReplacedRows::pick(InputDatabase& db)
{
    if (!rows_.check(db))
        return false;
    QStringList names;
    for (const QString& f : fields_)
        names << quotedName(f);
    const auto rows =
        db.selectRows(QStringLiteral("SELECT rowid, ") + names.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM ") + table_ + QStringLiteral(" WHERE ") + mayBePassedOver_);
    if (!rows)
        return false;
    std::vector<qint64> left;
    QVariantList v;
    // Column 0 of each result row is the rowid, so the fields are read from column 1 on, in the
    // order of fields_.
    const bool read = forEachRow(*rows, [&] {
        v.clear();
        for (int i = 1; i <= int(fields_.size()); ++i)
            v << rows->value(i);
        if (passedOver_(v))
            left.push_back(rows->value(0).toLongLong());
    });
    // The rowids in left are the rows kept out; a failed read stops before anything is picked.
    return read && rows_.holdAllBut(db, left);
}

bool ReplacedRows::passesOver(const QVariantList& values) const
{
    // The reading gets a copy, so the caller's values stay untouched.
    QVariantList stored = values;
    for (QVariant& v : stored)
        if (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull())
            v = QVariant();
    return passedOver_(stored);
}
