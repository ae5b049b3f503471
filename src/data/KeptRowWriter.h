#pragma once
// Writes the rows of one table that a save puts in place of the stored rows it replaces,
// each with the columns the save does not write (a planner's own) as the stored row of its
// key held them (KeptColumns): read before the stored rows are deleted, handed out as the
// new rows are added. A row without a stored row of its key takes the table's defaults.
#include "data/InputDatabase.h"
#include "data/KeptColumns.h"

#include <QString>
#include <QStringList>
#include <memory>

class KeptRowWriter
{
public:
    // The table (one of the program's own constants), the fields the save writes, and
    // those of its own that it leaves to the database (neither written nor kept: an
    // INTEGER PRIMARY KEY numbers the rows written afresh).
    KeptRowWriter(QString table, QStringList fields, QStringList leftToDatabase = {});

    const QString& table() const { return table_; }
    const QStringList& fields() const { return fields_; }

    // Reads the other columns of the rows `where` selects (with its bound `values`), keyed
    // by `keys` (none: every row is of one key), rows of one key in the order the load reads
    // them in (`order`), else in the order they are stored, and the stored bytes of the texts
    // of `textsAsRead` that are no UTF-8. False when the table cannot be read.
    bool readKept(InputDatabase& db, const QList<KeyField>& keys, const QString& where,
                  const QVariantList& values = {}, const LoadOrder& order = {},
                  const QStringList& textsAsRead = {});
    // Adds a row of `values`, one per field, with the kept values of the next stored row of
    // `key` (one value per key field, as the load read it); a written text left as it was read
    // from bytes that are no UTF-8 is written as those bytes (KeptColumns::restoreTexts).
    bool insert(InputDatabase& db, const QVariantList& key, QVariantList values);
    // A text of `otherField` as `other` read it gives its stored form to `field` here, where
    // this table holds it in no row (KeptColumns::addStoredForms).
    void addStoredForms(const QString& field, const KeptRowWriter& other, const QString& otherField)
    {
        kept_.addStoredForms(field, other.kept_, otherField);
    }

private:
    QString table_;
    QStringList fields_;
    QStringList leftToDatabase_;
    KeptColumns kept_;
    // Each statement is prepared once, for all the rows it writes.
    std::unique_ptr<InputDatabase::Statement> plain_, withKept_;

    bool run(InputDatabase& db, std::unique_ptr<InputDatabase::Statement>& statement,
             const QStringList& names, const QVariantList& values);
};
