// The resource utilisation chart's primitives: the day bands by capacity, the labels,
// the row order, the highlight, and the draw's faults.
#include "analysis/ResourceUtilizationChart.h"
#include "charts/DrawingItems.h"
#include "common/ProgramState.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t H = 3600;
// Grey is a day's full capacity, yellow the hours available, green the hours used, and blue the
// use above the available level.
const QColor Off(175, 175, 175), Idle(255, 255, 100), Occupied(150, 255, 150), Additional(100, 100, 255);

struct UtilizationChart : ::testing::Test
{
    ProgramState s;
    ScheduleFixture fixture{s};
    AnalysisFrame frame;
    // Index 0 is a placeholder so that rows line up with positions 1 to n; ChartRowCount is the
    // size less one.
    std::vector<UtilizationRow> rows{UtilizationRow{}};

    UtilizationChart()
    {
        fixture.startAt(toSerial(2024, 3, 4, 6, 0)); // day 1 ends 18 hours in
        s.StartTimeText = s.showDateTime(s.ScheduleStart);
        s.FirstMidnight = 18 * H;
        s.DayCount = 3;
        frame.ChartWidth = 9000;
        frame.ChartHeight = 5500; // rows 1000 high
        frame.TimeScale = 90.0f;  // a day is 2160 twips
    }

    // A resource whose every day has `avail` and `used` hours.
    void addRow(const QString& id, float capacity, double avail, double used, float util = 50.0f,
                int tasks = 1)
    {
        // Daily figures have DayCount + 1 entries, with index 0 unused, and are kept in seconds.
        UtilizationRow r{id,
                         util,
                         capacity,
                         tasks,
                         std::vector<double>(std::size_t(s.DayCount) + 1, avail * H),
                         std::vector<double>(std::size_t(s.DayCount) + 1, used * H)};
        rows.push_back(std::move(r));
        frame.ChartRowCount = int(rows.size()) - 1;
        // This is re-run after each change of ChartRowCount.
        frame.HorizontalGrid();
    }

    bool draw(UtilizationPictures& p, bool byUtil = false, int located = 0)
    {
        // located 0 marks no row, as the design example's lack of a highlight shows.
        return drawResourceUtilization(p, frame, s,
                                       UtilizationDrawRequest{rows, byUtil, located, 1500, true});
    }
    std::vector<QString> labelTexts(const UtilizationPictures& p) const
    {
        std::vector<QString> t;
        for (const TextItem& i : itemsOf<TextItem>(p.labels))
            t.push_back(i.text);
        return t;
    }
};

TEST_F(UtilizationChart, BandsOfTheDesignExample)
{
    // Capacity 1, 8 hours available, 6 used: grey to 0.8 of the row, yellow to a
    // third of that, green to a quarter of it.
    addRow(QStringLiteral("M1"), 1.0f, 8, 6);
    UtilizationPictures p;
    ASSERT_TRUE(draw(p));
    const auto off = boxesIn(p.chart, Off), idle = boxesIn(p.chart, Idle), used = boxesIn(p.chart, Occupied);
    ASSERT_EQ(off.size(), 3u);
    // Day 1 runs 18 hours to midnight, 18 x 90 = 1620 twips, and later days take 2160 each, so
    // bands end at 1620, 3780 and 5940. Row 1's foot is at 1500, and grey tops at 700, which is
    // 0.8 of the row's 1000.
    EXPECT_TRUE(hasCorners(off[0], 0, 1500, 1620, 700));
    EXPECT_TRUE(hasCorners(off[1], 1620, 1500, 3780, 700));
    EXPECT_TRUE(hasCorners(off[2], 3780, 1500, 5940, 700));
    // Heights scale by a full 24-hour day times capacity, even on the short first day: 8 of 24
    // hours of the 800 gives 1500 - 800/3.
    EXPECT_TRUE(hasCorners(idle[0], 0, 1500, 1620, 1500 - 800.0 / 3));
    // 6 of 24 hours of 800 is 200, so green tops at 1300.
    EXPECT_TRUE(hasCorners(used[0], 0, 1500, 1620, 1300));
    EXPECT_TRUE(boxesIn(p.chart, Additional).empty());
    // Row line, labels and the located row's highlight in the label column.
    EXPECT_EQ(labelTexts(p), (std::vector<QString>{QStringLiteral("M1"), QStringLiteral("(50.00 %)"),
                                                   QStringLiteral("Resources")}));
    EXPECT_EQ(p.labels.background, QColor(230, 255, 255));
    EXPECT_TRUE(boxesIn(p.labels, QColor(200, 200, 255)).empty());
}

TEST_F(UtilizationChart, UseBeyondAvailabilityTurnsBlueAboveTheAvailableLevel)
{
    addRow(QStringLiteral("M1"), 2.0f, 4, 12); // a day at capacity 2 is 48 hours
    UtilizationPictures p;
    ASSERT_TRUE(draw(p));
    // Green stops at the 4 available hours of 48, and blue carries the other 8 up to 12 of 48.
    const double avail = 1500 - 800.0 * 4 / 48, used = 1500 - 800.0 * 12 / 48;
    EXPECT_TRUE(hasCorners(boxesIn(p.chart, Occupied)[0], 0, 1500, 1620, avail));
    EXPECT_TRUE(hasCorners(boxesIn(p.chart, Additional)[0], 0, avail, 1620, used));
}

TEST_F(UtilizationChart, TheLeftEdgeCutsTheFirstBandOnly)
{
    struct Case
    {
        const char* name;
        std::int64_t initTime;
        std::size_t bands;
        double firstRight;
    };
    // A TimeScale of 90 an hour is 0.025 twips a second, so from 9 hours in, day 1 shows its last
    // 9 hours as 810 twips. At 18 hours, day 1 ends on the left edge and is skipped. At 66 hours,
    // all three days lie left of the view.
    for (const Case& c : {Case{"mid-day", 9 * H, 3, 0.025 * 9 * H}, Case{"on a day end", 18 * H, 2, 2160},
                          Case{"after the last day", 18 * H + 2 * 24 * H, 0, 0}}) {
        // Back to the placeholder alone, so each case draws one row.
        rows.resize(1);
        addRow(QStringLiteral("M1"), 1.0f, 8, 6);
        frame.InitTime = c.initTime;
        UtilizationPictures p;
        ASSERT_TRUE(draw(p)) << c.name;
        const auto off = boxesIn(p.chart, Off);
        ASSERT_EQ(off.size(), c.bands) << c.name;
        if (!off.empty()) {
            EXPECT_TRUE(hasCorners(off[0], 0, 1500, c.firstRight, 700)) << c.name;
            // The whole day's heights, however narrow the band.
            EXPECT_TRUE(hasCorners(boxesIn(p.chart, Occupied)[0], 0, 1500, c.firstRight, 1300)) << c.name;
        }
        // Row lines, labels and the axis stay.
        EXPECT_EQ(labelTexts(p).size(), 3u) << c.name;
    }
}

TEST_F(UtilizationChart, BandsStopAtTheRightEdge)
{
    // Forty days are far more than fit, so the right edge, not DayCount, ends the bands.
    s.DayCount = 40;
    addRow(QStringLiteral("M1"), 1.0f, 8, 6);
    UtilizationPictures p;
    ASSERT_TRUE(draw(p));
    // Days end at 1620 + k x 2160: the band crossing 9000 is the last one.
    EXPECT_EQ(boxesIn(p.chart, Off).size(), 5u);
}

TEST_F(UtilizationChart, ACapacityOfZeroStopsTheDraw)
{
    addRow(QStringLiteral("M1"), 1.0f, 8, 6);
    // The second row's zero capacity fails the draw after row 1 is done.
    addRow(QStringLiteral("M2"), 0.0f, 8, 6);
    UtilizationPictures p;
    EXPECT_FALSE(draw(p));
    // The first row's bands were drawn before the fault.
    EXPECT_EQ(boxesIn(p.chart, Off).size(), 3u);
    // Daily figures shorter than the day count fail too.
    rows[2].Capacity = 1.0f;
    // Two entries, fewer than DayCount + 1 = 4.
    rows[2].DailyUsedHours.resize(2);
    UtilizationPictures q;
    EXPECT_FALSE(draw(q));
}

TEST_F(UtilizationChart, RowOrderAndLocatedRow)
{
    for (int r = 1; r <= 7; ++r)
        addRow(QStringLiteral("M%1").arg(r), 1.0f, 8, r, float(r * 10));
    // Highest utilisation first.
    s.ResourceUtilOrder = {0, 7, 6, 5, 4, 3, 2, 1};
    // This is the inverse of the order: resource r sits at position 8 - r.
    s.ResourceRankPos = {0, 7, 6, 5, 4, 3, 2, 1};
    frame.InitMc = 2;
    UtilizationPictures p;
    // InitMc 2 puts position 2, M6, on top. Each row adds two texts, so t[8] is the fifth drawn
    // row, position 6, which is M2.
    ASSERT_TRUE(draw(p, true, 3));
    auto t = labelTexts(p);
    EXPECT_EQ(t[0], QStringLiteral("M6"));
    EXPECT_EQ(t[1], QStringLiteral("(60.00 %)"));
    EXPECT_EQ(t[8], QStringLiteral("M2"));
    // The located position (3) is drawn row 2: its box spans that row less 20 twips.
    const auto mark = boxesIn(p.labels, QColor(200, 200, 255));
    ASSERT_EQ(mark.size(), 1u);
    // Vertically the box keeps 10 twips off each edge of the row from 1500 to 2500.
    EXPECT_TRUE(hasCorners(mark[0], 0, 1510, 1500, 2490));

    struct Case
    {
        const char* name;
        std::vector<int> order;
        int atPosition2;
    };
    for (const Case& c :
         {Case{"ranking", {0, 7, 6, 5, 4, 3, 2, 1}, 6}, Case{"ranking of other resources", {0, 2, 1}, 2},
          Case{"ranking pointing outside", {0, 7, 99, 5, 4, 3, 2, 1}, 2}}) {
        s.ResourceUtilOrder = c.order;
        EXPECT_EQ(resourceAtPosition(s, 2, true, 7), c.atPosition2) << c.name;
        EXPECT_EQ(resourceAtPosition(s, 2, false, 7), 2) << c.name;
    }
    // Position 8 is past the 7 resources and gives 0.
    EXPECT_EQ(resourceAtPosition(s, 8, false, 7), 0);
    EXPECT_EQ(positionOfResource(s, 7, true, 7), 1);
    s.ResourceRankPos = {0, 1};
    // A rank table too short to hold resource 7 gives back the resource number.
    EXPECT_EQ(positionOfResource(s, 7, true, 7), 7);
}

TEST_F(UtilizationChart, LabelClickRows)
{
    addRow(QStringLiteral("M1"), 1.0f, 8, 6);
    addRow(QStringLiteral("M2"), 1.0f, 8, 6);
    struct Case
    {
        double y;
        int row;
    };
    // Rows start at 500 twips and are 1000 high. With two rows, anything from 2500 down, or above
    // 500, hits no row.
    for (const Case& c : {Case{499, 0}, Case{500, 1}, Case{1499, 1}, Case{1500, 2}, Case{2499, 2},
                          Case{2500, 0} /* below the last drawn row */, Case{5600, 0}})
        EXPECT_EQ(labelRowAt(frame, c.y), c.row) << c.y;
}

TEST_F(UtilizationChart, Captions)
{
    s.Makespan = 30 * H;
    // A 30-hour makespan from 06:00 Monday ends at 12:00 Tuesday.
    EXPECT_EQ(utilizationChartCaption(s),
              QStringLiteral("Resource Utilization        03/04/24 06:00 AM  Mon -  03/05/24 12:00 PM  Tue"));
    UtilizationRow r{QStringLiteral("Mill"), 12.345f, 2.0f, 3, {}, {}};
    // Utilisation prints with two decimals, so 12.345 shows as 12.35, and a capacity of 2.0 as 2.
    EXPECT_EQ(utilizationScheduleCaption(r),
              QStringLiteral("Schedule for resource:  Mill   (12.35 % Util),  Capacity 2)"));
}

TEST_F(UtilizationChart, TakesOnlyWhatItDrawsOfTheRecords)
{
    const int m = fixture.addResource(QStringLiteral("Mill"), 2.0f);
    fixture.addResource(QStringLiteral("Lathe"));
    const int j = fixture.addJob(QStringLiteral("WO-1"));
    fixture.addTask(m, j, 1, 0, H);
    fixture.resource(m).UtilPct = 40.0f;
    fixture.resource(m).DailyUsedHours = {0, 3600};
    // One row per resource after the index-0 placeholder, so Mill and Lathe give three.
    const auto taken = takeUtilizationRows(s);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[1].ResID, QStringLiteral("Mill"));
    EXPECT_EQ(taken[1].Capacity, 2.0f);
    EXPECT_EQ(taken[1].TaskCount, 1);
    EXPECT_EQ(taken[1].DailyUsedHours, (std::vector<double>{0, 3600}));
    // Lathe has no tasks.
    EXPECT_EQ(taken[2].TaskCount, 0);
}

} // namespace
