// Weekend bands and dotted day lines over the Gantt chart, in the normal and the full
// view, and the views in which they cannot be laid.
#include "charts/CalendarMarks.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr std::int64_t Day = 86400;
constexpr std::int64_t Hour = 3600;
// 100 twips an hour: a day is 2400 twips, a week 16800.
const TimeView FromStart = normalTimeView(0, 100.0f);

// Requires a result, then compares each band's two ends within 1e-6.
void expectBands(const std::optional<std::vector<Band>>& bands, const std::vector<Band>& expected,
                 const char* name)
{
    ASSERT_TRUE(bands) << name;
    ASSERT_EQ(bands->size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR((*bands)[i].x1, expected[i].x1, 1e-6) << name << " band " << i;
        EXPECT_NEAR((*bands)[i].x2, expected[i].x2, 1e-6) << name << " band " << i;
    }
}

TEST(WeekendBands, ShadeSaturdayToMondayOfEveryWeekInView)
{
    const struct
    {
        const char* name;
        std::int64_t firstWeekendStart;
        TimeView view;
        double width;
        std::vector<Band> bands;
    } cases[] = {
        {"a Wednesday start", 3 * Day, FromStart, 33600, {{7200, 12000}, {24000, 28800}}},
        {"a start on Sunday noon: the first band begins left of the box",
         -36 * Hour,
         FromStart,
         10000,
         {{-3600, 1200}}},
        {"weeks ending left of the view are passed over",
         3 * Day,
         normalTimeView(22 * Day, 100.0f),
         10000,
         {{4800, 9600}}},
        {"a band ending exactly at the left edge is not drawn",
         3 * Day,
         normalTimeView(5 * Day, 100.0f),
         20000,
         {{12000, 16800}}},
        {"the week beginning at the width ends the list", 3 * Day, FromStart, 7200, {}},
        {"the full view counts from time 0",
         3 * Day,
         *fullTimeView(14 * 2400 + 100, 14 * Day),
         14 * 2400 + 100,
         {{7200, 12000}, {24000, 28800}}},
    };
    // From a Wednesday start the weekend begins 3 days in, at 7200 to 12000 twips, and recurs
    // every 16800. A weekend begun 36 hours before the start keeps its negative left end, with
    // Monday 00:00 at 1200. From day 22, the weekend of days 24 to 26 lands at 4800 to 9600. From
    // day 5, the weekend ending at day 5 sits exactly on the edge and is dropped.
    for (const auto& c : cases)
        expectBands(weekendBands(c.firstWeekendStart, c.view, c.width), c.bands, c.name);
}

TEST(WeekendBands, BecomeBoxesFromTheRowsDown)
{
    Drawing d;
    // The band keeps its x ends and takes the given top and bottom; a negative x is not clipped.
    addWeekendBands(d, {{-3600, 1200}}, 500, 4770);
    ASSERT_EQ(d.items.size(), 1u);
    const auto& box = std::get<FilledBox>(d.items[0]);
    EXPECT_EQ(box.a, QPointF(-3600, 500));
    EXPECT_EQ(box.b, QPointF(1200, 4770));
    EXPECT_EQ(box.colour, QColor(235, 235, 235));
}

TEST(DayLines, StandAtEveryMidnightInView)
{
    const struct
    {
        const char* name;
        std::int64_t firstMidnight;
        TimeView view;
        double width;
        std::vector<double> xs;
    } cases[] = {
        {"a start at 18:00", 6 * Hour, FromStart, 5000, {600, 3000}},
        {"a view starting mid-day: the first line at the next midnight",
         6 * Hour,
         normalTimeView(28 * Hour, 100.0f),
         5000,
         {200, 2600, 5000}},
        {"a midnight at the left edge", 0, FromStart, 2399, {0}},
        {"the full view", 6 * Hour, *fullTimeView(4900, 2 * Day), 4900, {600, 3000}},
    };
    // Midnights fall 6 hours in and every 24 hours after, at 600 and 3000, while 5400 is past
    // width 5000. From hour 28 the next midnight is hour 30, at 200. A line exactly at the width,
    // 5000, is drawn, unlike a weekend that starts there.
    for (const auto& c : cases) {
        const auto xs = dayLines(c.firstMidnight, c.view, c.width);
        ASSERT_TRUE(xs) << c.name;
        ASSERT_EQ(xs->size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR((*xs)[i], c.xs[i], 1e-6) << c.name << " line " << i;
    }

    Drawing d;
    addDayLines(d, {600}, 100, 4770);
    const auto& line = std::get<Line>(d.items.at(0));
    EXPECT_EQ(line.a, QPointF(600, 100));
    EXPECT_EQ(line.b, QPointF(620, 4770)) << "leaning 20 twips to the right";
    EXPECT_EQ(line.colour, QColor(0, 0, 255));
    EXPECT_EQ(line.style, LineStyle::Dotted);
}

TEST(CalendarMarks, ViewsWithoutAScaleLayNothingAndNeverHang)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const TimeView noScale = normalTimeView(0, 0.0f);
    // A zero scale, or a width that is infinite or NaN, gives no result.
    EXPECT_FALSE(weekendBands(3 * Day, noScale, 8325));
    EXPECT_FALSE(dayLines(0, noScale, 8325));
    EXPECT_FALSE(weekendBands(3 * Day, FromStart, Inf));
    EXPECT_FALSE(dayLines(0, FromStart, std::numeric_limits<double>::quiet_NaN()));
    // A view far beyond the schedule (a sentinel start) is still laid in a few steps.
    const auto far = weekendBands(3 * Day, normalTimeView(2001999999, 100.0f), 8325);
    ASSERT_TRUE(far);
    // However far the view lies, at most one band fits in 8325 twips, less than a week's 16800.
    EXPECT_LE(far->size(), 1u);
}

} // namespace
