// frmMachineChart as the planner meets it: opened from the main window's toolbar over a
// schedule built in code and driven by its controls' names (the view boxes, the
// slider, both scroll bars, Locate, the label column and the mark line), opened from
// the Gantt chart's job drag and undo, and grabbed at a small and a large main window.
#include "charts/ChartWindows.h"
#include "charts/frmMachineChart.h"
#include "common/ProgramState.h"
#include "gui/ChartCanvas.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "shell/RoutedFakeUi.h"
#include "shell/ShellServices.h"
#include "shell/ShellWindows.h"
#include "shell/mdifrmMain.h"
#include "support/ScheduleFixture.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

// Seconds in an hour, the unit of the schedule's times.
constexpr std::int64_t H = 3600;
// The fill of the located resource's label row.
const QColor LocatedBlue(200, 200, 255);

class ResourceChartControls : public ::testing::Test
{
protected:
    ResourceChartControls()
    {
        // The fake UI records messages and answers pick dialogs instead of showing them.
        ui.attachTo(state);
        // Modal windows are shown without waiting, so a test never blocks on one.
        registry.setModalRunner(showWithoutWaiting);
        ShellServices services;
        // Loading an input file always reports failure and closing does nothing, so only the
        // schedule built in start is seen.
        services.loadInputFile = [](ProgramState&) { return false; };
        services.closeInputDatabase = [](ProgramState&) {};
        registerShellWindows(registry, state, services);
        registerChartWindows(registry, state);
    }
    ~ResourceChartControls() override
    {
        // Unloading and then flushing deferred deletes destroys the chart's widgets before the
        // fixture's members go.
        registry.unload(Window::frmMachineChart);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main window at `size` with a schedule of 12 hours on four resources: Mill with
    // two work orders and a setup, Lathe, Paint, and Saw without tasks.
    void start(QSize size = QSize(1280, 900))
    {
        mdifrmMain& main = registry.get<mdifrmMain>();
        // The main window loads and shows at the requested size before the chart opens, because
        // the chart's size follows it.
        main.load();
        main.view()->resize(size);
        main.view()->show();
        QCoreApplication::processEvents();
        // The schedule starts at 06:00, and every task time below counts seconds from then.
        f.startAt(toSerial(2024, 3, 4, 6, 0)); // a Monday
        state.StartTimeText = state.showDateTime(state.ScheduleStart);
        state.Makespan = 12 * H;
        const int a = f.addJob(QStringLiteral("WO-A")), b = f.addJob(QStringLiteral("WO-B"));
        for (int job : {a, b})
            for (std::int32_t task : {10, 20}) {
                OperationSpec wanted;
                wanted.TaskNum = task;
                f.addOperation(job, wanted);
            }
        const int m1 = f.addResource(QStringLiteral("Mill"), 2.0f);
        // Mill's tasks are A's first operation from 1 to 4 hours, B's setup from 2 to 3 and B's
        // first operation from 3 to 6; the ends fall one second short of the hour.
        f.addTask(m1, a, 1, 1 * H, 4 * H - 1);
        f.addTask(m1, b, 1, 2 * H, 3 * H - 1, TaskKindSetup);
        f.addTask(m1, b, 1, 3 * H, 6 * H - 1);
        const int m2 = f.addResource(QStringLiteral("Lathe"), 1.5f);
        // Lathe, with capacity 1.5, runs A's second operation from 5 to 10 hours.
        f.addTask(m2, a, 2, 5 * H, 10 * H - 1);
        const int m3 = f.addResource(QStringLiteral("Paint"));
        f.addTask(m3, b, 2, 6 * H, 12 * H);
        // Saw has no tasks, which the label-column test relies on.
        f.addResource(QStringLiteral("Saw"));
        // Mill and Lathe get the utilisations that the tool tips show as 85.20 % and 41.67 %.
        f.resource(m1).UtilPct = 85.2f;
        f.resource(m2).UtilPct = 41.666f;
        state.ResourceAvailTimes = {0, 0, 0, 0, 0};
        f.finishRun();
        // Messages from setup are dropped, so tests see only the chart's own.
        ui.messages.clear();
    }
    void openFromToolbar()
    {
        // Toolbar1_8 is the main window's action that opens the resource chart.
        auto* button = control<QAction>(Window::mdifrmMain, "Toolbar1_8");
        ASSERT_NE(button, nullptr);
        button->trigger();
        ASSERT_TRUE(chart().isLoaded());
        QCoreApplication::processEvents();
    }

    frmMachineChart& chart() { return registry.get<frmMachineChart>(); }
    template <typename T> T* control(Window window, const char* name) const
    {
        WindowController* c = registry.find(window);
        // Looks up a control by object name in the window's view, giving null when the window is
        // not registered or has no view.
        return c && c->view() ? c->view()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    template <typename T> T* named(const char* name) const
    {
        T* w = control<T>(Window::frmMachineChart, name);
        // A missing control is reported by name without stopping the test.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    ChartCanvas* canvas(const char* name) const { return named<ChartCanvas>(name); }
    // The chart's outer widget is its MDI sub-window in the document area.
    QMdiSubWindow* frame() { return qobject_cast<QMdiSubWindow*>(chart().outerWidget()); }

    // A pointer event on a picture box at a place in twips.
    void mouse(const char* box, QEvent::Type type, double x, double y, Qt::MouseButton button = Qt::NoButton)
    {
        ChartCanvas* c = canvas(box);
        // Places are given in twips and converted to the canvas's pixels.
        const QPointF at(x / TwipsPerPixel, y / TwipsPerPixel);
        // A release holds no buttons, while a press or move holds the given one.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, c->mapToGlobal(at), button, held, Qt::NoModifier);
        // The event is sent synchronously, so the chart has already reacted when mouse returns.
        QCoreApplication::sendEvent(c, &event);
    }

    ProgramState state;
    // The windows go first when the test ends, then the service they used.
    RoutedFakeUi ui{registry};
    WindowRegistry registry;
    // f writes into state, and start uses it to build the schedule.
    ScheduleFixture f{state};
};

TEST_F(ResourceChartControls, TheToolbarOpensTheNormalViewInTheDocumentArea)
{
    start();
    openFromToolbar();
    frmMachineChart& c = chart();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    ASSERT_NE(frame(), nullptr);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_TRUE(frame()->windowTitle().startsWith(QStringLiteral("Resource Schedule Chart       ")));
    // At 200, 200 twips, 0.95 of the main window's width.
    EXPECT_EQ(frame()->pos(), QPoint(twipsToPixels(200), twipsToPixels(200)));
    // Two pixels are allowed for rounding the width in twips.
    EXPECT_NEAR(frame()->width(), 0.95 * registry.get<mdifrmMain>().widthTwips() / TwipsPerPixel, 2);

    EXPECT_FALSE(named<QCheckBox>("chkFullView")->isChecked());
    EXPECT_FALSE(named<QCheckBox>("chkShowJobLabels")->isChecked());
    EXPECT_TRUE(named<QCheckBox>("chkShowOffTimes")->isChecked());
    EXPECT_EQ(named<QSlider>("sldTimeScale")->value(), 1500);
    // The row scroll bar reaches the fourth resource.
    EXPECT_EQ(named<QScrollBar>("vScroll1")->maximum(), 4);
    EXPECT_EQ(named<QScrollBar>("hScrInitTime")->maximum(), 32000);
    // txtSt is hidden but carries the schedule start, which is later passed to the schedule
    // listing.
    EXPECT_FALSE(named<QLineEdit>("txtSt")->isVisible());
    EXPECT_EQ(named<QLineEdit>("txtSt")->text(), state.showDateTime(state.ScheduleStart));
    // txtFn shows the end of the 12-hour makespan.
    EXPECT_EQ(named<QLineEdit>("txtFn")->text(), state.showDateTime(state.atSeconds(12 * H)));
    for (const char* name : {"Label4", "txtSelectTime", "cmdLocateMc", "cmdClose", "Label10", "msfgLegend"})
        EXPECT_NE(control<QWidget>(Window::frmMachineChart, name), nullptr) << name;

    // The layout sized the chart box to the window and drew the normal view from time
    // 0 and the first resource at the slider's scale; the scroll bars line up with it.
    ChartCanvas* box = canvas("PicResChart");
    EXPECT_EQ(c.frame.ChartWidth, box->widthTwips());
    EXPECT_EQ(c.frame.InitTime, 0);
    EXPECT_EQ(c.frame.FirstRow, 1);
    EXPECT_EQ(c.frame.settings.TimeScale, c.frame.TimeScale);
    EXPECT_GT(c.frame.TimeScale, 0.0f);
    // The time scroll bar sits directly under the chart box.
    EXPECT_EQ(named<QScrollBar>("hScrInitTime")->geometry().top(), box->geometry().bottom() + 1);
    EXPECT_EQ(named<QScrollBar>("vScroll1")->height(), box->height());
    EXPECT_EQ(canvas("picResources")->height(), box->height());
    EXPECT_EQ(canvas("picResources")->image().pixelColor(100, 45), QColor(230, 255, 255));
}

TEST_F(ResourceChartControls, ScrollBarsAndSliderMoveTheNormalView)
{
    start();
    openFromToolbar();
    frmMachineChart& c = chart();
    auto* hours = named<QScrollBar>("hScrInitTime");
    // One step adds one to the bar's value, moving the start by an hour.
    hours->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(c.frame.InitTime, 1 * H) << "one step is one hour";
    EXPECT_EQ(c.frame.settings.InitTime, 1 * H);
    named<QScrollBar>("vScroll1")->setValue(2);
    EXPECT_EQ(c.frame.FirstRow, 2);
    EXPECT_EQ(c.frame.settings.FirstRow, 2);

    const float before = c.frame.TimeScale;
    named<QSlider>("sldTimeScale")->setValue(3750);
    EXPECT_NEAR(c.frame.TimeScale, c.frame.ChartWidth / 48, 1e-2) << "48 hours across at three quarters";
    EXPECT_NE(c.frame.TimeScale, before);
    EXPECT_EQ(c.frame.settings.TimeScale, c.frame.TimeScale);

    // A start time between hours ends up on the nearest whole hour.
    c.frame.InitTime = 9000; // 2.5 hours
    // Drawing again snaps InitTime from 9000 seconds to 7200 and the scroll bar to 2.
    c.DrawResourceChart();
    EXPECT_EQ(hours->value(), 2);
    EXPECT_EQ(c.frame.InitTime, 2 * H);
}

TEST_F(ResourceChartControls, AResizeStartsOverButKeepsTheRowScrollBar)
{
    start();
    openFromToolbar();
    frmMachineChart& c = chart();
    named<QScrollBar>("vScroll1")->setValue(3);
    named<QScrollBar>("hScrInitTime")->setValue(4);
    named<QCheckBox>("chkShowJobLabels")->setChecked(true);
    ASSERT_EQ(c.frame.FirstRow, 3);

    const int oldWidth = canvas("PicResChart")->width();
    // Shrinking the frame lays out the chart again and starts the view over from time 0 and row 1.
    frame()->resize(frame()->width() - 120, frame()->height() - 60);
    QCoreApplication::processEvents();
    EXPECT_LT(canvas("PicResChart")->width(), oldWidth);
    EXPECT_EQ(c.frame.ChartWidth, canvas("PicResChart")->widthTwips());
    EXPECT_EQ(c.frame.InitTime, 0);
    EXPECT_EQ(c.frame.FirstRow, 1);
    EXPECT_FALSE(named<QCheckBox>("chkShowJobLabels")->isChecked());
    // The row bar keeps 3 even though FirstRow is back to 1, while the time bar is reset to 0.
    EXPECT_EQ(named<QScrollBar>("vScroll1")->value(), 3);
    EXPECT_EQ(named<QScrollBar>("hScrInitTime")->value(), 0);
}

TEST_F(ResourceChartControls, ClosingKeepsOnlyTheSliderPosition)
{
    start();
    openFromToolbar();
    named<QSlider>("sldTimeScale")->setValue(2600);
    named<QScrollBar>("hScrInitTime")->setValue(5);
    named<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(chart().isLoaded());
    // sldValue survives the unload and seeds the slider on the next open.
    EXPECT_EQ(chart().sldValue, 2600);

    openFromToolbar();
    EXPECT_EQ(named<QSlider>("sldTimeScale")->value(), 2600);
    // Everything apart from the slider starts afresh.
    EXPECT_EQ(chart().frame.InitTime, 0);
    EXPECT_EQ(chart().frame.FirstRow, 1);
    EXPECT_EQ(named<QScrollBar>("hScrInitTime")->value(), 0);
}

TEST_F(ResourceChartControls, LocateMakesTheChosenResourceTheFirstRow)
{
    start();
    openFromToolbar();
    frmMachineChart& c = chart();
    auto* rows = named<QScrollBar>("vScroll1");
    struct Case
    {
        std::optional<int> pick;
        int located;
    };
    const Case cases[] = {
        {3, 3},
        {2, 2},
        {std::nullopt, 1}, // closed without a choice
        {9, 1},            // no such resource: nothing moves
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pick.value_or(0));
        // The queued answer is what the resource picker gives back; nullopt stands for closing it.
        ui.pickAnswers.push_back(k.pick);
        named<QPushButton>("cmdLocateMc")->click();
        // Picking 3 and then 2 moves to that resource, and the last two cases both end on resource
        // 1.
        EXPECT_EQ(c.McIndex_in_Search, k.located);
        EXPECT_EQ(rows->value(), k.located);
        EXPECT_EQ(c.frame.FirstRow, k.located);
        // The located row's label is highlighted in the first row.
        EXPECT_EQ(canvas("picResources")->image().pixelColor(100, twipsToPixels(560)), LocatedBlue);
    }
}

TEST_F(ResourceChartControls, TheFullViewBoxSwitchesViewsAndComesBack)
{
    start();
    openFromToolbar();
    frmMachineChart& c = chart();
    named<QScrollBar>("hScrInitTime")->setValue(2);
    const int busyBefore = ui.busyCalls;
    named<QCheckBox>("chkFullView")->setChecked(true);
    // busyCalls counts the hourglass calls, so it must rise while the full view draws.
    EXPECT_GT(ui.busyCalls, busyBefore) << "the hourglass while the full view draws";
    EXPECT_EQ(c.frame.RowsTop, 100.0);
    // The full view spreads the 12-hour makespan over the chart width less a 100-twip margin.
    EXPECT_DOUBLE_EQ(c.frame.TwipsPerSecond, (c.frame.ChartWidth - 100.0) / double(12 * H));
    EXPECT_EQ(c.frame.InitTime, 2 * H) << "the normal view's state stays";

    // "WO Labels" redraws in the view the box shows.
    named<QCheckBox>("chkShowJobLabels")->setChecked(true);
    EXPECT_EQ(c.frame.RowsTop, 100.0);
    EXPECT_TRUE(named<QCheckBox>("chkFullView")->isChecked());

    named<QCheckBox>("chkFullView")->setChecked(false);
    // Normal-view rows start at 500.
    EXPECT_EQ(c.frame.RowsTop, 500.0);
    EXPECT_EQ(c.frame.InitTime, 2 * H) << "the view drawn before";
    EXPECT_FALSE(c.frame.restoredView);

    // Any scroll leaves the full view.
    named<QCheckBox>("chkFullView")->setChecked(true);
    // The scroll happens with the box ticked, so the chart must untick it and redraw the normal
    // view.
    named<QScrollBar>("vScroll1")->setValue(2);
    EXPECT_FALSE(named<QCheckBox>("chkFullView")->isChecked());
    EXPECT_EQ(c.frame.RowsTop, 500.0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResourceChartControls, TheGanttChartOpensTheFullViewAfterADragAndAnUndo)
{
    start();
    openFromToolbar();
    frmMachineChart& c = chart();

    // A dropped job bar: the full view with its box ticked.
    registry.unload(Window::frmMachineChart);
    // Cleared before each show.
    c.McIndex_in_Search = 0;
    // The flag is read when the window shows, so it is set before show and cleared after.
    c.blnFromJobChart = true;
    registry.show(Window::frmMachineChart);
    c.blnFromJobChart = false;
    QCoreApplication::processEvents();
    EXPECT_TRUE(named<QCheckBox>("chkFullView")->isChecked());
    EXPECT_EQ(c.frame.RowsTop, 100.0);
    // Opening this way resets the remembered view to time 0 and row 1.
    EXPECT_EQ(c.frame.settings.InitTime, 0);
    EXPECT_EQ(c.frame.settings.FirstRow, 1);

    // Undo Drag: the full view while the box stays clear.
    registry.unload(Window::frmMachineChart);
    c.McIndex_in_Search = 0;
    registry.show(Window::frmMachineChart);
    // The undo path calls the full view directly, without ticking the box.
    c.DrawResourceChartFullView();
    QCoreApplication::processEvents();
    EXPECT_FALSE(named<QCheckBox>("chkFullView")->isChecked());
    EXPECT_EQ(c.frame.RowsTop, 100.0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResourceChartControls, TheRightButtonHoldsAMarkLineWithItsTime)
{
    start();
    openFromToolbar();
    frmMachineChart& c = chart();
    auto* line = canvas("PicResChart")->findChild<ChartMarkLine*>(QStringLiteral("lnMark"));
    auto* text = named<QLineEdit>("txtSelectTime");
    ASSERT_NE(line, nullptr);

    mouse("PicResChart", QEvent::MouseButtonPress, 1500, 900, Qt::LeftButton);
    EXPECT_FALSE(line->isVisible()) << "the left button does nothing";

    // Normal view: the time counts from InitTime.
    named<QScrollBar>("hScrInitTime")->setValue(1);
    const double x = 2 * H * c.frame.TwipsPerSecond; // 3 hours after the start
    mouse("PicResChart", QEvent::MouseButtonPress, x, 900, Qt::RightButton);
    EXPECT_TRUE(line->isVisible());
    EXPECT_NEAR(line->height(), canvas("PicResChart")->height(), 1);
    EXPECT_EQ(text->text(), QStringLiteral("Mon 03/04/24 09:00 AM "));
    // Moving half an hour to the right updates both the text and the line's position.
    mouse("PicResChart", QEvent::MouseMove, x + 0.5 * H * c.frame.TwipsPerSecond, 900, Qt::RightButton);
    EXPECT_EQ(text->text(), QStringLiteral("Mon 03/04/24 09:30 AM "));
    EXPECT_EQ(line->x(), twipsToPixels(x + 0.5 * H * c.frame.TwipsPerSecond));
    mouse("PicResChart", QEvent::MouseButtonRelease, x, 900, Qt::RightButton);
    EXPECT_FALSE(line->isVisible());
    // Release hides the line and clears the time.
    EXPECT_TRUE(text->text().isEmpty());

    // Full view: from the schedule start.
    named<QCheckBox>("chkFullView")->setChecked(true);
    // Here TwipsPerSecond is the full view's, read after ticking the box; 6 hours from 06:00 is
    // noon.
    mouse("PicResChart", QEvent::MouseButtonPress, 6 * H * c.frame.TwipsPerSecond, 900, Qt::RightButton);
    EXPECT_EQ(text->text(), QStringLiteral("Mon 03/04/24 12:00 PM "));
    // Release hides the line again before the test ends.
    mouse("PicResChart", QEvent::MouseButtonRelease, 0, 900, Qt::RightButton);
}

TEST_F(ResourceChartControls, TheLabelColumnShowsUtilisationAndOpensTheScheduleList)
{
    start();
    openFromToolbar();
    frmMachineChart& c = chart();
    ChartCanvas* labels = canvas("picResources");
    // Rows lie 300 twips high from 500: the tool tip of the row under the pointer.
    struct Tip
    {
        double y;
        QString text;
    };
    // y 650, 950 and 1250 fall in rows 1 to 3 (Mill, Lathe and Paint), and 41.666 rounds to 41.67;
    // 1850 is in row 5, past the four resources.
    const Tip tips[] = {
        {650, QStringLiteral("85.20 %")},
        {950, QStringLiteral("41.67 %")},
        {1250, QStringLiteral("0.00 %")},
        {1850, QString()}, // below the last resource
    };
    for (const Tip& t : tips) {
        mouse("picResources", QEvent::MouseMove, 300, t.y);
        EXPECT_EQ(labels->toolTip(), t.text) << t.y;
    }

    // A resource without tasks.
    mouse("picResources", QEvent::MouseButtonPress, 300, 1550, Qt::LeftButton);
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("No schedule on Resource:  Saw"));
    EXPECT_FALSE(c.scheduleListing.has_value());
    // Below the last row drawn: nothing.
    ui.messages.clear();
    // A right press in row 5 does nothing.
    mouse("picResources", QEvent::MouseButtonPress, 300, 1850, Qt::RightButton);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(c.scheduleListing.has_value());

    // Lathe: the list of its tasks over the whole schedule.
    mouse("picResources", QEvent::MouseButtonPress, 300, 950, Qt::LeftButton);
    ASSERT_TRUE(c.scheduleListing.has_value());
    EXPECT_EQ(c.scheduleListing->Resid, 2);
    EXPECT_EQ(c.scheduleListing->caption,
              QStringLiteral("Schedule of Res:  Lathe   (41.67 % Util, Capacity 1.5)"));
    EXPECT_EQ(c.scheduleListing->txtSt, named<QLineEdit>("txtSt")->text());
    EXPECT_EQ(c.scheduleListing->txtFn, named<QLineEdit>("txtFn")->text());
    // The table holds Lathe's one task.
    EXPECT_EQ(state.ResourceScheduleTable.rowCount(), 1);

    // The full view: no tool tip, and row r is resource r.
    named<QScrollBar>("vScroll1")->setValue(3);
    named<QCheckBox>("chkFullView")->setChecked(true);
    mouse("picResources", QEvent::MouseMove, 300, c.frame.RowsTop + 0.5 * c.frame.RowHeight);
    EXPECT_TRUE(labels->toolTip().isEmpty());
    mouse("picResources", QEvent::MouseButtonPress, 300, c.frame.RowsTop + 0.5 * c.frame.RowHeight,
          Qt::LeftButton);
    // The full view ignores the first row of 3, so its row 1 is still Mill, resource 1.
    EXPECT_EQ(c.scheduleListing->Resid, 1);
}

// Writes the main window with the chart open at a small and a large size for a person
// to look at, and checks that the window and its controls lie inside the document area.
TEST_F(ResourceChartControls, FitsTheMainWindowSmallAndLarge)
{
    WindowGrabs grabs;
    // The first size starts the program and schedule, and the second only resizes the main window.
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        if (size.width() == 820)
            start(size);
        else {
            registry.get<mdifrmMain>().view()->resize(size);
            QCoreApplication::processEvents();
        }
        openFromToolbar();
        QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
        ASSERT_NE(area, nullptr);
        // The frame must lie inside the document area's viewport.
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame()->geometry()));
        for (const char* name : {"cmdLocateMc", "cmdClose", "chkShowOffTimes", "vScroll1", "hScrInitTime"}) {
            QWidget* w = named<QWidget>(name);
            const QRect inFrame(w->mapTo(frame(), QPoint(0, 0)), w->size());
            // Each control must lie inside the frame.
            EXPECT_TRUE(frame()->rect().contains(inFrame)) << name;
        }
        grabs.save(registry.get<mdifrmMain>().view(),
                   QStringLiteral("i44_resource_chart_%1").arg(size.width()));
        // The full view is grabbed too, at the same size.
        named<QCheckBox>("chkFullView")->setChecked(true);
        grabs.save(registry.get<mdifrmMain>().view(),
                   QStringLiteral("i44_resource_chart_full_%1").arg(size.width()));
        // The chart is unloaded so the next size opens it afresh.
        registry.unload(Window::frmMachineChart);
    }
}

} // namespace
