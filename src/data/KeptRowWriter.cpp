/*
 * Writes a table's new rows through KeptColumns. readKept loads the kept columns of the stored
 * rows once, before the caller deletes them. Each insert then takes the next kept row of its key
 * and writes through one of two statements prepared on first use, or through a one-off statement.
 */
#include "data/KeptRowWriter.h"

#include "data/WriteValues.h"

KeptRowWriter::KeptRowWriter(QString table, QStringList fields, QStringList leftToDatabase)
    : table_(std::move(table)), fields_(std::move(fields)), leftToDatabase_(std::move(leftToDatabase))
{
}

bool KeptRowWriter::readKept(InputDatabase& db, const QList<KeyField>& keys, const QString& where,
                             const QVariantList& values, const LoadOrder& order,
                             const QStringList& textsAsRead)
{
    // The written fields and those left to the database reach KeptColumns::read as one list.
    return kept_.read(db, table_, fields_ + leftToDatabase_, keys, where, values, order, textsAsRead);
}

bool KeptRowWriter::insert(InputDatabase& db, const QVariantList& key, QVariantList values)
{
    // take hands out the next kept row of this key; when none is left, the row is written with the
    // fields alone and the table's defaults fill the rest.
    const std::optional<KeptRow> row = kept_.take(key);
    QStringList names = fields_;
    // Each written field starts with no stored bytes; restoreTexts may set an entry and swap that
    // value for the bytes it was read from.
    QList<bool> textBytes(fields_.size(), false);
    kept_.restoreTexts(row ? &*row : nullptr, fields_, values, textBytes);
    if (row) {
        names << kept_.fields();
        values << row->values;
        textBytes << row->textBytes;
    }
    // A text that is no UTF-8 is rare: its row has a statement of its own.
    if (textBytes.contains(true))
        return db.exec(insertStatement(table_, names, textBytes), values);
    // Two prepared statements are enough because each kept row adds the same kept_.fields(). For
    // example, with three fields and no kept row, names holds three entries and plain_ is used.
    return run(db, names.size() == fields_.size() ? plain_ : withKept_, names, values);
}

bool KeptRowWriter::run(InputDatabase& db, std::unique_ptr<InputDatabase::Statement>& statement,
                        const QStringList& names, const QVariantList& values)
{
    // The statement is prepared with the names of its first row, so later rows must bind their
    // values in that same order.
    if (!statement)
        statement = db.prepare(insertStatement(table_, names));
    return statement && statement->run(values);
}
