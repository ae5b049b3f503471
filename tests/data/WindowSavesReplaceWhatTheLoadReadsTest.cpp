// The saves of the calendar-exception, plan and setup-time windows replace what they
// rewrite, whatever another tool left in the tables or did between two saves: a row the load
// cannot read, so that it reads none of its table (a shop or worker period that is no date,
// a planning period without an end, an emptied period table), planned quantities of no
// template or no period, or a VACUUM that numbers the rows afresh. On the demo shop the
// planner enters what the window is to hold and saves it twice; the next load reads exactly
// what the window held, each row once, and still does after another tool has mended what
// the first load could not read.
#include "WindowSaveHelpers.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionWriters.h"
#include "data/PeriodPlanReader.h"
#include "data/PeriodPlanSaving.h"
#include "data/SetupTimesSaving.h"
#include "model/PeriodPlan.h"
#include "support/DemoShop.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// What the window holds, as text: the program state's tables and the plan window's plan.
using Held = std::function<QString(const ProgramState&, const PeriodPlan&)>;

struct ReplacedCase
{
    const char* name;
    // Run by another tool on the demo shop before the load.
    QStringList setup;
    // The planner's entries in the window and the window's saves; `otherTool` runs SQL as
    // another program does between two saves.
    std::function<bool(ProgramState&, PeriodPlan&, const std::function<void(const char*)>& otherTool)> save;
    Held held;
    // Run by another tool after the save: mends what made the first load pass over rows (the
    // row it could not read goes, the period a quantity names comes back).
    const char* afterwards = nullptr;
    // A query that gives 1 once the save has stored what it should.
    const char* stored = "SELECT 1";
};

// The shop's periods as the load read them, or as the window stored them.
QString shopPeriods(const ProgramState& s, const PeriodPlan&)
{
    return periodsOf(s.ExceptionPatterns[0]);
}

QString workerPatterns(const ProgramState& s, const PeriodPlan&)
{
    return patterns(s);
}

// The planning periods, each as name|start|end.
QString planPeriods(const ProgramState& s, const PeriodPlan& plan)
{
    QStringList lines;
    for (int r = 0; r < plan.periods.rowCount(); ++r) {
        QStringList cells{plan.periods.text(r, PlanPeriodColumn::Name)};
        for (int c : {PlanPeriodColumn::Start, PlanPeriodColumn::End}) {
            const std::optional<DateSerial> date = cellDate(plan.periods.value(r, c), s.DayFirstDates);
            cells << (date ? isoText(*date) : QStringLiteral("no date"));
        }
        lines << cells.join(u'|');
    }
    lines.sort();
    return lines.join(u'\n');
}

// The setup times the window holds that a load reads back: those with a time.
QString setupTimes(const ProgramState& s, const PeriodPlan&)
{
    using namespace SeqDepSetupColumn;
    GridTable timed(0, Count);
    for (int r = 0; r < s.SeqDepSetupTable.rowCount(); ++r) {
        if (s.SeqDepSetupTable.text(r, Time).isEmpty())
            continue;
        timed.appendRows();
        for (int c = 0; c < Count; ++c)
            timed.setValue(timed.rowCount() - 1, c, s.SeqDepSetupTable.value(r, c));
    }
    return sortedRows(timed, {Task, Part, PrecedingPart, Time});
}

// The demo shop's worker patterns as the planner enters them again.
void enterDemoPatterns(ProgramState& s)
{
    s.ExceptionPatterns.resize(1);
    s.ExceptionPatterns.push_back(workerPattern(s, QStringLiteral("Training Keel"), QStringLiteral("W-KEEL"),
                                                day(2027, 2, 3, 7), day(2027, 2, 3, 15.5), false));
    s.ExceptionPatterns.push_back(workerPattern(s, QStringLiteral("Vacation Osei"), QStringLiteral("W-OSEI"),
                                                day(2027, 1, 18), day(2027, 1, 29, 23 + 59.0 / 60)));
}

bool saveAllPatternsTwice(ProgramState& s, PeriodPlan&, const std::function<void(const char*)>&)
{
    if (s.ExceptionPatterns.size() != 1)
        return false; // the load was to read no worker pattern
    enterDemoPatterns(s);
    return SaveAllPatternsToDB(s) && SaveAllPatternsToDB(s);
}

// Another program moves the first row of `table` to its end: the rows no longer run
// 1, 2, 3 ..., so that a VACUUM numbers them afresh.
QString moveFirstRowToTheEnd(const char* table)
{
    return QStringLiteral("INSERT INTO %1 SELECT * FROM %1 WHERE rowid = (SELECT min(rowid) FROM %1); "
                          "DELETE FROM %1 WHERE rowid = (SELECT min(rowid) FROM %1)")
        .arg(QString::fromLatin1(table));
}

const ReplacedCase Cases[] = {
    {"ShopPeriodsAfterOneThatIsNoDate",
     {QStringLiteral("INSERT INTO CalExcep_periodsShop (Start_time, End_time, On_or_off) VALUES "
                     "('garbage', '2027-03-01 00:00:00', 0)")},
     [](ProgramState& s, PeriodPlan&, const auto&) {
         ExceptionPatternRecord& shop = s.ExceptionPatterns[0];
         if (shop.periodCount() != 0)
             return false;
         shop.PeriodStart = {0, day(2027, 1, 23, 7), day(2027, 2, 15)};
         shop.PeriodEnd = {0, day(2027, 1, 23, 15.5), day(2027, 2, 15, 23 + 59.0 / 60)};
         shop.PeriodOnOff = {0, 1, 0};
         return SaveShopExceptions(s) && SaveShopExceptions(s);
     },
     shopPeriods,
     "DELETE FROM CalExcep_periodsShop WHERE Start_time = 'garbage'",
     "SELECT count(*) = 2 FROM CalExcep_periodsShop"},
    {"WorkerPatternsAfterAPeriodThatIsNoDate",
     {QStringLiteral("INSERT INTO CalExcep_periodsWorkers VALUES ('Training Keel', 'garbage', "
                     "'2027-02-04 15:30:00', 0)")},
     saveAllPatternsTwice,
     workerPatterns,
     "DELETE FROM CalExcep_periodsWorkers WHERE Start_time = 'garbage'",
     "SELECT count(*) = 2 FROM CalExcep_periodsWorkers"},
    {"WorkerPatternsAfterTheirPeriodsWereDeleted",
     {QStringLiteral("DELETE FROM CalExcep_periodsWorkers")},
     saveAllPatternsTwice,
     workerPatterns,
     nullptr,
     "SELECT count(*) = 2 FROM CalExcepWorkers"},
    {"PlanPeriodsAfterOneWithoutAnEnd",
     {QStringLiteral("INSERT INTO PlanPeriods VALUES ('Bad', '2027-12-01 00:00:00', NULL)")},
     [](ProgramState& s, PeriodPlan& plan, const auto&) {
         if (ReadProductionPlan(s, plan))
             return false;
         plan.periods = GridTable(2, PlanPeriodColumn::Count);
         const char* const periods[][3] = {{"Feb 2027", "2027-02-01 00:00:00", "2027-02-26 23:59:00"},
                                           {"Mar 2027", "2027-03-01 00:00:00", "2027-03-31 23:59:00"}};
         for (int r = 0; r < 2; ++r) {
             plan.periods.setValue(r, PlanPeriodColumn::Row, r + 1);
             plan.periods.setValue(r, PlanPeriodColumn::Name, QString::fromLatin1(periods[r][0]));
             plan.periods.setValue(r, PlanPeriodColumn::Start, QString::fromLatin1(periods[r][1]));
             plan.periods.setValue(r, PlanPeriodColumn::End, QString::fromLatin1(periods[r][2]));
         }
         return SavePlanPeriods(s, plan) && SavePlanPeriods(s, plan);
     },
     planPeriods,
     "DELETE FROM PlanPeriods WHERE Period_Name = 'Bad'",
     "SELECT count(*) = 2 FROM PlanPeriods"},
    {"PlanQuantitiesOfNoTemplateOrNoPeriod",
     {QStringLiteral("INSERT INTO ProductionPlanPeriods VALUES ('P-999', 'Feb 2027', 5)"),
      QStringLiteral("INSERT INTO ProductionPlanPeriods VALUES ('P-100', 'Dec 2026', 7)")},
     [](ProgramState& s, PeriodPlan& plan, const auto&) {
         if (!ReadProductionPlan(s, plan))
             return false;
         const int row = rowWith(plan.plan, PeriodPlanColumn::PartNumber, QStringLiteral("P-100"));
         plan.plan.setValue(row, plan.periodColumn(1), 65.0);
         return SavePlanQuantities(s, plan) && SavePlanQuantities(s, plan);
     },
     [](const ProgramState&, const PeriodPlan& plan) { return planQuantities(plan); },
     "INSERT INTO PlanPeriods VALUES ('Dec 2026', '2026-12-01 00:00:00', '2026-12-31 23:59:00')",
     "SELECT count(*) = 3 FROM ProductionPlanPeriods"},
    {"SetupTimeWithoutATimeAcrossAVacuum",
     {QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', 'P-100', 'P-900', 0)"),
      moveFirstRowToTheEnd("SeqDepTimes")},
     [](ProgramState& s, PeriodPlan&, const auto& otherTool) {
         typeSetupTimeWithoutATime(s);
         if (!SaveSetupTimes(s))
             return false;
         otherTool("VACUUM");
         return SaveSetupTimes(s);
     },
     setupTimes,
     nullptr,
     // The row the load passes over for what it holds stays once; the window's own such row
     // is not stored.
     "SELECT count(*) = 15 AND sum(Prj_Type = 'P-TYPED') = 0 AND sum(Predecessor = 'P-900') = 1 FROM "
     "SeqDepTimes"},
    {"NewWorkerPatternAcrossAVacuum",
     {moveFirstRowToTheEnd("CalExcep_McListWorkers"), moveFirstRowToTheEnd("CalExcep_periodsWorkers")},
     [](ProgramState& s, PeriodPlan&, const auto& otherTool) {
         s.ExceptionPatterns.push_back(workerPattern(s, QStringLiteral("Audit Osei"),
                                                     QStringLiteral("W-OSEI"), day(2027, 4, 5),
                                                     day(2027, 4, 9, 17)));
         const int audit = int(s.ExceptionPatterns.size()) - 1;
         if (!SavePatternToDB(s, audit))
             return false;
         otherTool("VACUUM");
         return SavePatternToDB(s, audit);
     },
     workerPatterns,
     nullptr,
     "SELECT (SELECT count(*) FROM CalExcep_McListWorkers) = 3 AND (SELECT count(*) FROM "
     "CalExcep_periodsWorkers) = 3"},
};

void PrintTo(const ReplacedCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowSavesReplaceWhatTheLoadReads : public ::testing::TestWithParam<ReplacedCase>
{
protected:
    DemoShop shop;
    ProgramState& s = shop.s;

    // Loads the input again, with the plan window's plan; what the window then holds.
    QString loadedAgain(const Held& held)
    {
        shop.ui.messages.clear();
        EXPECT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
        PeriodPlan plan;
        ReadProductionPlan(s, plan);
        return held(s, plan);
    }
};

TEST_P(WindowSavesReplaceWhatTheLoadReads, TheNextLoadReadsWhatTheWindowHeldEachOnce)
{
    const ReplacedCase& c = GetParam();
    for (const QString& sql : c.setup)
        for (const QString& statement : sql.split(QStringLiteral("; ")))
            shop.db.exec(statement);
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    shop.ui.messages.clear();

    PeriodPlan plan;
    const auto otherTool = [this](const char* sql) { shop.db.exec(QString::fromLatin1(sql)); };
    ASSERT_TRUE(c.save(s, plan, otherTool)) << shop.ui.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(shop.ui.messageTexts().filter(QStringLiteral("rror")).isEmpty())
        << shop.ui.messageTexts().join(u'\n').toStdString();
    const QString held = c.held(s, plan);
    const auto stored = s.InputDbConnection->select(QString::fromLatin1(c.stored));
    ASSERT_TRUE(stored && stored->rowCount() == 1);
    EXPECT_EQ(stored->value(0, 0).toInt(), 1) << c.stored;

    EXPECT_EQ(loadedAgain(c.held).toStdString(), held.toStdString());
    if (c.afterwards) {
        shop.db.exec(QString::fromLatin1(c.afterwards));
        EXPECT_EQ(loadedAgain(c.held).toStdString(), held.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(DemoShop, WindowSavesReplaceWhatTheLoadReads, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ReplacedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
