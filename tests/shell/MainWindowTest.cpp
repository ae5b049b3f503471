/*
 * Tests the main frame window. Start-up reads the date format from a program file and sets the
 * title, status panels, toolbar and menus. Closing unloads the data input window and closes the
 * database without asking. The test also covers how commands react before input exists and how
 * status panel texts are kept. The fixture's start() registers the windows and loads the frame,
 * and action() finds a menu or toolbar action of the frame by name.
 */
#include "ShellFixture.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>

namespace {
class MainWindowTest : public ShellTest
{
protected:
    mdifrmMain& start()
    {
        registerWindows();
        auto& main = window<mdifrmMain>();
        main.load();
        return main;
    }
    QAction* action(const char* name)
    {
        return control<QAction>(Window::mdifrmMain, QLatin1String(name));
    }
};
} // namespace

TEST_F(MainWindowTest, StartUpShowsTheFrameAndOpensTheDataInputWindow)
{
    // A day-first pattern in dateformat.txt must turn DayFirstDates on.
    writeProgramFile(QStringLiteral("dateformat.txt"), "dd-mm-yyyy");
    mdifrmMain& main = start();
    auto* view = qobject_cast<QMainWindow*>(main.view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Corvane - For Production Line Simulation"));
    EXPECT_TRUE(state.DayFirstDates);
    EXPECT_EQ(state.TimeUnitSeconds, 60);

    const QStringList panels = {QStringLiteral("Input File"),     QString(),
                                QStringLiteral("Execution Time"), QStringLiteral("0.00"),
                                QStringLiteral("Makespan"),       QStringLiteral("0.00")};
    // Panels are numbered 1 to 6, so panel i is checked against panels[i - 1].
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(
            control<QLabel>(Window::mdifrmMain, QStringLiteral("StatusBar1_%1").arg(i))->text(),
            panels[i - 1])
            << i; // panel 2 is emptied by the Data Input window

    auto* toolbar = control<QToolBar>(Window::mdifrmMain, QStringLiteral("Toolbar1"));
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(toolbar->actions().size(), 12);
    // Index 9 is the tenth action, Group Schedule, which is the only one disabled by the loop
    // below.
    EXPECT_EQ(toolbar->actions()[9]->text(), QStringLiteral("Group Schedule"));
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(action(QStringLiteral("Toolbar1_%1").arg(i).toLatin1().constData())->isEnabled(), i != 10)
            << i;

    for (const char* name :
         {"mnuOpen", "mnuSaveOutputInAccess", "mnuPrintResSchedules", "mnuRevenue"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    for (const char* name : {"mnuChangeoverTimes", "mnuPlanByPeriods", "mnuGroupSchedules", "mnuWaitTimes"})
        EXPECT_FALSE(action(name)->isVisible()) << name;
    for (const char* name :
         {"mnuExit", "mnuRoutingTemplates", "mnuPlanByQty", "mnuCompare", "mnuOptions", "mnuAbout"}) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
        EXPECT_TRUE(action(name)->isVisible()) << name;
    }

    auto& input = window<frmFileInput>();
    EXPECT_TRUE(input.isLoaded());
    // The frame's start-up has loaded the data input window exactly once.
    EXPECT_EQ(loads, 1);
    // A child window of the frame.
    EXPECT_EQ(view->findChild<QMdiArea*>()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, ClosingNeverAsksAndClosesTheDatabase)
{
    mdifrmMain& main = start();
    auto& input = window<frmFileInput>();
    // A no answer is queued so that a question, if asked, would keep the data input window loaded;
    // the empty question list confirms that none was asked.
    ui.yesNoAnswers.push_back(false); // would keep the Data Input window open if asked
    main.view()->close();
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_FALSE(input.isLoaded());
    EXPECT_FALSE(main.isLoaded());
    EXPECT_TRUE(state.MainFormClosed);
    // Closing the frame closes the database exactly once.
    EXPECT_EQ(databaseCloses, 1);
}

TEST_F(MainWindowTest, CommandsCheckTheProgramState)
{
    start();
    struct Case
    {
        const char* action;
        QString message; // empty: nothing shown
    };
    // Before input, the schedule commands report that no schedule exists, Plan by Qty reports
    // missing data, and the other commands show no message.
    const Case beforeInput[] = {
        {"Toolbar1_7", QStringLiteral("Schedule not available")},  // Gantt Chart
        {"Toolbar1_8", QStringLiteral("Schedule not available")},  // Resource Chart
        {"Toolbar1_6", QStringLiteral("Schedule not available")},  // Output
        {"Toolbar1_12", QStringLiteral("Schedule not available")}, // Save Schedule
        {"Toolbar1_3", QString()},                                 // Cal. Exceptions
        {"mnuRoutingTemplates", QString()},
        {"mnuResources", QString()},
        {"mnuCalendars", QString()},
        {"mnuCompare", QString()},
        {"mnuPlanByQty", QStringLiteral("Error: Data not available")},
    };
    for (const Case& c : beforeInput) {
        // Clearing first ensures the message checked belongs to this action alone.
        ui.messages.clear();
        action(c.action)->trigger();
        if (c.message.isEmpty())
            EXPECT_TRUE(ui.messages.empty()) << c.action;
        else
            EXPECT_EQ(ui.lastMessage(), c.message) << c.action;
    }
    // Input reopens the Data Input window after it was closed.
    ui.yesNoAnswers.push_back(true);
    registry.unload(Window::frmFileInput);
    EXPECT_FALSE(registry.isLoaded(Window::frmFileInput));
    action("Toolbar1_1")->trigger();
    EXPECT_TRUE(registry.isLoaded(Window::frmFileInput));
    // A second load proves Input reloaded the window rather than finding it still open.
    EXPECT_EQ(loads, 2);
}

TEST_F(MainWindowTest, StatusPanelsKeepTheirTexts)
{
    mdifrmMain& main = start();
    main.setStatusPanel(4, QStringLiteral("1.25 Sec."));
    // Panels 0 and 7 lie outside 1 to 6; setting them changes nothing, and reading 7 gives an
    // empty text.
    main.setStatusPanel(0, QStringLiteral("ignored"));
    main.setStatusPanel(7, QStringLiteral("ignored"));
    EXPECT_EQ(main.statusPanel(4), QStringLiteral("1.25 Sec."));
    EXPECT_EQ(control<QLabel>(Window::mdifrmMain, QStringLiteral("StatusBar1_4"))->text(),
              QStringLiteral("1.25 Sec."));
    EXPECT_EQ(main.statusPanel(7), QString());
}
