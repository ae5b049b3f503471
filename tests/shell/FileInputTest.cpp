/*
 * Drives the work order input window through its real widgets against a shared program state
 * filled by a fake loader, checking its grids, sorting, pickers, document opening, operation
 * deletion, closing and saved layouts. Each time the window loads, the fixture's loader fills
 * three work orders and their operations and then runs the test's onLoad hook, so a test sets
 * onLoad before open() to change what the window reads. Helpers click header sections and cell
 * buttons at computed positions, and read the job table's Row Index column so orderings are
 * checked on the state rather than on the view. Date and list picks are queued on ui before the
 * action that asks for them, and an empty date queue behaves as a cancelled pick.
 */
#include "ShellFixture.h"
#include "gui/GridView.h"
#include "shell/frmFileInput.h"
#include "shell/frmOptions.h"
#include "shell/frmPartImage.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
constexpr Window Input = Window::frmFileInput;

class FileInputTest : public ShellTest
{
protected:
    // The loader captures this and reads onLoad only when called, so a test body can still set
    // onLoad or replace loader after construction and before open().
    FileInputTest()
    {
        // Three work orders, Row Index 1..3, with 3, 1 and 2 operations.
        loader = [this](ProgramState& s) {
            // Operation counts 3, 1 and 2 give operation rows 0..2 to Row Index 1, row 3 to Row
            // Index 2 and rows 4..5 to Row Index 3, which is the JobOpRowEnds {0, 3, 4, 6} checked
            // later; the third field of each job is the Select value, with -1 on WO-A and WO-B.
            fillJobs(s,
                     {{1, QStringLiteral("WO-C"), 0, 5, QString(), QStringLiteral("03/01/24")},
                      {2, QStringLiteral("WO-A"), -1, 9, QStringLiteral("01/10/24 08:00 AM"), QString()},
                      {3, QStringLiteral("WO-B"), -1, 2}},
                     {3, 1, 2});
            s.InputCollected = TruthTrue;
            // Runs after the fill, so a hook can overwrite any loaded value before the window
            // reads it.
            if (onLoad)
                onLoad(s);
            return true;
        };
    }

    // Registers the windows only on the first call, so reopening after an unload reuses the same
    // registry and counts a second load.
    frmFileInput& open()
    {
        if (!registry.find(Input))
            registerWindows();
        auto& w = window<frmFileInput>();
        // A fixed clock makes the default start time and its day name the same on every run.
        w.setClock([] { return toSerial(2024, 3, 8, 10, 0); });
        w.show();
        // A fixed view size keeps header sections and cell buttons at reproducible positions for
        // the mouse helpers.
        w.view()->resize(1100, 600);
        return w;
    }
    GridView& jobs() { return *window<frmFileInput>().jobGrid(); }
    GridView& operations() { return *window<frmFileInput>().operationGrid(); }
    std::vector<int> rowIndices()
    {
        std::vector<int> out;
        for (int r = 0; r < state.JobTable.rowCount(); ++r)
            out.push_back(state.JobTable.value(r, JobColumn::RowIndex).toInt());
        return out;
    }
    void clickHeader(int column)
    {
        QHeaderView* header = jobs().horizontalHeader();
        // Aims at the middle of the section's visible extent, which is already shifted by
        // horizontal scrolling.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        // Guards against hitting a neighbouring or hidden section; as a fatal assertion in a void
        // helper it ends only this helper, and the test records the failure.
        ASSERT_EQ(header->logicalIndexAt(at), column);
        // Apart in time, so that two clicks never make a double click.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at, 300);
    }
    void clickCellButton(int row, int column)
    {
        // Scrolls first, because a cell outside the viewport has no button rectangle.
        jobs().scrollTo(jobs().gridModel().index(row, column));
        const QRect r = jobs().cellButtonRect(row, column);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(jobs().viewport(), Qt::LeftButton, {}, r.center());
    }

    // Empty by default, so the loader fills only the three standard work orders.
    std::function<void(ProgramState&)> onLoad;
};
} // namespace

TEST_F(FileInputTest, LoadListsWorkOrdersAndOperations)
{
    open();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(jobs().model()->rowCount(), 3);
    // Six operation rows are the sum of the operation counts 3, 1 and 2.
    EXPECT_EQ(operations().model()->rowCount(), 6);
    EXPECT_EQ(jobs().objectName(), QStringLiteral("TDBGJobBasicInfo"));
    EXPECT_EQ(operations().objectName(), QStringLiteral("TDBGJobTimes"));
    EXPECT_EQ(jobs().model()->headerData(18, Qt::Horizontal).toString(), QStringLiteral("Saler Order"));
    EXPECT_EQ(jobs().model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Demand Rate /Hr"));
    // Columns 0, 1, 5, 6 and 10 to 14 are the ones the window hides out of twenty.
    for (int c = 0; c < 20; ++c)
        EXPECT_EQ(jobs().isColumnHidden(c), (c <= 1 || c == 5 || c == 6 || (c >= 10 && c <= 14))) << c;
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(operations().isColumnHidden(c), c == 6 || c == 7 || c == 11) << c;
    EXPECT_FALSE(jobs().model()->flags(jobs().model()->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(jobs().model()->flags(jobs().model()->index(0, 4)) & Qt::ItemIsEditable);
    EXPECT_FALSE(operations().model()->flags(operations().model()->index(0, 13)) & Qt::ItemIsEditable);
    EXPECT_EQ(jobs().currentRow(), 0);
    EXPECT_EQ(operations().currentRow(), 0);
    EXPECT_FALSE(control<QLabel>(Input, QStringLiteral("lblWait"))->isVisibleTo(jobs().window()));
    for (const char* hidden : {"txtCycleCount", "txtMultiplier", "chkProductionLeveling", "chkRandomTimes",
                               "cmdSaveAllProjects", "cmdFileInput", "cmdRandom"})
        EXPECT_FALSE(control<QWidget>(Input, QLatin1String(hidden))->isVisibleTo(jobs().window())) << hidden;
    EXPECT_EQ(control<QPushButton>(Input, QStringLiteral("cmdCommit"))->text(), QStringLiteral("&Schedule"));
    // The cycle count text is filled in by the window although the loader never sets it.
    EXPECT_EQ(state.CycleCountText, QStringLiteral("10"));
    EXPECT_EQ(ui.statusPanels.value(2), QString());
}

TEST_F(FileInputTest, FailedLoadLeavesOneEmptyRow)
{
    // Without a loader the load fails, and the window must still leave usable one-row grids and
    // release the busy pointer, which busyDepth 0 shows.
    loader = nullptr;
    open();
    EXPECT_EQ(jobs().model()->rowCount(), 1);
    EXPECT_EQ(operations().model()->rowCount(), 1);
    EXPECT_EQ(state.InputCollected, TruthFalse);
    EXPECT_EQ(ui.busyDepth, 0);
    // The window's own tables are created empty with their columns.
    EXPECT_EQ(state.ResourceTable.columnCount(), 13);
    EXPECT_EQ(state.GroupScheduleTable.columnCount(), 12);
    EXPECT_EQ(state.PrevPlanCompletionTable.columnCount(), 4);
    EXPECT_EQ(state.JobLinkTable.columnCount(), 2);
    EXPECT_EQ(state.JobDateOverrideTable.columnCount(), 3);
    // A single 0 means no work order owns any operation row.
    EXPECT_EQ(state.JobOpRowEnds, std::vector<int>{0});
}

TEST_F(FileInputTest, HeaderClicksAlternateTheOrderAndKeepSelectedFirst)
{
    open();
    // Selected rows (Select -1) always come first, then the chosen order applies within each
    // group: descending priority puts WO-A (9) before WO-B (2), then the unselected WO-C.
    clickHeader(4); // Priority, first click descending
    EXPECT_EQ(window<frmFileInput>().sortOrder(), 1);
    EXPECT_EQ(rowIndices(), (std::vector<int>{2, 3, 1}));
    clickHeader(4);
    // Ascending priority within the selected rows gives WO-B (2), WO-A (9), then WO-C.
    EXPECT_EQ(rowIndices(), (std::vector<int>{3, 2, 1}));
    clickHeader(2); // Work Order ID, the order flips whichever column
    // The order flips on each click whichever column is clicked, so this click is descending: by
    // ID WO-B before WO-A, with WO-C still last.
    EXPECT_EQ(rowIndices(), (std::vector<int>{3, 2, 1}));
    clickHeader(2);
    EXPECT_EQ(rowIndices(), (std::vector<int>{2, 3, 1}));
    clickHeader(3); // Select alone, descending: unselected first
    // On the Select column alone the unselected WO-C (Row Index 1) leads, and the two selected
    // rows keep their earlier relative order.
    EXPECT_EQ(rowIndices(), (std::vector<int>{1, 2, 3}));
    // Every click makes the first row current and moves the operations to it.
    EXPECT_EQ(jobs().currentRow(), 0);
    EXPECT_EQ(operations().currentRow(), 0);
    clickHeader(4);
    EXPECT_EQ(rowIndices(), (std::vector<int>{3, 2, 1}));
    // Ascending again puts Row Index 3 in job row 0, and its first operation row is 4.
    EXPECT_EQ(operations().currentRow(), 4); // WO-B owns rows 4..5
}

TEST_F(FileInputTest, SelectingAWorkOrderMovesToItsFirstOperation)
{
    open();
    // Row Index 2's only operation is operation row 3, because JobOpRowEnds is {0, 3, 4, 6}.
    jobs().setCurrentRow(1); // Row Index 2: operation row 3
    EXPECT_EQ(operations().currentRow(), 3);
    jobs().setCurrentRow(2);
    EXPECT_EQ(operations().currentRow(), 4);
    // A row whose Row Index is unusable leaves the operation grid where it is.
    state.JobTable.setValue(0, JobColumn::RowIndex, QStringLiteral("x"));
    jobs().setCurrentRow(0);
    EXPECT_EQ(operations().currentRow(), 4);
}

TEST_F(FileInputTest, DateCellButtonsGoThroughThePicker)
{
    open();
    // Release Date of row 0 holds no date: a cancelled pick writes 01/01/2010.
    clickCellButton(0, JobColumn::ReleaseDate);
    // With no answer queued the picker returns nothing.
    EXPECT_EQ(state.readDate(state.JobTable.value(0, JobColumn::ReleaseDate)), toSerial(2010, 1, 1));
    // Row 1 holds a date: cancelling keeps it.
    clickCellButton(1, JobColumn::ReleaseDate);
    EXPECT_EQ(state.readDate(state.JobTable.value(1, JobColumn::ReleaseDate)), toSerial(2024, 1, 10, 8, 0));
    // A chosen date is stored as a date.
    ui.dateAnswers.push_back(toSerial(2024, 5, 2, 14, 30));
    clickCellButton(0, JobColumn::DueDate);
    EXPECT_EQ(state.readDate(state.JobTable.value(0, JobColumn::DueDate)), toSerial(2024, 5, 2, 14, 30));
    // Display column 8 shows the stored serial in month-first form with a 12-hour clock.
    EXPECT_EQ(jobs().gridModel().cellDisplayText(0, 8), QStringLiteral("05/02/24 02:30 PM"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileInputTest, PartNumberOpensItsDocument)
{
    const QString pdf = writeProgramFile(QStringLiteral("drawing.pdf"), "%PDF");
    const QString image = writeProgramFile(QStringLiteral("drawing.png"), "png");
    open();
    // The padding spaces show that the path is trimmed before the file is looked up.
    state.JobTable.setValue(0, JobColumn::PartNumber, QStringLiteral("  ") + pdf + QStringLiteral(" "));
    state.JobTable.setValue(1, JobColumn::PartNumber, folder.filePath(QStringLiteral("missing.pdf")));
    state.JobTable.setValue(2, JobColumn::PartNumber, image);
    jobs().refresh();
    clickCellButton(0, JobColumn::PartNumber);
    EXPECT_EQ(openedDocuments, QStringList{pdf});
    clickCellButton(1, JobColumn::PartNumber); // no such file: nothing
    // The picture window stays unloaded, so a missing file opens neither a viewer nor a picture.
    EXPECT_FALSE(registry.isLoaded(Window::frmPartImage));
    clickCellButton(2, JobColumn::PartNumber); // a picture: the picture window, not the viewer
    EXPECT_EQ(openedDocuments.size(), 1);
    // Its content is no picture: the window opens empty.
    auto& picture = window<frmPartImage>();
    EXPECT_TRUE(picture.isLoaded());
    EXPECT_EQ(picture.PrtFileName, image);
    // The file holds the text "png", so it exists by name but does not load as an image.
    EXPECT_FALSE(picture.blnFileExists);
    EXPECT_TRUE(ui.messages.empty());

    // The document opener lives on the options window and is looked up there when a document is
    // opened.
    window<frmOptions>().setDocumentOpener([](const QString&) { return false; });
    clickCellButton(0, JobColumn::PartNumber);
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in loading PDF file: \r\n") + pdf);
    // A new document unloads the picture window before it tries to open, so the picture closes
    // even when opening fails.
    EXPECT_FALSE(picture.isLoaded()); // another document closes the picture first
}

TEST_F(FileInputTest, DeletingTheOnlyOperationIsRefused)
{
    open();
    // Deleting row 3 would leave work order 2 with no operation, so the row count and the row ends
    // stay as loaded.
    operations().setCurrentRow(3); // the only operation of work order 2
    QTest::keyClick(&operations(), Qt::Key_Delete);
    EXPECT_EQ(state.OperationTable.rowCount(), 6);
    EXPECT_EQ(state.JobOpRowEnds, (std::vector<int>{0, 3, 4, 6}));

    operations().clearSelection();
    operations().setCurrentRow(1); // one of three
    QTest::keyClick(&operations(), Qt::Key_Delete);
    EXPECT_EQ(state.OperationTable.rowCount(), 5);
    // Removing one of work order 1's three rows shifts every later end down by one, from {0, 3, 4,
    // 6} to {0, 2, 3, 5}.
    EXPECT_EQ(state.JobOpRowEnds, (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(operations().model()->rowCount(), 5);
}

TEST_F(FileInputTest, ClosingAsksFirst)
{
    frmFileInput& w = open();
    // A no answer keeps the window loaded and the collected input flagged true.
    ui.yesNoAnswers = {false};
    w.view()->close();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(ui.questions, QStringList{QStringLiteral("Do you want to close this window?")});
    EXPECT_EQ(state.InputCollected, TruthTrue);
    ui.yesNoAnswers = {true};
    w.view()->close();
    EXPECT_FALSE(w.isLoaded());
    // Unloading clears the flag so the next open runs the loader again.
    EXPECT_EQ(state.InputCollected, TruthFalse);
    // Opening it again reads the input again.
    open();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(state.InputCollected, TruthTrue);
}

TEST_F(FileInputTest, DayFirstOptionRewritesTheStartTime)
{
    // The hook runs inside the load, so the window already sees the day-first setting when it
    // writes the start time.
    onLoad = [](ProgramState& s) { s.setDayFirst(true); }; // USDateFormat 0 in the database
    open();
    EXPECT_EQ(control<QLineEdit>(Input, QStringLiteral("txtStartTime"))->text(),
              QStringLiteral(" 08/03/24 04:00 PM "));
    EXPECT_EQ(state.StartTimeText, QStringLiteral(" 08/03/24 04:00 PM "));
    EXPECT_EQ(control<QLineEdit>(Input, QStringLiteral("txtStartDay"))->text(), QStringLiteral("Fri"));
    EXPECT_EQ(state.ScheduleStart, toSerial(2024, 3, 8, 16, 0));
}

TEST_F(FileInputTest, StartTimeBoxFollowsItsText)
{
    open();
    auto* start = control<QLineEdit>(Input, QStringLiteral("txtStartTime"));
    auto* day = control<QLineEdit>(Input, QStringLiteral("txtStartDay"));
    EXPECT_EQ(start->text(), QStringLiteral(" 03/08/24 04:00 PM "));
    start->setText(QStringLiteral("03/10/24 08:00 AM"));
    EXPECT_EQ(day->text(), QStringLiteral("Sun"));
    start->setText(QStringLiteral("not a date"));
    // Unparsable text leaves the day name as it was, yet the state still takes the raw text.
    EXPECT_EQ(day->text(), QStringLiteral("Sun"));
    EXPECT_EQ(state.StartTimeText, QStringLiteral("not a date"));
    // A double click picks a date; the box is not a date, so the picker opens on the default.
    ui.dateAnswers.push_back(toSerial(2024, 3, 12, 9, 0));
    QTest::mouseDClick(start, Qt::LeftButton);
    EXPECT_EQ(start->text(), QStringLiteral(" 03/12/24 09:00 AM "));
    EXPECT_EQ(day->text(), QStringLiteral("Tue"));
    // The date queue is empty again, so this pick is cancelled and the box is left alone.
    QTest::mouseDClick(start, Qt::LeftButton); // cancelled: unchanged
    EXPECT_EQ(start->text(), QStringLiteral(" 03/12/24 09:00 AM "));
}

TEST_F(FileInputTest, SavedLayoutOneRenamesHidesAndResizes)
{
    onLoad = [](ProgramState& s) {
        // Entries 1..ColumnCount are read, so index 0 of each list is never used.
        GridDesignRecord& d = s.GridDesigns[1];
        d.ColumnCount = 4;
        d.ColumnNum = {0, 5, 15, 17, 25};
        d.ColumnName = QStringList{QString(), QStringLiteral("Penalty!"), QStringLiteral("Client"), QString(),
                                   QStringLiteral("Beyond")};
        d.ColumnWidth = {0.0f, 900.0f, 3000.0f, 0.0f, 900.0f};
        d.Visibility = {false, true, true, false, true};
    };
    open();
    // Entry 1 asks to show and rename column 5, but the window hides that column, so the entry is
    // skipped and the caption stays "Penalty".
    EXPECT_TRUE(jobs().isColumnHidden(5)); // the window hides it
    EXPECT_EQ(jobs().model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Penalty"));
    EXPECT_EQ(jobs().model()->headerData(15, Qt::Horizontal).toString(), QStringLiteral("Client"));
    // 3000 twips is about two inches, so the width reaches at least 200 pixels at a 96 dpi or
    // denser screen.
    EXPECT_EQ(jobs().column(15)->widthTwips, 3000);
    EXPECT_EQ(jobs().columnWidth(15), jobs().designedWidth(15));
    EXPECT_GE(jobs().columnWidth(15), 200);
    // Entry 4 names column 25, past the twenty job columns, and is skipped without effect.
    EXPECT_TRUE(jobs().isColumnHidden(17));
}

TEST_F(FileInputTest, PriorityByDueDateBoxShowsTheOptionOfThePreviousLoad)
{
    onLoad = [](ProgramState& s) { s.PriorityByDueDate = 1; };
    frmFileInput& w = open();
    // The box shows the option kept from the previous load, and the first load has none, so it
    // starts unchecked even though this load sets PriorityByDueDate.
    EXPECT_FALSE(control<QCheckBox>(Input, QStringLiteral("chkDueDatePriority"))->isChecked());
    ui.yesNoAnswers = {true};
    w.unload();
    open();
    // After one load has run, the reopened window reflects that load's value.
    EXPECT_TRUE(control<QCheckBox>(Input, QStringLiteral("chkDueDatePriority"))->isChecked());
    EXPECT_TRUE(state.DueDatePriorityChecked);
}

TEST_F(FileInputTest, LocateMakesTheChosenWorkOrderCurrent)
{
    // WO-A and WO-B share an ID: the list hands back the chosen row's own Row Index.
    onLoad = [](ProgramState& s) { s.JobTable.setValue(1, JobColumn::Id, QStringLiteral("WO-B")); };
    open();
    // Item 3 is Row Index 3 in job row 2 and item 2 is Row Index 2 in job row 1; no pick falls
    // back to item 1, which is job row 0.
    const std::pair<std::optional<int>, int> picks[] = {{3, 2}, {2, 1}, {std::nullopt, 0}}; // none: item 1
    for (const auto& [item, row] : picks) {
        ui.pickAnswers.push_back(item);
        control<QPushButton>(Input, QStringLiteral("cmdLocateJob"))->click();
        EXPECT_EQ(state.LocateItemType, 1);
        EXPECT_EQ(jobs().currentRow(), row) << item.value_or(0);
    }
}

TEST_F(FileInputTest, PublicMethodsSortAndRefresh)
{
    frmFileInput& w = open();
    w.SortJobsByPriority();
    // Sorting by priority here matches an ascending priority click: selected WO-B and WO-A first,
    // then WO-C.
    EXPECT_EQ(rowIndices(), (std::vector<int>{3, 2, 1}));
    state.JobTable.appendRows(1);
    // The request goes through the state's window requests rather than the window object, and the
    // grid rereads the table to show the appended row.
    state.windows().refreshJobGrid();
    EXPECT_EQ(jobs().model()->rowCount(), 4);
}
