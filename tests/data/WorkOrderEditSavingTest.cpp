/*
 * Tests SaveJobBasicInfo, which writes the editable columns of the JobTable grid back into the
 * matching Jobs records of the open input database. EditSavingTest builds on WriterTest: addRecord
 * inserts a baseline record with priority 9 and quantity 99, addRow appends a grid row that fills
 * every updated column, and priorities reads priorities back in rowid order to show which records
 * changed. The cases cover pairing records with rows by ID, the grid's sort, the defaults for
 * quantity and blank dates, and the refusal with full rollback on bad values or database errors.
 * Each outcome is checked through the ui's messages.
 */
#include "data/WorkOrderEditSaving.h"

#include "WriterFixture.h"

namespace {

QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

class EditSavingTest : public WriterTest
{
protected:
    // A null name is stored as NULL; priority 9 and quantity 99.0 mark a record the save has not
    // touched.
    void addRecord(const QString& id, const QString& name = QString())
    {
        temp.insert(QStringLiteral("Jobs"),
                    {QStringLiteral("Job_ID"), QStringLiteral("Job_Name"), QStringLiteral("Priority"),
                     QStringLiteral("Qty"), QStringLiteral("Release_Date")},
                    {id, name.isNull() ? QVariant() : QVariant(name), 9, 99.0, s_("2020-01-01 00:00:00")});
    }
    // A grid row that edits every updated column; `priority` tells rows apart.
    int addRow(const QString& id, int priority)
    {
        // Returns the new row's index so a test can overwrite one cell; the due date is left null
        // and the release date is month-first text.
        GridTable& t = s.JobTable;
        const int r = t.rowCount();
        t.appendRows();
        t.setValue(r, JobColumn::Name, s_("grid name"));
        t.setValue(r, JobColumn::Id, id);
        t.setValue(r, JobColumn::Select, 0);
        t.setValue(r, JobColumn::Priority, priority);
        t.setValue(r, JobColumn::Penalty, 3.0);
        t.setValue(r, JobColumn::ReleaseDate, s_("03/08/24 02:30 PM"));
        t.setValue(r, JobColumn::DueDate, QVariant());
        t.setValue(r, JobColumn::Qty, 5.0);
        t.setValue(r, JobColumn::DemandRate, 1.25);
        t.setValue(r, JobColumn::Customer, s_("Acme"));
        t.setValue(r, JobColumn::PartNumber, s_("P-1"));
        t.setValue(r, JobColumn::PartDescription, s_("Plate"));
        t.setValue(r, JobColumn::SalesOrder, s_("SO-1"));
        t.setValue(r, JobColumn::Revenue, 80.0);
        return r;
    }
    // Priority of every Jobs record in rowid order.
    QList<int> priorities()
    {
        // Ordering by rowid gives insertion order, so entry i belongs to the i-th addRecord.
        RecordSet rs = rows(QStringLiteral("SELECT Priority FROM Jobs ORDER BY rowid"));
        QList<int> out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << rs.value(i, 0).toInt();
        return out;
    }
};

TEST_F(EditSavingTest, MergesEditsIntoMatchingRecordsAndSortsTheGrid)
{
    addRecord(s_("W1"), s_("stored name"));
    addRecord(s_("W2"));
    addRow(s_("W2"), 2);
    addRow(s_("W1"), 1);
    // The grid row without a record only gets sorted; no record is inserted for it.
    addRow(s_("W3"), 3); // no record: not added
    s.HasRevenueColumn = TruthTrue;

    SaveJobBasicInfo(s);
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Project Basic Info saved to Access file successfully")});
    // After the save the grid is sorted by ID: W1 first and W3 last.
    EXPECT_EQ(s.JobTable.text(0, JobColumn::Id), s_("W1"));
    EXPECT_EQ(s.JobTable.text(2, JobColumn::Id), s_("W3"));
    EXPECT_EQ(temp.count(QStringLiteral("Jobs")), 2);

    RecordSet jobs = rows(QStringLiteral("SELECT * FROM Jobs ORDER BY Job_ID"));
    auto f = [&](int r, const char* field) { return jobs.value(r, s_(field)); };
    EXPECT_EQ(f(0, "Job_Name").toString(), s_("stored name")) << "the name is not the grid's to change";
    EXPECT_EQ(f(0, "Select").toInt(), 0);
    EXPECT_EQ(f(0, "Priority").toInt(), 1);
    EXPECT_EQ(f(1, "Priority").toInt(), 2);
    EXPECT_EQ(f(0, "Penalty").toDouble(), 3.0);
    // The grid's month-first text is stored as 2024-03-08 14:30:00.
    EXPECT_EQ(f(0, "Release_Date").toString(), s_("2024-03-08 14:30:00"));
    EXPECT_TRUE(f(0, "Due_Date").isNull());
    EXPECT_EQ(f(0, "Qty").toDouble(), 5.0);
    EXPECT_EQ(f(0, "Demand").toDouble(), 1.25);
    EXPECT_EQ(f(0, "Customer_Name").toString(), s_("Acme"));
    // Part number goes to Job_Type and part description to Job_Description.
    EXPECT_EQ(f(0, "Job_Type").toString(), s_("P-1"));
    EXPECT_EQ(f(0, "Job_Description").toString(), s_("Plate"));
    EXPECT_EQ(f(0, "Sales_Order").toString(), s_("SO-1"));
    // Revenue is written because HasRevenueColumn is true.
    EXPECT_EQ(f(0, "Revenue").toDouble(), 80.0);
}

TEST_F(EditSavingTest, ARecordWithoutARowIsLeftAndLaterMatchesAreStillFound)
{
    addRecord(s_("A"));
    addRecord(s_("B")); // no row
    addRecord(s_("C"));
    addRow(s_("C"), 3);
    addRow(s_("A"), 1);
    SaveJobBasicInfo(s);
    // B has no row and keeps 9, yet C after it still finds its row and gets 3.
    EXPECT_EQ(priorities(), (QList<int>{1, 9, 3}));
}

TEST_F(EditSavingTest, RepeatedIdsPairUpInOrderAndTheWalkStopsAfterTheLastRow)
{
    addRecord(s_("D"));
    addRecord(s_("D"));
    addRecord(s_("D"));
    addRow(s_("D"), 1);
    SaveJobBasicInfo(s);
    // Once the only row is used the walk ends; a walk that went on would start the
    // third record's search from the first row again and update it too.
    EXPECT_EQ(priorities(), (QList<int>{1, 9, 9}));

    // Empties the grid; two D rows then pair with the first two D records in order, and the third
    // record keeps 9.
    s.JobTable.redim(0, JobColumn::Count);
    addRow(s_("D"), 4);
    addRow(s_("D"), 5);
    SaveJobBasicInfo(s);
    EXPECT_EQ(priorities(), (QList<int>{4, 5, 9}));
}

TEST_F(EditSavingTest, QuantityIsOneUnlessAboveZeroAndBlankDatesClear)
{
    // Null, empty text, 0 and -2 are all stored as 1, while the text "3" is stored as 3.
    const QVariantList quantities{QVariant(), s_(""), 0, -2, s_("3")};
    const QList<double> want{1, 1, 1, 1, 3};
    for (int i = 0; i < quantities.size(); ++i) {
        const QString id = s_("Q%1").arg(i);
        addRecord(id);
        int r = addRow(id, 1);
        s.JobTable.setValue(r, JobColumn::Qty, quantities[i]);
        // A release date of spaces clears the stored date to NULL.
        s.JobTable.setValue(r, JobColumn::ReleaseDate, s_("  "));
    }
    SaveJobBasicInfo(s);
    // Ordering by Job_ID gives Q0 to Q4, which lines up with index i.
    RecordSet rs = rows(QStringLiteral("SELECT Qty, Release_Date FROM Jobs ORDER BY Job_ID"));
    ASSERT_EQ(rs.rowCount(), quantities.size());
    for (int i = 0; i < rs.rowCount(); ++i) {
        EXPECT_EQ(rs.value(i, 0).toDouble(), want[i]) << i;
        EXPECT_TRUE(rs.value(i, 1).isNull()) << i;
    }
}

TEST_F(EditSavingTest, ADateThatIsNoDateIsRefusedAndNothingIsSaved)
{
    addRecord(s_("A"));
    addRecord(s_("B"));
    addRow(s_("B"), 2);
    int r = addRow(s_("A"), 1);
    // 31 February is no date, so the whole save is refused before any record changes.
    s.JobTable.setValue(r, JobColumn::DueDate, s_("02/31/24")); // sorted to row 1
    SaveJobBasicInfo(s);
    EXPECT_EQ(ui.messageTexts(),
              (QStringList{s_("Error in project due date in row 1"), s_("Failed to save basic Info")}));
    EXPECT_EQ(priorities(), (QList<int>{9, 9}));
    // No transaction is left open after the refusal.
    EXPECT_EQ(db().transactionDepth(), 0);
}

// A number field's cell that holds a text which is no number (kept so by the load) is
// named with its work order, its field and its text, as saving all work orders names it;
// nothing of the save is kept.
TEST_F(EditSavingTest, ANumberThatIsNoNumberIsRefusedNamingTheCell)
{
    struct Case
    {
        int column;
        const char* cell;
        const char* line;
    };
    const Case cases[] = {
        {JobColumn::Qty, "abc", "Work order B, Qty: \"abc\""},
        {JobColumn::Qty, "12 pcs", "Work order B, Qty: \"12 pcs\""},
        {JobColumn::Priority, "urgent", "Work order B, Priority: \"urgent\""},
        {JobColumn::Penalty, "high", "Work order B, Penalty: \"high\""},
        {JobColumn::DemandRate, "5/h", "Work order B, Demand: \"5/h\""},
        {JobColumn::Revenue, "lots", "Work order B, Revenue: \"lots\""},
    };
    addRecord(s_("A"));
    addRecord(s_("B"));
    s.HasRevenueColumn = TruthTrue;
    for (const Case& c : cases) {
        // The grid is emptied and rebuilt for each case; row 0 is B's until the save sorts it.
        s.JobTable.redim(0, 20);
        addRow(s_("B"), 2);
        addRow(s_("A"), 1);
        s.JobTable.setValue(0, c.column, s_(c.cell));
        ui.messages.clear();
        SaveJobBasicInfo(s);
        EXPECT_EQ(ui.messageTexts(),
                  (QStringList{s_("Error: these cells hold no number; nothing was saved:\r\n") + s_(c.line),
                               s_("Failed to save basic Info")}))
            << c.cell;
        EXPECT_EQ(priorities(), (QList<int>{9, 9})) << c.cell;
        // B's stored quantity stays 99 and its revenue stays NULL in every case.
        RecordSet rs = rows(QStringLiteral("SELECT Qty, Revenue FROM Jobs ORDER BY rowid"));
        EXPECT_EQ(rs.value(1, 0).toDouble(), 99.0) << c.cell;
        EXPECT_TRUE(rs.value(1, 1).isNull()) << c.cell;
    }
}

TEST_F(EditSavingTest, FailuresRollBackAndAreReported)
{
    addRecord(s_("A"));
    addRecord(s_("B"));
    addRow(s_("A"), 1);
    addRow(s_("B"), 2);
    // Only the last message is checked here, and A's earlier update is undone too.
    s.JobTable.setValue(1, JobColumn::Priority, s_("urgent")); // B's priority: not a number
    SaveJobBasicInfo(s);
    EXPECT_EQ(ui.lastMessage(), s_("Failed to save basic Info"));
    EXPECT_EQ(priorities(), (QList<int>{9, 9})) << "A's update is rolled back as well";

    // Revenue written into a table without the field fails the save.
    temp.exec(QStringLiteral("ALTER TABLE Jobs DROP COLUMN Revenue"));
    s.JobTable.setValue(1, JobColumn::Priority, 2);
    s.HasRevenueColumn = TruthTrue;
    ui.messages.clear();
    SaveJobBasicInfo(s);
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Failed to save basic Info\r\nno such column: Revenue")});
    // With HasRevenueColumn false, Revenue is not written and the same rows save.
    s.HasRevenueColumn = TruthFalse;
    ui.messages.clear();
    SaveJobBasicInfo(s);
    EXPECT_EQ(ui.lastMessage(), s_("Project Basic Info saved to Access file successfully"));
    EXPECT_EQ(priorities(), (QList<int>{1, 2}));

    // With no connection at all, the save fails with its own reason rather than crashing.
    s.InputDbConnection.reset();
    ui.messages.clear();
    SaveJobBasicInfo(s);
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Failed to save basic Info\r\nNo input database is open")});
}

TEST_F(EditSavingTest, AnEmptyJobsTableUpdatesNothingAndSucceeds)
{
    // The row finds no record, nothing is inserted, and the save still reports success.
    addRow(s_("A"), 1);
    SaveJobBasicInfo(s);
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Project Basic Info saved to Access file successfully")});
    EXPECT_EQ(temp.count(QStringLiteral("Jobs")), 0);
}

} // namespace
