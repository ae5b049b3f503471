// The Schedule command through the controls: the program starts on a small shop, the
// planner sets the start time, ticks "Priority by Due Date" and clicks "&Schedule"; the
// output window lists the new schedule and the status bar shows its times.
#include "RoutedFakeUi.h"
#include "ShellFixture.h"
#include "analysis/frmResSchedule.h"
#include "charts/frmJobsChart.h"
#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "shell/ShellWindows.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/FakeUi.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

class ScheduleCommandGuiTest : public ::testing::Test
{
protected:
    ScheduleCommandGuiTest()
    {
        ui.attachTo(state);
        fillSmallShop(db);
        state.setProgramFolder(db.folder());
        EXPECT_TRUE(WriteRememberedInputFile(state, db.path()));
        registerProgramWindows(registry, state);
    }
    ~ScheduleCommandGuiTest() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T> T* control(Window window, const QString& name) const
    {
        WindowController* c = registry.find(window);
        T* w = c && c->view() ? c->view()->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QAction* toolbarButton(const QString& caption) const
    {
        for (QAction* a : registry.find(Window::mdifrmMain)->view()->findChildren<QAction*>())
            if (a->text() == caption && a->objectName().startsWith(QLatin1String("Toolbar1_")))
                return a;
        return nullptr;
    }

    TempDatabase db;
    ProgramState state;
    RoutedFakeUi ui{registry};
    WindowRegistry registry;
};

TEST_F(ScheduleCommandGuiTest, StartUpToTheScheduleOutputThroughTheControls)
{
    auto* main = registry.tryGet<mdifrmMain>();
    main->load()->show();
    ASSERT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    // The start-up presets found the chart windows.
    EXPECT_GT(registry.get<frmJobsChart>().formWidth, 0.0);
    EXPECT_EQ(registry.get<frmResSchedule>().sldTimeVal, 65.0);

    constexpr Window input = Window::frmFileInput;
    control<QLineEdit>(input, QStringLiteral("txtStartTime"))->setText(SmallShopStart);
    control<QCheckBox>(input, QStringLiteral("chkDueDatePriority"))->setChecked(true);
    control<QPushButton>(input, QStringLiteral("cmdCommit"))->click();

    ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(state.CommitInProgress, TruthFalse);
    ASSERT_TRUE(registry.isLoaded(Window::frmSimOutput));
    auto* summary = control<GridView>(Window::frmSimOutput, QStringLiteral("TDBGridSummary"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->model()->rowCount(), 4);

    static const QRegularExpression seconds(QStringLiteral("^\\d+\\.\\d\\d Sec\\.$"));
    EXPECT_TRUE(seconds.match(main->statusPanel(4)).hasMatch()) << main->statusPanel(4).toStdString();
    static const QRegularExpression hours(QStringLiteral("^\\d+\\.\\d\\d hrs$"));
    EXPECT_TRUE(hours.match(main->statusPanel(6)).hasMatch()) << main->statusPanel(6).toStdString();

    // The work-order grid shows the due-date order with its Seq numbers.
    GridView* jobs = registry.get<frmFileInput>().jobGrid();
    EXPECT_EQ(jobs->model()->index(0, 2).data().toString(), QStringLiteral("WO-A"));
    EXPECT_EQ(jobs->model()->index(0, 11).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(jobs->model()->index(4, 2).data().toString(), QStringLiteral("WO-C"));

    // The toolbar's Schedule runs it again and closes the charts of the last run.
    QAction* gantt = toolbarButton(QStringLiteral("Gantt Chart"));
    ASSERT_NE(gantt, nullptr);
    gantt->trigger();
    ASSERT_TRUE(registry.isLoaded(Window::frmJobsChart));
    QAction* schedule = toolbarButton(QStringLiteral("Schedule"));
    ASSERT_NE(schedule, nullptr);
    schedule->trigger();
    EXPECT_FALSE(registry.isLoaded(Window::frmJobsChart));
    EXPECT_TRUE(registry.isLoaded(Window::frmSimOutput));
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(ui.busyDepth, 0);
}

// Dialogs that show progress in the main window's status bar, as the program's do, and
// note at each step what the bar shows before the run returns to the event loop.
class StatusBarProgressUi : public RoutedFakeUi
{
public:
    StatusBarProgressUi(WindowRegistry& registry, QSize size)
        : RoutedFakeUi(registry), registry_(registry), size_(size)
    {
    }

    QStringList seen;

    void showProgress(const QString& text, int percent) override
    {
        RoutedFakeUi::showProgress(text, percent);
        registry_.get<mdifrmMain>().showProgress(text, percent);
        QWidget* main = registry_.find(Window::mdifrmMain)->view();
        auto* bar = main->findChild<QProgressBar*>(QStringLiteral("prgProgress"));
        auto* status = main->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        auto* lastPanel = main->findChild<QLabel*>(QStringLiteral("StatusBar1_6"));
        const bool placed = bar->isVisible() &&
                            QRect(QPoint(0, 0), status->size()).contains(bar->geometry()) &&
                            bar->fontMetrics().horizontalAdvance(bar->text()) <= bar->width() &&
                            lastPanel->geometry().right() < bar->geometry().left();
        seen << bar->text() + (placed ? QString() : QStringLiteral(" (not in place)"));
        if (text == QLatin1String("Filling the output tables"))
            grabs.save(main, QStringLiteral("prog_run_progress_%1").arg(size_.width()));
    }
    void hideProgress() override
    {
        RoutedFakeUi::hideProgress();
        registry_.get<mdifrmMain>().hideProgress();
    }

private:
    WindowRegistry& registry_;
    QSize size_;
    WindowGrabs grabs;
};

// A run through the Schedule button shows each step in the status bar at once, in its
// place beside the panels, on a small and a large main window, and puts it away after.
TEST_F(ScheduleCommandGuiTest, TheStatusBarShowsEachStepOfTheRunAtOnce)
{
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        StatusBarProgressUi watch(registry, size);
        watch.attachTo(state);
        QWidget* main = registry.get<mdifrmMain>().load();
        main->resize(size);
        main->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(state.InputCollected, TruthTrue) << watch.messageTexts().join(u'|').toStdString();
        control<QLineEdit>(Window::frmFileInput, QStringLiteral("txtStartTime"))->setText(SmallShopStart);
        watch.seen.clear();

        control<QPushButton>(Window::frmFileInput, QStringLiteral("cmdCommit"))->click();
        ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << watch.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(watch.seen,
                  (QStringList{QStringLiteral("Building the model 0%"), QStringLiteral("Scheduling 25%"),
                               QStringLiteral("Filling the output tables 75%")}));
        EXPECT_FALSE(main->findChild<QProgressBar*>(QStringLiteral("prgProgress"))->isVisible());
        EXPECT_EQ(watch.busyDepth, 0);
        ui.attachTo(state);
    }
}

// The input loads at start-up before the main window first shows: the bar that showed
// the load is put away all the same, not left standing at "Loading the input 0%".
TEST_F(ScheduleCommandGuiTest, ProgressShownBeforeTheMainWindowShowsIsPutAway)
{
    auto& main = registry.get<mdifrmMain>();
    QWidget* view = main.load();
    main.showProgress(QStringLiteral("Loading the input"), 0);
    main.hideProgress();
    view->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->findChild<QProgressBar*>(QStringLiteral("prgProgress"))->isVisible());
}

TEST_F(ScheduleCommandGuiTest, AStartTimeThatIsNoDateIsRefused)
{
    auto* main = registry.tryGet<mdifrmMain>();
    main->load()->show();
    ASSERT_EQ(state.InputCollected, TruthTrue);
    const DateSerial start = state.ScheduleStart;
    control<QLineEdit>(Window::frmFileInput, QStringLiteral("txtStartTime"))->setText(QStringLiteral("soon"));
    control<QPushButton>(Window::frmFileInput, QStringLiteral("cmdCommit"))->click();
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Error in schedule start time\r\nDo not proceed.")});
    EXPECT_EQ(state.ScheduleStart, start);
    EXPECT_FALSE(registry.isLoaded(Window::frmSimOutput));
    EXPECT_EQ(state.CommitInProgress, TruthFalse);
}

} // namespace
