// The plan-by-quantity window over the demo shop, driven by its control names: the
// plan shown in display order, edits saved to ProductionPlanQty and restored, header
// sorts, the date picker, and work orders generated and scheduled with And Simulate.
#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "editors/resources/ResourceEditorWindows.h"
#include "editors/resources/WcMcSelectionView.h"
#include "editors/resources/frmWcMcSelection.h"
#include "editors/routings/frmRoutings.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"
#include "planning/frmPlanByQty.h"
#include "shell/RoutedFakeUi.h"
#include "shell/ShellWindows.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/DemoShop.h"
#include "support/TempDatabase.h"

#include "GridDriving.h"
#include "shell/SmallShopProgram.h"
#include "support/WindowGrabs.h"
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Schedule start typed into the file-input window before the plan opens; the blanks around it are
// part of the text as typed.
const QString DemoStart = QStringLiteral(" 01/04/27 06:00 AM ");

// Fixture that runs the small-shop program on the demo shop and reaches the plan-by-quantity
// window's controls by their object names, so each test drives the window as a user would and
// reads back both the grid and the input database.
class PlanByQtyWindow : public SmallShopProgram
{
protected:
    // Every test in this fixture works on the demo shop's data.
    PlanByQtyWindow() : SmallShopProgram(Shop::Demo) {}

    // Starts the program on the demo shop with the main window at `size`, sets the
    // schedule start and opens the plan from the menu.
    void start(QSize size = QSize(1280, 900))
    {
        // The program and its main window must exist before any control can be looked up by name.
        startProgram(size);
        // The start time is set before the plan opens, so it is already in place for any
        // generation the test triggers later.
        control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(DemoStart);
        openPlan();
    }
    void openPlan()
    {
        // Opening goes through the menu action rather than the registry, so the menu wiring is
        // exercised too.
        control<QAction>(Window::mdifrmMain, "mnuPlanByQty")->trigger();
        // An ASSERT inside a helper returns only from this helper, not from the test; a caller
        // that goes on would then fail at its next control lookup.
        ASSERT_TRUE(registry.isLoaded(Window::frmPlanByQty));
    }
    // Looks up a named control of the plan-by-quantity window, cast to the widget type the test
    // expects.
    template <typename T> T* plan(const char* name) const { return control<T>(Window::frmPlanByQty, name); }
    GridView* grid() const { return plan<GridView>("TDBGplan"); }
    // Reads the display text through the grid's model, so the row is a shown row: after a header
    // sort it follows the sorted order, not the order of the table behind the grid.
    QString shown(int row, int column) const
    {
        return grid()->gridModel().data(grid()->gridModel().index(row, column), Qt::DisplayRole).toString();
    }
    // Work order ids in shown order, used to compare orderings before and after a sort.
    QStringList shownIds() const
    {
        QStringList ids;
        for (int r = 0; r < grid()->gridModel().rowCount(); ++r)
            ids << shown(r, PlanQtyColumn::WorkOrderId);
        return ids;
    }
    // Typing goes through the grid's editor. A save commits an edit that is still open, as the
    // save test below relies on.
    void typeInto(int row, int column, const QString& text) { typeIntoCell(grid(), row, column, text); }
    void clickHeader(int column) { clickGridHeader(grid(), column); }
    // Reads one stored field of the plan row with this Job_ID. The field name is pasted into the
    // SQL and the id is bound as a parameter. Unless exactly one row matches, the EXPECT records a
    // failure and an invalid QVariant comes back. That value converts to 0, so the caller's
    // comparison fails as well.
    QVariant stored(const QString& field, const QString& id)
    {
        auto rs = state.InputDbConnection->select(
            QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ProductionPlanQty WHERE Job_ID = ?"),
            {id});
        EXPECT_TRUE(rs && rs->rowCount() == 1);
        return rs && rs->rowCount() == 1 ? rs->value(0, 0) : QVariant();
    }
};

// Checks the window's captions, defaults and grid layout as first opened, and that Exit unloads
// it.
TEST_F(PlanByQtyWindow, ShowsThePlanWithItsCommands)
{
    start();
    auto& window = registry.get<frmPlanByQty>();
    EXPECT_TRUE(window.blnFormOpen);
    EXPECT_EQ(window.view()->windowTitle(), QStringLiteral("Production Plan by Quantity"));
    // Each pair holds a control name and its caption; '&' marks the mnemonic letter, as usual in
    // Qt button text.
    const std::vector<std::pair<const char*, QString>> buttons = {{"cmdRestore", "&Restore"},
                                                                  {"cmdSave", "&Save to File"},
                                                                  {"cmdExcelInput", "Excel Input"},
                                                                  {"cmdGenerateJobs", "&Generate WO"},
                                                                  {"cmdClose", "&Exit"}};
    // The name is streamed into each failure so a wrong caption points to its button.
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(plan<QPushButton>(name)->text(), caption) << name;
    // The tooltip is compared with its surrounding blanks, exactly as set.
    EXPECT_EQ(plan<QPushButton>("cmdGenerateJobs")->toolTip(), QStringLiteral("  Generate Work Orders  "));
    // Opening defaults: simulate after generating, five replicates, replace rather than add, and
    // no wait message.
    EXPECT_TRUE(plan<QCheckBox>("chkSimulate")->isChecked());
    EXPECT_EQ(plan<QCheckBox>("chkSimulate")->text(), QStringLiteral("And Simulate"));
    EXPECT_EQ(plan<QLineEdit>("txtRunCount")->text(), QStringLiteral("5"));
    EXPECT_TRUE(plan<QRadioButton>("optReplace")->isChecked());
    EXPECT_EQ(plan<QRadioButton>("optAdd")->text(), QStringLiteral("Add"));
    EXPECT_TRUE(plan<QLabel>("lblWait")->isHidden());
    // These labels have no names the test relies on, so they are found by their text among all
    // labels under the window's view.
    QStringList labels;
    for (QLabel* l : window.view()->findChildren<QLabel*>())
        labels << l->text();
    for (const char* text : {"Replicates", "Click on column header for sorting",
                             "For block changes select rows and right click on table",
                             "Unselected rows will be ignored in job generation."})
        EXPECT_TRUE(labels.contains(QLatin1String(text))) << text;

    // Equal priorities: by Work Order ID, numbered in that order.
    ASSERT_EQ(grid()->gridModel().rowCount(), 12);
    // The first three shown ids follow Work Order ID order because every priority is equal.
    EXPECT_EQ(shownIds().mid(0, 3), (QStringList{"PL-100-1", "PL-100-2", "PL-200-1"}));
    // The Row column shows a 1-based number, so the last of 12 shown rows, at index 11, reads
    // "12".
    EXPECT_EQ(shown(11, PlanQtyColumn::Row), QStringLiteral("12"));
    // Only these two columns are hidden.
    for (int hidden : {PlanQtyColumn::TemplateIndex, PlanQtyColumn::BatchCount})
        EXPECT_TRUE(grid()->isColumnHidden(hidden)) << hidden;
    // A non-empty button rectangle means the cell draws a button in row 0.
    for (int c : {PlanQtyColumn::TemplateId, PlanQtyColumn::ReleaseDate, PlanQtyColumn::DueDate})
        EXPECT_FALSE(grid()->cellButtonRect(0, c).isEmpty()) << c;
    // The template drop-down lists the demo shop's six templates in this order.
    EXPECT_EQ(grid()->column(PlanQtyColumn::TemplateId)->valueList,
              (QStringList{"P-100", "P-200", "P-300", "P-400", "P-500", "P-600"}));

    // Exit both unloads the window and clears its open flag.
    plan<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(window.isLoaded());
    EXPECT_FALSE(window.blnFormOpen);
}

// One accepted save, one refused save, then Restore, which must bring back exactly what the
// accepted save wrote.
TEST_F(PlanByQtyWindow, EditsAreSavedRefusedAndRestored)
{
    start();
    typeInto(0, PlanQtyColumn::Qty, QStringLiteral("25"));
    plan<QPushButton>("cmdSave")->click(); // commits the pending edit first
    // No message means the save was accepted; on failure the last message is printed.
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    // PL-100-1 is shown row 0 before any sort, so it got the typed 25.
    EXPECT_EQ(stored(QStringLiteral("Qty"), QStringLiteral("PL-100-1")).toDouble(), 25.0);
    // An untouched row's other fields are written too: PL-100-2's Count reads back as 1.
    EXPECT_EQ(stored(QStringLiteral("Count"), QStringLiteral("PL-100-2")).toInt(), 1);

    // A quantity of 0 is refused and nothing is written.
    typeInto(1, PlanQtyColumn::Qty, QStringLiteral("0"));
    // The message names the 1-based shown row: shown row 1 is "row 2".
    plan<QPushButton>("cmdSave")->click();
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error: Incorrect Qty in row 2")});
    // A refused save writes nothing at all: PL-100-2 keeps its stored 40.
    EXPECT_EQ(stored(QStringLiteral("Qty"), QStringLiteral("PL-100-2")).toDouble(), 40.0);

    // Restore reads the saved plan back.
    plan<QPushButton>("cmdRestore")->click();
    // Restore drops the unsaved 0 and shows the stored 40 again.
    EXPECT_EQ(shown(1, PlanQtyColumn::Qty), QStringLiteral("40"));
    // Row 0 keeps 25, the value the first save stored.
    EXPECT_EQ(shown(0, PlanQtyColumn::Qty), QStringLiteral("25"));
    EXPECT_EQ(shownIds().size(), 12);
}

// Quantity and priority cells accept any text at edit time; only the save judges them. Selected is
// carried by check state, not by text.
TEST_F(PlanByQtyWindow, QtyAndPriorityTakeTextForTheSavesChecksAndSelectedIsACheckBox)
{
    start();
    // The test edits through the model's setData, bypassing the editor, to see what the model
    // itself accepts.
    GridModel& m = grid()->gridModel();
    // Returns whether the model took the text. Pending events run afterwards so that a refusal
    // shown on ending the edit would reach the fake UI.
    auto entry = [&](int row, int column, const char* text) {
        const bool taken = m.setData(m.index(row, column), QString::fromLatin1(text), Qt::EditRole);
        QCoreApplication::processEvents(); // a refusal would show once the edit has ended
        return taken;
    };
    // Ids come from the table behind the grid. Before any sort its rows line up with the shown
    // rows.
    QStringList ids;
    for (int r = 0; r < 3; ++r)
        ids << state.PlanQtyTable.text(r, PlanQtyColumn::WorkOrderId);

    // A Qty of letters is taken as typed; the save refuses it by its row and writes nothing.
    EXPECT_TRUE(entry(1, PlanQtyColumn::Qty, "ten"));
    // Nothing is reported at edit time; the refusal comes only from the save.
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    plan<QPushButton>("cmdSave")->click();
    // With the letters in shown row 1, the save names "row 2" and stores nothing.
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error: Incorrect Qty in row 2")});
    EXPECT_EQ(stored(QStringLiteral("Qty"), ids[1]).toDouble(), 40.0);

    // A Priority that is empty, 0 or text comes last in generation order.
    ui.messages.clear();
    // A valid quantity replaces the letters, so the coming save is not refused on Qty.
    EXPECT_TRUE(entry(1, PlanQtyColumn::Qty, "1000"));
    // One of each priority form the comment above names: empty, zero and text, in rows 0 to 2.
    const char* priorities[] = {"", "0", "high"};
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(entry(r, PlanQtyColumn::Priority, priorities[r])) << priorities[r];

    // The Selected cell has no display text; its state is read and set through the check-state
    // role.
    const QModelIndex selected = m.index(0, PlanQtyColumn::Selected);
    EXPECT_EQ(m.data(selected, Qt::DisplayRole), QVariant());
    // Demo row 0 starts selected.
    EXPECT_EQ(m.data(selected, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    ASSERT_TRUE(m.setData(selected, Qt::Unchecked, Qt::CheckStateRole));
    // This save is accepted despite the odd priorities.
    plan<QPushButton>("cmdSave")->click();
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    // Each of the three priority forms becomes 20000, both in the table behind the grid and in the
    // stored plan.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(state.PlanQtyTable.number(r, PlanQtyColumn::Priority), 20000.0) << priorities[r];
        EXPECT_EQ(stored(QStringLiteral("Priority"), ids[r]).toInt(), 20000) << priorities[r];
    }
    // The quantity written as 1000 in shown row 1 is stored.
    EXPECT_EQ(stored(QStringLiteral("Qty"), ids[1]).toDouble(), 1000.0);
    // An unchecked row is stored with Selected 0.
    EXPECT_EQ(stored(QStringLiteral("Selected"), ids[0]).toInt(), 0);
}

// A Qty that is not wholly a number is refused as one of letters is: read by its leading
// number "1,000" would be saved as 1 without a word. The stored plan keeps what it held.
TEST_F(PlanByQtyWindow, AQtyThatIsNotWhollyANumberIsRefusedByItsRow)
{
    // Each text below is refused at save, and neither the stored plan nor the shown cell is
    // changed.
    start();
    GridModel& m = grid()->gridModel();
    // Id of the row whose quantity the loop edits, read before any sort, while table rows match
    // shown rows.
    const QString id = state.PlanQtyTable.text(1, PlanQtyColumn::WorkOrderId);
    // Snapshot of every stored plan row, compared after each refused save to prove nothing was
    // written.
    const QString storedPlan = storedRows(state, QStringLiteral("ProductionPlanQty"));
    for (const char* qty : {"1,000", "12 pcs", "1.5.0", "2 000", "ten"}) {
        // Cleared for each text so the check sees only this save's message.
        ui.messages.clear();
        EXPECT_TRUE(m.setData(m.index(1, PlanQtyColumn::Qty), QString::fromLatin1(qty), Qt::EditRole)) << qty;
        // Lets a refusal tied to the end of the edit surface before the save runs.
        QCoreApplication::processEvents();
        plan<QPushButton>("cmdSave")->click();
        EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error: Incorrect Qty in row 2")}) << qty;
        EXPECT_EQ(storedRows(state, QStringLiteral("ProductionPlanQty")), storedPlan) << qty;
        // The refused text stays shown as typed; it is neither cleared nor reverted.
        EXPECT_EQ(shown(1, PlanQtyColumn::Qty), QString::fromLatin1(qty));
    }
    // Wholly a number, with blanks around it, it is saved.
    ui.messages.clear();
    // Blanks around the number are accepted; the stored value is the number alone.
    EXPECT_TRUE(m.setData(m.index(1, PlanQtyColumn::Qty), QStringLiteral(" 1000 "), Qt::EditRole));
    plan<QPushButton>("cmdSave")->click();
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    EXPECT_EQ(stored(QStringLiteral("Qty"), id).toDouble(), 1000.0);
}

// Header clicks reorder the shown rows; the Row header brings back the numbered order.
TEST_F(PlanByQtyWindow, HeadersSortAndTheNumberHeaderRestores)
{
    start();
    // Order before any sort, kept so the Row header can be checked against it.
    const QStringList numbered = shownIds();
    // Sorting by Qty puts the smallest first, as the next expectation shows.
    clickHeader(PlanQtyColumn::Qty);
    // The two quantities of 8 come first, in their numbered order.
    EXPECT_EQ(shownIds().mid(0, 3), (QStringList{"PL-400-1", "PL-400-2", "PL-100-1"}));
    // After a sort the current row returns to the top.
    EXPECT_EQ(grid()->currentRow(), 0);
    // Sorting by Due Date puts PL-100-1 then PL-200-1 first.
    clickHeader(PlanQtyColumn::DueDate);
    EXPECT_EQ(shownIds().mid(0, 2), (QStringList{"PL-100-1", "PL-200-1"}));
    // The Row header restores the numbered order exactly.
    clickHeader(PlanQtyColumn::Row);
    EXPECT_EQ(shownIds(), numbered);
    // Sorting raises no messages.
    EXPECT_TRUE(ui.messages.empty());
}

// Date buttons open the picker on the cell's date or a fixed default, and a double-click on a row
// opens the routing editor.
TEST_F(PlanByQtyWindow, DateButtonsOpenThePicker)
{
    start();
    // Release Date column, used by both clicks below.
    const int release = PlanQtyColumn::ReleaseDate;
    // The fake picker answers from this queue, so the answer must be queued before the click.
    ui.dateAnswers.push_back(toSerial(2027, 2, 3, 8));
    // The click lands on the centre of the cell's button in the viewport, where the grid hit-tests
    // it.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->cellButtonRect(0, release).center());
    ASSERT_EQ(ui.datePickerOpenings.size(), 1u);
    // The picker was opened on the cell's existing value, toSerial(2027, 2, 8, 6), not on the
    // answer.
    EXPECT_EQ(ui.datePickerOpenings[0], toSerial(2027, 2, 8, 6)) << "opens on the cell's date";
    // The answer is written to the table behind the grid as a date-time.
    EXPECT_EQ(state.PlanQtyTable.value(0, release).toDateTime(), fromSerial(toSerial(2027, 2, 3, 8)));

    // A cell without a date opens on 01/01/2016; cancelling leaves it empty.
    state.PlanQtyTable.setValue(1, release, QString());
    grid()->refresh();
    // No value in the answer acts as cancelling the picker.
    ui.dateAnswers.push_back(std::nullopt);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->cellButtonRect(1, release).center());
    ASSERT_EQ(ui.datePickerOpenings.size(), 2u);
    // With no date in the cell the picker opens on toSerial(2016, 1, 1).
    EXPECT_EQ(ui.datePickerOpenings[1], toSerial(2016, 1, 1));
    // Cancelling leaves the cell empty, not filled with the default.
    EXPECT_EQ(state.PlanQtyTable.text(1, release), QString());

    // A double-click opens the routing editor on the row's template.
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {},
                       grid()->visualRect(grid()->gridModel().index(2, PlanQtyColumn::WorkOrderId)).center());
    ASSERT_TRUE(registry.isLoaded(Window::frmRoutings));
    // The editor shows P-200, the template of that row.
    EXPECT_EQ(registry.get<frmRoutings>().shownTemplate(), QStringLiteral("P-200"));
    // routingEditorStart reports the values the window hands the routing editor for a row; for row
    // 2 these are Rt1 2 and leftMrgn 2500.
    EXPECT_EQ(registry.get<frmPlanByQty>().routingEditorStart(2).Rt1, 2); // PL-200-1: P-200
    EXPECT_EQ(registry.get<frmPlanByQty>().routingEditorStart(2).leftMrgn, 2500.0f);
    // Row 99, past the 12 plan rows, gives Rt1 0 rather than failing.
    EXPECT_EQ(registry.get<frmPlanByQty>().routingEditorStart(99).Rt1, 0);
}

// Generate with simulation, then a second run with Add and no simulation, which keeps the earlier
// orders and moves the earlier run's results aside.
TEST_F(PlanByQtyWindow, GenerateAndSimulateSchedulesTheNewOrders)
{
    start();
    // Two replicates of each selected row.
    plan<QLineEdit>("txtRunCount")->setText(QStringLiteral("2"));
    plan<QPushButton>("cmdGenerateJobs")->click();
    // Any messages are joined with '|' into the failure output.
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    // Zero means every busy indication begun during generation was ended.
    EXPECT_EQ(ui.busyDepth, 0);
    auto& window = registry.get<frmPlanByQty>();
    EXPECT_FALSE(window.isLoaded()) << "the plan window closes";
    EXPECT_FALSE(window.blnFormOpen);
    // The replicate count outlives unloading, since the window object stays in the registry.
    EXPECT_EQ(window.replicateCount, 2);

    // Six selected rows, two replicates, scheduled at once.
    ASSERT_EQ(state.JobTable.rowCount(), 12);
    // Simulation ran: a schedule is available and the output window is open.
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(state.JobCount, 12);
    EXPECT_TRUE(registry.isLoaded(Window::frmSimOutput));
    auto& input = registry.get<frmFileInput>();
    // The file-input window's job grid shows the 12 new orders, and its operation grid matches the
    // operation table.
    EXPECT_EQ(input.jobGrid()->model()->rowCount(), 12);
    EXPECT_EQ(input.operationGrid()->model()->rowCount(), state.OperationTable.rowCount());
    QStringList ids;
    for (int r = 0; r < state.JobTable.rowCount(); ++r)
        ids << state.JobTable.text(r, JobColumn::Id);
    // Replicates are numbered by suffix: replicate 1 of PL-100-1 is PL-100-1_1, replicate 2 of
    // PL-600-1 is PL-600-1_2.
    EXPECT_TRUE(ids.contains(QStringLiteral("PL-100-1_1")));
    EXPECT_TRUE(ids.contains(QStringLiteral("PL-600-1_2")));
    // PL-100-2 is unselected in the demo plan, so it yields no order.
    EXPECT_FALSE(ids.contains(QStringLiteral("PL-100-2_1"))) << "not selected";

    // Reopened, the window shows the replicate count; Add without simulating keeps the
    // orders and closes the output of the run they replace.
    openPlan();
    EXPECT_EQ(plan<QLineEdit>("txtRunCount")->text(), QStringLiteral("2"));
    // One replicate added to the existing orders, without simulating.
    plan<QLineEdit>("txtRunCount")->setText(QStringLiteral("1"));
    plan<QRadioButton>("optAdd")->click();
    plan<QCheckBox>("chkSimulate")->setChecked(false);
    plan<QPushButton>("cmdGenerateJobs")->click();
    // 12 earlier orders plus 6 selected rows × 1 replicate gives 18.
    EXPECT_EQ(state.JobTable.rowCount(), 18);
    // Without simulation no schedule is available, and the earlier run's output window is closed.
    EXPECT_EQ(state.ScheduleAvailable, TruthFalse);
    EXPECT_FALSE(registry.isLoaded(Window::frmSimOutput));
    // The earlier run's results are kept as previous ones: its average carries over, and its 12
    // orders fill the previous completion table.
    EXPECT_EQ(state.prevAvePieceCnt, state.AvePieceInv);
    EXPECT_EQ(state.PrevPlanCompletionTable.rowCount(), 12);
    EXPECT_TRUE(
        state.PrevPlanCompletionTable.text(0, PrevPlanCompletionColumn::WorkOrderId).startsWith("PL-"));
}

// At a small and a large main window the plan frame fits inside the MDI area and key controls are
// shown at no less than their minimum width.
TEST_F(PlanByQtyWindow, FitsTheMainWindowSmallAndLarge)
{
    // Screenshots of each size are saved for visual checks.
    WindowGrabs grabs;
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        // Failures inside the loop are labelled with the window width.
        SCOPED_TRACE(size.width());
        start(size);
        QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
        // The window's outer widget is its MDI sub-window frame; the frame's geometry is in
        // viewport coordinates.
        auto* frame = qobject_cast<QMdiSubWindow*>(registry.get<frmPlanByQty>().outerWidget());
        ASSERT_NE(frame, nullptr);
        // The whole frame must lie inside the visible viewport.
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame->geometry()))
            << frame->geometry().width() << "x" << frame->geometry().height();
        for (const char* name : {"cmdRestore", "cmdClose", "cmdGenerateJobs", "optAdd"}) {
            QWidget* w = plan<QWidget>(name);
            EXPECT_TRUE(w->isVisibleTo(frame)) << name;
            // A control narrower than its minimum size hint would show clipped.
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
        }
        // The grab is named after the width, so both sizes are kept.
        grabs.save(registry.get<mdifrmMain>().view(),
                   QStringLiteral("frmPlanByQty_main_%1").arg(size.width()));
        // The plan window is unloaded so the next pass opens it anew.
        registry.unload(Window::frmPlanByQty);
    }
}

// The template column with a drop-down up to 100 templates, and the picker beyond.
TEST(PlanByQtyTemplates, ADropDownUpToAHundredThenThePicker)
{
    // No program and no database: bare state, a registry with only the planning and resource
    // editor windows, and the fake UI.
    ProgramState state;
    WindowRegistry registry;
    FakeUi ui;
    ui.attachTo(state);
    registerPlanningWindows(registry, state);
    registerResourceEditorWindows(registry, state);
    // The planner double-clicks template 42 in the picker.
    int pickerShown = 0;
    // Every modal window is shown without blocking. When it is the template picker, the run counts
    // it and double-clicks row 41, column 1, the row this test expects to yield T042.
    registry.setModalRunner([&pickerShown](WindowController& w) {
        showWithoutWaiting(w);
        if (auto* picker = dynamic_cast<frmWcMcSelection*>(&w)) {
            ++pickerShown;
            emit picker->ui()->TDBGridResSelection->cellDoubleClicked(41, 1);
        }
    });
    // One plan row is enough for a single template-cell click.
    auto& window = registry.get<frmPlanByQty>();
    state.PlanQtyTable = GridTable(1, PlanQtyColumn::Count);
    // 100 and 101 templates sit on either side of the drop-down limit.
    for (int count : {100, 101}) {
        SCOPED_TRACE(count);
        // Index 0 holds an empty name. Names are zero-padded to three digits, so template 42 is
        // "T042".
        state.TemplateNames = {QString()};
        for (int t = 1; t <= count; ++t)
            state.TemplateNames << QStringLiteral("T%1").arg(t, 3, 10, QLatin1Char('0'));
        window.BuildComboBoxForTemplates(); // closed: nothing to fill
        // Showing the window builds the grid, whose template list the next lines inspect.
        window.show();
        auto* grid = window.view()->findChild<GridView*>(QStringLiteral("TDBGplan"));
        ASSERT_NE(grid, nullptr);
        // With 100 templates the list holds all 100; with 101 it is empty, so the picker takes
        // over.
        EXPECT_EQ(grid->column(PlanQtyColumn::TemplateId)->valueList.size(), count == 100 ? 100 : 0);

        // Reset per pass so the count reflects only this click.
        pickerShown = 0;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->cellButtonRect(0, PlanQtyColumn::TemplateId).center());
        // With 100 templates no picker opens and the cell stays empty. With 101 the picker opens
        // once and its double-click fills the cell with T042.
        EXPECT_EQ(pickerShown, count == 100 ? 0 : 1);
        EXPECT_EQ(state.PlanQtyTable.text(0, PlanQtyColumn::TemplateId), count == 100 ? QString() : "T042");
        // Unloading defers deleting the view; sending the posted deferred deletes finishes it, so
        // the next pass builds a fresh view.
        window.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
