// Writing one work order to the input database: its Jobs row and TASKS rows replaced
// in one transaction, the other work orders untouched, the ID always bound.
#include "data/WorkOrderFileSaving.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "support/FakeUi.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace Row = JobHeaderRow;
namespace Op = OperationColumn;

// Each test starts from a temporary database filled with the small shop and opened into the
// program state, with a fake UI that records every message the save shows.
struct FileSaving : ::testing::Test
{
    TempDatabase db;
    ProgramState s;
    FakeUi ui;
    // The header grid has one row per header field, and workOrder writes each value into column 1.
    GridTable header{Row::Count, JobHeaderColumn::Count};
    // Starts with no operation rows; workOrder replaces the whole grid.
    GridTable routing{0, Op::Count};

    FileSaving()
    {
        ui.attachTo(s);
        fillSmallShop(db);
        EXPECT_TRUE(db.openIn(s));
    }
    // Only the routing is rebuilt, so header rows not set here keep what an earlier call or test
    // step put there; e.g. ops 3 gives task numbers 10, 20 and 30, each with batch size 1 and
    // batch type 0.
    void workOrder(const QString& id, int ops)
    {
        header.setValue(Row::Name, 1, QStringLiteral("Name"));
        header.setValue(Row::Id, 1, id);
        header.setValue(Row::Select, 1, 1);
        header.setValue(Row::Priority, 1, 3);
        header.setValue(Row::Penalty, 1, 0);
        header.setValue(Row::Qty, 1, 4);
        routing = GridTable(ops, Op::Count);
        for (int r = 0; r < ops; ++r) {
            routing.setValue(r, Op::TaskNum, 10 * (r + 1));
            routing.setValue(r, Op::BatchSize, 1);
            routing.setValue(r, Op::BatchType, 0);
        }
    }
    // A failed query is reported with its SQL and yields an empty RecordSet, so the counts that
    // follow read 0 instead of stopping the test.
    RecordSet rows(const QString& sql, const QVariantList& values = {})
    {
        auto rs = s.InputDbConnection->select(sql, values);
        EXPECT_TRUE(rs.has_value()) << sql.toStdString();
        return rs.value_or(RecordSet());
    }
    // The ID is bound as a parameter, so IDs holding quotes are compared exactly; only the table
    // name is pasted into the SQL, and only fixed names are passed.
    int count(const char* table, const QString& id)
    {
        return rows(QStringLiteral("SELECT * FROM ") + QLatin1String(table) +
                        QStringLiteral(" WHERE Job_ID = ?"),
                    {id})
            .rowCount();
    }
};

} // namespace

TEST_F(FileSaving, ReplacesOnlyThisWorkOrdersRows)
{
    // Stored with two operations, saved with three; a new one is added.
    struct Case
    {
        const char* id;
        int ops;
    } const cases[] = {{"WO-B", 3}, {"WO-B", 1}, {"WO-NEW", 2}};
    // The cases share one database in sequence: WO-B grows to three operations and then shrinks to
    // one, so TASKS rows beyond the saved routing must be deleted, not kept; WO-NEW had no rows
    // before and gets one Jobs row and two TASKS rows.
    for (const Case& c : cases) {
        // Cleared so that lastMessage can only come from this case's save.
        ui.messages.clear();
        workOrder(QLatin1String(c.id), c.ops);
        EXPECT_TRUE(SaveToAccessFile(s, header, routing));
        EXPECT_EQ(ui.lastMessage(), QStringLiteral("Project data saved to Access file"));
        EXPECT_EQ(count("Jobs", QLatin1String(c.id)), 1) << c.id;
        EXPECT_EQ(count("TASKS", QLatin1String(c.id)), c.ops) << c.id;
    }
    // The remaining small-shop work orders keep their one Jobs row and two TASKS rows each.
    for (const char* other : {"WO-A", "WO-C", "WO-D", "WO-E"}) {
        EXPECT_EQ(count("Jobs", QLatin1String(other)), 1) << other;
        EXPECT_EQ(count("TASKS", QLatin1String(other)), 2) << other;
    }
}

TEST_F(FileSaving, IdsWithQuotesAndOtherLetterCaseMatchExactly)
{
    // This ID differs from WO-B only in letter case and must survive the WO-B save, so the
    // deletion matches IDs case-sensitively.
    db.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID")}, {QStringLiteral("wo-b")});
    // If the second ID were pasted into the SQL instead of bound, its quotes would end the literal
    // and make the WHERE clause true for every row.
    for (const QString& id :
         {QStringLiteral("O'Brien"), QStringLiteral("x' OR '1'='1"), QStringLiteral("WO-B")}) {
        workOrder(id, 1);
        ASSERT_TRUE(SaveToAccessFile(s, header, routing));
        EXPECT_EQ(count("Jobs", id), 1);
        EXPECT_EQ(count("TASKS", id), 1);
    }
    EXPECT_EQ(count("Jobs", QStringLiteral("wo-b")), 1);
    // Eight Jobs rows: the five small-shop work orders, the wo-b row and the two new IDs, with
    // WO-B's save replacing its own row.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Jobs")).rowCount(), 8);
    // WO-A's two operations show that no TASKS row of another ID was touched.
    EXPECT_EQ(count("TASKS", QStringLiteral("WO-A")), 2);
}

TEST_F(FileSaving, ValuesAreWrittenAsTheColumnsSay)
{
    workOrder(QStringLiteral("WO-X"), 2);
    // A priority that is not a number is written as 1, as checked below.
    header.setValue(Row::Priority, 1, QStringLiteral("high"));
    header.setValue(Row::Select, 1, 0);
    // Typed in month/day/year 12-hour form and stored as year-month-day 24-hour text.
    header.setValue(Row::DueDate, 1, QStringLiteral("01/20/27 04:00 PM"));
    header.setValue(Row::SalesOrder, 1, QStringLiteral("SO-1"));
    header.setValue(Row::Revenue, 1, 900);
    // Setup time 0 stays 0, a negative cycle time is written as 0, and a zero quantity for setup
    // is left Null while 5 is stored as 5.
    routing.setValue(0, Op::SetupTime, 0);
    routing.setValue(0, Op::CycleTime, -2);
    routing.setValue(0, Op::QtyForSetup, 0);
    // The spaces are trimmed before writing, and the trimmed text also replaces the grid cell.
    routing.setValue(0, Op::ResRqmt, QStringLiteral("  M1 "));
    routing.setValue(0, Op::ExtPreced, QStringLiteral(" OTHER-10 "));
    // Only the second operation has predecessors; the first operation's blank cell is stored as
    // Null.
    routing.setValue(1, Op::Predecessors, QStringLiteral("10,20"));
    routing.setValue(1, Op::SameResource, -1);
    routing.setValue(1, Op::QtyForSetup, 5);
    // With both columns marked absent, Sales_Order and Revenue stay Null although the header holds
    // values; Release_Date was never set and is Null too.
    s.HasSalesOrderColumn = TruthFalse;
    s.HasRevenueColumn = TruthFalse;
    ASSERT_TRUE(SaveToAccessFile(s, header, routing));

    const RecordSet job = rows(QStringLiteral("SELECT * FROM Jobs WHERE Job_ID = 'WO-X'"));
    ASSERT_EQ(job.rowCount(), 1);
    EXPECT_EQ(job.value(0, QStringLiteral("Priority")).toDouble(), 1.0);
    EXPECT_EQ(job.value(0, QStringLiteral("Select")).toInt(), 0);
    EXPECT_TRUE(job.isNull(0, QStringLiteral("Release_Date")));
    EXPECT_EQ(job.value(0, QStringLiteral("Due_Date")).toString(), QStringLiteral("2027-01-20 16:00:00"));
    EXPECT_TRUE(job.isNull(0, QStringLiteral("Sales_Order")));
    EXPECT_TRUE(job.isNull(0, QStringLiteral("Revenue")));

    const RecordSet tasks =
        rows(QStringLiteral("SELECT * FROM TASKS WHERE Job_ID = 'WO-X' ORDER BY Task_Num"));
    ASSERT_EQ(tasks.rowCount(), 2);
    EXPECT_EQ(tasks.value(0, QStringLiteral("SetupTime")).toDouble(), 0.0);
    EXPECT_EQ(tasks.value(0, QStringLiteral("CycleTime")).toDouble(), 0.0);
    EXPECT_TRUE(tasks.isNull(0, QStringLiteral("QtyForSetup")));
    EXPECT_EQ(tasks.value(0, QStringLiteral("ResRqmts")).toString(), QStringLiteral("M1"));
    EXPECT_EQ(routing.text(0, Op::ResRqmt), QStringLiteral("M1"));
    EXPECT_EQ(tasks.value(0, QStringLiteral("External_Preced")).toString(), QStringLiteral("OTHER-10"));
    EXPECT_TRUE(tasks.isNull(0, QStringLiteral("Preceded_By")));
    EXPECT_EQ(tasks.value(1, QStringLiteral("Preceded_By")).toString(), QStringLiteral("10,20"));
    EXPECT_EQ(tasks.value(1, QStringLiteral("SameResource")).toInt(), -1);
    EXPECT_EQ(tasks.value(1, QStringLiteral("QtyForSetup")).toDouble(), 5.0);

    // With the loaded columns, sales order and revenue are written too.
    s.HasSalesOrderColumn = TruthTrue;
    s.HasRevenueColumn = TruthTrue;
    // Saving the same ID again replaces its row, and this time both fields are written.
    ASSERT_TRUE(SaveToAccessFile(s, header, routing));
    const RecordSet again = rows(QStringLiteral("SELECT * FROM Jobs WHERE Job_ID = 'WO-X'"));
    EXPECT_EQ(again.value(0, QStringLiteral("Sales_Order")).toString(), QStringLiteral("SO-1"));
    EXPECT_EQ(again.value(0, QStringLiteral("Revenue")).toDouble(), 900.0);
}

TEST_F(FileSaving, AFailedWriteLeavesTheDatabaseAsItWas)
{
    workOrder(QStringLiteral("WO-B"), 3);
    // A task number the field cannot take fails the write after the deletions ran.
    routing.setValue(2, Op::TaskNum, QStringLiteral("ten"));
    // The save still returns true; the failure shows only in the message, and the rollback
    // restores WO-B's one Jobs row and two TASKS rows.
    EXPECT_TRUE(SaveToAccessFile(s, header, routing));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error: Job WO-B not saved to file"));
    EXPECT_EQ(count("Jobs", QStringLiteral("WO-B")), 1);
    EXPECT_EQ(count("TASKS", QStringLiteral("WO-B")), 2);
    // Depth 0 means the failed transaction was closed, not left open.
    EXPECT_EQ(s.InputDbConnection->transactionDepth(), 0);

    s.InputDbConnection->close();
    // With the connection closed the save returns false, and the message gives the cause after a
    // CRLF.
    EXPECT_FALSE(SaveToAccessFile(s, header, routing));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("ERROR in querying for saving\r\nNo input database is open"));
}
