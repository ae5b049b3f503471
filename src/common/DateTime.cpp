/*
 * Converts between day serials, counted from 1899-12-30 with the time of day as the fraction, and
 * dates, second offsets and texts. Every serial is read through splitSerial: dayAndSecond rounds
 * the fraction to a whole second, then the date is counted from the epoch and the time from
 * midnight, with no time zone. The formatters write fixed-width texts into small buffers and fall
 * back to general formatting for signed years. parseDateTime accepts ISO dates, separated dates in
 * either day and month order, and bare times of day.
 */
#include "common/DateTime.h"
#include "common/Values.h"

#include <QRegularExpression>
#include <cmath>
#include <utility>

namespace {
const QDate& epoch()
{
    // Day 0 of every serial, so a serial below 0 falls before it.
    static const QDate d(1899, 12, 30);
    return d;
}

int expandYear(int y, int digits)
{
    if (digits > 2)
        return y;
    // Two-digit years 0 to 29 become 2000 to 2029, and 30 to 99 become 1930 to 1999. Years written
    // with more digits stay as written.
    return y < 30 ? 2000 + y : 1900 + y;
}

std::optional<DateSerial> serialOf(int y, int m, int d, int hh, int mm, int ss)
{
    // toSerial does no checking, so impossible days such as a 30th of February, and out-of-range
    // clock fields, give no serial here.
    if (!QDate::isValid(y, m, d) || hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59)
        return std::nullopt;
    return toSerial(y, m, d, hh, mm, ss);
}

} // namespace

DateSerial toSerial(int year, int month, int day, int hour, int minute, int second)
{
    double days = double(epoch().daysTo(QDate(year, month, day)));
    // The time is a fraction of a day: noon adds 0.5.
    return days + (hour * 3600 + minute * 60 + second) / double(SecondsPerDay);
}

DateSerial toSerial(const QDateTime& dt)
{
    QDate d = dt.date();
    QTime t = dt.time();
    return toSerial(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

DayAndSecond dayAndSecond(DateSerial serial)
{
    // floor keeps the fraction non-negative: -0.25 is day -1 at second 64800, which is 18:00.
    double days = std::floor(serial);
    auto secs = static_cast<std::int64_t>(roundHalfEven((serial - days) * SecondsPerDay));
    auto whole = static_cast<std::int64_t>(days);
    // A fraction a hair below 1 rounds to a whole day, which carries into the next day so the
    // second stays below a day.
    if (secs >= SecondsPerDay) {
        secs -= SecondsPerDay;
        ++whole;
    }
    return {whole, int(secs)};
}

namespace {
// The calendar date and the time of day of a serial, worked out without a time zone:
// a QDateTime in local time asks the C library for the zone on every construction,
// which made formatting dates in the engine's loops slow.
std::pair<QDate, QTime> splitSerial(DateSerial serial)
{
    const DayAndSecond shown = dayAndSecond(serial);
    return {epoch().addDays(shown.day), QTime(0, 0).addSecs(shown.second)};
}
} // namespace

QDateTime fromSerial(DateSerial serial)
{
    const auto [d, t] = splitSerial(serial);
    return QDateTime(d, t);
}

QDate serialDate(DateSerial serial)
{
    return splitSerial(serial).first;
}

std::int64_t secondsAfter(DateSerial start, DateSerial t)
{
    // Rounded to the nearest second, half to even, so a serial carrying floating-point error still
    // gives an exact count.
    return static_cast<std::int64_t>(roundHalfEven((t - start) * SecondsPerDay));
}

DateSerial serialAfter(DateSerial start, std::int64_t seconds)
{
    return start + double(seconds) / double(SecondsPerDay);
}

QString DateFormats::dateTimeFormat() const
{
    // The same padded layout formatDateTime writes, with a space at each end.
    return dayFirst ? QStringLiteral(" dd/mm/yy hh:mm AM/PM ") : QStringLiteral(" mm/dd/yy hh:mm AM/PM ");
}

QString DateFormats::dateFormat() const
{
    return dayFirst ? QStringLiteral("dd/mm/yy") : QStringLiteral("mm/dd/yy");
}

namespace {
// The texts are written into a fixed buffer: the result tables format millions of them.
void putTwoDigits(char16_t* out, int v)
{
    // v must lie in 0 to 99, and every caller passes a value in that range.
    out[0] = char16_t(u'0' + v / 10);
    out[1] = char16_t(u'0' + v % 10);
}

// "mm/dd/yy" or "dd/mm/yy" into out (8 characters); false for a year before 0, whose
// two digits carry a sign.
bool putDate(char16_t* out, QDate d, bool dayFirst)
{
    // C++ % keeps the sign of the year, so a negative year gives a negative yy.
    const int yy = d.year() % 100;
    if (yy < 0)
        return false;
    putTwoDigits(out, dayFirst ? d.day() : d.month());
    out[2] = u'/';
    putTwoDigits(out + 3, dayFirst ? d.month() : d.day());
    out[5] = u'/';
    putTwoDigits(out + 6, yy);
    return true;
}

// "hh:mm AM" into out (8 characters).
void putTimeOfDay(char16_t* out, QTime t)
{
    // Both 0 and 12 show as 12: 00:30 is "12:30 AM" and 13:05 is "01:05 PM".
    const int h = t.hour() % 12;
    putTwoDigits(out, h == 0 ? 12 : h);
    out[2] = u':';
    putTwoDigits(out + 3, t.minute());
    out[5] = u' ';
    out[6] = t.hour() < 12 ? u'A' : u'P';
    out[7] = u'M';
}

QString signedYearDate(QDate d, bool dayFirst)
{
    // A negative yy such as -5 is already two characters long, so it stays "-5".
    QString dd = QString::number(d.day()).rightJustified(2, u'0');
    QString mm = QString::number(d.month()).rightJustified(2, u'0');
    QString yy = QString::number(d.year() % 100).rightJustified(2, u'0');
    return dayFirst ? dd + u'/' + mm + u'/' + yy : mm + u'/' + dd + u'/' + yy;
}
} // namespace

QString formatDate(DateSerial serial, bool dayFirst)
{
    const QDate d = splitSerial(serial).first;
    char16_t out[8];
    if (!putDate(out, d, dayFirst))
        return signedYearDate(d, dayFirst);
    return QString::fromUtf16(out, 8);
}

QString formatTimeOfDay(DateSerial serial)
{
    char16_t out[8];
    putTimeOfDay(out, splitSerial(serial).second);
    return QString::fromUtf16(out, 8);
}

QString formatDateTime(DateSerial serial, bool dayFirst)
{
    const auto [d, t] = splitSerial(serial);
    // Only out[0] is set to a space here. Every other slot is written below: the date at 1 to 8, a
    // space at 9, the time at 10 to 17 and a space at 18.
    char16_t out[19] = {u' '};
    if (!putDate(out + 1, d, dayFirst))
        return u' ' + signedYearDate(d, dayFirst) + u' ' + formatTimeOfDay(serial) + u' ';
    out[9] = u' ';
    putTimeOfDay(out + 10, t);
    out[18] = u' ';
    return QString::fromUtf16(out, 19);
}

DateSerial shownDay(DateSerial serial)
{
    // This is the midnight of the day the serial shows as, so a time that rounds up to midnight
    // counts as the next day.
    return double(epoch().daysTo(splitSerial(serial).first));
}

const QStringList& weekdayNames()
{
    // Entry 0 is empty so that weekdayOf's 1 to 7 index the names directly.
    static const QStringList names = {QString(),
                                      QStringLiteral("Sun"),
                                      QStringLiteral("Mon"),
                                      QStringLiteral("Tue"),
                                      QStringLiteral("Wed"),
                                      QStringLiteral("Thu"),
                                      QStringLiteral("Fri"),
                                      QStringLiteral("Sat")};
    return names;
}

int weekdayOf(DateSerial serial)
{
    // Day 0 (1899-12-30) was a Saturday.
    auto days = static_cast<std::int64_t>(std::floor(serial));
    // days % 7 can be negative, and adding 7 lifts it. The 6 moves Saturday, day 0, to 6: day 1
    // gives 0 (Sunday), and day -1 gives 5, shown as Fri.
    int w = int(((days % 7) + 7 + 6) % 7); // 0 = Sunday
    return w + 1;
}

QString weekdayName(DateSerial serial)
{
    return weekdayNames().at(weekdayOf(serial));
}

QString monthName(int month, bool abbreviated)
{
    static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12)
        return QString();
    QString n = QString::fromLatin1(names[month - 1]);
    return abbreviated ? n.left(3) : n;
}

std::optional<int> parseTimeOfDay(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?$"));
    auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt(), mi = m.captured(2).toInt();
    int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    QString ampm = m.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        // With AM or PM the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes
        // 13.
        if (h < 1 || h > 12)
            return std::nullopt;
        if (h == 12)
            h = 0;
        if (ampm == QLatin1String("PM"))
            h += 12;
    }
    if (h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // Seconds after midnight: "2:30 PM" gives 52200.
    return h * 3600 + mi * 60 + s;
}

std::optional<DateSerial> parseDateTime(const QString& text, bool dayFirst)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;

    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?$"));
    if (auto m = iso.match(t); m.hasMatch()) {
        return serialOf(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                        m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    }

    static const QRegularExpression dated(
        QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{2}|\\d{4})(?:\\s+(.+))?$"));
    if (auto m = dated.match(t); m.hasMatch()) {
        int a = m.captured(1).toInt(), b = m.captured(3).toInt();
        int year = expandYear(m.captured(4).toInt(), int(m.captured(4).size()));
        // "03/04/25" is day 3 of month 4 when dayFirst, otherwise month 3 day 4, both in 2025.
        int month = dayFirst ? b : a, day = dayFirst ? a : b;
        int secs = 0;
        if (!m.captured(5).isEmpty()) {
            auto tod = parseTimeOfDay(m.captured(5));
            if (!tod)
                return std::nullopt;
            secs = *tod;
        }
        return serialOf(year, month, day, secs / 3600, (secs / 60) % 60, secs % 60);
    }

    if (auto tod = parseTimeOfDay(t))
        return double(*tod) / double(SecondsPerDay);
    return std::nullopt;
}

std::optional<DateSerial> cellDate(const QVariant& cell, bool dayFirst)
{
    if (cell.isNull())
        return std::nullopt;
    // Only date-time, date and text cells are read, so a number cell gives no date.
    switch (cell.typeId()) {
    case QMetaType::QDateTime:
        return cell.toDateTime().isValid() ? std::optional(toSerial(cell.toDateTime())) : std::nullopt;
    case QMetaType::QDate:
        return cell.toDate().isValid() ? std::optional(toSerial(cell.toDate().startOfDay())) : std::nullopt;
    case QMetaType::QString:
        return parseDateTime(cell.toString(), dayFirst);
    default:
        return std::nullopt;
    }
}

bool readsAsDate(const QVariant& cell, bool dayFirst)
{
    return cellDate(cell, dayFirst).has_value();
}

QString isoText(DateSerial serial)
{
    const auto [d, t] = splitSerial(serial);
    // Written into a fixed buffer: exports write one for every time they store. Years
    // without four digits (and an invalid date) take the general formatting.
    const int year = d.year();
    // The fixed buffer holds exactly four year digits.
    if (year < 1 || year > 9999)
        return d.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
    char16_t out[19];
    putTwoDigits(out, year / 100);
    putTwoDigits(out + 2, year % 100);
    out[4] = u'-';
    putTwoDigits(out + 5, d.month());
    out[7] = u'-';
    putTwoDigits(out + 8, d.day());
    out[10] = u' ';
    putTwoDigits(out + 11, t.hour());
    out[13] = u':';
    putTwoDigits(out + 14, t.minute());
    out[16] = u':';
    putTwoDigits(out + 17, t.second());
    return QString::fromUtf16(out, 19);
}
