// The saves of the resource, setup-time, plan and calendar-exception windows on a copy of the
// demo shop that holds rows the load passes over: a mapping or group row without an ID, a
// setup time without a field or with no time above 0, a planned quantity of no template or no
// period, a pattern's resource that is no resource and rows of no pattern; and tables the load
// passes over whole (a shop period or a planning period that is no date, a worker table
// without rows). Every such row, marked by the planner's column Note as 'kept ...', is
// stored after the save byte for byte as before (each cell's typeof() and hex()), and the next
// load reads what the window held (where the load passes over a whole table, it passes over
// it again, as it said the first time).
#include "WindowSaveHelpers.h"
#include "common/DateTime.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionWriters.h"
#include "data/InputDatabase.h"
#include "data/PeriodPlanReader.h"
#include "data/PeriodPlanSaving.h"
#include "data/ResourceTableWriters.h"
#include "data/SetupTimesSaving.h"
#include "model/PeriodPlan.h"
#include "support/DemoShop.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

const char* const Tables[] = {"Groups",          "Resource_Group",         "SeqDepTimes",
                              "PlanPeriods",     "ProductionPlanPeriods",  "CalExcep_periodsShop",
                              "CalExcepWorkers", "CalExcep_McListWorkers", "CalExcep_periodsWorkers"};

// What the window holds, as text: the tables of the program state, and the plan window's plan.
using Held = std::function<QString(const ProgramState&, const PeriodPlan&)>;

struct SkippedRowsCase
{
    const char* name;
    // Run on the demo shop before the load: the rows the load passes over, each with a Note
    // that begins with "kept".
    QStringList setup;
    // The planner's edit in the window and the window's save.
    std::function<bool(ProgramState&, PeriodPlan&)> save;
    // What the window holds; none where the load passes over the whole table again.
    Held held;
    // A query that gives 1 once the save has stored what it should.
    const char* stored = "SELECT 1";
};

QString sortedRows(const GridTable& t, std::initializer_list<int> columns)
{
    QStringList lines;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << t.text(r, c);
        lines << cells.join(u'|');
    }
    lines.sort();
    return lines.join(u'\n');
}

QString periodsOf(const ExceptionPatternRecord& p)
{
    QStringList periods;
    for (int k = 1; k <= p.periodCount(); ++k)
        periods << isoText(p.PeriodStart[std::size_t(k)]) + u'-' + isoText(p.PeriodEnd[std::size_t(k)]) +
                       u'-' + QString::number(p.PeriodOnOff[std::size_t(k)]);
    return periods.join(u',');
}

// The worker patterns named `only` (all when empty), each on a line: name, whether it is
// activated, its resources' IDs and its periods.
QString patterns(const ProgramState& s, const QString& only = {})
{
    QStringList lines;
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        const ExceptionPatternRecord& p = s.ExceptionPatterns[i];
        if (!only.isEmpty() && p.PatternName != only)
            continue;
        QStringList ids = p.PatternResourceIDs.mid(1);
        ids.sort();
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(p.PatternName)
                     .arg(p.Activated)
                     .arg(ids.join(u','), periodsOf(p));
    }
    lines.sort();
    return lines.join(u'\n');
}

DateSerial day(int y, int m, int d, double hours = 0)
{
    return toSerial(y, m, d) + hours / 24;
}

// A worker pattern as the exception window stores it: one resource and one period.
ExceptionPatternRecord newPattern(const ProgramState& s, const QString& name, const QString& resource)
{
    ExceptionPatternRecord p;
    p.PatternName = name;
    p.Activated = TruthTrue;
    p.PatternResources.push_back(rowWith(s.ResourceTable, ResourceColumn::Id, resource) + 1);
    p.PatternResources[0] = 1;
    p.PatternResourceIDs << resource;
    p.PeriodStart.push_back(day(2027, 4, 5));
    p.PeriodEnd.push_back(day(2027, 4, 9, 17));
    p.PeriodOnOff.push_back(0);
    return p;
}

// The rows of the demo shop's patterns that the load passes over: a resource that is no
// resource, and the rows of a name that is no pattern.
const QStringList PatternRowsOfNoPattern{
    QStringLiteral(
        "INSERT INTO CalExcep_McListWorkers VALUES ('Vacation Osei', 'W-GONE', 'kept no resource')"),
    QStringLiteral("INSERT INTO CalExcep_McListWorkers VALUES ('Vacation Osei', NULL, 'kept no ID')"),
    QStringLiteral("INSERT INTO CalExcep_McListWorkers VALUES ('Old pattern', 'W-OSEI', 'kept no pattern')"),
    QStringLiteral("INSERT INTO CalExcep_periodsWorkers VALUES ('Old pattern', '2027-05-03 00:00:00', "
                   "'2027-05-07 23:59:00', 0, 'kept no pattern')"),
    QStringLiteral("INSERT INTO CalExcep_periodsWorkers VALUES (x'566163', '2027-05-10 00:00:00', "
                   "'2027-05-10 23:59:00', -1, 'kept bytes')"),
};

const Held HeldMapping = [](const ProgramState& s, const PeriodPlan&) {
    using namespace ResourceGroupColumn;
    return sortedRows(s.ResourceGroupTable, {ResourceId, GroupId, Pref});
};
const Held HeldSetupTimes = [](const ProgramState& s, const PeriodPlan&) {
    using namespace SeqDepSetupColumn;
    return sortedRows(s.SeqDepSetupTable, {Task, Part, PrecedingPart, Time});
};
const Held HeldPlan = [](const ProgramState&, const PeriodPlan& plan) {
    QStringList lines;
    for (int r = 0; r < plan.plan.rowCount(); ++r) {
        QStringList cells{plan.plan.text(r, PeriodPlanColumn::PartNumber)};
        for (int p = 1; p <= plan.P; ++p)
            cells << plan.periods.text(p - 1, PlanPeriodColumn::Name) + u'=' +
                         plan.plan.text(r, plan.periodColumn(p));
        lines << cells.join(u'|');
    }
    lines.sort();
    return lines.join(u'\n');
};

const SkippedRowsCase Cases[] = {
    {"SaveMapping",
     {QStringLiteral("INSERT INTO Resource_Group VALUES (NULL, 'LATHES', 9, 'kept no resource')"),
      QStringLiteral("INSERT INTO Resource_Group VALUES ('LATHE1', NULL, 4, 'kept no group')"),
      QStringLiteral("INSERT INTO Resource_Group VALUES (NULL, NULL, NULL, 'kept no IDs')"),
      QStringLiteral("INSERT INTO Resource_Group VALUES (NULL, 'MILLS', x'00ff', 'kept bytes')")},
     [](ProgramState& s, PeriodPlan&) {
         GridTable& t = s.ResourceGroupTable;
         t.setValue(rowWith(t, ResourceGroupColumn::GroupId, QStringLiteral("PAINT")),
                    ResourceGroupColumn::Pref, 7.0);
         return inTransaction(s, [&](InputDatabase&) { return SaveMappingToDB(s); });
     },
     HeldMapping},
    {"SaveGroups",
     {QStringLiteral("INSERT INTO Groups (Group_Description, Group_ID, Note) VALUES ('no ID', NULL, 'kept "
                     "no ID')"),
      QStringLiteral("INSERT INTO Groups (Group_Description, Group_ID, Note) VALUES (CAST(x'ff47' AS TEXT), "
                     "NULL, 'kept bytes')")},
     [](ProgramState& s, PeriodPlan&) {
         GridTable& t = s.GroupTable;
         t.setValue(rowWith(t, GroupColumn::Id, QStringLiteral("DRILLS")), GroupColumn::Description,
                    QStringLiteral("Drilling"));
         return SaveGroupsToDB(s);
     },
     [](const ProgramState& s, const PeriodPlan&) {
         return sortedRows(s.GroupTable, {GroupColumn::Description, GroupColumn::Id});
     }},
    {"SaveSetupTimes",
     {QStringLiteral("INSERT INTO SeqDepTimes VALUES (NULL, 'P-100', 'P-200', 10, 'kept no task')"),
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', NULL, 'P-200', 10, 'kept no part')"),
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', 'P-100', NULL, 10, 'kept no preceding')"),
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', 'P-100', 'P-900', NULL, 'kept no time')"),
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', 'P-100', 'P-900', 0, 'kept zero')"),
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Milling', 'P-100', 'P-900', -5, 'kept negative')"),
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Milling', 'P-900', 'P-100', 'none', 'kept text')"),
      // Above 0, but 0 in single precision, as the load reads it.
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Milling', 'P-900', 'P-200', 1e-50, 'kept tiny')")},
     [](ProgramState& s, PeriodPlan&) {
         s.SeqDepSetupTable.setValue(0, SeqDepSetupColumn::Time, 99.0);
         return SaveSetupTimes(s);
     },
     HeldSetupTimes},
    {"SaveSetupTimesAgainWithoutATypedRow",
     {QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', 'P-100', 'P-900', 0, 'kept zero')")},
     [](ProgramState& s, PeriodPlan&) {
         // A row typed without a time is saved, then deleted from the grid and saved again.
         GridTable& t = s.SeqDepSetupTable;
         const int typed = t.rowCount();
         t.appendRows();
         t.setValue(typed, SeqDepSetupColumn::Task, QStringLiteral("Turning"));
         t.setValue(typed, SeqDepSetupColumn::Part, QStringLiteral("P-TYPED"));
         t.setValue(typed, SeqDepSetupColumn::PrecedingPart, QStringLiteral("P-100"));
         if (!SaveSetupTimes(s))
             return false;
         t.redim(typed, SeqDepSetupColumn::Count, true);
         return SaveSetupTimes(s);
     },
     HeldSetupTimes,
     "SELECT count(*) = 0 FROM SeqDepTimes WHERE Prj_Type = 'P-TYPED'"},
    {"SavePlanQuantities",
     {QStringLiteral("INSERT INTO ProductionPlanPeriods VALUES ('P-999', 'Feb 2027', 5, 'kept no template')"),
      QStringLiteral("INSERT INTO ProductionPlanPeriods VALUES ('p-100', 'Feb 2027', 4, 'kept other case')"),
      QStringLiteral("INSERT INTO ProductionPlanPeriods VALUES (NULL, 'Feb 2027', 3, 'kept no part')"),
      QStringLiteral("INSERT INTO ProductionPlanPeriods VALUES ('P-100', 'Dec 2026', 7, 'kept no period')"),
      QStringLiteral("INSERT INTO ProductionPlanPeriods VALUES ('P-100', 'Mar 2027 ', 8, 'kept blank')"),
      QStringLiteral("INSERT INTO ProductionPlanPeriods VALUES ('P-200', x'00', 2, 'kept bytes')")},
     [](ProgramState& s, PeriodPlan& plan) {
         if (!ReadProductionPlan(s, plan))
             return false;
         const int row = rowWith(plan.plan, PeriodPlanColumn::PartNumber, QStringLiteral("P-100"));
         plan.plan.setValue(row, plan.periodColumn(1), 65.0);
         return SavePlanQuantities(s, plan);
     },
     HeldPlan},
    {"SavePlanPeriodsWhenTheLoadReadsNone",
     {QStringLiteral("INSERT INTO PlanPeriods VALUES ('Apr 2027', 'soon', '2027-04-30 23:59:00', NULL)"),
      QStringLiteral("UPDATE PlanPeriods SET Note = 'kept ' || Period_Name")},
     [](ProgramState& s, PeriodPlan& plan) {
         if (ReadProductionPlan(s, plan))
             return false;
         // The window holds the periods of a workbook, saved twice.
         plan.periods = GridTable(1, PlanPeriodColumn::Count);
         plan.periods.setValue(0, PlanPeriodColumn::Row, 1);
         plan.periods.setValue(0, PlanPeriodColumn::Name, QStringLiteral("May 2027"));
         plan.periods.setValue(0, PlanPeriodColumn::Start, QStringLiteral("2027-05-03 00:00:00"));
         plan.periods.setValue(0, PlanPeriodColumn::End, QStringLiteral("2027-05-28 23:59:00"));
         return SavePlanPeriods(s, plan) && SavePlanPeriods(s, plan);
     },
     nullptr,
     "SELECT count(*) = 1 FROM PlanPeriods WHERE Period_Name = 'May 2027'"},
    {"SaveShopExceptionsWhenTheLoadReadsNone",
     {QStringLiteral("INSERT INTO CalExcep_periodsShop (Start_time, End_time, On_or_off) VALUES "
                     "('2027-03-01 00:00:00', 'later', 0)"),
      QStringLiteral("UPDATE CalExcep_periodsShop SET Note = 'kept ' || rowid")},
     [](ProgramState& s, PeriodPlan&) {
         // The planner stores one period of the shop and saves it twice.
         ExceptionPatternRecord& shop = s.ExceptionPatterns[0];
         shop.PeriodStart = {0, day(2027, 4, 2)};
         shop.PeriodEnd = {0, day(2027, 4, 2, 23)};
         shop.PeriodOnOff = {0, 0};
         return SaveShopExceptions(s) && SaveShopExceptions(s);
     },
     nullptr,
     "SELECT count(*) = 1 FROM CalExcep_periodsShop WHERE Note IS NULL"},
    {"SavePattern", PatternRowsOfNoPattern,
     [](ProgramState& s, PeriodPlan&) {
         const int osei = patternNamed(s, QStringLiteral("Vacation Osei"));
         s.ExceptionPatterns[std::size_t(osei)].PeriodOnOff[1] = 1;
         return SavePatternToDB(s, osei);
     },
     [](const ProgramState& s, const PeriodPlan&) { return patterns(s); }},
    {"SaveAllPatterns", PatternRowsOfNoPattern,
     [](ProgramState& s, PeriodPlan&) {
         // Training Keel goes; Vacation Osei changes.
         const int osei = patternNamed(s, QStringLiteral("Vacation Osei"));
         s.ExceptionPatterns[std::size_t(osei)].Activated = TruthFalse;
         s.ExceptionPatterns.erase(s.ExceptionPatterns.begin() +
                                   patternNamed(s, QStringLiteral("Training Keel")));
         return SaveAllPatternsToDB(s) && SaveAllPatternsToDB(s);
     },
     [](const ProgramState& s, const PeriodPlan&) { return patterns(s); },
     "SELECT count(*) = 0 FROM CalExcepWorkers WHERE CalExcep_name = 'Training Keel'"},
    {"SaveAllPatternsWhenTheLoadReadsNone",
     {QStringLiteral("DELETE FROM CalExcep_McListWorkers"),
      QStringLiteral("UPDATE CalExcepWorkers SET Note = 'kept ' || rowid"),
      QStringLiteral("UPDATE CalExcep_periodsWorkers SET Note = 'kept ' || rowid")},
     [](ProgramState& s, PeriodPlan&) {
         if (s.ExceptionPatterns.size() != 1)
             return false;
         s.ExceptionPatterns.push_back(newPattern(s, QStringLiteral("Audit Osei"), QStringLiteral("W-OSEI")));
         return SaveAllPatternsToDB(s) && SaveAllPatternsToDB(s);
     },
     [](const ProgramState& s, const PeriodPlan&) { return patterns(s, QStringLiteral("Audit Osei")); },
     "SELECT count(*) = 1 FROM CalExcepWorkers WHERE CalExcep_name = 'Audit Osei'"},
};

void PrintTo(const SkippedRowsCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowSavesKeepRowsTheLoadPassesOver : public ::testing::TestWithParam<SkippedRowsCase>
{
protected:
    DemoShop shop;
    ProgramState& s = shop.s;
    PeriodPlan plan;
    QStringList firstLoadMessages;
    bool firstPlanRead = false;

    void SetUp() override
    {
        for (const char* table : Tables)
            shop.db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN Note TEXT").arg(table));
        for (const QString& sql : GetParam().setup)
            shop.db.exec(sql);
        ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
        firstLoadMessages = shop.ui.messageTexts();
        PeriodPlan first;
        firstPlanRead = ReadProductionPlan(s, first);
        shop.ui.messages.clear();
    }
    InputDatabase& db() { return *s.InputDbConnection; }

    // Every cell (typeof and hex) of the rows marked as kept, by table and rowid.
    std::map<QString, QString> keptRows()
    {
        std::map<QString, QString> out;
        for (const char* name : Tables) {
            const QString table = QString::fromLatin1(name);
            QStringList cells;
            for (const QString& c : columnsOf(db(), table))
                cells << QStringLiteral("typeof(\"%1\") || ':' || hex(\"%1\")").arg(c);
            const auto rs =
                db().select(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE Note LIKE 'kept%' ORDER BY rowid")
                                .arg(cells.join(QStringLiteral(" || '|' || ")), table));
            EXPECT_TRUE(rs) << db().lastError().toStdString();
            for (int r = 0; rs && r < rs->rowCount(); ++r)
                out.emplace(table + u' ' + rs->value(r, 0).toString(), rs->value(r, 1).toString());
        }
        return out;
    }
};

TEST_P(WindowSavesKeepRowsTheLoadPassesOver, EveryRowTheLoadPassesOverStaysAndTheNextLoadReadsTheWindow)
{
    const SkippedRowsCase& c = GetParam();
    const std::map<QString, QString> kept = keptRows();
    ASSERT_FALSE(kept.empty());

    ASSERT_TRUE(c.save(s, plan)) << shop.ui.messageTexts().join(u'\n').toStdString();
    const auto stored = db().select(QString::fromLatin1(c.stored));
    ASSERT_TRUE(stored && stored->rowCount() == 1);
    EXPECT_EQ(stored->value(0, 0).toInt(), 1) << c.stored;
    EXPECT_EQ(keptRows(), kept);

    const QString held = c.held ? c.held(s, plan) : QString();
    shop.ui.messages.clear();
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    PeriodPlan next;
    EXPECT_EQ(ReadProductionPlan(s, next), firstPlanRead);
    if (c.held)
        EXPECT_EQ(c.held(s, next).toStdString(), held.toStdString());
    else
        EXPECT_EQ(shop.ui.messageTexts().join(u'\n').toStdString(),
                  firstLoadMessages.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(DemoShop, WindowSavesKeepRowsTheLoadPassesOver, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SkippedRowsCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
