/*
 * Tests how ReadGeneralOptions loads the numbered rows of General_options into a ProgramState, and
 * how ReadGridDesigns loads GridData into per-grid column layouts. Each test writes rows into a
 * temporary database through the fixture, opens the input connection once, reads, and then checks
 * the state's fields and the texts FakeUi collected. The message tests pin whole texts: a heading,
 * one line per named row, and then lists of options left at their presets or at the values they
 * had. The fixture's state lives through all the loop iterations of a test, so each case rewrites
 * the rows it depends on.
 */
#include "data/GeneralOptions.h"
#include "common/ProgramState.h"
#include "support/FakeUi.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Heading of every general-options message, both for failed reads and for the warning a successful
// read gives about a time unit with no value.
const QString OptionsFailed = QStringLiteral("Error in reading general options");

class GeneralOptionsTest : public ::testing::Test
{
protected:
    TempDatabase temp;
    ProgramState s;
    FakeUi ui;
    // Attaching the fake UI to the state sends every message from the readers into ui.messages,
    // which the tests compare.
    void SetUp() override { ui.attachTo(s); }

    // Rows 1..n of General_options; values[k-1] for row k (option 10's in the fourth field).
    void writeOptions(const QVariantList& values)
    {
        // Deleting first makes each call replace the whole table, so a shorter list really leaves
        // fewer rows, as the missing-row cases need.
        temp.exec(QStringLiteral("DELETE FROM General_options"));
        // Option_Num is k*10, so row 1 is 10 and row 14 is 140; rowMessage and the UPDATE
        // statements of the damage cases rely on this numbering.
        for (int k = 1; k <= values.size(); ++k) {
            const QVariant v = values[k - 1];
            // Row 10 leaves Option_Value Null and puts its value in Option_Text, and every other
            // row does the reverse, so a Null stored value gives a row with both fields Null.
            temp.insert(
                QStringLiteral("General_options"),
                {QStringLiteral("Option_Num"), QStringLiteral("Option_Value"), QStringLiteral("Option_Text")},
                {k * 10, k == 10 ? QVariant() : v, k == 10 ? v : QVariant()});
        }
    }
    bool read()
    {
        // A connection is opened only when none is held, so repeated reads in a loop reuse it; if
        // opening fails, read returns false without calling the reader.
        if (!s.InputDbConnection && !temp.openIn(s))
            return false;
        // The grid test shows that this one call also fills GridDesigns.
        return ReadGeneralOptions(s);
    }
    // Row 1 stores 0, which reads as day-first dates; row 2 gives 60 seconds per unit and row 3
    // gives 26 weeks; row 7's text "2 weeks" reads as DelayDueToMaterial true (-1).
    static QVariantList nineRows() { return {0, 60, 26, 30.0, 10.0, 1, QStringLiteral("2 weeks"), 1, 0}; }
    // All fourteen rows, with `stored` in row `row`; `csv` is option 12.
    void writeRowsWith(int row, const QVariant& stored, int csv = 0)
    {
        QVariantList rows = nineRows();
        // Rows 10 to 14: campaign task name "Paint", cutoff 2 days, the CSV flag, accuracy 0.5 and
        // maximum interval 400 hours.
        rows << QStringLiteral("Paint") << 2 << csv << 0.5 << 400;
        // `row` counts from 1, so row 12 replaces index 11.
        rows[row - 1] = stored;
        writeOptions(rows);
        // Earlier messages are dropped so each case compares only what its own read produces.
        ui.messages.clear();
    }
    // The message naming row k and why.
    static QString rowMessage(int k, const QString& why)
    {
        // For k = 4 this gives the heading, then "General_options row 4 (Option_Num 40), " and
        // then the reason.
        return OptionsFailed +
               QStringLiteral("\r\nGeneral_options row %1 (Option_Num %2), ").arg(k).arg(k * 10) + why;
    }
};

// Only rows 1 to 9 exist, so the options of rows 10 to 14 keep what the state already held: the
// name and cutoff set here, and the presets 0.25 and 500.
TEST_F(GeneralOptionsTest, NineRowsLoadAndTheRestKeepTheirValues)
{
    s.CampaignTaskName = QStringLiteral("Paint");
    s.CutoffDays = 3.0;
    writeOptions(nineRows());
    ASSERT_TRUE(read());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(s.TimeUnitSeconds, 60); // the stored unit wins over the preset 3600
    EXPECT_EQ(s.HorizonWeeks, 26);
    EXPECT_FLOAT_EQ(s.StartBeforeDueDays, 30.0f);
    EXPECT_EQ(s.DelayDueToMaterial, TruthTrue);
    EXPECT_EQ(s.CampaignTaskName, QStringLiteral("Paint"));
    EXPECT_DOUBLE_EQ(s.CutoffDays, 3.0);
    EXPECT_FLOAT_EQ(s.AccuracyLevel, 0.25f);
    EXPECT_EQ(s.MaxIntervalHrs, 500);
    EXPECT_TRUE(s.DayFirstDates);
    // Row 1's stored 0 selects this day-first format.
    EXPECT_EQ(s.DateTimeFormat, QStringLiteral(" dd/mm/yy hh:mm AM/PM "));
}

// With row 9 removed only eight rows remain, below the nine required; the message names only the
// missing row's option as keeping its value.
TEST_F(GeneralOptionsTest, EightRowsFailTheRead)
{
    QVariantList rows = nineRows();
    rows.removeLast();
    writeOptions(rows);
    EXPECT_FALSE(read());
    EXPECT_EQ(
        ui.messageTexts(),
        QStringList{OptionsFailed +
                    QStringLiteral("\r\nGeneral_options has 8 rows; rows 1 to 9 are needed.\r\nBecause "
                                   "of this, these options keep the values they had: add fixed quantity "
                                   "to demand.")});
}

// A value outside its option's designed values is refused when read, naming the row,
// the option and what it must be; the option keeps its preset.
TEST_F(GeneralOptionsTest, ValuesOutsideTheirOptionsAreRefusedByName)
{
    // Each case stores one bad value in one row, with the reason the message must give after the
    // row prefix.
    struct Case
    {
        int row;
        QVariant stored;
        QString why;
    } cases[] = {
        {2, QStringLiteral("abc"),
         QStringLiteral(
             "seconds per time unit: \"abc\" is not a whole number from -2147483648 to 2147483647.")},
        {2, 1e10,
         QStringLiteral(
             "seconds per time unit: \"10000000000\" is not a whole number from -2147483648 to 2147483647.")},
        {3, QStringLiteral("0 weeks"),
         QStringLiteral("horizon weeks: \"0 weeks\" is not a whole number from 1 to 32767.")},
        {3, 40000, QStringLiteral("horizon weeks: \"40000\" is not a whole number from 1 to 32767.")},
        {1, 300, QStringLiteral("US date format: \"300\" is not a whole number from 0 to 255.")},
        {4, QStringLiteral("soon"),
         QStringLiteral("start before due date (days): \"soon\" is not a number.")},
        {5, 1e39,
         QStringLiteral("waiting time limit (days): \"1e+39\" is too large for a single-precision number.")},
        {12, QVariant(), QStringLiteral("work orders from CSV files: no value.")},
        {14, QStringLiteral("x"),
         QStringLiteral("maximum interval (hours): \"x\" is not a whole number from -32768 to 32767.")},
    };
    // writeRowsWith refills all fourteen rows each time, so only the case's own row is bad; 1e10
    // is above 2147483647, 40000 is above 32767, 300 is above 255 and 1e39 is above the largest
    // single-precision value, about 3.4e38.
    for (const Case& c : cases) {
        writeRowsWith(c.row, c.stored);
        EXPECT_FALSE(read()) << "row " << c.row;
        EXPECT_TRUE(
            ui.lastMessage().startsWith(rowMessage(c.row, c.why) + QStringLiteral("\r\nBecause of this")))
            << ui.lastMessage().toStdString();
        // The row-1 case comes after row-3 cases that read 60, yet it still expects 3600, the same
        // as the row-2 failures.
        EXPECT_EQ(s.TimeUnitOption, c.row <= 2 ? 3600 : 60) << "row " << c.row;
    }
    // Any positive whole number of seconds is a time unit (a day included).
    for (const int seconds : {1, 30, 60, 3600, 86400}) {
        // 86400, one day, is accepted like the shorter units.
        QVariantList rows = nineRows();
        rows[1] = seconds;
        writeOptions(rows);
        EXPECT_TRUE(read());
        EXPECT_EQ(s.TimeUnitSeconds, seconds);
    }
}

TEST_F(GeneralOptionsTest, OutOfRangeValuesFallBackToTheirDefaults)
{
    // Each case reads one field back through get, which widens it to double, so one comparison
    // serves int, float and truth fields.
    struct Case
    {
        int row;
        QVariant stored;
        std::function<double(const ProgramState&)> get;
        double expected;
    } cases[] = {
        {8, 0, [](auto& p) { return p.WIPReductionMethod; }, 2},
        {8, 3, [](auto& p) { return p.WIPReductionMethod; }, 2},
        {8, 1, [](auto& p) { return p.WIPReductionMethod; }, 1},
        {13, 0, [](auto& p) { return p.AccuracyLevel; }, 0.25},
        {13, 1.5, [](auto& p) { return p.AccuracyLevel; }, 0.25},
        {13, 1, [](auto& p) { return p.AccuracyLevel; }, 1},
        {14, 0, [](auto& p) { return p.MaxIntervalHrs; }, 500},
        {14, 10001, [](auto& p) { return p.MaxIntervalHrs; }, 500},
        {14, 10000, [](auto& p) { return p.MaxIntervalHrs; }, 10000},
        {7, QStringLiteral("2 weeks"), [](auto& p) { return p.DelayDueToMaterial; }, -1},
        {7, QStringLiteral("none"), [](auto& p) { return p.DelayDueToMaterial; }, 0},
        {3, 2.5, [](auto& p) { return p.HorizonWeeks; }, 2}, // halves to even
    };
    // The cases bound the accepted values: WIP reduction 1 stays while 0 and 3 become 2; accuracy
    // 1 stays while 0 and 1.5 become 0.25; maximum interval 10000 stays while 0 and 10001 become
    // 500; "none" reads as false, and 2.5 weeks rounds to 2.
    for (const Case& c : cases) {
        QVariantList rows = nineRows();
        rows << QStringLiteral("Paint") << 2 << 0 << 0.5 << 400;
        rows[c.row - 1] = c.stored;
        writeOptions(rows);
        // Unlike the refused values of the previous test, these fall back quietly and the read
        // succeeds.
        ASSERT_TRUE(read()) << "row " << c.row;
        EXPECT_DOUBLE_EQ(c.get(s), c.expected)
            << "row " << c.row << " value " << c.stored.toString().toStdString();
    }
}

// Nulls in rows 1 to 4 keep each option's preset, and the read still succeeds; row 10's Null keeps
// the campaign name the state already had.
TEST_F(GeneralOptionsTest, NullsKeepPresetsOrFailByRow)
{
    QVariantList rows = nineRows();
    rows[0] = QVariant(); // USDateFormat stays month-first
    rows[1] = QVariant(); // seconds per time unit stay 3600
    rows[2] = QVariant(); // horizon stays 40 weeks
    rows[3] = QVariant(); // start before due date stays 360 days
    // Appended rows: 10 Null, cutoff 7, CSV 1, accuracy 0.5, maximum interval 300.
    rows << QVariant() << 7 << 1 << 0.5 << 300;
    s.CampaignTaskName = QStringLiteral("Kept");
    writeOptions(rows);
    ASSERT_TRUE(read());
    // Only the time unit is named: every duration of the shop depends on it.
    EXPECT_EQ(ui.messageTexts(),
              QStringList{rowMessage(
                  2, QStringLiteral("seconds per time unit: no value; the preset 3600 is used."))});
    EXPECT_FALSE(s.DayFirstDates);
    EXPECT_EQ(s.TimeUnitSeconds, 3600);
    EXPECT_EQ(s.HorizonWeeks, 40);
    EXPECT_FLOAT_EQ(s.StartBeforeDueDays, 360.0f);
    EXPECT_FLOAT_EQ(s.WaitingTimeLimitDays, 10.0f); // the rows after the empty ones still apply
    EXPECT_EQ(s.WIPReductionMethod, 1);
    EXPECT_EQ(s.CampaignTaskName, QStringLiteral("Kept"));
    EXPECT_DOUBLE_EQ(s.CutoffDays, 7.0); // the eleventh row is still read
    EXPECT_EQ(s.JobInputFromCSV, 1);

    rows[11] = QVariant(); // JobInputFromCSV may not be Null
    writeOptions(rows);
    // The warning for row 2 and the failure at row 12 share one message, which ends with the
    // presets of the rows after 12 and the option of row 12 itself.
    EXPECT_FALSE(read());
    EXPECT_EQ(
        ui.lastMessage(),
        OptionsFailed +
            QStringLiteral("\r\nGeneral_options row 2 (Option_Num 20), seconds per time unit: no value; "
                           "the preset 3600 is used."
                           "\r\nGeneral_options row 12 (Option_Num 120), work orders from CSV "
                           "files: no value.\r\nBecause of this, these options keep their presets: "
                           "accuracy level 0.25, maximum interval (hours) 500.\r\nBecause of this, "
                           "these options keep the values they had: work orders from CSV files."));
}

// A time unit or horizon of 0 or below reads as a number but cannot be used (every
// duration would be 0 or negative, every calendar off), and a time unit of no value
// leaves every duration in hours: each is named with its row, the option keeps its
// preset, and every later row still applies.
TEST_F(GeneralOptionsTest, UnusableTimeUnitOrHorizonIsNamedAndTheRestStillApplies)
{
    // Each case is a row, its stored value and the reason expected after the row prefix.
    struct Case
    {
        int row;
        QVariant stored;
        QString why;
    } cases[] = {
        {2, 0, QStringLiteral("seconds per time unit: \"0\" is less than 1; the preset 3600 is kept.")},
        {2, -60, QStringLiteral("seconds per time unit: \"-60\" is less than 1; the preset 3600 is kept.")},
        {2, QStringLiteral(" 0.5"),
         QStringLiteral("seconds per time unit: \" 0.5\" is less than 1; the preset 3600 is kept.")},
        {2, QVariant(), QStringLiteral("seconds per time unit: no value; the preset 3600 is used.")},
        {3, 0, QStringLiteral("horizon weeks: \"0\" is less than 1; the preset 40 is kept.")},
        {3, 0.4, QStringLiteral("horizon weeks: \"0.4\" is less than 1; the preset 40 is kept.")},
        {3, -40000, QStringLiteral("horizon weeks: \"-40000\" is less than 1; the preset 40 is kept.")},
    };
    // csv is 1 so row 12 is valid; " 0.5" with its leading space still reads as a number and is
    // then refused as less than 1, as 0.4 is for the horizon.
    for (const Case& c : cases) {
        writeRowsWith(c.row, c.stored, 1);
        // These named rows do not end the read.
        ASSERT_TRUE(read()) << "row " << c.row;
        EXPECT_EQ(ui.messageTexts(), QStringList{rowMessage(c.row, c.why)});
        // Only the named option falls back; the other of the two keeps its stored 60 or 26, and
        // every later option applies as written.
        EXPECT_EQ(s.TimeUnitSeconds, c.row == 2 ? 3600 : 60);
        EXPECT_EQ(s.HorizonWeeks, c.row == 3 ? 40 : 26);
        EXPECT_FLOAT_EQ(s.StartBeforeDueDays, 30.0f);
        EXPECT_EQ(s.WIPReductionMethod, 1);
        EXPECT_EQ(s.CampaignTaskName, QStringLiteral("Paint"));
        EXPECT_DOUBLE_EQ(s.CutoffDays, 2.0);
        EXPECT_EQ(s.JobInputFromCSV, 1);
        EXPECT_FLOAT_EQ(s.AccuracyLevel, 0.5f);
        EXPECT_EQ(s.MaxIntervalHrs, 400);
        EXPECT_TRUE(s.DayFirstDates);
    }

    // Both unusable: one message names both; a later failure still ends the read.
    QVariantList rows = nineRows();
    // Only twelve rows are written and row 12 is Null; with rows 13 and 14 absent, the expected
    // message lists no presets.
    rows << QStringLiteral("Paint") << 2 << QVariant();
    rows[1] = 0;
    rows[2] = 0;
    writeOptions(rows);
    // writeOptions, unlike writeRowsWith, does not clear messages, so it is done here.
    ui.messages.clear();
    // Both warnings and the row 12 failure come in one message.
    EXPECT_FALSE(read());
    EXPECT_EQ(
        ui.messageTexts(),
        QStringList{OptionsFailed +
                    QStringLiteral("\r\nGeneral_options row 2 (Option_Num 20), seconds per time unit: "
                                   "\"0\" is less than 1; the preset 3600 is kept.\r\nGeneral_options "
                                   "row 3 (Option_Num 30), horizon weeks: \"0\" is less than 1; the preset "
                                   "40 is kept.\r\nGeneral_options row 12 (Option_Num 120), work orders "
                                   "from CSV files: no value.\r\nBecause of this, these options keep the "
                                   "values they had: work orders from CSV files.")});
}

// A failing row ends the read, but what was read before it keeps applying with its rules
// (the time unit, the day-first formats of row 1), and the message says which options the
// failure leaves at their presets or at the values they had.
TEST_F(GeneralOptionsTest, OptionsReadBeforeAFailureKeepApplyingAndTheRestAreNamed)
{
    // Tail that lists options left at their presets.
    const QString presets = QStringLiteral("\r\nBecause of this, these options keep their presets: ");
    // Tail that lists options left at the values they had.
    const QString kept = QStringLiteral("\r\nBecause of this, these options keep the values they had: ");
    struct Case
    {
        // Each case damages the freshly written table with one SQL statement and gives the whole
        // expected message.
        const char* damage;
        QString message;
    } cases[] = {
        {"UPDATE General_options SET Option_Value = 'abc' WHERE Option_Num = 40",
         rowMessage(4, QStringLiteral("start before due date (days): \"abc\" is not a number.")) + presets +
             QStringLiteral("start before due date (days) 360, waiting time limit (days) 15, accuracy level "
                            "0.25, maximum interval (hours) 500.") +
             kept +
             QStringLiteral("priority by due date, delay due to material, WIP reduction method, add fixed "
                            "quantity to demand, campaign task name, cutoff days, work orders from CSV "
                            "files.")},
        {"UPDATE General_options SET Option_Value = NULL WHERE Option_Num = 120",
         rowMessage(12, QStringLiteral("work orders from CSV files: no value.")) + presets +
             QStringLiteral("accuracy level 0.25, maximum interval (hours) 500.") + kept +
             QStringLiteral("work orders from CSV files.")},
        {"UPDATE General_options SET Option_Value = NULL WHERE Option_Num = 130",
         rowMessage(13, QStringLiteral("accuracy level: no value.")) + presets +
             QStringLiteral("accuracy level 0.25, maximum interval (hours) 500.")},
        {"UPDATE General_options SET Option_Value = NULL WHERE Option_Num = 140",
         rowMessage(14, QStringLiteral("maximum interval (hours): no value.")) + presets +
             QStringLiteral("maximum interval (hours) 500.")},
        {"DELETE FROM General_options WHERE Option_Num > 50",
         OptionsFailed + QStringLiteral("\r\nGeneral_options has 5 rows; rows 1 to 9 are needed.") + kept +
             QStringLiteral("priority by due date, delay due to material, WIP reduction method, add fixed "
                            "quantity to demand.")},
        {"ALTER TABLE General_options DROP COLUMN Option_Text",
         rowMessage(10, QStringLiteral("campaign task name: the table has no fourth field.")) + presets +
             QStringLiteral("accuracy level 0.25, maximum interval (hours) 500.") + kept +
             QStringLiteral("campaign task name, cutoff days, work orders from CSV files.")},
    };
    for (const Case& c : cases) {
        writeRowsWith(1, 0, 0); // day-first dates, 60 seconds per unit
        // The damage: a non-number in row 4, Nulls in rows 12, 13 and 14, every row above 50
        // deleted (leaving five), or the fourth field dropped, which fails row 10.
        temp.exec(QString::fromLatin1(c.damage));
        s.InputDbConnection.reset(); // opened afresh on the table as it is now
        EXPECT_FALSE(read()) << c.damage;
        EXPECT_EQ(ui.messageTexts(), QStringList{c.message}) << c.damage;
        // Rows 1 to 3 come before every damaged row, so the time unit, horizon and date format
        // read from them hold in each case.
        EXPECT_EQ(s.TimeUnitSeconds, 60) << c.damage;
        EXPECT_EQ(s.HorizonWeeks, 26) << c.damage;
        EXPECT_TRUE(s.DayFirstDates) << c.damage;
        EXPECT_EQ(s.DateTimeFormat, QStringLiteral(" dd/mm/yy hh:mm AM/PM ")) << c.damage;
        // Recreating the table restores the Option_Text field that the column-drop case removes,
        // so the next iteration can insert all fields.
        temp.exec(QStringLiteral("DROP TABLE General_options"));
        temp.exec(QStringLiteral("CREATE TABLE General_options (Option_Num INTEGER NOT NULL, Option_Name "
                                 "TEXT, Option_Value, Option_Text TEXT)"));
    }
}

TEST_F(GeneralOptionsTest, GridLayoutsAreReadPerGridInColumnOrder)
{
    // The general options are written so that the read gets past them and on to GridData.
    writeOptions(nineRows());
    const QStringList fields{QStringLiteral("GridNum"), QStringLiteral("ColumnNum"),
                             QStringLiteral("ColumnName"), QStringLiteral("ColumnWidth"),
                             QStringLiteral("Visibility")};
    // Column 4 is inserted before column 2; the asserts expect the layout sorted by ColumnNum into
    // slots counted from 1.
    temp.insert(QStringLiteral("GridData"), fields, {1, 4, QStringLiteral("Prio"), 900, -1});
    // All-Null fields give an empty name, zero width and a hidden column.
    temp.insert(QStringLiteral("GridData"), fields, {1, 2, QVariant(), QVariant(), QVariant()});
    // Width 1200.5 keeps its fraction as a float.
    temp.insert(QStringLiteral("GridData"), fields, {5, 0, QStringLiteral("Res"), 1200.5, 1});
    ASSERT_TRUE(read());
    const GridDesignRecord& g1 = s.GridDesigns[1];
    ASSERT_EQ(g1.ColumnCount, 2);
    EXPECT_EQ(g1.ColumnNum[1], 2);
    EXPECT_EQ(g1.ColumnName[1], QString());
    EXPECT_FLOAT_EQ(g1.ColumnWidth[1], 0.0f);
    EXPECT_FALSE(g1.Visibility[1]); // Null means hidden
    EXPECT_EQ(g1.ColumnNum[2], 4);
    EXPECT_EQ(g1.ColumnName[2], QStringLiteral("Prio"));
    EXPECT_TRUE(g1.Visibility[2]);
    // Grids 2 to 4 have no rows and read as zero columns.
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(s.GridDesigns[k].ColumnCount, 0);
    EXPECT_EQ(s.GridDesigns[5].ColumnCount, 1);
    EXPECT_FLOAT_EQ(s.GridDesigns[5].ColumnWidth[1], 1200.5f);

    // ColumnNum 300 is above 255; "entry 1" counts within grid 3.
    temp.insert(QStringLiteral("GridData"), fields, {3, 300, QStringLiteral("Bad"), 10, -1});
    EXPECT_FALSE(ReadGridDesigns(s));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in reading grid designs\r\nGridData, grid 3, entry 1, "
                                               "ColumnNum: \"300\" is not a whole number from 0 to 255."));
    // After the failed read grid 1 is empty even though its rows are valid.
    EXPECT_EQ(s.GridDesigns[1].ColumnCount, 0);

    temp.exec(QStringLiteral("DELETE FROM GridData WHERE GridNum = 3"));
    // Grid 3's bad row is removed, so only the width 1e39, above single-precision range, fails.
    temp.insert(QStringLiteral("GridData"), fields, {4, 1, QStringLiteral("Wide"), 1e39, -1});
    EXPECT_FALSE(ReadGridDesigns(s));
    EXPECT_EQ(ui.lastMessage(),
              QStringLiteral("Error in reading grid designs\r\nGridData, grid 4, entry 1, "
                             "ColumnWidth: \"1e+39\" is too large for a single-precision number."));

    temp.exec(QStringLiteral("DROP TABLE GridData"));
    ui.messages.clear();
    // With the GridData table gone, the read returns false and shows no message.
    EXPECT_FALSE(ReadGridDesigns(s));
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
