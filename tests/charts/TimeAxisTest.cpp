// The time axis: tick lists and labels of every mode, the label spacing, the day or
// week axis, the primitives of band and ticks, and the failures that must not hang.
#include "charts/TimeAxis.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// NaN and infinity feed the cases that must be refused instead of looping.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// 2024-03-08 is a Friday.
DateSerial march8(int h, int m = 0, int s = 0)
{
    return toSerial(2024, 3, 8, h, m, s);
}

// One expected tick: its x in twips, whether it is a tall date tick, and its label, which is empty
// for an unlabelled tick.
struct Expected
{
    double x;
    bool tall;
    const char* label;
};

// A missing tick list stops the check; x is compared within 1e-3 because some ticks fall at
// fractions such as 100/3.
void expectTicks(const std::optional<std::vector<AxisTick>>& ticks, const std::vector<Expected>& expected,
                 const char* name)
{
    ASSERT_TRUE(ticks) << name;
    ASSERT_EQ(ticks->size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR((*ticks)[i].x, expected[i].x, 1e-3) << name << " tick " << i;
        EXPECT_EQ((*ticks)[i].tall, expected[i].tall) << name << " tick " << i;
        EXPECT_EQ((*ticks)[i].label, QString::fromLatin1(expected[i].label)) << name << " tick " << i;
    }
}

// The spacing is taken from a width per hour, so each case's day width is divided by 24 and passed
// as a float.
TEST(DateLabelSpacing, KeepsLabelsAtLeast750TwipsApart)
{
    const struct
    {
        double dayWidth;
        std::int64_t days;
    } cases[] = {
        {40, 20}, // 800 / 40 = 20, 800 >= 750: every 20 days, not 19
        {350, 3}, // rounds to 2, but 700 < 750
        {700, 2}, // rounds to 1, but 700 < 750
        {500, 2}, // the design scale of about 20.8 twips an hour
        {760, 1}, {1.0, 800},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateLabelSpacing(float(c.dayWidth / 24.0)), c.days) << c.dayWidth;
    // A zero, NaN or vanishingly small scale gives no spacing.
    EXPECT_FALSE(dateLabelSpacing(0.0));
    EXPECT_FALSE(dateLabelSpacing(Nan));
    EXPECT_FALSE(dateLabelSpacing(1.0e-15)) << "too small a scale to label";
}

// The mode follows the hour width: 200 and more gives hour ticks, 30 gives a date at each
// midnight, and 100 gives daily date ticks. A tick exactly at the width, such as 1000 of 1000, is
// kept. Worked example: from 08:30 at 400 twips an hour, 09:00 is half an hour in, at x 200. From
// 22:30 at 300 twips an hour, midnight is 1.5 h in, at x 450, and is labelled with the new date.
TEST(HourAxis, PutsTicksAndLabelsOfEveryMode)
{
    // 5/3 twips an hour is 40 twips a day, which is the spacing case that labels every 20 days.
    // From noon the first midnight is 12 × 5/3 = 20 twips in, and the next labels are 800 apart.
    const float dayOf40 = 5.0f / 3.0f;
    const struct
    {
        const char* name;
        DateSerial leftEdge;
        double hourWidth, width;
        LastHourDateTick lastHour;
        std::vector<Expected> ticks;
    } cases[] = {
        {"hour ticks from a midnight",
         march8(0),
         200,
         1000,
         LastHourDateTick::ComingMidnight,
         {{0, true, "03/08/24"},
          {200, false, "1"},
          {400, false, "2"},
          {600, false, "3"},
          {800, false, "4"},
          {1000, false, "5"}}},
        {"hour ticks from half past eight",
         march8(8, 30),
         400,
         1000,
         LastHourDateTick::ComingMidnight,
         {{200, false, "9"}, {600, false, "10"}, {1000, false, "11"}}},
        {"ten seconds past a whole hour count as on it",
         march8(8, 0, 10),
         400,
         900,
         LastHourDateTick::ComingMidnight,
         {{0, false, "8"}, {400, false, "9"}, {800, false, "10"}}},
        {"hour ticks across midnight",
         march8(22, 30),
         300,
         1000,
         LastHourDateTick::ComingMidnight,
         {{150, false, "23"}, {450, true, "03/09/24"}, {750, false, "1"}}},
        {"exactly 200 gives hour ticks",
         march8(23),
         200,
         250,
         LastHourDateTick::ComingMidnight,
         {{0, false, "23"}, {200, true, "03/09/24"}}},
        {"exactly 30 gives a date at every midnight",
         march8(12),
         30,
         2000,
         LastHourDateTick::ComingMidnight,
         {{360, true, "03/09/24"}, {1080, true, "03/10/24"}, {1800, true, "03/11/24"}}},
        {"daily: a midnight at the left edge ticks a day later",
         march8(0),
         100,
         5000,
         LastHourDateTick::ComingMidnight,
         {{2400, true, "03/09/24"}, {4800, true, "03/10/24"}}},
        {"daily: 23:40 ticks twenty minutes on with the next day's date",
         march8(23, 40),
         100,
         5000,
         LastHourDateTick::ComingMidnight,
         {{100.0 / 3, true, "03/09/24"},
          {100.0 / 3 + 2400, true, "03/10/24"},
          {100.0 / 3 + 4800, true, "03/11/24"}}},
        {"analysis charts: 23:40 ticks a day later",
         march8(23, 40),
         100,
         5000,
         LastHourDateTick::SecondMidnight,
         {{100.0 / 3 + 2400, true, "03/10/24"}, {100.0 / 3 + 4800, true, "03/11/24"}}},
        {"analysis charts: 10:30 ticks the coming midnight",
         march8(10, 30),
         100,
         3000,
         LastHourDateTick::SecondMidnight,
         {{1350, true, "03/09/24"}}},
        {"dates every 20 days",
         march8(12),
         dayOf40,
         2000,
         LastHourDateTick::ComingMidnight,
         {{20, true, "03/09/24"}, {820, true, "03/29/24"}, {1620, true, "04/18/24"}}},
        {"the first tick always, even past the width",
         march8(12),
         100,
         500,
         LastHourDateTick::ComingMidnight,
         {{1200, true, "03/09/24"}}},
    };
    // Every case writes month-first dates.
    for (const auto& c : cases)
        expectTicks(hourAxisTicks(c.leftEdge, c.hourWidth, c.width, false, c.lastHour), c.ticks, c.name);
}

TEST(HourAxis, WritesDatesDayFirstWhenAsked)
{
    // Day-first output swaps the day and the month in the date label.
    expectTicks(hourAxisTicks(march8(0), 200, 100, true), {{0, true, "08/03/24"}}, "day first");
}

// Each of these returns no ticks rather than a list or an endless loop.
TEST(HourAxis, RefusesScalesAndWidthsThatWouldNeverEnd)
{
    EXPECT_FALSE(hourAxisTicks(march8(0), 0, 1000, false)) << "zero scale";
    EXPECT_FALSE(hourAxisTicks(march8(0), -5, 1000, false)) << "negative scale";
    EXPECT_FALSE(hourAxisTicks(march8(0), Nan, 1000, false));
    EXPECT_FALSE(hourAxisTicks(march8(0), Inf, 1000, false));
    EXPECT_FALSE(hourAxisTicks(march8(0), 300, Inf, false)) << "infinite width";
    EXPECT_FALSE(hourAxisTicks(march8(0), 20, Nan, false));
    EXPECT_FALSE(hourAxisTicks(Nan, 300, 1000, false)) << "no left edge";
    EXPECT_FALSE(hourAxisTicks(1.0e12, 300, 1000, false)) << "a left edge beyond any calendar";
}

// For both axes the ticks lie every 100 twips from 0 to 1000 inclusive, and every fifth one is
// tall with a date. The dates step 5 days on the daily axis and 35 days on the weekly axis (03/08
// to 04/12 to 05/17).
TEST(LongUnitAxis, TicksDaysOrWeeksWithADateOnEveryFifth)
{
    std::vector<Expected> daily, weekly;
    const char* dailyDates[] = {"03/08/24", "03/13/24", "03/18/24"};
    const char* weeklyDates[] = {"03/08/24", "04/12/24", "05/17/24"};
    for (int k = 0; k <= 10; ++k) {
        const bool tall = k % 5 == 0;
        daily.push_back({100.0 * k, tall, tall ? dailyDates[k / 5] : ""});
        weekly.push_back({100.0 * k, tall, tall ? weeklyDates[k / 5] : ""});
    }
    expectTicks(longUnitAxisTicks(march8(0), 100, 1000, 1, false), daily, "a day per tick");
    expectTicks(longUnitAxisTicks(march8(0), 100, 1000, 7, false), weekly, "a week per tick");
    EXPECT_FALSE(longUnitAxisTicks(march8(0), 0, 1000, 1, false));
    EXPECT_FALSE(longUnitAxisTicks(march8(0), 100, Inf, 1, false));
}

// Judging by these cases, a time unit at or below the rules' second value gives hours. A larger
// unit gives whatever the first value chooses: days or weeks for the Gantt rules, hours for the
// resource rules, and none for the queue rules.
TEST(AxisKind, FollowsTheTimeUnitAndTheChart)
{
    const AxisRules gantt{LongUnitAxis::DayOrWeekAxis, 3600, LastHourDateTick::ComingMidnight, 500};
    const AxisRules resource{LongUnitAxis::HourAxis, 3600, LastHourDateTick::ComingMidnight, 500};
    const AxisRules queue{LongUnitAxis::None, 60, LastHourDateTick::SecondMidnight, 500};
    EXPECT_EQ(axisKindFor(gantt, 3600), AxisKind::Hours);
    EXPECT_EQ(axisKindFor(gantt, 86400), AxisKind::DaysOrWeeks);
    EXPECT_EQ(axisKindFor(resource, 86400), AxisKind::Hours);
    EXPECT_EQ(axisKindFor(queue, 60), AxisKind::Hours);
    EXPECT_EQ(axisKindFor(queue, 3600), AxisKind::None);
}

TEST(AxisDrawing, BandTicksAndLabelsAsPrimitives)
{
    Drawing d;
    addAxisBand(d, 8325);
    addAxisTicks(d, {{100, true, "03/08/24"}, {300, false, "5"}, {400, false, ""}});
    ASSERT_EQ(d.items.size(), 6u);
    // The band fills from the origin to the given width and 500 down.
    const auto& band = std::get<FilledBox>(d.items[0]);
    EXPECT_EQ(band.a, QPointF(0, 0));
    EXPECT_EQ(band.b, QPointF(8325, 500));
    EXPECT_EQ(band.colour, QColor(210, 210, 210));
    // A tall tick rises from 500 to 250 and is 20 wide; its date is written at its own x and y 75.
    const auto& tall = std::get<FilledBox>(d.items[1]);
    EXPECT_EQ(tall.a, QPointF(100, 500));
    EXPECT_EQ(tall.b, QPointF(120, 250));
    EXPECT_EQ(tall.colour, QColor(Qt::black));
    const auto& date = std::get<TextItem>(d.items[2]);
    EXPECT_EQ(date.topLeft, QPointF(100, 75));
    EXPECT_EQ(date.text, QStringLiteral("03/08/24"));
    // An hour tick rises only to 400, and its label is written 15 to its right at y 275.
    const auto& hourTick = std::get<FilledBox>(d.items[3]);
    EXPECT_EQ(hourTick.a, QPointF(300, 500));
    EXPECT_EQ(hourTick.b, QPointF(320, 400));
    EXPECT_EQ(std::get<TextItem>(d.items[4]).topLeft, QPointF(315, 275));
    EXPECT_EQ(std::get<FilledBox>(d.items[5]).b, QPointF(420, 400)) << "an unlabelled tick prints nothing";

    Drawing label;
    // The header is a band of the given width with its text at the given place.
    addAxisHeader(label, 1455, QStringLiteral("Jobs"), {300, 200});
    ASSERT_EQ(label.items.size(), 2u);
    EXPECT_EQ(std::get<FilledBox>(label.items[0]).b, QPointF(1455, 500));
    EXPECT_EQ(std::get<TextItem>(label.items[1]).topLeft, QPointF(300, 200));
}

struct InitializeParamsTest : ::testing::Test
{
    AxisRules gantt{LongUnitAxis::DayOrWeekAxis, 3600, LastHourDateTick::ComingMidnight, 500};
    // Both starts are 06:00 on the Friday, with 400 twips an hour across 1000 twips and a
    // 60-second unit, which gives the hour axis.
    AxisRequest request{march8(6), march8(6), 0, 400, 1000, 60, false};
};

TEST_F(InitializeParamsTest, DrawsTheHourAxisFromTheStartTextAndInitTime)
{
    // 06:00 plus 2.5 h puts the left edge at 08:30, the same case as the hour-tick test from half
    // past eight.
    request.initTime = 2 * 3600 + 1800; // 08:30
    Drawing d;
    ASSERT_TRUE(InitializeParams(d, request, gantt));
    // The band, then ticks at 200 ("9"), 600 ("10"), 1000 ("11") with their labels.
    ASSERT_EQ(d.items.size(), 7u);
    EXPECT_EQ(std::get<TextItem>(d.items[2]).text, QStringLiteral("9"));
    EXPECT_EQ(std::get<TextItem>(d.items[6]).text, QStringLiteral("11"));
}

TEST_F(InitializeParamsTest, DrawsTheDayOrWeekAxisForLongUnitsFromScheduleStart)
{
    // A day unit is above the Gantt rules' 3600, so the day-or-week axis is drawn. It starts from
    // 18:00 plus one day, and its first tick is the tall one at x 0, dated 03/09/24.
    request.timeUnitSeconds = 86400;
    request.startText = std::nullopt; // not read for long units
    request.scheduleStart = march8(18);
    request.initTime = 86400;
    Drawing d;
    ASSERT_TRUE(InitializeParams(d, request, gantt));
    EXPECT_EQ(std::get<TextItem>(d.items[2]).text, QStringLiteral("03/09/24"));
    EXPECT_EQ(std::get<FilledBox>(d.items[1]).a, QPointF(0, 500));
}

TEST_F(InitializeParamsTest, FailsAfterTheBandWhenTheAxisCannotBeDrawn)
{
    const struct
    {
        const char* name;
        std::optional<DateSerial> startText;
        double hourWidth, width;
        std::int32_t unit;
    } cases[] = {
        {"start text no date-time", std::nullopt, 400, 1000, 60},
        {"scale 0", march8(6), 0, 1000, 60},
        {"scale not a number", march8(6), Nan, 1000, 60},
        {"width not finite", march8(6), 400, Inf, 60},
        {"long units, scale 0", march8(6), 0, 1000, 86400},
    };
    // The shared request is rewritten in all four fields on each pass, so no earlier case leaks
    // into the next.
    for (const auto& c : cases) {
        request.startText = c.startText;
        request.hourWidth = c.hourWidth;
        request.width = c.width;
        request.timeUnitSeconds = c.unit;
        Drawing d;
        EXPECT_FALSE(InitializeParams(d, request, gantt)) << c.name;
        // The band is added before the axis fails, so the band stays as the only item.
        EXPECT_EQ(d.items.size(), 1u) << c.name << ": only the band";
    }
}

TEST_F(InitializeParamsTest, DrawsNothingAboveTheAnalysisLimit)
{
    // With the queue rules, an hour unit is above 60 and the long-unit choice is none. That counts
    // as success, but nothing is drawn, not even the band.
    const AxisRules queue{LongUnitAxis::None, 60, LastHourDateTick::SecondMidnight, 500};
    request.timeUnitSeconds = 3600;
    Drawing d;
    EXPECT_TRUE(InitializeParams(d, request, queue));
    EXPECT_TRUE(d.items.empty());
}

} // namespace
