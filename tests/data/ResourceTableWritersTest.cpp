/*
 * Tests SaveMappingToDB, SaveGroupsToDB and SaveResourcesToDB, which write the state's
 * ResourceGroupTable, GroupTable and ResourceTable into the input database that WriterTest opens.
 * A test fills the grid tables through the helpers below, calls a writer, and reads the database
 * back with rows() or temp.count(). seed() puts an OLD row in each table first, so a test can tell
 * a replaced table from one that was appended to and can see a rollback bring the old rows back.
 * The tests cover row order, number and date conversion, null cells, optional columns, a missing
 * connection and the writers' transactions.
 */
#include "data/ResourceTableWriters.h"

#include "WriterFixture.h"
#include "common/TableColumns.h"

namespace {

// Short name for building a QString from UTF-8 text.
QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

class ResourceWritersTest : public WriterTest
{
protected:
    // Appends one mapping row with the given cells, which may be null or non-numeric.
    void addMapping(const QVariant& res, const QVariant& group, const QVariant& pref)
    {
        GridTable& t = s.ResourceGroupTable;
        const int r = t.rowCount();
        t.appendRows();
        t.setValue(r, ResourceGroupColumn::ResourceId, res);
        t.setValue(r, ResourceGroupColumn::GroupId, group);
        t.setValue(r, ResourceGroupColumn::Pref, pref);
    }
    // Appends one resource row with a derived name and Select set to 0, and returns the new row's
    // index.
    int addResource(const QString& id, const QVariant& avail, const QVariant& cal, const QVariant& cap,
                    const QVariant& seq)
    {
        GridTable& t = s.ResourceTable;
        const int r = t.rowCount();
        t.appendRows();
        t.setValue(r, ResourceColumn::Name, s_("Name ") + id);
        t.setValue(r, ResourceColumn::Id, id);
        t.setValue(r, ResourceColumn::Select, 0);
        t.setValue(r, ResourceColumn::AvailDate, avail);
        t.setValue(r, ResourceColumn::CalNum, cal);
        t.setValue(r, ResourceColumn::Capacity, cap);
        t.setValue(r, ResourceColumn::SeqNum, seq);
        return r;
    }
    // One OLD row in each of the three tables, which a successful write must replace.
    void seed()
    {
        temp.insert(s_("Resource_Group"), {s_("Resource_ID"), s_("Group_ID"), s_("Preference")},
                    {s_("OLD"), s_("G"), 1});
        temp.insert(s_("Resources"), {s_("Resource_ID")}, {s_("OLD")});
        temp.insert(s_("Groups"), {s_("Group_ID")}, {s_("OLD")});
    }
};

TEST_F(ResourceWritersTest, MappingReplacesTheTableInRowOrderWithPreferencesReadAsNumbers)
{
    seed();
    addMapping(s_("M1"), s_("G1"), 2.5);
    // A preference of "high" is not a number and should be stored as 0; "3 units" below should be
    // stored as 3.
    addMapping(s_("NOPE"), s_("G1"), s_("high"));
    addMapping(s_("M2"), s_("G2"), s_("3 units"));
    // A row without IDs, which the load would pass over, is not stored.
    addMapping(QVariant(), QVariant(), QVariant());
    ASSERT_TRUE(SaveMappingToDB(s));
    RecordSet rs = rows(s_("SELECT Resource_ID, Group_ID, Preference FROM Resource_Group ORDER BY rowid"));
    // Three rows: OLD is gone and the row without IDs is skipped.
    ASSERT_EQ(rs.rowCount(), 3);
    struct Expected
    {
        QVariant res, group, pref;
    };
    const Expected expected[] = {
        {s_("M1"), s_("G1"), 2.5}, {s_("NOPE"), s_("G1"), 0.0}, {s_("M2"), s_("G2"), 3.0}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // Null-ness is checked apart from the text because a null value and an empty string both
        // give an empty toString().
        EXPECT_EQ(rs.value(r, 0).isNull(), expected[r].res.isNull());
        EXPECT_EQ(rs.value(r, 0).toString(), expected[r].res.toString());
        EXPECT_EQ(rs.value(r, 1).toString(), expected[r].group.toString());
        EXPECT_EQ(rs.value(r, 2).isNull(), expected[r].pref.isNull());
        EXPECT_DOUBLE_EQ(rs.value(r, 2).toDouble(), expected[r].pref.toDouble());
    }
}

TEST_F(ResourceWritersTest, AnEmptyMappingEmptiesTheTable)
{
    seed();
    EXPECT_TRUE(SaveMappingToDB(s));
    // With no mapping rows the write still succeeds and deletes the OLD row.
    EXPECT_EQ(temp.count(s_("Resource_Group")), 0);
}

TEST_F(ResourceWritersTest, WritersFailWithoutAnOpenDatabase)
{
    // With the connection reset, each of the three writers must return false.
    s.InputDbConnection.reset();
    addMapping(s_("M1"), s_("G1"), 1);
    EXPECT_FALSE(SaveMappingToDB(s));
    EXPECT_FALSE(SaveGroupsToDB(s));
    EXPECT_FALSE(SaveResourcesToDB(s));
}

TEST_F(ResourceWritersTest, MappingInsideTheCallersTransactionRollsBackWithIt)
{
    seed();
    addMapping(s_("M1"), s_("G1"), 1);
    {
        // The guard opens a transaction and rolls it back when it goes out of scope without a
        // commit.
        TransactionGuard outer(db());
        ASSERT_TRUE(outer.started());
        ASSERT_TRUE(SaveMappingToDB(s));
        // The writer works inside the caller's transaction and does not nest another one, so the
        // depth stays at 1.
        EXPECT_EQ(db().transactionDepth(), 1);
        EXPECT_EQ(temp.count(s_("Resource_Group")), 1);
    } // not committed
    RecordSet rs = rows(s_("SELECT Resource_ID FROM Resource_Group"));
    ASSERT_EQ(rs.rowCount(), 1);
    // The rollback removes M1 and brings OLD back, so the writer's delete and inserts were part of
    // the outer transaction.
    EXPECT_EQ(rs.value(0, 0).toString(), s_("OLD"));
}

TEST_F(ResourceWritersTest, ResourcesAreWrittenSelectedWithDatesOnlyWhenTheCellHoldsOne)
{
    seed();
    // A date cell in month/day/year form with AM/PM, calendar 2, capacity 1.5 and sequence 3.
    addResource(s_("M1"), s_("01/05/2027 08:00 AM"), 2, 1.5, 3);
    addResource(s_("M2"), s_("no date"), QVariant(), 1, 1);
    ASSERT_TRUE(SaveResourcesToDB(s));
    RecordSet rs =
        rows(s_("SELECT Resource_Name, Resource_ID, Avail_Date, Calendar, Capacity, Seq_Num, Bottleneck "
                "FROM Resources ORDER BY rowid"));
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.value(0, 0).toString(), s_("Name M1"));
    // The date is written in year-month-day form with seconds.
    EXPECT_EQ(rs.value(0, 2).toString(), s_("2027-01-05 08:00:00"));
    EXPECT_EQ(rs.value(0, 3).toInt(), 2);
    EXPECT_DOUBLE_EQ(rs.value(0, 4).toDouble(), 1.5);
    EXPECT_EQ(rs.value(0, 5).toInt(), 3);
    // A cell that holds no date and a null calendar are both written as null.
    EXPECT_TRUE(rs.value(1, 2).isNull());
    EXPECT_TRUE(rs.value(1, 3).isNull());
    // Without the field at load time the Bottleneck column is never written, yet the
    // unset cells become False in the table.
    EXPECT_TRUE(rs.value(0, 6).isNull());
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(s.ResourceTable.value(r, ResourceColumn::Bottleneck).toInt(), 0);
}

TEST_F(ResourceWritersTest, ResourcesWriteTheSelectFieldWhereTheTableHasOne)
{
    db().exec(s_("ALTER TABLE Resources ADD COLUMN \"Select\" INTEGER"));
    addResource(s_("M1"), QVariant(), 0, 1, 1);
    ASSERT_TRUE(SaveResourcesToDB(s));
    RecordSet rs = rows(s_("SELECT \"Select\" FROM Resources"));
    ASSERT_EQ(rs.rowCount(), 1);
    // The Select cell was 0, yet -1 is written, so every resource is written as selected.
    EXPECT_EQ(rs.value(0, 0).toInt(), -1);
}

TEST_F(ResourceWritersTest, ABadNumberLeavesTheResourcesAsTheyWere)
{
    seed();
    addResource(s_("M1"), QVariant(), 0, 1, 1);
    // The capacity "lots" is not a number, so the whole save fails.
    addResource(s_("M2"), QVariant(), 0, s_("lots"), 1);
    EXPECT_FALSE(SaveResourcesToDB(s));
    RecordSet rs = rows(s_("SELECT Resource_ID FROM Resources"));
    ASSERT_EQ(rs.rowCount(), 1);
    // OLD is still the only row and no transaction is left open, so the failed save rolled back
    // its delete too.
    EXPECT_EQ(rs.value(0, 0).toString(), s_("OLD"));
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(ResourceWritersTest, GroupsWriteBottleneckOnlyWithTheFlag)
{
    // Runs twice with the same database, once with the flag off and once with it on.
    for (Truth flag : {TruthFalse, TruthTrue}) {
        SCOPED_TRACE(flag);
        s.GroupsHaveBottleneck = flag;
        // Resets the table to two empty rows on each pass, so each pass writes only SAW and LATHE.
        s.GroupTable.redim(2, GroupColumn::Count, false);
        s.GroupTable.setValue(0, GroupColumn::Description, s_("Saws"));
        s.GroupTable.setValue(0, GroupColumn::Id, s_("SAW"));
        s.GroupTable.setValue(0, GroupColumn::Bottleneck, -1);
        s.GroupTable.setValue(1, GroupColumn::Id, s_("LATHE"));
        ASSERT_TRUE(SaveGroupsToDB(s));
        RecordSet rs = rows(s_("SELECT Group_Description, Group_ID, Bottleneck FROM Groups ORDER BY rowid"));
        ASSERT_EQ(rs.rowCount(), 2);
        EXPECT_EQ(rs.value(0, 1).toString(), s_("SAW"));
        // LATHE has no description, and null is written for it.
        EXPECT_TRUE(rs.value(1, 0).isNull());
        // Bottleneck is written only with the flag set; otherwise the column stays null.
        EXPECT_EQ(rs.value(0, 2).isNull(), flag == TruthFalse);
        if (flag == TruthTrue) {
            EXPECT_EQ(rs.value(0, 2).toInt(), -1);
            EXPECT_EQ(rs.value(1, 2).toInt(), 0);
        }
        // The unset Bottleneck cell becomes 0 in the table, whether the flag is on or off.
        EXPECT_EQ(s.GroupTable.value(1, GroupColumn::Bottleneck).toInt(), 0);
    }
}

TEST_F(ResourceWritersTest, AFailingDeleteLeavesTheGroupsAsTheyWere)
{
    seed();
    // The trigger aborts every delete on Groups, so the writer fails at its first step.
    db().exec(s_("CREATE TRIGGER keep BEFORE DELETE ON Groups BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    s.GroupTable.redim(1, GroupColumn::Count, false);
    s.GroupTable.setValue(0, GroupColumn::Id, s_("NEW"));
    EXPECT_FALSE(SaveGroupsToDB(s));
    // The single remaining row is OLD, since NEW was never inserted and the transaction was
    // closed.
    EXPECT_EQ(temp.count(s_("Groups")), 1);
    EXPECT_EQ(db().transactionDepth(), 0);
}

} // namespace
