// Block changes of the plan by quantity, driven from the plan window over the demo
// shop: rows selected by their row headers, the right button released over the grid,
// the dialog filled and closed by a scripted planner; the values written into the
// selected rows only, the deletion asked twice and done from the highest row down.
#include "planning/PlanBlockChanges.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "editors/EditorFixture.h"
#include "editors/resources/WcMcSelectionView.h"
#include "editors/resources/frmWcMcSelection.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "planning/PlanBlockChangesView.h"
#include "planning/frmPlanBlockChanges.h"
#include "planning/frmPlanByQty.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Planner = std::function<void(PlanBlockChangesView&)>;

// Fixture over the demo shop program that opens the plan-by-quantity window and plays the
// planner's part: modal windows are shown without blocking, and the block-changes dialog is handed
// to the scripted planner while it shows.
class PlanBlockChangesWindow : public DemoShopProgram
{
protected:
    PlanBlockChangesWindow()
    {
        // The planner acts while the dialog shows; without one it stays open.
        registry.setModalRunner([this](WindowController& w) {
            // Showing without waiting lets the test go on once a modal window opens; only
            // frmPlanBlockChanges gets the planner, and any other modal window is just shown.
            showWithoutWaiting(w);
            if (auto* d = dynamic_cast<frmPlanBlockChanges*>(&w); d && planner)
                planner(*d->ui());
        });
    }

    // Starts the program with the main window at `size` and opens the plan.
    void start(QSize size = QSize(1280, 900))
    {
        startProgram(size);
        control<QAction>(Window::mdifrmMain, "mnuPlanByQty")->trigger();
        ASSERT_TRUE(registry.isLoaded(Window::frmPlanByQty));
        // The demo shop plan has 12 rows; the row numbers the cases below use, up to 10, rely on
        // this.
        ASSERT_EQ(state.PlanQtyTable.rowCount(), 12);
    }
    // The tests read ChangeStatus and the bln flags through this after the dialog has closed.
    frmPlanBlockChanges& dialog() { return registry.get<frmPlanBlockChanges>(); }
    GridView* grid() const
    {
        return registry.get<frmPlanByQty>().view()->findChild<GridView*>(QStringLiteral("TDBGplan"));
    }
    // Selects whole rows by clicking their row headers, the later ones with Ctrl.
    void selectRows(const std::vector<int>& rows)
    {
        // Clearing drops what the previous case selected; the first click below is a plain one, so
        // it also replaces any selection that is left, and each later click adds its row.
        grid()->clearSelection();
        QHeaderView* header = grid()->verticalHeader();
        Qt::KeyboardModifiers mods;
        for (int r : rows) {
            const QPoint at(header->width() / 2,
                            header->sectionViewportPosition(r) + header->sectionSize(r) / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, mods, at);
            mods = Qt::ControlModifier;
        }
    }
    // Ctrl+click on one cell: it is selected and current, its row is not selected.
    void selectOneCell(int row)
    {
        // Ctrl adds this cell to the rows already selected instead of replacing them; the column
        // only picks a cell to aim at.
        const QRect at = grid()->visualRect(grid()->gridModel().index(row, PlanQtyColumn::WorkOrderId));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::ControlModifier, at.center());
        ASSERT_EQ(grid()->currentRow(), row);
    }
    // Only a release is sent, at a point near the grid's top-left corner; the tests open the
    // dialog with it.
    void rightRelease() { QTest::mouseRelease(grid()->viewport(), Qt::RightButton, {}, QPoint(5, 5)); }
    QStringList ids() const
    {
        QStringList out;
        for (int r = 0; r < state.PlanQtyTable.rowCount(); ++r)
            out << state.PlanQtyTable.text(r, PlanQtyColumn::WorkOrderId);
        return out;
    }

    // Set by each case before the right release and run on the dialog's view.
    Planner planner;
};

// Each tick box enables its field while it is checked and disables it again when unchecked; the
// routing combo starts filled from the demo shop.
TEST_F(PlanBlockChangesWindow, OpensWithEveryFieldWaitingForItsTick)
{
    start();
    selectRows({1});
    rightRelease();
    ASSERT_TRUE(dialog().isLoaded());
    PlanBlockChangesView& v = *dialog().ui();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Block Changes"));
    EXPECT_EQ(
        v.lblNote->text(),
        QStringLiteral("To make an entry anywhere in this window, check the corresponding checkbox first."));
    const std::pair<QCheckBox*, const char*> boxes[] = {
        {v.chkRoutingID, "Routing ID"},     {v.chkPartNumber, "Part Number"}, {v.chkQty, "Qty"},
        {v.chkReleaseDate, "Release Date"}, {v.chkDueDate, "Due Date"},       {v.chkCount, "Count"},
        {v.chkPriority, "Priority"},        {v.chkSelected, "Row Selection"}};
    // Listed in the same order as boxes, so boxes[i] governs fields[i].
    const QWidget* fields[] = {v.cmbRoutingID, v.txtPartNumber, v.txtQty,      v.txtReleaseDate,
                               v.txtDueDate,   v.txtCount,      v.txtPriority, v.fraSelected};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        SCOPED_TRACE(boxes[i].second);
        EXPECT_EQ(boxes[i].first->text(), QLatin1String(boxes[i].second));
        EXPECT_FALSE(boxes[i].first->isChecked());
        EXPECT_FALSE(fields[i]->isEnabled());
        boxes[i].first->setChecked(true);
        EXPECT_TRUE(fields[i]->isEnabled());
        boxes[i].first->setChecked(false);
        EXPECT_FALSE(fields[i]->isEnabled());
    }
    EXPECT_EQ(v.optSelected->text(), QStringLiteral("Select"));
    EXPECT_EQ(v.optUnselected->text(), QStringLiteral("Unselect"));
    EXPECT_FALSE(v.optSelected->isChecked() || v.optUnselected->isChecked());
    // The demo shop's six routing templates, with P-100 current.
    EXPECT_EQ(v.cmbRoutingID->count(), 6);
    EXPECT_EQ(v.cmbRoutingID->currentText(), QStringLiteral("P-100"));
    EXPECT_EQ(v.cmdCommit->text(), QStringLiteral("&Commit"));
    EXPECT_EQ(v.cmdDelete->text(), QStringLiteral("&Delete Selected Rows"));
    EXPECT_EQ(v.cmdClose->text(), QStringLiteral("&Exit"));
    v.cmdClose->click();
    EXPECT_FALSE(dialog().isLoaded());
}

// One block change per case on the rows selected: the cells expected to change get
// their value on those rows; every other cell of the plan stays as it was.
TEST_F(PlanBlockChangesWindow, CommitWritesTheTickedValuesIntoTheSelectedRowsOnly)
{
    const auto tick = [](QCheckBox* box, QLineEdit* field, const char* text) {
        box->setChecked(true);
        field->setText(QLatin1String(text));
    };
    // changes lists column and value pairs that are written into every row of rows; status is the
    // ChangeStatus the dialog is expected to leave.
    struct Case
    {
        const char* name;
        std::vector<int> rows;
        Planner fill; // ticks, types and closes
        std::vector<std::pair<int, QVariant>> changes;
        QStringList messages;
        int status;
    };
    const std::vector<Case> cases = {
        {"nothing ticked", {1, 3}, [](PlanBlockChangesView& v) { v.cmdCommit->click(); }, {}, {}, 1},
        {"routing ID",
         {0, 4},
         [](PlanBlockChangesView& v) {
             v.chkRoutingID->setChecked(true);
             v.cmbRoutingID->setCurrentIndex(2);
             v.cmdCommit->click();
         },
         {{PlanQtyColumn::TemplateId, QStringLiteral("P-300")}},
         {},
         1},
        {"every field",
         {2, 5, 7},
         [&tick](PlanBlockChangesView& v) {
             // How typed text is stored, going by the expected changes below: "  PN-9 " is
             // trimmed, "12.5 pcs" gives 12.5, dates are kept as trimmed text even when they are
             // no date, Count "3.5" becomes a BatchCount of 4, Priority "abc" becomes 0 and
             // Unselect writes 0.
             tick(v.chkPartNumber, v.txtPartNumber, "  PN-9 ");
             tick(v.chkQty, v.txtQty, "12.5 pcs");
             tick(v.chkReleaseDate, v.txtReleaseDate, " 02/01/27 ");
             tick(v.chkDueDate, v.txtDueDate, "no date");
             tick(v.chkCount, v.txtCount, "3.5");
             tick(v.chkPriority, v.txtPriority, "abc");
             v.chkSelected->setChecked(true);
             v.optUnselected->setChecked(true);
             v.cmdCommit->click();
         },
         {{PlanQtyColumn::PartNumber, QStringLiteral("PN-9")},
          {PlanQtyColumn::Qty, 12.5},
          {PlanQtyColumn::ReleaseDate, QStringLiteral("02/01/27")},
          {PlanQtyColumn::DueDate, QStringLiteral("no date")},
          {PlanQtyColumn::BatchCount, 4},
          {PlanQtyColumn::Priority, 0.0},
          {PlanQtyColumn::Selected, 0}},
         {},
         1},
        {"priority as a Single, rows selected",
         {6},
         [&tick](PlanBlockChangesView& v) {
             // The priority is stored at single precision, so 7.1 compares as double(7.1f); Select
             // writes -1.
             tick(v.chkPriority, v.txtPriority, "7.1");
             v.chkSelected->setChecked(true);
             v.optSelected->setChecked(true);
             v.cmdCommit->click();
         },
         {{PlanQtyColumn::Priority, double(7.1f)}, {PlanQtyColumn::Selected, -1}},
         {},
         1},
        {"row selection without a choice",
         {1},
         [](PlanBlockChangesView& v) {
             // Row Selection ticked with neither Select nor Unselect chosen changes nothing and
             // still leaves status 1.
             v.chkSelected->setChecked(true);
             v.cmdCommit->click();
         },
         {},
         {},
         1},
        {"a count no Integer holds, even unticked",
         {1},
         [&tick](PlanBlockChangesView& v) {
             tick(v.chkQty, v.txtQty, "5");
             // 40000 typed into the count box while it stays unticked still makes the commit fail:
             // "Error in changes", status 0 and no cell changed.
             v.txtCount->setText(QStringLiteral("40000"));
             v.cmdCommit->click();
         },
         {},
         {QStringLiteral("Error in changes")},
         0},
        {"Exit",
         {1},
         [&tick](PlanBlockChangesView& v) {
             tick(v.chkQty, v.txtQty, "5");
             // Exit and the close box both leave status 0, and the ticked Qty is not written.
             v.cmdClose->click();
         },
         {},
         {},
         0},
        {"the close box",
         {1},
         [&tick](PlanBlockChangesView& v) {
             tick(v.chkQty, v.txtQty, "5");
             v.close();
         },
         {},
         {},
         0},
    };
    start();
    // Snapshot of the plan; each case is compared against it plus the case's own changes, and the
    // plan is then restored from it.
    const GridTable before = state.PlanQtyTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A cell of another row is selected and current: that row is not changed.
        selectRows(c.rows);
        selectOneCell(10);
        // Messages are cleared so that each case sees only its own.
        ui.messages.clear();
        planner = c.fill;
        rightRelease();
        // Every planner ends by closing the dialog, whether through Commit, Exit or the close box.
        EXPECT_FALSE(dialog().isLoaded());
        EXPECT_EQ(dialog().ChangeStatus, c.status);
        EXPECT_EQ(ui.messageTexts(), c.messages);
        GridTable expected = before;
        for (int r : c.rows)
            for (const auto& [column, value] : c.changes)
                expected.setValue(r, column, value);
        // Every cell of every row is compared, so a value written outside the selected rows, for
        // example into row 10, fails the case too.
        for (int r = 0; r < expected.rowCount(); ++r)
            for (int col = 0; col < PlanQtyColumn::Count; ++col)
                EXPECT_EQ(state.PlanQtyTable.value(r, col), expected.value(r, col)) << r << " " << col;
        state.PlanQtyTable = before;
        // The grid is refreshed so that it shows the restored table before the next case selects
        // rows.
        grid()->refresh();
    }
    // Committing nothing ticked leaves every flag down; "Row Selection" without a
    // choice is taken as not ticked.
    EXPECT_FALSE(dialog().blnRouting || dialog().blnPartNumber || dialog().blnQty ||
                 dialog().blnReleaseDate || dialog().blnDueDate || dialog().blnCount ||
                 dialog().blnPriority || dialog().blnSelect);
}

// A right press and release on a cell of the selected row 5 opens the dialog without replacing the
// selection of rows 2 and 5, so only those two rows get PN-1.
TEST_F(PlanBlockChangesWindow, ARightClickOnASelectedRowKeepsTheSelection)
{
    start();
    selectRows({2, 5});
    planner = [](PlanBlockChangesView& v) {
        v.chkPartNumber->setChecked(true);
        v.txtPartNumber->setText(QStringLiteral("PN-1"));
        v.cmdCommit->click();
    };
    const QRect at = grid()->visualRect(grid()->gridModel().index(5, PlanQtyColumn::Qty));
    QTest::mousePress(grid()->viewport(), Qt::RightButton, {}, at.center());
    QTest::mouseRelease(grid()->viewport(), Qt::RightButton, {}, at.center());
    for (int r = 0; r < 12; ++r)
        EXPECT_EQ(state.PlanQtyTable.text(r, PlanQtyColumn::PartNumber) == QLatin1String("PN-1"),
                  r == 2 || r == 5)
            << r;
}

// Deleting asks in the dialog and again in the plan window; rows 5, 2 and 9 selected
// in that order go from the highest down, and the rest keep their numbers.
TEST_F(PlanBlockChangesWindow, DeleteAsksTwiceAndRemovesTheSelectedRows)
{
    const QString inDialog = QStringLiteral("Are you sure to delete selected rows in Plan table?");
    const QString inPlan = QStringLiteral("Delete the selected rows");
    struct Case
    {
        const char* name;
        std::vector<int> rows;
        // answers are used in order by the yes/no questions; questions lists the questions
        // expected to be asked, in order.
        std::deque<bool> answers;
        QStringList questions;
        bool deleted;
    } const cases[] = {
        {"No in the dialog", {4, 1, 8}, {false}, {inDialog}, false},
        {"No in the plan", {4, 1, 8}, {true, false}, {inDialog, inPlan}, false},
        {"no row selected", {}, {true, true}, {inDialog}, false},
        {"Yes twice", {4, 1, 8}, {true, true}, {inDialog, inPlan}, true},
    };
    start();
    const GridTable before = state.PlanQtyTable;
    const QStringList allIds = ids();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For "no row selected" only the Ctrl-clicked cell of row 10 is selected, which counts as
        // no whole row: after Yes in the dialog no second question comes and nothing is removed.
        selectRows(c.rows);
        selectOneCell(10);
        ui.questions.clear();
        ui.yesNoAnswers = c.answers;
        planner = [](PlanBlockChangesView& v) { v.cmdDelete->click(); };
        rightRelease();
        EXPECT_EQ(ui.questions, c.questions);
        // The busy pointer is restored in every case, whether the deletion is refused or done.
        EXPECT_EQ(ui.busyDepth, 0);
        if (!c.deleted) {
            EXPECT_EQ(ids(), allIds);
            continue;
        }
        QStringList left = allIds;
        // Removing the highest row first keeps the lower indexes pointing at the same ids;
        // removing 1 first would move the old row 4 to index 3.
        for (int r : {8, 4, 1})
            left.removeAt(r);
        EXPECT_EQ(ids(), left);
        QStringList numbers;
        for (int r = 0; r < state.PlanQtyTable.rowCount(); ++r)
            numbers << state.PlanQtyTable.text(r, PlanQtyColumn::Row);
        // The Row column keeps each survivor's number: rows 1, 4 and 8 carried 2, 5 and 9, and
        // only those numbers are gone from the twelve.
        EXPECT_EQ(numbers, (QStringList{"1", "3", "4", "6", "7", "8", "10", "11", "12"}));
        EXPECT_EQ(grid()->gridModel().rowCount(), 9);
        // No whole row stays selected after the deletion.
        EXPECT_TRUE(grid()->selectedWholeRows().empty());
    }
}

// For a small and a large main window, the dialog's named widgets must all be visible and at least
// as wide as their minimum size hint; then the routing picker, filled with 120 templates and later
// with resources, must keep its list and buttons inside its window.
TEST_F(PlanBlockChangesWindow, TheDialogAndThePickerLookWholeOverSmallAndLargeMainWindows)
{
    WindowGrabs grabs;
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        start(size);
        selectRows({0, 1});
        rightRelease(); // no planner: the dialog stays open
        ASSERT_TRUE(dialog().isLoaded());
        QWidget* d = dialog().view();
        // Pending layout and show events are handled first, so the sizes read below are the
        // laid-out ones.
        QCoreApplication::processEvents();
        for (QWidget* w : d->findChildren<QWidget*>()) {
            // Unnamed widgets and Qt's own internal children, named qt_..., are not checked.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            EXPECT_TRUE(w->isVisibleTo(d)) << w->objectName().toStdString();
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        }
        grabs.save(d, QStringLiteral("frmPlanBlockChanges_%1").arg(size.width()));
        dialog().cmdClose_Click();

        auto& picker = registry.get<frmWcMcSelection>();
        // An empty first name, followed by "Routing template 001" to "Routing template 120",
        // zero-padded to three digits.
        state.TemplateNames = {QString()};
        for (int t = 1; t <= 120; ++t)
            state.TemplateNames << QStringLiteral("Routing template %1").arg(t, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(picker.pickTemplate(), 0); // still open
        QCoreApplication::processEvents();
        grabs.save(picker.view(), QStringLiteral("frmWcMcSelection_templates_%1").arg(size.width()));
        picker.pickResource(QStringLiteral("MILL2"));
        QCoreApplication::processEvents();
        EXPECT_GT(picker.ui()->lstResources->count(), 0);
        EXPECT_NE(picker.ui()->lstResources->currentItem(), nullptr);
        grabs.save(picker.view(), QStringLiteral("frmWcMcSelection_resources_%1").arg(size.width()));
        for (QWidget* w :
             {static_cast<QWidget*>(picker.ui()->lstResources), static_cast<QWidget*>(picker.ui()->cmdOK),
              static_cast<QWidget*>(picker.ui()->cmdClose)}) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(picker.view()->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        // The picker is unloaded before the main window is grabbed, and the plan window after it,
        // so the next size opens both anew.
        picker.unload();
        grabs.save(registry.get<mdifrmMain>().view(),
                   QStringLiteral("frmPlanBlockChanges_main_%1").arg(size.width()));
        registry.unload(Window::frmPlanByQty);
        // Widgets queued for deletion are destroyed now, so they are gone before the next pass
        // starts the program again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// SortAscendingOrder sorts elements 1 to n and, in these cases, leaves element 0 where it is: {99,
// 3, 1, 2} gives {99, 1, 2, 3}, and duplicates stay.
TEST(PlanRows, SortAscendingOrderSortsElementsOneToN)
{
    struct Case
    {
        std::vector<int> in, out;
    } const cases[] = {
        {{}, {}},
        {{0}, {0}},
        {{0, 7}, {0, 7}},
        {{0, 5, 2, 9}, {0, 2, 5, 9}},
        {{99, 3, 1, 2}, {99, 1, 2, 3}}, // element 0 is not used
        {{0, 4, 4, 1, 4, 0}, {0, 0, 1, 4, 4, 4}},
        {{0, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        std::vector<int> a = c.in;
        SortAscendingOrder(a);
        EXPECT_EQ(a, c.out);
    }
}

// DeletePlanRows takes 0-based plan rows in elements 1 to n: {0, 1, 4, 8} removes rows 1, 4 and 8
// of the ten, leaving ids 0 2 3 5 6 7 9, and {0, 0, 9} removes the first and last rows.
TEST(PlanRows, DeletedFromTheHighestDown)
{
    struct Case
    {
        std::vector<int> rows; // elements 1..n ascending
        const char* left;
    } const cases[] = {
        {{0, 1, 4, 8}, "0 2 3 5 6 7 9"},
        {{0}, "0 1 2 3 4 5 6 7 8 9"},
        {{0, 0, 9}, "1 2 3 4 5 6 7 8"},
        {{0, 3, 10, 99}, "0 1 2 4 5 6 7 8 9"}, // rows beyond the plan are skipped
    };
    for (const Case& c : cases) {
        // Ten rows whose WorkOrderId is their own index, so the ids that are left show which rows
        // survived.
        GridTable plan(10, PlanQtyColumn::Count);
        for (int r = 0; r < 10; ++r)
            plan.setValue(r, PlanQtyColumn::WorkOrderId, QString::number(r));
        DeletePlanRows(plan, c.rows);
        QStringList left;
        for (int r = 0; r < plan.rowCount(); ++r)
            left << plan.text(r, PlanQtyColumn::WorkOrderId);
        EXPECT_EQ(left.join(u' '), QLatin1String(c.left));
    }
}

} // namespace
