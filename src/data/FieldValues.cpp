/*
 * Turns stored cell values into the forms the loader uses: dates as serials, truths as ints, and
 * Null replaced by defaults. Number reads throw DataReadError on values that are not numbers or
 * are out of range.
 */
#include "data/FieldValues.h"

#include "common/DateTime.h"
#include "common/Truth.h"
#include "common/Values.h"
#include "data/InputDatabase.h"

QVariant storedDate(const QVariant& v)
{
    // Stored dates are ISO text; the month-first reading never applies to them.
    if (auto d = cellDate(v, false))
        return QVariant(fromSerial(*d));
    return QVariant();
}

QVariant storedTruth(const QVariant& v)
{
    if (v.isNull())
        return QVariant();
    // Any non-null value becomes the int form of toTruth(cellIsTrue(v)).
    return QVariant(static_cast<int>(toTruth(cellIsTrue(v))));
}

QVariant storedTruthOr(const QVariant& v, int whenNull)
{
    return v.isNull() ? QVariant(whenNull) : storedTruth(v);
}

QVariant storedOr(const QVariant& v, const QVariant& whenNull)
{
    return v.isNull() ? whenNull : v;
}

QVariant storedOr(QVariant&& v, int whenNull)
{
    if (v.isNull())
        return QVariant(whenNull);
    // Moving out of the rvalue avoids a copy of the variant.
    return std::move(v);
}

double numberValue(const QVariant& v)
{
    // Null, and any value that readsAsNumber rejects, throws before leadingNumber is used.
    if (v.isNull() || !readsAsNumber(v))
        throw DataReadError("value is not a number");
    return leadingNumber(v);
}

namespace {

std::int64_t inRange(double rounded, std::int64_t low, std::int64_t high)
{
    // The negated test also rejects NaN, because every comparison with NaN is false.
    if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high)))
        throw DataReadError("value out of range");
    return static_cast<std::int64_t>(rounded);
}

} // namespace

std::int64_t wholeValue(const QVariant& v, std::int64_t low, std::int64_t high)
{
    return inRange(roundHalfEven(numberValue(v)), low, high);
}

std::int64_t wholeLeadingNumber(const QVariant& v, std::int64_t low, std::int64_t high)
{
    // Unlike wholeValue, this skips the Null and readsAsNumber checks and rounds whatever
    // leadingNumber gives.
    return inRange(roundHalfEven(leadingNumber(v)), low, high);
}

QVariant storedDateOrValue(const QVariant& v)
{
    QVariant d = storedDate(v);
    // A value that does not read as a date is returned unchanged.
    return d.isNull() ? v : d;
}

QVariant blobAsText(QVariant v)
{
    // Only a non-null byte array is decoded as UTF-8; every other value is returned as it is.
    if (v.typeId() != QMetaType::QByteArray || v.isNull())
        return v;
    return QVariant(QString::fromUtf8(*static_cast<const QByteArray*>(v.constData())));
}
