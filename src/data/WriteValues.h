#pragma once
// Turns grid cells into values for the fields the writers of the input database fill.
// A cell that a numeric field cannot take makes the write fail (nullopt) rather than
// storing text in a number field.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class InputDatabase;

// A cell written "as it is" into a number field: Null or blank text gives Null,
// numbers and number texts give the number, truth values -1/0; other text nullopt.
std::optional<QVariant> numberAsIs(const QVariant& cell);
// A cell written into a text field: Null stays Null, anything else its cell text.
QVariant textOrNull(const QVariant& cell);
// The cell text without surrounding blanks; Null when nothing remains.
QVariant trimmedOrNull(const QVariant& cell);
// A yes/no field: -1 for a true cell (a non-zero number, a true value, "True"), else 0.
QVariant truthField(const QVariant& cell);

// A Single written into a number field as the decimal it stands for, to seven
// significant digits (7163.76, not 7163.759765625).
double singleField(float v);

// A date cell for a date field: a blank cell gives Null, a date or a text that is a
// valid date its ISO text; anything else nullopt.
std::optional<QVariant> dateField(const QVariant& cell, bool dayFirst);

// The field names of a table ("SELECT * ... LIMIT 0"); empty when it cannot be read.
QStringList tableFields(InputDatabase& db, const QString& table);
// A field name as SQL names it: in double quotes, an inner double quote doubled.
QString quotedName(const QString& field);
// "INSERT INTO table ("f1", "f2") VALUES (?, ?)" with every field name quoted. A field
// whose flag in `textBytes` is set takes its value, bytes, as a text of exactly those
// bytes ("CAST(? AS TEXT)"): a kept text that is no UTF-8 goes back as it was stored.
QString insertStatement(const QString& table, const QStringList& fields, const QList<bool>& textBytes = {});
// "UPDATE table SET "f1" = ?, "f2" = ? WHERE rowid = ?".
QString updateByRowidStatement(const QString& table, const QStringList& fields);
