// The saves of the resource, setup-time and calendar-exception windows on a copy of the demo
// shop that holds rows the load passes over for what they hold: a mapping or group row
// without an ID, a setup time without a field or with no time above 0, a pattern's resource or
// period under no name or a name of bytes. Every such row, marked by the planner's column Note
// as 'kept ...', is stored after the save byte for byte as before (each cell's typeof() and
// hex()); a row the load passes over for what other rows hold (a pattern's resource that is
// no resource, the rows of a name that no pattern has), marked 'gone ...', goes with the rows
// the save replaces; a row of the window's own that the load would pass over is not stored;
// and the next load reads what the window held.
#include "WindowSaveHelpers.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionWriters.h"
#include "data/InputDatabase.h"
#include "data/ResourceTableWriters.h"
#include "data/SetupTimesSaving.h"
#include "support/DemoShop.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

const char* const Tables[] = {"Groups",          "Resource_Group",         "SeqDepTimes",
                              "CalExcepWorkers", "CalExcep_McListWorkers", "CalExcep_periodsWorkers"};

// What the window holds, as text.
using Held = std::function<QString(const ProgramState&)>;

struct SkippedRowsCase
{
    const char* name;
    // Run on the demo shop before the load: the rows the load passes over, each with a Note
    // that begins with "kept".
    QStringList setup;
    // The planner's edit in the window and the window's save.
    std::function<bool(ProgramState&)> save;
    Held held;
    // A query that gives 1 once the save has stored what it should.
    const char* stored = "SELECT 1";
};

// Rows of the demo shop's patterns that the load passes over: those under no name or a name
// of bytes for what they hold, a resource that is no resource and the rows of a name that no
// pattern has for what the other tables hold.
const QStringList PatternRowsPassedOver{
    QStringLiteral("INSERT INTO CalExcep_McListWorkers VALUES (NULL, 'W-OSEI', 'kept no name')"),
    QStringLiteral("INSERT INTO CalExcep_periodsWorkers VALUES (NULL, '2027-05-03 00:00:00', "
                   "'2027-05-07 23:59:00', 0, 'kept no name')"),
    QStringLiteral("INSERT INTO CalExcep_periodsWorkers VALUES (x'566163', '2027-05-10 00:00:00', "
                   "'2027-05-10 23:59:00', -1, 'kept bytes')"),
    QStringLiteral(
        "INSERT INTO CalExcep_McListWorkers VALUES ('Vacation Osei', 'W-GONE', 'gone: no resource')"),
    QStringLiteral("INSERT INTO CalExcep_McListWorkers VALUES ('Vacation Osei', NULL, 'gone: no ID')"),
};
// The rows of a name that no pattern has, marked `note`.
QStringList rowsOfNoPattern(const QString& note)
{
    return {
        QStringLiteral("INSERT INTO CalExcep_McListWorkers VALUES ('Old pattern', 'W-OSEI', '%1')").arg(note),
        QStringLiteral("INSERT INTO CalExcep_periodsWorkers VALUES ('Old pattern', '2027-05-03 00:00:00', "
                       "'2027-05-07 23:59:00', 0, '%1')")
            .arg(note)};
}

// Gives 1 when no row marked 'gone' is left in the pattern's resource and period tables.
const char* const NoPatternRowGone =
    "SELECT (SELECT count(*) FROM CalExcep_McListWorkers WHERE Note LIKE 'gone%') + "
    "(SELECT count(*) FROM CalExcep_periodsWorkers WHERE Note LIKE 'gone%') = 0";

const Held HeldMapping = [](const ProgramState& s) {
    using namespace ResourceGroupColumn;
    return sortedRows(s.ResourceGroupTable, {ResourceId, GroupId, Pref});
};
const Held HeldSetupTimes = [](const ProgramState& s) {
    using namespace SeqDepSetupColumn;
    return sortedRows(s.SeqDepSetupTable, {Task, Part, PrecedingPart, Time});
};

const SkippedRowsCase Cases[] = {
    {"SaveMapping",
     {QStringLiteral("INSERT INTO Resource_Group VALUES (NULL, 'LATHES', 9, 'kept no resource')"),
      QStringLiteral("INSERT INTO Resource_Group VALUES ('LATHE1', NULL, 4, 'kept no group')"),
      QStringLiteral("INSERT INTO Resource_Group VALUES (NULL, NULL, NULL, 'kept no IDs')"),
      QStringLiteral("INSERT INTO Resource_Group VALUES (NULL, 'MILLS', x'00ff', 'kept bytes')")},
     [](ProgramState& s) {
         GridTable& t = s.ResourceGroupTable;
         t.setValue(rowWith(t, ResourceGroupColumn::GroupId, QStringLiteral("PAINT")),
                    ResourceGroupColumn::Pref, 7.0);
         // A row of the window's own without a resource is not stored, however often it is saved.
         const int typed = t.rowCount();
         t.appendRows();
         t.setValue(typed, ResourceGroupColumn::GroupId, QStringLiteral("LATHES"));
         const bool saved = inTransaction(s, [&](InputDatabase&) { return SaveMappingToDB(s); }) &&
                            inTransaction(s, [&](InputDatabase&) { return SaveMappingToDB(s); });
         t.redim(typed, ResourceGroupColumn::Count, true);
         return saved;
     },
     HeldMapping,
     "SELECT count(*) = 3 FROM Resource_Group WHERE Resource_ID IS NULL"},
    {"SaveGroups",
     {QStringLiteral("INSERT INTO Groups (Group_Description, Group_ID, Note) VALUES ('no ID', NULL, 'kept "
                     "no ID')"),
      QStringLiteral("INSERT INTO Groups (Group_Description, Group_ID, Note) VALUES (CAST(x'ff47' AS TEXT), "
                     "NULL, 'kept bytes')")},
     [](ProgramState& s) {
         GridTable& t = s.GroupTable;
         t.setValue(rowWith(t, GroupColumn::Id, QStringLiteral("DRILLS")), GroupColumn::Description,
                    QStringLiteral("Drilling"));
         // Groups of the window's own without an ID (an empty cell, a text that is null) are
         // not stored, however often they are saved.
         const int typed = t.rowCount();
         t.appendRows(2);
         t.setValue(typed, GroupColumn::Description, QStringLiteral("typed"));
         t.setValue(typed + 1, GroupColumn::Description, QStringLiteral("typed"));
         t.setValue(typed + 1, GroupColumn::Id, QString());
         const bool saved = SaveGroupsToDB(s) && SaveGroupsToDB(s);
         t.redim(typed, GroupColumn::Count, true);
         return saved;
     },
     [](const ProgramState& s) {
         return sortedRows(s.GroupTable, {GroupColumn::Description, GroupColumn::Id});
     },
     "SELECT count(*) = 2 FROM Groups WHERE Group_ID IS NULL"},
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
     [](ProgramState& s) {
         s.SeqDepSetupTable.setValue(0, SeqDepSetupColumn::Time, 99.0);
         return SaveSetupTimes(s);
     },
     HeldSetupTimes},
    {"SaveSetupTimesWithARowTypedWithoutATime",
     {QStringLiteral("INSERT INTO SeqDepTimes VALUES ('Turning', 'P-100', 'P-900', 0, 'kept zero')")},
     [](ProgramState& s) {
         // A row typed without a time is saved twice, then deleted from the grid and saved again.
         GridTable& t = s.SeqDepSetupTable;
         const int typed = typeSetupTimeWithoutATime(s);
         if (!SaveSetupTimes(s) || !SaveSetupTimes(s))
             return false;
         t.redim(typed, SeqDepSetupColumn::Count, true);
         return SaveSetupTimes(s);
     },
     HeldSetupTimes,
     "SELECT count(*) = 0 FROM SeqDepTimes WHERE Prj_Type = 'P-TYPED'"},
    {"SavePattern", PatternRowsPassedOver + rowsOfNoPattern(QStringLiteral("kept: another name")),
     [](ProgramState& s) {
         const int osei = patternNamed(s, QStringLiteral("Vacation Osei"));
         s.ExceptionPatterns[std::size_t(osei)].PeriodOnOff[1] = 1;
         return SavePatternToDB(s, osei);
     },
     [](const ProgramState& s) { return patterns(s); }, NoPatternRowGone},
    {"SaveAllPatterns", PatternRowsPassedOver + rowsOfNoPattern(QStringLiteral("gone: no pattern")),
     [](ProgramState& s) {
         // Training Keel goes; Vacation Osei changes.
         const int osei = patternNamed(s, QStringLiteral("Vacation Osei"));
         s.ExceptionPatterns[std::size_t(osei)].Activated = TruthFalse;
         s.ExceptionPatterns.erase(s.ExceptionPatterns.begin() +
                                   patternNamed(s, QStringLiteral("Training Keel")));
         return SaveAllPatternsToDB(s) && SaveAllPatternsToDB(s);
     },
     [](const ProgramState& s) { return patterns(s); }, NoPatternRowGone},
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

    void SetUp() override
    {
        for (const char* table : Tables)
            shop.db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN Note TEXT").arg(table));
        for (const QString& sql : GetParam().setup)
            shop.db.exec(sql);
        ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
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

    ASSERT_TRUE(c.save(s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    const auto stored = db().select(QString::fromLatin1(c.stored));
    ASSERT_TRUE(stored && stored->rowCount() == 1);
    EXPECT_EQ(stored->value(0, 0).toInt(), 1) << c.stored;
    EXPECT_EQ(keptRows(), kept);

    const QString held = c.held(s);
    shop.ui.messages.clear();
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(c.held(s).toStdString(), held.toStdString());
}

INSTANTIATE_TEST_SUITE_P(DemoShop, WindowSavesKeepRowsTheLoadPassesOver, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SkippedRowsCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
