// The Gantt chart's pictures as primitives: the normal view's job and operation rows
// with their markers and options, the rows it visits, the index checks that end it,
// and the full view with the values it cannot divide by.
#include "charts/GanttScene.h"
#include "DrawingItems.h"
#include "GanttSchedule.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// These are the colours the drawing is expected to use, matched exactly by boxAt and the box and
// line helpers.
const QColor Release(255, 150, 0), Operation(100, 220, 100), Yellow(255, 255, 0), SetupColour(150, 150, 255),
    Red(255, 0, 0), Grey(100, 100, 100), Series(200, 200, 200), RowLine(150, 150, 150),
    Located(200, 200, 255), FullDue(255, 200, 200), Blue(0, 0, 255);

// 360 twips an hour on a chart one day wide: x = 360 × hours.
constexpr double W = 8640.0, H = 4770.0;
// Converts hours to twips at the fixture's TimeScale of 360 twips an hour, with the view starting
// at time 0.
double x(double hours)
{
    return 360.0 * hours;
}

// The index of the box with these corners and colour; -1 when there is none.
int boxAt(const Drawing& d, QPointF a, QPointF b, const QColor& colour)
{
    // Returns the first match, so the index also shows drawing order: a higher index is painted
    // over a lower one.
    for (std::size_t i = 0; i < d.items.size(); ++i)
        if (const auto* box = std::get_if<FilledBox>(&d.items[i]))
            if (box->colour == colour && std::abs(box->a.x() - a.x()) < 1e-6 &&
                std::abs(box->a.y() - a.y()) < 1e-6 && std::abs(box->b.x() - b.x()) < 1e-6 &&
                std::abs(box->b.y() - b.y()) < 1e-6)
                return int(i);
    return -1;
}

struct GanttSceneTest : ::testing::Test
{
    ProgramState s;
    // shop fills s before rows is built from it, since members initialise in declaration order.
    GanttSchedule shop{s};
    GanttRowList rows;
    ChartFrame frame;
    GanttDrawOptions options;
    int located = 0;
    double height = H;

    GanttSceneTest()
    {
        CopyJobSeq(rows, s);
        EXPECT_TRUE(BuildJobRowList(rows, s));
        // At 360 twips an hour, W is exactly 24 hours wide.
        frame.TimeScale = 360.0f;
    }

    GanttScene scene() const
    {
        // 1455 and 2055 are the widths the job and operation label boxes draw to, as the located
        // mark and the row lines below show.
        return GanttScene{s, rows, options, GanttColours{}, 1455.0, 2055.0, W, height, located};
    }
    GanttPictures normal(bool expectDrawn = true)
    {
        GanttPictures p;
        // The returned flag is checked against expectDrawn, so cases that should fail pass false.
        EXPECT_EQ(drawGanttNormalView(p, frame, scene()), expectDrawn);
        return p;
    }
    GanttPictures full(bool expectDrawn = true)
    {
        GanttPictures p;
        EXPECT_EQ(drawGanttFullView(p, frame, scene()), expectDrawn);
        return p;
    }
    QColor colourOf(int job) const { return jobColour(GanttColours{}.palette, job); }
};

TEST_F(GanttSceneTest, NormalViewDrawsOneRowPerJobWithItsMarkers)
{
    const GanttPictures p = normal();
    // The end time is the makespan: 30 hours after 06:00 on the sixth is 12:00 on the seventh.
    EXPECT_EQ(p.caption, QStringLiteral("Gantt Chart   ") + s.StartTimeText + QStringLiteral(" - ") +
                             s.showDateTime(toSerial(2024, 3, 7, 12, 0)));
    // Collapsed jobs carry a plus, and the header text comes after the rows.
    EXPECT_EQ(textsOf(p.jobs), (QStringList{" +  A", " +  B", " +  C", "Jobs"}));
    EXPECT_EQ(textsOf(p.oprs), (QStringList{"PA", "PB", "PC", "Part # / Operations"}));
    // Late is completed after the due date: B completes exactly at it, C has none.
    const auto labels = itemsOf<TextItem>(p.jobs);
    // A completes at 5, before its due 6, and B completes at 8, equal to its due date, so both
    // stay black; C's due time of 0 makes it late.
    EXPECT_EQ(labels[0].colour, QColor(Qt::black));
    EXPECT_EQ(labels[1].colour, QColor(Qt::black));
    EXPECT_EQ(labels[2].colour, Red);
    // Slot 1 spans y 500 to 800, and the bar and label begin at 599, 201 above its bottom.
    EXPECT_EQ(labels[0].topLeft, QPointF(10, 599));

    // A in slot 1: bottom 800, bar from 599.
    const Drawing& chart = p.chart;
    // Yellow covers A from its start at 1 to its completion at 5.
    const int yellow = boxAt(chart, {x(1), 800}, {x(5), 599}, Yellow);
    const int bar = boxAt(chart, {x(1), 800}, {x(5), 599}, colourOf(shop.a));
    // A's first setup, 1 to 2, stops at 770, 30 above the row's bottom, leaving the strip below
    // for induction.
    const int setup = boxAt(chart, {x(1), 770}, {x(2), 599}, SetupColour);
    EXPECT_GE(yellow, 0);
    EXPECT_GT(bar, yellow) << "the job's colour over the yellow";
    EXPECT_GT(setup, bar) << "the first setup over the bar";
    // The release time of 0.5 is drawn from 0, in the same height as the setup.
    EXPECT_GE(boxAt(chart, {0, 770}, {x(0.5), 599}, Release), 0);
    // The induction time of 0.25 hours fills the strip from 770 down to the row's bottom.
    EXPECT_GE(boxAt(chart, {0, 800}, {x(0.25), 770}, Qt::black), 0) << "time before induction";
    EXPECT_EQ(boxesIn(chart, Release).size(), 1u) << "B and C are released at 0";
    // C runs past the right edge: yellow cut at W, its own colour not.
    EXPECT_GE(boxAt(chart, {x(3), 1400}, {W, 1199}, Yellow), 0);
    // C sits in slot 3, y 1199 to 1400; x(30) is 10800, beyond W.
    EXPECT_GE(boxAt(chart, {x(3), 1400}, {x(30), 1199}, colourOf(shop.c)), 0);
    EXPECT_TRUE(boxesIn(chart, Red).empty()) << "no due dates unless asked";
    EXPECT_TRUE(itemsOf<Line>(chart).empty()) << "job rows draw their lines in the label boxes";
    EXPECT_EQ(itemsOf<Line>(p.jobs).front().a, QPointF(0, 500)) << "picJobs: the row's top";
    EXPECT_EQ(itemsOf<Line>(p.oprs).front().b, QPointF(2055, 800)) << "picOprs: the row's bottom";
}

TEST_F(GanttSceneTest, EarlyFinishShowsYellowUpToTheDueDate)
{
    options.earlyFinish = true;
    s.JobRecords[std::size_t(shop.a)].DueTime = 6 * Hour + 0.5; // a whole number of seconds: 6:00:00
    const Drawing chart = normal().chart;
    // Early finish stretches A's yellow to its due time of 6, while its own colour still ends at
    // completion, 5.
    EXPECT_GE(boxAt(chart, {x(1), 800}, {x(6), 599}, Yellow), 0);
    EXPECT_GE(boxAt(chart, {x(1), 800}, {x(5), 599}, colourOf(shop.a)), 0);
    // B, in slot 2 (y 899 to 1100), is due at its completion time of 8, so its yellow stops there.
    EXPECT_GE(boxAt(chart, {x(2), 1100}, {x(8), 899}, Yellow), 0) << "on time: up to its completion";
    EXPECT_GE(boxAt(chart, {x(3), 1400}, {W, 1199}, Yellow), 0) << "late: nothing beyond completion";
}

TEST_F(GanttSceneTest, LeadTimesDrawOneGreyBarUnderTheFirstSetup)
{
    options.leadTimes = true;
    const Drawing chart = normal().chart;
    // One grey bar per job takes the place of both the yellow and the job's colour.
    EXPECT_EQ(boxesIn(chart, Grey).size(), 3u);
    const int grey = boxAt(chart, {x(1), 800}, {x(5), 599}, Grey);
    EXPECT_GE(grey, 0);
    EXPECT_GT(boxAt(chart, {x(1), 770}, {x(2), 599}, SetupColour), grey);
    EXPECT_TRUE(boxesIn(chart, Yellow).empty());
    EXPECT_TRUE(boxesIn(chart, colourOf(shop.a)).empty());
}

TEST_F(GanttSceneTest, DueDatesDrawARedLineAboveTheBarToTheRightEdge)
{
    options.dueDates = true;
    // At 25 hours, B's due date falls past the 24 hours shown, so only A and C get a red strip.
    s.JobRecords[std::size_t(shop.b)].DueTime = 25 * Hour; // beyond the right edge
    const Drawing chart = normal().chart;
    EXPECT_EQ(boxesIn(chart, Red).size(), 2u);
    // The strip lies 45 to 51 twips above the bar top and runs from A's due time at 6 to the right
    // edge.
    EXPECT_GE(boxAt(chart, {x(6), 599 - 45}, {W, 599 - 51}, Red), 0);
    EXPECT_GE(boxAt(chart, {0, 1199 - 45}, {W, 1199 - 51}, Red), 0) << "no due date: from time 0";
}

TEST_F(GanttSceneTest, ExpandedJobShowsItsOperationRows)
{
    ASSERT_TRUE(toggleJobRows(rows, s, 1));
    const GanttPictures p = normal();
    // An expanded job's label carries a minus instead of a plus.
    EXPECT_EQ(textsOf(p.jobs), (QStringList{" -  A", " +  B", " +  C", "Jobs"}));
    // Operation rows show the task number and the description.
    EXPECT_EQ(textsOf(p.oprs),
              (QStringList{"PA", "10 - Saw", "20 - Weld", "PB", "PC", "Part # / Operations"}));
    const Drawing& chart = p.chart;
    // Saw in slot 2 (bottom 1100): no earliest start, setup 1-2, runs 2-3.
    EXPECT_GE(boxAt(chart, {x(1), 1100}, {x(2), 899}, SetupColour), 0);
    EXPECT_GE(boxAt(chart, {x(2), 1100}, {x(3), 899}, Operation), 0);
    // Weld in slot 3 (bottom 1400): earliest start 3, batches in series with end posts.
    EXPECT_GE(boxAt(chart, {0, 1400}, {x(3), 1199}, Release), 0);
    EXPECT_EQ(boxesIn(chart, Release).size(), 2u) << "A's release and Weld's earliest start";
    // A series batch is one box from the run start at 3.5 to the finish at 5, plus a 20-twip post
    // at each end reaching 75 below the row's bottom.
    EXPECT_GE(boxAt(chart, {x(3.5), 1400}, {x(5), 1199}, Series), 0);
    EXPECT_GE(boxAt(chart, {x(3.5), 1475}, {x(3.5) + 20, 1199}, Series), 0);
    EXPECT_GE(boxAt(chart, {x(5), 1475}, {x(5) - 20, 1199}, Series), 0);
    const auto lines = linesIn(chart, RowLine);
    ASSERT_EQ(lines.size(), 2u);
    // The first row line lies at the bottom of Saw's row, across the whole chart.
    EXPECT_EQ(lines[0].a, QPointF(0, 1100));
    EXPECT_EQ(lines[0].b, QPointF(W, 1100));
    EXPECT_EQ(itemsOf<Line>(p.jobs).size(), 3u) << "operation rows write nothing in picJobs";
}

TEST_F(GanttSceneTest, OperationsOutsideTheViewKeepTheirSetupEarliestStartAndRowLine)
{
    ASSERT_TRUE(toggleJobRows(rows, s, 1));
    frame.InitTime = 10 * Hour; // the view shows hours 10 to 34
    // Saw's earliest start at 12 hours lies 2 hours into the view.
    s.JobRecords[std::size_t(shop.a)].Ops[1].ESTime = 12 * Hour;
    OperationRecord& weld = s.JobRecords[std::size_t(shop.a)].Ops[2];
    // The view ends at 34 hours, so 40 to 41 lies wholly to its right.
    weld.OpStart = 40 * Hour; // wholly right of the view
    weld.OpFinish = 41 * Hour;
    const Drawing chart = normal().chart;
    EXPECT_TRUE(boxesIn(chart, Operation).empty()) << "Saw ran before the view";
    EXPECT_TRUE(boxesIn(chart, Series).empty()) << "Weld runs after it";
    EXPECT_EQ(boxesIn(chart, SetupColour).size(), 2u + 3u) << "both setups, and each job's first setup";
    EXPECT_EQ(linesIn(chart, RowLine).size(), 2u);
    EXPECT_GE(boxAt(chart, {0, 1100}, {x(2), 899}, Release), 0) << "Saw's earliest start, 2 hours in";
    EXPECT_EQ(boxesIn(chart, Release).size(), 1u) << "Weld's earliest start lies before the view";
}

TEST_F(GanttSceneTest, LocatedJobIsMarkedOnItsOwnRowWhenShown)
{
    located = shop.b;
    auto marks = boxesIn(normal().jobs, Located);
    ASSERT_EQ(marks.size(), 1u);
    // B's slot 2 spans 800 to 1100, and the mark is inset 10 twips at the top and bottom across
    // the label box's 1455.
    EXPECT_EQ(marks[0].a, QPointF(0, 810));
    EXPECT_EQ(marks[0].b, QPointF(1455, 1090));

    // Both 0 and -1 mean that no job is located.
    for (int none : {0, -1}) {
        located = none;
        EXPECT_TRUE(boxesIn(normal().jobs, Located).empty()) << none;
    }
    located = shop.c;
    height = 800; // two rows fit; C is the third
    EXPECT_TRUE(boxesIn(normal().jobs, Located).empty());
    height = H;
    located = shop.a;
    ASSERT_TRUE(toggleJobRows(rows, s, 1));
    frame.FirstRow = 2; // A's operation rows shown, its own row not
    EXPECT_TRUE(boxesIn(normal().jobs, Located).empty());
}

TEST_F(GanttSceneTest, VisitsOnlyTheRowsInView)
{
    ScheduleFixture fx(s);
    // Jobs J4 to J40 join A, B and C; the labels below show each job listed at its own index in
    // the sequence of 1 to 40.
    for (int j = 4; j <= 40; ++j)
        fx.addJob(QStringLiteral("J%1").arg(j), 0, Hour, 2 * Hour);
    s.JobSequence = {40};
    for (int j = 1; j <= 40; ++j)
        s.JobSequence.push_back(j);
    CopyJobSeq(rows, s);
    ASSERT_TRUE(BuildJobRowList(rows, s));
    frame.FirstRow = 10;
    QStringList labels = textsOf(normal().jobs);
    EXPECT_EQ(labels.size(), 15 + 1) << "fifteen rows fit, and the header";
    // With FirstRow 10, the labels run from row 10 to row 24.
    EXPECT_EQ(labels.front(), QStringLiteral(" +  J10"));
    EXPECT_EQ(labels[14], QStringLiteral(" +  J24"));
    frame.FirstRow = 35;
    labels = textsOf(normal().jobs);
    // These are rows 35 to 40.
    EXPECT_EQ(labels.size(), 6 + 1) << "the last rows";
    frame.FirstRow = 41;
    // Past the last row, only the header is written.
    EXPECT_EQ(textsOf(normal().jobs).size(), 1);
}

TEST_F(GanttSceneTest, DaysDrawADottedLineAtEveryMidnightInView)
{
    EXPECT_TRUE(linesIn(normal().chart, Blue).empty());
    options.dayLines = true;
    const auto lines = linesIn(normal().chart, Blue);
    ASSERT_EQ(lines.size(), 1u) << "the next midnight, 18 hours on";
    // The line runs from the rows' top at 500 down to the chart's height.
    EXPECT_EQ(lines[0].a, QPointF(x(18), 500));
    EXPECT_EQ(lines[0].b, QPointF(x(18) + 20, H));
    EXPECT_EQ(lines[0].style, LineStyle::Dotted);
}

TEST_F(GanttSceneTest, NormalViewEndsWithTheAxisAndRemembersTheView)
{
    frame.InitTime = 2 * Hour;
    frame.restoredView = true;
    const GanttPictures p = normal();
    // Colour 210, 210, 210 is the axis band, drawn after A's bar.
    EXPECT_GE(indexOfBox(p.chart, QColor(210, 210, 210)), indexOfBox(p.chart, colourOf(shop.a)))
        << "the axis band over the rows";
    // A completed normal view copies InitTime and TimeScale into settings and clears restoredView.
    EXPECT_EQ(frame.settings.InitTime, 2 * Hour);
    EXPECT_EQ(frame.settings.TimeScale, 360.0f);
    EXPECT_FALSE(frame.restoredView);
}

TEST_F(GanttSceneTest, BadIndicesEndTheNormalViewWhereTheyStand)
{
    const struct
    {
        const char* name;
        std::function<void(GanttRowList&, ChartFrame&)> spoil;
    } cases[] = {
        {"a position beyond the jobs shown", [](GanttRowList& r, ChartFrame&) { r.RowList[2].JobPos = 7; }},
        {"a job beyond the records", [](GanttRowList& r, ChartFrame&) { r.ShownJobs[2] = 9; }},
        {"an operation the job lacks",
         [](GanttRowList& r, ChartFrame&) {
             // This names job position 1 with operation 5, though A has only two operations.
             r.RowList[2] = {1, 5};
         }},
        {"an expanded flag missing", [](GanttRowList& r, ChartFrame&) { r.JobExpanded.resize(1); }},
        {"a row count beyond the list", [](GanttRowList& r, ChartFrame&) { r.RowCount = 50; }},
        {"a first row above the list", [](GanttRowList&, ChartFrame& f) { f.FirstRow = 0; }},
    };
    for (const auto& c : cases) {
        const GanttRowList kept = rows;
        // Each case starts from a fresh frame, and rows is restored from kept afterwards so the
        // cases don't stack.
        frame = ChartFrame{};
        frame.TimeScale = 360.0f;
        c.spoil(rows, frame);
        const GanttPictures p = normal(false);
        // A failed draw leaves settings at their zero defaults.
        EXPECT_EQ(frame.settings.TimeScale, 0.0f) << c.name << ": no view remembered";
        EXPECT_EQ(indexOfBox(p.chart, QColor(210, 210, 210)), -1) << c.name << ": no axis";
        rows = kept;
    }
    // What was drawn before the bad row stays.
    frame.FirstRow = 1;
    // Position 2 now names job 9: A's row is drawn, then drawing stops before B and before the
    // header.
    rows.ShownJobs[2] = 9;
    EXPECT_EQ(textsOf(normal(false).jobs), QStringList{" +  A"});
}

TEST_F(GanttSceneTest, APositionWithoutAJobLeavesItsSlotEmpty)
{
    // Position 2 holds no job; B's label is dropped, but its slot is still counted.
    rows.ShownJobs[2] = 0;
    const GanttPictures p = normal();
    EXPECT_EQ(textsOf(p.jobs), (QStringList{" +  A", " +  C", "Jobs"}));
    EXPECT_GE(boxAt(p.chart, {x(3), 1400}, {x(30), 1199}, colourOf(shop.c)), 0) << "C keeps slot 3";
}

TEST_F(GanttSceneTest, StartTextThatIsNoDateEndsTheNormalViewAfterTheRows)
{
    // Text that is not a date makes the draw fail after the rows and header but before the
    // settings are saved.
    s.StartTimeText = QStringLiteral("soon");
    const GanttPictures p = normal(false);
    EXPECT_EQ(textsOf(p.jobs).size(), 4) << "rows and header drawn";
    EXPECT_EQ(frame.settings.TimeScale, 0.0f);
}

// Full view: 8540 twips for 30 hours, rows (4770 - 300) / 3 = 1490 high from 100.
struct GanttFullViewTest : GanttSceneTest
{
    // fx(18) is 8540 × 18 / 30 = 5124, where the day line falls.
    static double fx(double hours) { return hours * Hour * (W - 100) / (30.0 * Hour); }
};

TEST_F(GanttFullViewTest, DrawsEveryShownJobAsItsOperationsOnYellow)
{
    // InitTime and FirstRow are set to show that the full view ignores them.
    frame.InitTime = 5 * Hour;
    frame.FirstRow = 2;
    const ChartViewSettings remembered = frame.settings;
    const GanttPictures p = full();
    EXPECT_TRUE(p.caption.isEmpty());
    for (const Drawing* d : {&p.jobs, &p.oprs, &p.chart})
        EXPECT_EQ(d->background, QColor(245, 245, 245));
    EXPECT_TRUE(p.jobs.items.empty());
    EXPECT_TRUE(p.oprs.items.empty());
    EXPECT_TRUE(itemsOf<TextItem>(p.chart).empty()) << "no axis, no labels";

    EXPECT_EQ(frame.RowsTop, 100.0);
    EXPECT_EQ(frame.RowHeight, 1490.0);
    // Bars take three quarters of the 1490-twip row.
    EXPECT_EQ(frame.BarHeight, 1117.5);
    EXPECT_NEAR(frame.TwipsPerSecond, (W - 100) / (30.0 * Hour), 1e-12);
    EXPECT_EQ(frame.InitTime, 5 * Hour) << "the normal view stays";
    EXPECT_EQ(frame.FirstRow, 2);
    EXPECT_EQ(frame.settings.TimeScale, remembered.TimeScale);

    // A: row 1, bottom 1590, bar from 472.5.
    const Drawing& chart = p.chart;
    // Row 1's bottom is 100 + 1490 = 1590 and its bar top is 1590 − 1117.5 = 472.5; here the
    // release uses the full bar height.
    EXPECT_GE(boxAt(chart, {0, 1590}, {fx(0.5), 472.5}, Release), 0) << "the full bar height";
    const int yellow = boxAt(chart, {fx(1), 1590}, {fx(5), 472.5}, Yellow);
    EXPECT_GE(yellow, 0);
    // A appears as its operations, each running from setup start to finish: Saw from 1 to 3 and
    // Weld from 3 to 5.
    EXPECT_GT(boxAt(chart, {fx(1), 1590}, {fx(3), 472.5}, colourOf(shop.a)), yellow);
    EXPECT_GT(boxAt(chart, {fx(3), 1590}, {fx(5), 472.5}, colourOf(shop.a)), yellow);
    EXPECT_EQ(boxesIn(chart, colourOf(shop.b)).size(), 0u) << "B has no operations: yellow only";
    // C's row 3 ends at 100 + 3 × 1490 = 4570, and its yellow runs to the makespan at fx(30),
    // inside the width.
    EXPECT_GE(boxAt(chart, {fx(3), 3080 + 1490}, {fx(30), 3080 + 1490 - 1117.5}, Yellow), 0) << "C, row 3";
}

TEST_F(GanttFullViewTest, OptionsChangeTheFullViewToo)
{
    // By the checks below, the flags are early finish, lead times, due dates and day lines, in
    // that order.
    options = {true, false, true, true};
    Drawing chart = full().chart;
    EXPECT_GE(boxAt(chart, {fx(1), 1590}, {fx(6), 472.5}, Yellow), 0) << "Er.Finish";
    // Full-view due strips are 10 twips high, just above the bar top, running from A's due time of
    // 6 to the right edge.
    EXPECT_GE(boxAt(chart, {fx(6), 472.5}, {W, 462.5}, FullDue), 0) << "DD";
    EXPECT_GE(boxAt(chart, {0, 4570 - 1117.5}, {W, 4570 - 1127.5}, FullDue), 0) << "C, due 0";
    const auto days = linesIn(chart, Blue);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_NEAR(days[0].a.x(), fx(18), 1e-9);
    // The day line starts at the rows' top, 100.
    EXPECT_EQ(days[0].a.y(), 100.0);

    options = {false, true, false, false};
    chart = full().chart;
    EXPECT_EQ(boxesIn(chart, Grey).size(), 3u) << "LT";
    EXPECT_TRUE(boxesIn(chart, Yellow).empty());
    EXPECT_TRUE(boxesIn(chart, colourOf(shop.a)).empty());
}

TEST_F(GanttFullViewTest, DrawsNothingWithoutJobsOrMakespan)
{
    // Without a makespan nothing is drawn, but the background is still set.
    s.Makespan = 0;
    GanttPictures p = full(false);
    EXPECT_TRUE(p.chart.items.empty());
    EXPECT_EQ(p.chart.background, QColor(245, 245, 245));

    s.Makespan = 30 * Hour;
    s.JobSequence = {0};
    s.JobCount = 0;
    CopyJobSeq(rows, s);
    ASSERT_TRUE(BuildJobRowList(rows, s));
    p = full(false);
    EXPECT_TRUE(p.chart.items.empty());
}

TEST_F(GanttFullViewTest, StopsSilentlyAtABadIndex)
{
    // Position 3 names job 9: drawing stops after A and B and reports failure.
    rows.ShownJobs[3] = 9;
    const Drawing chart = full(false).chart;
    EXPECT_EQ(boxesIn(chart, Yellow).size(), 2u) << "A and B drawn, C not";
    // Only slot 0 and A's position remain.
    rows.ShownJobs.resize(2); // fewer positions than jobs shown
    EXPECT_EQ(boxesIn(full(false).chart, Yellow).size(), 1u);
}

TEST_F(GanttFullViewTest, RedrawDrawsTheViewSelected)
{
    GanttPictures p;
    // true picks the full view, whose background is grey; false picks the normal view, white and
    // with a caption.
    EXPECT_TRUE(redrawGantt(true, p, frame, scene()));
    EXPECT_EQ(p.chart.background, QColor(245, 245, 245));
    EXPECT_TRUE(redrawGantt(false, p, frame, scene()));
    EXPECT_EQ(p.chart.background, QColor(Qt::white));
    EXPECT_FALSE(p.caption.isEmpty());
}

} // namespace
