// The setup-time and stage writers on a real SQLite input database: one transaction
// that a failing row rolls back, empty cells written as no value, the stages the
// program keeps after a save; and the setup times read from a workbook.
#include "WriterFixture.h"
#include "common/TableColumns.h"
#include "data/InputLoad.h"
#include "data/SetupTimesSaving.h"
#include "data/StageSaving.h"
#include "support/TestWorkbook.h"

namespace {
namespace Col = SeqDepSetupColumn;

class SetupTimesSaving : public WriterTest
{
protected:
    // Numbers the Row column from 1 and takes Task, Part, PrecedingPart and Time from elements 0
    // to 3, so each row list needs four elements.
    void setRows(const std::vector<QVariantList>& rows)
    {
        s.SeqDepSetupTable = GridTable(int(rows.size()), Col::Count);
        for (int r = 0; r < int(rows.size()); ++r) {
            s.SeqDepSetupTable.setValue(r, Col::Row, r + 1);
            s.SeqDepSetupTable.setValue(r, Col::Task, rows[r][0]);
            s.SeqDepSetupTable.setValue(r, Col::Part, rows[r][1]);
            s.SeqDepSetupTable.setValue(r, Col::PrecedingPart, rows[r][2]);
            s.SeqDepSetupTable.setValue(r, Col::Time, rows[r][3]);
        }
    }
    // One stored row, so a test can tell whether a save replaced the table or left it as it was.
    void storeOld()
    {
        temp.insert(QStringLiteral("SeqDepTimes"),
                    {QStringLiteral("Task_Description"), QStringLiteral("Prj_Type"),
                     QStringLiteral("Predecessor"), QStringLiteral("Duration")},
                    {QStringLiteral("Old"), QStringLiteral("P-1"), QStringLiteral("P-2"), 9});
    }
};

TEST_F(SetupTimesSaving, RewritesTheTableInItsOrder)
{
    storeOld();
    // A number, an empty text and a numeric text: the empty time is left out and "30" is stored as
    // 30.0.
    setRows({{"Turning", "P-2", "P-1", 45.5},
             {"Milling", "P-1", "P-2", QString()},
             {"Turning", "P-1", "P-2", "30"}});
    ASSERT_TRUE(SaveSetupTimes(s));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Sequence-dependent times saved to Access file successfully"));
    RecordSet rs = rows(QStringLiteral(
        "SELECT Task_Description, Prj_Type, Predecessor, Duration FROM SeqDepTimes ORDER BY rowid"));
    // The row without a setup time, which the load would pass over, is not stored.
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.value(0, 0).toString(), QStringLiteral("Turning"));
    EXPECT_DOUBLE_EQ(rs.value(0, 3).toDouble(), 45.5);
    EXPECT_DOUBLE_EQ(rs.value(1, 3).toDouble(), 30.0);
    // The save leaves no transaction open.
    EXPECT_EQ(db().transactionDepth(), 0);

    // An empty grid empties SeqDepTimes.
    setRows({});
    ASSERT_TRUE(SaveSetupTimes(s));
    EXPECT_EQ(temp.count(QStringLiteral("SeqDepTimes")), 0);
}

TEST_F(SetupTimesSaving, AFailureKeepsTheFormerRowsAndSaysSo)
{
    storeOld();
    // "ten" is not a number, so the second row fails; the delete and the first insert are rolled
    // back and the single old row is still there.
    setRows({{"Turning", "P-2", "P-1", 45}, {"Turning", "P-1", "P-2", "ten"}});
    EXPECT_FALSE(SaveSetupTimes(s));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Failed to save sequence-dependent times"));
    EXPECT_EQ(temp.count(QStringLiteral("SeqDepTimes")), 1);

    // Also when the delete cannot run (the table is gone) or there is no database.
    db().exec(QStringLiteral("DROP TABLE SeqDepTimes"));
    setRows({{"Turning", "P-2", "P-1", 45}});
    EXPECT_FALSE(SaveSetupTimes(s));
    EXPECT_EQ(ui.lastMessage(),
              QStringLiteral("Failed to save sequence-dependent times\r\nno such table: SeqDepTimes"));
    // With no connection there is no database reason to add to the message.
    s.InputDbConnection.reset();
    EXPECT_FALSE(SaveSetupTimes(s));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Failed to save sequence-dependent times"));
}

TEST_F(SetupTimesSaving, AWorksheetGivesOneRowOfEachGroupSorted)
{
    const QString path = temp.folder() + QStringLiteral("/setup.xlsx");
    {
        TestWorkbook book(path);
        lxw_worksheet* sheet = book.addSheet(QStringLiteral("Setups"));
        // Row 1 is the header; the Turning row appears three times and comes out once, after
        // Milling.
        book.writeRows(sheet, 1,
                       {{"Task", "Part", "Prec", "Time"},
                        {"Turning", "P-2", "P-1", 12.5},
                        {"Milling", "P-1", "P-2", "7"},
                        {"Turning", "P-2", "P-1", 12.5},
                        {"Turning", "P-2", "P-1", 12.5}});
        // Only rows that hold cells are read: this sheet's last cell is the sheet's last.
        lxw_worksheet* far = book.addSheet(QStringLiteral("Far"));
        book.writeRows(far, 1, {{"Task", "Part", "Prec", "Time"}, {"Turning", "P-2", "P-1", 12.5}});
        // 1048576 and 16384 are the last row and the last column a worksheet can hold.
        book.writeRows(far, 1048576, {{"Milling", "P-1", "P-2", 7}});
        book.write(far, 1048576, 16384, QStringLiteral("last"));
        // A sheet with only a header gives zero rows and still succeeds.
        lxw_worksheet* header = book.addSheet(QStringLiteral("Empty"));
        book.writeRows(header, 1, {{"Task", "Part", "Prec", "Time"}});
        ASSERT_TRUE(book.close());
    }
    for (const QString& sheet : {QStringLiteral("Setups"), QStringLiteral("Far")}) {
        ASSERT_TRUE(ReadSetupTimesFromWorkbook(s, path, sheet));
        const GridTable& t = s.SeqDepSetupTable;
        ASSERT_EQ(t.rowCount(), 2) << sheet.toStdString();
        EXPECT_EQ(t.text(0, Col::Task), QStringLiteral("Milling"));
        EXPECT_DOUBLE_EQ(t.number(0, Col::Time), 7.0);
        EXPECT_EQ(t.text(1, Col::Task), QStringLiteral("Turning"));
        EXPECT_DOUBLE_EQ(t.number(1, Col::Time), 12.5);
    }

    ASSERT_TRUE(ReadSetupTimesFromWorkbook(s, path, QStringLiteral("Empty")));
    EXPECT_EQ(s.SeqDepSetupTable.rowCount(), 0);
    // A missing sheet and a missing file both fail.
    EXPECT_FALSE(ReadSetupTimesFromWorkbook(s, path, QStringLiteral("Missing")));
    EXPECT_FALSE(ReadSetupTimesFromWorkbook(s, temp.folder() + QStringLiteral("/none.xlsx"),
                                            QStringLiteral("Setups")));
}

// Uses the plain WriterTest fixture, with no setup-time rows.
TEST_F(WriterTest, StagesAreSavedAndKeptOnlyAfterASave)
{
    GridTable stages(2, StageColumn::Count);
    stages.setValue(0, StageColumn::Number, 1);
    stages.setValue(0, StageColumn::Id, QStringLiteral("SAWS"));
    // The Number cell holds text, so the save fails, StageCount stays 0 and ProdStages gets no
    // row.
    stages.setValue(1, StageColumn::Number, QStringLiteral("two")); // no number
    stages.setValue(1, StageColumn::Id, QStringLiteral("LATHES"));
    EXPECT_FALSE(SaveStagesToAccess(s, stages));
    EXPECT_EQ(s.StageCount, 0);
    EXPECT_EQ(temp.count(QStringLiteral("ProdStages")), 0);

    stages.setValue(1, StageColumn::Number, 10);
    ASSERT_TRUE(SaveStagesToAccess(s, stages));
    ASSERT_EQ(s.StageCount, 2);
    // Stages counts from 1, so index 2 is the second row of the grid.
    EXPECT_EQ(s.Stages[2].StageNum, 10);
    EXPECT_EQ(s.Stages[2].StageName, QStringLiteral("LATHES"));
    RecordSet rs = rows(QStringLiteral("SELECT Stage_Num, Stage_Name FROM ProdStages ORDER BY rowid"));
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.value(1, 0).toInt(), 10);

    // An empty table empties ProdStages and the stages.
    ASSERT_TRUE(SaveStagesToAccess(s, GridTable(0, StageColumn::Count)));
    EXPECT_EQ(s.StageCount, 0);
    EXPECT_EQ(temp.count(QStringLiteral("ProdStages")), 0);

    // Every input load empties them too.
    ASSERT_TRUE(SaveStagesToAccess(s, stages));
    // Grown to 3 so that the load is seen to shrink it back to 1.
    s.PartCollections.resize(3);
    ASSERT_TRUE(InitInputArrays(s));
    EXPECT_EQ(s.StageCount, 0);
    // Only slot 0 remains after the load.
    EXPECT_EQ(s.Stages.size(), 1u);
    EXPECT_EQ(s.PartCollections.size(), 1u);
}

} // namespace
