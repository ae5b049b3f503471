// The window saves on a copy of the demo shop in which another tool stored a name in a
// legacy code page, in every table that holds it: one letter of the name is a letter of
// that code page (é, 0xE9) or a lone byte of it (an en dash, 0x96), both read as
// Windows-1252. Each save, with one of the
// planner's edits elsewhere and a row added that names the same thing, keeps every text it
// leaves as read in its stored bytes and writes the added row in them too: every row of
// every table the save rewrites but those of the edit stays whole by typeof() and hex(),
// the edit is stored, and the next load reads what the window held.
#include "WindowSaveHelpers.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CalendarExceptionWriters.h"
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
#include <tuple>

namespace {

// One table the save rewrites. The test compares every row outside the edit before and after the
// save, so the save may touch only the rows that `edited` selects.
struct Rewritten
{
    const char* table;
    // Spliced in as NOT (%1), so its ANDs and ORs bind as one condition. "0" selects no edited
    // row, which makes the whole table the part that must stay as it was.
    const char* edited; // the rows of the planner's edit, before and after the save
};

// One window save. The suite runs each case twice, once with E9 and once with 96 put in place of
// {b} in `damage` and `edited`.
struct StoredTextCase
{
    // Used for the test's name and its printed form with _ALetter or _ALoneByte appended, so it
    // keeps to letters, digits and underscores.
    const char* name;
    // Stores the name in the legacy code page: {b} is the byte, in hex.
    std::vector<const char*> damage;
    // Holds more than one entry where the save rewrites several tables, as both pattern saves do.
    std::vector<Rewritten> tables;
    // The planner's edit in the window and the save; `held` gets what a window whose tables
    // the program does not keep (the plan by periods) holds.
    std::function<bool(ProgramState&, QString& held)> save;
    // What the window holds, as the program keeps it; for the plan by periods, what a window
    // opened anew reads.
    std::function<QString(ProgramState&)> view;
    // Counts 1 once the edit is stored; {b} is the byte.
    const char* edited;
};

QString mapping(ProgramState& s)
{
    using namespace ResourceGroupColumn;
    // Rows sorted by the given columns, so the comparison does not depend on the order the grid
    // holds them in.
    return sortedRows(s.ResourceGroupTable, {ResourceId, GroupId, Pref});
}

QString setupTimes(ProgramState& s)
{
    using namespace SeqDepSetupColumn;
    // Used as the setup-time case's view, for both the held text and the text read after the next
    // load.
    return sortedRows(s.SeqDepSetupTable, {Task, Part, PrecedingPart, Time});
}

QString planByQuantity(ProgramState& s)
{
    using namespace PlanQtyColumn;
    return sortedRows(s.PlanQtyTable, {TemplateId, WorkOrderId, PartNumber, Qty});
}

// The periods, each with its dates as the date-times they read as.
QString planPeriods(const PeriodPlan& plan)
{
    using namespace PlanPeriodColumn;
    QStringList lines;
    // Each period becomes name|start|end, and the lines are compared as one text.
    for (int r = 0; r < plan.periods.rowCount(); ++r) {
        QStringList cells{plan.periods.text(r, Name)};
        // A cell that gives no date prints as 0 instead of being dropped, so a period whose date
        // does not read still shows in the comparison.
        for (int c : {Start, End})
            cells << isoText(cellDate(plan.periods.value(r, c), false).value_or(0));
        lines << cells.join(u'|');
    }
    // Sorted so the plan read after the save and the plan the window held compare equal whatever
    // order the periods come in.
    lines.sort();
    return lines.join(u'\n');
}

// Reads the name through the connection as the load decodes it. The prefix match finds the row
// whatever byte stands in for its letter, and that decoded text, not the literal name, is what the
// pattern lookup is given.
const QString OseiAsRead =
    QStringLiteral("SELECT CalExcep_name FROM CalExcepWorkers WHERE CalExcep_name LIKE 'Vacation%'");

// "Vacation Osei" in all three pattern tables, its "e" a byte of a legacy code page.
const std::vector<const char*> OseiInALegacyCodePage{
    "UPDATE CalExcepWorkers SET CalExcep_name = CAST(x'5661636174696F6E204F73{b}69' AS TEXT) WHERE "
    "CalExcep_name = 'Vacation Osei'",
    "UPDATE CalExcep_McListWorkers SET CalExcep_name = CAST(x'5661636174696F6E204F73{b}69' AS TEXT) WHERE "
    "CalExcep_name = 'Vacation Osei'",
    "UPDATE CalExcep_periodsWorkers SET CalExcep_name = CAST(x'5661636174696F6E204F73{b}69' AS TEXT) WHERE "
    "CalExcep_name = 'Vacation Osei'"};

// For each case: the damage SQL, the tables to compare, the edit and save, the view, and the check
// of the edit. {b} is filled in at run time.
const StoredTextCase Cases[] = {
    {"SaveMapping",
     {"UPDATE Groups SET Group_ID = CAST(x'4C4154{b}4553' AS TEXT) WHERE Group_ID = 'LATHES'",
      "UPDATE Resource_Group SET Group_ID = CAST(x'4C4154{b}4553' AS TEXT) WHERE Group_ID = 'LATHES'",
      "UPDATE TASKS SET ResRqmts = CAST(x'4C4154{b}4553' AS TEXT) WHERE ResRqmts = 'LATHES'"},
     {{"Resource_Group", "Group_ID = 'PAINT' OR Resource_ID = 'MILL1' AND Group_ID <> 'MILLS'"}},
     [](ProgramState& s, QString&) {
         // The added row names the damaged group. The check wants it stored under the same bytes
         // the damage wrote, read back through hex(Group_ID).
         editMappingAddingMill1ToTheLathes(s);
         // Run inside inTransaction, while the other saves here are called directly.
         return inTransaction(s, [&](InputDatabase&) { return SaveMappingToDB(s); });
     },
     mapping,
     "SELECT (SELECT count(*) FROM Resource_Group WHERE Group_ID = 'PAINT' AND Preference = 7) * "
     "(SELECT count(*) FROM Resource_Group WHERE Resource_ID = 'MILL1' AND hex(Group_ID) = '4C4154{b}4553')"},
    {"SaveGroups",
     {"UPDATE Groups SET Group_ID = CAST(x'4C4154{b}4553' AS TEXT) WHERE Group_ID = 'LATHES'",
      "UPDATE Groups SET Group_Description = CAST(x'4472696C6C{b}73' AS TEXT) WHERE Group_ID = 'MILLS'"},
     {{"Groups", "Group_ID = 'DRILLS'"}},
     [](ProgramState& s, QString&) {
         GridTable& t = s.GroupTable;
         // The edit is on DRILLS, a row the damage leaves alone. MILLS keeps its damaged
         // description among the rows that must stay unchanged.
         t.setValue(rowWith(t, GroupColumn::Id, QStringLiteral("DRILLS")), GroupColumn::Description,
                    QStringLiteral("Drilling"));
         return SaveGroupsToDB(s);
     },
     [](ProgramState& s) {
         return sortedRows(s.GroupTable, {GroupColumn::Description, GroupColumn::Id});
     },
     "SELECT count(*) FROM Groups WHERE Group_ID = 'DRILLS' AND Group_Description = 'Drilling'"},
    {"SaveResources",
     {"UPDATE Resources SET Resource_Name = CAST(x'52697461204F73{b}69' AS TEXT) WHERE Resource_ID = "
      "'W-OSEI'"},
     {{"Resources", "Resource_ID = 'LATHE1'"}},
     [](ProgramState& s, QString&) {
         GridTable& t = s.ResourceTable;
         // Capacity 17 is what the edited query looks for.
         t.setValue(rowWith(t, ResourceColumn::Id, QStringLiteral("LATHE1")), ResourceColumn::Capacity, 17.0);
         return SaveResourcesToDB(s);
     },
     [](ProgramState& s) {
         return sortedRows(s.ResourceTable,
                           {ResourceColumn::Name, ResourceColumn::Id, ResourceColumn::Capacity});
     },
     "SELECT count(*) FROM Resources WHERE Resource_ID = 'LATHE1' AND Capacity = 17"},
    {"SaveSetupTimes",
     {"UPDATE SeqDepTimes SET Task_Description = CAST(x'54{b}726E696E67' AS TEXT) WHERE Task_Description = "
      "'Turning'"},
     {{"SeqDepTimes", "Prj_Type = 'P-100' AND Predecessor = 'P-200' OR Prj_Type = 'P-300'"}},
     [](ProgramState& s, QString&) {
         editSetupTimesAddingOne(s);
         return SaveSetupTimes(s);
     },
     setupTimes,
     "SELECT (SELECT count(*) FROM SeqDepTimes WHERE hex(Task_Description) = '54{b}726E696E67' AND "
     "Prj_Type = 'P-100' AND Predecessor = 'P-200' AND Duration = 99) * (SELECT count(*) FROM SeqDepTimes "
     "WHERE hex(Task_Description) = '54{b}726E696E67' AND Prj_Type = 'P-300' AND Duration = 20)"},
    {"SavePattern",
     OseiInALegacyCodePage,
     {{"CalExcepWorkers", "0"},
      {"CalExcep_McListWorkers", "0"},
      {"CalExcep_periodsWorkers", "CalExcep_name <> 'Training Keel'"}},
     [](ProgramState& s, QString&) {
         // The case fails unless the lookup gives an index of 1 or more.
         const int pattern = patternNamed(s, readAs(*s.InputDbConnection, OseiAsRead));
         if (pattern < 1)
             return false;
         // Indexed as size_t, so a negative index must be stopped by the check above.
         ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(pattern)];
         // Turns the first period on. The check wants it stored as -1 in On_or_off.
         p.PeriodOnOff[1] = 1;
         // A second period, as the window stores it.
         p.PeriodStart.push_back(day(2027, 2, 1));
         // Start, end and on-off are parallel vectors, so each gets one more entry and they stay
         // the same length.
         p.PeriodEnd.push_back(day(2027, 2, 2));
         p.PeriodOnOff.push_back(0);
         // The check then wants two period rows under the damaged name's bytes.
         return SavePatternToDB(s, pattern);
     },
     [](ProgramState& s) { return patterns(s); },
     "SELECT (SELECT count(*) FROM CalExcep_periodsWorkers WHERE hex(CalExcep_name) = "
     "'5661636174696F6E204F73{b}69' AND On_or_off = -1) * (SELECT count(*) = 2 FROM CalExcep_periodsWorkers "
     "WHERE hex(CalExcep_name) = '5661636174696F6E204F73{b}69')"},
    {"SaveAllPatterns",
     OseiInALegacyCodePage,
     {{"CalExcepWorkers", "CalExcep_name = 'Training Keel'"},
      {"CalExcep_McListWorkers", "MC_ID = 'W-VARGA'"},
      {"CalExcep_periodsWorkers", "0"}},
     [](ProgramState& s, QString&) {
         // The check wants Activated stored as -1. Training Keel's row lies in the edited part of
         // CalExcepWorkers.
         s.ExceptionPatterns[std::size_t(patternNamed(s, QStringLiteral("Training Keel")))].Activated =
             TruthTrue;
         const int pattern = patternNamed(s, readAs(*s.InputDbConnection, OseiAsRead));
         if (pattern < 1)
             return false;
         // The check wants the new W-VARGA row of the machine list stored under the damaged name's
         // bytes.
         addVargaToPattern(s, pattern);
         return SaveAllPatternsToDB(s);
     },
     [](ProgramState& s) { return patterns(s); },
     "SELECT (SELECT count(*) FROM CalExcepWorkers WHERE CalExcep_name = 'Training Keel' AND Activated = -1) "
     "* "
     "(SELECT count(*) FROM CalExcep_McListWorkers WHERE hex(CalExcep_name) = '5661636174696F6E204F73{b}69' "
     "AND MC_ID = 'W-VARGA')"},
    {"SavePlanByQuantity",
     {"UPDATE ProductionPlanQty SET Job_ID = CAST(x'504C2D33{b}302D31' AS TEXT), Part_Number = "
      "CAST(x'502D33{b}30' AS TEXT) WHERE Job_ID = 'PL-300-1'"},
     {{"ProductionPlanQty", "Job_ID = 'PL-100-1'"}},
     [](ProgramState& s, QString&) {
         GridTable& t = s.PlanQtyTable;
         // 77 is the quantity the check looks for. PL-300-1, the damaged row, is left as read.
         t.setValue(rowWith(t, PlanQtyColumn::WorkOrderId, QStringLiteral("PL-100-1")), PlanQtyColumn::Qty,
                    77.0);
         return SavePlanToAccess(s);
     },
     planByQuantity,
     "SELECT count(*) FROM ProductionPlanQty WHERE Job_ID = 'PL-100-1' AND Qty = 77"},
    {"SavePlanPeriods",
     {"UPDATE PlanPeriods SET Period_Name = CAST(x'46{b}6220323032' AS TEXT) || '7' WHERE Period_Name = 'Feb "
      "2027'",
      "UPDATE ProductionPlanPeriods SET Period_Name = CAST(x'46{b}6220323032' AS TEXT) || '7' WHERE "
      "Period_Name "
      "= 'Feb 2027'"},
     {{"PlanPeriods", "Period_Name = 'Mar 2027'"}},
     [](ProgramState& s, QString& held) {
         PeriodPlan plan;
         // A failed read ends the case before any save.
         if (!ReadPlanPeriods(s, plan))
             return false;
         // The check wants the End_Date of Mar 2027 to begin with 2027-03-30.
         endMarchOnThe30th(plan);
         const bool saved = SavePlanPeriods(s, plan);
         // Set from the plan the window holds, since the program state keeps no copy of it to
         // view.
         held = planPeriods(plan);
         return saved;
     },
     [](ProgramState& s) {
         PeriodPlan plan;
         // Gives an empty text when the read fails, so it cannot equal a held text that has rows.
         return ReadPlanPeriods(s, plan) ? planPeriods(plan) : QString();
     },
     "SELECT count(*) FROM PlanPeriods WHERE Period_Name = 'Mar 2027' AND End_Date LIKE '2027-03-30%'"},
    {"SavePlanQuantities",
     {"UPDATE PlanPeriods SET Period_Name = CAST(x'46{b}6220323032' AS TEXT) || '7' WHERE Period_Name = 'Feb "
      "2027'",
      "UPDATE ProductionPlanPeriods SET Period_Name = CAST(x'46{b}6220323032' AS TEXT) || '7' WHERE "
      "Period_Name "
      "= 'Feb 2027'",
      "UPDATE Routing_templates SET Template_Num = CAST(x'50{b}313030' AS TEXT) WHERE Template_Num = 'P-100'",
      "UPDATE ProductionPlanPeriods SET Item_Number = CAST(x'50{b}313030' AS TEXT) WHERE Item_Number = "
      "'P-100'"},
     {{"ProductionPlanPeriods", "Period_Name = 'Mar 2027'"}},
     [](ProgramState& s, QString& held) {
         PeriodPlan plan;
         if (!ReadProductionPlan(s, plan))
             return false;
         // The damaged part number as the connection reads it. LIKE's underscore matches any one
         // character in its place, so the row is found with either byte.
         const QString p100 = readAs(*s.InputDbConnection,
                                     QStringLiteral("SELECT Item_Number FROM ProductionPlanPeriods WHERE "
                                                    "Item_Number LIKE 'P_100'"));
         // periodColumn(2) is the second planning period. The check wants the damaged part's 5
         // under Mar 2027 and P-500's 65.
         plan.plan.setValue(rowWith(plan.plan, PeriodPlanColumn::PartNumber, QStringLiteral("P-500")),
                            plan.periodColumn(2), 65.0);
         plan.plan.setValue(rowWith(plan.plan, PeriodPlanColumn::PartNumber, p100), plan.periodColumn(2),
                            5.0);
         // Taken before the save, from the plan as edited.
         held = planQuantities(plan);
         return SavePlanQuantities(s, plan);
     },
     [](ProgramState& s) {
         PeriodPlan plan;
         return ReadProductionPlan(s, plan) ? planQuantities(plan) : QString();
     },
     "SELECT (SELECT count(*) FROM ProductionPlanPeriods WHERE Item_Number = 'P-500' AND Qty = 65) * (SELECT "
     "count(*) FROM ProductionPlanPeriods WHERE hex(Item_Number) = '50{b}313030' AND Period_Name = 'Mar "
     "2027' "
     "AND Qty = 5)"},
    {"SaveStages",
     {"UPDATE ProdStages SET Stage_Name = CAST(x'4C4154{b}4553' AS TEXT) WHERE Stage_Name = 'LATHES'"},
     {{"ProdStages", "Stage_Num = 4"}},
     [](ProgramState& s, QString&) {
         // Saves the stored stages with the fourth renamed. The check wants stage 4 named HEAT-T.
         return SaveStagesToAccess(s, storedStagesRenamingTheFourth(*s.InputDbConnection));
     },
     // No load reads the stages.
     [](ProgramState&) { return QString(); },
     "SELECT count(*) FROM ProdStages WHERE Stage_Num = 4 AND Stage_Name = 'HEAT-T'"},
};

using Param = std::tuple<StoredTextCase, const char*>;

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const StoredTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowSavesKeepStoredTexts : public ::testing::TestWithParam<Param>
{
};

TEST_P(WindowSavesKeepStoredTexts, EveryTextLeftAsReadKeepsItsBytesAndARowAddedTakesThem)
{
    // byte is the hex text "E9" or "96".
    const auto& [c, byte] = GetParam();
    const QString code = QString::fromLatin1(byte);
    DemoShop shop;
    // Every {b} in each statement is replaced before it runs on the shop's database.
    for (const char* sql : c.damage)
        shop.db.exec(QString::fromLatin1(sql).replace(QStringLiteral("{b}"), code));
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    // Cleared so a failing save below prints only the save's messages.
    shop.ui.messages.clear();
    InputDatabase& db = *shop.s.InputDbConnection;
    // A snapshot of the rows outside each edit, taken after the load and before the save.
    std::vector<QString> before;
    for (const Rewritten& t : c.tables)
        before.push_back(wholeRows(db, QString::fromLatin1(t.table),
                                   QStringLiteral("NOT (%1)").arg(QLatin1String(t.edited))));

    QString held;
    ASSERT_TRUE(c.save(shop.s, held)) << shop.ui.messageTexts().join(u'\n').toStdString();
    // Cases whose save leaves `held` empty are compared against the view of the state right after
    // the save.
    if (held.isEmpty())
        held = c.view(shop.s);
    // The check, with {b} filled in, must give exactly one row whose value is 1.
    const auto edited = db.select(QString::fromLatin1(c.edited).replace(QStringLiteral("{b}"), code));
    ASSERT_TRUE(edited && edited->rowCount() == 1) << db.lastError().toStdString();
    EXPECT_EQ(edited->value(0, 0).toInt(), 1) << "the planner's edit is stored in the stored bytes";
    // Each table's rows outside the edit must match the snapshot, and the table is named on a
    // mismatch.
    for (std::size_t k = 0; k < c.tables.size(); ++k)
        EXPECT_EQ(wholeRows(db, QString::fromLatin1(c.tables[k].table),
                            QStringLiteral("NOT (%1)").arg(QLatin1String(c.tables[k].edited)))
                      .toStdString(),
                  before[k].toStdString())
            << c.tables[k].table;

    // A second load over the saved database, whose view must equal what the window held. For
    // SaveStages both are empty texts.
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(c.view(shop.s).toStdString(), held.toStdString()) << "the next load reads what the window held";
}

// Combine pairs each of the ten cases with both bytes, giving twenty tests named like
// SaveGroups_ALetter and SaveGroups_ALoneByte.
INSTANTIATE_TEST_SUITE_P(DemoShop, WindowSavesKeepStoredTexts,
                         ::testing::Combine(::testing::ValuesIn(Cases), ::testing::Values("E9", "96")),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::string(std::get<1>(info.param)) == "E9" ? "_ALetter"
                                                                                  : "_ALoneByte");
                         });

} // namespace
