#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionWriters.h"
#include "data/InputDatabase.h"
#include "data/ScheduleCsvExport.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ResourceUtilization.h"
#include "measures/ScheduleListing.h"
#include "support/DemoShop.h"
#include "support/FakeUi.h"
#include "support/GoldenDump.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The demo shop with some statements run on its database, loaded and scheduled.
struct DemoRun
{
    bool loaded = false;
    QStringList loadMessages, scheduleMessages;
    int timeUnit = 0;
    std::vector<double> completions; // by work-order ID order of the job records
    std::int64_t makespan = 0;
    QString schedule;     // the schedule's text dump
    QStringList patterns; // each worker pattern: name, Activated, resource IDs, period count
};

QStringList patternLines(const ProgramState& s)
{
    QStringList lines;
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        const ExceptionPatternRecord& p = s.ExceptionPatterns[i];
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(p.PatternName)
                     .arg(p.Activated)
                     .arg(p.PatternResourceIDs.mid(1).join(u','))
                     .arg(p.periodCount());
    }
    return lines;
}

DemoRun runDemo(const QStringList& statements)
{
    DemoShop shop;
    for (const QString& sql : statements)
        shop.db.exec(sql);
    DemoRun run;
    run.loaded = shop.load();
    run.loadMessages = shop.ui.messageTexts();
    run.timeUnit = shop.s.TimeUnitSeconds;
    run.patterns = patternLines(shop.s);
    shop.ui.messages.clear();
    if (!run.loaded || RunScheduleCommand(shop.s) != ScheduleCommandResult::Scheduled)
        return run;
    run.scheduleMessages = shop.ui.messageTexts();
    for (int j = 1; j <= shop.s.JobCount; ++j)
        run.completions.push_back(shop.s.JobRecords[j].CompletionTime);
    run.makespan = shop.s.Makespan;
    run.schedule = dumpSchedule(shop.s);
    return run;
}

} // namespace

TEST(DemoShop, LoadsEveryInputAndSchedulesEverySelectedWorkOrder)
{
    DemoShop shop;
    ASSERT_TRUE(shop.load());
    ProgramState& s = shop.s;
    FakeUi& ui = shop.ui;
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(s.InputCollected, TruthTrue);
    EXPECT_EQ(s.JobTable.rowCount(), 48);
    EXPECT_EQ(s.JobOpRowEnds.back(), s.OperationTable.rowCount());
    EXPECT_EQ(s.JobLocateTable.rowCount(), 48);
    EXPECT_EQ(s.ResourceTable.rowCount(), 18);
    EXPECT_EQ(s.ResourceCount, 18);
    EXPECT_EQ(s.GroupTable.rowCount(), 9);
    EXPECT_GT(s.ResourceGroupTable.rowCount(), 0);
    EXPECT_EQ(s.WorkerLocateTable.rowCount(), 18);
    EXPECT_EQ(s.TemplateNames.size(), 7);
    EXPECT_GT(s.PlanQtyTable.rowCount(), 0);
    EXPECT_GT(s.SeqDepSetupTable.rowCount(), 0);
    EXPECT_TRUE(ui.controlVisible.value(QStringLiteral("mdifrmMain.mnuChangeoverTimes")));
    EXPECT_EQ(s.ExceptionPatternCount, 2);
    EXPECT_EQ(s.ExceptionPatterns[0].periodCount(), 2);
    EXPECT_EQ(s.WeeklyCalendarCount, 2);
    EXPECT_EQ(s.TimeUnitSeconds, 60);
    EXPECT_EQ(s.GridDesigns[1].ColumnCount, 5);

    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled)
        << ui.messageTexts().join(u'|').toStdString();
    int selected = 0;
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        selected += cellIsTrue(s.JobTable.value(r, JobColumn::Select)) ? 1 : 0;
    ASSERT_EQ(s.JobCount, selected);
    for (int j = 1; j <= s.JobCount; ++j) {
        const JobRecord& job = s.JobRecords[j];
        EXPECT_GT(job.CompletionTime, 0) << job.JobID.toStdString();
        for (int k = 1; k <= job.OpCount; ++k)
            EXPECT_GE(job.Ops[k].OpFinish, job.Ops[k].OpStart) << job.JobID.toStdString() << " op " << k;
    }
    EXPECT_GT(s.Makespan, 0);
}

// A damaged copy of the demo shop loads and schedules: the row or work order that cannot be
// used is named, and every other work order is scheduled as the same shop schedules it
// without that row. A negative setup time is taken as 0, a revenue that is no number by
// the number it begins with; a Priority beyond an Integer still ends the Schedule as
// designed.
TEST(DemoShop, ACellThatCannotBeUsedLeavesOutItsRowOrWorkOrderOnly)
{
    const QString leftOut = QStringLiteral("Warning: these rows have no Job_ID and are not loaded:\r\n");
    const QString noNumbers =
        QStringLiteral("Warning: these values are no numbers; their work orders are not scheduled:\r\n");
    const QString revenues = QStringLiteral("Warning: these revenues are no numbers; each counts as the "
                                            "number it begins with (0 when none):\r\n");
    const QString notScheduled = QStringLiteral("Warning: these selected work orders hold values that are no "
                                                "numbers and are not scheduled:\r\nWork order WO-1005");
    const QString withoutWorkOrder = QStringLiteral(
        "DELETE FROM TASKS WHERE Job_ID = 'WO-1005'; DELETE FROM Jobs WHERE Job_ID = 'WO-1005'");
    const QString task20 = QStringLiteral(" WHERE Job_ID = 'WO-1005' AND Task_Num = 20");
    const struct
    {
        QString damage, sameShop; // statements separated by "; "
        QString loadWarning;      // the start of the load's one message
        QString scheduleWarning;  // the start of the Schedule's one message; empty: none
    } cases[] = {
        {"UPDATE Jobs SET Job_ID = '' WHERE Job_ID = 'WO-1005'", "DELETE FROM Jobs WHERE Job_ID = 'WO-1005'",
         leftOut + "Jobs row 5", QString()},
        {"UPDATE TASKS SET Job_ID = ''" + task20, "DELETE FROM TASKS" + task20, leftOut + "TASKS row 24",
         QString()},
        {"UPDATE Jobs SET Qty = '1,000' WHERE Job_ID = 'WO-1005'", withoutWorkOrder,
         noNumbers + "Work order WO-1005, Qty: \"1,000\"", notScheduled},
        {"UPDATE Jobs SET Qty = '12 pcs' WHERE Job_ID = 'WO-1005'", withoutWorkOrder, noNumbers,
         notScheduled},
        {"UPDATE Jobs SET Priority = 'abc' WHERE Job_ID = 'WO-1005'", withoutWorkOrder, noNumbers,
         notScheduled},
        {"UPDATE Jobs SET Penalty = 'abc' WHERE Job_ID = 'WO-1005'", withoutWorkOrder, noNumbers,
         notScheduled},
        {"UPDATE TASKS SET SetupTime = 'abc'" + task20, withoutWorkOrder,
         noNumbers + "Work order WO-1005, operation 20, SetupTime: \"abc\"", notScheduled},
        {"UPDATE TASKS SET SetupTime = '1,5'" + task20, withoutWorkOrder, noNumbers, notScheduled},
        {"UPDATE TASKS SET CycleTime = 'abc'" + task20, withoutWorkOrder, noNumbers, notScheduled},
        {"UPDATE TASKS SET CycleTime = '2 min'" + task20, withoutWorkOrder, noNumbers, notScheduled},
        {"UPDATE TASKS SET QtyForSetup = 'abc'" + task20, withoutWorkOrder, noNumbers, notScheduled},
        {"UPDATE TASKS SET BatchSize = 'abc'" + task20, withoutWorkOrder, noNumbers, notScheduled},
        // A revenue moves no schedule: the run reads it by its leading number, as designed.
        {"UPDATE Jobs SET Revenue = 'lots' WHERE Job_ID = 'WO-1005'",
         "UPDATE Jobs SET Revenue = 0 WHERE Job_ID = 'WO-1005'",
         revenues + "Work order WO-1005, Revenue: \"lots\"", QString()},
        {"UPDATE Jobs SET Revenue = '12 pcs' WHERE Job_ID = 'WO-1005'",
         "UPDATE Jobs SET Revenue = 12 WHERE Job_ID = 'WO-1005'", revenues, QString()},
        {"UPDATE TASKS SET SetupTime = -30" + task20, "UPDATE TASKS SET SetupTime = 0" + task20,
         "Warning: these setup times are below 0 and are taken as 0:\r\n"
         "Work order WO-1005, operation 20, SetupTime: \"-30\"",
         QString()},
    };
    const auto statements = [](const QString& text) { return text.split(QStringLiteral("; ")); };
    for (const auto& c : cases) {
        const std::string name = c.damage.toStdString();
        const DemoRun damaged = runDemo(statements(c.damage));
        ASSERT_TRUE(damaged.loaded) << name;
        ASSERT_EQ(damaged.loadMessages.size(), 1) << name << damaged.loadMessages.join(u'|').toStdString();
        EXPECT_TRUE(damaged.loadMessages[0].startsWith(c.loadWarning))
            << name << damaged.loadMessages[0].toStdString();
        ASSERT_GT(damaged.makespan, 0) << name << " was not scheduled";
        if (c.scheduleWarning.isEmpty()) {
            EXPECT_TRUE(damaged.scheduleMessages.isEmpty())
                << name << damaged.scheduleMessages.join(u'|').toStdString();
        } else {
            ASSERT_EQ(damaged.scheduleMessages.size(), 1)
                << name << damaged.scheduleMessages.join(u'|').toStdString();
            EXPECT_TRUE(damaged.scheduleMessages[0].startsWith(c.scheduleWarning))
                << damaged.scheduleMessages[0].toStdString();
        }
        EXPECT_EQ(damaged.schedule, runDemo(statements(c.sameShop)).schedule) << name;
    }

    DemoShop shop;
    shop.db.exec(QStringLiteral("UPDATE Jobs SET Priority = 40000 WHERE Job_ID = 'WO-1005'"));
    ASSERT_TRUE(shop.load());
    EXPECT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::InputError);
    EXPECT_EQ(
        shop.ui.messageTexts().value(0),
        QStringLiteral("Error in filling job structures\r\nWork order WO-1005, Priority: \"40000\" is not "
                       "a whole number from -32768 to 32767."))
        << shop.ui.messageTexts().join(u'|').toStdString();
}

namespace {

// Statements that store `name` as the bytes `hex` in the name field of each of `tables`.
QStringList storedAs(const char* hex, const QString& name, const QString& field, const QStringList& tables)
{
    QStringList statements;
    for (const QString& table : tables)
        statements << QStringLiteral("UPDATE %1 SET %2 = CAST(x'%3' AS TEXT) WHERE %2 = '%4'")
                          .arg(table, field, QLatin1String(hex), name);
    return statements;
}

const QStringList PatternTables{QStringLiteral("CalExcepWorkers"), QStringLiteral("CalExcep_McListWorkers"),
                                QStringLiteral("CalExcep_periodsWorkers")};
const QString Osei = QStringLiteral("Vacation Osei"), Keel = QStringLiteral("Training Keel");

QStringList patternStoredAs(const char* hex, const QString& name, const QStringList& tables = PatternTables)
{
    return storedAs(hex, name, QStringLiteral("CalExcep_name"), tables);
}

} // namespace

// A worker pattern whose name another tool stored in a legacy code page is read with its
// worker and its period, without a warning, and applied: the schedule is the clean shop's.
// The name reads as Windows-1252 ("Vacation Os\xE9i" as "Vacation Oséi"), so that names
// that differ in such a letter are two patterns, and one name stored in two forms (a
// legacy code page in one table, UTF-8 in the others) is one.
TEST(DemoShop, APatternNamedInALegacyCodePageIsReadWithItsRowsAndApplied)
{
    const DemoRun clean = runDemo({});
    ASSERT_TRUE(clean.loaded);
    const QString keel = QStringLiteral("Training Keel|0|W-KEEL|1");
    const struct
    {
        const char* name;
        QStringList damage;
        QStringList patterns;
    } cases[] = {
        {"a legacy letter",
         patternStoredAs("5661636174696F6E204F73E969", Osei),
         {keel, QStringLiteral("Vacation Os\u00E9i|-1|W-OSEI|1")}},
        {"a lone en dash",
         patternStoredAs("5661636174696F6E964F736569", Osei),
         {keel, QStringLiteral("Vacation\u2013Osei|-1|W-OSEI|1")}},
        {"two names that differ in a legacy letter",
         patternStoredAs("5661636174696F6E204F73E969", Osei) +
             patternStoredAs("5661636174696F6E204F73FC69", Keel),
         {QStringLiteral("Vacation Os\u00E9i|-1|W-OSEI|1"), QStringLiteral("Vacation Os\u00FCi|0|W-KEEL|1")}},
        {"one name in two forms",
         patternStoredAs("5661636174696F6E204F73E969", Osei, {PatternTables[0]}) +
             patternStoredAs("5661636174696F6E204F73C3A969", Osei, PatternTables.mid(1)),
         {keel, QStringLiteral("Vacation Os\u00E9i|-1|W-OSEI|1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DemoRun run = runDemo(c.damage);
        ASSERT_TRUE(run.loaded);
        EXPECT_TRUE(run.loadMessages.isEmpty()) << run.loadMessages.join(u'|').toStdString();
        EXPECT_EQ(run.patterns, c.patterns);
        EXPECT_EQ(run.schedule, clean.schedule);
    }
}

// Two groups whose IDs differ in a letter of a legacy code page ("LATHÄS" and "LATHÖS") are
// two groups: each operation is booked on its own group's machines, as in the clean shop.
TEST(DemoShop, GroupsThatDifferInALegacyLetterStayTwo)
{
    const DemoRun clean = runDemo({});
    const QStringList tables{QStringLiteral("Groups"), QStringLiteral("Resource_Group")};
    const DemoRun run =
        runDemo(storedAs("4C415448C453", QStringLiteral("LATHES"), QStringLiteral("Group_ID"), tables) +
                storedAs("4C415448D653", QStringLiteral("MILLS"), QStringLiteral("Group_ID"), tables) +
                storedAs("4C415448C453", QStringLiteral("LATHES"), QStringLiteral("ResRqmts"),
                         {QStringLiteral("TASKS")}) +
                storedAs("4C415448D653", QStringLiteral("MILLS"), QStringLiteral("ResRqmts"),
                         {QStringLiteral("TASKS")}));
    ASSERT_TRUE(run.loaded);
    EXPECT_TRUE(run.loadMessages.isEmpty()) << run.loadMessages.join(u'|').toStdString();
    EXPECT_TRUE(run.scheduleMessages.isEmpty()) << run.scheduleMessages.join(u'|').toStdString();
    EXPECT_EQ(run.makespan, clean.makespan);
    EXPECT_EQ(run.completions, clean.completions);
}

// A pattern that CalExcepWorkers names twice (the same name again, or its other stored form)
// is loaded once, from its first row, and the load names the rows it passed over; names
// that differ in a legacy letter are two patterns. Saving all patterns writes each once:
// saved again and again, the tables keep the rows of one save.
TEST(DemoShop, APatternIsLoadedAndSavedOnceWhateverFormsItsNameIsStoredIn)
{
    const DemoRun clean = runDemo({});
    const QString oseiForm = QStringLiteral("INSERT INTO CalExcepWorkers VALUES (CAST(x'%1' AS TEXT), 0)");
    const QString keel = QStringLiteral("Training Keel|0|W-KEEL|1");
    const struct
    {
        const char* name;
        QStringList damage;
        QString warning; // what the load names; empty for nothing
        QStringList patterns;
    } cases[] = {
        {"the same name again",
         {QStringLiteral("INSERT INTO CalExcepWorkers VALUES ('Vacation Osei', 0)")},
         QStringLiteral("\"Vacation Osei\": 2 rows"),
         {keel, QStringLiteral("Vacation Osei|-1|W-OSEI|1")}},
        {"another form of the name",
         patternStoredAs("5661636174696F6E204F73C3A969", Osei) +
             QStringList{oseiForm.arg(QLatin1String("5661636174696F6E204F73E969"))},
         QStringLiteral("\"Vacation Os\u00E9i\": 2 rows, stored as 5661636174696F6E204F73C3A969 and "
                        "5661636174696F6E204F73E969"),
         {keel, QStringLiteral("Vacation Os\u00E9i|-1|W-OSEI|1")}},
        {"two names that differ in a legacy letter",
         patternStoredAs("5661636174696F6E204F73E969", Osei) +
             patternStoredAs("5661636174696F6E204F73FC69", Keel),
         QString(),
         {QStringLiteral("Vacation Os\u00E9i|-1|W-OSEI|1"), QStringLiteral("Vacation Os\u00FCi|0|W-KEEL|1")}},
    };
    const QString headline =
        QStringLiteral("Warning: these worker patterns are named in more than one row of "
                       "CalExcepWorkers; each is loaded from its first row:\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DemoShop shop;
        for (const QString& sql : c.damage)
            shop.db.exec(sql);
        ASSERT_TRUE(shop.load());
        EXPECT_EQ(shop.ui.messageTexts(),
                  c.warning.isEmpty() ? QStringList() : QStringList{headline + c.warning});
        EXPECT_EQ(patternLines(shop.s), c.patterns);
        const auto tables = [&shop] {
            QString rows;
            for (const QString& table : PatternTables)
                rows += storedRows(shop.s, table);
            return rows;
        };
        ASSERT_TRUE(SaveAllPatternsToDB(shop.s));
        const QString once = tables();
        EXPECT_EQ(once.count(u'\n'), 6) << once.toStdString();
        ASSERT_TRUE(SaveAllPatternsToDB(shop.s));
        ASSERT_TRUE(SaveAllPatternsToDB(shop.s));
        EXPECT_EQ(tables(), once);

        shop.ui.messages.clear();
        ASSERT_TRUE(shop.load());
        EXPECT_TRUE(shop.ui.messages.empty()) << shop.ui.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(patternLines(shop.s), c.patterns);
        ASSERT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::Scheduled);
        EXPECT_EQ(dumpSchedule(shop.s), clean.schedule);
    }
}

// Of two rows of CalExcepWorkers that name one pattern, the load reads the first in name
// order, which need not be the first stored: that row keeps its own columns and its form of
// the name through either save; the other goes with it.
TEST(DemoShop, ThePatternRowTheLoadReadsKeepsItsOwnColumns)
{
    const QStringList damage =
        patternStoredAs("5661636174696F6E204F73E969", Osei) +
        QStringList{
            QStringLiteral("UPDATE CalExcepWorkers SET Activated = 0 WHERE CalExcep_name <> 'Training Keel'"),
            QStringLiteral("INSERT INTO CalExcepWorkers VALUES (CAST(x'5661636174696F6E204F73C3A969' AS "
                           "TEXT), -1)"),
            QStringLiteral("ALTER TABLE CalExcepWorkers ADD COLUMN Note"),
            QStringLiteral("UPDATE CalExcepWorkers SET Note = 'read' WHERE hex(CalExcep_name) LIKE '%C3A9%'"),
            QStringLiteral("UPDATE CalExcepWorkers SET Note = 'passed over' WHERE hex(CalExcep_name) LIKE "
                           "'%E969'")};
    for (bool all : {true, false}) {
        SCOPED_TRACE(all ? "all patterns" : "one pattern");
        DemoShop shop;
        for (const QString& sql : damage)
            shop.db.exec(sql);
        ASSERT_TRUE(shop.load());
        const int osei = 2;
        ASSERT_EQ(patternLines(shop.s).value(osei - 1), QStringLiteral("Vacation Os\u00E9i|-1|W-OSEI|1"));
        ASSERT_TRUE(all ? SaveAllPatternsToDB(shop.s) : SavePatternToDB(shop.s, osei));
        const auto rows = shop.s.InputDbConnection->select(
            QStringLiteral("SELECT hex(CalExcep_name), Activated, Note FROM CalExcepWorkers WHERE "
                           "CalExcep_name <> 'Training Keel'"));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->rowCount(), 1);
        EXPECT_EQ(rows->value(0, 0).toString(), QStringLiteral("5661636174696F6E204F73C3A969"));
        EXPECT_EQ(rows->value(0, 1).toInt(), -1);
        EXPECT_EQ(rows->value(0, 2).toString(), QStringLiteral("read"));
    }
}

// Texts another tool stored in a legacy code page read as they were typed: a customer
// "M\xFCller" as "Müller", the ID "WO\x96" "1004" as "WO–1004" in the windows' tables and in
// the schedule's files; two templates whose names differ in such a letter are two.
TEST(DemoShop, TextsInALegacyCodePageReadAsTyped)
{
    DemoShop shop;
    for (const char* table : {"Jobs", "TASKS"})
        shop.db.exec(QStringLiteral("UPDATE %1 SET Job_ID = CAST(x'574F9631303034' AS TEXT) WHERE Job_ID = "
                                    "'WO-1004'")
                         .arg(QLatin1String(table)));
    shop.db.exec(QStringLiteral("UPDATE Jobs SET Customer_Name = CAST(x'4DFC6C6C6572' AS TEXT) WHERE "
                                "Customer_Name = 'Sable Marine'"));
    for (const auto& [from, hex] : {std::pair{"P-100", "50E9313030"}, {"P-200", "50FC313030"}})
        shop.db.exec(QStringLiteral("UPDATE Routing_templates SET Template_Num = CAST(x'%1' AS TEXT) WHERE "
                                    "Template_Num = '%2'")
                         .arg(QLatin1String(hex), QLatin1String(from)));
    ASSERT_TRUE(shop.load());
    EXPECT_TRUE(shop.ui.messages.empty()) << shop.ui.messageTexts().join(u'|').toStdString();
    ProgramState& s = shop.s;
    const QString id = QStringLiteral("WO\u20131004"), customer = QStringLiteral("M\u00FCller");
    int row = -1;
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        if (s.JobTable.text(r, JobColumn::Id) == id)
            row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(s.JobTable.text(row, JobColumn::Customer), customer);
    const QString pe = QStringLiteral("P\u00E9100"), pu = QStringLiteral("P\u00FC100");
    ASSERT_EQ(s.TemplateNames.size(), 7);
    EXPECT_TRUE(s.TemplateNames.indexOf(pe) > 0 && s.TemplateNames.indexOf(pu) > 0)
        << s.TemplateNames.join(u'|').toStdString();
    EXPECT_EQ(s.TemplateOpCounts[std::size_t(s.TemplateNames.indexOf(pe))], 5);
    EXPECT_EQ(s.TemplateOpCounts[std::size_t(s.TemplateNames.indexOf(pu))], 5);

    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    CreateDetailScheduleTable(s);
    CreateJobSummaryTable(s);
    ListingTotals totals;
    ASSERT_TRUE(FillScheduleTables(s, WholeScheduleWindow(s), totals));
    ASSERT_TRUE(UpdateUtilizationTableForSchedule(s));
    QTemporaryDir out;
    ASSERT_TRUE(SaveOutputInMultipleCSVfiles(s, out.filePath(QStringLiteral("OrderScheduleSummary.csv")),
                                             ScheduleCsvChoice{}));
    const auto file = [&out](const char* name) {
        QFile in(out.filePath(QLatin1String(name)));
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    };
    const QString summary = file("OrderScheduleSummary.csv");
    EXPECT_TRUE(summary.contains(id + u',')) << summary.toStdString();
    EXPECT_TRUE(summary.contains(customer)) << summary.toStdString();
    EXPECT_TRUE(file("OrderSchedules.csv").contains(id));
}

// An empty or unusable time unit leaves the preset of 3600 seconds and every later option
// of the shop in force: the schedule is the one a stored 3600 gives, and the load names the
// time unit it did not use.
TEST(DemoShop, AnEmptyOrUnusableTimeUnitSchedulesAsThePresetDoes)
{
    const QString row =
        QStringLiteral("Error in reading general options\r\nGeneral_options row 2 (Option_Num "
                       "2), seconds per time unit: ");
    const struct
    {
        QVariant unit;
        QStringList messages;
    } cases[] = {{3600, {}},
                 {QVariant(), {row + QStringLiteral("no value; the preset 3600 is used.")}},
                 {0, {row + QStringLiteral("\"0\" is less than 1; the preset 3600 is kept.")}}};
    for (const auto& c : cases) {
        DemoShop shop;
        shop.db.exec(QStringLiteral("UPDATE General_options SET Option_Value = ? WHERE Option_Num = 2"),
                     {c.unit});
        ASSERT_TRUE(shop.load()) << c.unit.toString().toStdString();
        EXPECT_EQ(shop.ui.messageTexts(), c.messages) << c.unit.toString().toStdString();
        EXPECT_EQ(shop.s.TimeUnitSeconds, 3600);
        EXPECT_EQ(shop.s.HorizonWeeks, 26);
        ASSERT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::Scheduled);
        EXPECT_EQ(shop.s.Makespan, 22031496) << c.unit.toString().toStdString();
    }
}

namespace {

struct Damage
{
    const char* damage;
    const char* sameAs; // the statement that gives the shop as the damaged one is read; "" for none
    const char* named;  // the start of the one message the load shows
};

void expectScheduledAsItsEquivalent(const Damage& c, const DemoRun& damaged)
{
    const DemoRun same = runDemo(*c.sameAs ? QStringList{QString::fromLatin1(c.sameAs)} : QStringList{});
    ASSERT_TRUE(same.loaded) << c.sameAs;
    EXPECT_GT(damaged.makespan, 0) << c.damage;
    EXPECT_EQ(damaged.makespan, same.makespan) << c.damage;
    EXPECT_EQ(damaged.completions, same.completions) << c.damage;
}

} // namespace

// One bad option row ends the options read, but the rows before it keep applying (the
// shop's 60 seconds per time unit above all), and the rest of the load and the run go on:
// the schedule is the one the options in force give.
TEST(DemoShop, AFailedOptionsReadKeepsTheRowsReadBeforeIt)
{
    const Damage cases[] = {
        {"UPDATE General_options SET Option_Value = 'abc' WHERE Option_Num = 4",
         "UPDATE General_options SET Option_Value = 360 WHERE Option_Num = 4",
         "Error in reading general options\r\nGeneral_options row 4 (Option_Num 4), start before due date "
         "(days): \"abc\" is not a number.\r\n"},
        {"UPDATE General_options SET Option_Value = NULL WHERE Option_Num = 12", "",
         "Error in reading general options\r\nGeneral_options row 12 (Option_Num 12)"},
        {"UPDATE General_options SET Option_Value = NULL WHERE Option_Num = 13", "",
         "Error in reading general options\r\nGeneral_options row 13 (Option_Num 13)"},
        {"UPDATE General_options SET Option_Value = NULL WHERE Option_Num = 14", "",
         "Error in reading general options\r\nGeneral_options row 14 (Option_Num 14)"},
        {"DELETE FROM General_options WHERE Option_Num > 7", "",
         "Error in reading general options\r\nGeneral_options has 7 rows; rows 1 to 9 are needed.\r\n"},
        {"ALTER TABLE General_options DROP COLUMN Option_Text", "",
         "Error in reading general options\r\nGeneral_options row 10 (Option_Num 10), campaign task name: "
         "the table has no fourth field.\r\n"},
    };
    for (const Damage& c : cases) {
        const DemoRun damaged = runDemo({QString::fromLatin1(c.damage)});
        ASSERT_TRUE(damaged.loaded) << c.damage;
        ASSERT_EQ(damaged.loadMessages.size(), 1) << c.damage;
        EXPECT_TRUE(damaged.loadMessages[0].startsWith(QString::fromLatin1(c.named)))
            << damaged.loadMessages[0].toStdString();
        EXPECT_EQ(damaged.timeUnit, 60) << c.damage;
        expectScheduledAsItsEquivalent(c, damaged);
    }
}

// Calendar numbers that do not mean what they seem are named at the load; the run reads
// them as before: calendars numbered by their place among the Cal_Num values, a resource
// calendar that is no number or below 0 always available.
TEST(DemoShop, CalendarNumbersThatNameNoCalendarAreNamedAndReadAsBefore)
{
    const QString cals = QStringLiteral("Warning: these Cal_Num values of the Calendar table are not whole "
                                        "numbers of 1 or more; calendars are numbered by their place among "
                                        "the Cal_Num values:\r\n");
    const QString res = QStringLiteral("Warning: these resources' calendar numbers name no calendar of the "
                                       "Calendar table (its calendars are numbered 1 to 2):\r\n");
    const Damage cases[] = {
        {"UPDATE Calendar SET Cal_Num = 'abc' WHERE Cal_Num = 2",
         "UPDATE Calendar SET Cal_Num = 0 WHERE Cal_Num = 2", ""},
        {"UPDATE Calendar SET Cal_Num = 0 WHERE Cal_Num = 2", "UPDATE Calendar SET Cal_Num = 3 - Cal_Num",
         ""},
        {"UPDATE Resources SET Calendar = 'abc' WHERE Resource_ID = 'LATHE1'",
         "UPDATE Resources SET Calendar = 0 WHERE Resource_ID = 'LATHE1'", ""},
        {"UPDATE Resources SET Calendar = NULL WHERE Resource_ID = 'LATHE1'",
         "UPDATE Resources SET Calendar = 0 WHERE Resource_ID = 'LATHE1'", ""},
        {"UPDATE Resources SET Calendar = -2 WHERE Resource_ID = 'LATHE1'",
         "UPDATE Resources SET Calendar = 0 WHERE Resource_ID = 'LATHE1'", ""},
    };
    const QString named[] = {
        cals + QStringLiteral("Calendar rows 6 to 16, Cal_Num: \"abc\" (read as 0) makes calendar 1"),
        cals + QStringLiteral("Calendar rows 1 to 11, Cal_Num: \"0\" makes calendar 1"),
        res + QStringLiteral("Resource LATHE1 (row 1), Calendar: \"abc\": always available"),
        res + QStringLiteral("Resource LATHE1 (row 1), Calendar: no value: always available"),
        res + QStringLiteral("Resource LATHE1 (row 1), Calendar: \"-2\": always available"),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Damage& c = cases[i];
        const DemoRun damaged = runDemo({QString::fromLatin1(c.damage)});
        ASSERT_TRUE(damaged.loaded) << c.damage;
        EXPECT_EQ(damaged.loadMessages, QStringList{named[i]}) << c.damage;
        EXPECT_TRUE(damaged.scheduleMessages.isEmpty()) << c.damage;
        expectScheduledAsItsEquivalent(c, damaged);
    }
}

// A resource renamed in the database leaves the mapping rows naming its old ID: they are
// named at the load and again at Schedule, and the run goes on.
TEST(DemoShop, MappingRowsNamingNoResourceAreNamedAtTheLoadAndAtSchedule)
{
    const DemoRun run =
        runDemo({QStringLiteral("UPDATE Resources SET Resource_ID = 'LATHEX' WHERE Resource_ID = 'LATHE1'")});
    ASSERT_TRUE(run.loaded);
    const QString warning =
        QStringLiteral("Warning: these resource-group mapping rows name a resource or group that does not "
                       "exist; they add no member to any group:\r\nResource LATHE1, group LATHES: no such "
                       "resource");
    EXPECT_EQ(run.loadMessages, QStringList{warning});
    EXPECT_EQ(run.scheduleMessages, QStringList{warning});
    EXPECT_GT(run.makespan, 0);
}
