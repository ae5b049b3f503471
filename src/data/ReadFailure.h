#pragma once
// A read that fails on one table, row or value says which, and what the value must be,
// so that the planner can mend the input.
#include "common/Values.h"
#include "data/InputDatabase.h"

#include <QString>
#include <QVariant>
#include <cstdint>

class NamedReadError : public DataReadError
{
public:
    explicit NamedReadError(const QString& text) : DataReadError(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The value rounded to a whole number (halves to even) within [low, high]; otherwise
// throws naming `where` (the table, row and field) and the range.
std::int64_t wholeWithin(const QVariant& v, std::int64_t low, std::int64_t high, const QString& where);
// The same for the value's leading number (0 when it has none).
std::int64_t wholeLeadingWithin(const QVariant& v, std::int64_t low, std::int64_t high, const QString& where);
// The value as a single-precision number; otherwise throws naming `where`.
float singleValue(const QVariant& v, const QString& where);
// The value's leading number as a single-precision number; otherwise throws naming `where`.
float singleLeadingNumber(const QVariant& v, const QString& where);

// Throws naming the table when the input database lacks it or it cannot be read, and
// naming the first of `columns` that it lacks. `table` comes from the program's own
// constants, never from the input.
void RequireColumns(InputDatabase& db, const QString& table, const QStringList& columns);
