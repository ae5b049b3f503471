// The CSV files' date-times and hours are the texts the general formatting gives, for
// every second and run time a schedule holds.
#include "data/ScheduleCsvTexts.h"
#include "common/Values.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// Builds the expected monthDayTime text on its own: the month name from monthName with true, then
// the day and the year as plain numbers from the date serialDate gives, then formatTimeOfDay of
// the same serial, joined by single spaces.
QString monthDayTimeOf(DateSerial t)
{
    const QDate d = serialDate(t);
    return monthName(d.month(), true) + u' ' + QString::number(d.day()) + u' ' + QString::number(d.year()) +
           u' ' + formatTimeOfDay(t);
}

// One start for the date test; its name becomes the instance's name and its printed form.
struct StartCase
{
    const char* name;
    DateSerial start;
};

// GoogleTest finds this overload in the same namespace, so a failing parameter prints as its name
// rather than as raw bytes.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScheduleCsvTextsDates : public ::testing::TestWithParam<StartCase>
{
};

// Two days and a bit, second by second in steps that cross every minute, hour and
// midnight, from each start; day first and month first.
TEST_P(ScheduleCsvTextsDates, AsTheGeneralFormatting)
{
    const DateSerial start = GetParam().start;
    for (bool dayFirst : {false, true}) {
        // One object serves every call for a flag, so each text must match a fresh formatting
        // whatever was asked before it.
        ScheduleCsvTexts texts(dayFirst);
        // Step 7 shares no factor with 60, so the second of the minute takes all 60 values every
        // 420 seconds; the span, from 200 s before the start to 400 s past two days, crosses at
        // least two midnights.
        for (std::int64_t s = -200; s < 2 * SecondsPerDay + 400; s += 7) {
            const DateSerial t = serialAfter(start, s);
            ASSERT_EQ(texts.dateTime(t).toString(), formatDateTime(t, dayFirst)) << s;
            ASSERT_EQ(texts.monthDayTime(t).toString(), monthDayTimeOf(t)) << s;
        }
        // Back and forth between days.
        for (std::int64_t s : {std::int64_t(0), 5 * SecondsPerDay, std::int64_t(1), 400 * SecondsPerDay + 59,
                               std::int64_t(3)}) {
            // The 400-day jump also moves every start into the next year.
            const DateSerial t = serialAfter(start, s);
            ASSERT_EQ(texts.dateTime(t).toString(), formatDateTime(t, dayFirst)) << s;
            ASSERT_EQ(texts.monthDayTime(t).toString(), monthDayTimeOf(t)) << s;
        }
    }
}

// The starts cover a whole minute, a half minute, the end of February in a leap year, the last day
// of 2000, a three-digit year and a year before zero.
INSTANTIATE_TEST_SUITE_P(Starts, ScheduleCsvTextsDates,
                         ::testing::Values(StartCase{"MondayMorning", toSerial(2027, 1, 4, 6, 0)},
                                           StartCase{"HalfAMinute", toSerial(2027, 1, 4, 6, 0, 30)},
                                           // A fraction of a second before midnight shows as the next day.
                                           StartCase{"JustBeforeMidnight",
                                                     toSerial(2024, 2, 28, 23, 59, 59) + 0.6 / SecondsPerDay},
                                           StartCase{"CenturyYear", toSerial(2000, 12, 31, 12, 0)},
                                           StartCase{"EarlyYear", toSerial(105, 3, 1, 0, 0)},
                                           StartCase{"YearBeforeZero", toSerial(-5, 6, 30, 18, 0)}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ScheduleCsvTextsHours, AsTheGeneralFormattingOfMinutes)
{
    ScheduleCsvTexts texts(false);
    // Seconds become minutes before formatting: 90 seconds give 1.5 minutes, which the pattern
    // then shows with two decimals.
    const auto general = [](double seconds) {
        return formatNumber(seconds / 60.0, QStringLiteral("###0.00"));
    };
    // All 202001 whole seconds from -2000 to 200000; ASSERT stops at the first mismatch and prints
    // the failing second.
    for (std::int64_t s = -2000; s <= 200000; ++s)
        ASSERT_EQ(texts.hours(double(s)).toString(), general(double(s))) << s;

    const double limit = std::ldexp(1.0, 40);
    // Negative zero, fractions, 7199.999 s (119.9999833 minutes, close to a carry at two
    // decimals), 50 years, both sides of 2^40, plus and minus 1e17, 123456789 rounded through
    // float to 123456792, infinity and NaN.
    const double edges[] = {-0.0,
                            0.5,
                            -29.5,
                            1e-9,
                            1.0 / 3.0,
                            7199.999,
                            86400.0 * 365 * 50,
                            limit - 1,
                            limit,
                            limit + 1,
                            -limit,
                            1e17,
                            -1e17,
                            float(123456789.0),
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    // EXPECT rather than ASSERT, so every failing edge is reported.
    for (double s : edges)
        EXPECT_EQ(texts.hours(s).toString(), general(s)) << s;

    std::mt19937_64 random(7);
    // Whole numbers within plus or minus 2^41 are exact doubles and reach past the 2^40 edge on
    // both sides; seed 7 gives the same draws on every run.
    std::uniform_int_distribution<std::int64_t> wide(-(std::int64_t(1) << 41), std::int64_t(1) << 41);
    for (int i = 0; i < 200000; ++i) {
        const double s = double(wide(random));
        ASSERT_EQ(texts.hours(s).toString(), general(s)) << s;
    }
}

} // namespace
