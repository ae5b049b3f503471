// The window saves pick and pair stored rows by their keys as the load reads them, whatever
// the keys are stored as: on the demo shop with the written table's fields declared without
// a type, so that a key keeps the kind it was stored with (INTEGER, a whole REAL, TEXT such
// as "007", bytes), and with a planner's column that names each row. Every planner's value
// stays with the row the load read it with; no row the load reads under a key that is
// rewritten is left behind.
#include "WindowSaveHelpers.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionWriters.h"
#include "data/CalendarTableWriter.h"
#include "data/InputDatabase.h"
#include "data/ResourceTableWriters.h"
#include "data/SetupTimesSaving.h"
#include "data/StageSaving.h"
#include "support/DemoShop.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Declares every field of `table` without a type (stored values then keep their kind), adds
// the planner's column Note and runs the case's `setup`.
void untyped(const QString& path, const QString& table, const QStringList& setup)
{
    // A separate connection to the file, used only to rebuild the table before the shop loads it.
    InputDatabase db;
    ASSERT_TRUE(db.open(path));
    // table_info gives one row per field in declared order. An empty result fails the setup.
    const auto info = db.select(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    ASSERT_TRUE(info && info->rowCount() > 0);
    QStringList names;
    for (int r = 0; r < info->rowCount(); ++r)
        names << u'"' + info->value(r, QStringLiteral("name")).toString() + u'"';
    const QString list = names.join(QStringLiteral(", "));
    // Renames the table, creates it afresh with the same names plus Note and no types, copies the
    // rows across and drops the old one. With no declared type a field keeps each value in the
    // kind it was given, so '007' stays text and 8.0 stays real.
    for (const QString& sql :
         {QStringLiteral("ALTER TABLE %1 RENAME TO typed"), QStringLiteral("CREATE TABLE %1 (%2, Note)"),
          QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM typed"), QStringLiteral("DROP TABLE typed")})
        ASSERT_TRUE(db.exec(sql.arg(table, list))) << db.lastError().toStdString();
    // Runs after the rebuild, so setup can fill Note and store keys of any kind.
    for (const QString& sql : setup)
        ASSERT_TRUE(db.exec(sql)) << db.lastError().toStdString();
}

// The shifts of calendar 2 as the designer shows them.
GridTable twoShifts(InputDatabase& db)
{
    // Rows come in rowid order, the order the calendar check lists them in.
    const auto rs = db.select(QStringLiteral("SELECT Start_day, Start_time, End_Day, End_Time FROM Calendar "
                                             "WHERE Cal_ID = 'Two shifts' ORDER BY rowid"));
    // A failed query gives an empty grid, so the loop below reads nothing.
    GridTable t(rs ? rs->rowCount() : 0, ShiftColumn::Count);
    for (int r = 0; r < t.rowCount(); ++r)
        for (const auto& [column, field] : {std::pair{ShiftColumn::StartDay, 0},
                                            {ShiftColumn::StartTime, 1},
                                            {ShiftColumn::EndDay, 2},
                                            {ShiftColumn::EndTime, 3}})
            t.setValue(r, column, rs->value(r, field));
    return t;
}

// stages(4) gives rows numbered 1 to 4 with ids S1 to S4, the names the stage check expects.
GridTable stages(int count)
{
    GridTable t(count, StageColumn::Count);
    for (int r = 0; r < count; ++r) {
        t.setValue(r, StageColumn::Number, r + 1);
        t.setValue(r, StageColumn::Id, QStringLiteral("S%1").arg(r + 1));
    }
    return t;
}

// One table whose keys are stored in mixed kinds, the save to run on it, and the rows it must
// leave behind.
struct KeyCase
{
    const char* name;
    const char* table;
    QStringList setup; // run on the untyped table before the load
    std::function<bool(ProgramState&)> save;
    // The first column of each row is compared, joined by newlines, with `expected`.
    const char* check; // one line per row, after the save
    QStringList expected;
};

// In ResourcesByTheirIds, four copies of LATHE1 get ids 7, '007', 8.0 and a byte value, each with
// a note naming it. After the save 'real 8' sits with 8, not 8.0, and 'text 007' keeps 007. In the
// calendar case, a number stored as '002', 2.0 or bytes comes back as integer 2 on all eleven
// shifts, each with its note.
const KeyCase Cases[] = {
    {"ResourcesByTheirIds",
     "Resources",
     {QStringLiteral(
          "INSERT INTO Resources SELECT Resource_Name, 7, Avail_Date, Calendar, Capacity, Seq_Num, "
          "Bottleneck, 'int 7' FROM Resources WHERE Resource_ID = 'LATHE1'"),
      QStringLiteral("INSERT INTO Resources SELECT Resource_Name, '007', Avail_Date, Calendar, Capacity, "
                     "Seq_Num, Bottleneck, 'text 007' FROM Resources WHERE Resource_ID = 'LATHE1'"),
      QStringLiteral(
          "INSERT INTO Resources SELECT Resource_Name, 8.0, Avail_Date, Calendar, Capacity, Seq_Num, "
          "Bottleneck, 'real 8' FROM Resources WHERE Resource_ID = 'LATHE1'"),
      QStringLiteral("INSERT INTO Resources SELECT Resource_Name, x'39', Avail_Date, Calendar, Capacity, "
                     "Seq_Num, Bottleneck, 'bytes 9' FROM Resources WHERE Resource_ID = 'LATHE1'")},
     [](ProgramState& s) { return SaveResourcesToDB(s); },
     "SELECT Resource_ID || '|' || Note FROM Resources WHERE Note IS NOT NULL ORDER BY Note",
     {QStringLiteral("9|bytes 9"), QStringLiteral("7|int 7"), QStringLiteral("8|real 8"),
      QStringLiteral("007|text 007")}},
    {"MappingByItsTrimmedIds",
     "Resource_Group",
     {QStringLiteral("UPDATE Resource_Group SET Note = 'map ' || rowid WHERE rowid <= 3"),
      QStringLiteral("UPDATE Resource_Group SET Resource_ID = ' LATHE1 ' WHERE rowid = 1"),
      QStringLiteral("UPDATE Resource_Group SET Group_ID = x'4C415448455320' WHERE rowid = 2")},
     [](ProgramState& s) { return SaveMappingToDB(s); },
     "SELECT Resource_ID || '/' || Group_ID || '|' || Note FROM Resource_Group WHERE Note IS NOT NULL ORDER "
     "BY "
     "Note",
     {QStringLiteral("LATHE1/LATHES|map 1"), QStringLiteral("LATHE2/LATHES|map 2"),
      QStringLiteral("LATHE3/LATHES|map 3")}},
    // Two rows of one resource and group: the load reads the one of the higher preference first.
    {"MappingRowsOfOneKeyInTheOrderTheLoadReadsThem",
     "Resource_Group",
     {QStringLiteral("UPDATE Resource_Group SET Note = 'first' WHERE rowid = 1"),
      QStringLiteral("INSERT INTO Resource_Group VALUES ('LATHE1', 'LATHES', 9.0, 'second')")},
     [](ProgramState& s) { return SaveMappingToDB(s); },
     "SELECT Resource_ID || '/' || Group_ID || '/' || Preference || '|' || Note FROM Resource_Group WHERE "
     "Note IS NOT NULL ORDER BY Note",
     {QStringLiteral("LATHE1/LATHES/3.0|first"), QStringLiteral("LATHE1/LATHES/9.0|second")}},
    {"CalendarShiftsByTheNumberTheirCalendarReadsAs",
     "Calendar",
     {QStringLiteral("UPDATE Calendar SET Note = 'shift ' || (rowid - 5) WHERE Cal_Num = 2"),
      QStringLiteral("UPDATE Calendar SET Cal_Num = '002' WHERE Note = 'shift 1'"),
      QStringLiteral("UPDATE Calendar SET Cal_Num = 2.0 WHERE Note = 'shift 2'"),
      QStringLiteral("UPDATE Calendar SET Cal_Num = x'32' WHERE Note = 'shift 3'")},
     [](ProgramState& s) {
         // The shifts are read before the write, from the table as the setup left it.
         const GridTable shifts = twoShifts(*s.InputDbConnection);
         // The rows are written inside a transaction on the shop's own connection.
         return WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
             // Calendar number 2, under its name. The check wants every row's Cal_Num back as
             // integer 2, in the same rowid order.
             return WriteCalendarRows(db, 2, QStringLiteral("Two shifts"), shifts);
         });
     },
     "SELECT typeof(Cal_Num) || ' ' || Cal_Num || '|' || Note FROM Calendar WHERE Cal_ID = 'Two shifts' "
     "ORDER BY rowid",
     {QStringLiteral("integer 2|shift 1"), QStringLiteral("integer 2|shift 2"),
      QStringLiteral("integer 2|shift 3"), QStringLiteral("integer 2|shift 4"),
      QStringLiteral("integer 2|shift 5"), QStringLiteral("integer 2|shift 6"),
      QStringLiteral("integer 2|shift 7"), QStringLiteral("integer 2|shift 8"),
      QStringLiteral("integer 2|shift 9"), QStringLiteral("integer 2|shift 10"),
      QStringLiteral("integer 2|shift 11")}},
    {"StagesByTheirNumbers",
     "ProdStages",
     {QStringLiteral("UPDATE ProdStages SET Note = 'stage ' || Stage_Num"),
      QStringLiteral("UPDATE ProdStages SET Stage_Num = '001' WHERE Stage_Num = 1"),
      QStringLiteral("UPDATE ProdStages SET Stage_Num = 2.0 WHERE Stage_Num = 2"),
      QStringLiteral("UPDATE ProdStages SET Stage_Num = x'33' WHERE Stage_Num = 3")},
     [](ProgramState& s) { return SaveStagesToAccess(s, stages(4)); },
     "SELECT Stage_Num || '|' || Stage_Name || '|' || Note FROM ProdStages ORDER BY Stage_Num",
     {QStringLiteral("1|S1|stage 1"), QStringLiteral("2|S2|stage 2"), QStringLiteral("3|S3|stage 3"),
      QStringLiteral("4|S4|stage 4")}},
    {"SetupTimesByTheirTrimmedTexts",
     "SeqDepTimes",
     {QStringLiteral("UPDATE SeqDepTimes SET Task_Description = 'Turning ', Note = 'blank' WHERE rowid = 1"),
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', 7, 8.0, 30, 'numbers')"),
      QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', x'39', '007', 20, 'bytes')")},
     [](ProgramState& s) { return SaveSetupTimes(s); },
     "SELECT Task_Description || '/' || Prj_Type || '/' || Predecessor || '|' || Note FROM SeqDepTimes "
     "WHERE Note IS NOT NULL ORDER BY Note",
     {QStringLiteral("Turning/P-100/P-200|blank"), QStringLiteral("Turning/9/007|bytes"),
      QStringLiteral("Turning/7/8|numbers")}},
    {"ExceptionPatternsByTheTextOfTheirNames",
     "CalExcepWorkers",
     {QStringLiteral("UPDATE CalExcepWorkers SET Note = 'pattern ' || CalExcep_name"),
      QStringLiteral(
          "INSERT INTO CalExcepWorkers VALUES (7, 0, 'int 7'), (8.0, 0, 'real 8'), (x'39', 0, 'bytes "
          "9')")},
     [](ProgramState& s) {
         // The patterns the setup stored under 7, 8.0 and bytes are looked up by their names as
         // text. After the save the check reads each name back as text with typeof.
         for (const char* name : {"7", "8", "9"})
             if (!SavePatternToDB(s, patternNamed(s, QString::fromLatin1(name))))
                 return false;
         // Every pattern is saved in turn, and the first failure ends the case.
         return true;
     },
     "SELECT typeof(CalExcep_name) || ' ' || CalExcep_name || '|' || Note FROM CalExcepWorkers ORDER BY Note",
     {QStringLiteral("text 9|bytes 9"), QStringLiteral("text 7|int 7"),
      QStringLiteral("text Training Keel|pattern Training Keel"),
      QStringLiteral("text Vacation Osei|pattern Vacation Osei"), QStringLiteral("text 8|real 8")}},
};

// Lets gtest print a case by its name.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowSavesPickKeysAsTheLoad : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(WindowSavesPickKeysAsTheLoad, EveryPlannersValueStaysWithTheRowTheLoadReadItWith)
{
    const KeyCase& c = GetParam();
    DemoShop shop;
    // The table is rebuilt and set up before DemoShop loads it.
    untyped(shop.db.path(), QString::fromLatin1(c.table), c.setup);
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    // Cleared so a failing save prints only its own messages.
    shop.ui.messages.clear();

    ASSERT_TRUE(c.save(shop.s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    // Run on the shop's connection after the save. The query's ORDER BY fixes the order compared
    // below.
    const auto rows = shop.s.InputDbConnection->select(QString::fromLatin1(c.check));
    ASSERT_TRUE(rows);
    QStringList lines;
    for (int r = 0; r < rows->rowCount(); ++r)
        lines << rows->value(r, 0).toString();
    EXPECT_EQ(lines.join(u'\n').toStdString(), c.expected.join(u'\n').toStdString());
}

// One test per case, named by the case's name.
INSTANTIATE_TEST_SUITE_P(DemoShop, WindowSavesPickKeysAsTheLoad, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
