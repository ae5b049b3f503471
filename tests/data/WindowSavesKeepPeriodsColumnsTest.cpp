// The saves of the calendar-exception window keep a planner's own columns of the shop's and
// a worker pattern's periods with the period they belong to, as the load reads it (its start
// and end, whatever accepted form they are stored in; periods of one start and end in the
// order the load reads them), not with the period at the same place in start order. On the
// demo shop with a planner's columns (a text naming each stored row, bytes), the planner
// edits the periods in the window's rows and saves: every period still held keeps its
// cells byte for byte (typeof() and hex()), a period added takes none, a period deleted
// takes its own away, and the next load reads what the window held.
#include "WindowSaveHelpers.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CalendarExceptionWriters.h"
#include "data/InputDatabase.h"
#include "model/ExceptionPeriodRows.h"
#include "support/DemoShop.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString ShopPeriods = QStringLiteral("CalExcep_periodsShop");
const QString WorkerPeriods = QStringLiteral("CalExcep_periodsWorkers");

// The planner's columns, added after the case's own rows: a text naming the row, bytes.
const char* const PlannersColumns[] = {
    "ALTER TABLE %1 ADD COLUMN Note TEXT",
    "UPDATE %1 SET Note = 'note of ' || Start_time || ' #' || rowid",
    "ALTER TABLE %1 ADD COLUMN Tag",
    "UPDATE %1 SET Tag = CAST(x'00ff' || rowid AS BLOB)",
};
const QString PlannersCells =
    QStringLiteral("typeof(Note) || ':' || hex(Note) || '|' || typeof(Tag) || ':' || hex(Tag)");
// The planner's cells of a period written without a stored period of its own.
const QString NoCells = QStringLiteral("null:|null:");

// Vacation Osei with a second period, stored before its first.
const QString SecondVacation = QStringLiteral(
    "INSERT INTO CalExcep_periodsWorkers (CalExcep_name, Start_time, End_time, On_or_off) VALUES "
    "('Vacation Osei', '2027-01-04 00:00:00', '2027-01-05 23:59:00', 0)");

struct PeriodCase
{
    const char* name;
    const char* pattern; // nullptr: the shop
    QStringList setup;   // the case's own rows, before the planner's columns
    // The planner's edit of the window's rows (start, end, status).
    std::function<void(GridTable&)> edit;
    bool saveAll = false; // "&Save all data to file" instead of the one pattern's "Save to &File"
};

// Deletes the period of the earliest start (the rows are shown in the order the load read
// them, which is not start order when starts are stored in other forms).
void deleteEarliest(GridTable& t)
{
    int earliest = 0;
    for (int r = 1; r < t.rowCount(); ++r)
        if (cellDate(t.value(r, ExceptionPeriodColumn::Start), false) <
            cellDate(t.value(earliest, ExceptionPeriodColumn::Start), false))
            earliest = r;
    t.deleteRows(earliest);
}

// Adds an Off period of the 2nd of January 2027, before every stored one.
void addBeforeTheOthers(GridTable& t)
{
    const int row = t.rowCount();
    t.appendRows();
    t.setValue(row, ExceptionPeriodColumn::Start, fromSerial(day(2027, 1, 2, 6)));
    t.setValue(row, ExceptionPeriodColumn::End, fromSerial(day(2027, 1, 2, 14)));
    t.setValue(row, ExceptionPeriodColumn::Status, 0);
}

const PeriodCase Cases[] = {
    {"ShopEarliestDeleted", nullptr, {}, deleteEarliest},
    {"ShopPeriodAddedBeforeTheOthers", nullptr, {}, addBeforeTheOthers},
    // A shorter period of the same start, stored without seconds after the others: the load
    // reads it first, the window puts the longer first.
    {"ShopTwoPeriodsOfOneStart",
     nullptr,
     {QStringLiteral("INSERT INTO CalExcep_periodsShop (Start_time, End_time, On_or_off) VALUES "
                     "('2027-01-23 07:00', '2027-01-23 11:00:00', 0)")},
     [](GridTable&) {}},
    // Two periods of one start and end (one stored in another accepted form, one On, one Off)
    // after the earliest, which is deleted.
    {"ShopTwoPeriodsOfOneStartAndEndAfterTheDeletedOne",
     nullptr,
     {QStringLiteral("INSERT INTO CalExcep_periodsShop (Start_time, End_time, On_or_off) VALUES "
                     "('02/15/2027 12:00 AM', '2027-02-15 23:59', -1)")},
     deleteEarliest},
    {"PatternEarliestDeleted", "Vacation Osei", {SecondVacation}, deleteEarliest},
    {"PatternPeriodAddedBeforeTheOthers", "Vacation Osei", {SecondVacation}, addBeforeTheOthers},
    {"AllPatternsPeriodAddedBeforeTheOthers", "Vacation Osei", {SecondVacation}, addBeforeTheOthers, true},
    {"PatternTwoPeriodsOfOneStart",
     "Vacation Osei",
     {QStringLiteral("INSERT INTO CalExcep_periodsWorkers (CalExcep_name, Start_time, End_time, On_or_off) "
                     "VALUES ('Vacation Osei', '2027-01-18', '2027-01-19 12:00:00', -1)")},
     [](GridTable&) {}},
    {"PatternTwoPeriodsOfOneStartAndEndAfterTheDeletedOne",
     "Vacation Osei",
     {SecondVacation,
      QStringLiteral("INSERT INTO CalExcep_periodsWorkers (CalExcep_name, Start_time, End_time, On_or_off) "
                     "VALUES ('Vacation Osei', '01/18/2027 00:00', '2027-01-29 23:59:00', -1)")},
     deleteEarliest,
     true},
};

void PrintTo(const PeriodCase& c, std::ostream* os)
{
    *os << c.name;
}

// A period as the load reads it: its start and end as dates.
QString periodKey(const QVariant& start, const QVariant& end)
{
    const auto read = [](const QVariant& v) {
        const std::optional<DateSerial> date = cellDate(v, false);
        return date ? isoText(*date) : QStringLiteral("no date ") + cellText(v);
    };
    return read(start) + u'-' + read(end);
}

using CellsOfPeriods = std::map<QString, QStringList>;

// The planner's cells of the stored periods `where` selects, by period, periods of one start
// and end in the order the load reads them.
CellsOfPeriods storedCells(InputDatabase& db, const QString& table, const QString& where)
{
    const auto rs = db.select(QStringLiteral("SELECT Start_time, End_time, %1 FROM %2 WHERE %3 "
                                             "ORDER BY Start_time, rowid")
                                  .arg(PlannersCells, table, where));
    EXPECT_TRUE(rs) << db.lastError().toStdString();
    CellsOfPeriods out;
    for (int r = 0; rs && r < rs->rowCount(); ++r)
        out[periodKey(rs->value(r, 0), rs->value(r, 1))] << rs->value(r, 2).toString();
    return out;
}

// The planner's cells as text, a period a line.
std::string linesOf(const CellsOfPeriods& cells)
{
    QString out;
    for (const auto& [period, rows] : cells)
        out += period + QStringLiteral(": ") + rows.join(QStringLiteral(", ")) + u'\n';
    return out.toStdString();
}

class WindowSavesKeepPeriodsColumns : public ::testing::TestWithParam<PeriodCase>
{
protected:
    DemoShop shop;
    ProgramState& s = shop.s;
};

TEST_P(WindowSavesKeepPeriodsColumns, EveryPlannersCellStaysWithItsPeriod)
{
    const PeriodCase& c = GetParam();
    const QString table = c.pattern ? WorkerPeriods : ShopPeriods;
    const QString name = QString::fromLatin1(c.pattern);
    const QString rewritten =
        c.pattern ? QStringLiteral("CalExcep_name = '%1'").arg(name) : QStringLiteral("1");
    for (const QString& sql : c.setup)
        shop.db.exec(sql);
    for (const char* sql : PlannersColumns)
        for (const QString& t : {ShopPeriods, WorkerPeriods})
            shop.db.exec(QString::fromLatin1(sql).arg(t));
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    shop.ui.messages.clear();
    InputDatabase& db = *s.InputDbConnection;
    const CellsOfPeriods before = storedCells(db, table, rewritten);
    const QString others = wholeRows(db, table, QStringLiteral("NOT (%1)").arg(rewritten));

    // The planner's edit in the window's rows, stored into the pattern as the window stores it.
    const int index = c.pattern ? patternNamed(s, name) : 0;
    ASSERT_GE(index, 0);
    ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(index)];
    GridTable rows(0, ExceptionPeriodColumn::Count);
    ShowPeriodRows(p, rows);
    c.edit(rows);
    int badRow = -1;
    ASSERT_TRUE(ValidatePeriodRows(s, rows, QString(), badRow));
    StorePeriodRows(s, rows, p);
    const QString held = periodsOf(p);

    // Each period held takes the cells of the stored period of its start and end (the k-th of
    // them those of the k-th the load read), or none.
    CellsOfPeriods expected;
    for (int k = 1; k <= p.periodCount(); ++k) {
        const QString key =
            isoText(p.PeriodStart[std::size_t(k)]) + u'-' + isoText(p.PeriodEnd[std::size_t(k)]);
        const QStringList stored = before.count(key) ? before.at(key) : QStringList();
        QStringList& cells = expected[key];
        cells << (cells.size() < stored.size() ? stored[cells.size()] : NoCells);
    }

    const bool saved = !c.pattern  ? SaveShopExceptions(s)
                       : c.saveAll ? SaveAllPatternsToDB(s)
                                   : SavePatternToDB(s, index);
    ASSERT_TRUE(saved && shop.ui.messages.empty()) << shop.ui.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(linesOf(storedCells(db, table, rewritten)), linesOf(expected));
    EXPECT_EQ(wholeRows(db, table, QStringLiteral("NOT (%1)").arg(rewritten)).toStdString(),
              others.toStdString());

    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    const int reloaded = c.pattern ? patternNamed(s, name) : 0;
    ASSERT_GE(reloaded, 0);
    EXPECT_EQ(periodsOf(s.ExceptionPatterns[std::size_t(reloaded)]).toStdString(), held.toStdString());
}

INSTANTIATE_TEST_SUITE_P(DemoShop, WindowSavesKeepPeriodsColumns, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PeriodCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
