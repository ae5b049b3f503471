#include "data/KeptRowWriter.h"

#include "data/WriteValues.h"

KeptRowWriter::KeptRowWriter(QString table, QStringList fields, QStringList leftToDatabase)
    : table_(std::move(table)), fields_(std::move(fields)), leftToDatabase_(std::move(leftToDatabase))
{
}

bool KeptRowWriter::readKept(InputDatabase& db, const QList<KeyField>& keys, const QString& where,
                             const QVariantList& values, const QString& order)
{
    return kept_.read(db, table_, fields_ + leftToDatabase_, keys, where, values, order);
}

bool KeptRowWriter::insert(InputDatabase& db, const QVariantList& key, QVariantList values)
{
    const std::optional<KeptRow> row = kept_.take(key);
    if (!row)
        return run(db, plain_, fields_, values);
    values << row->values;
    if (!row->hasTextBytes())
        return run(db, withKept_, fields_ + kept_.fields(), values);
    // A text that is no UTF-8 is rare: its row has a statement of its own.
    return db.exec(insertStatement(table_, fields_ + kept_.fields(),
                                   QList<bool>(fields_.size(), false) + row->textBytes),
                   values);
}

bool KeptRowWriter::run(InputDatabase& db, std::unique_ptr<InputDatabase::Statement>& statement,
                        const QStringList& names, const QVariantList& values)
{
    if (!statement)
        statement = db.prepare(insertStatement(table_, names));
    return statement && statement->run(values);
}
