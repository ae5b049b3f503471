// The saves of the resource, calendar, calendar-exception, setup-time, stage and plan
// windows on a copy of the demo shop as a planner keeps it, with columns of the planner's
// own in every table they rewrite (a text, texts that are no UTF-8, a number, a blob among
// Nulls, a column with a default that one row holds Null in). Each save rewrites its rows
// with one of the planner's edits; every cell of the planner's columns stays with its row,
// byte for byte (typeof() and hex()), in every row still there, and every row the save
// does not rewrite stays whole.
#include "WindowSaveHelpers.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionWriters.h"
#include "data/CalendarTableWriter.h"
#include "data/InputDatabase.h"
#include "data/PeriodPlanReader.h"
#include "data/PeriodPlanSaving.h"
#include "data/PlanQtySaving.h"
#include "data/ResourceTableWriters.h"
#include "data/SetupTimesSaving.h"
#include "data/StageSaving.h"
#include "model/PeriodPlan.h"
#include "support/DemoShop.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The tables that any save below rewrites. SetUp gives each of them the planner's columns, and
// rowsNotRewritten snapshots every row of each one. A table a save writes that is not listed here
// is never checked for rows that should stay whole.
const char* const WrittenTables[] = {"Resources",
                                     "Groups",
                                     "Resource_Group",
                                     "Calendar",
                                     "CalExcep_periodsShop",
                                     "CalExcepWorkers",
                                     "CalExcep_McListWorkers",
                                     "CalExcep_periodsWorkers",
                                     "SeqDepTimes",
                                     "ProdStages",
                                     "ProductionPlanQty",
                                     "PlanPeriods",
                                     "ProductionPlanPeriods"};

// The planner's columns, added to every table above.
const char* const PlannersColumns[] = {
    "ALTER TABLE %1 ADD COLUMN Note TEXT",
    "UPDATE %1 SET Note = 'note ' || rowid",
    "UPDATE %1 SET Note = CAST(x'ff4e' AS TEXT) WHERE rowid = 2",
    "ALTER TABLE %1 ADD COLUMN Rate REAL",
    "UPDATE %1 SET Rate = rowid * 2.5",
    "ALTER TABLE %1 ADD COLUMN Tag",
    "UPDATE %1 SET Tag = x'00ff41' WHERE rowid = 1",
    // "Note" and a legacy code page's degree sign: a lone 0xB0, read as U+00B0.
    "UPDATE %1 SET Tag = CAST(x'4e6f7465b0' AS TEXT) WHERE rowid = 2",
    "ALTER TABLE %1 ADD COLUMN Shift INTEGER DEFAULT 3",
    "UPDATE %1 SET Shift = NULL WHERE rowid = 1",
};
// The four columns PlannersColumns adds, in the order their cells are joined into one text per
// row.
const QStringList PlannersColumnNames{QStringLiteral("Note"), QStringLiteral("Rate"), QStringLiteral("Tag"),
                                      QStringLiteral("Shift")};

QString typeAndBytes(const QString& column)
{
    // Yields the cell's storage class and its bytes in hex, e.g. 'blob:00FF41' for Tag of rowid 1.
    // A text that is no UTF-8, or a real that becomes an integer, therefore shows as a difference
    // instead of being decoded away. The column name is double-quoted so any name serves as an
    // identifier.
    return QStringLiteral("typeof(\"%1\") || ':' || hex(\"%1\")").arg(column);
}

// The cells of `columns` (typeof and hex, one line) of the rows of `table` that `where`
// selects, by each row's identity, an expression of the fields the save writes.
std::map<QString, QString> cellsBy(InputDatabase& db, const QString& table, const QString& identity,
                                   const QStringList& columns, const QString& where)
{
    // One typeof/hex expression per column, joined with '|', so one string comparison covers all
    // of a row's cells.
    QStringList cells;
    for (const QString& c : columns)
        cells << typeAndBytes(c);
    // The map is ordered by identity. ORDER BY rowid only decides which of two rows of one
    // identity is seen first.
    const auto rs = db.select(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY rowid")
                                  .arg(identity, cells.join(QStringLiteral(" || '|' || ")), table, where));
    EXPECT_TRUE(rs) << db.lastError().toStdString();
    std::map<QString, QString> out;
    // When the select fails, `rs` is false and an empty map is returned after the failed
    // expectation.
    for (int r = 0; rs && r < rs->rowCount(); ++r)
        EXPECT_TRUE(out.emplace(rs->value(r, 0).toString(), rs->value(r, 1).toString()).second)
            << "two rows of " << table.toStdString() << " are " << rs->value(r, 0).toString().toStdString();
    return out;
}

// One table a save rewrites: how a row is known across the save, and which rows it rewrites.
struct Rewritten
{
    // The table name, as used in WrittenTables.
    const char* table;
    // An SQL expression over fields the save writes, naming a row both before and after the save;
    // rowid cannot serve, since a rewritten row may get a new one.
    const char* identity;
    // A WHERE condition for the rows the save rewrites; "1" takes every row of the table.
    const char* rows = "1";
};

// One parameter of the test: the save, the tables it rewrites and a check that its edit reached
// the file.
struct WindowSave
{
    const char* name;
    std::vector<Rewritten> tables;
    // The planner's edit in the window and the window's save through its writer.
    std::function<bool(ProgramState&)> save;
    // A query that counts 1 once the edit is stored.
    const char* edited;
};

// The shifts of calendar 2 as the designer shows them, the last ending an hour early.
GridTable twoShiftsCalendar(InputDatabase& db)
{
    // Calendar 2's shifts in stored order; the grid gets as many rows as the select returned, none
    // if it failed.
    const auto rs = db.select(QStringLiteral(
        "SELECT Start_day, Start_time, End_Day, End_Time FROM Calendar WHERE Cal_Num = 2 ORDER BY rowid"));
    GridTable t(rs ? rs->rowCount() : 0, ShiftColumn::Count);
    for (int r = 0; r < t.rowCount(); ++r) {
        t.setValue(r, ShiftColumn::StartDay, rs->value(r, 0));
        t.setValue(r, ShiftColumn::StartTime, rs->value(r, 1));
        t.setValue(r, ShiftColumn::EndDay, rs->value(r, 2));
        t.setValue(r, ShiftColumn::EndTime, rs->value(r, 3));
    }
    // The last shift now ends at 21:00:00, which is what SaveCalendar's edited query looks for.
    t.setValue(t.rowCount() - 1, ShiftColumn::EndTime, QStringLiteral("21:00:00"));
    return t;
}

// The stages as the planner types them again: LATHES renamed, INSPECT left out.
GridTable typedStages()
{
    // Five stages where the demo shop's stage list had more: the row that is left out must be gone
    // after the save and needs no cells.
    const char* const names[] = {"SAWS", "TURNING", "MILLS", "HEAT", "GRINDERS"};
    GridTable t(5, StageColumn::Count);
    for (int r = 0; r < 5; ++r) {
        // Row and Number run 1 to 5, so Stage_Num 2 is TURNING, as the edited query expects. The
        // renamed stage keeps its Stage_Num identity and so must keep its cells.
        t.setValue(r, StageColumn::Row, r + 1);
        t.setValue(r, StageColumn::Number, r + 1);
        t.setValue(r, StageColumn::Id, QString::fromLatin1(names[r]));
    }
    return t;
}

// Each save edits one value through the window's table or model, then calls the window's writer.
const WindowSave Saves[] = {
    {"SaveMapping",
     {{"Resource_Group", "Resource_ID || '/' || Group_ID"}},
     [](ProgramState& s) {
         GridTable& t = s.ResourceGroupTable;
         // The mapping row of group PAINT gets preference 7, the value the edited query counts.
         t.setValue(rowWith(t, ResourceGroupColumn::GroupId, QStringLiteral("PAINT")),
                    ResourceGroupColumn::Pref, 7.0);
         return inTransaction(s, [&](InputDatabase&) { return SaveMappingToDB(s); });
     },
     "SELECT count(*) FROM Resource_Group WHERE Group_ID = 'PAINT' AND Preference = 7"},
    {"SaveGroups",
     {{"Groups", "Group_ID"}},
     [](ProgramState& s) {
         GridTable& t = s.GroupTable;
         t.setValue(rowWith(t, GroupColumn::Id, QStringLiteral("DRILLS")), GroupColumn::Description,
                    QStringLiteral("Drilling"));
         return SaveGroupsToDB(s);
     },
     "SELECT count(*) FROM Groups WHERE Group_ID = 'DRILLS' AND Group_Description = 'Drilling'"},
    {"SaveResources",
     {{"Resources", "Resource_ID"}},
     [](ProgramState& s) {
         // Row 0 of the resource grid gets capacity 17.
         s.ResourceTable.setValue(0, ResourceColumn::Capacity, 17.0);
         return SaveResourcesToDB(s);
     },
     "SELECT count(*) FROM Resources WHERE Capacity = 17"},
    {"SaveCalendar",
     {{"Calendar", "Cal_Num || ' ' || Start_day || ' ' || Start_time", "Cal_Num = 2"}},
     [](ProgramState& s) {
         // The shifts are read before inTransaction is entered; the writer then gets the grid for
         // calendar 2.
         const GridTable shifts = twoShiftsCalendar(*s.InputDbConnection);
         return inTransaction(s, [&](InputDatabase& db) {
             return WriteCalendarRows(db, 2, QStringLiteral("Two shifts"), shifts);
         });
     },
     "SELECT count(*) FROM Calendar WHERE Cal_Num = 2 AND End_Time = '21:00:00'"},
    {"SaveShopExceptions",
     {{"CalExcep_periodsShop", "Start_time"}},
     [](ProgramState& s) {
         // Pattern 0 is the shop's, as SaveShopExceptions and its table show. The edited query
         // expects this period's On to be stored as -1.
         s.ExceptionPatterns[0].PeriodOnOff[2] = 1;
         return SaveShopExceptions(s);
     },
     "SELECT count(*) FROM CalExcep_periodsShop WHERE Start_time LIKE '2027-02-15%' AND On_or_off = -1"},
    {"SavePattern",
     {{"CalExcepWorkers", "CalExcep_name", "CalExcep_name = 'Training Keel'"},
      {"CalExcep_McListWorkers", "CalExcep_name || '/' || MC_ID", "CalExcep_name = 'Training Keel'"},
      {"CalExcep_periodsWorkers", "CalExcep_name || '/' || Start_time", "CalExcep_name = 'Training Keel'"}},
     [](ProgramState& s) {
         // Pattern index 1 is saved alone; its rows condition and edited query name Training Keel.
         s.ExceptionPatterns[1].PeriodOnOff[1] = 1;
         return SavePatternToDB(s, 1);
     },
     "SELECT count(*) FROM CalExcep_periodsWorkers WHERE CalExcep_name = 'Training Keel' AND On_or_off = -1"},
    {"SaveAllPatterns",
     {{"CalExcepWorkers", "CalExcep_name"},
      {"CalExcep_McListWorkers", "CalExcep_name || '/' || MC_ID"},
      {"CalExcep_periodsWorkers", "CalExcep_name || '/' || Start_time"}},
     [](ProgramState& s) {
         // Pattern 2 is switched off; the edited query expects Vacation Osei stored with Activated
         // = 0.
         s.ExceptionPatterns[2].Activated = TruthFalse;
         return SaveAllPatternsToDB(s);
     },
     "SELECT count(*) FROM CalExcepWorkers WHERE CalExcep_name = 'Vacation Osei' AND Activated = 0"},
    {"SaveSetupTimes",
     {{"SeqDepTimes", "Task_Description || '/' || Prj_Type || '/' || Predecessor"}},
     [](ProgramState& s) {
         // Row 0 of the setup-time grid gets duration 99.
         s.SeqDepSetupTable.setValue(0, SeqDepSetupColumn::Time, 99.0);
         return SaveSetupTimes(s);
     },
     "SELECT count(*) FROM SeqDepTimes WHERE Duration = 99"},
    {"SaveStages",
     {{"ProdStages", "Stage_Num"}},
     [](ProgramState& s) { return SaveStagesToAccess(s, typedStages()); },
     "SELECT count(*) FROM ProdStages WHERE Stage_Num = 2 AND Stage_Name = 'TURNING'"},
    {"SavePlanByQuantity",
     {{"ProductionPlanQty", "Job_ID"}},
     [](ProgramState& s) {
         GridTable& t = s.PlanQtyTable;
         // Work order PL-300-1 gets quantity 77.
         t.setValue(rowWith(t, PlanQtyColumn::WorkOrderId, QStringLiteral("PL-300-1")), PlanQtyColumn::Qty,
                    77.0);
         return SavePlanToAccess(s);
     },
     "SELECT count(*) FROM ProductionPlanQty WHERE Job_ID = 'PL-300-1' AND Qty = 77"},
    {"SavePlanPeriods",
     {{"PlanPeriods", "Period_Name"}},
     [](ProgramState& s) {
         PeriodPlan plan;
         // A failed read returns false, which the test reports as a failed save.
         if (!ReadPlanPeriods(s, plan))
             return false;
         // The edited query expects period Mar 2027 to end on 2027-03-30 after the save.
         endMarchOnThe30th(plan);
         return SavePlanPeriods(s, plan);
     },
     "SELECT count(*) FROM PlanPeriods WHERE Period_Name = 'Mar 2027' AND End_Date LIKE '2027-03-30%'"},
    {"SavePlanQuantities",
     {{"ProductionPlanPeriods", "Item_Number || '/' || Period_Name"}},
     [](ProgramState& s) {
         PeriodPlan plan;
         if (!ReadProductionPlan(s, plan))
             return false;
         const int row = rowWith(plan.plan, PeriodPlanColumn::PartNumber, QStringLiteral("P-100"));
         // Part P-100's quantity in the plan's column for period 1 becomes 65.
         plan.plan.setValue(row, plan.periodColumn(1), 65.0);
         return SavePlanQuantities(s, plan);
     },
     "SELECT count(*) FROM ProductionPlanPeriods WHERE Item_Number = 'P-100' AND Qty = 65"},
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const WindowSave& save, std::ostream* os)
{
    *os << save.name;
}

class WindowSavesKeepPlannersColumns : public ::testing::TestWithParam<WindowSave>
{
protected:
    DemoShop shop;
    ProgramState& s = shop.s;

    // The columns are added before the load, so the program reads the file as the planner keeps
    // it.
    void SetUp() override
    {
        for (const char* table : WrittenTables)
            for (const char* sql : PlannersColumns)
                shop.db.exec(QString::fromLatin1(sql).arg(QString::fromLatin1(table)));
        ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
        // Clearing the load's messages means any message shown on a failed save comes from the
        // save.
        shop.ui.messages.clear();
    }
    InputDatabase& db() { return *s.InputDbConnection; }

    // Every row of every table written by some window, whole, but the rows `save` rewrites.
    std::map<QString, QString> rowsNotRewritten(const WindowSave& save)
    {
        std::map<QString, QString> out;
        for (const char* name : WrittenTables) {
            const QString table = QString::fromLatin1(name);
            // "0" makes NOT (0) take every row of a table the save does not touch. For a rewritten
            // table the condition is NOT (rows); for "1" that takes no rows.
            QString rewritten = QStringLiteral("0");
            for (const Rewritten& t : save.tables)
                if (table == QLatin1String(t.table))
                    rewritten = QString::fromLatin1(t.rows);
            // Keyed by table and rowid over all columns: a row stays whole only if it keeps its
            // rowid and every cell.
            for (const auto& [rowid, cells] :
                 cellsBy(db(), table, QStringLiteral("rowid"), columnsOf(db(), table),
                         QStringLiteral("NOT (%1)").arg(rewritten)))
                out.emplace(table + u' ' + rowid, cells);
        }
        return out;
    }
};

TEST_P(WindowSavesKeepPlannersColumns, EveryPlannersCellStaysWithItsRowAndEveryOtherRowStaysWhole)
{
    const WindowSave& save = GetParam();
    std::vector<std::map<QString, QString>> planners;
    for (const Rewritten& t : save.tables) {
        planners.push_back(cellsBy(db(), QString::fromLatin1(t.table), QString::fromLatin1(t.identity),
                                   PlannersColumnNames, QString::fromLatin1(t.rows)));
        // Each rewritten table must hold at least one selected row before the save, or there is
        // nothing to check.
        ASSERT_GE(planners.back().size(), 1u) << t.table;
    }
    // Taken before the save, to be compared with the same snapshot after it.
    const std::map<QString, QString> others = rowsNotRewritten(save);

    ASSERT_TRUE(save.save(s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    const auto edited = db().select(QString::fromLatin1(save.edited));
    // The edited query yields one row, and its count of 1 shows the edit was written.
    ASSERT_TRUE(edited && edited->rowCount() == 1);
    EXPECT_EQ(edited->value(0, 0).toInt(), 1) << "the planner's edit is stored";

    for (std::size_t k = 0; k < save.tables.size(); ++k) {
        const Rewritten& t = save.tables[k];
        SCOPED_TRACE(t.table);
        const std::map<QString, QString> after =
            cellsBy(db(), QString::fromLatin1(t.table), QString::fromLatin1(t.identity), PlannersColumnNames,
                    QString::fromLatin1(t.rows));
        // Only rows left after the save are checked. A deleted row has no cells to keep, but a row
        // whose identity was not there before fails.
        for (const auto& [identity, cells] : after) {
            SCOPED_TRACE(identity.toStdString());
            const auto before = planners[k].find(identity);
            if (before == planners[k].end())
                ADD_FAILURE() << "a row that was not stored before";
            else
                EXPECT_EQ(cells.toStdString(), before->second.toStdString());
        }
    }
    // Every row outside the rewritten rows, of every listed table, is unchanged in rowid and in
    // every cell.
    EXPECT_EQ(rowsNotRewritten(save), others);
}

INSTANTIATE_TEST_SUITE_P(DemoShop, WindowSavesKeepPlannersColumns, ::testing::ValuesIn(Saves),
                         [](const ::testing::TestParamInfo<WindowSave>& info) {
                             // Each instance is named after its save, e.g.
                             // DemoShop/WindowSavesKeepPlannersColumns.EveryPlannersCellStaysWithItsRowAndEveryOtherRowStaysWhole/SaveStages.
                             return std::string(info.param.name);
                         });

} // namespace
