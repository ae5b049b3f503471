// The resource chart's full view: every resource over the whole schedule, its
// geometry, what it leaves out, the points at which it fails, and the narrow boxes
// that extend the one before them.
#include "DrawingItems.h"
#include "ResourceChartFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Fixture for the full view, where every resource is drawn across the whole makespan; a makespan
// of 100 hours makes the time-to-x scale a round 95.3 twips an hour.
struct ResourceChartFull : ResourceChartSceneTest
{
    // Filled by each draw(): drawn tells whether the chart was completed, and showWindow whether
    // the window is to be shown at all.
    ResourceChartFullViewResult result;

    ResourceChartFull() { s.Makespan = 100 * H; }

    // 9530 twips for the 100 hours.
    double x(std::int64_t t) const { return double(t) * 9530.0 / double(100 * H); }
    // Rows start 100 twips down; with ten resources in a 5010-twip chart and 200 twips kept free
    // below, RowHeight is (5010 - 100 - 200) / 10 = 471, so row 1's bottom is at 571.
    double yB(int k) const { return 100.0 + frame.RowHeight * k; }
    // Bars rise from the row's bottom line by BarHeight, which the first test shows to be three
    // quarters of RowHeight (353.25 of 471).
    double yT(int k) const { return yB(k) - frame.BarHeight; }

    // Adds resources R1..Rn of capacity 1 on one calendar and returns n.
    int addResources(int n, int calendar = 0)
    {
        for (int k = 1; k <= n; ++k)
            f.addResource(QStringLiteral("R%1").arg(k), 1.0f, calendar);
        // The availability list needs an entry for every resource number up to ResourceCount plus
        // entry 0, all zero here; one entry fewer is one of the faults the drawing stops at.
        s.ResourceAvailTimes.assign(std::size_t(s.ResourceCount) + 1, 0);
        return n;
    }

    // Resets the pictures first so that each call's items are checked alone; 2100 is the label
    // column's width.
    bool draw()
    {
        pictures = ResourceChartPictures{};
        result = drawResourceChartFullView(pictures, frame, 2100.0, source());
        return result.drawn;
    }
};

// Ten rows must fill the chart height, and the view fields of the normal view (start time, first
// row, scale, rows visible, saved settings) must come back unchanged.
TEST_F(ResourceChartFull, FillsTheChartWithEveryResourceAndLeavesTheNormalViewAlone)
{
    addResources(10);
    frame.InitTime = 7200;
    frame.FirstRow = 3;
    frame.TimeScale = 300.0f;
    frame.RowsVisible = 15;
    frame.settings = ChartViewSettings{3600, 2, 250.0f};
    frame.restoredView = true;

    ASSERT_TRUE(draw());
    EXPECT_TRUE(result.showWindow);
    EXPECT_EQ(frame.RowsTop, 100.0);
    EXPECT_EQ(frame.XOrigin, 0.0);
    EXPECT_DOUBLE_EQ(frame.RowHeight, 471.0);
    EXPECT_DOUBLE_EQ(frame.BarHeight, 353.25);
    EXPECT_DOUBLE_EQ(frame.TwipsPerSecond, 9530.0 / 360000.0);

    // One grey row line per resource in the label column, spanning its full 2100-twip width at
    // each row's bottom.
    const auto lines = linesIn(pictures.labels, Grey150);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front().a, QPointF(0.0, 571.0));
    EXPECT_EQ(lines.front().b, QPointF(2100.0, 571.0));
    EXPECT_EQ(lines.back().a, QPointF(0.0, 4810.0)) << "200 twips free below the last row";
    // In the full view the row lines are drawn in the label column only, and no names or header
    // appear.
    EXPECT_TRUE(itemsOf<Line>(pictures.chart).empty()) << "no row lines in the chart";
    EXPECT_TRUE(itemsOf<TextItem>(pictures.labels).empty()) << "no labels, no header";
    EXPECT_EQ(pictures.chart.background, QColor(Qt::white));

    // None of these fields was overwritten by the full view's own geometry.
    EXPECT_EQ(frame.InitTime, 7200);
    EXPECT_EQ(frame.FirstRow, 3);
    EXPECT_EQ(frame.TimeScale, 300.0f);
    EXPECT_EQ(frame.RowsVisible, 15);
    EXPECT_EQ(frame.settings.InitTime, 3600);
    EXPECT_TRUE(frame.restoredView);
    // The pointer time counts from the schedule start in the full view.
    EXPECT_DOUBLE_EQ(frame.viewShown(true).timeAt(9530.0), double(100 * H));
}

// Job 20 takes palette entry 0 and job 3 entry 3, so the palette index is the job number modulo
// 20.
TEST_F(ResourceChartFull, DrawsEveryTaskWholeWithoutLabels)
{
    for (int j = 1; j <= 20; ++j)
        f.addJob(QStringLiteral("J%1").arg(j));
    addResources(2);
    // A setup from second 1 up to the main task's start, drawn in the setup blue rather than the
    // job's colour.
    f.addTask(1, 20, 1, 1, 10 * H - 1, TaskKindSetup);
    f.addTask(1, 20, 1, 10 * H, 100 * H);
    // Entry 2 of the flags belongs to the second task booked, the main one, so the batch mark
    // appears at 10 h.
    f.resource(1).TaskFlag[2] = 1;
    f.addTask(2, 3, 1, 50 * H, 60 * H);
    options.showJobLabels = true;

    ASSERT_TRUE(draw());
    const Drawing& c = pictures.chart;
    const auto busy = boxesIn(c, Yellow);
    ASSERT_EQ(busy.size(), 2u);
    EXPECT_TRUE(hasCorners(busy[0], x(1), yB(1), 9530.0, yT(1))) << "the last finish lies at W - 100";
    const auto bar = boxesIn(c, palette[0]);
    ASSERT_EQ(bar.size(), 1u) << "job 20 takes entry 0";
    EXPECT_TRUE(hasCorners(bar[0], x(10 * H), yB(1), 9530.0, yT(1)));
    ASSERT_EQ(boxesIn(c, MarkGrey).size(), 1u);
    // The batch mark is a fixed 10 twips wide at the task's start, whatever the scale.
    EXPECT_TRUE(hasCorners(boxesIn(c, MarkGrey)[0], x(10 * H), yB(1), x(10 * H) + 10.0, yT(1)));
    ASSERT_EQ(boxesIn(c, SetupBlue).size(), 1u);
    EXPECT_TRUE(hasCorners(boxesIn(c, SetupBlue)[0], x(1), yB(1), x(10 * H - 1), yT(1)));
    EXPECT_TRUE(hasCorners(boxesIn(c, palette[3])[0], x(50 * H), yB(2), x(60 * H), yT(2)));
    EXPECT_TRUE(itemsOf<TextItem>(c).empty()) << "no work-order labels even when asked";
}

// Breakpoints are (end, level) pairs, each level holding until its end: level 0 from 10 h to 12 h
// is off time, while level 0.5 from 20 h to 22 h is not.
TEST_F(ResourceChartFull, AResourceWithoutTasksShowsItsTimes)
{
    const int cal = f.addCalendar(
        {{10 * H, 1.0f}, {12 * H, 0.0f}, {20 * H, 1.0f}, {22 * H, 0.5f}, {CalendarEndOfTime, 1.0f}});
    addResources(2, cal);
    // Row 1's availability box runs from 0 to 5 h (476.5 twips); row 2 stays at 0 and so gets a
    // box of no width.
    s.ResourceAvailTimes[1] = 5 * H;
    s.ResourceRecords[1].AvailTime = 50 * H; // the chart shows the availability the run started from
    // Entry 0 is left empty; the period from -H to 3 h is cut at the schedule start, and the one
    // from -2H to -H is dropped.
    s.ResourceRecords[1].OffPeriods = {OffPeriodRecord{}, {-2 * H, -H}, {-H, 3 * H}, {30 * H, 31 * H}};

    ASSERT_TRUE(draw());
    const Drawing& c = pictures.chart;
    EXPECT_TRUE(boxesIn(c, Yellow).empty());
    const auto grey = boxesIn(c, Grey200);
    // Row 1: the off time, then the availability; row 2: the off time, then a box of no
    // width for a resource available from the start.
    ASSERT_EQ(grey.size(), 4u);
    EXPECT_TRUE(hasCorners(grey[0], x(10 * H), yB(1), x(12 * H), yT(1))) << "level 0.5 is no off time";
    EXPECT_TRUE(hasCorners(grey[1], x(10 * H), yB(2), x(12 * H), yT(2)));
    EXPECT_TRUE(hasCorners(grey[2], 0.0, yB(1), x(5 * H), yT(1)));
    EXPECT_TRUE(hasCorners(grey[3], 0.0, yB(2), 0.0, yT(2)));
    const auto hatched = itemsOf<HatchedBox>(c);
    ASSERT_EQ(hatched.size(), 2u) << "the period that ended before the start is not drawn";
    EXPECT_TRUE(hasCorners(hatched[0], 0.0, yB(1), x(3 * H), yT(1)));
    EXPECT_TRUE(hasCorners(hatched[1], x(30 * H), yB(1), x(31 * H), yT(1)));
    EXPECT_TRUE(boxesIn(c, Grey150).empty()) << "the normal view's grey is not used";

    // Hiding off times removes the calendar boxes but keeps the availability boxes and the hatched
    // periods.
    options.showOffTimes = false;
    ASSERT_TRUE(draw());
    EXPECT_EQ(boxesIn(pictures.chart, Grey200).size(), 2u) << "the availability boxes only";
}

TEST_F(ResourceChartFull, FailsAtItsDesignedPoints)
{
    // No resources: nothing is drawn and the window is not shown.
    ASSERT_FALSE(draw());
    EXPECT_FALSE(result.showWindow);
    EXPECT_TRUE(pictures.labels.items.empty());
    EXPECT_TRUE(pictures.chart.items.empty());

    // No makespan, or no width for it: after the row lines, with the window shown.
    addResources(3);
    // A task gives the chart something to draw once the row lines are done, so the spoils below
    // are what stop it.
    f.addJob(QStringLiteral("J1"));
    f.addTask(1, 1, 1, 1, 10 * H);
    // A zero or negative makespan, or a chart width of 100 that leaves 100 - 100 = 0 twips for the
    // time axis, each stop the drawing after the three row lines.
    for (auto spoil : {std::function<void()>([&] { s.Makespan = 0; }),
                       std::function<void()>([&] { s.Makespan = -10000000; }),
                       std::function<void()>([&] { frame.ChartWidth = 100.0; })}) {
        // Frame and makespan are saved and put back so that each spoil is tried on good records.
        const ChartFrame kept = frame;
        const std::int64_t makespan = s.Makespan;
        spoil();
        EXPECT_FALSE(draw());
        EXPECT_TRUE(result.showWindow);
        EXPECT_EQ(linesIn(pictures.labels, Grey150).size(), 3u);
        EXPECT_TRUE(pictures.chart.items.empty());
        frame = kept;
        s.Makespan = makespan;
    }

    // Faults in the records end the drawing with what was drawn before.
    const struct
    {
        const char* name;
        std::function<void()> spoil, mend;
    } faults[] = {
        {"a job beyond the jobs", [&] { f.resource(1).TaskJob[1] = 2; },
         [&] { f.resource(1).TaskJob[1] = 1; }},
        {"a calendar beyond the calendars", [&] { f.resource(3).CalIndex = 50; },
         [&] { f.resource(3).CalIndex = 0; }},
        {"availability times of fewer resources", [&] { s.ResourceAvailTimes.resize(3); },
         [&] { s.ResourceAvailTimes.resize(4); }},
        {"more resources than records", [&] { s.ResourceCount = 4; }, [&] { s.ResourceCount = 3; }},
    };
    // With one job, job 2 is out of range; three resources need four availability entries; four
    // resources need four records.
    for (const auto& fault : faults) {
        fault.spoil();
        EXPECT_FALSE(draw()) << fault.name;
        fault.mend();
        EXPECT_TRUE(draw()) << fault.name;
    }
}

// At 9530 / 360000 twips a second, a 100-second task is about 2.6 twips; touching narrow boxes of
// the same colour merge into the box before them.
TEST_F(ResourceChartFull, NarrowBoxesThatTouchExtendTheOneBefore)
{
    f.addJob(QStringLiteral("A"));
    f.addJob(QStringLiteral("B"));
    addResources(1);
    // 100-second tasks are 2.6 twips wide, well under a pixel (15 twips).
    std::int64_t t = 1;
    // A's tasks cover seconds 1..5000 and B's 5001..10000, so each colour's narrow run becomes one
    // box.
    for (int i = 0; i < 50; ++i, t += 100)
        f.addTask(1, 1, 1, t, t + 99);
    for (int i = 0; i < 50; ++i, t += 100)
        f.addTask(1, 2, 1, t, t + 99);
    t += 10 * H; // a gap of many pixels
    // Here t is 10001 + 36000 = 46001, and A's second run ends at 46001 + 4999.
    const std::int64_t secondRun = t;
    for (int i = 0; i < 50; ++i, t += 100)
        f.addTask(1, 1, 1, t, t + 99);
    // Wide tasks stay boxes of their own.
    f.addTask(1, 2, 1, 50 * H, 51 * H - 1);
    // These two hour-long B tasks touch (51H - 1 and 51H) but are each 95 twips wide, so they stay
    // apart: B has one joined box plus two.
    f.addTask(1, 2, 1, 51 * H, 52 * H - 1);

    ASSERT_TRUE(draw());
    const auto a = boxesIn(pictures.chart, palette[1]), b = boxesIn(pictures.chart, palette[2]);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(hasCorners(a[0], x(1), yB(1), x(5000), yT(1)));
    EXPECT_TRUE(hasCorners(a[1], x(secondRun), yB(1), x(secondRun + 4999), yT(1)));
    ASSERT_EQ(b.size(), 3u);
    EXPECT_TRUE(hasCorners(b[0], x(5001), yB(1), x(10000), yT(1)));
    EXPECT_TRUE(hasCorners(b[2], x(51 * H), yB(1), x(52 * H - 1), yT(1)));

    // Batch marks are never joined: each lies over its own batch.
    for (int i = 1; i <= 10; ++i)
        f.resource(1).TaskFlag[std::size_t(i)] = 1;
    // Ten marks over the first ten tasks, while A's joined boxes stay two, so marks neither merge
    // nor split the bars.
    ASSERT_TRUE(draw());
    EXPECT_EQ(boxesIn(pictures.chart, MarkGrey).size(), 10u);
    EXPECT_EQ(boxesIn(pictures.chart, palette[1]).size(), 2u);
}

// Off times 100 seconds long every 300 seconds are about 7.9 twips apart, under one pixel each.
TEST_F(ResourceChartFull, NarrowOffTimesJoinIntoTheBoxBefore)
{
    // Off for 100 seconds in every 300: each off time and each gap under a pixel.
    std::vector<std::pair<std::int64_t, float>> entries;
    // Starting at 200, the last off time begins at 29900 and ends at 30000.
    for (std::int64_t t = 200; t < 30000; t += 300) // the last off time ends at 30000
        entries.insert(entries.end(), {{t, 1.0f}, {t + 100, 0.0f}});
    entries.push_back({CalendarEndOfTime, 1.0f});
    BreakpointList list = emptyBreakpointList();
    for (const auto& [end, level] : entries)
        list.push_back({end, level});
    // The calendar is put straight into the expanded list, with its breakpoints shared read-only,
    // and the resource uses its index.
    ExpandedCalendarRecord cal;
    cal.Breakpoints = std::make_shared<const BreakpointList>(std::move(list));
    s.ExpandedCalendars.push_back(cal);
    addResources(1, int(s.ExpandedCalendars.size()) - 1);

    ASSERT_TRUE(draw());
    const auto off = boxesIn(pictures.chart, Grey200);
    // All hundred off times and the gaps between them merge into one box from x(200) to x(30000).
    ASSERT_EQ(off.size(), 2u) << "one joined box of off times, then the availability";
    EXPECT_TRUE(hasCorners(off[0], x(200), yB(1), x(30000), yT(1)));
}

} // namespace
