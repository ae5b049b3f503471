// The Gantt chart window over a schedule built in code: the rows its load builds, the
// engine's calls after a re-plan, expanding a job by a press, both views painted,
// the drawing's error path, and "Reprioritize Jobs" through the Data Input window.
#include "GanttSchedule.h"
#include "charts/ChartWindows.h"
#include "charts/frmJobsChart.h"
#include "common/TableColumns.h"
#include "gui/ChartCanvas.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "shell/ShellWindows.h"
#include "shell/frmFileInput.h"
#include "support/FakeUi.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct GanttChartWindow : ::testing::Test
{
    ProgramState state;
    FakeUi ui;
    WindowRegistry registry;
    // Members are built in declaration order, so the shop is already in the state when gantt's
    // initializer registers the chart windows.
    GanttSchedule shop{state};
    frmJobsChart& gantt;

    // The comma operator registers the chart windows first, then binds gantt to the registry's
    // frmJobsChart.
    GanttChartWindow() : gantt((registerChartWindows(registry, state), registry.get<frmJobsChart>()))
    {
        ui.attachTo(state);
    }
    // Delivers pending deleteLater deletions while the fixture's members still exist, since the
    // destructor body runs before they are destroyed.
    ~GanttChartWindow() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Finds the named canvas among the chart view's children; findChild returns null when no child
    // has that name.
    ChartCanvas* canvas(const char* name) const
    {
        return gantt.view()->findChild<ChartCanvas*>(QString::fromLatin1(name));
    }
    // 360 twips an hour from time 0, as the next load or drawing keeps it.
    void restoreView(int firstRow = 1)
    {
        gantt.frame.settings = ChartViewSettings{0, firstRow, 360.0f};
        gantt.Current_GanttChartSettings();
    }
    // Both coordinates go through twipsToPixels before the chart canvas's image is read. For
    // example, 3 hours at 360 twips an hour is x 1080 twips.
    QColor chartPixel(double xTwips, double yTwips) const
    {
        return canvas("PicGanttChart")->image().pixelColor(twipsToPixels(xTwips), twipsToPixels(yTwips));
    }
};

TEST_F(GanttChartWindow, LoadBuildsCollapsedRowsInSequenceOrderAndDrawsThem)
{
    // Element 0 holds the job count (3), followed by the job indices in order, here C, A, B.
    state.JobSequence = {3, shop.c, shop.a, shop.b};
    restoreView();
    gantt.DrawGanttChart();
    ASSERT_TRUE(gantt.isLoaded());
    EXPECT_EQ(gantt.rowList().ShownJobs, (std::vector<int>{3, shop.c, shop.a, shop.b}));
    // Each pair is a shown position and an operation index, where 0 marks the job's own row. All
    // three jobs are collapsed.
    EXPECT_EQ(rowsOf(gantt.rowList()), (Rows{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(gantt.view()->windowTitle().startsWith(QStringLiteral("Gantt Chart    ")));

    // A in slot 2 (y 899 to 1100): its colour at 3 hours, its first setup at 1.5
    // hours above the bottom strip, the time before its release at the bottom.
    const QColor a = jobColour(gantt.colours.palette, shop.a);
    // y 1000 is the middle of slot 2; x is 3 hours, which is 1080 twips.
    EXPECT_EQ(chartPixel(3 * 360, 1000), a);
    EXPECT_EQ(chartPixel(1.5 * 360, 950), QColor(150, 150, 255));
    EXPECT_EQ(chartPixel(0.75 * 360, 1000), QColor(Qt::white)) << "released, not started";
    // y 300 lies above slot 1, which starts at 599.
    EXPECT_EQ(chartPixel(100, 300), QColor(210, 210, 210)) << "axis band";

    // C is late: its label in slot 1 is red (the font may smooth its edges), A's is not.
    const QImage& jobs = canvas("picJobs")->image();
    // Scans the whole width of the jobs canvas over the 201 twips from top, and stops at the first
    // strongly red pixel.
    auto redIn = [&jobs](double top) {
        for (int x = 0; x < jobs.width(); ++x)
            for (int y = twipsToPixels(top); y < twipsToPixels(top + 201); ++y) {
                const QColor c = jobs.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                    return true;
            }
        return false;
    };
    // 599 is the top of slot 1 (C) and 899 the top of slot 2 (A).
    EXPECT_TRUE(redIn(599));
    EXPECT_FALSE(redIn(899));
}

TEST_F(GanttChartWindow, OptionsChangeTheNextDrawing)
{
    restoreView();
    gantt.DrawGanttChart();
    // No sequence is set here, so the shop's own sequence puts A in slot 1, whose middle is y 700.
    EXPECT_EQ(chartPixel(5.5 * 360, 700), QColor(Qt::white)) << "A completed at 5 hours";
    // The options are read when the chart is drawn, so each change is checked only after
    // RedrawGanttChart.
    gantt.drawOptions.earlyFinish = true;
    gantt.RedrawGanttChart();
    EXPECT_EQ(chartPixel(5.5 * 360, 700), QColor(255, 255, 0)) << "early: yellow to its due date";
    gantt.drawOptions.leadTimes = true;
    gantt.RedrawGanttChart();
    EXPECT_EQ(chartPixel(3 * 360, 700), QColor(100, 100, 100));
}

TEST_F(GanttChartWindow, EngineCallsOnAClosedWindowLoadItAndShowTheDraggedJobFirst)
{
    state.JobSequence = {3, shop.b, shop.c, shop.a};
    gantt.jobDragged = shop.a;
    // These are set before CopyJobSeq, which loads the closed window.
    gantt.selJobExpanded = 1;
    gantt.CopyJobSeq();
    ASSERT_TRUE(gantt.isLoaded());
    // A stands at position 3, so expanding it adds its two operation rows, and FirstRow 3 puts A
    // first on screen.
    ASSERT_TRUE(gantt.UpdateJobOpnList(5));
    const Rows expanded{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
    EXPECT_EQ(rowsOf(gantt.rowList()), expanded);
    EXPECT_EQ(gantt.frame.FirstRow, 3);
    ASSERT_TRUE(gantt.UpdateJobOpnList(0));
    EXPECT_EQ(rowsOf(gantt.rowList()), expanded) << "whatever the operation";

    gantt.DrawGanttChart();
    const auto& texts = canvas("picOprs")->drawing().items;
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(std::get<TextItem>(texts[0]).text, QStringLiteral("PA")) << "the first row shown is A";
}

TEST_F(GanttChartWindow, APressOnAJobRowExpandsAndCollapsesIt)
{
    restoreView();
    gantt.DrawGanttChart();
    // y 499 lies above slot 1 (599 to 800), so no row is hit and the count stays at three.
    gantt.ToggleJobOperationRows(499.0); // above the first slot
    EXPECT_EQ(gantt.rowList().RowCount, 3);
    gantt.ToggleJobOperationRows(650.0); // A
    EXPECT_EQ(gantt.rowList().RowCount, 5);
    // Slot 2 now holds A's first operation row, Saw (1 to 3 hours), so 2.5 hours lands on its bar.
    EXPECT_EQ(chartPixel(2.5 * 360, 1000), QColor(100, 220, 100)) << "Saw runs in slot 2";
    gantt.ToggleJobOperationRows(1000.0); // Saw's row: nothing
    EXPECT_EQ(gantt.rowList().RowCount, 5);
    // y 799 is still inside A's slot 1, so this press collapses A again.
    gantt.ToggleJobOperationRows(799.0);
    EXPECT_EQ(gantt.rowList().RowCount, 3);
    EXPECT_EQ(chartPixel(5 * 360, 1000), jobColour(gantt.colours.palette, shop.b)) << "B back in slot 2";
}

TEST_F(GanttChartWindow, FullViewPaintsTheWholeHorizonAndFailsSilently)
{
    gantt.DrawGanttChart();
    gantt.fullView = true;
    gantt.RedrawGanttChart();
    const double w = canvas("PicGanttChart")->widthTwips();
    // The full view splits the canvas height, less 300 twips for the axis, over the three rows.
    const double rowHeight = (canvas("PicGanttChart")->heightTwips() - 300) / 3;
    // A's Saw from 1 to 3 hours in row 1.
    const double x = 2 * Hour * (w - 100) / (30.0 * Hour);
    EXPECT_EQ(chartPixel(x, 100 + 0.7 * rowHeight), jobColour(gantt.colours.palette, shop.a));
    // A point near the right edge at the top shows the background colour.
    EXPECT_EQ(chartPixel(w - 30, 50), QColor(245, 245, 245));
    EXPECT_TRUE(gantt.fullView) << "the full view leaves the box ticked";

    // With a zero makespan there is no horizon to scale; the redraw only clears the canvas and
    // shows no message.
    state.Makespan = 0;
    gantt.RedrawGanttChart();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(chartPixel(x, 100 + 0.7 * rowHeight), QColor(245, 245, 245)) << "cleared, nothing drawn";

    // Putting back the 30-hour makespan lets the normal view draw again.
    state.Makespan = 30 * Hour;
    gantt.DrawGanttChart();
    EXPECT_FALSE(gantt.fullView) << "the normal view unticks it";
}

TEST_F(GanttChartWindow, ABadJobIndexEndsTheNormalViewWithItsMessage)
{
    gantt.DrawGanttChart();
    // The rows built by the first drawing still name jobs above index 1. The second drawing stops
    // with exactly one message.
    state.JobCount = 1; // rows of jobs the records no longer hold
    gantt.DrawGanttChart();
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error in Gantt Chart")});
}

// Work orders B, X (not scheduled, not selected), A and C; the schedule's sequence C, A, B.
struct Reprioritize : GanttChartWindow
{
    ShellServices services;
    Reprioritize()
    {
        // Whenever the shell reloads its input, it gets the same four work orders.
        services.loadInputFile = [this](ProgramState& s) {
            fillJobTable(s);
            return true;
        };
        // The shell windows share the chart's registry, so frmFileInput can be found there.
        registerShellWindows(registry, state, services);
        fillJobTable(state);
        state.JobSequence = {3, shop.c, shop.a, shop.b};
    }
    static void fillJobTable(ProgramState& s)
    {
        // select -1 marks a work order as selected and 0 as unselected. The priorities are 5, 7, 9
        // and 1 in table order.
        const struct
        {
            const char* id;
            int select;
            double priority;
        } rows[] = {{"B", -1, 5}, {"X", 0, 7}, {"A", -1, 9}, {"C", -1, 1}};
        s.JobTable = GridTable(4, JobColumn::Count);
        for (int r = 0; r < 4; ++r) {
            // RowIndex keeps each row's original 1-based place, so the test can tell that whole
            // rows moved.
            s.JobTable.setValue(r, JobColumn::RowIndex, r + 1);
            s.JobTable.setValue(r, JobColumn::Id, QString::fromLatin1(rows[r].id));
            s.JobTable.setValue(r, JobColumn::Select, rows[r].select);
            s.JobTable.setValue(r, JobColumn::Priority, rows[r].priority);
        }
    }
    QStringList column(int c) const
    {
        QStringList cells;
        for (int r = 0; r < state.JobTable.rowCount(); ++r)
            cells << state.JobTable.text(r, c);
        return cells;
    }
};

TEST_F(Reprioritize, WritesTheSequenceIntoPrioritiesAndSortsTheWorkOrders)
{
    // C, A and B get their sequence positions 1, 2 and 3 as priorities. X keeps 7 and sorts last;
    // its original RowIndex was 2, C's 4, A's 3 and B's 1.
    gantt.ReprioritizeJobsFromChart();
    EXPECT_EQ(column(JobColumn::Id), (QStringList{"C", "A", "B", "X"}));
    EXPECT_EQ(column(JobColumn::Priority), (QStringList{"1", "2", "3", "7"}));
    EXPECT_EQ(column(JobColumn::RowIndex), (QStringList{"4", "3", "1", "2"})) << "whole rows moved";
    EXPECT_EQ(state.JobTable.columnCount(), JobColumn::Count) << "no column left behind";
    EXPECT_FALSE(registry.isLoaded(Window::frmFileInput)) << "a closed Data Input window stays closed";
}

TEST_F(Reprioritize, BringsAnOpenDataInputWindowForward)
{
    // get creates the Data Input window, and load leaves it hidden until reprioritizing brings it
    // forward.
    auto& input = registry.get<frmFileInput>();
    input.load();
    ASSERT_FALSE(input.view()->isVisible());
    state.JobSequence = {3, shop.c, shop.a, shop.b};
    gantt.ReprioritizeJobsFromChart();
    EXPECT_EQ(column(JobColumn::Id), (QStringList{"C", "A", "B", "X"}));
    EXPECT_TRUE(input.view()->isVisible());
}

// Not a check: writes the chart's pictures for a person to look at
// (--gtest_also_run_disabled_tests --gtest_filter=*GanttPictures*).
TEST_F(GanttChartWindow, DISABLED_GanttPictures)
{
    // The pictures are kept whatever the outcome.
    WindowGrabs grabs(WindowGrabs::Keep::Always);
    ScheduleFixture fx(state);
    for (int j = 4; j <= 24; ++j) {
        // Starts cycle through seven values 2.5 hours apart. For example, j 4 gives 4 % 7 = 4, so
        // 10 hours.
        const double start = (j % 7) * 2.5 * Hour;
        const int k = fx.addJob(QStringLiteral("WO-%1").arg(j, 4, 10, QChar('0')), start, start + 9 * Hour,
                                start + (j % 3 ? 12 : 6) * Hour);
        fx.job(k).ProcessingStartTime = start + Hour;
        fx.job(k).ReleaseTime = std::int64_t(start / 2);
        fx.job(k).PartNumber = QStringLiteral("PN-%1").arg(j * 37);
        // Two operations per job, with times in hours offset from the job's start.
        GanttSchedule::operation(fx, k, 10, "Cut", start / Hour, start / Hour + 1, start / Hour + 1,
                                 start / Hour + 4);
        GanttSchedule::operation(fx, k, 20, "Drill", start / Hour + 5, start / Hour + 5.5, start / Hour + 5.5,
                                 start / Hour + 9);
        state.JobSequence.push_back(k);
    }
    // After the appends, element 0 again holds the count, now of every job.
    state.JobSequence[0] = state.JobCount;
    restoreView();
    // The time scale set after restoreView takes effect only through the next
    // Current_GanttChartSettings.
    gantt.frame.settings.TimeScale = 300.0f;
    gantt.Current_GanttChartSettings();
    state.JobIndex_in_Search = shop.b;
    gantt.show();
    // The options are set after show, because loading the window leaves them unticked.
    gantt.drawOptions = {true, false, true, true}; // the load starts them unticked
    // y 650 is in slot 1, so the first job is expanded before the grab.
    gantt.ToggleJobOperationRows(650.0);
    grabs.save(gantt.view(), QStringLiteral("corvane_gantt_normal"));
    gantt.fullView = true;
    gantt.RedrawGanttChart();
    grabs.save(gantt.view(), QStringLiteral("corvane_gantt_full"));
}

} // namespace
