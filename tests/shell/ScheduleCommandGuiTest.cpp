// The Schedule command through the controls: the program starts on a small shop, the
// planner sets the start time, ticks "Priority by Due Date" and clicks "&Schedule"; the
// output window lists the new schedule and the status bar shows its times.
#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "output/OutputWindows.h"
#include "shell/GridView.h"
#include "shell/ShellWindows.h"
#include "shell/WindowRegistry.h"
#include "shell/WindowRequests.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/FakeUiService.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Messages stay scripted; every window request reaches the windows.
class WindowRoutedUi : public FakeUiService
{
public:
    explicit WindowRoutedUi(WindowRegistry& registry) : requests_(registry) {}
    void setStatusPanel(int panel, const QString& text) override
    {
        FakeUiService::setStatusPanel(panel, text);
        requests_.setStatusPanel(panel, text);
    }
    void showWindow(const QString& window) override
    {
        FakeUiService::showWindow(window);
        requests_.showWindow(window);
    }
    void unloadWindow(const QString& window) override
    {
        FakeUiService::unloadWindow(window);
        requests_.unloadWindow(window);
    }
    bool callWindow(const QString& window, const QString& method, int argument) override
    {
        FakeUiService::callWindow(window, method, argument);
        return requests_.callWindow(window, method, argument);
    }
    void setControlVisible(const QString& window, const QString& control, bool visible) override
    {
        FakeUiService::setControlVisible(window, control, visible);
        requests_.setControlVisible(window, control, visible);
    }
    void setControlText(const QString& window, const QString& control, const QString& text) override
    {
        FakeUiService::setControlText(window, control, text);
        requests_.setControlText(window, control, text);
    }

private:
    WindowRequests requests_;
};

class ScheduleCommandGuiTest : public ::testing::Test
{
protected:
    ScheduleCommandGuiTest()
    {
        state.setUi(ui);
        fillSmallShop(db);
        state.setProgramFolder(db.folder());
        EXPECT_TRUE(WriteRememberedInputFile(state, db.path()));
        registerShellWindows(registry, state, defaultShellServices());
        registerOutputWindows(registry, state);
        registerChartWindows(registry, state);
        registerAnalysisWindows(registry, state);
    }
    ~ScheduleCommandGuiTest() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T> T* control(const QString& window, const QString& name) const
    {
        WindowController* c = registry.find(window);
        T* w = c && c->view() ? c->view()->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QAction* toolbarButton(const QString& caption) const
    {
        for (QAction* a : registry.find(QStringLiteral("mdifrmMain"))->view()->findChildren<QAction*>())
            if (a->text() == caption && a->objectName().startsWith(QLatin1String("Toolbar1_")))
                return a;
        return nullptr;
    }

    TempDatabase db;
    ProgramState state;
    WindowRoutedUi ui{registry};
    WindowRegistry registry;
};

TEST_F(ScheduleCommandGuiTest, StartUpToTheScheduleOutputThroughTheControls)
{
    auto* main = registry.get<mdifrmMain>(QStringLiteral("mdifrmMain"));
    main->load()->show();
    ASSERT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    // The start-up presets found the chart windows.
    EXPECT_GT(registry.find(QStringLiteral("frmJobsChart"))->property("formWidth").toDouble(), 0.0);
    EXPECT_EQ(registry.find(QStringLiteral("frmResSchedule"))->property("sldTimeVal").toDouble(), 65.0);

    const QString input = QStringLiteral("frmFileInput");
    control<QLineEdit>(input, QStringLiteral("txtStartTime"))->setText(SmallShopStart);
    control<QCheckBox>(input, QStringLiteral("chkDueDatePriority"))->setChecked(true);
    control<QPushButton>(input, QStringLiteral("cmdCommit"))->click();

    ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(state.CommitInProgress, TruthFalse);
    ASSERT_TRUE(registry.isLoaded(QStringLiteral("frmSimOutput")));
    auto* summary = control<GridView>(QStringLiteral("frmSimOutput"), QStringLiteral("TDBGridSummary"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->model()->rowCount(), 4);

    static const QRegularExpression seconds(QStringLiteral("^\\d+\\.\\d\\d Sec\\.$"));
    EXPECT_TRUE(seconds.match(main->statusPanel(4)).hasMatch()) << main->statusPanel(4).toStdString();
    static const QRegularExpression hours(QStringLiteral("^\\d+\\.\\d\\d hrs$"));
    EXPECT_TRUE(hours.match(main->statusPanel(6)).hasMatch()) << main->statusPanel(6).toStdString();

    // The work-order grid shows the due-date order with its Seq numbers.
    GridView* jobs = registry.get<frmFileInput>(input)->jobGrid();
    EXPECT_EQ(jobs->model()->index(0, 2).data().toString(), QStringLiteral("WO-A"));
    EXPECT_EQ(jobs->model()->index(0, 11).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(jobs->model()->index(4, 2).data().toString(), QStringLiteral("WO-C"));

    // The toolbar's Schedule runs it again and closes the charts of the last run.
    QAction* gantt = toolbarButton(QStringLiteral("Gantt Chart"));
    ASSERT_NE(gantt, nullptr);
    gantt->trigger();
    ASSERT_TRUE(registry.isLoaded(QStringLiteral("frmJobsChart")));
    QAction* schedule = toolbarButton(QStringLiteral("Schedule"));
    ASSERT_NE(schedule, nullptr);
    schedule->trigger();
    EXPECT_FALSE(registry.isLoaded(QStringLiteral("frmJobsChart")));
    EXPECT_TRUE(registry.isLoaded(QStringLiteral("frmSimOutput")));
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(ScheduleCommandGuiTest, AStartTimeThatIsNoDateIsRefused)
{
    auto* main = registry.get<mdifrmMain>(QStringLiteral("mdifrmMain"));
    main->load()->show();
    ASSERT_EQ(state.InputCollected, TruthTrue);
    const DateSerial start = state.ScheduleStart;
    control<QLineEdit>(QStringLiteral("frmFileInput"), QStringLiteral("txtStartTime"))
        ->setText(QStringLiteral("soon"));
    control<QPushButton>(QStringLiteral("frmFileInput"), QStringLiteral("cmdCommit"))->click();
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Error in schedule start time\r\nDo not proceed.")});
    EXPECT_EQ(state.ScheduleStart, start);
    EXPECT_FALSE(registry.isLoaded(QStringLiteral("frmSimOutput")));
    EXPECT_EQ(state.CommitInProgress, TruthFalse);
}

} // namespace
