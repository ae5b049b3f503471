// The calendar-exception editor over the demo shop, driven by its control names: the
// patterns shown, resources moved between the lists, worker periods checked and
// stored, the three worker tables and the shop table written and read back by the
// next load, Generate New, and writes that fail leaving every table as it was.
#include "EditorFixture.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionLoader.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "editors/resources/frmCalExceptionsWrkr.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "shell/RoutedFakeUi.h"
#include "shell/ShellFixture.h"
#include "shell/mdifrmMain.h"
#include "support/TempDatabase.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Fixture over the running demo-shop program. It reaches the editor's controls by object name,
// fills period grids through cell edits as a user would, and reads database tables back as "a|b|c"
// text rows for comparison.
class CalExceptions : public DemoShopProgram
{
protected:
    // Starts the program and opens the editor from the toolbar.
    void start(QSize size = QSize(1280, 900))
    {
        startProgram(size);
        openEditor();
    }
    // Opens the editor through toolbar action "Toolbar1_3". The ASSERT confirms the registry then
    // holds the window, which every later helper looks up.
    void openEditor()
    {
        control<QAction>(Window::mdifrmMain, "Toolbar1_3")->trigger();
        ASSERT_TRUE(registry.isLoaded(Window::frmCalExceptionsWrkr));
    }
    // Finds a control of the editor window by object name. The using-declaration after it keeps
    // the base overload that takes an explicit window visible; this template would otherwise hide
    // it.
    template <typename T> T* control(const char* name) const
    {
        return DemoShopProgram::control<T>(Window::frmCalExceptionsWrkr, name);
    }
    using DemoShopProgram::control;
    frmCalExceptionsWrkr& window() { return registry.get<frmCalExceptionsWrkr>(); }
    GridView* periods() const { return control<GridView>("TDBGCalExceptions"); }
    GridView* shop() const { return control<GridView>("TDBGCalExceptionsShop"); }
    QComboBox* patterns() const { return control<QComboBox>("cmbPatternNum"); }
    // Clicks through QTest, so the button's clicked signal fires as it does for a user.
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    // setCurrentIndex alone does not emit QComboBox::activated, which Qt emits only for user
    // choices. The signal is emitted by hand so the window's pattern handler runs.
    void choose(int entry)
    {
        patterns()->setCurrentIndex(entry);
        emit patterns()->activated(entry);
    }
    // Collects item texts in list order, so a comparison also checks the order the window fills
    // the list in.
    static QStringList entries(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QStringList parents() const { return entries(control<QListWidget>("lstParent")); }
    QStringList children() const { return entries(control<QListWidget>("lstChild")); }
    // Selects every item with the given text and leaves other items' selection unchanged, so
    // repeated calls build a multi-selection.
    void select(const char* list, const QString& text)
    {
        auto* l = control<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == text)
                l->item(i)->setSelected(true);
    }
    // Rows of a period grid: "start|end|status" each.
    void fillPeriods(GridView* grid, const std::vector<std::array<QString, 3>>& rows)
    {
        // Resizes the grid's table to exactly the given rows and refreshes the view so the new row
        // count is visible before editing. Empty texts are skipped, leaving those cells as the
        // resize left them, which is how blank and untouched cells are produced.
        GridTable& t = *grid->gridModel().table();
        t.redim(int(rows.size()), ExceptionPeriodColumn::Count, false);
        grid->refresh();
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < 3; ++c) {
                if (!rows[r][c].isEmpty()) {
                    EXPECT_TRUE(edit(grid, r, c, rows[r][c])) << r << "," << c;
                }
            }
    }
    // A table's rows as "a|b|c" texts in rowid order.
    QStringList rowsOf(const QString& sql) const
    {
        // Runs the query on the program's own input connection. A failed select records a test
        // failure and yields an empty list; each field is converted with toString.
        QStringList out;
        auto rs = state.InputDbConnection->select(sql);
        EXPECT_TRUE(rs);
        for (int r = 0; rs && r < rs->rowCount(); ++r) {
            QStringList fields;
            for (int f = 0; f < rs->fieldCount(); ++f)
                fields << rs->value(r, f).toString();
            out << fields.join(u'|');
        }
        return out;
    }
    // The rows of the three worker tables, in one sorted list.
    QStringList workerTables() const
    {
        // Concatenates and sorts all three tables' rows, so a comparison ignores row order and
        // checks only that the same rows exist.
        QStringList rows = rowsOf(QStringLiteral("SELECT * FROM CalExcepWorkers")) +
                           rowsOf(QStringLiteral("SELECT * FROM CalExcep_McListWorkers")) +
                           rowsOf(QStringLiteral("SELECT * FROM CalExcep_periodsWorkers"));
        rows.sort();
        return rows;
    }
};

// The first combo entry is the worker pattern at state index 1, because index 0 is the shop
// pattern. Choosing entry 1 therefore shows pattern 2, whose resource is W-OSEI and which is
// activated. The delete button exists but stays hidden.
TEST_F(CalExceptions, OpensOnTheFirstPatternAndTheShopPeriods)
{
    start();
    EXPECT_EQ(window().view()->windowTitle(), QStringLiteral("Calendar Exceptions for Resources"));
    ASSERT_EQ(patterns()->count(), 2);
    EXPECT_EQ(patterns()->itemText(0), QStringLiteral("Training Keel"));
    EXPECT_EQ(window().editState(), frmCalExceptionsWrkr::EditState::Chosen);
    EXPECT_EQ(children(), QStringList{QStringLiteral("W-KEEL")});
    EXPECT_FALSE(parents().contains(QStringLiteral("W-OSEI")));
    EXPECT_EQ(parents().first(), QStringLiteral("LATHE1"));
    EXPECT_FALSE(control<QCheckBox>("chkActivatedCal")->isChecked());
    EXPECT_EQ(control<QLineEdit>("txtPatternName")->text(), QStringLiteral("Training Keel"));
    ASSERT_EQ(periods()->gridModel().rowCount(), 1);
    EXPECT_EQ(shown(periods(), 0, ExceptionPeriodColumn::Status), QStringLiteral("Off"));
    ASSERT_EQ(shop()->gridModel().rowCount(), 2);
    EXPECT_EQ(shown(shop(), 0, ExceptionPeriodColumn::Status), QStringLiteral("On"));
    EXPECT_EQ(shown(shop(), 1, ExceptionPeriodColumn::Status), QStringLiteral("Off"));
    EXPECT_FALSE(control<QPushButton>("cmdDeletePattern")->isVisible());

    choose(1);
    EXPECT_EQ(children(), QStringList{QStringLiteral("W-OSEI")});
    EXPECT_TRUE(control<QCheckBox>("chkActivatedCal")->isChecked());
    EXPECT_EQ(window().shownPattern(), 2);
    // The window answers the load by name.
    EXPECT_TRUE(window().LoadCalendarExceptions());
}

// Forward-selection puts the moved resources among the children in resource-index order. Unstored
// moves are dropped when another pattern is chosen. Storing with no resources clears Activated and
// unticks the box even though it was ticked. The shop pattern's PatternResources[0] holds the pool
// size, which grows by one when W-KEEL returns.
TEST_F(CalExceptions, MovesChangeOnlyTheListsUntilStored)
{
    start();
    const QStringList poolBefore = parents();
    select("lstParent", QStringLiteral("MILL1"));
    select("lstParent", QStringLiteral("LATHE2"));
    click("cmdForwardSelection");
    EXPECT_EQ(children(), (QStringList{"LATHE2", "MILL1", "W-KEEL"})) << "sorted by resource index";
    // " >> " does nothing while "Resources Selected" has a selection.
    select("lstChild", QStringLiteral("MILL1"));
    click("cmdForwardAll");
    EXPECT_EQ(children().size(), 3);
    // Another pattern chosen without storing: both lists come from memory again.
    choose(1);
    choose(0);
    EXPECT_EQ(children(), QStringList{QStringLiteral("W-KEEL")});
    EXPECT_EQ(parents(), poolBefore);

    click("cmdBackwardAll");
    EXPECT_TRUE(children().isEmpty());
    EXPECT_TRUE(parents().contains(QStringLiteral("W-KEEL")));
    control<QCheckBox>("chkActivatedCal")->setChecked(true);
    click("cmdTempSave");
    // With no resource selected the pattern is stored not activated.
    const ExceptionPatternRecord& p = state.ExceptionPatterns[1];
    EXPECT_EQ(p.resourceCount(), 0);
    EXPECT_EQ(p.Activated, 0);
    EXPECT_FALSE(control<QCheckBox>("chkActivatedCal")->isChecked());
    EXPECT_EQ(state.ExceptionPatterns[0].PatternResources[0], poolBefore.size() + 1);
}

// In case 1, rows 2 and 5 are both incomplete, yet the message names row 5 and the current row
// moves to 4 (zero-based). The check therefore runs from the bottom and stops at the first bad
// row. Equal start and end times are refused, as is a start after its end.
TEST_F(CalExceptions, PeriodRowsAreCheckedFromTheLastRowUp)
{
    start();
    struct Case
    {
        std::vector<std::array<QString, 3>> rows;
        QString message;
        int currentRow;
    };
    const QString a = QStringLiteral("01/20/27 08:00 AM"), b = QStringLiteral("01/20/27 04:00 PM");
    const std::vector<Case> cases = {
        {{{a, b, "On"}, {a, "", "Off"}, {a, b, "On"}, {a, b, "On"}, {"", b, "Off"}},
         "Missing or error values in row 5",
         4},
        {{{a, a, "On"}}, "Start time must be before end time in row 1", 0},
        {{{b, a, "Off"}, {a, b, "On"}}, "Start time must be before end time in row 1", 0},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        fillPeriods(periods(), c.rows);
        click("cmdTempSave");
        EXPECT_EQ(ui.messageTexts(), QStringList{c.message});
        EXPECT_EQ(periods()->currentRow(), c.currentRow) << c.message.toStdString();
    }
    // Every case failed, so pattern 1 keeps the single period it was loaded with.
    EXPECT_EQ(state.ExceptionPatterns[1].periodCount(), 1) << "nothing stored";

    // Blank rows go (even when On); the rest is stored sorted, equal starts longer first.
    ui.messages.clear();
    const QString c = QStringLiteral("01/20/27 06:00 PM");
    fillPeriods(periods(), {{b, c, "On"}, {"", "", "On"}, {a, b, "Off"}, {a, c, "On"}});
    click("cmdTempSave");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    const ExceptionPatternRecord& p = state.ExceptionPatterns[1];
    ASSERT_EQ(p.periodCount(), 3);
    EXPECT_EQ(shown(periods(), 0, ExceptionPeriodColumn::End), QStringLiteral("01/20/27 06:00 PM"));
    EXPECT_LT(p.PeriodStart[1], p.PeriodStart[3]);
    EXPECT_GT(p.PeriodEnd[1], p.PeriodEnd[2]);
    EXPECT_EQ(std::vector<std::uint8_t>(p.PeriodOnOff.begin() + 1, p.PeriodOnOff.end()),
              (std::vector<std::uint8_t>{1, 0, 1}));

    // All rows removed: no periods, three blank rows, not activated.
    fillPeriods(periods(), {});
    control<QCheckBox>("chkActivatedCal")->setChecked(true);
    click("cmdTempSave");
    EXPECT_EQ(state.ExceptionPatterns[1].periodCount(), 0);
    EXPECT_EQ(periods()->gridModel().rowCount(), 3);
    EXPECT_EQ(state.ExceptionPatterns[1].Activated, 0);
}

TEST_F(CalExceptions, APatternSavedToFileLoadsBackTheSame)
{
    start();
    choose(1);
    select("lstParent", QStringLiteral("LATHE3"));
    click("cmdForwardSelection");
    fillPeriods(periods(), {{"01/18/27 12:00 AM", "01/29/27 11:59 PM", "Off"},
                            {"01/23/27 07:00 AM", "01/23/27 03:30 PM", "On"}});
    click("cmdSaveSingleCalExceptionToFile");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT MC_ID FROM CalExcep_McListWorkers WHERE CalExcep_name = "
                                    "'Vacation Osei' ORDER BY MC_ID")),
              (QStringList{"LATHE3", "W-OSEI"}));
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT Start_time, End_time, On_or_off FROM CalExcep_periodsWorkers "
                                    "WHERE CalExcep_name = 'Vacation Osei' ORDER BY Start_time")),
              (QStringList{"2027-01-18 00:00:00|2027-01-29 23:59:00|0",
                           "2027-01-23 07:00:00|2027-01-23 15:30:00|-1"}));
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT CalExcep_name FROM CalExcep_McListWorkers WHERE CalExcep_name = "
                                    "'Training Keel'")),
              QStringList{QStringLiteral("Training Keel")})
        << "other patterns' rows stay";

    // Taken by value because LoadCalendarExceptions replaces the records that a reference into
    // ExceptionPatterns would point at.
    const ExceptionPatternRecord stored = state.ExceptionPatterns[2];
    ASSERT_TRUE(window().LoadCalendarExceptions());
    const ExceptionPatternRecord& loaded = state.ExceptionPatterns[2];
    EXPECT_EQ(loaded.PatternName, stored.PatternName);
    EXPECT_EQ(loaded.Activated, stored.Activated);
    EXPECT_EQ(loaded.PatternResources, stored.PatternResources);
    EXPECT_EQ(loaded.PeriodStart, stored.PeriodStart);
    EXPECT_EQ(loaded.PeriodEnd, stored.PeriodEnd);
    EXPECT_EQ(loaded.PeriodOnOff, stored.PeriodOnOff);
}

// The default name is "Pattern N", with N one more than the number of worker patterns: 2 patterns
// give "Pattern 3". A name already listed, or one that trims to empty, is refused with the trimmed
// name quoted, and neither memory nor the database changes.
TEST_F(CalExceptions, GenerateNewNeedsANameNotListed)
{
    start();
    click("cmdAddNewPattern");
    EXPECT_EQ(window().editState(), frmCalExceptionsWrkr::EditState::New);
    EXPECT_EQ(patterns()->currentText(), QStringLiteral("Pattern 3"));
    EXPECT_EQ(control<QLineEdit>("txtPatternName")->text(), QStringLiteral("Pattern 3"));
    EXPECT_TRUE(children().isEmpty());
    EXPECT_TRUE(parents().contains(QStringLiteral("LATHE1")));
    const QString duplicate = QStringLiteral("Give a new name and save the pattern.");
    for (const QString& name : {QStringLiteral("Training Keel"), QStringLiteral("   ")}) {
        ui.messages.clear();
        control<QLineEdit>("txtPatternName")->setText(name);
        click("cmdSaveSingleCalExceptionToFile");
        EXPECT_EQ(ui.messageTexts(),
                  QStringList{QStringLiteral("Pattern name  '") + name.trimmed() +
                              QStringLiteral("'  is already in the current list\r\n") + duplicate});
    }
    EXPECT_EQ(state.ExceptionPatterns.size(), 3u);
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM CalExcepWorkers")).size(), 2) << "nothing written";

    ui.messages.clear();
    control<QLineEdit>("txtPatternName")->setText(QStringLiteral("  Night crew "));
    select("lstParent", QStringLiteral("PAINT1"));
    click("cmdForwardSelection");
    click("cmdTempSave");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    // The name is stored trimmed, and PatternResourceIDs is one-based with an empty entry 0. The
    // window stays in the New state, so storing again finds "Night crew" already listed and adds
    // one message.
    ASSERT_EQ(state.ExceptionPatterns.size(), 4u);
    EXPECT_EQ(state.ExceptionPatterns[3].PatternName, QStringLiteral("Night crew"));
    EXPECT_EQ(state.ExceptionPatterns[3].PatternResourceIDs, (QStringList{QString(), "PAINT1"}));
    EXPECT_EQ(patterns()->count(), 3);
    // Still new: a second store finds the name listed.
    click("cmdTempSave");
    EXPECT_EQ(ui.messages.size(), 1u);
}

// For a chosen pattern the name is taken from the combo's edit text. Another pattern's name is
// refused, leaving both memory and the database as they were; an unused name renames record 1 and
// combo entry 0.
TEST_F(CalExceptions, AChosenPatternCannotTakeAnotherPatternsName)
{
    start();
    patterns()->setEditText(QStringLiteral("Vacation Osei"));
    click("cmdSaveSingleCalExceptionToFile");
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.lastMessage().startsWith(QStringLiteral("Pattern name  'Vacation Osei'")));
    EXPECT_EQ(state.ExceptionPatterns[1].PatternName, QStringLiteral("Training Keel"));
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT MC_ID FROM CalExcep_McListWorkers WHERE CalExcep_name = "
                                    "'Vacation Osei'")),
              QStringList{QStringLiteral("W-OSEI")});
    // A new name is taken.
    ui.messages.clear();
    patterns()->setEditText(QStringLiteral("Keel courses"));
    click("cmdTempSave");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(state.ExceptionPatterns[1].PatternName, QStringLiteral("Keel courses"));
    EXPECT_EQ(patterns()->itemText(0), QStringLiteral("Keel courses"));
}

// The resource table is reversed before the editor reopens and reversed back while it is open.
// W-KEEL is still found after the first reversal, so patterns hold resource IDs rather than row
// positions. Writing after the second reversal must match the file exactly.
TEST_F(CalExceptions, SaveAllWritesWhatIsStoredUnderEachPatternsOwnIds)
{
    start();
    // The resource table re-sorted after the load: the window finds each pattern's
    // resources again when it opens, and the writers file a pattern under its own IDs
    // even when the table changed while the window was open.
    auto reverseResources = [this] {
        // Builds the reversed copy from an unchanged source; writing in place would overwrite rows
        // before they are read.
        GridTable& resources = state.ResourceTable;
        GridTable reversed = resources;
        for (int r = 0; r < resources.rowCount(); ++r)
            for (int c = 0; c < resources.columnCount(); ++c)
                reversed.setValue(resources.rowCount() - 1 - r, c, resources.value(r, c));
        resources = reversed;
    };
    reverseResources();
    registry.unload(Window::frmCalExceptionsWrkr);
    openEditor();
    EXPECT_EQ(children(), QStringList{QStringLiteral("W-KEEL")});
    EXPECT_EQ(parents().first(), QStringLiteral("W-FERRO")) << "the pool in the table's new order";
    reverseResources();

    // An edit not stored is not written.
    fillPeriods(periods(), {{"03/01/27 08:00 AM", "03/01/27 10:00 AM", "On"}});
    const QStringList before = workerTables();
    click("cmdSaveAllToFile");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(workerTables(), before);
}

// The trigger aborts only inserts of pattern Zeta's periods, after other rows of the same save may
// already be written. All three worker tables still compare equal afterwards, so the failed save
// leaves no partial rows. The database's own message follows the fixed text.
TEST_F(CalExceptions, AFailedWriteLeavesEveryTableAsItWas)
{
    start();
    click("cmdAddNewPattern");
    control<QLineEdit>("txtPatternName")->setText(QStringLiteral("Zeta"));
    fillPeriods(periods(), {{"03/01/27 08:00 AM", "03/01/27 10:00 AM", "Off"}});
    click("cmdTempSave");
    ASSERT_EQ(state.ExceptionPatterns.size(), 4u);
    ASSERT_TRUE(state.InputDbConnection->exec(QStringLiteral(
        "CREATE TRIGGER refuse_zeta BEFORE INSERT ON CalExcep_periodsWorkers WHEN NEW.CalExcep_name = 'Zeta' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QStringList before = workerTables();
    click("cmdSaveAllToFile");
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Error in saving calendar exceptions to file\r\nrefused")});
    EXPECT_EQ(workerTables(), before);

    // The shop: the failure says so twice, the table keeps its rows.
    ui.messages.clear();
    // The shop write reports the database error and then "Data not saved", and
    // CalExcep_periodsShop keeps its previous rows.
    ASSERT_TRUE(state.InputDbConnection->exec(
        QStringLiteral("CREATE TRIGGER refuse_shop BEFORE INSERT ON CalExcep_periodsShop BEGIN SELECT "
                       "RAISE(ABORT, 'no'); END")));
    const QStringList shopBefore = rowsOf(QStringLiteral("SELECT * FROM CalExcep_periodsShop"));
    click("cmdSaveCalExceptionToFileShop");
    EXPECT_EQ(ui.messageTexts(),
              (QStringList{"Error in saving calendar exceptions to file\r\nno", "Data not saved"}));
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM CalExcep_periodsShop")), shopBefore);
}

// After row 0 is set Off and the shop periods are written, both shop rows read back with flag 0.
// Clearing row 2's end is caught when storing, with a message naming the shop grid. An empty shop
// grid stores no periods, shows one blank row (the worker grid shows three), and writing it
// empties the table.
TEST_F(CalExceptions, TheShopPeriodsStoredAndWritten)
{
    start();
    ASSERT_TRUE(edit(shop(), 0, ExceptionPeriodColumn::Status, QStringLiteral("Off")));
    click("cmdSaveCalExceptionToFileShop");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT Start_time, End_time, On_or_off FROM CalExcep_periodsShop")),
              (QStringList{"2027-01-23 07:00:00|2027-01-23 15:30:00|0",
                           "2027-02-15 00:00:00|2027-02-15 23:59:00|0"}));

    ASSERT_TRUE(edit(shop(), 1, ExceptionPeriodColumn::End, QStringLiteral("")));
    click("cmdSavePatternShop");
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Missing or error values in row 2 in shop exceptions")});

    ui.messages.clear();
    fillPeriods(shop(), {});
    click("cmdSavePatternShop");
    EXPECT_EQ(state.ExceptionPatterns[0].periodCount(), 0);
    EXPECT_EQ(shop()->gridModel().rowCount(), 1);
    click("cmdSaveCalExceptionToFileShop");
    EXPECT_TRUE(rowsOf(QStringLiteral("SELECT * FROM CalExcep_periodsShop")).isEmpty());
    EXPECT_TRUE(ui.messages.empty());
}

// Status cells left blank are stored as Off. The new pattern sorts a-b (blank) before b-6 PM (On),
// giving flags 0 then 1. The appended shop row is found by its start serial, since the shop
// periods' order after storing is not fixed here.
TEST_F(CalExceptions, APeriodWhoseStatusWasLeftBlankIsStoredOff)
{
    start();
    const QString a = QStringLiteral("01/20/27 08:00 AM"), b = QStringLiteral("01/20/27 04:00 PM");
    // A new pattern's rows and a new shop row, their Status cells never touched.
    click("cmdAddNewPattern");
    fillPeriods(periods(), {{a, b, ""}, {b, QStringLiteral("01/20/27 06:00 PM"), "On"}});
    const int shopRows = shop()->gridModel().rowCount();
    ASSERT_TRUE(shop()->appendRow());
    ASSERT_TRUE(edit(shop(), shopRows, ExceptionPeriodColumn::Start, a));
    ASSERT_TRUE(edit(shop(), shopRows, ExceptionPeriodColumn::End, b));
    click("cmdTempSave");
    click("cmdSavePatternShop");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    const ExceptionPatternRecord& p = state.ExceptionPatterns.back();
    EXPECT_EQ(std::vector<std::uint8_t>(p.PeriodOnOff.begin() + 1, p.PeriodOnOff.end()),
              (std::vector<std::uint8_t>{0, 1}));
    const ExceptionPatternRecord& shopPattern = state.ExceptionPatterns[0];
    ASSERT_EQ(shopPattern.periodCount(), shopRows + 1);
    const auto stored = std::find(shopPattern.PeriodStart.begin() + 1, shopPattern.PeriodStart.end(),
                                  toSerial(2027, 1, 20, 8));
    ASSERT_NE(stored, shopPattern.PeriodStart.end());
    EXPECT_EQ(shopPattern.PeriodOnOff[std::size_t(stored - shopPattern.PeriodStart.begin())], 0);
}

TEST_F(CalExceptions, WithoutWorkerPatternsNothingIsStoredUntilGenerateNew)
{
    // With the worker pattern table emptied, the editor shows no entries, an empty pool and three
    // blank rows, and storing adds nothing beyond the shop record. Generate New then names
    // "Pattern 1" and fills the pool.
    db.exec(QStringLiteral("DELETE FROM CalExcepWorkers"));
    start();
    EXPECT_EQ(patterns()->count(), 0);
    EXPECT_TRUE(parents().isEmpty());
    EXPECT_EQ(periods()->gridModel().rowCount(), 3);
    click("cmdTempSave");
    EXPECT_EQ(state.ExceptionPatterns.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
    click("cmdAddNewPattern");
    EXPECT_EQ(patterns()->currentText(), QStringLiteral("Pattern 1"));
    EXPECT_FALSE(parents().isEmpty());
    click("cmdTempSave");
    EXPECT_EQ(state.ExceptionPatterns.size(), 2u);
}

// The hidden button's handler is called directly. With no yes/no answer queued the question is
// answered No and nothing changes. A Yes removes the record from memory, shifts "Vacation Osei" to
// index 1, returns W-KEEL to the pool and clears the selection state, while CalExcepWorkers keeps
// both rows.
TEST_F(CalExceptions, TheHiddenDeleteRemovesThePatternFromMemoryOnly)
{
    start();
    window().cmdDeletePattern_Click();
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Are you sure to delete Pattern Training Keel ?"));
    EXPECT_EQ(state.ExceptionPatterns.size(), 3u) << "No keeps it";
    const int poolBefore = state.ExceptionPatterns[0].PatternResources[0];
    ui.yesNoAnswers = {true};
    window().cmdDeletePattern_Click();
    ASSERT_EQ(state.ExceptionPatterns.size(), 2u);
    EXPECT_EQ(state.ExceptionPatterns[1].PatternName, QStringLiteral("Vacation Osei"));
    EXPECT_EQ(state.ExceptionPatterns[0].PatternResources[0], poolBefore + 1);
    EXPECT_EQ(patterns()->count(), 1);
    EXPECT_EQ(window().editState(), frmCalExceptionsWrkr::EditState::None);
    EXPECT_TRUE(children().isEmpty());
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM CalExcepWorkers")).size(), 2)
        << "the database is not touched";
}

// A blank cell, and a date as old as 1999, both open the picker on the schedule start. A pick
// cancelled with no answer queued still writes the schedule start into the cell. A cell text that
// parses as no date gets "Enter a proper date", and the picker count stays at 2.
TEST_F(CalExceptions, DateCellsOpenThePicker)
{
    start();
    fillPeriods(periods(), {{"", "", ""}, {"05/01/99 08:00 AM", "", ""}});
    // A blank cell opens on the schedule start; a cancelled pick writes it in.
    QTest::mouseClick(periods()->viewport(), Qt::LeftButton, {},
                      periods()->cellButtonRect(0, ExceptionPeriodColumn::Start).center());
    ASSERT_EQ(ui.datePickerOpenings.size(), 1u);
    EXPECT_DOUBLE_EQ(ui.datePickerOpenings[0], state.ScheduleStart);
    EXPECT_EQ(shown(periods(), 0, ExceptionPeriodColumn::Start),
              state.showDateTime(state.ScheduleStart).trimmed());
    // A date in 1999 opens on the schedule start too; a pick is written.
    ui.dateAnswers = {toSerial(2027, 3, 2, 9, 30)};
    window().pickPeriodDate(*periods(), window().PatternTable, 1, ExceptionPeriodColumn::Start);
    EXPECT_DOUBLE_EQ(ui.datePickerOpenings.back(), state.ScheduleStart);
    EXPECT_EQ(shown(periods(), 1, ExceptionPeriodColumn::Start), QStringLiteral("03/02/27 09:30 AM"));
    // A text that is no date is refused without the picker.
    ASSERT_TRUE(edit(periods(), 1, ExceptionPeriodColumn::End, QStringLiteral("soon")));
    window().pickPeriodDate(*periods(), window().PatternTable, 1, ExceptionPeriodColumn::End);
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Enter a proper date"));
    EXPECT_EQ(ui.datePickerOpenings.size(), 2u);
    EXPECT_EQ(shown(periods(), 1, ExceptionPeriodColumn::End), QStringLiteral("soon"));
}

// At a small and a large main-window size, the editor's frame must lie inside the MDI area's
// viewport, and each listed button must be at least as wide as its size hint. The status cell is
// clicked before the screenshot so its editor is open in the grab, and the window is unloaded so
// the next size opens it afresh.
TEST_F(CalExceptions, FitsTheMainWindowSmallAndLarge)
{
    WindowGrabs grabs;
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        start(size);
        QCoreApplication::processEvents();
        QMdiArea* area = registry.find(Window::mdifrmMain)->view()->findChild<QMdiArea*>();
        QWidget* frame = window().outerWidget();
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame->geometry()));
        for (const char* name : {"cmdSaveAllToFile", "cmdSaveSingleCalExceptionToFile", "cmdAddNewPattern",
                                 "cmdSaveCalExceptionToFileShop", "cmdSavePatternShop"}) {
            auto* b = control<QPushButton>(name);
            EXPECT_GE(b->width(), b->sizeHint().width()) << name;
        }
        QTest::mouseClick(periods()->viewport(), Qt::LeftButton, {},
                          periods()->cellButtonRect(0, ExceptionPeriodColumn::Status).center());
        grabs.save(registry.find(Window::mdifrmMain)->view(),
                   QStringLiteral("frmCalExceptionsWrkr_main_%1").arg(size.width()));
        registry.unload(Window::frmCalExceptionsWrkr);
    }
}

} // namespace
