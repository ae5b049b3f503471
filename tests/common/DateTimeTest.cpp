/*
 * Tests the date helpers, which hold an instant as a serial count of days, with the time as a
 * fraction, where 1899-12-30 is day 0. Serials convert to and from QDateTime and second counts,
 * format as short dates and 12-hour times in month-first or day-first order, and parse back from
 * those and ISO texts. Shown texts and days round to the nearest second, so a serial just before
 * midnight reads as the next day. Cells read as dates only when they hold a date-time, not a bare
 * number.
 */
#include "common/DateTime.h"

#include <gtest/gtest.h>

namespace {
DateSerial at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return toSerial(y, mo, d, h, mi, s);
}
} // namespace

TEST(DateTime, SerialDaysSince1899)
{
    EXPECT_EQ(at(1899, 12, 30), 0.0);
    // Day 0 is 1899-12-30, so 12-31 is day 1 and 1900-01-01 is day 2.
    EXPECT_EQ(at(1900, 1, 1), 2.0);
    // Noon adds half a day to the whole-day count, giving the .5 fraction.
    EXPECT_DOUBLE_EQ(at(2024, 3, 8, 12), 45359.5);
    EXPECT_EQ(fromSerial(at(2024, 3, 8, 15, 0, 1)), QDateTime(QDate(2024, 3, 8), QTime(15, 0, 1)));
}

TEST(DateTime, SecondsAfterStartRoundTrip)
{
    DateSerial start = at(2024, 3, 6, 12);
    // From noon on the 6th to midnight starting the 7th is 12 hours, which is 43200 seconds.
    EXPECT_EQ(secondsAfter(start, at(2024, 3, 7)), 43200);
    // Subtracting 1 from a serial steps back exactly one day, which is -86400 seconds.
    EXPECT_EQ(secondsAfter(start, start - 1), -86400);
    EXPECT_EQ(secondsAfter(start, serialAfter(start, 123456789)), 123456789);
    EXPECT_EQ(fromSerial(serialAfter(start, 3600)), QDateTime(QDate(2024, 3, 6), QTime(13, 0)));
}

TEST(DateTime, FormatsAndParsesBothOrders)
{
    DateSerial t = at(2024, 3, 8, 15);
    EXPECT_EQ(formatDateTime(t, false), QStringLiteral(" 03/08/24 03:00 PM "));
    EXPECT_EQ(formatDateTime(t, true), QStringLiteral(" 08/03/24 03:00 PM "));
    EXPECT_EQ(formatDate(t, false), QStringLiteral("03/08/24"));
    EXPECT_EQ(parseDateTime(QStringLiteral(" 03/08/24 03:00 PM "), false), t);
    EXPECT_EQ(parseDateTime(QStringLiteral(" 08/03/24 03:00 PM "), true), t);
    // Formatting, parsing and formatting again in day-first order must give back the same text.
    EXPECT_EQ(formatDateTime(*parseDateTime(formatDateTime(t, true), true), true), formatDateTime(t, true));

    // Midnight shows as 12 AM and noon as 12 PM, not as 0 or 12 in the other half of the day.
    EXPECT_EQ(formatTimeOfDay(at(2024, 1, 1)), QStringLiteral("12:00 AM"));
    EXPECT_EQ(formatTimeOfDay(at(2024, 1, 1, 12)), QStringLiteral("12:00 PM"));
    EXPECT_EQ(parseDateTime(QStringLiteral("01/01/24 12:00 AM"), false), at(2024, 1, 1));
    EXPECT_EQ(parseDateTime(QStringLiteral("01/01/24 12:30 PM"), false), at(2024, 1, 1, 12, 30));
}

// Each text is checked against Qt's own formatting of fromSerial(t), so the helpers must round
// exactly as that conversion does.
TEST(DateTime, FormattedTextsFollowTheRoundedCalendarTime)
{
    // Steps of 0.37 days and 0.7 seconds walk through every hour, both halves of the day
    // and instants that round up to the next minute or day.
    for (DateSerial t = at(1999, 12, 30, 23, 59, 59) + 0.6 / 86400.0; t < at(2031, 1, 2);
         t += 0.37 + 0.7 / 86400.0) {
        const QDateTime dt = fromSerial(t);
        const QString month = dt.toString(QStringLiteral("MM/dd/yy"));
        const QString day = dt.toString(QStringLiteral("dd/MM/yy"));
        const QString time = dt.toString(QStringLiteral("hh:mm AP"));
        ASSERT_EQ(formatDateTime(t, false), u' ' + month + u' ' + time + u' ') << t;
        ASSERT_EQ(formatDateTime(t, true), u' ' + day + u' ' + time + u' ') << t;
        ASSERT_EQ(formatDate(t, false), month) << t;
        ASSERT_EQ(formatTimeOfDay(t), time) << t;
        ASSERT_EQ(serialDate(t), dt.date()) << t;
        ASSERT_EQ(isoText(t), dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) << t;
    }
    // Years of fewer or more than four digits are written as the date-time itself writes them.
    for (const QDateTime& dt :
         {QDateTime(QDate(1, 1, 1), QTime(0, 0)), QDateTime(QDate(10000, 2, 3), QTime(4, 5, 6))})
        EXPECT_EQ(isoText(toSerial(dt)), dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

TEST(DateTime, ShownDayAndTimesRoundToTheSecond)
{
    const DateSerial midnight = at(2024, 3, 9);
    EXPECT_EQ(shownDay(at(2024, 3, 8, 23, 59)), at(2024, 3, 8));
    EXPECT_EQ(shownDay(midnight), midnight);
    // 0.2 s before midnight rounds to the nearest second, which is midnight, so both the day and
    // the text move forward.
    const DateSerial justBefore = midnight - 0.2 / 86400; // shows as the next day
    EXPECT_EQ(shownDay(justBefore), midnight);
    EXPECT_EQ(formatDateTime(justBefore, false), QStringLiteral(" 03/09/24 12:00 AM "));
    EXPECT_EQ(formatDateTime(at(2005, 11, 30, 23, 59), false), QStringLiteral(" 11/30/05 11:59 PM "));
    EXPECT_EQ(formatDateTime(at(1999, 1, 2, 10, 5), true), QStringLiteral(" 02/01/99 10:05 AM "));
}

TEST(DateTime, ParserRules)
{
    struct Case
    {
        const char* text;
        bool dayFirst;
        std::optional<DateSerial> expected;
    } cases[] = {
        {"31/02/24", true, std::nullopt},
        {"02/31/24", false, std::nullopt},
        {"03/04/35", false, at(1935, 3, 4)},
        {"03/04/29", false, at(2029, 3, 4)},
        {"3/4/2024 8:05", false, at(2024, 3, 4, 8, 5)},
        {"2024-03-08 15:00:00", false, at(2024, 3, 8, 15)},
        {"2024-03-08", true, at(2024, 3, 8)},
        {"08:30", false, 8.5 / 24},
        {"13:00 PM", false, std::nullopt},
        {"", false, std::nullopt},
        {"tomorrow", false, std::nullopt},
        {"12", false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDateTime(QString::fromUtf8(c.text), c.dayFirst), c.expected) << c.text;
}

TEST(DateTime, CellDatesAndWeekdays)
{
    EXPECT_EQ(cellDate(QVariant(QDateTime(QDate(2024, 3, 8), QTime(1, 0))), false), at(2024, 3, 8, 1));
    // A bare number is not taken as a date even when it would be a valid serial.
    EXPECT_FALSE(cellDate(QVariant(45000.0), false).has_value());
    EXPECT_FALSE(readsAsDate(QVariant(), false));
    EXPECT_EQ(weekdayName(at(2024, 3, 8)), QStringLiteral("Fri"));
    // Weekdays count from 1 on Sunday, and 2024-03-10 is a Sunday.
    EXPECT_EQ(weekdayOf(at(2024, 3, 10)), 1); // Sunday
    EXPECT_EQ(isoText(at(2024, 3, 8, 15, 4, 5)), QStringLiteral("2024-03-08 15:04:05"));
}
