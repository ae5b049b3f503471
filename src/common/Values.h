#pragma once
// Number helpers shared by every reader and writer: one rounding rule, one way to
// read the number at the start of a text, and the number pictures of the displays.
#include <QString>
#include <QVariant>
#include <cmath>
#include <cstdint>
#include <optional>

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double v);

// Whole-number conversions that round half to even and fail outside the range of a
// 16-bit Integer or a 32-bit Long.
std::optional<std::int16_t> toInteger(double v);
std::optional<std::int32_t> toLong(double v);

// "Int": the next whole number at or below v (Int(-0.5) is -1).
inline double intFloor(double v)
{
    return std::floor(v);
}

// The number at the start of a text: blanks skipped, point decimal, optional sign and
// exponent; 0 when the text does not begin with a number ("12.5kg" -> 12.5, "abc" -> 0).
double leadingNumber(const QString& text);
// The same for a grid cell: numbers as they are, truth values as -1/0, dates as their
// serial day number, Null as 0, text by its leading number.
double leadingNumber(const QVariant& cell);

// True when a cell has a number to read: a number, truth value or date, or a text that
// begins with a number ("12 pcs", " 0"); false for Null and for texts such as "abc".
bool hasLeadingNumber(const QVariant& cell);

// True when the whole text (blanks around it allowed) is a number.
bool readsAsNumber(const QString& text);
bool readsAsNumber(const QVariant& cell);

// Cell text: Null gives "", numbers in their shortest point-decimal form.
QString cellText(const QVariant& cell);

// True when the text holds nothing but blanks (spaces, tabs, line breaks), or nothing.
bool isBlankText(const QString& text);
// True when every character of the text is plain ASCII (below 0x80).
bool isPlainAscii(QStringView text);
// True when a cell holds a text that is neither blank nor wholly a number ("1,000",
// "12 pcs", "abc"): its leading number would read it otherwise than it stands. Cells of
// other kinds (numbers, truth values, Null) never are.
bool holdsNoNumber(const QVariant& cell);

// A stored value as every message that quotes one shows it: its text in quotes, or
// "no value" when it holds nothing. A text longer than a line can show is cut after its
// first 40 characters, and the whole length is named: "1111...\" (1048576 characters)".
QString shownValue(const QVariant& v);
// A stored text that a message names (an ID), cut the same way, without quotes.
QString shownText(const QString& text);

// A single-precision value as text: seven significant digits, as a Single shows
// (7163.759765625 -> "7163.76", 12345678 -> "1.234568E+07").
QString singleText(double v);

// Formats with a number picture such as "###0.00", "####.00" (0.5 -> ".50"),
// "####0.##" (2 -> "2."), "#,##0" or "###0.00 hrs"; always a point decimal.
QString formatNumber(double v, const QString& picture);
