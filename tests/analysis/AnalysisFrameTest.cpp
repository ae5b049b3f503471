// The analysis charts' frame: the slider's scale, the rows, the scroll ranges, the
// "Days" lines, the axis's first ticks and the time under the mark.
#include "analysis/AnalysisFrame.h"
#include "charts/DrawingItems.h"
#include "common/ProgramState.h"

#include <gtest/gtest.h>

namespace {

// Seconds in one hour, the unit used for times in these tests.
constexpr std::int64_t H = 3600;
// The colour checked for the dotted Days lines and the time grid lines.
const QColor Blue(0, 0, 255);

TEST(AnalysisFrame, SliderShowsTheDesignedUnitsAcrossTheWidth)
{
    struct Case
    {
        int slider;
        double unitsAcross;
    };
    // With ChartWidth 9000, slider 1400 must give 9000 / 2160, about 4.17 twips per time unit.
    for (const Case& c : {Case{1400, 2160}, Case{200, 28000}, Case{5000, 48}}) {
        AnalysisFrame f;
        f.ChartWidth = 9000;
        ASSERT_TRUE(f.SetTimeScaleFromSlider(c.slider));
        EXPECT_NEAR(f.ChartWidth / f.TimeScale, c.unitsAcross, c.unitsAcross * 1e-6) << c.slider;
    }
    // A width that is no number leaves the scale as it was.
    AnalysisFrame f;
    f.TimeScale = 7.0f;
    f.ChartWidth = std::nan("");
    EXPECT_FALSE(f.SetTimeScaleFromSlider(1400));
    EXPECT_EQ(f.TimeScale, 7.0f);
}

TEST(AnalysisFrame, RowsAndScrollRanges)
{
    struct Case
    {
        int rowCount, initMc, rowsDrawn, scrollMax;
    };
    // Five 1000-twip rows fit in this height. rowsDrawn is the smaller of 5 and rowCount - initMc
    // + 1, so 7 rows from row 5 gives 3, and from row 8 gives 0. The scroll maximum is rowCount -
    // 1 but never less than 1.
    for (const Case& c : {Case{1, 1, 1, 1}, Case{2, 1, 2, 1}, Case{3, 1, 3, 2}, Case{7, 1, 5, 6},
                          Case{7, 5, 3, 6}, Case{7, 7, 1, 6}, Case{7, 8, 0, 6}, Case{0, 1, 0, 1}}) {
        AnalysisFrame f;
        f.ChartHeight = 5500;
        f.ChartRowCount = c.rowCount;
        f.InitMc = c.initMc;
        f.HorizontalGrid();
        EXPECT_EQ(f.rowsDrawn(), c.rowsDrawn) << c.rowCount << " rows from " << c.initMc;
        EXPECT_EQ(f.verticalScrollMaximum(), c.scrollMax) << c.rowCount;
    }
    AnalysisFrame f;
    f.ChartHeight = 5500;
    EXPECT_EQ(f.rowsDrawn(), 0); // no rows before HorizontalGrid
    f.HorizontalGrid();
    // Six row edges 1000 twips apart, starting at 500, bound the five rows.
    EXPECT_EQ(f.RowTops, (std::vector<double>{500, 1500, 2500, 3500, 4500, 5500}));
    EXPECT_EQ(f.rowHeight(), 1000.0);
}

TEST(AnalysisFrame, RemembersTheViewAndScrollsInUnits)
{
    AnalysisFrame f;
    // 5.5 hours is 19800 seconds. In 3600-second units that is 5.5, which rounds half to even to
    // 6. In 60-second units it is exactly 330.
    f.InitTime = 5 * H + 1800; // half an hour rounds half to even
    f.InitMc = 3;
    f.TimeScale = 90.0f;
    f.CurrentSettingsYN = true;
    f.rememberView();
    // rememberView clears the flag. Current_GanttChartSettings then restores the remembered
    // InitTime and InitMc and sets the flag again.
    EXPECT_FALSE(f.CurrentSettingsYN);
    EXPECT_EQ(f.horizontalScrollValue(AnalysisFrameRules{3600, 3600}), 6);
    EXPECT_EQ(f.horizontalScrollValue(AnalysisFrameRules{60, 60}), 330);
    f.InitTime = 0;
    f.InitMc = 1;
    f.Current_GanttChartSettings();
    EXPECT_EQ(f.InitTime, 5 * H + 1800);
    EXPECT_EQ(f.InitMc, 3);
    EXPECT_TRUE(f.CurrentSettingsYN);
}

TEST(AnalysisFrame, DaysLinesStartAtTheFirstMidnightInView)
{
    struct Case
    {
        const char* name;
        std::int64_t initTime;
        double width;
        std::vector<double> xs;
    };
    // 100 twips an hour: a day is 2400 twips; the first midnight 18 hours in.
    const std::vector<Case> cases{
        {"from the start", 0, 9000, {1800, 4200, 6600, 9000}},
        {"on a midnight", 18 * H, 5000, {0, 2400, 4800}},
        {"many days in", 18 * H + 400 * 24 * H + 1, 3000, {2400 - 0.1 / 3.6}},
        {"first midnight beyond the width", 0, 1700, {}},
    };
    for (const Case& c : cases) {
        Drawing d;
        // Each line must run from y = 500 to the bottom edge of 4000 and lean 20 twips to the
        // right. A line exactly at the width, 9000, still counts.
        addDaysLines(d, 18 * H, TimeView{double(c.initTime), 100.0 / 3600.0, 0.0}, c.width, 4000);
        const auto lines = linesIn(d, Blue);
        ASSERT_EQ(lines.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].a.x(), c.xs[i], 1e-6) << c.name;
            EXPECT_EQ(lines[i].a.y(), 500.0);
            EXPECT_NEAR(lines[i].b.x(), c.xs[i] + 20.0, 1e-6);
            EXPECT_EQ(lines[i].b.y(), 4000.0);
            EXPECT_EQ(lines[i].style, LineStyle::Dotted);
        }
    }
}

struct FrameAxis : ::testing::Test
{
    ProgramState s;
    AnalysisFrame f;

    FrameAxis()
    {
        // The schedule starts at 10:30 on a Monday, as the expected "Mon" in TimeUnderTheMark
        // shows.
        s.ScheduleStart = toSerial(2005, 3, 14, 10, 30);
        f.ChartWidth = 9000;
        f.ChartHeight = 5500;
        f.HorizontalGrid();
    }
    void startText(int hour, int minute)
    {
        s.StartTimeText = s.showDateTime(toSerial(2005, 3, 14, hour, minute));
    }
    std::vector<TextItem> texts(const Drawing& d) const { return itemsOf<TextItem>(d); }
};

TEST_F(FrameAxis, FirstTicksFollowTheLeftEdge)
{
    struct Case
    {
        const char* name;
        int hour, minute;
        double hourWidth;
        double firstX;
        QString firstLabel;
    };
    // At 10:30 with 100 twips an hour, the first tick is 50 twips in, at 11:00. Thirteen more
    // hours reach midnight, so the first date tick is at 1350. At 200 twips an hour, the first
    // hour tick is at 100 and is labelled "11".
    const std::vector<Case> cases{
        // Day ticks: half an hour to the first whole hour, then to the midnight.
        {"10:30 by days", 10, 30, 100, 50 + 13 * 100, QStringLiteral("03/15/05")},
        // In the day's last hour the first date tick is the second midnight.
        {"23:30 by days", 23, 30, 100, 50 + 24 * 100, QStringLiteral("03/16/05")},
        // Hour ticks from a midnight: a date tick at x = 0.
        {"midnight by hours", 0, 0, 200, 0, QStringLiteral("03/14/05")},
        {"10:30 by hours", 10, 30, 200, 100, QStringLiteral("11")},
    };
    for (const Case& c : cases) {
        startText(c.hour, c.minute);
        f.TimeScale = float(c.hourWidth);
        // beginDraw must succeed before addFrameAxis can draw.
        ASSERT_TRUE(f.beginDraw(AnalysisFrameRules{3600, 3600}));
        Drawing chart, labels;
        ASSERT_TRUE(addFrameAxis(chart, &labels, 1500, QStringLiteral("Resources"), f, {3600, 3600}, s, 5))
            << c.name;
        const auto ticks = boxesIn(chart, Qt::black);
        ASSERT_FALSE(ticks.empty()) << c.name;
        EXPECT_NEAR(ticks.front().a.x(), c.firstX, 1e-6) << c.name;
        ASSERT_FALSE(texts(chart).empty());
        EXPECT_EQ(texts(chart).front().text, c.firstLabel) << c.name;
        EXPECT_EQ(texts(labels).front().text, QStringLiteral("Resources"));
        // Each axis must draw exactly one light-grey box.
        EXPECT_EQ(boxesIn(chart, QColor(210, 210, 210)).size(), 1u);
    }
}

TEST_F(FrameAxis, LongTimeUnitsLeaveTheQueueChartWithoutAxis)
{
    startText(10, 30);
    f.TimeScale = 100.0f;
    ASSERT_TRUE(f.beginDraw(AnalysisFrameRules{3600, 3600}));
    // The time unit changes after beginDraw. Then the queue chart, drawn with 60-second rules,
    // gets nothing but still reports success.
    s.TimeUnitSeconds = 3600;
    Drawing queue, resources;
    EXPECT_TRUE(addFrameAxis(queue, nullptr, 0, QString(), f, AnalysisFrameRules{60, 60}, s, 5));
    EXPECT_TRUE(queue.items.empty());
    EXPECT_TRUE(addFrameAxis(resources, nullptr, 0, QString(), f, AnalysisFrameRules{3600, 3600}, s, 5));
    EXPECT_FALSE(resources.items.empty());
    // A start text that is no date-time fails the axis.
    s.StartTimeText = QStringLiteral("soon");
    Drawing failed;
    EXPECT_FALSE(addFrameAxis(failed, nullptr, 0, QString(), f, AnalysisFrameRules{3600, 3600}, s, 5));
}

TEST_F(FrameAxis, GridLinesAtDateTicksOnlyWhenAsked)
{
    startText(10, 30);
    f.TimeScale = 100.0f;
    ASSERT_TRUE(f.beginDraw(AnalysisFrameRules{3600, 3600}));
    Drawing plain;
    ASSERT_TRUE(addFrameAxis(plain, nullptr, 0, QString(), f, {3600, 3600}, s, 3));
    EXPECT_TRUE(linesIn(plain, Blue).empty());
    s.ChartTimeGridLines = 1;
    Drawing grid;
    ASSERT_TRUE(addFrameAxis(grid, nullptr, 0, QString(), f, {3600, 3600}, s, 3));
    const auto lines = linesIn(grid, Blue);
    // With grid lines on, lines are drawn at each date tick: 1350, then every 2400 twips. The last
    // argument, 3, sets the bottom of those lines at three rows down.
    ASSERT_EQ(lines.size(), 4u); // 1350, 3750, 6150, 8550
    EXPECT_NEAR(lines[0].a.x(), 1350, 1e-6);
    EXPECT_EQ(lines[0].b.y(), 500.0 + 3 * 1000.0);
}

TEST_F(FrameAxis, TimeUnderTheMark)
{
    startText(10, 30);
    f.TimeScale = 100.0f;
    f.InitTime = 0;
    ASSERT_TRUE(f.beginDraw(AnalysisFrameRules{3600, 3600}));
    EXPECT_EQ(frameTimeText(0, f, s), QStringLiteral(" 03/14/05 10:30 AM Mon"));
    // At 100 twips an hour, x = 50 is half an hour after the 10:30 start.
    EXPECT_EQ(frameTimeText(50, f, s), QStringLiteral(" 03/14/05 11:00 AM Mon"));
    // A zero time scale gives no time under the mark.
    f.TimeScale = 0.0f;
    f.beginDraw(AnalysisFrameRules{3600, 3600});
    EXPECT_EQ(frameTimeText(50, f, s), std::nullopt);
}

} // namespace
