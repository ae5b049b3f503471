/*
 * Shared numeric reading and display rules: half-to-even rounding with range-checked integer
 * conversions, a reader for the number at the start of a text or cell, tests of whether a cell
 * holds a number, conversion of a cell to text, shortening of quoted values for messages, and
 * formatting by a number picture. The QVariant overloads look at the stored type first and fall
 * back to the text readers, so a text cell reads exactly as the same string would. The functions
 * keep no state and can be called in any order.
 */
#include "common/Values.h"
#include "common/DateTime.h"
#include "common/Truth.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

// Ties go to the even neighbour. For 2.5 the floor is 2 with a difference of 0.5, and 2 is even,
// so the result is 2. For -2.5 the floor is -3, which is odd, so the result is -2. Infinities and
// NaN come back unchanged.
double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5)
        return f + 1.0;
    if (diff < 0.5)
        return f;
    // fmod keeps the sign of f, so an odd negative floor gives -1, not 0, and still counts as odd.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

namespace {
template <typename T> std::optional<T> roundInto(double v)
{
    double r = roundHalfEven(v);
    if (!std::isfinite(r) || r < double(std::numeric_limits<T>::min()) ||
        r > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
} // namespace

std::optional<std::int16_t> toInteger(double v)
{
    return roundInto<std::int16_t>(v);
}
std::optional<std::int32_t> toLong(double v)
{
    return roundInto<std::int32_t>(v);
}

double leadingNumber(const QString& text)
{
    // Blanks are skipped wherever they stand, as the classic Val does.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            s.append(c);

    // Once blanks are removed, "1 2.5" reads as 12.5 and "- 3" as -3. A text with no digit on
    // either side of the point ("", ".", "+") gives 0.
    qsizetype i = 0, n = s.size();
    QString num;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        num.append(s[i++]);
    bool digits = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        num.append(s[i++]);
        digits = true;
    }
    if (i < n && s[i] == u'.') {
        num.append(s[i++]);
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            num.append(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            exp.append(s[j++]);
        bool expDigits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            exp.append(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            num.append(exp);
    }
    bool ok = false;
    double v = num.toDouble(&ok);
    // A number too large for a double, such as "1e999", reads as 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

double leadingNumber(const QVariant& cell)
{
    // The cells of the large tables are mostly these: read them in place, before the
    // general (and far slower) null test and conversion, which give the same value.
    switch (cell.typeId()) {
    case QMetaType::Double:
        return *static_cast<const double*>(cell.constData());
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong*>(cell.constData()));
    case QMetaType::Int:
        return double(*static_cast<const int*>(cell.constData()));
    default:
        break;
    }
    if (cell.isNull())
        return 0.0;
    switch (cell.typeId()) {
    case QMetaType::Bool:
        // True reads as -1, following the Truth convention.
        return cell.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return cell.toDouble();
    case QMetaType::QDateTime:
        return toSerial(cell.toDateTime());
    case QMetaType::QDate:
        // A date alone is read as the serial number of its midnight.
        return toSerial(cell.toDate().startOfDay());
    default:
        // Every other type, text included, is read through its text, so " 12 pcs" reads as 12.
        return leadingNumber(cell.toString());
    }
}

bool hasLeadingNumber(const QVariant& cell)
{
    if (cell.isNull())
        return false;
    // A non-null cell of any type other than a string counts as holding a number.
    if (cell.typeId() != QMetaType::QString)
        return true;
    const QString text = cell.toString();
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    auto digitAt = [&] { return i < n && text[i].isDigit() && text[i].unicode() < 128; };
    // Blanks are also skipped after the sign and after the point, to match leadingNumber, which
    // removes all blanks. So "+ 5" and ". 5" give true, while "abc" and "." give false.
    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
        skipBlanks();
    }
    if (digitAt())
        return true;
    if (i < n && text[i] == u'.') {
        ++i;
        skipBlanks();
        return digitAt();
    }
    return false;
}

bool readsAsNumber(const QString& text)
{
    // Only blanks around the number are allowed, so " 12.5 " passes while "12 pcs" and "1,000"
    // fail. A result that is not finite counts as no number.
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    double v = t.toDouble(&ok); // QString::toDouble is locale-independent (point decimal)
    return ok && std::isfinite(v);
}

bool readsAsNumber(const QVariant& cell)
{
    if (cell.isNull())
        return false;
    switch (cell.typeId()) {
    case QMetaType::QString:
        return readsAsNumber(cell.toString());
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        // Dates do not count as numbers here, even though leadingNumber reads them as serial days.
        return false;
    default:
        return cell.canConvert<double>();
    }
}

QString cellText(const QVariant& cell)
{
    if (cell.typeId() == QMetaType::QString)
        return *static_cast<const QString*>(cell.constData()); // as toString() gives it
    if (cell.isNull())
        return QString();
    switch (cell.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Up to 15 significant digits are shown, so 0.1 shows as "0.1".
        return QString::number(cell.toDouble(), 'g', 15);
    case QMetaType::Bool:
        // Truth values show as the words True and False, not as -1 and 0.
        return cell.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return cell.toString();
    }
}

bool isBlankText(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), isBlank);
}

bool isPlainAscii(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool holdsNoNumber(const QVariant& cell)
{
    // Only text cells can qualify. Blank text and text that wholly reads as a number are excluded,
    // so "12 pcs" gives true while "  " and " 3.5 " give false.
    if (cell.typeId() != QMetaType::QString)
        return false;
    const QString& text = *static_cast<const QString*>(cell.constData());
    return !isBlankText(text) && !readsAsNumber(text);
}

namespace {

constexpr qsizetype ShownCharacters = 40;

// The text, or its first characters and what was cut off; a character of two UTF-16
// units is never split.
QString cutForMessage(const QString& text, const QString& quote)
{
    if (text.size() <= ShownCharacters)
        return quote + text + quote;
    qsizetype keep = ShownCharacters;
    // When the 40th UTF-16 unit is the first half of a surrogate pair, the cut moves back by one
    // so the pair stays whole.
    if (text[keep - 1].isHighSurrogate())
        --keep;
    // The length is counted in characters, not UTF-16 units. Each high surrogate marks one pair,
    // so 50 units holding 2 pairs are reported as 48 characters.
    const qsizetype pairs =
        std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isHighSurrogate(); });
    return quote + text.left(keep) + QStringLiteral("...") + quote +
           QStringLiteral(" (%1 characters)").arg(text.size() - pairs);
}

} // namespace

QString shownValue(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("no value");
    return cutForMessage(cellText(v), QStringLiteral("\""));
}

QString shownText(const QString& text)
{
    return cutForMessage(text, QString());
}

QString singleText(double v)
{
    if (!std::isfinite(v))
        return QString::number(v);
    // Passing through float drops the digits a Single cannot hold, so 0.1 is shown as "0.1". Qt
    // writes the exponent with a lower-case e, which is turned into E here.
    QString t = QString::number(double(float(v)), 'g', 7);
    return t.replace(u'e', u'E');
}

bool cellIsTrue(const QVariant& cell)
{
    if (cell.isNull())
        return false;
    if (cell.typeId() == QMetaType::Bool)
        return cell.toBool();
    // The texts "true" and "yes", in any case, count as true. Any other text is judged by its
    // leading number, so "no" and "abc" are false and "2 units" is true.
    if (cell.typeId() == QMetaType::QString) {
        QString t = cell.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return true;
        return leadingNumber(t) != 0.0;
    }
    return leadingNumber(cell) != 0.0;
}

namespace {
// A number picture, split into the literal text before and after its first run of #, 0, point and
// comma, plus the counts read from that run.
struct Picture
{
    QString prefix, suffix;
    int minInt = 0; // '0' placeholders before the point
    bool hasPoint = false;
    int fixedDec = 0;    // '0' placeholders after the point
    int optionalDec = 0; // '#' placeholders after the point
    bool grouping = false;
};

// For example, "#,##0.00 hrs" gives an empty prefix, grouping on, minInt 1, fixedDec 2,
// optionalDec 0 and the suffix " hrs". A '#' before the point is not counted.
Picture parsePicture(const QString& pic)
{
    Picture p;
    qsizetype i = 0, n = pic.size();
    auto isPlaceholder = [](QChar c) { return c == u'#' || c == u'0' || c == u'.' || c == u','; };
    while (i < n && !isPlaceholder(pic[i]))
        p.prefix.append(pic[i++]);
    while (i < n && isPlaceholder(pic[i])) {
        QChar c = pic[i++];
        if (c == u'.') {
            p.hasPoint = true;
        } else if (c == u',') {
            p.grouping = !p.hasPoint;
        } else if (!p.hasPoint) {
            if (c == u'0')
                ++p.minInt;
        } else if (c == u'0') {
            ++p.fixedDec;
        } else {
            ++p.optionalDec;
        }
    }
    p.suffix = pic.mid(i);
    return p;
}
} // namespace

QString formatNumber(double v, const QString& picture)
{
    const Picture p = parsePicture(picture);
    const int decimals = p.fixedDec + p.optionalDec;
    // The value is fixed to all the picture's decimal places, without a sign. With "####0.##", 2
    // becomes "2.00"; its trailing zeros are dropped below, giving "2.". With "0.00", -0.004
    // becomes "0.00", which has no non-zero digit, so no minus sign is shown.
    const QString digits = QString::number(std::fabs(v), 'f', decimals);
    // A value that rounds to zero shows without its sign.
    const bool negative =
        v < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });

    const qsizetype point = digits.indexOf(u'.');
    QStringView intPart = point < 0 ? QStringView(digits) : QStringView(digits).left(point);
    QStringView decPart = decimals > 0 && point >= 0 ? QStringView(digits).mid(point + 1) : QStringView();
    while (decPart.size() > p.fixedDec && decPart.endsWith(u'0'))
        decPart.chop(1);
    // Leading zeros are stripped and then put back only up to minInt. So 0.5 shows as ".50" with
    // "####.00" and as "0.50" with "0.00".
    while (!intPart.isEmpty() && intPart.front() == u'0')
        intPart = intPart.mid(1);
    const qsizetype padding = std::max<qsizetype>(0, p.minInt - intPart.size());

    // Built in one piece: the result tables format a number for every row.
    QString out;
    // The 4/3 factor leaves room for a comma every three digits.
    out.reserve(p.prefix.size() + 1 + (padding + intPart.size()) * 4 / 3 + 1 + decPart.size() +
                p.suffix.size());
    out += p.prefix;
    if (negative)
        out += u'-';
    const qsizetype integerStart = out.size();
    for (qsizetype i = 0; i < padding; ++i)
        out += u'0';
    out += intPart;
    // This runs before the point and suffix are added, so k starts three digits from the right end
    // of the integer part. It stops before integerStart, so no comma follows the sign or prefix:
    // for 1234567, k is 4 and then 1, giving "1,234,567".
    if (p.grouping)
        for (qsizetype k = out.size() - 3; k > integerStart; k -= 3)
            out.insert(k, u',');
    if (p.hasPoint) {
        out += u'.';
        out += decPart;
    }
    out += p.suffix;
    return out;
}
