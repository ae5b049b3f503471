// The shell over the demo shop database: start-up loads the remembered database and
// the Data Input window shows it with the saved layout; closing closes the database.
#include "ShellFixture.h"
#include "data/InputConnection.h"
#include "gui/GridView.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/TempDatabase.h"

#include <QLabel>

namespace {
// Runs the shell over the demo shop script in a temporary database and counts loads and database
// closes.
class DemoShopTest : public ShellTest
{
protected:
    DemoShopTest()
    {
        // The schema and rows come from the demo shop script.
        db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
        // The remembered-database file is written to and read from the program folder, so the
        // folder is set to the database's folder first.
        state.setProgramFolder(db.folder());
        EXPECT_TRUE(WriteRememberedInputFile(state, db.path()));
        // Each service wraps the real one and only adds a count; loads and databaseCloses are
        // counted here.
        ShellServices real = defaultShellServices();
        services.loadInputFile = [this, real](ProgramState& s) {
            ++loads;
            return real.loadInputFile(s);
        };
        services.closeInputDatabase = [this, real](ProgramState& s) {
            ++databaseCloses;
            real.closeInputDatabase(s);
        };
    }
    TempDatabase db;
};
} // namespace

TEST_F(DemoShopTest, StartUpLoadsTheRememberedDatabase)
{
    registerWindows();
    auto& main = window<mdifrmMain>();
    // Loading the main window reads the remembered file and loads that database.
    main.load();
    ASSERT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    // Status panel 2 shows the path of the loaded database.
    EXPECT_EQ(main.statusPanel(2), db.path());

    auto& input = window<frmFileInput>();
    GridView& jobs = *input.jobGrid();
    EXPECT_GT(state.JobTable.rowCount(), 0);
    EXPECT_EQ(jobs.model()->rowCount(), state.JobTable.rowCount());
    EXPECT_EQ(input.operationGrid()->model()->rowCount(), state.OperationTable.rowCount());
    // The wait label must be hidden once the load is done.
    EXPECT_FALSE(control<QLabel>(Window::frmFileInput, QStringLiteral("lblWait"))->isVisibleTo(main.view()));
    EXPECT_EQ(ui.busyDepth, 0);

    // Layout 1: column 1 stays hidden (the window hides it), 2 and 16 are renamed.
    EXPECT_TRUE(jobs.isColumnHidden(1));
    EXPECT_EQ(jobs.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Work Order"));
    // The saved width of column 2 is 1200 twips; the shown width equals its designed width and is
    // at least 80 pixels.
    EXPECT_EQ(jobs.column(2)->widthTwips, 1200);
    EXPECT_EQ(jobs.columnWidth(2), jobs.designedWidth(2));
    EXPECT_GE(jobs.columnWidth(2), 80);
    EXPECT_EQ(jobs.model()->headerData(16, Qt::Horizontal).toString(), QStringLiteral("Part No."));

    // The first work order's operations are current.
    EXPECT_EQ(jobs.currentRow(), 0);
    // RowIndex starts at 1, so the work order's entry in JobOpRowEnds is at first - 1; for
    // RowIndex 1, that is JobOpRowEnds[0].
    const int first = state.JobTable.value(0, JobColumn::RowIndex).toInt();
    ASSERT_GE(first, 1);
    EXPECT_EQ(input.operationGrid()->currentRow(), state.JobOpRowEnds[first - 1]);

    // Closing the main window closes the database once and leaves no connection.
    main.view()->close();
    EXPECT_EQ(databaseCloses, 1);
    EXPECT_EQ(state.InputDbConnection, nullptr);
}
