/*
 * Drives a GridView bound to a GridTable, or to rows served by a callback, through its model,
 * selection model, signals and simulated mouse input, and checks what reaches the table and the
 * view. The Grid fixture builds a 3 by 4 table whose first row holds a number, a date-time, a text
 * and a boolean. It binds the table, then sizes and shows the view so that visual rects and clicks
 * have a real layout. Most tests edit through view.gridModel() and read the result back from the
 * table, so the model is the path between the two.
 */
#include "gui/GridView.h"
#include "common/DateTime.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {
struct Grid : ::testing::Test
{
    // Three rows by four columns, so the row 9 and the columns 4 and -1 used later fall outside
    // it.
    GridTable table{3, 4};
    GridView view;
    Grid()
    {
        table.setValue(0, 0, 12.5);
        // The date-time goes through the serial form and back; the first test expects it to
        // display as "03/08/24 03:00 PM".
        table.setValue(0, 1, fromSerial(toSerial(2024, 3, 8, 15, 0)));
        table.setValue(0, 2, QStringLiteral("text"));
        table.setValue(0, 3, true);
        // Resizing and showing give the view a geometry, which visualRect, cellButtonRect and the
        // simulated clicks in later tests depend on.
        view.bind(&table);
        view.resize(600, 300);
        view.show();
    }
    // Indexes come from the view's own model, so they fit setData, flags and visualRect on that
    // view.
    QModelIndex at(int r, int c) const { return view.gridModel().index(r, c); }
};
} // namespace

TEST_F(Grid, EditsKeepTheCellKindWhereTheTextAllows)
{
    GridModel& m = view.gridModel();
    EXPECT_EQ(m.data(at(0, 1), Qt::DisplayRole).toString(), QStringLiteral("03/08/24 03:00 PM"));
    // A text that parses as a number keeps the cell a double: "7" is stored as 7.0.
    EXPECT_TRUE(m.setData(at(0, 0), QStringLiteral("7"), Qt::EditRole));
    EXPECT_EQ(table.value(0, 0).typeId(), QMetaType::Double);
    EXPECT_EQ(table.value(0, 0).toDouble(), 7.0);
    EXPECT_TRUE(m.setData(at(0, 1), QStringLiteral("03/09/24 08:00 AM"), Qt::EditRole));
    EXPECT_EQ(table.value(0, 1).typeId(), QMetaType::QDateTime);
    EXPECT_TRUE(m.setData(at(0, 0), QStringLiteral("seven"), Qt::EditRole)); // no number: kept as text
    EXPECT_EQ(table.value(0, 0).toString(), QStringLiteral("seven"));

    // A locked column refuses setData and drops the editable flag, and the stored text stays as it
    // was.
    view.column(2)->locked = true;
    EXPECT_FALSE(m.setData(at(0, 2), QStringLiteral("changed"), Qt::EditRole));
    EXPECT_FALSE(m.flags(at(0, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(table.value(0, 2).toString(), QStringLiteral("text"));
    // Indices outside the table read nothing and write nothing.
    EXPECT_FALSE(m.setData(m.index(9, 0), QStringLiteral("x"), Qt::EditRole));
    // Reading a cell outside the table gives an empty string rather than failing.
    EXPECT_EQ(m.cellDisplayText(9, 9), QString());
    EXPECT_EQ(view.column(4), nullptr);
    EXPECT_EQ(view.column(-1), nullptr);
}

TEST_F(Grid, ColumnSettingsShowInTheView)
{
    view.column(0)->caption = QStringLiteral("Qty");
    // 1500 twips are 100 pixels, so the applied width is expected to equal designedWidth and be at
    // least 100.
    view.column(0)->widthTwips = 1500;
    view.column(3)->hidden = true;
    // The checks come after applyColumns, which carries the caption, width and hidden flag into
    // the header and the view.
    view.applyColumns();
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Qty"));
    EXPECT_EQ(view.columnWidth(0), view.designedWidth(0));
    EXPECT_GE(view.columnWidth(0), 100);
    EXPECT_TRUE(view.isColumnHidden(3));
    // A rebind after the table grew keeps the settings.
    table.redim(5, 4);
    // refresh re-reads the grown table: the model then reports 5 rows, while column 3 stays
    // hidden.
    view.refresh();
    EXPECT_EQ(view.model()->rowCount(), 5);
    EXPECT_TRUE(view.isColumnHidden(3));
}

TEST_F(Grid, RowChangeAndCellButtons)
{
    QSignalSpy rows(&view, &GridView::rowChanged);
    QSignalSpy buttons(&view, &GridView::cellButtonClicked);
    // Two calls for row 1 and one for row 7 give a single rowChanged, because repeating the
    // current row and naming a row past the 3 rows emit nothing.
    view.setCurrentRow(1);
    view.setCurrentRow(1);
    view.setCurrentRow(7); // outside: ignored
    ASSERT_EQ(rows.size(), 1);
    // The new row is the signal's second argument.
    EXPECT_EQ(rows[0][1].toInt(), 1);
    EXPECT_EQ(view.currentRow(), 1);

    view.column(2)->button = true;
    // Column 1 has no button, so its rect is empty.
    EXPECT_TRUE(view.cellButtonRect(0, 1).isEmpty());
    const QRect r = view.cellButtonRect(2, 2);
    ASSERT_FALSE(r.isEmpty());
    // A click at the centre of cell (2,2)'s button rect emits cellButtonClicked with row 2 and
    // column 2.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0][0].toInt(), 2);
    EXPECT_EQ(buttons[0][1].toInt(), 2);
}

TEST_F(Grid, ValueListsEditThroughAList)
{
    // With a valueList on the column, edit() opens a QComboBox as the cell's editor.
    view.column(2)->valueList = {QStringLiteral("S"), QStringLiteral("P")};
    view.setCurrentIndex(at(1, 2));
    view.edit(at(1, 2));
    auto* combo = qobject_cast<QComboBox*>(view.indexWidget(at(1, 2)));
    ASSERT_NE(combo, nullptr);
    // Index 1 is "P", and commitEdit writes it into the table.
    combo->setCurrentIndex(1);
    view.commitEdit();
    EXPECT_EQ(table.value(1, 2).toString(), QStringLiteral("P"));

    // A value that is not in the list survives the editor, and one can be typed.
    table.setValue(1, 2, QStringLiteral("X"));
    view.edit(at(1, 2));
    combo = qobject_cast<QComboBox*>(view.indexWidget(at(1, 2)));
    ASSERT_NE(combo, nullptr);
    // The editor starts on the cell's current text even though "X" is not in the list.
    EXPECT_EQ(combo->currentText(), QStringLiteral("X"));
    view.commitEdit();
    EXPECT_EQ(table.value(1, 2).toString(), QStringLiteral("X"));
    view.edit(at(1, 2));
    combo = qobject_cast<QComboBox*>(view.indexWidget(at(1, 2)));
    ASSERT_NE(combo, nullptr);
    // The combo takes typed text: "Q", which is not in the list, is committed as it is.
    combo->setEditText(QStringLiteral("Q"));
    view.commitEdit();
    EXPECT_EQ(table.value(1, 2).toString(), QStringLiteral("Q"));
}

TEST_F(Grid, WholeRowsAreThoseSelectedAsRows)
{
    // Row 2 is selected with the Rows flag, while cell (0,1) is selected on its own.
    view.selectionModel()->select(at(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.selectionModel()->select(at(0, 1), QItemSelectionModel::Select);
    // A row with one selected cell counts among the selected rows, not among the whole rows.
    EXPECT_EQ(view.selectedRows(), (std::vector<int>{0, 2}));
    EXPECT_EQ(view.selectedWholeRows(), (std::vector<int>{2}));
    view.clearSelection();
    // Clearing the selection leaves no whole rows.
    EXPECT_TRUE(view.selectedWholeRows().empty());
}

TEST_F(Grid, DeletingNeedsTheGuardsConsent)
{
    EXPECT_FALSE(view.deleteSelectedRow()); // no guard: rows are not deleted
    int asked = -1;
    bool allow = false;
    // The guard receives the row about to go and returns whether it may go. allow is captured by
    // reference, so it is read at each call and setting it later changes the answer.
    view.setDeleteGuard([&](int row) {
        asked = row;
        return allow;
    });
    view.selectionModel()->select(at(2, 0), QItemSelectionModel::Select);
    view.selectionModel()->select(at(1, 1), QItemSelectionModel::Select);
    // Row 2 was selected before row 1, yet the list comes back ascending, so the guard is asked
    // about row 1.
    EXPECT_EQ(view.selectedRows(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(view.deleteSelectedRow());
    EXPECT_EQ(asked, 1); // the first selected row
    // A refusing guard leaves all 3 rows in place.
    EXPECT_EQ(table.rowCount(), 3);
    allow = true;
    EXPECT_TRUE(view.deleteSelectedRow());
    EXPECT_EQ(table.rowCount(), 2);
    // The table and the model both shrink to 2 rows.
    EXPECT_EQ(view.model()->rowCount(), 2);
}

// Widths come from GridData and may be anything: they stay within what a window can
// show instead of overflowing the integer they become.
TEST(TwipsToPixels, SizesFromAFileStayWithinAWindowsReach)
{
    // 15 twips per pixel: 1500 gives 100.
    EXPECT_EQ(twipsToPixels(1500), 100);
    // Huge values clamp to plus or minus 2^24 = 16777216 pixels, and NaN gives 0.
    EXPECT_EQ(twipsToPixels(1e30), 1 << 24);
    EXPECT_EQ(twipsToPixels(-1e30), -(1 << 24));
    EXPECT_EQ(twipsToPixels(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(Grid, MouseReleaseNamesTheRowUnderThePointer)
{
    QSignalSpy released(&view, &GridView::mouseReleased);
    // The centre of cell (1,0) lies on row 1.
    const QRect second = view.visualRect(at(1, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second.center());
    // The right click at the same place is reported too, with its own button.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, second.center());
    // Below the last row there is no row.
    const QRect last = view.visualRect(at(2, 0));
    // 20 pixels below the last row's bottom edge is past all 3 rows, so the release reports row
    // -1.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
    // One release per click: left, right, and the click below the rows.
    ASSERT_EQ(released.size(), 3);
    EXPECT_EQ(released[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(released[0][1].toInt(), 1);
    EXPECT_EQ(released[1][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(released[1][1].toInt(), 1);
    EXPECT_EQ(released[2][1].toInt(), -1);
}

TEST_F(Grid, RightClickKeepsTheSelectionAndTheCurrentCell)
{
    view.setCurrentRow(0);
    view.selectionModel()->select(at(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The right click on row 2 must neither move the current row nor replace the whole-row
    // selection of row 0.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.visualRect(at(2, 0)).center());
    EXPECT_EQ(view.selectedWholeRows(), std::vector<int>{0});
    EXPECT_EQ(view.currentRow(), 0);
}

TEST_F(Grid, FirstVisibleRowFollowsTheScrolling)
{
    table.redim(200, 4);
    view.refresh();
    QApplication::processEvents(); // the view lays out the new rows
    EXPECT_EQ(view.firstVisibleRow(), 0);
    // PositionAtTop makes row 150 the first visible row.
    view.scrollTo(at(150, 0), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(view.firstVisibleRow(), 150);
    // The row at a position counts from the first visible one.
    EXPECT_EQ(view.rowAtY(view.visualRect(at(152, 0)).center().y()), 152);
    // With no rows left, firstVisibleRow reports -1.
    table.redim(0, 4);
    view.refresh();
    EXPECT_EQ(view.firstVisibleRow(), -1);
}

TEST_F(Grid, CaptionBarFollowsTheCaption)
{
    view.setObjectName(QStringLiteral("TDBGrid"));
    // The label is looked up as the grid's object name plus "_caption", so the name is set before
    // the box is built.
    QWidget* box = captionedGrid(&view);
    auto* bar = box->findChild<QLabel*>(QStringLiteral("TDBGrid_caption"));
    ASSERT_NE(bar, nullptr);
    // The bar follows a later setCaption, and the runs of spaces inside the caption are kept.
    view.setCaption(QStringLiteral("Operational Details of WO   A1"));
    EXPECT_EQ(view.caption(), QStringLiteral("Operational Details of WO   A1"));
    EXPECT_EQ(bar->text(), view.caption());
    view.setParent(nullptr); // the fixture owns the grid
    // Because the grid was detached first, deleting the box does not delete the fixture's view as
    // well.
    delete box;
}

TEST_F(Grid, PendingEditIsCommittedWhenTheFocusLeaves)
{
    // A second top-level window to move the focus to.
    QLineEdit elsewhere;
    elsewhere.show();
    // With this on, losing the focus commits the open editor into the table and closes it, leaving
    // no index widget.
    view.setCommitOnFocusLoss(true);
    view.activateWindow();
    view.setCurrentIndex(at(0, 2));
    view.edit(at(0, 2));
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(at(0, 2)));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("typed"));
    // The focus moves to another window's control.
    QApplication::setActiveWindow(&elsewhere);
    elsewhere.setFocus();
    // Delivers the focus and activation events, so the commit happens before the checks.
    QApplication::processEvents();
    EXPECT_EQ(table.value(0, 2).toString(), QStringLiteral("typed"));
    EXPECT_EQ(view.indexWidget(at(0, 2)), nullptr);
}

// A grid over a large table asks for the cells of the rows in view only, when bound,
// refreshed and scrolled: nothing is formatted or styled for rows never shown.
TEST(LargeGrid, AsksOnlyForTheRowsInView)
{
    // 100000 rows, far more than the fewer than 100 rows a 300-pixel-high view can show.
    constexpr int Rows = 100000;
    GridTable table(Rows, 3);
    for (int r = 0; r < Rows; ++r) {
        table.setValue(r, 0, r);
        // Each row adds 1/96 of a day, which is 15 minutes, to the date-time.
        table.setValue(r, 1, fromSerial(toSerial(2027, 1, 4, 6, 0) + r / 96.0));
    }
    GridView view;
    std::set<int> textRows, styledRows;
    // The text and style callbacks record every row the model asks about, so the two sets show
    // which rows were formatted and styled.
    view.gridModel().setCellText([&textRows](const QVariant& v, int row, int) {
        textRows.insert(row);
        return v.toString();
    });
    view.gridModel().setCellStyle([&styledRows](int row, int) {
        styledRows.insert(row);
        return CellStyle{};
    });
    view.resize(600, 300);
    view.show();
    // Clears both sets, applies the change, lets the view lay out, then paints it. It checks that
    // fewer than 100 rows were asked for and returns the highest row asked for, or -1 when none
    // was.
    const auto showAndCount = [&](const char* step, const std::function<void()>& change) {
        SCOPED_TRACE(step);
        textRows.clear();
        styledRows.clear();
        change();
        QApplication::processEvents();
        // grab() renders the view, forcing the paint that asks for cell text and style.
        view.grab();
        EXPECT_FALSE(textRows.empty());
        EXPECT_LT(textRows.size(), 100u);
        EXPECT_LT(styledRows.size(), 100u);
        return textRows.empty() ? -1 : *textRows.rbegin();
    };
    EXPECT_LT(showAndCount("bound", [&] { view.bind(&table); }), 100);
    EXPECT_LT(showAndCount("refreshed", [&] { view.refresh(); }), 100);
    // Making the last row current scrolls to it, so the rows asked for reach Rows - 1.
    EXPECT_GE(showAndCount("last row current", [&] { view.setCurrentRow(Rows - 1); }), Rows - 1);
    // applyColumns also asks for fewer than 100 rows, none past the last index.
    EXPECT_LT(showAndCount("columns applied", [&] { view.applyColumns(); }), Rows);
}

// Rows that no table holds: the grid asks for the cells of the rows it shows, shows
// them as it shows a table's cells, refuses every edit, and a table bound afterwards
// replaces them.
TEST(RowsWithoutTable, ShowOnlyThePaintedRowsReadOnly)
{
    // 500000 rows served by a callback, with no table behind them.
    constexpr int Rows = 500000;
    std::set<int> asked;
    GridView view;
    GridColumn single;
    single.kind = ColumnKind::Single;
    // bindRows takes the row count, the column count and the callback; the callback records each
    // row it is asked for.
    view.bindRows(Rows, 3, [&asked](int row, int column) -> QVariant {
        asked.insert(row);
        switch (column) {
        case 0:
            // Column 0 shows the row number counted from one, so the last row shows "500000".
            return row + 1;
        case 1:
            return fromSerial(toSerial(2027, 1, 4, 6, 0));
        default:
            // 1/3 in the Single column is expected to show as "0.3333333", with seven decimals.
            return 1.0 / 3.0;
        }
    });
    *view.column(2) = single;
    view.applyColumns();
    view.resize(600, 300);
    view.show();
    QApplication::processEvents();
    view.grab();
    GridModel& m = view.gridModel();
    EXPECT_EQ(m.rowCount(), Rows);
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_FALSE(asked.empty());
    // Only painted rows were asked for: fewer than 100 of the 500000.
    EXPECT_LT(asked.size(), 100u);
    struct Case
    {
        int row, column;
        QString shown;
    };
    for (const Case& c :
         {Case{0, 0, QStringLiteral("1")}, Case{Rows - 1, 0, QStringLiteral("500000")},
          Case{7, 1, QStringLiteral("01/04/27 06:00 AM")}, Case{7, 2, QStringLiteral("0.3333333")},
          Case{Rows, 0, QString()}, Case{0, 3, QString()}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(m.cellDisplayText(c.row, c.column), c.shown);
    }
    // Callback rows refuse edits: the cell is not editable, setData returns false and the shown
    // value is unchanged.
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.setData(m.index(0, 0), QStringLiteral("9"), Qt::EditRole));
    EXPECT_EQ(m.cellDisplayText(0, 0), QStringLiteral("1"));

    GridTable table(2, 2);
    table.setValue(1, 1, QStringLiteral("from the table"));
    // Binding a table afterwards replaces the callback rows, and the size and editability then
    // come from the table.
    view.bind(&table);
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.cellDisplayText(1, 1), QStringLiteral("from the table"));
    EXPECT_TRUE(m.flags(m.index(1, 1)) & Qt::ItemIsEditable);
}

// A grid that goes with an edit pending is no longer whole when the focus leaves its
// editor: nothing of it runs then, and its table stays as it was.
TEST(GridGoing, PendingEditIsLeftAloneWhileTheGridIsDestroyed)
{
    GridTable table(1, 1);
    table.setValue(0, 0, QStringLiteral("kept"));
    // Allocated with new so that it can be deleted while its editor still holds the focus.
    auto* grid = new GridView;
    grid->bind(&table);
    grid->setCommitOnFocusLoss(true);
    grid->show();
    QApplication::setActiveWindow(grid);
    const QModelIndex cell = grid->gridModel().index(0, 0);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("typed"));
    // The editor must hold the focus, so that destroying the grid takes the focus away from a
    // pending edit.
    ASSERT_TRUE(editor->hasFocus());
    // The table must still read "kept", showing that the commit on focus loss did not run while
    // the grid was being destroyed.
    delete grid;
    EXPECT_EQ(table.value(0, 0).toString(), QStringLiteral("kept"));
}
