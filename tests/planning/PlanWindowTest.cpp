// The plan-by-periods window over the demo shop, driven by its control names: the
// periods and the plan with their colours, edits moving Total and the operation count,
// header sorts, the date picker, both saves, a workbook import and the commit that
// generates work orders and schedules them.
#include "GridDriving.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "planning/frmPlan.h"
#include "shell/SmallShopProgram.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/TempDatabase.h"
#include "support/TestWorkbook.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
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

// Expected background of period cells that hold a quantity.
const QColor PeriodGreen(150, 255, 150);
// Expected background of a Total of 1 or more.
const QColor TotalBlue(150, 150, 255);

// Demo plan: P-100 60 in "Feb 2027", P-200 40 in "Feb 2027", P-500 50 in "Mar 2027"; each of
// these templates has 5 operations.
constexpr int DemoOperations = (60 + 40 + 50) * 5;

// Schedule start typed into the file-input window before the plan opens, blanks included.
const QString DemoStart = QStringLiteral(" 01/04/27 06:00 AM ");

// Fixture that runs the small-shop program on the demo shop and drives the plan-by-periods window
// by control name, reading both grids and the stored plan.
class PlanWindow : public SmallShopProgram
{
protected:
    PlanWindow() : SmallShopProgram(Shop::Demo) {}

    // Starts the program on the demo shop and opens the plan (its menu command stays
    // hidden).
    void start(QSize size = QSize(1280, 900))
    {
        // Setting the start time first leaves it in place for any commit the test triggers.
        startProgram(size);
        control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(DemoStart);
        // Opened through the registry, since its menu command is hidden.
        registry.show(Window::frmPlan);
        ASSERT_TRUE(registry.isLoaded(Window::frmPlan));
    }
    template <typename T> T* plan(const char* name) const { return control<T>(Window::frmPlan, name); }
    frmPlan& window() { return registry.get<frmPlan>(); }
    GridView* grid() const { return plan<GridView>("TDBGpartNumbers"); }
    GridView* periodGrid() const { return plan<GridView>("TDBGPeriods"); }
    // Returns the raw model value for any role, so tests can check backgrounds and alignment as
    // well as text.
    QVariant shown(GridView* g, int row, int column, int role = Qt::DisplayRole) const
    {
        return g->gridModel().data(g->gridModel().index(row, column), role);
    }
    // Part numbers in shown order, which follows any header sort.
    QStringList shownParts() const
    {
        QStringList parts;
        for (int r = 0; r < grid()->gridModel().rowCount(); ++r)
            parts << shown(grid(), r, PeriodPlanColumn::PartNumber).toString();
        return parts;
    }
    // The plan row of a part number as shown.
    int rowOf(const QString& part) const { return int(shownParts().indexOf(part)); }
    // Maps a 1-based period number to its grid column: period 1 is FirstPeriod, period 2 is
    // FirstPeriod + 1.
    int periodColumn(int p) const { return PeriodPlanColumn::FirstPeriod + p - 1; }
    void clickHeader(int column) { clickGridHeader(grid(), column); }
    // Stored quantities as "item/period/qty", ordered by item, then period. QString::number drops
    // a zero fraction, so 2.0 reads "2". A failed query gives an empty list.
    QStringList storedQuantities()
    {
        auto rs = state.InputDbConnection->select(
            QStringLiteral("SELECT Item_Number, Period_Name, Qty FROM ProductionPlanPeriods ORDER BY "
                           "Item_Number, Period_Name"));
        QStringList list;
        for (int r = 0; rs && r < rs->rowCount(); ++r)
            list << rs->value(r, 0).toString() + u'/' + rs->value(r, 1).toString() + u'/' +
                        QString::number(rs->value(r, 2).toDouble());
        return list;
    }
    // Sorted so comparisons do not depend on the order in which orders were generated.
    QStringList jobIds() const
    {
        QStringList ids;
        for (int r = 0; r < state.JobTable.rowCount(); ++r)
            ids << state.JobTable.text(r, JobColumn::Id);
        ids.sort();
        return ids;
    }
};

// Checks captions, defaults, both grids and the cell colours as first opened, and that Exit
// unloads the window.
TEST_F(PlanWindow, ShowsThePeriodsAndThePlanWithItsCommands)
{
    start();
    // The window's menu command stays hidden.
    EXPECT_FALSE(control<QAction>(Window::mdifrmMain, "mnuPlanByPeriods")->isVisible());
    EXPECT_TRUE(window().blnFormOpen);
    EXPECT_FALSE(window().OpenConnection());
    EXPECT_EQ(window().view()->windowTitle(), QStringLiteral("Production Plan By Periods"));
    const std::vector<std::pair<const char*, QString>> buttons = {{"cmdSavePeriods", "Sa&ve"},
                                                                  {"cmdSavePlanData", "&Save Plan"},
                                                                  {"cmdGenerateJobs", "&Commit Plan"},
                                                                  {"cmdClose", "&Exit"},
                                                                  {"cmdFileSelect", "...."}};
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(plan<QPushButton>(name)->text(), caption) << name;
    EXPECT_TRUE(plan<QRadioButton>("optReplace")->isChecked());
    EXPECT_EQ(plan<QRadioButton>("optAdd")->text(), QStringLiteral("Add"));
    // The file select button and file name field start hidden; the import test calls the click
    // handler directly.
    EXPECT_TRUE(plan<QPushButton>("cmdFileSelect")->isHidden());
    EXPECT_EQ(plan<QPushButton>("cmdFileSelect")->toolTip(), QStringLiteral("Select File"));
    EXPECT_TRUE(plan<QLineEdit>("txtExcelFileName")->isHidden());
    // The operation count is read-only. It starts at 750, from (60 + 40 + 50) planned units × 5
    // operations.
    EXPECT_TRUE(plan<QLineEdit>("txtOpsCt")->isReadOnly());
    EXPECT_EQ(plan<QLineEdit>("txtOpsCt")->text(), QString::number(DemoOperations));

    // The periods, in End_Date order, with date buttons.
    GridView* periods = periodGrid();
    // Two demo periods, Feb 2027 in row 0 and Mar 2027 in row 1.
    ASSERT_EQ(periods->gridModel().rowCount(), 2);
    EXPECT_EQ(shown(periods, 1, PlanPeriodColumn::Name).toString(), QStringLiteral("Mar 2027"));
    EXPECT_EQ(shown(periods, 0, PlanPeriodColumn::Start).toString(), QStringLiteral("02/01/27 12:00 AM"));
    // The first period column has an empty caption.
    const QStringList periodCaptions{"", "Period Name", "Start Date", "End Date"};
    for (int c = 0; c < PlanPeriodColumn::Count; ++c)
        EXPECT_EQ(periods->gridModel().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  periodCaptions[c]);
    for (int c : {PlanPeriodColumn::Start, PlanPeriodColumn::End})
        EXPECT_FALSE(periods->cellButtonRect(0, c).isEmpty()) << c;

    // One plan row per template; a column per period.
    EXPECT_EQ(shownParts(), (QStringList{"P-100", "P-200", "P-300", "P-400", "P-500", "P-600"}));
    // After the fixed columns, each period's caption is its number, not its name.
    const QStringList captions{"", "Temp_Indx", "RtNum", "Part #", "Total", "1", "2"};
    ASSERT_EQ(grid()->gridModel().columnCount(), captions.size());
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(grid()->gridModel().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), captions[c]);
    // Display position and RtNum are kept but hidden.
    for (int hidden : {PeriodPlanColumn::DisplayPos, PeriodPlanColumn::RtNum})
        EXPECT_TRUE(grid()->isColumnHidden(hidden));
    // P-100 plans 60 in period 1 only, so its Total is 60.
    EXPECT_EQ(shown(grid(), 0, PeriodPlanColumn::Total).toString(), QStringLiteral("60"));
    // Shown row 4 is P-500, whose 50 is in period 2.
    EXPECT_EQ(shown(grid(), 4, periodColumn(2)).toString(), QStringLiteral("50"));
    EXPECT_EQ(shown(grid(), 0, periodColumn(1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // Planned cells light green, Totals of 1 or more light blue, the rest plain.
    struct Colour
    {
        int row, column;
        QVariant background;
    };
    // Row 0 (P-100): period 1 green, empty period 2 plain, Total 60 blue. Row 2 (P-300) has Total
    // 0, so it is plain. Row 4's period 2 is green, and part numbers are never coloured.
    const Colour colours[] = {
        {0, periodColumn(1), PeriodGreen},       {0, periodColumn(2), QVariant()},
        {0, PeriodPlanColumn::Total, TotalBlue}, {2, PeriodPlanColumn::Total, QVariant()},
        {4, periodColumn(2), PeriodGreen},       {0, PeriodPlanColumn::PartNumber, QVariant()}};
    for (const Colour& c : colours)
        EXPECT_EQ(shown(grid(), c.row, c.column, Qt::BackgroundRole), c.background)
            << c.row << "," << c.column;

    // Exit unloads the window and clears its open flag.
    plan<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(window().isLoaded());
    EXPECT_FALSE(window().blnFormOpen);
}

// Cell edits update Total, colours and the operation count at once; Save Plan stores only non-zero
// quantities, and Commit generates one order per unit.
TEST_F(PlanWindow, EditsMoveTotalAndCountThenSaveAndCommit)
{
    start();
    // 60 down to 2 for P-100 (5 operations): Total 2, 290 operations fewer.
    typeIntoCell(grid(), 0, periodColumn(1), QStringLiteral("2"));
    // Committing the edit is what moves Total and the count.
    ASSERT_TRUE(grid()->commitEdit());
    EXPECT_EQ(shown(grid(), 0, PeriodPlanColumn::Total).toString(), QStringLiteral("2"));
    // 750 − 58 units × 5 operations = 460.
    EXPECT_EQ(plan<QLineEdit>("txtOpsCt")->text(), QString::number(DemoOperations - 58 * 5));
    // P-200 goes from 40 to 0 in period 1.
    typeIntoCell(grid(), 1, periodColumn(1), QStringLiteral("0"));
    ASSERT_TRUE(grid()->commitEdit());
    // The zero cell and P-200's Total of 0 both lose their colour.
    EXPECT_EQ(shown(grid(), 1, periodColumn(1), Qt::BackgroundRole), QVariant()) << "0 is not coloured";
    EXPECT_EQ(shown(grid(), 1, PeriodPlanColumn::Total, Qt::BackgroundRole), QVariant());
    // This edit is left open; the save below commits it.
    typeIntoCell(grid(), 4, periodColumn(2), QStringLiteral("1"));
    plan<QPushButton>("cmdSavePlanData")->click(); // commits the pending edit first
    // P-100 2 + P-200 0 + P-500 1 = 3 units × 5 operations = 15.
    EXPECT_EQ(plan<QLineEdit>("txtOpsCt")->text(), QStringLiteral("15"));
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    // Every busy indication begun by the save was ended.
    EXPECT_EQ(ui.busyDepth, 0);
    // P-200's 0 leaves no stored row.
    EXPECT_EQ(storedQuantities(), (QStringList{"P-100/Feb 2027/2", "P-500/Mar 2027/1"}));

    // A negative entry is refused by the grid, naming the column and row.
    typeIntoCell(grid(), 2, periodColumn(1), QStringLiteral("-1"));
    // The grid rejects the entry at commit time, and the count stays at 15.
    EXPECT_FALSE(grid()->commitEdit());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(plan<QLineEdit>("txtOpsCt")->text(), QStringLiteral("15"));
    // Cleared so the commit's own messages can be checked.
    ui.messages.clear();

    plan<QPushButton>("cmdGenerateJobs")->click();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(ui.busyDepth, 0);
    // Ids are template_period_n, one order per unit: P-100's 2 units in Feb 2027 give _1 and _2.
    EXPECT_EQ(jobIds(), (QStringList{"P-100_Feb 2027_1", "P-100_Feb 2027_2", "P-500_Mar 2027_1"}));
    // 3 orders × 5 operations each.
    EXPECT_EQ(state.OperationTable.rowCount(), 15);
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(state.JobCount, 3);
    EXPECT_TRUE(registry.isLoaded(Window::frmSimOutput));
    // Unlike the plan-by-quantity window, this one stays open after a commit.
    EXPECT_TRUE(window().isLoaded()) << "the plan stays open";
    EXPECT_EQ(registry.get<frmFileInput>().jobGrid()->model()->rowCount(), 3);
}

// With every planned cell cleared, a Replace commit leaves no orders or operations, says there are
// none to schedule, and leaves no schedule available.
TEST_F(PlanWindow, AnEmptyPlanWithReplaceEmptiesTheWorkOrdersAndStillSchedules)
{
    start();
    // The three planned cells of the demo: P-100 and P-200 in period 1, P-500 in period 2.
    for (const auto& [row, period] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {4, 2}}) {
        // An empty entry counts as no quantity.
        typeIntoCell(grid(), row, periodColumn(period), QString());
        ASSERT_TRUE(grid()->commitEdit());
    }
    EXPECT_EQ(plan<QLineEdit>("txtOpsCt")->text(), QStringLiteral("0"));
    plan<QPushButton>("cmdGenerateJobs")->click();
    EXPECT_EQ(state.JobTable.rowCount(), 0);
    EXPECT_EQ(state.OperationTable.rowCount(), 0);
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("No jobs to be scheduled")});
    EXPECT_EQ(state.ScheduleAvailable, TruthFalse);
}

// Each click on a header flips its direction, starting descending, and edits stay with their row
// wherever it is shown.
TEST_F(PlanWindow, HeaderClicksSortDescendingAscendingDescending)
{
    start();
    // Descending by Total: P-100 60, P-500 50, P-200 40.
    clickHeader(PeriodPlanColumn::Total);
    EXPECT_EQ(shownParts().mid(0, 3), (QStringList{"P-100", "P-500", "P-200"}));
    // The current row returns to the top after a sort.
    EXPECT_EQ(grid()->currentRow(), 0);
    clickHeader(PeriodPlanColumn::Total);
    // Ascending puts the zero totals first, so the three planned parts are last, smallest first.
    EXPECT_EQ(shownParts().mid(3), (QStringList{"P-200", "P-500", "P-100"}));
    // A third click is descending again.
    clickHeader(PeriodPlanColumn::Total);
    EXPECT_EQ(shownParts().mid(0, 3), (QStringList{"P-100", "P-500", "P-200"}));
    // Edits follow their row wherever it is shown.
    typeIntoCell(grid(), rowOf(QStringLiteral("P-600")), periodColumn(2), QStringLiteral("4"));
    ASSERT_TRUE(grid()->commitEdit());
    // P-600 has 3 operations per unit, so 4 units add 12 to 750.
    EXPECT_EQ(plan<QLineEdit>("txtOpsCt")->text(), QString::number(DemoOperations + 4 * 3));
    // The Row header restores template order, and the edited P-600 shows Total 4 in its own row.
    clickHeader(PeriodPlanColumn::Row);
    EXPECT_EQ(shownParts(), (QStringList{"P-100", "P-200", "P-300", "P-400", "P-500", "P-600"}));
    EXPECT_EQ(shown(grid(), 5, PeriodPlanColumn::Total).toString(), QStringLiteral("4"));
    EXPECT_TRUE(ui.messages.empty());
}

// Date buttons in the periods grid open the picker; Save writes the periods, and an empty period
// name is refused.
TEST_F(PlanWindow, DateButtonsPickAndSaveSavesThePeriods)
{
    start();
    GridView* periods = periodGrid();
    // Queued before the click so the fake picker can answer it.
    ui.dateAnswers.push_back(toSerial(2027, 2, 3, 8));
    QTest::mouseClick(periods->viewport(), Qt::LeftButton, {},
                      periods->cellButtonRect(0, PlanPeriodColumn::Start).center());
    ASSERT_EQ(ui.datePickerOpenings.size(), 1u);
    // The picker opens on the cell's own date, toSerial(2027, 2, 1), not on the answer.
    EXPECT_EQ(ui.datePickerOpenings[0], toSerial(2027, 2, 1)) << "opens on the cell's date";
    // The shown date uses month/day/two-digit year with a 12-hour time.
    EXPECT_EQ(shown(periods, 0, PlanPeriodColumn::Start).toString(), QStringLiteral("02/03/27 08:00 AM"));

    // Row 1, Mar 2027, is renamed before saving.
    typeIntoCell(periods, 1, PlanPeriodColumn::Name, QStringLiteral("March"));
    plan<QPushButton>("cmdSavePeriods")->click();
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    auto rs = state.InputDbConnection->select(
        QStringLiteral("SELECT Period_Name, Start_Date FROM PlanPeriods ORDER BY End_Date"));
    ASSERT_TRUE(rs && rs->rowCount() == 2);
    // The stored start date comes back as ISO-like text.
    EXPECT_EQ(rs->value(0, 1).toString(), QStringLiteral("2027-02-03 08:00:00"));
    EXPECT_EQ(rs->value(1, 0).toString(), QStringLiteral("March"));
    // Generation keeps the periods read when the window opened.
    EXPECT_EQ(window().periodPlan().periodCopies[2].name, QStringLiteral("Mar 2027"));

    // An empty name is refused with its row; nothing is written.
    typeIntoCell(periods, 0, PlanPeriodColumn::Name, QString());
    plan<QPushButton>("cmdSavePeriods")->click();
    // The message names the 1-based row: row 0 is "row 1".
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("No period name in row 1")});
    // Both periods are still stored after the refused save.
    EXPECT_EQ(db.count(QStringLiteral("PlanPeriods")), 2);
}

// Cancelling the file dialog is reported. A chosen workbook then replaces both the periods and the
// plan, and the commit uses the imported periods.
TEST_F(PlanWindow, AWorkbookImportReplacesPeriodsAndPlan)
{
    start();
    // An empty answer acts as a cancelled dialog.
    ui.fileDialogAnswers.push_back(QString());
    // The button is hidden, so its click handler is called directly.
    window().cmdFileSelect_Click();
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("File not selected")});
    EXPECT_EQ(ui.fileDialogRequests.size(), 1);

    // The workbook goes in the temporary database's folder.
    const QString path = QDir(db.folder()).filePath(QStringLiteral("plan.xlsx"));
    {
        // The book is written inside this scope and must be closed before the import reads it.
        TestWorkbook book(path);
        // Header row, then one row per period with its start and end.
        lxw_worksheet* periods = book.addSheet(QStringLiteral("PERIODS"));
        book.writeRows(
            periods, 1,
            {{"Period", "Start", "End"},
             {"W1", QDateTime(QDate(2027, 1, 4), QTime()), QDateTime(QDate(2027, 1, 8), QTime(18, 0))},
             {"W2", QDateTime(QDate(2027, 1, 11), QTime()), QDateTime(QDate(2027, 1, 15), QTime(18, 0))},
             {"W3", QDateTime(QDate(2027, 1, 18), QTime()), QDateTime(QDate(2027, 1, 22), QTime(18, 0))}});
        // Header row of period names, then a part number with its quantity per period.
        lxw_worksheet* quantities = book.addSheet(QStringLiteral("PLAN"));
        book.writeRows(quantities, 1, {{"Part", "W1", "W2", "W3"}, {"P-600", 1, 0, 2}, {"P-300", 0, 1, 0}});
        ASSERT_TRUE(book.close());
    }
    ui.messages.clear();
    ui.fileDialogAnswers.push_back(path);
    window().cmdFileSelect_Click();
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    EXPECT_EQ(plan<QLineEdit>("txtExcelFileName")->text(), path);
    EXPECT_EQ(periodGrid()->gridModel().rowCount(), 3);
    // The plan grid gains a column per imported period, three in all.
    ASSERT_EQ(grid()->gridModel().columnCount(), PeriodPlanColumn::FirstPeriod + 3);
    EXPECT_EQ(grid()->gridModel().headerData(periodColumn(3), Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("3"));
    // Shown row 5 is P-600: 1 + 0 + 2 = 3.
    EXPECT_EQ(shown(grid(), 5, PeriodPlanColumn::Total).toString(), QStringLiteral("3"));
    // P-100 shows 0; the import drops the demo quantities.
    EXPECT_EQ(shown(grid(), 0, PeriodPlanColumn::Total).toString(), QStringLiteral("0"));
    // P-600 3 units × 3 operations + P-300 1 unit × 4 operations = 13.
    EXPECT_EQ(plan<QLineEdit>("txtOpsCt")->text(), QString::number(3 * 3 + 1 * 4));

    // The commit makes the work orders of the imported periods.
    plan<QPushButton>("cmdGenerateJobs")->click();
    // One id per unit in each period: P-600's 2 units in W3 give _1 and _2.
    EXPECT_EQ(jobIds(), (QStringList{"P-300_W2_1", "P-600_W1_1", "P-600_W3_1", "P-600_W3_2"}));
    EXPECT_EQ(state.OperationTable.rowCount(), 3 * 3 + 4);
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
}

// A failed commit reports it, ends the busy indication, keeps the earlier work orders and opens no
// output.
TEST_F(PlanWindow, AFailedGenerationSaysSoAndKeepsTheWorkOrders)
{
    start();
    // The grid refuses a negative entry; a workbook can still bring one.
    const QString path = QDir(db.folder()).filePath(QStringLiteral("negative.xlsx"));
    {
        TestWorkbook book(path);
        book.writeRows(
            book.addSheet(QStringLiteral("PERIODS")), 1,
            {{"Period", "Start", "End"},
             {"W1", QDateTime(QDate(2027, 1, 4), QTime()), QDateTime(QDate(2027, 1, 8), QTime())}});
        book.writeRows(book.addSheet(QStringLiteral("PLAN")), 1,
                       {{"Part", "W1"}, {"P-100", 2}, {"P-200", -1}});
        ASSERT_TRUE(book.close());
    }
    ui.fileDialogAnswers.push_back(path);
    window().cmdFileSelect_Click();
    // The import itself accepts the −1.
    ASSERT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    // Earlier orders, compared after the failed commit.
    const QStringList before = jobIds();
    plan<QPushButton>("cmdGenerateJobs")->click();
    // The only message is the failure.
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Job generation NOT successful")});
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_EQ(jobIds(), before);
    EXPECT_FALSE(registry.isLoaded(Window::frmSimOutput));
}

// At a small and a large main window the plan frame fits inside the MDI area, and key controls,
// the operation count included, are shown at no less than their minimum width.
TEST_F(PlanWindow, FitsTheMainWindowSmallAndLarge)
{
    WindowGrabs grabs;
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        start(size);
        // The frame geometry is checked against this area's viewport.
        QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
        auto* frame = qobject_cast<QMdiSubWindow*>(window().outerWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame->geometry()))
            << frame->geometry().width() << "x" << frame->geometry().height();
        for (const char* name : {"cmdSavePeriods", "cmdClose", "cmdGenerateJobs", "optAdd", "txtOpsCt"}) {
            QWidget* w = plan<QWidget>(name);
            EXPECT_TRUE(w->isVisibleTo(frame)) << name;
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
        }
        grabs.save(registry.get<mdifrmMain>().view(), QStringLiteral("frmPlan_main_%1").arg(size.width()));
        // Unloaded so the next size opens the window anew.
        registry.unload(Window::frmPlan);
    }
}

} // namespace
