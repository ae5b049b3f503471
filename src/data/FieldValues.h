#pragma once
// Conversions of stored field values into table cells and options. A value that cannot
// be converted throws DataReadError, which fails the read that needs it.
#include <QVariant>
#include <cstdint>

// A date field as a date-time cell; Null (no value) when it is Null or no date.
QVariant storedDate(const QVariant& v);
// A yes/no field as -1/0 (any non-zero value is yes); Null stays Null.
QVariant storedTruth(const QVariant& v);
// A yes/no field as -1/0, `whenNull` for Null.
QVariant storedTruthOr(const QVariant& v, int whenNull);
// The value as stored, `whenNull` in its place when it is Null.
QVariant storedOr(const QVariant& v, const QVariant& whenNull);
// The same for a value read once and passed on (it moves instead of being copied), with a
// whole number for Null.
QVariant storedOr(QVariant&& v, int whenNull);

// The value as a number (a number, or a text that reads as one), else throws.
double numberValue(const QVariant& v);
// The value rounded to a whole number (halves to even) within [low, high], else throws.
std::int64_t wholeValue(const QVariant& v, std::int64_t low, std::int64_t high);
// The leading number rounded to a whole number within [low, high], else throws.
std::int64_t wholeLeadingNumber(const QVariant& v, std::int64_t low, std::int64_t high);

inline constexpr std::int64_t ByteMax = 255;
inline constexpr std::int64_t IntegerMin = -32768;
inline constexpr std::int64_t IntegerMax = 32767;
inline constexpr std::int64_t LongMin = -2147483648LL;
inline constexpr std::int64_t LongMax = 2147483647LL;

// A date field as a date-time cell when it reads as a date, otherwise as stored.
QVariant storedDateOrValue(const QVariant& v);

// A number field that another program stored as a BLOB, as the text its bytes spell
// (UTF-8): read, named and refused as that text is ("1,5" is no number, "4" is 4), never
// as the number its bytes begin with. Any other value as it is.
QVariant blobAsText(QVariant v);
