// The resource chart's normal view over finished schedules built in code: rows, bars
// and setups, off times, exception periods, availability, work-order labels, the
// located row, the faults that end the drawing and the rows it visits.
#include "DrawingItems.h"
#include "ResourceChartFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Colour of the located row's mark in the label column.
const QColor LocatedBlue(200, 200, 255);

// Row r's bottom line and bars' top in the normal view.
double yB(int r)
{
    // Rows start below the 500-twip axis band and are 300 twips tall, so row 1's bottom is at 800.
    return 500.0 + 300.0 * r;
}
double yT(int r)
{
    // Bars are 201 twips tall, standing on the row's bottom line.
    return yB(r) - 201.0;
}

// Fixture for the normal view: a 30-hour makespan, with the window of 9630 twips at a tenth of a
// twip a second covering 96300 s, that is 26.75 hours.
struct ResourceChartNormal : ResourceChartSceneTest
{
    ResourceChartNormal()
    {
        s.Makespan = 30 * H;
        frame.TimeScale = 360.0f; // a tenth of a twip a second: x = (t - InitTime) / 10
    }

    // Positions are taken from the window's start; with InitTime at 10 h, 30 h maps to (108000 -
    // 36000) / 10 = 7200 twips.
    double x(std::int64_t t) const { return double(t - frame.InitTime) / 10.0; }

    // located names the resource row to mark in the label column.
    bool draw(int located = 0)
    {
        pictures = ResourceChartPictures{};
        return drawResourceChartNormalView(pictures, frame, 2100.0, located, source());
    }

    // The texts on the rows (below the axis band).
    QStringList rowTexts(const Drawing& d) const
    {
        // Texts above y 500 belong to the axis band and are skipped.
        QStringList texts;
        for (const TextItem& t : itemsOf<TextItem>(d))
            if (t.topLeft.y() >= 500.0)
                texts << t.text;
        return texts;
    }

    // Jobs are named A..Z, and from job 27 on a letter plus the job number, such as A27.
    int addJobs(int n)
    {
        for (int j = 1; j <= n; ++j)
            f.addJob(QString(QChar('A' + (j - 1) % 26)) + (j > 26 ? QString::number(j) : QString()));
        return n;
    }
};

// Three tasks in a row: the busy span runs from the first start to the last finish, and the setup
// keeps the setup blue instead of job A's colour.
TEST_F(ResourceChartNormal, DrawsBusySpanBarsBatchMarksAndSetupsInOrder)
{
    addJobs(2);
    const int m = f.addResource("M1");
    f.addTask(m, 1, 1, 1 * H, 2 * H - 1, TaskKindSetup);
    f.addTask(m, 1, 1, 2 * H, 4 * H - 1);
    f.addTask(m, 2, 1, 4 * H, 6 * H - 1);
    f.resource(m).TaskFlag[2] = 1; // booked as one transfer batch

    ASSERT_TRUE(draw());
    const Drawing& c = pictures.chart;
    const auto busy = boxesIn(c, Yellow);
    ASSERT_EQ(busy.size(), 1u);
    EXPECT_TRUE(hasCorners(busy[0], x(1 * H), yB(1), x(6 * H - 1), yT(1)));
    const auto a = boxesIn(c, palette[1]), b = boxesIn(c, palette[2]);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(hasCorners(a[0], x(2 * H), yB(1), x(4 * H - 1), yT(1)));
    EXPECT_TRUE(hasCorners(b[0], x(4 * H), yB(1), x(6 * H - 1), yT(1)));
    const auto mark = boxesIn(c, MarkGrey);
    ASSERT_EQ(mark.size(), 1u) << "only the batch gets the mark";
    EXPECT_TRUE(hasCorners(mark[0], x(2 * H), yB(1), x(2 * H) + 10.0, yT(1)));
    const auto setup = boxesIn(c, SetupBlue);
    ASSERT_EQ(setup.size(), 1u);
    EXPECT_TRUE(hasCorners(setup[0], x(1 * H), yB(1), x(2 * H - 1), yT(1)));

    // The busy span lies beneath the bars, and the setups over them.
    EXPECT_LT(indexOfBox(c, Yellow), indexOfBox(c, palette[1]));
    // The mark is drawn before the setup, so the setup lies over it.
    EXPECT_LT(indexOfBox(c, MarkGrey), indexOfBox(c, SetupBlue));
    EXPECT_EQ(rowTexts(pictures.labels), QStringList{"M1"});
    EXPECT_TRUE(rowTexts(c).isEmpty()) << "no work-order labels unless asked";
}

// Entries repeat every 20 jobs: 20 maps to entry 0 and 21 to entry 1.
TEST_F(ResourceChartNormal, JobsTwentyApartShareAPaletteEntry)
{
    addJobs(21);
    const int m = f.addResource("M1");
    f.addTask(m, 20, 1, 1 * H, 2 * H - 1);
    f.addTask(m, 21, 1, 2 * H, 3 * H - 1);
    ASSERT_TRUE(draw());
    EXPECT_EQ(boxesIn(pictures.chart, palette[0]).size(), 1u) << "job 20";
    EXPECT_EQ(boxesIn(pictures.chart, palette[1]).size(), 1u) << "job 21";
}

// The rows shown are those from FirstRow that fit in (height - 500) / 300, counting a row that is
// cut at the bottom, and never past the last resource.
TEST_F(ResourceChartNormal, DrawsTheRowsThatFitFromTheFirstRow)
{
    for (int r = 1; r <= 20; ++r)
        f.addResource(QStringLiteral("R%1").arg(r));
    const struct
    {
        double height;
        int firstRow;
        int rows;
        QString firstLabel;
    } cases[] = {
        {5010.0, 1, 15, "R1"},                        // 4510 / 300 = 15.03
        {5250.0, 1, 16, "R1"},                        // 15.83: the last row is cut at the bottom
        {5010.0, 10, 11, "R10"},                      // no further than the last resource
        {5010.0, 20, 1, "R20"},  {5010.0, 21, 0, ""}, // beyond the last resource: the frame only
    };
    for (const auto& c : cases) {
        frame.ChartHeight = c.height;
        frame.FirstRow = c.firstRow;
        ASSERT_TRUE(draw()) << c.height << " from " << c.firstRow;
        const auto lines = linesIn(pictures.chart, Grey150);
        ASSERT_EQ(lines.size(), std::size_t(c.rows)) << c.height << " from " << c.firstRow;
        EXPECT_EQ(linesIn(pictures.labels, Grey150).size(), std::size_t(c.rows));
        const QStringList labels = rowTexts(pictures.labels);
        ASSERT_EQ(labels.size(), c.rows);
        if (c.rows == 0) {
            // With no rows, the axis band (grey 210) is still drawn.
            EXPECT_FALSE(boxesIn(pictures.chart, QColor(210, 210, 210)).empty()) << "the axis band";
            continue;
        }
        EXPECT_EQ(labels.front(), c.firstLabel);
        // The last row line spans the whole chart width, 9630 twips.
        EXPECT_EQ(lines.back().a, QPointF(0.0, yB(c.rows)));
        EXPECT_EQ(lines.back().b, QPointF(9630.0, yB(c.rows)));
        const TextItem first = itemsOf<TextItem>(pictures.labels)[0];
        // The first name sits 10 twips in and 200 twips above row 1's bottom, at (10, 600).
        EXPECT_EQ(first.topLeft, QPointF(10.0, yB(1) - 200.0));
    }
    EXPECT_EQ(frame.RowsVisible, 15);
}

// An idle resource gets no busy span, yet shows its calendar off time, its exception period and
// the time before it is available.
TEST_F(ResourceChartNormal, AResourceWithoutTasksShowsItsTimesButNoBusySpan)
{
    const int cal = f.addCalendar(
        {{2 * H, 1.0f}, {3 * H, 0.0f}, {5 * H, 1.0f}, {6 * H, 0.5f}, {CalendarEndOfTime, 1.0f}});
    const int m = f.addResource("Idle", 1.0f, cal);
    f.resource(m).AvailTime = 1 * H;
    f.resource(m).OffPeriods.push_back({7 * H, 8 * H});

    ASSERT_TRUE(draw());
    const Drawing& c = pictures.chart;
    EXPECT_TRUE(boxesIn(c, Yellow).empty());
    const auto off = boxesIn(c, Grey200);
    ASSERT_EQ(off.size(), 1u) << "level 0.5 is no off time";
    EXPECT_TRUE(hasCorners(off[0], x(2 * H), yB(1), x(3 * H), yT(1)));
    const auto hatched = itemsOf<HatchedBox>(c);
    ASSERT_EQ(hatched.size(), 1u);
    EXPECT_TRUE(hasCorners(hatched[0], x(7 * H), yB(1), x(8 * H), yT(1)));
    EXPECT_EQ(hatched[0].outline, QColor(Qt::black));
    const auto before = boxesIn(c, Grey150);
    ASSERT_EQ(before.size(), 1u);
    // The grey box before availability runs from the window's start to the record's AvailTime, 1
    // h, that is 360 twips.
    EXPECT_TRUE(hasCorners(before[0], 0.0, yB(1), x(1 * H), yT(1)));
    EXPECT_EQ(rowTexts(pictures.labels), QStringList{"Idle"});

    // "Show Off Times" cleared: the calendar is not drawn, the exception period is.
    options.showOffTimes = false;
    ASSERT_TRUE(draw());
    EXPECT_TRUE(boxesIn(pictures.chart, Grey200).empty());
    EXPECT_EQ(itemsOf<HatchedBox>(pictures.chart).size(), 1u);
}

// Left's tasks end by 10 h, the left edge, and Right's begin at 40 h, past 36.75 h; only Crossing
// is drawn, cut at 9630.
TEST_F(ResourceChartNormal, BarsOutsideTheWindowAreLeftOutAndCutAtItsRightEdge)
{
    frame.InitTime = 10 * H; // the window shows 10 h to 36.75 h
    addJobs(1);
    const int cal = f.addCalendar({{12 * H, 1.0f}, {13 * H, 0.0f}, {CalendarEndOfTime, 1.0f}});
    const int left = f.addResource("Left", 1.0f, cal);
    f.addTask(left, 1, 1, 1 * H, 2 * H - 1);
    f.addTask(left, 1, 1, 2 * H, 10 * H); // ends exactly at the left edge
    const int right = f.addResource("Right", 1.0f, cal);
    f.addTask(right, 1, 1, 40 * H, 41 * H);
    const int crossing = f.addResource("Crossing", 1.0f, cal);
    f.addTask(crossing, 1, 1, 30 * H, 40 * H);

    ASSERT_TRUE(draw());
    const Drawing& c = pictures.chart;
    const auto busy = boxesIn(c, Yellow);
    ASSERT_EQ(busy.size(), 1u);
    EXPECT_TRUE(hasCorners(busy[0], x(30 * H), yB(3), 9630.0, yT(3)));
    const auto bars = boxesIn(c, palette[1]);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(hasCorners(bars[0], x(30 * H), yB(3), 9630.0, yT(3)));
    // Each of the three rows still shows the calendar's 12 h to 13 h off time.
    EXPECT_EQ(boxesIn(c, Grey200).size(), 3u) << "off times of every row";
}

// The periods are sorted by start; those ending at or before 10 h, and the one from 50 h past
// 36.75 h, are dropped.
TEST_F(ResourceChartNormal, ExceptionPeriodsAreCutToTheWindow)
{
    frame.InitTime = 10 * H;
    const int m = f.addResource("W1");
    // Booked out of time order: the chart orders them itself.
    f.resource(m).OffPeriods = {OffPeriodRecord{}, {20 * H, 21 * H}, {5 * H, 12 * H},
                                {2 * H, 9 * H},    {2 * H, 10 * H},  {50 * H, 51 * H}};
    ASSERT_TRUE(draw());
    const auto hatched = itemsOf<HatchedBox>(pictures.chart);
    ASSERT_EQ(hatched.size(), 2u);
    // The period from 5 h to 12 h is cut at the window's left edge to 0..7200 twips.
    EXPECT_TRUE(hasCorners(hatched[0], 0.0, yB(1), x(12 * H), yT(1))) << "began before the window";
    EXPECT_TRUE(hasCorners(hatched[1], x(20 * H), yB(1), x(21 * H), yT(1)));
}

// Labels go on each setup, on a job's first task without a setup, and on a change of job, placed
// at the bar's left and top.
TEST_F(ResourceChartNormal, WorkOrderLabelsOnSetupsFirstTasksAndChangesOfJob)
{
    addJobs(3);
    const int m = f.addResource("M1");
    f.addTask(m, 1, 1, 1 * H, 2 * H - 1, TaskKindSetup);
    f.addTask(m, 1, 1, 2 * H, 3 * H - 1);
    f.addTask(m, 1, 1, 3 * H, 4 * H - 1);
    f.addTask(m, 2, 1, 4 * H, 5 * H - 1, TaskKindSetup);
    f.addTask(m, 2, 1, 5 * H, 6 * H - 1);
    f.addTask(m, 3, 1, 6 * H, 7 * H - 1);
    options.showJobLabels = true;

    ASSERT_TRUE(draw());
    const Drawing& c = pictures.chart;
    // A's plain tasks follow its setup, and so do B's, so only A, B and C are named once each, at
    // 1 h, 4 h and 6 h.
    EXPECT_EQ(rowTexts(c), (QStringList{"A", "B", "C"}));
    std::vector<QPointF> at;
    for (const TextItem& t : itemsOf<TextItem>(c))
        if (t.topLeft.y() >= 500.0)
            at.push_back(t.topLeft);
    EXPECT_EQ(at, (std::vector<QPointF>{{x(1 * H), yT(1)}, {x(4 * H), yT(1)}, {x(6 * H), yT(1)}}));
    // The labels lie on top of every bar: after the last box of the rows.
    std::ptrdiff_t lastBar = -1, firstLabel = -1;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        // Filled boxes below y 500 are the row bars, not the axis band.
        if (const auto* b = std::get_if<FilledBox>(&c.items[i]); b && b->a.y() > 500.0)
            lastBar = std::ptrdiff_t(i);
        if (const auto* t = std::get_if<TextItem>(&c.items[i]);
            t && firstLabel < 0 && t->topLeft.y() >= 500.0)
            firstLabel = std::ptrdiff_t(i);
    }
    EXPECT_LT(lastBar, firstLabel);

    // From inside B's run: B's bar is not labelled (its setup, left of the window,
    // carried the label), C's is.
    frame.InitTime = 5 * H + 1800;
    ASSERT_TRUE(draw());
    EXPECT_EQ(rowTexts(pictures.chart), QStringList{"C"});
}

// The chart sorts tasks by start for drawing and leaves the resource's own lists in booking order.
TEST_F(ResourceChartNormal, TasksBookedOutOfOrderAreDrawnInStartOrder)
{
    addJobs(2);
    const int m = f.addResource("M1");
    f.addTask(m, 2, 1, 4 * H, 5 * H - 1);
    f.addTask(m, 1, 1, 1 * H, 2 * H - 1);
    f.addTask(m, 1, 1, 2 * H, 3 * H - 1);
    options.showJobLabels = true;

    ASSERT_TRUE(draw());
    const auto busy = boxesIn(pictures.chart, Yellow);
    ASSERT_EQ(busy.size(), 1u);
    // The busy span goes from 1 h to 5h - 1, the finish of the task that starts last.
    EXPECT_TRUE(hasCorners(busy[0], x(1 * H), yB(1), x(5 * H - 1), yT(1))) << "first and last by start";
    EXPECT_EQ(rowTexts(pictures.chart), (QStringList{"A", "B"}));
    EXPECT_EQ(f.resource(m).TaskStart[1], 4 * H) << "the task lists stay as booked";
}

// The short tasks at 1 h and 3 h end before 10 h and are skipped, yet the long task from second 1
// is drawn, its left edge at x(1) = -3599.9, not cut at the window edge.
TEST_F(ResourceChartNormal, ALongTaskStartedBeforeTheWindowReachesIntoIt)
{
    // A resource of capacity 2: a long task runs beside short ones.
    frame.InitTime = 10 * H;
    addJobs(2);
    const int m = f.addResource("M1", 2.0f);
    f.addTask(m, 1, 1, 1, 20 * H);
    f.addTask(m, 2, 1, 1 * H, 2 * H - 1);
    f.addTask(m, 2, 1, 3 * H, 4 * H - 1);
    f.addTask(m, 2, 1, 15 * H, 16 * H - 1);
    ASSERT_TRUE(draw());
    const auto a = boxesIn(pictures.chart, palette[1]), b = boxesIn(pictures.chart, palette[2]);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(hasCorners(a[0], x(1), yB(1), x(20 * H), yT(1)));
    ASSERT_EQ(b.size(), 1u) << "the short tasks left of the window are passed over";
    EXPECT_TRUE(hasCorners(b[0], x(15 * H), yB(1), x(16 * H - 1), yT(1)));
}

// For row 3 with FirstRow 1, the row spans 1100 to 1400, and the mark is inset 10 twips to
// 1110..1390 across the label column.
TEST_F(ResourceChartNormal, MarksTheLocatedRowInTheLabelColumnWhileItIsInView)
{
    for (int r = 1; r <= 20; ++r)
        f.addResource(QStringLiteral("R%1").arg(r));
    ASSERT_TRUE(draw(3));
    const auto located = boxesIn(pictures.labels, LocatedBlue);
    ASSERT_EQ(located.size(), 1u);
    EXPECT_TRUE(hasCorners(located[0], 0.0, 1110.0, 2100.0, 1390.0));
    EXPECT_TRUE(boxesIn(pictures.chart, LocatedBlue).empty());

    frame.FirstRow = 5;
    // With FirstRow 5, row 3 is out of view and unmarked; row 19 is the 15th row shown, so its top
    // is 500 + 300 × 14.
    ASSERT_TRUE(draw(3));
    EXPECT_TRUE(boxesIn(pictures.labels, LocatedBlue).empty());
    ASSERT_TRUE(draw(19));
    ASSERT_EQ(boxesIn(pictures.labels, LocatedBlue).size(), 1u);
    EXPECT_TRUE(hasCorners(boxesIn(pictures.labels, LocatedBlue)[0], 0.0, 500.0 + 300.0 * 14 + 10.0, 2100.0,
                           500.0 + 300.0 * 14 + 290.0));
}

// Each spoil must make draw() return false; after the cases, a later fault leaves what was already
// drawn in place.
TEST_F(ResourceChartNormal, FaultsInTheRecordsEndTheDrawing)
{
    addJobs(2);
    const int cal = f.addCalendar({{2 * H, 1.0f}, {3 * H, 0.0f}, {CalendarEndOfTime, 1.0f}});
    const int m1 = f.addResource("M1", 1.0f, cal);
    const int m2 = f.addResource("M2", 1.0f, cal);
    f.addTask(m1, 1, 1, 1 * H, 2 * H - 1);
    f.addTask(m2, 2, 1, 1 * H, 2 * H - 1);
    ASSERT_TRUE(draw());

    const struct
    {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"a job index of 0", [&] { f.resource(m2).TaskJob[1] = 0; }},
        {"a job index beyond the jobs", [&] { f.resource(m2).TaskJob[1] = 3; }},
        {"a calendar index beyond the calendars", [&] { f.resource(m2).CalIndex = 99; }},
        {"a negative calendar index", [&] { f.resource(m2).CalIndex = -1; }},
        {"task lists shorter than their count", [&] { f.resource(m2).TaskJob[0] = 4; }},
        {"more resource rows than records", [&] { s.ResourceRowCount = 3; }},
        {"a start-time text that is no date-time", [&] { s.StartTimeText = QStringLiteral("soon"); }},
        {"no time scale", [&] { frame.TimeScale = 0.0f; }},
    };
    // A job index of 3 is out of range with two jobs; a calendar index of 99 or -1 with one
    // calendar.
    for (const auto& c : cases) {
        // Each case spoils a copy of the good records.
        const auto saved = std::make_tuple(s.ResourceRecords, s.ResourceRowCount, s.StartTimeText, frame);
        // The start-ordered lists are cleared so that they are built anew from the records this
        // case spoils.
        orders.clear();
        c.spoil();
        EXPECT_FALSE(draw()) << c.name;
        std::tie(s.ResourceRecords, s.ResourceRowCount, s.StartTimeText, frame) = saved;
    }

    // What was drawn before the fault stays: both rows' lines and labels.
    f.resource(m2).TaskJob[1] = 0;
    orders.clear();
    ASSERT_FALSE(draw());
    EXPECT_EQ(rowTexts(pictures.labels), (QStringList{"M1", "M2"}));
    EXPECT_EQ(boxesIn(pictures.chart, palette[1]).size(), 1u);

    // The calendar is read only while off times are shown.
    f.resource(m2).TaskJob[1] = 2;
    f.resource(m2).CalIndex = 99;
    options.showOffTimes = false;
    EXPECT_TRUE(draw());
}

// With FirstRow 40 and 15 rows fitting in 5010 twips, only rows 40..54 have their lists built and
// their busy spans drawn.
TEST_F(ResourceChartNormal, VisitsOnlyTheRowsInView)
{
    addJobs(1);
    for (int r = 1; r <= 100; ++r) {
        const int m = f.addResource(QStringLiteral("R%1").arg(r));
        f.addTask(m, 1, 1, 1 * H, 2 * H - 1);
    }
    frame.FirstRow = 40;
    ASSERT_TRUE(draw());
    EXPECT_EQ(orders.builtCount(), 15u);
    EXPECT_EQ(boxesIn(pictures.chart, Yellow).size(), 15u);
    EXPECT_EQ(rowTexts(pictures.labels).front(), QStringLiteral("R40"));
}

// The end is start plus makespan: Monday 06:00 plus 2 days and 3 hours is Wednesday 09:00.
TEST(ResourceChartCaption, NamesTheStartWithItsWeekdayAndTheEndWithItsWeekday)
{
    ProgramState s;
    s.ScheduleStart = toSerial(2024, 3, 4, 6, 0); // a Monday
    s.StartTimeText = s.showDateTime(s.ScheduleStart);
    s.Makespan = 2 * 86400 + 3 * H;
    EXPECT_EQ(resourceChartCaption(s),
              QStringLiteral("Resource Schedule Chart        03/04/24 06:00 AM  Mon -  "
                             "03/06/24 09:00 AM  Wed"));
    // A start text that is no date is shown as it stands, and the end is still worked out from
    // ScheduleStart.
    s.StartTimeText = QStringLiteral("not yet");
    EXPECT_EQ(resourceChartCaption(s),
              QStringLiteral("Resource Schedule Chart       not yet  -  03/06/24 09:00 AM  Wed"));
}

} // namespace
