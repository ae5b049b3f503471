// The tables behind the work-order editor, without windows: the header of a work order,
// its routing rows, the blank work order, transfer batches and the list searches.
#include "model/WorkOrderTables.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"

#include <gtest/gtest.h>

namespace {

namespace Row = JobHeaderRow;
namespace Op = OperationColumn;

// Three work orders numbered 1..3 with 2, 0 and 3 operations; JobTable holds them in the
// order 3, 1, 2 (as a sort by priority may leave them).
struct Tables : ::testing::Test
{
    ProgramState s;
    Tables()
    {
        // Row r holds work-order number numbers[r] and Id ids[r]. Select is -1 for C and A and 0
        // for B, so B is the only unselected order.
        s.JobTable = GridTable(3, JobColumn::Count);
        const int numbers[] = {3, 1, 2};
        const char* ids[] = {"C", "A", "B"};
        for (int r = 0; r < 3; ++r) {
            s.JobTable.setValue(r, JobColumn::RowIndex, numbers[r]);
            s.JobTable.setValue(r, JobColumn::Id, QLatin1String(ids[r]));
            s.JobTable.setValue(r, JobColumn::Select, r == 2 ? 0 : -1);
        }
        // Indexed by work-order number: number n owns OperationTable rows JobOpRowEnds[n-1] up to,
        // but not including, JobOpRowEnds[n]. So number 1 owns rows 0–1, number 2 owns none and
        // number 3 owns rows 2–4, as owner shows.
        s.JobOpRowEnds = {0, 2, 2, 5};
        s.OperationTable = GridTable(5, Op::Count);
        const char* owner[] = {"A", "A", "C", "C", "C"};
        for (int r = 0; r < 5; ++r) {
            s.OperationTable.setValue(r, Op::JobId, QLatin1String(owner[r]));
            s.OperationTable.setValue(r, Op::TaskNum, 10 * (r + 1));
        }
    }
};

} // namespace

// Captions sit in column 0 and fillJobHeader copies a JobTable row into column 1. A's Select of -1
// shows as 1. Rows 3 and -1 lie outside JobTable's three rows and are refused.
TEST_F(Tables, HeaderShowsTheRowWithSelectAsItsAbsoluteValue)
{
    GridTable h = jobHeaderTable(s);
    EXPECT_EQ(h.rowCount(), Row::Count);
    EXPECT_EQ(h.text(Row::Demand, 0), QStringLiteral("Demand"));
    EXPECT_EQ(h.text(Row::Revenue, 0), QStringLiteral("Revenue"));
    s.JobTable.setValue(1, JobColumn::Revenue, 250.5);
    s.JobTable.setValue(1, JobColumn::Customer, QStringLiteral("Acme"));
    ASSERT_TRUE(fillJobHeader(h, s.JobTable, 1));
    EXPECT_EQ(h.text(Row::Id, 1), QStringLiteral("A"));
    EXPECT_EQ(h.number(Row::Select, 1), 1);
    EXPECT_EQ(h.number(Row::Revenue, 1), 250.5);
    EXPECT_EQ(h.text(Row::Customer, 1), QStringLiteral("Acme"));
    ASSERT_TRUE(fillJobHeader(h, s.JobTable, 2));
    EXPECT_EQ(h.number(Row::Select, 1), 0);
    EXPECT_FALSE(fillJobHeader(h, s.JobTable, 3));
    EXPECT_FALSE(fillJobHeader(h, s.JobTable, -1));
}

// Number 3 at row 0 yields TaskNums 30, 40 and 50 from OperationTable rows 2–4. Number 2 yields an
// empty routing. An unknown number (4 or 0) or a row outside JobTable (7) fails.
TEST_F(Tables, RoutingRowsComeFromTheWorkOrdersRangeOnly)
{
    struct Case
    {
        int jobNum, jobRow;
        bool ok;
        std::vector<int> tasks;
    } const cases[] = {
        {3, 0, true, {30, 40, 50}}, {1, 1, true, {10, 20}}, {2, 2, true, {}},
        {4, 0, false, {}},          {0, 0, false, {}},      {1, 7, false, {}},
    };
    for (const Case& c : cases) {
        GridTable routing(1, Op::Count);
        routing.setValue(0, Op::TaskNum, 999);
        EXPECT_EQ(readRouting(s, c.jobNum, c.jobRow, routing), c.ok) << c.jobNum;
        if (!c.ok) {
            // A refused read must leave the destination untouched, so the sentinel 999 survives.
            EXPECT_EQ(routing.number(0, Op::TaskNum), 999) << "left as it was";
            continue;
        }
        ASSERT_EQ(routing.rowCount(), int(c.tasks.size()));
        for (int r = 0; r < routing.rowCount(); ++r) {
            EXPECT_EQ(routing.number(r, Op::TaskNum), c.tasks[r]);
            // An empty description becomes empty text.
            EXPECT_FALSE(routing.value(r, Op::TaskDesc).isNull());
        }
    }
    // A range that runs past the operations is refused rather than read short.
    s.JobOpRowEnds = {0, 2, 2, 9};
    GridTable routing;
    // JobOpRowEnds[3] is 9, but only five operation rows exist.
    EXPECT_FALSE(readRouting(s, 3, 0, routing));
}

TEST_F(Tables, BlankWorkOrderAndItsDefaults)
{
    const GridTable r = blankRouting();
    ASSERT_EQ(r.rowCount(), 15);
    EXPECT_EQ(r.columnCount(), Op::Count);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(r.number(i, Op::TaskNum), 10 * (i + 1));
        EXPECT_EQ(r.number(i, Op::BatchSize), 1);
        EXPECT_EQ(r.number(i, Op::BatchType), 0);
        EXPECT_TRUE(r.value(i, Op::ResRqmt).isNull());
    }
    GridTable h = jobHeaderTable(s);
    fillJobHeader(h, s.JobTable, 0);
    h.setValue(Row::Name, 1, QStringLiteral("Kept"));
    // The name typed in is kept and the Id copied from row 0 is cleared. ReleaseDate takes only
    // the date: 15:30 on that day becomes midnight.
    applyNewJobDefaults(h, toSerial(2027, 3, 1, 15, 30));
    EXPECT_EQ(h.text(Row::Name, 1), QStringLiteral("Kept"));
    EXPECT_EQ(h.text(Row::Id, 1), QString());
    EXPECT_EQ(h.value(Row::ReleaseDate, 1).toDateTime(), fromSerial(toSerial(2027, 3, 1)));
}

TEST_F(Tables, BatchSizeReadsTheLeadingNumberHalfToEven)
{
    // "2.5" rounds half to even to 2, and "3.5" rounds to 4. "0.5" rounds to 0 and, like "0",
    // "-3", text without a leading number and empty text, gives 1. " 12 pcs" skips the blank and
    // stops at the first non-digit.
    const std::pair<const char*, int> cases[] = {{"7", 7},   {" 12 pcs", 12}, {"2.5", 2},
                                                 {"3.5", 4}, {"0.5", 1},      {"0", 1},
                                                 {"-3", 1},  {"abc", 1},      {"", 1}};
    for (const auto& [text, n] : cases)
        EXPECT_EQ(batchSizeFromText(QLatin1String(text)), n) << text;
}

TEST_F(Tables, TransferBatchLeavesBatchTypeTwo)
{
    GridTable ops(4, Op::Count);
    const QVariant types[] = {QVariant(), 0, 1, 2};
    for (int r = 0; r < 4; ++r) {
        ops.setValue(r, Op::BatchType, types[r]);
        ops.setValue(r, Op::BatchSize, 3);
    }
    // Rows whose BatchType is unset, 0 or 1 take size 6 and type 1. The type-2 row keeps its size
    // 3.
    applyTransferBatch(ops, 6);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(ops.number(r, Op::BatchSize), 6) << r;
        EXPECT_EQ(ops.number(r, Op::BatchType), 1) << r;
    }
    EXPECT_EQ(ops.number(3, Op::BatchSize), 3);
    EXPECT_EQ(ops.number(3, Op::BatchType), 2);
}

TEST_F(Tables, ListOrdersAndSearchesCompareExactly)
{
    s.JobTable.setValue(0, JobColumn::Id, QStringLiteral("ab"));
    // The list is ordered by Id with exact comparison, so upper-case "A" and "B" come before "ab".
    fillJobLocateTable(s);
    GridTable& l = s.JobLocateTable;
    auto ids = [&] {
        QStringList out;
        for (int r = 0; r < l.rowCount(); ++r)
            out << l.text(r, JobLocateColumn::WorkOrderId);
        return out;
    };
    EXPECT_EQ(ids(), (QStringList{"A", "B", "ab"}));
    // Searches are case-sensitive: "AB" misses "ab", the prefix "a" matches only row 2, and an
    // empty prefix matches the first row. Number 3 belongs to the order renamed "ab".
    EXPECT_EQ(findLocateId(l, QStringLiteral("ab")), 2);
    EXPECT_EQ(findLocateId(l, QStringLiteral("AB")), -1);
    EXPECT_EQ(findLocatePrefix(l, QStringLiteral("a")), 2);
    EXPECT_EQ(findLocatePrefix(l, QString()), 0);
    EXPECT_EQ(findLocatePrefix(l, QStringLiteral("C")), -1);
    EXPECT_EQ(findLocateNumber(l, 3), 2);
    // B (Select 0) moves after the two selected orders, and A stays before ab.
    sortLocateBySelect(l); // B is the unselected one
    EXPECT_EQ(ids(), (QStringList{"A", "ab", "B"}));
    sortLocateByNumber(l);
    EXPECT_EQ(ids(), (QStringList{"A", "B", "ab"}));
    // The lookup is by the RowIndex column: number 2 is in JobTable row 2, and an unknown number
    // gives -1.
    EXPECT_EQ(jobRowOfNumber(s.JobTable, 2), 2);
    EXPECT_EQ(jobRowOfNumber(s.JobTable, 9), -1);
}
