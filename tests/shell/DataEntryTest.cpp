// Data entry in the Data Input window: keys go to the current cell, entries that do not
// fit a field are refused naming the field and the work order, and a refused entry
// stops the command that would have used it.
#include "ShellFixture.h"
#include "common/TableColumns.h"
#include "gui/GridView.h"
#include "shell/frmFileInput.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
// Short name for the Data Input window in control lookups.
constexpr Window Input = Window::frmFileInput;

class DataEntryTest : public ShellTest
{
protected:
    DataEntryTest()
    {
        // Three work orders with priorities 5, 9 and 2 and quantities 10, 20 and 2.
        loader = [](ProgramState& s) {
            // Sets the third field to -1 for the first two work orders and 0 for WO-B. The
            // checkbox test reads these as checked and unchecked in the Select column.
            fillJobs(s,
                     {{1, QStringLiteral("WO-C"), -1, 5, QString(), QStringLiteral("03/01/24")},
                      {2, QStringLiteral("WO-A"), -1, 9},
                      {3, QStringLiteral("WO-B"), 0, 2}},
                     {2, 1, 1});
            // Sets the quantities by row: 10 for row 0, 20 for row 1 and 2 for row 2.
            for (int r = 0; r < 3; ++r)
                s.JobTable.setValue(r, JobColumn::Qty, QVariant(double(r == 2 ? 2 : 10 * (r + 1))));
            // Marks the input as collected, as a real load would.
            s.InputCollected = TruthTrue;
            return true;
        };
        registerWindows();
        window<frmFileInput>().show();
        window<frmFileInput>().view()->resize(1100, 600);
    }
    GridView& jobs() { return *window<frmFileInput>().jobGrid(); }
    GridView& operations() { return *window<frmFileInput>().operationGrid(); }
    // Scrolls the cell into view first, so its visual rect is on screen when the click lands.
    void click(GridView& grid, int row, int column)
    {
        grid.scrollTo(grid.gridModel().index(row, column));
        const QPoint at = grid.visualRect(grid.gridModel().index(row, column)).center();
        // Apart in time, so that two clicks never make a double click.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at, 300);
    }
    // The first key reaches the grid, the rest the editor it opened.
    void type(GridView& grid, const QString& keys, bool finish = true)
    {
        for (QChar k : keys) {
            QWidget* editor = grid.indexWidget(grid.currentIndex());
            QTest::keyClick(editor ? editor : static_cast<QWidget*>(&grid), k.toLatin1());
        }
        // Return commits the editor. With finish false the editor stays open, as
        // ARefusedEntryStopsSaveAndSchedule needs.
        if (QWidget* editor = grid.indexWidget(grid.currentIndex()); editor && finish)
            QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    // Lets the grids show what waited for their editors to close.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    // Sets the text straight through the model in the edit role, bypassing any editor. Returns
    // whether the model took it.
    bool enter(GridView& grid, int row, int column, const QString& text)
    {
        const bool taken = grid.gridModel().setData(grid.gridModel().index(row, column), text, Qt::EditRole);
        settle();
        return taken;
    }
};
} // namespace

TEST_F(DataEntryTest, TypingIntoASelectedCellEditsThatCell)
{
    click(jobs(), 0, JobColumn::Priority);
    // The second click lands on the current cell, where the typed keys must edit this cell and not
    // start a search.
    click(jobs(), 0, JobColumn::Priority); // already selected: the keys must stay here
    type(jobs(), QStringLiteral("20"));
    EXPECT_EQ(jobs().currentRow(), 0);
    // Only row 0 changes; rows 1 and 2 keep their priorities 9 and 2.
    EXPECT_EQ(state.JobTable.number(0, JobColumn::Priority), 20.0);
    EXPECT_EQ(state.JobTable.number(2, JobColumn::Priority), 2.0);
    EXPECT_EQ(state.JobTable.number(1, JobColumn::Priority), 9.0);
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();

    // The locked Work Order ID takes no keys, and no search moves the current row.
    click(jobs(), 1, JobColumn::Id);
    QTest::keyClicks(&jobs(), QStringLiteral("WO-B"));
    EXPECT_EQ(jobs().currentRow(), 1);
}

TEST_F(DataEntryTest, EntriesThatDoNotFitAreRefusedNamingTheFieldAndWorkOrder)
{
    struct Case
    {
        bool operationGrid;
        int column;
        const char* entry;
        const char* message;
    };
    // Dates are read month first: "02/28/27" is taken below and "31/02/27" is refused. Priority
    // must fit -32768 to 32767, and Batch Type 0 to 2.
    const Case cases[] = {
        {false, JobColumn::Qty, "abc", "Qty of work order WO-C: \"abc\" is not a number"},
        {false, JobColumn::Qty, "-5", "Qty of work order WO-C: \"-5\" is not more than 0"},
        {false, JobColumn::Qty, "", "Qty of work order WO-C: a value is needed"},
        {false, JobColumn::Priority, "40000",
         "Priority of work order WO-C: \"40000\" is not between -32768 and 32767"},
        {false, JobColumn::ReleaseDate, "31/02/27",
         "Release Date of work order WO-C: \"31/02/27\" is not a date"},
        {false, JobColumn::Revenue, "lots", "Revenue of work order WO-C: \"lots\" is not a number"},
        {true, OperationColumn::CycleTime, "fast",
         "Cycle Time of operation 10 of work order WO-C: \"fast\" is not a number"},
        {true, OperationColumn::BatchType, "3",
         "Batch Type of operation 10 of work order WO-C: \"3\" is not between 0 and 2"},
    };
    // Each refused entry leaves the stored value as it was and records exactly one message ending
    // "; the cell keeps its value.".
    for (const Case& c : cases) {
        ui.messages.clear();
        GridView& grid = c.operationGrid ? operations() : jobs();
        GridTable& table = c.operationGrid ? state.OperationTable : state.JobTable;
        const QVariant before = table.value(0, c.column);
        EXPECT_FALSE(enter(grid, 0, c.column, QString::fromLatin1(c.entry))) << c.entry;
        EXPECT_EQ(table.value(0, c.column), before) << c.entry;
        EXPECT_EQ(ui.messageTexts(),
                  QStringList{QString::fromLatin1(c.message) + QStringLiteral("; the cell keeps its value.")})
            << c.entry;
    }
    // What fits is taken as its kind: numbers as numbers, dates as dates.
    EXPECT_TRUE(enter(jobs(), 0, JobColumn::Qty, QStringLiteral("12.5")));
    EXPECT_EQ(state.JobTable.value(0, JobColumn::Qty), QVariant(12.5));
    EXPECT_TRUE(enter(jobs(), 0, JobColumn::ReleaseDate, QStringLiteral("02/28/27")));
    // A date that fits is stored as a QDateTime, not as its text.
    EXPECT_EQ(state.JobTable.value(0, JobColumn::ReleaseDate).typeId(), QMetaType::QDateTime);
    // An empty date is taken and clears the cell to null.
    EXPECT_TRUE(enter(jobs(), 0, JobColumn::ReleaseDate, QString()));
    EXPECT_TRUE(state.JobTable.value(0, JobColumn::ReleaseDate).isNull());
}

TEST_F(DataEntryTest, ARefusedEntryStopsSaveAndSchedule)
{
    // Counts saves instead of writing anything.
    int saves = 0;
    services.saveJobBasicInfo = [&saves](ProgramState&) {
        ++saves;
        return true;
    };
    window<frmFileInput>().setServices(services);
    auto* save = control<QPushButton>(Input, QStringLiteral("cmdSaveBasicJobInfo"));

    click(jobs(), 1, JobColumn::Qty);
    // The editor still holds "abc" when Save is clicked, so the click must commit it. The refusal
    // stops the save.
    type(jobs(), QStringLiteral("abc"), false); // still in the editor when Save is clicked
    save->click();
    EXPECT_EQ(saves, 0);
    // Row 1 keeps its quantity of 20.
    EXPECT_EQ(state.JobTable.number(1, JobColumn::Qty), 20.0);
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral(
                  "Qty of work order WO-A: \"abc\" is not a number; the cell keeps its value.")});
    // The refused editor is already closed, so the second click saves the kept value.
    save->click(); // mended: the save runs
    EXPECT_EQ(saves, 1);

    click(jobs(), 1, JobColumn::Qty);
    type(jobs(), QStringLiteral("0"), false);
    // The open editor holding "0" is committed first; its refusal makes CommitAndSchedule return
    // false.
    EXPECT_FALSE(window<frmFileInput>().CommitAndSchedule());
    EXPECT_EQ(ui.lastMessage(),
              QStringLiteral("Qty of work order WO-A: \"0\" is not more than 0; the cell keeps "
                             "its value."));
}

TEST_F(DataEntryTest, SelectAndSameResourceAreCheckBoxes)
{
    GridModel& m = jobs().gridModel();
    // Row 0 was loaded with -1 and shows checked; row 2, loaded with 0, shows unchecked.
    EXPECT_EQ(m.data(m.index(0, JobColumn::Select), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(m.data(m.index(2, JobColumn::Select), Qt::CheckStateRole).value<Qt::CheckState>(),
              Qt::Unchecked);
    // The checkbox column shows no text, only a check state.
    EXPECT_EQ(m.data(m.index(0, JobColumn::Select), Qt::DisplayRole), QVariant());
    click(jobs(), 2, JobColumn::Select);
    // Clicking row 2's box stores -1 and makes row 2 current.
    EXPECT_EQ(state.JobTable.value(2, JobColumn::Select), QVariant(-1));
    EXPECT_EQ(jobs().currentRow(), 2);
    // Space on the current row toggles it back to 0.
    QTest::keyClick(&jobs(), Qt::Key_Space);
    EXPECT_EQ(state.JobTable.value(2, JobColumn::Select), QVariant(0));

    GridModel& ops = operations().gridModel();
    EXPECT_TRUE(ops.flags(ops.index(0, OperationColumn::SameResource)) & Qt::ItemIsUserCheckable);
    click(operations(), 1, OperationColumn::SameResource);
    // Clicking row 1's box also stores -1 in the operation table.
    EXPECT_EQ(state.OperationTable.value(1, OperationColumn::SameResource), QVariant(-1));
}
