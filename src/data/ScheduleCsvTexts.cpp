#include "data/ScheduleCsvTexts.h"

#include "common/Values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int MinutesPerDay = 24 * 60;
constexpr int TimeOfDayLength = 8; // "hh:mm AM"

// Run times are whole seconds; up to this many the hours text is worked out in whole
// numbers (far beyond any schedule: some 35,000 years).
constexpr double WholeSecondsLimit = double(std::int64_t(1) << 40);

// "Mar 4 2024": the month's short name, the day and the year as numbers.
QString longDateText(std::int64_t day)
{
    const QDate d = serialDate(double(day));
    return monthName(d.month(), true) + u' ' + QString::number(d.day()) + u' ' + QString::number(d.year());
}

// Whole seconds / 60 with two decimals, rounded to the nearest hundredth: 5n/3
// hundredths, which never lies half-way between two.
void putHours(std::u16string& out, std::int64_t seconds)
{
    const std::int64_t hundredths = (10 * std::llabs(seconds) + 3) / 6;
    char text[32];
    char* end = text;
    if (seconds < 0 && hundredths > 0)
        *end++ = '-';
    end = std::to_chars(end, text + sizeof text, hundredths / 100).ptr;
    *end++ = '.';
    *end++ = char('0' + hundredths % 100 / 10);
    *end++ = char('0' + hundredths % 10);
    out.assign(text, end);
}

void append(std::u16string& out, QStringView text)
{
    out.append(text.utf16(), std::size_t(text.size()));
}

} // namespace

ScheduleCsvTexts::ScheduleCsvTexts(bool dayFirst) : dayFirst_(dayFirst)
{
    minutes_.reserve(MinutesPerDay * TimeOfDayLength);
    for (int m = 0; m < MinutesPerDay; ++m)
        minutes_ += formatTimeOfDay(double(m * 60) / double(SecondsPerDay));
}

QStringView ScheduleCsvTexts::timeOfDay(int second) const
{
    return QStringView(minutes_).mid(second / 60 * TimeOfDayLength, TimeOfDayLength);
}

QStringView ScheduleCsvTexts::dateTime(DateSerial serial)
{
    const DayAndSecond shown = dayAndSecond(serial);
    if (!shortDate_.holds(shown.day))
        shortDate_.set(shown.day, u' ' + formatDate(double(shown.day), dayFirst_) + u' ');
    text_.clear();
    append(text_, shortDate_.text);
    append(text_, timeOfDay(shown.second));
    text_ += u' ';
    return text_;
}

QStringView ScheduleCsvTexts::monthDayTime(DateSerial serial)
{
    const DayAndSecond shown = dayAndSecond(serial);
    if (!longDate_.holds(shown.day))
        longDate_.set(shown.day, longDateText(shown.day) + u' ');
    text_.clear();
    append(text_, longDate_.text);
    append(text_, timeOfDay(shown.second));
    return text_;
}

QStringView ScheduleCsvTexts::hours(double seconds)
{
    if (seconds != std::floor(seconds) || std::fabs(seconds) >= WholeSecondsLimit)
        return twoDecimals(seconds / 60.0);
    putHours(text_, std::int64_t(seconds));
    return text_;
}

QStringView ScheduleCsvTexts::twoDecimals(double value)
{
    text_.clear();
    append(text_, formatNumber(value, QStringLiteral("###0.00")));
    return text_;
}
