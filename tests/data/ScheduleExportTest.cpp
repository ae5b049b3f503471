/*
 * Exercises ExportScheduleToAccess and SaveOutputInAccessCommand on the database of the WriterTest
 * base. A ScheduleFixture fills that base's schedule s with two jobs, two resources and their
 * operations and tasks. Each test changes some fields, exports, and reads the tables
 * Scheduled_Orders, Scheduled_Routings, Scheduled_Groups and Misc back through rows(). Together
 * the tests check the order the rows are written in, the texts of the resource lists, how
 * single-precision values are written, how the Misc rows are kept, how an empty group schedule is
 * built, that a failed export changes nothing, and the messages the menu command shows.
 */
#include "data/ScheduleExport.h"
#include "data/WriteValues.h"

#include "WriterFixture.h"
#include "support/ScheduleFixture.h"

namespace {

// Turns a UTF-8 literal into a QString for the expected values.
QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

// Seconds in a day, used for the due dates and for the late start.
constexpr std::int64_t Day = 86400;

class ScheduleExportTest : public WriterTest
{
protected:
    // s belongs to the WriterTest base, so it already exists when f is built on it.
    ScheduleFixture f{s};
    // Indices that addResource and addJob return, set in SetUp.
    int m1 = 0, m2 = 0, w1 = 0, w2 = 0;

    // Two jobs shown in reverse order: W2 first. W1 has two operations, the first on
    // M1 (quantity 1) and M2 (quantity 2), the second a pure time step.
    void SetUp() override
    {
        WriterTest::SetUp();
        // The seconds used below are offsets from this start, which formatted and iso turn back
        // into texts through s.atSeconds.
        f.startAt(toSerial(2027, 1, 4, 6, 0));
        m1 = f.addResource(s_("M1"));
        m2 = f.addResource(s_("M2"));
        // M1 is the only resource marked for the group schedule, so the group rows hold only M1's
        // operations.
        f.resource(m1).InGroupSchedule = TruthTrue;
        // The three numbers come back as the order's Start_Time, Finish_Time and Due_Date: 60,
        // 7200 and 3 days.
        w1 = f.addJob(s_("W1"), 60, 7200, 3 * Day);
        w2 = f.addJob(s_("W2"), 0, 3600, 2 * Day);
        f.addOperation(w1, {10, s_("Cut"), 60, 120, 3599, {m1, m2}, 1, s_("M1")});
        f.addOperation(w1, {20, s_("Wait"), 3600, 3600, 7200, {}, 1, QString()});
        f.addOperation(w2, {10, s_("Mill"), 0, 0, 3600, {m1}, 1, s_("M1")});
        f.addTask(m1, w2, 1, 0, 3600);
        f.addTask(m1, w1, 1, 3601, 7200);
        // The first element is the count of resources; the quantity list lines up with it and its
        // slot 0 is not used, so M1 has quantity 1 and M2 has quantity 2, which gives "1,2;2".
        f.op(w1, 1).RequiredRes = {2, m1, m2};
        f.op(w1, 1).RequiredQty = {0.0f, 1.0f, 2.0f};
        // 3480 seconds are written as 58 minutes in the routings and as 3480 seconds in the
        // groups; 90 seconds become 1.5 minutes.
        f.op(w1, 1).RunTime = 3480;
        f.op(w1, 2).RunTime = 90;
        f.op(w2, 1).RequiredRes = {1, m1};
        f.op(w2, 1).RequiredQty = {0.0f, 0.0f};
        f.op(w2, 1).RunTime = 3600;
        f.job(w1).ReleaseTime = 30;
        f.job(w1).Priority = 3;
        f.job(w1).CustomerName = s_("Acme");
        f.job(w1).PartNumber = s_("P-1");
        f.job(w1).PartDescription = s_("Plate");
        f.job(w1).SalesOrder = s_("SO-1");
        f.job(w1).Revenue = 250.5f;
        f.job(w1).QtyUnits = 5;
        // The count 2 comes first, then W2 before W1, so W2 gets CurLoc 1 and W1 gets CurLoc 2.
        s.JobDisplayOrder = {2, w2, w1};
        // Written to Misc row 2.
        s.TotalFlowTime = 10740.0f;
        f.finishRun();
    }
    // formatted gives the schedule's own date-time text, used for the routing and group date
    // columns; iso gives the text of the order columns.
    QString formatted(std::int64_t seconds) const { return s.showDateTime(s.atSeconds(seconds)); }
    QString iso(std::int64_t seconds) const { return isoText(s.atSeconds(seconds)); }
};

TEST_F(ScheduleExportTest, WritesOrdersAndRoutingsInDisplayOrder)
{
    ASSERT_TRUE(ExportScheduleToAccess(s));

    // rowid keeps the order in which the rows were inserted, which is the display order.
    RecordSet orders = rows(QStringLiteral("SELECT * FROM Scheduled_Orders ORDER BY rowid"));
    ASSERT_EQ(orders.rowCount(), 2);
    auto o = [&](int r, const char* field) { return orders.value(r, s_(field)); };
    EXPECT_EQ(o(0, "Job_ID").toString(), s_("W2"));
    EXPECT_EQ(o(0, "ProjectNum").toInt(), w2);
    EXPECT_EQ(o(0, "CurLoc").toInt(), 1);
    EXPECT_EQ(o(1, "ProjectNum").toInt(), w1);
    EXPECT_EQ(o(1, "CurLoc").toInt(), 2);
    // W1 was given no name, so the field holds an empty text and not NULL.
    EXPECT_EQ(o(1, "Job_Name").toString(), QString());
    EXPECT_FALSE(o(1, "Job_Name").isNull());
    EXPECT_EQ(o(1, "Priority").toInt(), 3);
    EXPECT_EQ(o(1, "Release_Date").toString(), iso(30));
    EXPECT_EQ(o(1, "Start_Time").toString(), iso(60));
    EXPECT_EQ(o(1, "Finish_Time").toString(), iso(7200));
    EXPECT_EQ(o(1, "Due_Date").toString(), iso(3 * Day));
    EXPECT_EQ(o(1, "Customer_Name").toString(), s_("Acme"));
    EXPECT_EQ(o(1, "Job_Type").toString(), s_("P-1"));
    EXPECT_EQ(o(1, "Job_Description").toString(), s_("Plate"));
    EXPECT_EQ(o(1, "Sales_Order").toString(), s_("SO-1"));
    EXPECT_DOUBLE_EQ(o(1, "Revenue").toDouble(), 250.5);
    EXPECT_EQ(o(1, "Qty_Remaining").toInt(), 5);

    RecordSet routings = rows(QStringLiteral("SELECT * FROM Scheduled_Routings ORDER BY rowid"));
    ASSERT_EQ(routings.rowCount(), 3);
    auto t = [&](int r, const char* field) { return routings.value(r, s_(field)); };
    EXPECT_EQ(t(0, "Job_ID").toString(), s_("W2"));
    EXPECT_EQ(t(0, "Resources").toString(), s_("1")) << "quantity 0 is a plain item";
    EXPECT_EQ(t(1, "ProjectNum").toInt(), w1);
    EXPECT_EQ(t(1, "Task_Num").toInt(), 10);
    // The operation's number and name, joined by " - ".
    EXPECT_EQ(t(1, "Task_Description").toString(), s_("10 - Cut"));
    EXPECT_EQ(t(1, "Resources").toString(), s_("1,2;2"));
    EXPECT_EQ(t(1, "Resources_Text").toString(), s_("M1,M2;2"));
    // RunTime 3480 seconds divided by 60.
    EXPECT_DOUBLE_EQ(t(1, "SetupTime").toDouble(), 58.0) << "processing minutes";
    EXPECT_EQ(t(1, "Oper_StartTime").toString(), formatted(120));
    EXPECT_EQ(t(1, "Oper_CompTime").toString(), formatted(3599));
    EXPECT_TRUE(t(2, "Resources").isNull()) << "no required resource leaves both lists unset";
    EXPECT_TRUE(t(2, "Resources_Text").isNull());
    // RunTime 90 seconds is 1.5 minutes.
    EXPECT_DOUBLE_EQ(t(2, "SetupTime").toDouble(), 1.5);

    RecordSet misc = rows(QStringLiteral("SELECT RowNum, Value FROM Misc ORDER BY RowNum"));
    ASSERT_EQ(misc.rowCount(), 2);
    // Misc row 1 holds the schedule start as the schedule shows it; row 2 holds the total flow
    // time.
    EXPECT_EQ(misc.value(0, 1).toString(), s.showDateTime(s.ScheduleStart));
    EXPECT_DOUBLE_EQ(misc.value(1, 1).toDouble(), 10740.0);
}

// Operations that share one list of required resources, but not its quantities, each
// get the texts of their own quantities.
TEST_F(ScheduleExportTest, OperationsSharingRequiredResourcesKeepTheirOwnQuantities)
{
    // Both operations hold the same list, while their quantity lists differ.
    const SharedList<int> shared{2, m1, m2};
    f.op(w1, 1).RequiredRes = shared;
    f.op(w2, 1).RequiredRes = shared;
    f.op(w2, 1).RequiredQty = {0.0f, 3.0f, 1.0f};
    ASSERT_TRUE(ExportScheduleToAccess(s));
    RecordSet routings =
        rows(QStringLiteral("SELECT Job_ID, Resources, Resources_Text FROM Scheduled_Routings "
                            "WHERE Task_Num = 10 ORDER BY rowid"));
    ASSERT_EQ(routings.rowCount(), 2);
    EXPECT_EQ(routings.value(0, 0).toString(), s_("W2"));
    // W2: M1 with quantity 3, then M2 with quantity 1.
    EXPECT_EQ(routings.value(0, 1).toString(), s_("1;3,2"));
    EXPECT_EQ(routings.value(0, 2).toString(), s_("M1;3,M2"));
    EXPECT_EQ(routings.value(1, 1).toString(), s_("1,2;2"));
    EXPECT_EQ(routings.value(1, 2).toString(), s_("M1,M2;2"));
}

// Singles are written as the seven-digit decimals they stand for, not as the binary
// value widened to a double.
TEST_F(ScheduleExportTest, SinglesAreWrittenAsTheirSevenDigitDecimal)
{
    // 7163.76f is 7163.759765625 in binary.
    f.job(w1).Revenue = 7163.76f;
    s.TotalFlowTime = 0.1f;
    ASSERT_NE(double(7163.76f), 7163.76); // 7163.759765625
    ASSERT_TRUE(ExportScheduleToAccess(s));
    RecordSet orders = rows(QStringLiteral("SELECT Revenue FROM Scheduled_Orders WHERE Job_ID = 'W1'"));
    ASSERT_EQ(orders.rowCount(), 1);
    // The comparison is exact, so the stored value must be the double nearest to 7163.76.
    EXPECT_EQ(orders.value(0, 0).toDouble(), 7163.76);
    RecordSet misc = rows(QStringLiteral("SELECT Value FROM Misc WHERE RowNum = 2"));
    EXPECT_EQ(misc.value(0, 0).toDouble(), 0.1);
    EXPECT_EQ(singleField(1e-8f), 1e-8);
    // 16777216 is 2^24; rounded to seven significant digits it reads 16777220.
    EXPECT_EQ(singleField(16777216.0f), 16777220.0); // seven digits, as a Single shows
}

TEST_F(ScheduleExportTest, MiscRowsOneAndTwoAreUpdatedInPlaceOrAdded)
{
    struct Case
    {
        std::vector<int> before;
        std::vector<int> after;
    } cases[] = {{{}, {1, 2}}, {{4}, {1, 2}}, {{5, 7}, {1, 2}}, {{7, 5, 9}, {1, 2, 9}}};
    for (const Case& c : cases) {
        // Each case starts from an empty Misc table.
        temp.exec(QStringLiteral("DELETE FROM Misc"));
        for (int n : c.before)
            temp.insert(QStringLiteral("Misc"), {QStringLiteral("RowNum"), QStringLiteral("Value")},
                        {n, s_("old %1").arg(n)});
        ASSERT_TRUE(ExportScheduleToAccess(s));
        RecordSet misc = rows(QStringLiteral("SELECT RowNum, Value FROM Misc ORDER BY RowNum"));
        ASSERT_EQ(misc.rowCount(), int(c.after.size()));
        for (int r = 0; r < misc.rowCount(); ++r)
            EXPECT_EQ(misc.value(r, 0).toInt(), c.after[size_t(r)]);
        if (c.after.size() == 3) {
            EXPECT_EQ(misc.value(2, 1).toString(), s_("old 9")) << "a third row is left as it was";
        }
    }
}

TEST_F(ScheduleExportTest, AnEmptyGroupScheduleIsBuiltAndWrittenWithExactSeconds)
{
    // A start 200 days out, an odd number of seconds: a single-precision detour would
    // round it to an even second.
    const std::int64_t late = 200 * Day + 1;
    // 17280001 is above 2^24 = 16777216, where a float steps by 2, so a float would turn this
    // start into an even number.
    f.op(w1, 1).OpStart = late;
    f.op(w1, 1).OpFinish = late + 100;
    f.job(w1).StartTime = double(late);
    // The table is empty before the export, so the export itself must build it.
    ASSERT_TRUE(s.GroupScheduleTable.isEmpty());
    ASSERT_TRUE(ExportScheduleToAccess(s));

    RecordSet groups = rows(QStringLiteral("SELECT * FROM Scheduled_Groups ORDER BY SerialNum"));
    ASSERT_EQ(groups.rowCount(), 2) << "both operations on M1, the marked resource";
    auto g = [&](int r, const char* field) { return groups.value(r, s_(field)); };
    EXPECT_EQ(g(0, "SerialNum").toInt(), 1);
    EXPECT_EQ(g(0, "GroupNum").toInt(), m1);
    EXPECT_EQ(g(0, "Group_ID").toString(), s_("M1"));
    EXPECT_EQ(g(0, "Job_ID").toString(), s_("W2"));
    EXPECT_EQ(g(0, "Job_Index").toInt(), w2);
    EXPECT_EQ(g(0, "Task_Index").toInt(), 1);
    EXPECT_EQ(g(0, "SetupTime").toLongLong(), 3600) << "the operation's processing seconds";
    EXPECT_EQ(g(0, "Waiting_Time").toInt(), 0);
    EXPECT_EQ(g(1, "Job_ID").toString(), s_("W1"));
    EXPECT_EQ(g(1, "Oper_StartTime").toLongLong(), late);
    EXPECT_EQ(g(1, "Oper_CompTime").toLongLong(), late + 100);
    EXPECT_EQ(g(1, "Oper_StartDate").toString(), formatted(late));
    EXPECT_EQ(g(1, "Oper_CompDate").toString(), formatted(late + 100));
    // The export's due text must match the text of row 1 in the table it built.
    EXPECT_EQ(g(1, "Due_Date").toString(), s.GroupScheduleTable.text(1, GroupScheduleColumn::DueText));
    // W1's first operation takes RunTime 3480 here as seconds, not as the 58 minutes written to
    // the routings.
    EXPECT_EQ(g(1, "SetupTime").toLongLong(), 3480);

    RecordSet orders = rows(QStringLiteral("SELECT Start_Time FROM Scheduled_Orders WHERE Job_ID = 'W1'"));
    EXPECT_EQ(orders.value(0, 0).toString(), iso(late));
}

TEST_F(ScheduleExportTest, AFailedExportLeavesThePreviousExportInPlace)
{
    ASSERT_TRUE(ExportScheduleToAccess(s));
    // The counts left by a good export serve as the baseline.
    const int orders = temp.count(QStringLiteral("Scheduled_Orders"));
    const int routings = temp.count(QStringLiteral("Scheduled_Routings"));
    const int groups = temp.count(QStringLiteral("Scheduled_Groups"));

    // A required resource that does not exist fails the routings step, after Misc and
    // the orders were already rewritten.
    s.TotalFlowTime = 1.0f;
    // Index 99 names no resource.
    f.op(w1, 1).RequiredRes = {1, 99};
    EXPECT_FALSE(ExportScheduleToAccess(s));
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Orders")), orders);
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Routings")), routings);
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Groups")), groups);
    RecordSet misc = rows(QStringLiteral("SELECT Value FROM Misc WHERE RowNum = 2"));
    // 10740 and not 1.0: the Misc rewrite was rolled back together with the orders.
    EXPECT_DOUBLE_EQ(misc.value(0, 0).toDouble(), 10740.0);
    // No transaction is left open after the failure.
    EXPECT_EQ(db().transactionDepth(), 0);

    // A display order that names no job fails before anything is written.
    f.op(w1, 1).RequiredRes = {0};
    // 7 is neither w1 nor w2.
    s.JobDisplayOrder = {2, w2, 7};
    EXPECT_FALSE(ExportScheduleToAccess(s));
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Orders")), orders);
}

TEST_F(ScheduleExportTest, TheMenuCommandReportsEachOutcomeOnce)
{
    s.ScheduleAvailable = TruthFalse;
    SaveOutputInAccessCommand(s);
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Schedule not available")});

    s.ScheduleAvailable = TruthTrue;
    ui.messages.clear();
    SaveOutputInAccessCommand(s);
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Schedule saved successfully")});
    // Every busy call was undone, and at least one was made.
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_GT(ui.busyCalls, 0);

    temp.exec(QStringLiteral("DROP TABLE Scheduled_Groups"));
    ui.messages.clear();
    SaveOutputInAccessCommand(s);
    // The database's error follows the failure text after CRLF.
    EXPECT_EQ(ui.messageTexts(),
              QStringList{s_("Failed to save schedule\r\nno such table: Scheduled_Groups")});
    // The orders written before the groups step failed were rolled back, so the count is still 2.
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Orders")), 2);

    temp.exec(QStringLiteral("DROP TABLE Scheduled_Orders"));
    ui.messages.clear();
    SaveOutputInAccessCommand(s);
    // Without Scheduled_Orders the command reports that the function is unavailable instead of a
    // failed save.
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Function unavailable in this version")});
}

// Quantities 0 and 1 give plain items, any other the item, ";" and the quantity; a
// quantity list shorter than the resource list fails the export.
TEST_F(ScheduleExportTest, QuantitiesOtherThanZeroAndOneFollowTheirItems)
{
    // A third resource, added after M1 and M2, shows as "3".
    const int c = f.addResource(s_("C"));
    f.op(w2, 1).RequiredRes = {3, c, m2, m1};
    // C has quantity 1 and is written plain, M2 has quantity 2 and gives "2;2", and M1 has
    // quantity 1.5 and gives "1;1.5".
    f.op(w2, 1).RequiredQty = {0.0f, 1.0f, 2.0f, 1.5f};
    ASSERT_TRUE(ExportScheduleToAccess(s));
    RecordSet lists = rows(QStringLiteral("SELECT Resources, Resources_Text FROM Scheduled_Routings "
                                          "WHERE Job_ID = 'W2'"));
    ASSERT_EQ(lists.rowCount(), 1);
    EXPECT_EQ(lists.value(0, 0).toString(), s_("3,2;2,1;1.5"));
    EXPECT_EQ(lists.value(0, 1).toString(), s_("C,M2;2,M1;1.5"));

    // Two quantities for three resources.
    f.op(w2, 1).RequiredQty = {0.0f, 0.0f, 2.0f};
    EXPECT_FALSE(ExportScheduleToAccess(s)) << "a quantity list too short";
}

// A table that gets no rows is emptied, and a column it lacks is never asked for: the
// columns matter only to the rows written.
TEST_F(ScheduleExportTest, ATableThatGetsNoRowsIsEmptiedWhateverColumnsItLacks)
{
    ASSERT_TRUE(ExportScheduleToAccess(s));
    ASSERT_EQ(temp.count(QStringLiteral("Scheduled_Groups")), 2);

    // No resource of the group schedule: its table gets no rows.
    temp.exec(QStringLiteral("ALTER TABLE Scheduled_Groups DROP COLUMN SetupTime"));
    f.resource(m1).InGroupSchedule = TruthFalse;
    // Zero rows, the same column count.
    s.GroupScheduleTable.redim(0, s.GroupScheduleTable.columnCount(), false); // as a new run leaves it
    // On a failure the database's reason is printed.
    EXPECT_TRUE(ExportScheduleToAccess(s)) << db().failureReason().toStdString();
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Groups")), 0);
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Orders")), 2);
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Routings")), 3);

    // No job at all: none of the three tables gets rows.
    temp.exec(QStringLiteral("ALTER TABLE Scheduled_Orders DROP COLUMN Revenue"));
    temp.exec(QStringLiteral("ALTER TABLE Scheduled_Routings DROP COLUMN Resources_Text"));
    // A display order of count 0 names no job.
    s.JobCount = 0;
    s.JobDisplayOrder = {0};
    EXPECT_TRUE(ExportScheduleToAccess(s)) << db().failureReason().toStdString();
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Orders")), 0);
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Routings")), 0);
    EXPECT_EQ(temp.count(QStringLiteral("Scheduled_Groups")), 0);
}

} // namespace
