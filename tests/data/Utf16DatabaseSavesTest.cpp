// Every window save over a copy of the demo shop whose texts are stored in UTF-16, as a
// program that made the file through SQLite's UTF-16 interface leaves them, with names beyond
// plain ASCII in every table that names them. Each save, one after another with the
// planner's edit, changes only the rows of that edit: every other cell of every table is the
// same by typeof() and hex() before and after. After all of them the next load schedules as
// the same shop stored in UTF-8 does after the same saves.
#include "StoredWorkOrderRows.h"
#include "WindowSaveHelpers.h"
#include "commands/OpenInputCommand.h"
#include "commands/ScheduleCommand.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionWriters.h"
#include "data/InputDatabase.h"
#include "data/JobsFromTemplateSaving.h"
#include "data/PeriodPlanReader.h"
#include "data/PeriodPlanSaving.h"
#include "data/PlanQtySaving.h"
#include "data/ResourceTableWriters.h"
#include "data/RoutingTemplateRows.h"
#include "data/SetupTimesSaving.h"
#include "data/StageSaving.h"
#include "data/WorkOrderDeletion.h"
#include "data/WorkOrderEditSaving.h"
#include "data/WorkOrderSaving.h"
#include "model/JobsFromTemplate.h"
#include "model/PeriodPlan.h"
#include "support/DemoShop.h"
#include "support/GoldenDump.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Each name that a table holds, given letters beyond plain ASCII wherever it stands.
const char* const Renames[] = {
    "UPDATE Jobs SET Customer_Name = 'M\u00FCller' WHERE Job_ID = 'WO-1001'",
    "UPDATE Jobs SET Job_ID = 'WO-\u00C41004' WHERE Job_ID = 'WO-1004'",
    "UPDATE TASKS SET Job_ID = 'WO-\u00C41004' WHERE Job_ID = 'WO-1004'",
    "UPDATE Groups SET Group_ID = 'LATH\u00C9S' WHERE Group_ID = 'LATHES'",
    "UPDATE Resource_Group SET Group_ID = 'LATH\u00C9S' WHERE Group_ID = 'LATHES'",
    "UPDATE TASKS SET ResRqmts = 'LATH\u00C9S' WHERE ResRqmts = 'LATHES'",
    "UPDATE Routing_templates SET ResRqmts = 'LATH\u00C9S' WHERE ResRqmts = 'LATHES'",
    "UPDATE ProdStages SET Stage_Name = 'LATH\u00C9S' WHERE Stage_Name = 'LATHES'",
    "UPDATE Resources SET Resource_Name = 'Rita Os\u00E9i' WHERE Resource_ID = 'W-OSEI'",
    "UPDATE CalExcepWorkers SET CalExcep_name = 'Vacation Os\u00E9i' WHERE CalExcep_name = 'Vacation Osei'",
    "UPDATE CalExcep_McListWorkers SET CalExcep_name = 'Vacation Os\u00E9i' WHERE CalExcep_name = 'Vacation "
    "Osei'",
    "UPDATE CalExcep_periodsWorkers SET CalExcep_name = 'Vacation Os\u00E9i' WHERE CalExcep_name = 'Vacation "
    "Osei'",
    "UPDATE TASKS SET Task_Description = 'Drehen\u2013\u00DC' WHERE Task_Description = 'Turning'",
    "UPDATE Routing_templates SET Task_Description = 'Drehen\u2013\u00DC' WHERE Task_Description = 'Turning'",
    "UPDATE SeqDepTimes SET Task_Description = 'Drehen\u2013\u00DC' WHERE Task_Description = 'Turning'",
    "UPDATE Routing_templates SET Template_Num = 'P\u2013100' WHERE Template_Num = 'P-100'",
    "UPDATE ProductionPlanQty SET Template_Num = 'P\u2013100' WHERE Template_Num = 'P-100'",
    "UPDATE ProductionPlanPeriods SET Item_Number = 'P\u2013100' WHERE Item_Number = 'P-100'",
    "UPDATE PlanPeriods SET Period_Name = 'F\u00E9b 2027' WHERE Period_Name = 'Feb 2027'",
    "UPDATE ProductionPlanPeriods SET Period_Name = 'F\u00E9b 2027' WHERE Period_Name = 'Feb 2027'",
};

QString lastMessage(ProgramState& s)
{
    return dynamic_cast<FakeUi&>(s.dialogs()).lastMessage();
}

bool saveTemplateP100(ProgramState& s)
{
    const int number = int(s.TemplateNames.indexOf(u("P\u2013100")));
    std::optional<GridTable> routing = LoadTemplateOperations(s, number);
    if (number < 1 || !routing)
        return false;
    routing->setValue(0, OperationColumn::CycleTime, 0.75);
    return SaveRoutingTemplate(s, s.TemplateNames[number], *routing);
}

bool newJobsFromP100(ProgramState& s)
{
    const int first = s.JobTable.rowCount();
    const std::optional<GridTable> operations =
        LoadTemplateOperations(s, int(s.TemplateNames.indexOf(u("P\u2013100"))));
    NewJobsRequest request;
    request.jobId = u("NEU-\u00D67");
    request.copies = 2;
    request.esTime = request.dueDate = toSerial(2027, 1, 11);
    return operations && AppendNewJobsToTables(s, request, *operations) && SaveNewJobsToFile(s, first);
}

struct WindowSave
{
    const char* name;
    std::function<bool(ProgramState&)> save; // the planner's edit in the window, then its save
    std::map<QString, QString> edited;       // the rows of the edit in each table, after the save
};

const WindowSave Saves[] = {
    {"DataInputSaveToFile",
     [](ProgramState& s) {
         s.JobTable.setValue(rowOf(s, QStringLiteral("WO-1002")), JobColumn::Priority, 9.0);
         return SaveAllWorkOrders(s);
     },
     {{"Jobs", "Job_ID = 'WO-1002'"}}},
    {"DataInputBasicInfo",
     [](ProgramState& s) {
         s.JobTable.setValue(rowOf(s, QStringLiteral("WO-1003")), JobColumn::Priority, 8.0);
         SaveJobBasicInfo(s);
         return lastMessage(s) == QStringLiteral("Project Basic Info saved to Access file successfully");
     },
     {{"Jobs", "Job_ID = 'WO-1003'"}}},
    // The editor writes the whole work order it shows, its operations with it.
    {"EditorSaveToFile",
     [](ProgramState& s) { return saveInEditor(s, u("WO-\u00C41004"), 7); },
     {{"Jobs", "Job_ID = 'WO-\u00C41004'"}, {"TASKS", "Job_ID = 'WO-\u00C41004'"}}},
    {"CreateJobs",
     newJobsFromP100,
     {{"Jobs", "Job_ID LIKE 'NEU-%'"},
      {"TASKS", "Job_ID LIKE 'NEU-%' OR Project_ID LIKE 'NEU-%'"},
      {"PROJECTS", "Project_ID LIKE 'NEU-%'"}}},
    {"DeleteFromFile",
     [](ProgramState& s) {
         const bool deleted = DeleteJobsFromAccess(s, {QStringLiteral("WO-1005")});
         replaceInputTables(s, tablesWithoutJobs(s, {QStringLiteral("WO-1005")}, 0.0));
         return deleted;
     },
     {{"Jobs", "Job_ID = 'WO-1005'"}, {"TASKS", "Job_ID = 'WO-1005'"}}},
    // The template is written whole, as the window shows it.
    {"SaveTemplate", saveTemplateP100, {{"Routing_templates", "Template_Num = 'P\u2013100'"}}},
    {"SaveMapping",
     [](ProgramState& s) {
         editMappingAddingMill1ToTheLathes(s);
         return inTransaction(s, [&](InputDatabase&) { return SaveMappingToDB(s); });
     },
     {{"Resource_Group", "Group_ID = 'PAINT' OR Resource_ID = 'MILL1' AND Group_ID <> 'MILLS'"}}},
    {"SaveGroups",
     [](ProgramState& s) {
         GridTable& t = s.GroupTable;
         t.setValue(rowWith(t, GroupColumn::Id, QStringLiteral("DRILLS")), GroupColumn::Description,
                    u("Bohren \u00FC"));
         return SaveGroupsToDB(s);
     },
     {{"Groups", "Group_ID = 'DRILLS'"}}},
    {"SaveResources",
     [](ProgramState& s) {
         GridTable& t = s.ResourceTable;
         t.setValue(rowWith(t, ResourceColumn::Id, QStringLiteral("LATHE1")), ResourceColumn::Capacity, 2.0);
         return SaveResourcesToDB(s);
     },
     {{"Resources", "Resource_ID = 'LATHE1'"}}},
    {"SaveSetupTimes",
     [](ProgramState& s) {
         editSetupTimesAddingOne(s);
         return SaveSetupTimes(s);
     },
     {{"SeqDepTimes", "Prj_Type = 'P-100' AND Predecessor = 'P-200' OR Prj_Type = 'P-300'"}}},
    {"SaveShopExceptions",
     [](ProgramState& s) { return SaveShopExceptions(s) && lastMessage(s).isEmpty(); },
     {}},
    {"SavePattern",
     [](ProgramState& s) {
         const int pattern = patternNamed(s, u("Vacation Os\u00E9i"));
         if (pattern < 1)
             return false;
         ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(pattern)];
         // A second period, as the window stores it.
         p.PeriodStart.push_back(day(2027, 2, 1));
         p.PeriodEnd.push_back(day(2027, 2, 2));
         p.PeriodOnOff.push_back(0);
         return SavePatternToDB(s, pattern);
     },
     {{"CalExcep_periodsWorkers", "Start_time LIKE '2027-02-01%'"}}},
    {"SaveAllPatterns",
     [](ProgramState& s) {
         const int pattern = patternNamed(s, u("Vacation Os\u00E9i"));
         if (pattern < 1)
             return false;
         addVargaToPattern(s, pattern);
         return SaveAllPatternsToDB(s);
     },
     {{"CalExcep_McListWorkers", "MC_ID = 'W-VARGA'"}}},
    {"SavePlanByQuantity",
     [](ProgramState& s) {
         GridTable& t = s.PlanQtyTable;
         t.setValue(rowWith(t, PlanQtyColumn::WorkOrderId, QStringLiteral("PL-100-1")), PlanQtyColumn::Qty,
                    77.0);
         return SavePlanToAccess(s);
     },
     {{"ProductionPlanQty", "Job_ID = 'PL-100-1'"}}},
    {"SavePlanPeriods",
     [](ProgramState& s) {
         PeriodPlan plan;
         if (!ReadPlanPeriods(s, plan))
             return false;
         endMarchOnThe30th(plan);
         return SavePlanPeriods(s, plan);
     },
     {{"PlanPeriods", "Period_Name = 'Mar 2027'"}}},
    {"SavePlanQuantities",
     [](ProgramState& s) {
         PeriodPlan plan;
         if (!ReadProductionPlan(s, plan))
             return false;
         plan.plan.setValue(rowWith(plan.plan, PeriodPlanColumn::PartNumber, u("P\u2013100")),
                            plan.periodColumn(2), 5.0);
         return SavePlanQuantities(s, plan);
     },
     {{"ProductionPlanPeriods", "Item_Number = 'P\u2013100' AND Period_Name = 'Mar 2027'"}}},
    {"SaveStages",
     [](ProgramState& s) {
         return SaveStagesToAccess(s, storedStagesRenamingTheFourth(*s.InputDbConnection));
     },
     {{"ProdStages", "Stage_Num = 4"}}},
};

// The columns of `table` but one that is its rowid (a shop period's Period_ID), which
// the database gives each row written afresh.
QStringList columnsButTheRowid(InputDatabase& db, const QString& table)
{
    QStringList names;
    const auto info = db.select(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (int r = 0; info && r < info->rowCount(); ++r)
        if (!(info->value(r, QStringLiteral("pk")).toInt() == 1 &&
              info->value(r, QStringLiteral("type"))
                      .toString()
                      .compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0))
            names << info->value(r, QStringLiteral("name")).toString();
    return names;
}

// The rows of `table` that `where` selects, sorted, each cell as `cell` shows it.
QString rowsOf(InputDatabase& db, const QString& table, const QString& where, const QString& cell)
{
    QStringList cells;
    for (const QString& c : columnsButTheRowid(db, table))
        cells << cell.arg(c);
    const auto rs = db.select(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cells.join(QStringLiteral(", ")), table, where));
    EXPECT_TRUE(rs) << db.lastError().toStdString();
    QStringList rows;
    for (int r = 0; rs && r < rs->rowCount(); ++r) {
        QStringList values;
        for (int c = 0; c < rs->fieldCount(); ++c)
            values << rs->value(r, c).toString();
        rows << values.join(u'|');
    }
    rows.sort();
    return rows.join(u'\n');
}

// Every table whole, each cell by its typeof() and hex(), but the rows `edited` holds for it.
std::map<QString, QString> storedTables(InputDatabase& db, const std::map<QString, QString>& edited)
{
    std::map<QString, QString> tables;
    for (const QString& table : db.tables()) {
        const auto where = edited.find(table);
        tables[table] = rowsOf(db, table,
                               where == edited.end() ? QStringLiteral("1")
                                                     : QStringLiteral("NOT (") + where->second + u')',
                               QStringLiteral("typeof(\"%1\") || ':' || hex(\"%1\")"));
    }
    return tables;
}

// Every table whole, each cell by its typeof() and the text it reads as: the same in a
// database of any encoding.
QString tablesAsRead(InputDatabase& db)
{
    QString out;
    for (const QString& table : db.tables())
        out += table + u'\n' +
               rowsOf(db, table, QStringLiteral("1"), QStringLiteral("typeof(\"%1\"), \"%1\"")) + u'\n';
    return out;
}

struct SavedShop
{
    QString tables;   // after every save, as read
    QString schedule; // the next load's schedule
};

// The renamed demo shop in `encoding`, through every save; each save's other rows checked.
SavedShop afterEverySave(const QString& encoding)
{
    DemoShop shop(encoding);
    for (const char* sql : Renames)
        shop.db.exec(u(sql));
    EXPECT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    InputDatabase& db = *shop.s.InputDbConnection;
    EXPECT_EQ(readAs(db, QStringLiteral("PRAGMA encoding")),
              encoding.isEmpty() ? QStringLiteral("UTF-8") : encoding);
    for (const WindowSave& w : Saves) {
        SCOPED_TRACE(w.name);
        shop.ui.messages.clear();
        const std::map<QString, QString> before = storedTables(db, w.edited);
        EXPECT_TRUE(w.save(shop.s)) << shop.ui.messageTexts().join(u'\n').toStdString();
        const std::map<QString, QString> after = storedTables(db, w.edited);
        for (const auto& [table, rows] : before)
            EXPECT_EQ(after.at(table).toStdString(), rows.toStdString()) << table.toStdString();
    }
    SavedShop saved{tablesAsRead(db), {}};
    shop.ui.messages.clear();
    EXPECT_TRUE(OpenInputFile(shop.s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::Scheduled)
        << shop.ui.messageTexts().join(u'\n').toStdString();
    saved.schedule = dumpSchedule(shop.s);
    return saved;
}

class Utf16DatabaseSaves : public ::testing::TestWithParam<const char*>
{
};

TEST_P(Utf16DatabaseSaves, ChangeOnlyTheEditedRowsAndScheduleAsTheShopInUtf8)
{
    const SavedShop inUtf8 = afterEverySave({});
    ASSERT_FALSE(inUtf8.schedule.isEmpty());
    const SavedShop inUtf16 = afterEverySave(QString::fromLatin1(GetParam()));
    EXPECT_EQ(inUtf16.tables.toStdString(), inUtf8.tables.toStdString()) << "the tables read alike";
    EXPECT_EQ(inUtf16.schedule.toStdString(), inUtf8.schedule.toStdString());
}

INSTANTIATE_TEST_SUITE_P(DemoShop, Utf16DatabaseSaves, ::testing::Values("UTF-16le", "UTF-16be"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(4);
                         });

} // namespace
