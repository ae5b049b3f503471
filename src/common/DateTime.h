#pragma once
// The naive date-time of the whole system: days since 1899-12-30 as a double, no time
// zone and no daylight saving (every day has 86400 seconds). One parser and one
// formatter serve every check and every read, so a text accepted once is read the
// same way everywhere.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <optional>

using DateSerial = double;

inline constexpr std::int64_t SecondsPerDay = 86400;

DateSerial toSerial(const QDateTime& dt);
DateSerial toSerial(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// Rounded to the nearest second.
QDateTime fromSerial(DateSerial serial);
// The calendar date of fromSerial, worked out without asking for a time zone.
QDate serialDate(DateSerial serial);

// The day (days since 1899-12-30) and the second of that day a date-time shows as: the
// time rounded to the whole second (halves to even), so that a fraction of a second
// before midnight shows as the next day. Every display format starts from these.
struct DayAndSecond
{
    std::int64_t day = 0;
    int second = 0;
};
DayAndSecond dayAndSecond(DateSerial serial);

// Seconds from `start` to `t`, rounded to the nearest second (halves to even).
std::int64_t secondsAfter(DateSerial start, DateSerial t);
DateSerial serialAfter(DateSerial start, std::int64_t seconds);

// Display formats. Month-first: " mm/dd/yy hh:mm AM/PM " and "mm/dd/yy";
// day-first: " dd/mm/yy hh:mm AM/PM " and "dd/mm/yy".
struct DateFormats
{
    bool dayFirst = false;
    QString dateTimeFormat() const;
    QString dateFormat() const;
};

QString formatDateTime(DateSerial serial, bool dayFirst); // " 03/08/24 03:00 PM "
QString formatDate(DateSerial serial, bool dayFirst);     // "03/08/24"
QString formatTimeOfDay(DateSerial serial);               // "03:00 PM"
// The midnight of the day a date-time shows as (rounded to the second, as the formats
// round it): a fraction of a second before midnight shows as the next day.
DateSerial shownDay(DateSerial serial);

// Three-letter English weekday names, Sunday first as the classic Weekday() numbers
// them (1 = Sunday ... 7 = Saturday); index 0 is unused.
const QStringList& weekdayNames();
QString weekdayName(DateSerial serial);
// 1 = Sunday ... 7 = Saturday.
int weekdayOf(DateSerial serial);
QString monthName(int month, bool abbreviated);

// The years a two-digit year reads as (00-29 are 20xx, 30-99 are 19xx): the dates the
// display formats show and read back unchanged.
inline constexpr int TwoDigitYearFirst = 1930;
inline constexpr int TwoDigitYearLast = 2029;

// Reads a date or date-time text: "mm/dd/yy[yy] [hh:mm[:ss] [AM|PM]]" (day first when
// asked; '/', '-' or '.' between the parts), ISO "yyyy-mm-dd[ hh:mm[:ss]]", or a time
// of day alone. Two-digit years 00-29 are 20xx, 30-99 are 19xx. Impossible dates fail.
std::optional<DateSerial> parseDateTime(const QString& text, bool dayFirst);
// Reads a time of day alone, "hh:mm[:ss]" (24-hour) or "hh:mm[:ss] AM|PM" (12:00 AM is
// midnight), into seconds of the day; nullopt for anything else, a date part too.
std::optional<int> parseTimeOfDay(const QString& text);
// A grid cell: date variants as they are, text through parseDateTime, numbers never.
std::optional<DateSerial> cellDate(const QVariant& cell, bool dayFirst);
bool readsAsDate(const QVariant& cell, bool dayFirst);

// ISO text used by the input database: "YYYY-MM-DD HH:MM:SS".
QString isoText(DateSerial serial);
