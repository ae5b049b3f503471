// Every toolbar button and menu entry of the main window reaches its window or runs its
// command under its guard: one table walked before the input is loaded, after loading
// and after a run.
#include "SmallShopProgram.h"
#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "editors/jobs/JobEditorWindows.h"
#include "editors/resources/ResourceEditorWindows.h"
#include "gui/WindowRegistry.h"
#include "shell/frmFileInput.h"
#include "shell/frmSplashReduceWIP.h"
#include "shell/mdifrmMain.h"
#include "support/FileSizeLimit.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Each value indexes the three-entry arrays of a Command, and walk is called with them in this
// order; the trace prints the phase as its number, 0 to 2.
enum Phase { BeforeInput, AfterLoading, AfterRun };

// One command: a menu entry or toolbar button found by its caption (toolbar captions
// that no button bears run through the toolbar's handler), and per phase the message
// it shows (empty: none) and the window it opens.
struct Command
{
    // Compared with QAction::text as it stands, mnemonic ampersands included, so "&Group
    // Schedules" and not "Group Schedules".
    const char* caption;
    // When true, run never searches the menus and hands the caption straight to the main window's
    // toolbarCommand.
    bool toolbar;
    // Indexed by Phase. An empty string means walk expects no message at all; any other text must
    // be the only message recorded.
    const char* messages[3];
    // Indexed by Phase. No value means that, apart from the main and Data Input windows, no window
    // may be loaded after the command runs.
    std::optional<Window> opens[3];
};

// Shorter name so that the table rows read {None, None, Window::frmSimOutput}.
constexpr std::nullopt_t None = std::nullopt;
// Used by the commands that need a finished run, for the two phases before it.
const char* const NoSchedule = "Schedule not available";
// Used by the plan commands before any input is loaded.
const char* const NoData = "Error: Data not available";

class CommandWiringTest : public SmallShopProgram
{
protected:
    // The resource and job editor windows are registered here, so commands such as "&Resources" or
    // "Edit Work Order" find a controller to open.
    CommandWiringTest()
    {
        registerResourceEditorWindows(registry, state);
        registerJobEditorWindows(registry, state);
    }
    // Sets the closed flag first, then closes the view. It uses find and checks the view, so a
    // fixture whose main window never got a view closes nothing.
    ~CommandWiringTest() override
    {
        state.MainFormClosed = true;
        if (WindowController* main = registry.find(Window::mdifrmMain); main && main->view())
            main->view()->close();
    }

    // The main window's controller as the registry holds it.
    mdifrmMain& main() const { return registry.get<mdifrmMain>(); }
    // The main window's command of that caption, enabled so that it can be triggered.
    QAction* command(const QString& caption) const
    {
        // Searches every QAction under the main view. It skips actions that own a submenu, so a
        // menu title never stands in for a command of the same caption.
        for (QAction* a : main().view()->findChildren<QAction*>())
            if (a->text() == caption && !a->menu()) {
                // A disabled QAction ignores trigger, so the action is enabled before it is
                // returned; the first match wins.
                a->setEnabled(true);
                return a;
            }
        // No action bears the caption. run then falls back to the toolbar handler.
        return nullptr;
    }
    void run(const char* caption, bool toolbar) const
    {
        const QString text = QString::fromLatin1(caption);
        // A toolbar row never searches; a menu caption that no action bears also reaches
        // toolbarCommand.
        if (QAction* a = toolbar ? nullptr : command(text))
            a->trigger();
        else
            main().toolbarCommand(text);
        // Lets queued work from the command finish before the caller checks windows and messages.
        QCoreApplication::processEvents();
    }
    // Every window but the main and Data Input windows closed, no message recorded.
    void closeOthers()
    {
        // Unloads every registered window except the two that must stay, so each command starts
        // from the same set of open windows.
        for (int w = 0; w < WindowCount; ++w)
            if (Window(w) != Window::mdifrmMain && Window(w) != Window::frmFileInput)
                registry.unload(Window(w));
        // Clearing the messages keeps one command's messages out of the next command's checks.
        ui.messages.clear();
    }
    QStringList loadedWindows() const
    {
        QStringList out;
        // Names come out in the order of the Window values. Each command opens at most one window,
        // so the list has at most one entry.
        for (int w = 0; w < WindowCount; ++w)
            if (Window(w) != Window::mdifrmMain && Window(w) != Window::frmFileInput &&
                registry.isLoaded(Window(w)))
                out << windowName(Window(w));
        return out;
    }
    // Runs every command from a clean state and compares the messages and the opened window for
    // this phase. For example, "Output" in BeforeInput expects exactly {"Schedule not available"}
    // and no window; in AfterRun it expects no message and only frmSimOutput.
    void walk(const std::vector<Command>& commands, Phase phase)
    {
        for (const Command& c : commands) {
            // Gives a failure the caption and phase, e.g. "Gantt Chart in phase 2".
            SCOPED_TRACE(std::string(c.caption) + " in phase " + std::to_string(phase));
            closeOthers();
            run(c.caption, c.toolbar);
            const QString message = QString::fromLatin1(c.messages[phase]);
            EXPECT_EQ(ui.messageTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
            const std::optional<Window> opens = c.opens[phase];
            EXPECT_EQ(loadedWindows(), opens ? QStringList{windowName(*opens)} : QStringList{});
        }
        // Leaves only the main and Data Input windows for the next phase or check.
        closeOthers();
    }
    // Looks in the program folder through state.programFile, not in the working directory.
    bool programFileExists(const char* name) const
    {
        return QFile::exists(state.programFile(QString::fromLatin1(name)));
    }
};

TEST_F(CommandWiringTest, EveryCommandOpensItsWindowUnderItsGuard)
{
    // The rows run in table order in each phase. "Reduce WIP" must stay last, because it changes
    // the run's schedule before the later checks.
    const std::vector<Command> commands = {
        // The toolbar's buttons and the captions its handler knows besides.
        {"Input", true, {"", "", ""}, {None, None, None}},
        {"Edit Work Order", true, {"", "", ""}, {Window::frmEditJob, Window::frmEditJob, Window::frmEditJob}},
        {"Cal. Exceptions",
         true,
         {"", "", ""},
         {None, Window::frmCalExceptionsWrkr, Window::frmCalExceptionsWrkr}},
        {"Output", true, {NoSchedule, NoSchedule, ""}, {None, None, Window::frmSimOutput}},
        {"Gantt Chart", true, {NoSchedule, NoSchedule, ""}, {None, None, Window::frmJobsChart}},
        {"Resource Chart", true, {NoSchedule, NoSchedule, ""}, {None, None, Window::frmMachineChart}},
        {"Daily Schedule", true, {NoSchedule, NoSchedule, ""}, {None, None, Window::frmResSchedule}},
        {"Group Schedule", true, {NoSchedule, NoSchedule, ""}, {None, None, Window::frmGroupSchedule}},
        {"Res. Utilization", true, {NoSchedule, NoSchedule, ""}, {None, None, Window::frmResUtilization}},
        {"Save Schedule", true, {NoSchedule, NoSchedule, ""}, {None, None, Window::frmSaveOptions}},
        {"Save Input",
         true,
         {"Input saving in text file is disabled.\r\nNo inputting through text files.",
          "Input saving in text file is disabled.\r\nNo inputting through text files.",
          "Input saving in text file is disabled.\r\nNo inputting through text files."},
         {None, None, None}},
        {"input", true, {"", "", ""}, {None, None, None}},
        {"Nothing", true, {"", "", ""}, {None, None, None}},
        // The menus.
        {"&Group Schedules", false, {"", "", ""}, {None, None, Window::frmGroupSchedule}},
        {"Wait &Times", false, {"", "", ""}, {None, None, Window::frmWaitingTimes}},
        {"Changeo&ver Times", false, {"", "", ""}, {None, Window::frmSetupTimes, Window::frmSetupTimes}},
        {"Revenue Projection", false, {NoSchedule, NoSchedule, ""}, {None, None, Window::frmRevenue}},
        {"Rt. &Templates", false, {"", "", ""}, {None, Window::frmRoutings, Window::frmRoutings}},
        {"&Resources", false, {"", "", ""}, {None, Window::frmResources, Window::frmResources}},
        {"&Calendars",
         false,
         {"", "", ""},
         {None, Window::frmDesignResCalendar, Window::frmDesignResCalendar}},
        {"Plan&ByPeriods", false, {NoData, "", ""}, {None, Window::frmPlan, Window::frmPlan}},
        {"PlanByQty", false, {NoData, "", ""}, {None, Window::frmPlanByQty, Window::frmPlanByQty}},
        {"Com&pare", false, {"", "", ""}, {None, None, Window::frmCompareDeliveryTimes}},
        {"&Options", false, {"", "", ""}, {Window::frmOptions, Window::frmOptions, Window::frmOptions}},
        {"Read&me", false, {"", "", ""}, {Window::frmReadme, Window::frmReadme, Window::frmReadme}},
        {"&About", false, {"", "", ""}, {Window::frmAbout, Window::frmAbout, Window::frmAbout}},
        // Last: it changes the schedule of the run, and the resource chart draws it.
        {"Reduce WIP",
         true,
         {"Generate schedule first.", "Generate schedule first.", ""},
         {None, None, Window::frmMachineChart}},
    };

    // Started without a remembered database: the planner cancels the file dialog.
    QFile::remove(state.programFile(QString::fromLatin1(RememberedInputFileName)));
    // load creates the main window; the size is set before it is shown.
    main().load()->resize(1280, 900);
    main().view()->show();
    // With the remembered-database file removed, start-up must not have collected input, or the
    // BeforeInput expectations would not hold.
    ASSERT_NE(state.InputCollected, TruthTrue);
    walk(commands, BeforeInput);

    // Points the remembered file at the test database, then loads through the Data Input window as
    // the planner would.
    ASSERT_TRUE(WriteRememberedInputFile(state, db.path()));
    ASSERT_TRUE(registry.get<frmFileInput>().LoadInputFile());
    ASSERT_EQ(state.InputCollected, TruthTrue);
    walk(commands, AfterLoading);

    // The run needs a start time in the Data Input window before "Schedule" is run through the
    // toolbar.
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(SmallShopStart);
    run("Schedule", true);
    // On failure, prints every recorded message joined by '|'.
    ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    walk(commands, AfterRun);
    // Zero means every busy state entered by the three walks and the run was left again.
    EXPECT_EQ(ui.busyDepth, 0);

    // "Save Schedule" closes an open export window and opens it anew.
    run("Save Schedule", true);
    // Only the pointer value is kept, to tell the second export window from the first.
    QWidget* first = registry.find(Window::frmSaveOptions)->view();
    run("Save Schedule", true);
    EXPECT_TRUE(registry.isLoaded(Window::frmSaveOptions));
    EXPECT_NE(registry.find(Window::frmSaveOptions)->view(), first);
}

// Checks that the commands the walk leaves out refuse to export before a run and write their files
// after one.
TEST_F(CommandWiringTest, TheCommandsThatStayOffWriteTheirFilesAfterARun)
{
    startProgram(QSize(1280, 900));
    const QString workbook = db.folder() + QStringLiteral("/report.xlsx");

    // Before a run: the export is refused, nothing is written.
    for (const char* entry : {"&Save Output in Access", "Print Res S&chedules"}) {
        QAction* a = command(QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
    }
    run("&Save Output in Access", false);
    EXPECT_EQ(ui.messageTexts(), QStringList{QString::fromLatin1(NoSchedule)});
    ui.messages.clear();
    run("Print Res S&chedules", false);
    // Printing before a run shows no message and, as checked next, writes no test.out.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(programFileExists("test.out"));

    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(SmallShopStart);
    run("Schedule", true);
    ASSERT_EQ(state.ScheduleAvailable, TruthTrue);
    // Clears the run's own messages so the next expectation sees only the save's message.
    ui.messages.clear();

    run("&Save Output in Access", false);
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Schedule saved successfully")});
    ui.messages.clear();
    run("Print Res S&chedules", false);
    EXPECT_TRUE(programFileExists("test.out"));

    // File Output asks for the workbook path through a file dialog; this answer is queued for it.
    ui.fileDialogAnswers.push_back(workbook);
    run("File Output", true);
    EXPECT_TRUE(programFileExists("Schedule.out"));
    EXPECT_TRUE(QFile::exists(workbook));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("File saved successfully")});
}

// On a full disk, the file each command writes keeps its old bytes, and the command names
// the file and the system's reason: AccessInputfiles.txt when another database is opened,
// Schedule.out from "File Output" and test.out from "Print Res S&chedules".
TEST_F(CommandWiringTest, AFileThatDoesNotFitKeepsItsOldBytesAndIsNamed)
{
    // All three cases need a finished run, so the schedule is made once, before the loop.
    startProgram(QSize(1280, 900));
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(SmallShopStart);
    run("Schedule", true);
    ASSERT_EQ(state.ScheduleAvailable, TruthTrue);
    const QString other = db.folder() + QStringLiteral("/other.db");
    // The copy gives Open a second database to choose.
    ASSERT_TRUE(QFile::copy(db.path(), other));
    struct Case
    {
        const char* file;
        const char* caption;
        bool toolbar;
        const char* before; // the words the message puts before the file, if any
    };
    // Order matters. Open runs last, because its failed open leaves no input for the cases before
    // it.
    const Case cases[] = {
        {"Schedule.out", "File Output", true, ""},
        {"test.out", "Print Res S&chedules", false, ""},
        // Last: a failed open leaves no input.
        {"AccessInputfiles.txt", "Ope&n", false, "Error in opening Access database\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each file starts with known old bytes, so a partial or truncated write shows in the
        // comparison below.
        const QString file = db.folder() + u'/' + QLatin1String(c.file);
        QFile::remove(file);
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old\r\n");
        }
        ui.messages.clear();
        // Queued in every case but only read by Open; it is cleared afterwards so an unused answer
        // never reaches a later case.
        ui.fileDialogAnswers.push_back(other); // Open chooses the other database
        {
            // The limit lives only for the command's run; its scope ends before the file is read
            // back.
            FileSizeLimit disk(0);
            run(c.caption, c.toolbar);
        }
        ui.fileDialogAnswers.clear();
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), QByteArray("old\r\n"));
        // A missing message is recorded as a failure, and the loop goes on without reading front()
        // of an empty list.
        if (ui.messages.empty()) {
            ADD_FAILURE() << "no message";
            continue;
        }
        // For Open, the expected text is "Error in opening Access database\r\nCannot write "
        // followed by the full path of AccessInputfiles.txt, ": " and the reason FileSizeLimit
        // reports. The other two cases have no leading words.
        EXPECT_EQ(ui.messages.front().text, QLatin1String(c.before) + QStringLiteral("Cannot write ") + file +
                                                QStringLiteral(": ") + FileSizeLimit::reason());
        // No file is left beside the target under its name with a suffix, such as
        // "Schedule.out.tmp".
        EXPECT_EQ(QDir(db.folder()).entryList({QLatin1String(c.file) + QStringLiteral(".*")}, QDir::Files),
                  QStringList{});
    }
}

TEST_F(CommandWiringTest, TheUncalledRoutinesOfTheMainWindow)
{
    startProgram(QSize(1280, 900));

    main().ShowCurrentOperations();
    EXPECT_TRUE(registry.isLoaded(Window::frmCurrentOps));

    // The open database serves; another remembered path is opened by its name.
    EXPECT_TRUE(main().OpenScheduleOutputDatabase());
    // Kept to show that a failed open leaves the connection in use untouched.
    const auto before = state.InputDbConnection;
    state.AccessInputPath = db.folder() + QStringLiteral("/missing.db");
    EXPECT_FALSE(main().OpenScheduleOutputDatabase());
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Failure to open Access file:\r\n") + state.AccessInputPath +
                          QStringLiteral("\r\nto read schedule output")});
    EXPECT_EQ(state.InputDbConnection, before); // the connection in use stays
    state.AccessInputPath = db.path();
    // With no connection, the third call must open the database at AccessInputPath by itself.
    state.InputDbConnection.reset();
    EXPECT_TRUE(main().OpenScheduleOutputDatabase());
    ASSERT_TRUE(state.InputDbConnection);
    EXPECT_TRUE(state.InputDbConnection->isOpen());

    struct Case
    {
        const char* content; // nullptr: no file
        bool named;
    };
    // Only two lines naming .db files count as named, with CRLF or LF endings and in any letter
    // case, as in "calendars.DB". The .mdb names, a single line or an empty file are refused.
    const Case cases[] = {
        {nullptr, false},
        {"C:/shop/options.db\r\nC:/shop/calendars.DB\r\n", true},
        {"options.db\ncalendars.db", true},
        {"options.mdb\r\ncalendars.mdb\r\n", false},
        {"options.db\r\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "no file");
        ui.messages.clear();
        const QString path = state.programFile(QStringLiteral("InputFiles.txt"));
        QFile::remove(path);
        if (c.content) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        EXPECT_EQ(main().CheckSupportFilesList(), c.named);
        // A message is expected only when the file exists but is refused; a missing file returns
        // false silently.
        const bool message = c.content && !c.named;
        EXPECT_EQ(ui.messageTexts(),
                  message ? QStringList{QStringLiteral(
                                "Error in locating support files options.mdb and calendars.mdb")}
                          : QStringList{});
    }
}

TEST_F(CommandWiringTest, TheWipMethodDialogHandsBackTheChosenMethod)
{
    WindowGrabs grabs;
    struct Case
    {
        const char* button;
        int method;
    };
    // Each button's expected method: 2, 1, and 0 for Cancel.
    const Case cases[] = {{"cmdMethod2", 2}, {"cmdMethod1", 1}, {"cmdCancel", 0}};
    auto& dialog = registry.get<frmSplashReduceWIP>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A value no button gives, so the check after show proves that show resets it to 0.
        dialog.selectedMethod = 9;
        dialog.show();
        ASSERT_TRUE(dialog.isLoaded());
        EXPECT_EQ(dialog.selectedMethod, 0);
        EXPECT_EQ(dialog.view()->windowTitle(), QStringLiteral("Select a method for WIP reduction"));
        dialog.view()->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        // Every button closes the dialog and leaves its method in selectedMethod.
        EXPECT_FALSE(dialog.isLoaded());
        EXPECT_EQ(dialog.selectedMethod, c.method);
    }
    // Shown once more only to save a picture of it, then unloaded.
    dialog.show();
    grabs.save(dialog.view(), QStringLiteral("frmSplashReduceWIP"));
    dialog.unload();
}

} // namespace
