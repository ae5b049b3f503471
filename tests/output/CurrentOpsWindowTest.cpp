// The operations-in-process window over the finished schedule of OutputSchedule, with
// WO-1, WO-3 and WO-4 starting an operation at second 1 and WO-2 at second 2.
#include "OutputFixture.h"

#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "output/frmCurrentOps.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture that registers the output windows over OutputSchedule's state with the program folder in
// a temporary directory, then gives jobs 1 to 4 the operation-1 times the tests rely on: finishes
// at 18000, 10800, 9000 and 100000 seconds.
struct CurrentOpsWindow : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    // The temporary folder is removed with the fixture, so each test starts without a
    // CurrentOps.csv.
    QTemporaryDir folder;
    WindowRegistry registry;
    frmCurrentOps* window = nullptr;

    void SetUp() override
    {
        // Pointing the program folder at the temporary directory makes the save button write where
        // file() looks.
        s.setProgramFolder(folder.path());
        registerOutputWindows(registry, s);
        window = &registry.get<frmCurrentOps>();
        // 1:00 PM sorts before 10:30 AM as text but after it as a time.
        setStart(1, 1, 1, 5 * 3600);
        // Job 2 starts at second 2, so WO-2 is the one work order left out of the list; jobs 1, 3
        // and 4 start at second 1.
        setStart(2, 1, 2, 10800);
        setStart(3, 1, 1, 9000);
        // 100000 seconds is more than a day after the start, so WO-4 finishes last.
        setStart(4, 1, 1, 100000);
    }
    void TearDown() override
    {
        // Both windows are unloaded, even when a test never loaded the main window.
        registry.unload(Window::frmCurrentOps);
        registry.unload(Window::mdifrmMain);
        // Runs the pending deleteLater deletions now, so the unloaded widgets are destroyed inside
        // the test and not at some later event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Writes both times of one operation, in seconds from the schedule start.
    void setStart(int job, int op, std::int64_t start, std::int64_t finish)
    {
        o.f.op(job, op).OpStart = start;
        o.f.op(job, op).OpFinish = finish;
    }
    QString file() const { return QDir(folder.path()).filePath(QStringLiteral("CurrentOps.csv")); }
    GridView& grid() const
    {
        // Looks the grid up by object name inside the window's view; the view must exist, so the
        // window has to be shown first.
        return *window->view()->findChild<GridView*>(QStringLiteral("TDBGridCurrentOps"));
    }
    // Reads column c from the window's table rather than from the grid model, so the texts come
    // out in the table's current row order.
    QStringList column(int c) const
    {
        QStringList out;
        for (int row = 0; row < window->table().rowCount(); ++row)
            out << window->table().text(row, c);
        return out;
    }
    // Returns the saved file's lines, or an empty list when the file cannot be opened.
    QStringList fileLines() const
    {
        QFile in(file());
        if (!in.open(QIODevice::ReadOnly))
            return {};
        // Lines end in CRLF, so splitting leaves an empty last piece; removeLast drops it, and a
        // header with three rows gives four entries.
        QStringList out = QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n"));
        out.removeLast();
        return out;
    }
    void click(const char* name) const
    {
        window->view()->findChild<QPushButton*>(QLatin1String(name))->click();
    }
};

// The listed work orders in job order, which is also the order before any header click.
const QStringList Wo134{QStringLiteral("WO-1"), QStringLiteral("WO-3"), QStringLiteral("WO-4")};

TEST_F(CurrentOpsWindow, ListsTheOperationsStartingAtSecondOneWhateverTheirFinish)
{
    registry.show(Window::frmCurrentOps);
    ASSERT_TRUE(window->isLoaded());
    EXPECT_TRUE(window->blnOpenStatus);
    // OrderType starts at 0, and the header-click test counts its flips from here.
    EXPECT_EQ(window->OrderType, 0);
    EXPECT_EQ(column(CurrentOpsColumn::WorkOrderId), Wo134);
    // The # column numbers the rows from 1.
    EXPECT_EQ(column(CurrentOpsColumn::Row), (QStringList{"1", "2", "3"}));
    const GridTable& t = window->table();
    // The task text puts "10 - " in front of the operation label.
    EXPECT_EQ(t.text(0, CurrentOpsColumn::Task), QStringLiteral("10 - ") + s.JobRecords[1].Ops[1].OpLabel);
    EXPECT_EQ(t.text(0, CurrentOpsColumn::FinishText), s.showDateTime(s.atSeconds(5 * 3600)));
    // WO-1 is due 7200 seconds after the schedule start.
    EXPECT_EQ(t.text(0, CurrentOpsColumn::DueText), s.showDateTime(s.atSeconds(7200)));
    EXPECT_EQ(t.text(0, CurrentOpsColumn::ResourcesUsed), s.JobRecords[1].Ops[1].ResourcesUsed);

    // One caption per column; the loop bound CurrentOpsColumn::Count indexes into this array.
    const char* captions[] = {" # ", "Project ID", "Task", "Finish Time", "Resources Used", "Due Date"};
    for (int c = 0; c < CurrentOpsColumn::Count; ++c) {
        EXPECT_EQ(grid().gridModel().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QLatin1String(captions[c]));
        // No column of the first row may be edited.
        EXPECT_FALSE(grid().gridModel().flags(grid().gridModel().index(0, c)).testFlag(Qt::ItemIsEditable))
            << c;
    }
    EXPECT_TRUE(window->view()->findChild<QWidget*>(QStringLiteral("cmdPrint"))->isHidden());
    click("cmdClose");
    // Closing through the button clears the open flag.
    EXPECT_FALSE(window->blnOpenStatus);
}

TEST_F(CurrentOpsWindow, WithoutAScheduleOrACurrentOperationTheGridIsEmptyAndNoFileIsWritten)
{
    // First pass without a schedule; second pass with one, but with each listed operation moved to
    // second 2, so nothing starts at second 1.
    for (bool schedule : {false, true}) {
        s.ScheduleAvailable = schedule ? TruthTrue : TruthFalse;
        if (schedule)
            for (int j : {1, 3, 4})
                o.f.op(j, 1).OpStart = 2;
        registry.show(Window::frmCurrentOps);
        EXPECT_EQ(grid().gridModel().rowCount(), 0) << schedule;
        // The call returns whether a schedule exists, not whether rows were found: it is true on
        // the second pass although the grid is empty.
        EXPECT_EQ(window->ListCurrentOperations(), schedule);
        click("cmdSaveSched");
        // An empty list writes no file in either case.
        EXPECT_FALSE(QFile::exists(file())) << schedule;
        // Unloading makes the next show build the window again over the changed state.
        window->unload();
    }
}

// Each header click flips OrderType. Columns that sort use the new order, while Task and
// ResourcesUsed only flip it; the steps share one window, so each one starts from the order the
// step before left.
TEST_F(CurrentOpsWindow, HeaderClicksFlipTheOrderAndSortOnlyTheirColumns)
{
    registry.show(Window::frmCurrentOps);
    using namespace CurrentOpsColumn;
    // The column clicked, the OrderType expected after the click and the work orders expected top
    // to bottom.
    struct Step
    {
        int column;
        int order;
        QStringList ids;
    };
    const Step steps[] = {
        {FinishText, 1, {"WO-4", "WO-1", "WO-3"}}, // latest first, by the date and not the text
        {FinishText, 0, {"WO-3", "WO-1", "WO-4"}},
        {WorkOrderId, 1, {"WO-4", "WO-3", "WO-1"}},
        {Task, 0, {"WO-4", "WO-3", "WO-1"}}, // flips without sorting
        {WorkOrderId, 1, {"WO-4", "WO-3", "WO-1"}},
        {Row, 0, {"WO-1", "WO-3", "WO-4"}},
        {ResourcesUsed, 1, {"WO-1", "WO-3", "WO-4"}},
        {DueText, 0, {"WO-4", "WO-1", "WO-3"}}, // due 4600, 7200, 10800 seconds
    };
    for (const Step& step : steps) {
        // The header signal is emitted directly, as a click on the grid would emit it.
        emit grid().headerClicked(step.column);
        EXPECT_EQ(window->OrderType, step.order) << step.column;
        // After the Row click the order is WO-1, WO-3, WO-4 again, because the # values keep the
        // rows' first order.
        EXPECT_EQ(column(WorkOrderId), step.ids) << step.column;
    }
}

// The task text is "10 - " plus a 65-character label, 70 characters in all. The finish-time click
// sorts latest first, and the saved file must follow that order, with each task cut or padded to
// 45 characters.
TEST_F(CurrentOpsWindow, FileFollowsTheShownOrderAndCutsTheTaskTo45Characters)
{
    const QString longLabel = QStringLiteral("10 - ") + QString(60, u'x');
    o.f.op(3, 1).OpLabel = longLabel;
    registry.show(Window::frmCurrentOps);
    // OrderType goes from 0 to 1, so the rows become WO-4 (100000), WO-1 (18000) and WO-3 (9000).
    emit grid().headerClicked(CurrentOpsColumn::FinishText);
    EXPECT_EQ(window->table().text(2, CurrentOpsColumn::Task),
              QStringLiteral("10 - ") + longLabel); // WO-3, finished first
    click("cmdSaveSched");
    const QStringList out = fileLines();
    // One header line and three rows.
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0], QStringLiteral("Work Order ID,Operation,Finish Time,Resources Used,Due Date"));
    const GridTable& t = window->table();
    for (int row = 0; row < 3; ++row) {
        // left(45) cuts the 70-character task, and leftJustified pads shorter tasks with blanks to
        // the same 45.
        const QString task = t.text(row, CurrentOpsColumn::Task).left(45).leftJustified(45, u' ');
        // Task and resources are quoted; the id, finish and due texts are not.
        EXPECT_EQ(out[row + 1], QStringLiteral("%1,\"%2\",%3,\"%4\",%5")
                                    .arg(t.text(row, CurrentOpsColumn::WorkOrderId), task,
                                         t.text(row, CurrentOpsColumn::FinishText),
                                         t.text(row, CurrentOpsColumn::ResourcesUsed),
                                         t.text(row, CurrentOpsColumn::DueText)));
    }
    // In job order WO-1 would come first, so WO-4 here shows that the shown order was saved.
    EXPECT_TRUE(out[1].startsWith(QStringLiteral("WO-4,")));
}

// For each main-window size the window is shown inside it, laid out and grabbed. It is unloaded
// after each size, so the second size lays it out afresh.
TEST_F(CurrentOpsWindow, LooksWholeOverSmallAndLargeMainWindows)
{
    WindowGrabs grabs;
    auto& main = registry.add(std::make_unique<mdifrmMain>(s, registry, ShellServices{}));
    main.load();
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        main.view()->resize(size);
        main.view()->show();
        registry.show(Window::frmCurrentOps);
        // Processing events lets the layout run before the sizes are read.
        QCoreApplication::processEvents();
        // The window's outer frame must fit within the main window's width.
        EXPECT_LE(window->outerWidget()->width(), size.width());
        EXPECT_GT(grid().height(), 0);
        grabs.save(main.view(), QStringLiteral("frmCurrentOps_%1").arg(size.width()));
        window->unload();
    }
}

} // namespace
