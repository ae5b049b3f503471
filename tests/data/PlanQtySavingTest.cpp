// The checks of the plan by quantity and its save to ProductionPlanQty: the messages
// that name the faulty row, what the checks write back, the fields left empty, one
// transaction that a failing write rolls back, and a read back through Restore.
#include "data/PlanQtySaving.h"
#include "WriterFixture.h"
#include "common/TableColumns.h"
#include "data/PlanQtyChecks.h"
#include "data/TemplatePlanReader.h"

namespace {

// One plan row as QVariants, so a test can put in text, numbers, dates or null.
struct PlanLine
{
    QVariant templateName, id, qty, release, due, priority, part;
};

// A plan row; without an ID it gets "WO-" and its row number.
PlanLine line(const QVariant& templateName = QStringLiteral("T-A"), const QVariant& id = QVariant(),
              const QVariant& qty = 5, const QVariant& release = QString(), const QVariant& due = QString(),
              const QVariant& priority = 1, const QVariant& part = QString())
{
    return {templateName, id, qty, release, due, priority, part};
}

class PlanChecksAndSaving : public WriterTest
{
protected:
    // Row starts at 90 + r so the checks have to renumber from 1. BatchCount 4 shows whether a row
    // was reset to 1. Selected alternates -1 and 0.
    void setPlan(const std::vector<PlanLine>& rows)
    {
        s.PlanQtyTable = GridTable(int(rows.size()), PlanQtyColumn::Count);
        for (int r = 0; r < int(rows.size()); ++r) {
            using namespace PlanQtyColumn;
            const PlanLine& row = rows[r];
            s.PlanQtyTable.setValue(r, Row, 90 + r);
            s.PlanQtyTable.setValue(r, TemplateId, row.templateName);
            s.PlanQtyTable.setValue(r, WorkOrderId,
                                    row.id.isValid() ? row.id : QVariant(QStringLiteral("WO-%1").arg(r + 1)));
            s.PlanQtyTable.setValue(r, PartNumber, row.part);
            s.PlanQtyTable.setValue(r, Qty, row.qty);
            s.PlanQtyTable.setValue(r, ReleaseDate, row.release);
            s.PlanQtyTable.setValue(r, DueDate, row.due);
            s.PlanQtyTable.setValue(r, BatchCount, 4);
            s.PlanQtyTable.setValue(r, Priority, row.priority);
            s.PlanQtyTable.setValue(r, Selected, r % 2 == 0 ? -1 : 0);
        }
    }
    void addStoredRow(const QString& id)
    {
        // The old content that a save has to replace.
        temp.insert(QStringLiteral("ProductionPlanQty"),
                    {QStringLiteral("Template_Num"), QStringLiteral("Job_ID"), QStringLiteral("Qty")},
                    {QStringLiteral("OLD"), id, 1});
    }
    QStringList storedIds()
    {
        QStringList ids;
        RecordSet rs = rows(QStringLiteral("SELECT Job_ID FROM ProductionPlanQty ORDER BY rowid"));
        for (int r = 0; r < rs.rowCount(); ++r)
            ids << rs.value(r, 0).toString();
        return ids;
    }
};

// The faulty line sits between two good ones, so it is always row 2. Its generated neighbour in
// row 1 is "WO-1", which makes an explicit "WO-1" a duplicate; that message names no row. A
// release given as the plain number 46000 is refused too.
TEST_F(PlanChecksAndSaving, EachFaultIsNamedWithItsRow)
{
    struct Case
    {
        PlanLine bad;
        const char* message;
    };
    const std::vector<Case> cases = {
        {line(QString()), "Error: No Routing in row 2"},
        {line(QVariant()), "Error: No Routing in row 2"},
        {line(QStringLiteral("T-A"), QStringLiteral("   ")), "Error: No job ID in row 2"},
        {line(QStringLiteral("T-A"), QString()), "Error: No job ID in row 2"},
        {line(QStringLiteral("T-A"), QStringLiteral("WO-1")), "Error: Same Job ID in at least two rows"},
        {line(QStringLiteral("T-A"), {}, 0), "Error: Incorrect Qty in row 2"},
        {line(QStringLiteral("T-A"), {}, QString()), "Error: Incorrect Qty in row 2"},
        {line(QStringLiteral("T-A"), {}, QStringLiteral("many")), "Error: Incorrect Qty in row 2"},
        // Not wholly a number: by its leading number "1,000" would be saved as 1.
        {line(QStringLiteral("T-A"), {}, QStringLiteral("1,000")), "Error: Incorrect Qty in row 2"},
        {line(QStringLiteral("T-A"), {}, QStringLiteral("3 pcs")), "Error: Incorrect Qty in row 2"},
        {line(QStringLiteral("T-A"), {}, -2), "Error: Incorrect Qty in row 2"},
        {line(QStringLiteral("T-A"), {}, 5, QStringLiteral("13/45/2027")),
         "Error: Incorrect release date in row 2"},
        {line(QStringLiteral("T-A"), {}, 5, 46000), "Error: Incorrect release date in row 2"},
        {line(QStringLiteral("T-A"), {}, 5, QString(), QStringLiteral("next week")),
         "Error: Incorrect due date in row 2"},
        // A priority that begins with a number but is not one would be saved as that number.
        {line(QStringLiteral("T-A"), {}, 5, QString(), QString(), QStringLiteral("1,5")),
         "Error: Incorrect priority in row 2"},
        {line(QStringLiteral("T-A"), {}, 5, QString(), QString(), QStringLiteral("3 high")),
         "Error: Incorrect priority in row 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        setPlan({line(), c.bad, line()});
        ui.messages.clear();
        EXPECT_FALSE(ValidatePlanRows(s));
        EXPECT_EQ(ui.messageTexts(), QStringList{QString::fromLatin1(c.message)});
        // The rows up to the faulty one are numbered.
        EXPECT_EQ(s.PlanQtyTable.number(1, PlanQtyColumn::Row), 2);
        EXPECT_EQ(s.PlanQtyTable.number(1, PlanQtyColumn::BatchCount), 4) << "the faulty row is not changed";
    }
    // A row checked before the fault keeps its Batch Count of 1.
    setPlan({line(), line(QStringLiteral("T-A"), {}, 0)});
    // Row 0 passed its checks before the fault in row 1, so its BatchCount of 4 became 1.
    EXPECT_FALSE(ValidatePlanRows(s));
    EXPECT_EQ(s.PlanQtyTable.number(0, PlanQtyColumn::BatchCount), 1);
}

TEST_F(PlanChecksAndSaving, ThePassingPlanIsTidied)
{
    // An unknown template name passes. "wo-1" and "WO-1" count as different IDs. Quantities 2.5
    // and " 3 " pass. The release is trimmed. An empty priority, 0 and "high" are all replaced by
    // DefaultPlanPriority, while -4 is kept.
    setPlan(
        {line(QStringLiteral("unknown template"), QStringLiteral("wo-1"), 2.5, QStringLiteral("  02/01/27  "),
              fromSerial(toSerial(2027, 3, 1, 6)), QString()),
         line(QStringLiteral("T-A"), QStringLiteral("WO-1"), QStringLiteral(" 3 "), QString(),
              QStringLiteral("   "), 0),
         line(QStringLiteral("T-A"), QStringLiteral("WO-2"), 1, QString(), QString(), QStringLiteral("high")),
         line(QStringLiteral("T-A"), QStringLiteral("WO-3"), 1, QString(), QString(), -4)});
    ASSERT_TRUE(ValidatePlanRows(s)) << ui.lastMessage().toStdString();
    EXPECT_TRUE(ui.messages.empty());
    const GridTable& p = s.PlanQtyTable;
    using namespace PlanQtyColumn;
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(p.number(r, Row), r + 1);
        EXPECT_EQ(p.number(r, BatchCount), 1);
    }
    EXPECT_EQ(p.value(0, ReleaseDate).toString(), QStringLiteral("02/01/27"));
    EXPECT_EQ(p.value(0, DueDate).typeId(), QMetaType::QDateTime) << "a date stays a date";
    // A due date of only blanks is emptied.
    EXPECT_EQ(p.value(1, DueDate).toString(), QString());
    for (int r : {0, 1, 2})
        EXPECT_EQ(p.number(r, Priority), DefaultPlanPriority) << r;
    EXPECT_EQ(p.number(3, Priority), -4);

    // An empty plan passes.
    setPlan({});
    EXPECT_TRUE(ValidatePlanRows(s));
}

TEST_F(PlanChecksAndSaving, TheSaveReplacesTheTableAndRestoreReadsItBack)
{
    addStoredRow(QStringLiteral("OLD-1"));
    // The release is a date-time and the due date is text in month/day/year form with AM/PM. Both
    // are stored as "yyyy-MM-dd hh:mm:ss".
    setPlan({line(QStringLiteral("T-A"), QStringLiteral("WO-1"), 2.5, fromSerial(toSerial(2027, 2, 1, 6)),
                  QStringLiteral(" 03/01/27 06:00 PM "), 3, QStringLiteral("P-1")),
             line(QStringLiteral("T-B"), QStringLiteral("WO-2"), 4, QString(), QStringLiteral("  "), -4),
             line(QStringLiteral("T-B"), QStringLiteral("WO-3"), 1, QString(), QString(), QString())});
    ASSERT_TRUE(SavePlanToAccess(s));
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    // No transaction is left open after the save.
    EXPECT_EQ(db().transactionDepth(), 0);

    RecordSet rs =
        rows(QStringLiteral("SELECT Template_Num, Job_ID, Part_Number, Qty, Release_Date, Due_Date, "
                            "Count, Priority, Selected FROM ProductionPlanQty ORDER BY rowid"));
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.value(0, 0).toString(), QStringLiteral("T-A"));
    EXPECT_EQ(rs.value(0, 1).toString(), QStringLiteral("WO-1"));
    EXPECT_EQ(rs.value(0, 2).toString(), QStringLiteral("P-1"));
    EXPECT_DOUBLE_EQ(rs.value(0, 3).toDouble(), 2.5);
    EXPECT_EQ(rs.value(0, 4).toString(), QStringLiteral("2027-02-01 06:00:00"));
    EXPECT_EQ(rs.value(0, 5).toString(), QStringLiteral("2027-03-01 18:00:00"));
    // Count is the BatchCount that the checks reset to 1.
    EXPECT_EQ(rs.value(0, 6).toInt(), 1);
    EXPECT_EQ(rs.value(0, 7).toInt(), 3);
    EXPECT_EQ(rs.value(0, 8).toInt(), -1);
    // Empty part number and dates, and a negative priority, are not written.
    for (int field : {2, 4, 5, 7})
        EXPECT_TRUE(rs.value(1, field).isNull()) << field;
    EXPECT_EQ(rs.value(1, 8).toInt(), 0);
    // An empty priority is saved as 20000.
    EXPECT_EQ(rs.value(2, 7).toInt(), 20000);

    // The saved rows read back with their IDs, their dates as date-times and their Selected
    // values.
    ASSERT_TRUE(ReadProductionPlanQty(s));
    ASSERT_EQ(s.PlanQtyTable.rowCount(), 3);
    EXPECT_EQ(s.PlanQtyTable.text(0, PlanQtyColumn::WorkOrderId), QStringLiteral("WO-1"));
    EXPECT_EQ(s.PlanQtyTable.value(0, PlanQtyColumn::ReleaseDate).toDateTime(),
              fromSerial(toSerial(2027, 2, 1, 6)));
    EXPECT_EQ(s.PlanQtyTable.number(1, PlanQtyColumn::Selected), 0);

    setPlan({});
    // Saving an empty plan empties the table, so the old rows are not kept.
    ASSERT_TRUE(SavePlanToAccess(s));
    EXPECT_EQ(temp.count(QStringLiteral("ProductionPlanQty")), 0);
}

TEST_F(PlanChecksAndSaving, AFailingWriteKeepsTheOldRecordsAndSaysSo)
{
    // The trigger refuses the second row after WO-1 has been inserted. The rollback must keep
    // OLD-1 and OLD-2, close the transaction and bring the busy count back to 0.
    addStoredRow(QStringLiteral("OLD-1"));
    addStoredRow(QStringLiteral("OLD-2"));
    temp.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ProductionPlanQty WHEN NEW.Job_ID = 'BAD' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    setPlan({line(QStringLiteral("T-A"), QStringLiteral("WO-1")),
             line(QStringLiteral("T-A"), QStringLiteral("BAD"))});
    EXPECT_FALSE(SavePlanToAccess(s));
    // The database error text follows "Data not saved" after CRLF.
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Data not saved\r\nrefused")});
    EXPECT_EQ(storedIds(), (QStringList{QStringLiteral("OLD-1"), QStringLiteral("OLD-2")}));
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_EQ(ui.busyDepth, 0);

    // A plan that fails its checks writes nothing and says only what is wrong.
    ui.messages.clear();
    // The checks fail first, so the stored rows are not touched.
    setPlan({line(QStringLiteral("T-A"), QStringLiteral("WO-1"), 0)});
    EXPECT_FALSE(SavePlanToAccess(s));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error: Incorrect Qty in row 1")});
    EXPECT_EQ(storedIds().size(), 2);

    // No database: nothing to write to.
    ui.messages.clear();
    // Without a connection, the message carries no error text.
    s.InputDbConnection.reset();
    setPlan({line(QStringLiteral("T-A"), QStringLiteral("WO-1"))});
    EXPECT_FALSE(SavePlanToAccess(s));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Data not saved")});
}

} // namespace
