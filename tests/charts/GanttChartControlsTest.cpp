// The Gantt chart window opened from the toolbar over a schedule built in code and
// driven by its controls: the layout at its load size and after a resize, the check
// boxes, the time bar and the slider, "Locate Job", "Show Changes", "Exit" with the
// full view it was left in, and the label columns' presses, tool tips and splitters.
#include "GanttSchedule.h"
#include "charts/ChartWindows.h"
#include "charts/GanttChartView.h"
#include "charts/frmJobsChart.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputLoad.h"
#include "editors/jobs/JobEditorWindows.h"
#include "editors/jobs/frmEditJob.h"
#include "gui/ChartCanvas.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "output/frmCompareDeliveryTimes.h"
#include "shell/ShellWindows.h"
#include "shell/mdifrmMain.h"
#include "support/FakeUi.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The box colour that marks the located job in the job column, and the full view's background as
// read from the chart image.
const QColor LocatedMark(200, 200, 255), FullViewBack(245, 245, 245);

// Each test builds the shell, chart, output and job-editor windows over one ProgramState. Messages
// and shown windows are caught by FakeUi, and the program folder is a temporary directory.
class GanttChartControls : public ::testing::Test
{
protected:
    GanttChartControls()
    {
        ui.attachTo(state);
        // Modal windows are shown without waiting, so a dialog opened by a control returns at once
        // and the test goes on.
        registry.setModalRunner(showWithoutWaiting);
        state.setProgramFolder(folder.path());
        registerShellWindows(registry, state, defaultShellServices());
        registerChartWindows(registry, state);
        registerOutputWindows(registry, state);
        registerJobEditorWindows(registry, state);
    }
    // Windows released with deleteLater are deleted here, before the fixture's members are
    // destroyed.
    ~GanttChartControls() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The main window at `size`, the schedule, then "Gantt Chart" from the toolbar.
    void open(QSize size = QSize(1600, 1000))
    {
        // The main window is loaded, sized and shown, and its events are handled, before the
        // schedule is built and the chart is opened.
        mdifrmMain& main = registry.get<mdifrmMain>();
        main.load();
        main.view()->resize(size);
        main.view()->show();
        QCoreApplication::processEvents();
        shop.emplace(state);
        BuildOutputColumnTitles(state);
        // Messages and shown windows left from the main window's load are dropped, so each test
        // sees only its own.
        ui.messages.clear();
        ui.shownWindows.clear();
        reopen();
    }
    // Opens the chart through the toolbar action named Toolbar1_7, triggering the last action of
    // that name. A failed assertion here ends only this helper, not the test.
    void reopen()
    {
        QAction* gantt = nullptr;
        for (QAction* a : registry.get<mdifrmMain>().view()->findChildren<QAction*>())
            if (a->objectName() == QLatin1String("Toolbar1_7"))
                gantt = a;
        ASSERT_NE(gantt, nullptr);
        EXPECT_EQ(gantt->text(), QStringLiteral("Gantt Chart"));
        gantt->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(chart().isLoaded());
    }

    frmJobsChart& chart() const { return registry.get<frmJobsChart>(); }
    template <typename T> T* control(const char* name) const
    {
        // A missing control is reported by name and comes back null. A closed window also gives
        // null.
        T* w = chart().view() ? chart().view()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    GanttChartView& view() const { return *static_cast<GanttChartView*>(chart().view()); }
    const GanttChartLayout& layout() const { return view().layoutTwips(); }
    QMdiSubWindow* frame() const { return qobject_cast<QMdiSubWindow*>(chart().outerWidget()); }

    static QStringList textsOfBox(const ChartCanvas* box)
    {
        QStringList texts;
        for (const DrawItem& item : box->drawing().items)
            if (const auto* t = std::get_if<TextItem>(&item))
                texts << t->text;
        return texts;
    }
    // Counts the located-job marks in the job column's drawing, so a test can tell whether Locate
    // drew a mark.
    int locatedMarks() const
    {
        int n = 0;
        for (const DrawItem& item : view().picJobs->drawing().items)
            if (const auto* box = std::get_if<FilledBox>(&item); box && box->colour == LocatedMark)
                ++n;
        return n;
    }
    QColor chartPixel(double x, double y) const
    {
        return view().PicGanttChart->image().pixelColor(twipsToPixels(x), twipsToPixels(y));
    }
    // A press, a move or a release in a label column, at twips.
    static void press(ChartCanvas* box, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        // The canvas's own signals are emitted, so the handlers get twips directly, with no Qt
        // mouse event.
        emit box->mousePressed(at, button, Qt::NoModifier);
    }
    static void move(ChartCanvas* box, QPointF at, Qt::MouseButtons buttons)
    {
        emit box->mouseMoved(at, buttons, Qt::NoModifier);
    }
    static void release(ChartCanvas* box, QPointF at)
    {
        emit box->mouseReleased(at, Qt::LeftButton, Qt::NoModifier);
    }

    QTemporaryDir folder;
    ProgramState state;
    FakeUi ui;
    WindowRegistry registry;
    std::optional<GanttSchedule> shop;
};

TEST_F(GanttChartControls, OpensFromTheToolbarLaidOutAtItsLoadSize)
{
    open();
    // It is set after the main window's load has read the options, so the chart is unloaded and
    // reopened to pick up the new value.
    state.ShowBarLabels = 1; // the main window's load read the options
    ASSERT_TRUE(chart().unload());
    reopen();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    // 17000 x 9000 twips at (200, 20) in the document area.
    EXPECT_EQ(frame()->geometry(),
              QRect(twipsToPixels(200), twipsToPixels(20), twipsToPixels(17000), twipsToPixels(9000)));
    // The chart area (17000 - 1560 - 2055 - 285) x 0.95 wide, 9000 - 1440 - 4 x 255 high,
    // the time bar under it, the row bar 60 twips inside its right edge (to a pixel).
    EXPECT_NEAR(layout().chart.width(), 12445, 15);
    // The height is 9000 − 1440 − 1020 = 6540, and the time bar starts just under the chart at
    // 1440 + 6540 = 7980. Each check allows one pixel, which is 15 twips.
    EXPECT_NEAR(layout().chart.height(), 6540, 15);
    EXPECT_NEAR(layout().hScroll.top(), 7980, 15);
    EXPECT_EQ(layout().hScroll.width(), layout().chart.width());
    EXPECT_NEAR(layout().vScroll.left(), 16060, 15);
    EXPECT_DOUBLE_EQ(layout().slider.right(), layout().chart.right() - LegendRight + layout().slider.left());
    EXPECT_EQ(layout().picJobs.height(), layout().chart.height());
    EXPECT_EQ(view().PicGanttChart->width(), twipsToPixels(layout().chart.width()));

    // Each control's object name and caption. The & marks the letter of the control's keyboard
    // shortcut.
    const struct
    {
        const char* name;
        const char* caption;
    } captions[] = {{"cmdLocateJob", "&Locate Job"}, {"cmdShowCompTimeChanges", "&Show Changes"},
                    {"cmdUndoDrag", "Undo Drag"},    {"cmdClose", "&Exit"},
                    {"cmdReduceWIP", "&Reduce WIP"}, {"cmdReprioritizeJobs", "Reprioritize Jobs"},
                    {"chkJobInfo", "Job Info"},      {"chkFullView", "Full View"},
                    {"chkShowWCLabels", "Labels"},   {"chkDueDates", "DD"},
                    {"chkJobFlowTimes", "LT"},       {"chkShowOffTimes", "Breaks"},
                    {"chkDottedLines", "Days"},      {"chkEarlyFinish", "Er.Finish"},
                    {"chkJobSeq", "By Priority"}};
    for (const auto& c : captions) {
        auto* b = control<QAbstractButton>(c.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(c.caption)) << c.name;
    }
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Ave. Inv"));
    EXPECT_EQ(control<QLabel>("Label10")->text(), QStringLiteral("Time Scale"));
    EXPECT_EQ(control<QLabel>("lblAvePieceInv")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(control<QCheckBox>("chkDueDates")->toolTip(), QStringLiteral("Show Due Dates"));
    for (const char* hidden : {"cmdReduceWIP", "msfgLegend", "chkShowOffTimes", "pic1", "pic2"})
        EXPECT_FALSE(control<QWidget>(hidden)->isVisible()) << hidden;
    for (const char* shown : {"txtSelectTime", "sldTimeScale", "vScroll1", "hScrInitTime", "picJobs",
                              "picOprs", "PicGanttChart", "cmdClose", "chkJobSeq", "lblAvePieceInv"})
        EXPECT_TRUE(control<QWidget>(shown)->isVisible()) << shown;

    // The load took "Labels" from ShowBarLabels and started the view over; the first
    // layout drew it.
    EXPECT_TRUE(control<QCheckBox>("chkShowWCLabels")->isChecked());
    // Starting over puts the view at time 0 and row 1. The row bar's maximum of 3 matches the
    // three rows A, B and C.
    EXPECT_EQ(chart().frame.InitTime, 0);
    EXPECT_EQ(chart().frame.FirstRow, 1);
    EXPECT_EQ(control<QSlider>("sldTimeScale")->value(), 1500);
    EXPECT_EQ(control<QScrollBar>("vScroll1")->maximum(), 3);
    EXPECT_EQ(control<QScrollBar>("hScrInitTime")->maximum(), 32000);
    EXPECT_TRUE(frame()->windowTitle().startsWith(QStringLiteral("Gantt Chart   ") + state.StartTimeText));
    // The part column begins with the part numbers of A, B and C.
    EXPECT_EQ(textsOfBox(view().picOprs).mid(0, 3), (QStringList{"PA", "PB", "PC"}));
}

TEST_F(GanttChartControls, ShowsTheAverageInventory)
{
    open();
    // A's WIP of 2.5 × 30 hours shows as 2.50 after the window is reopened and loads again.
    state.JobRecords[std::size_t(shop->a)].JobWIP = 2.5 * 30 * Hour;
    ASSERT_TRUE(chart().unload());
    reopen();
    EXPECT_EQ(control<QLabel>("lblAvePieceInv")->text(), QStringLiteral("2.50"));
}

TEST_F(GanttChartControls, AResizeSetsLabelsBackAndLaysTheChartOut)
{
    open();
    control<QCheckBox>("chkShowWCLabels")->setChecked(true);
    // 1000 × 520 pixels is 15000 × 7800 twips. The chart becomes (15000 − 3900) × 0.95 = 10545
    // twips wide and 7800 − 2460 = 5340 twips high, and Labels is set back from ShowBarLabels.
    frame()->resize(1000, 520);
    QCoreApplication::processEvents();
    EXPECT_FALSE(control<QCheckBox>("chkShowWCLabels")->isChecked()) << "ShowBarLabels is 0";
    EXPECT_NEAR(layout().chart.width(), (15000 - 3900) * 0.95, 15);
    EXPECT_NEAR(layout().chart.height(), 520 * 15 - 1440 - 1020, 15);
    // ChartWidth follows the canvas, and the image is redrawn at the canvas's new size.
    EXPECT_EQ(chart().frame.ChartWidth, view().PicGanttChart->widthTwips());
    EXPECT_EQ(view().PicGanttChart->image().width(), view().PicGanttChart->width())
        << "drawn at the new size";
}

TEST_F(GanttChartControls, CheckBoxesChooseWhatTheChartShows)
{
    open();
    // Each box is paired with a pointer to the GanttDrawOptions member it sets, and ticking the
    // box must set that member.
    const struct
    {
        const char* box;
        bool GanttDrawOptions::*option;
    } boxes[] = {{"chkDueDates", &GanttDrawOptions::dueDates},
                 {"chkJobFlowTimes", &GanttDrawOptions::leadTimes},
                 {"chkDottedLines", &GanttDrawOptions::dayLines},
                 {"chkEarlyFinish", &GanttDrawOptions::earlyFinish}};
    for (const auto& b : boxes) {
        control<QCheckBox>(b.box)->setChecked(true);
        EXPECT_TRUE(chart().drawOptions.*b.option) << b.box;
    }

    // This remembered InitTime differs from the shown one, so leaving the full view must return to
    // the remembered value, not to what was shown.
    chart().frame.settings.InitTime = 7200; // the view the last normal drawing remembered
    control<QCheckBox>("chkFullView")->setChecked(true);
    EXPECT_TRUE(chart().fullView);
    // A point 30 twips inside the chart's right edge shows the full view's background.
    EXPECT_EQ(chartPixel(layout().chart.width() - 30, 50), FullViewBack);
    control<QCheckBox>("chkFullView")->setChecked(false);
    EXPECT_FALSE(chart().fullView);
    EXPECT_EQ(chart().frame.InitTime, 7200) << "back to the remembered view";
    EXPECT_EQ(chartPixel(100, 300), QColor(210, 210, 210)) << "the normal view's axis";
}

// Each time-bar step is one hour: 30 steps give 30 × 3600 = 108000 s. In the full view a step
// leaves InitTime as it was.
TEST_F(GanttChartControls, TheTimeBarMovesInWholeHoursExceptInTheFullView)
{
    open();
    control<QScrollBar>("hScrInitTime")->setValue(30);
    EXPECT_EQ(chart().frame.InitTime, 108000);
    control<QCheckBox>("chkFullView")->setChecked(true);
    control<QScrollBar>("hScrInitTime")->setValue(40);
    EXPECT_EQ(chart().frame.InitTime, 108000);
    EXPECT_TRUE(chart().fullView);
}

TEST_F(GanttChartControls, TheSliderLeavesTheFullViewForTheRememberedView)
{
    open();
    control<QSlider>("sldTimeScale")->setValue(2000);
    const ChartViewSettings remembered = chart().frame.settings;
    EXPECT_EQ(remembered.TimeScale, chart().frame.TimeScale);
    control<QCheckBox>("chkFullView")->setChecked(true);
    // Moving the slider in the full view leaves that view and unticks its box. The scale becomes
    // the remembered one, not the one for slider value 3000.
    control<QSlider>("sldTimeScale")->setValue(3000);
    EXPECT_FALSE(chart().fullView);
    EXPECT_FALSE(control<QCheckBox>("chkFullView")->isChecked());
    EXPECT_EQ(chart().frame.TimeScale, remembered.TimeScale) << "the remembered scale, not the slider's";
    EXPECT_EQ(chart().frame.settings.TimeScale, remembered.TimeScale);
}

// ui.pickAnswers holds, in order, the jobs the pick dialog returns. An empty queue stands for the
// dialog closed without a choice.
TEST_F(GanttChartControls, LocateCountsTheRowsOfExpandedJobsAhead)
{
    open();
    auto* locate = control<QPushButton>("cmdLocateJob");
    // A stands first already: the rows do not move and nothing is redrawn.
    ui.pickAnswers.push_back(shop->a);
    locate->click();
    EXPECT_EQ(state.LocateItemType, 2);
    EXPECT_EQ(state.JobIndex_in_Search, shop->a);
    // JobLoc_in_Search is the job's place among the listed jobs, which is 1 for A.
    EXPECT_EQ(chart().JobLoc_in_Search, 1);
    EXPECT_EQ(locatedMarks(), 0);

    // y 650 lies in the first row, 950 in the second and 1250 in the third. A press on A's row
    // adds its two operation rows, so 3 rows become 5.
    press(view().picJobs, {100, 650}); // A's two operation rows
    ASSERT_EQ(chart().rowList().RowCount, 5);
    ui.pickAnswers.push_back(shop->c);
    locate->click();
    EXPECT_EQ(state.JobIndex_in_Search, shop->c);
    // C is the third job, but with A's operations open it stands in row 5. The first shown row and
    // the row bar both move there, and C is marked.
    EXPECT_EQ(chart().JobLoc_in_Search, 3);
    EXPECT_EQ(chart().frame.FirstRow, 5) << "A, its two operations and B stand before C";
    EXPECT_EQ(control<QScrollBar>("vScroll1")->value(), 5);
    EXPECT_EQ(locatedMarks(), 1);

    // Closed without a choice: the first job of the list.
    locate->click();
    EXPECT_EQ(state.JobIndex_in_Search, 1);
    EXPECT_EQ(chart().frame.FirstRow, 1);
    EXPECT_EQ(locatedMarks(), 1);
}

// Show Changes refuses to run while By Priority is ticked, giving one message and no comparison
// window. Once the box is unticked, it opens the comparison with SelectPurpose set back to 0.
TEST_F(GanttChartControls, ShowChangesAsksToUntickByPriority)
{
    open();
    control<QCheckBox>("chkJobSeq")->setChecked(true);
    control<QPushButton>("cmdShowCompTimeChanges")->click();
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Uncheck the box 'By Priority' and try again.")});
    EXPECT_FALSE(registry.isLoaded(Window::frmCompareDeliveryTimes));
    control<QCheckBox>("chkJobSeq")->setChecked(false);
    registry.get<frmCompareDeliveryTimes>().SelectPurpose = 1;
    control<QPushButton>("cmdShowCompTimeChanges")->click();
    EXPECT_EQ(ui.messages.size(), 1u);
    // Compared with the schedule before the last drag.
    EXPECT_TRUE(registry.isLoaded(Window::frmCompareDeliveryTimes));
    EXPECT_EQ(registry.get<frmCompareDeliveryTimes>().SelectPurpose, 0);
    registry.unload(Window::frmCompareDeliveryTimes);
}

// Exit unloads the window with the full view ticked, and the next opening ticks it again and draws
// the full view.
TEST_F(GanttChartControls, ExitKeepsTheFullViewForTheNextOpening)
{
    open();
    control<QCheckBox>("chkFullView")->setChecked(true);
    control<QPushButton>("cmdClose")->click();
    ASSERT_FALSE(chart().isLoaded());
    reopen();
    EXPECT_TRUE(control<QCheckBox>("chkFullView")->isChecked());
    EXPECT_TRUE(chart().fullView);
    EXPECT_EQ(chartPixel(layout().chart.width() - 30, 50), FullViewBack);
}

// With the left button, a press within 149 twips of the job column's right edge starts the
// splitter and shows pic1 instead of toggling. A press 150 twips in, or any right-button press,
// toggles A's operations. Each case reopens the chart so it starts from three rows.
TEST_F(GanttChartControls, APressAtTheJobColumnsEdgeTogglesOrStartsTheSplitter)
{
    open();
    const double w = layout().picJobs.width();
    const struct
    {
        double x;
        Qt::MouseButton button;
        bool toggles;
    } cases[] = {
        {w - 150, Qt::LeftButton, true}, {w - 149, Qt::LeftButton, false}, {w - 149, Qt::RightButton, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(chart().unload());
        reopen();
        press(view().picJobs, {c.x, 650}, c.button);
        EXPECT_EQ(chart().rowList().RowCount, c.toggles ? 5 : 3);
        EXPECT_EQ(view().pic1->isVisible(), !c.toggles);
    }
}

// Dragging a splitter sizes a label column within 500 to 3500 twips and moves the columns to its
// right. The chart area keeps its right edge, and the time bar follows the chart's left edge.
TEST_F(GanttChartControls, SplittersKeepTheColumnsBetween500And3500)
{
    open();
    const double chartRight = layout().chart.right();
    ChartCanvas* jobs = view().picJobs;
    press(jobs, {layout().picJobs.width() - 100, 650});
    ASSERT_TRUE(view().pic1->isVisible());
    move(jobs, {3550, 650}, Qt::LeftButton); // the bar at 55 + 3550 + 50: 3600 wide
    release(jobs, {3550, 650});
    EXPECT_FALSE(view().pic1->isVisible());
    EXPECT_EQ(layout().picJobs.width(), 3500);
    // The operation column moves right by the job column's growth, 3500 − 1455 = 2045, from 1560
    // to 3605.
    EXPECT_EQ(layout().picOprs.left(), 1560 + 3500 - 1455);
    EXPECT_DOUBLE_EQ(layout().chart.right(), chartRight) << "the chart area's right edge stays";
    EXPECT_EQ(layout().hScroll.left(), layout().chart.left());
    EXPECT_EQ(layout().hScroll.width(), layout().chart.width());
    EXPECT_EQ(chart().rowList().RowCount, 3) << "a splitter toggles nothing";

    ChartCanvas* oprs = view().picOprs;
    press(oprs, {layout().picOprs.width() - 10, 650});
    ASSERT_TRUE(view().pic2->isVisible());
    move(oprs, {350, 650}, Qt::LeftButton); // 400 wide
    release(oprs, {350, 650});
    // The 400 twips asked for is below the 500 floor, so the column stops at 500.
    EXPECT_EQ(layout().picOprs.width(), 500);
    EXPECT_DOUBLE_EQ(layout().chart.right(), chartRight);
    EXPECT_EQ(view().PicGanttChart->x(), twipsToPixels(layout().chart.left()));
}

// Hovering over the job column names the row's job. Within 20 twips of the column's edge, the
// cursor becomes the resize cursor.
TEST_F(GanttChartControls, LabelColumnsShowTheRowsJobOrOperation)
{
    open();
    ChartCanvas* jobs = view().picJobs;
    ChartCanvas* oprs = view().picOprs;
    move(jobs, {100, 950}, Qt::NoButton);
    EXPECT_EQ(jobs->toolTip(), QStringLiteral("  Job - B"));
    move(jobs, {100, 450}, Qt::NoButton); // above the first row
    EXPECT_EQ(jobs->toolTip(), QString());
    move(jobs, {layout().picJobs.width() - 20, 950}, Qt::NoButton);
    EXPECT_EQ(jobs->cursor().shape(), Qt::SizeHorCursor);

    move(oprs, {100, 650}, Qt::NoButton);
    EXPECT_EQ(oprs->toolTip(), QString()) << "only while a button is held";
    // With a button held, the part column's tip names the part for a job row. For an operation row
    // it gives the operation's number, name, start and end.
    move(oprs, {100, 650}, Qt::LeftButton);
    EXPECT_EQ(oprs->toolTip(), QStringLiteral("P/N:  PA"));
    press(jobs, {100, 650}); // A's operations in rows 2 and 3
    move(oprs, {100, 950}, Qt::LeftButton);
    EXPECT_EQ(oprs->toolTip(), QStringLiteral("10 - Saw:   03/06/24 07:00 AM  -  03/06/24 09:00 AM "));
    move(jobs, {100, 950}, Qt::NoButton);
    EXPECT_EQ(jobs->toolTip(), QStringLiteral("  Job - A")) << "an operation row names its job";

    // The full view's rows are the shown jobs, one each; a press there toggles nothing.
    control<QCheckBox>("chkFullView")->setChecked(true);
    // The full view spreads the three jobs over the canvas height less 300 twips, starting at y
    // 100, so 2.5 rows down is the middle of C's row.
    const double rowHeight = (view().PicGanttChart->heightTwips() - 300) / 3;
    move(jobs, {100, 100 + 2.5 * rowHeight}, Qt::NoButton);
    EXPECT_EQ(jobs->toolTip(), QStringLiteral("  Job - C"));
    // A press in the first row leaves the five rows opened earlier as they were.
    press(jobs, {100, 100 + 0.5 * rowHeight});
    EXPECT_EQ(chart().rowList().RowCount, 5);
    EXPECT_TRUE(chart().fullView);
}

// A right-press on B's part opens the job detail in frmJobSchedule. With JobDetailInScheduleWindow
// at 0, a press on C opens frmLocateJob with LocateItemType 5. In both cases the detail table's
// first value names the job.
TEST_F(GanttChartControls, APressInThePartColumnOpensTheJobsDetail)
{
    open();
    ChartCanvas* oprs = view().picOprs;
    press(oprs, {100, 950}, Qt::RightButton); // B
    EXPECT_EQ(ui.shownWindows, QStringList{QStringLiteral("frmJobSchedule")});
    EXPECT_EQ(state.JobDetailTable.text(0, JobDetailColumn::Value), QStringLiteral("B"));

    state.JobDetailInScheduleWindow = 0;
    press(oprs, {100, 1250}); // C
    EXPECT_EQ(ui.shownWindows.last(), QStringLiteral("frmLocateJob"));
    EXPECT_EQ(state.LocateItemType, 5);
    EXPECT_EQ(state.JobDetailTable.text(0, JobDetailColumn::Value), QStringLiteral("C"));

    // With "Job Info" the work-order editor opens instead; below the rows nothing does.
    control<QCheckBox>("chkJobInfo")->setChecked(true);
    // With Job Info ticked, the press on A's row opens frmEditJob as application-modal and adds no
    // shown window.
    press(oprs, {100, 650});
    EXPECT_TRUE(registry.isLoaded(Window::frmEditJob));
    EXPECT_EQ(registry.get<frmEditJob>().view()->windowModality(), Qt::ApplicationModal);
    registry.unload(Window::frmEditJob);
    // Below the last row nothing opens, and the detail table still holds C.
    press(oprs, {100, 2000});
    EXPECT_FALSE(registry.isLoaded(Window::frmEditJob));
    EXPECT_EQ(ui.shownWindows.size(), 2u);
    EXPECT_EQ(state.JobDetailTable.text(0, JobDetailColumn::Value), QStringLiteral("C"));
}

// The window inside a small and a large main window, saved for a person to look at.
TEST_F(GanttChartControls, FitsASmallMainWindow)
{
    WindowGrabs grabs;
    open(QSize(820, 600));
    QMdiArea* area = registry.get<mdifrmMain>().view()->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // The sub-window must lie inside the document area of the 820 × 600 main window, and the row
    // bar inside its frame at 15 twips a pixel.
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame()->geometry()));
    EXPECT_LE(layout().vScroll.right(), frame()->width() * 15.0) << "the row bar inside the window";
    EXPECT_GT(view().PicGanttChart->width(), 100);
    grabs.save(registry.get<mdifrmMain>().view(), QStringLiteral("frmJobsChart_main_820"));
}

TEST_F(GanttChartControls, FitsALargeMainWindow)
{
    WindowGrabs grabs;
    open(QSize(1600, 1000));
    // Due dates are set on the options directly, day lines through their box, and A's operations
    // are opened before the first picture.
    chart().drawOptions.dueDates = true;
    control<QCheckBox>("chkDottedLines")->setChecked(true);
    press(view().picJobs, {100, 650});
    grabs.save(registry.get<mdifrmMain>().view(), QStringLiteral("frmJobsChart_main_1600"));
    control<QCheckBox>("chkFullView")->setChecked(true);
    grabs.save(frame(), QStringLiteral("frmJobsChart_full_1600"));
    EXPECT_TRUE(chart().fullView);
}

} // namespace
