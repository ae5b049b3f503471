/*
 * Turns input values into bounded whole numbers or single-precision numbers. When a value cannot
 * be turned, it throws a NamedReadError whose text names the place, the value and the required
 * range.
 */
#include "data/ReadFailure.h"

#include "common/Values.h"

#include <QStringList>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

std::int64_t within(double rounded, const QVariant& v, std::int64_t low, std::int64_t high,
                    const QString& where)
{
    // The comparison is negated so that NaN fails as well. With halves rounded to even and low 1,
    // 2.5 passes as 2, but 0.5 rounds to 0 and is refused.
    if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high)))
        throw NamedReadError(QStringLiteral("%1: %2 is not a whole number from %3 to %4.")
                                 .arg(where, shownValue(v))
                                 .arg(low)
                                 .arg(high));
    return static_cast<std::int64_t>(rounded);
}

float single(double n, const QVariant& v, const QString& where)
{
    // NaN and infinities fail this test, as do magnitudes beyond FLT_MAX.
    if (!(std::fabs(n) <= static_cast<double>(FLT_MAX)))
        throw NamedReadError(
            QStringLiteral("%1: %2 is too large for a single-precision number.").arg(where, shownValue(v)));
    return static_cast<float>(n);
}

} // namespace

std::int64_t wholeWithin(const QVariant& v, std::int64_t low, std::int64_t high, const QString& where)
{
    if (v.isNull() || !readsAsNumber(v))
        return within(std::nan(""), v, low, high, where);
    return within(roundHalfEven(leadingNumber(v)), v, low, high, where);
}

std::int64_t wholeLeadingWithin(const QVariant& v, std::int64_t low, std::int64_t high, const QString& where)
{
    // The value is not required to be wholly a number: "12 pcs" reads as 12.
    return within(roundHalfEven(leadingNumber(v)), v, low, high, where);
}

float singleValue(const QVariant& v, const QString& where)
{
    if (v.isNull() || !readsAsNumber(v))
        throw NamedReadError(QStringLiteral("%1: %2 is not a number.").arg(where, shownValue(v)));
    return single(leadingNumber(v), v, where);
}

float singleLeadingNumber(const QVariant& v, const QString& where)
{
    return single(leadingNumber(v), v, where);
}

void RequireColumns(InputDatabase& db, const QString& table, const QStringList& columns)
{
    const QStringList tables = db.tables();
    // The table is looked up without regard to letter case.
    const bool exists = std::any_of(tables.begin(), tables.end(), [&](const QString& t) {
        return t.compare(table, Qt::CaseInsensitive) == 0;
    });
    if (!exists)
        throw NamedReadError(QStringLiteral("The table %1 is missing from the input database.").arg(table));
    // LIMIT 0 reads only the column names, without reading any rows.
    const auto rs = db.select(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
    if (!rs)
        throw NamedReadError(QStringLiteral("The table %1 cannot be read: %2").arg(table, db.lastError()));
    for (const QString& column : columns)
        if (!rs->hasField(column))
            throw NamedReadError(QStringLiteral("The table %1 has no column %2.").arg(table, column));
}
