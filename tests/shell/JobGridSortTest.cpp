/*
 * Tests sorting the job grid by a clicked header and by priority, the compare kind each compare
 * code selects, and releasing operation rows from a list of work order ends. A helper builds a
 * GridTable of jobs from tuples, and another reads the RowIndex column back. Each sort is
 * therefore checked as the order of the original row numbers 1 to 4.
 */
#include "shell/JobGridSort.h"
#include "common/TableColumns.h"
#include "shell/OperationRows.h"

#include <gtest/gtest.h>

namespace {
// Rows: Row Index, select flag, priority, due date text, ID.
GridTable jobs(const std::vector<std::tuple<int, int, double, QString, QString>>& rows)
{
    // Only five of the JobColumn::Count columns get values; the rest stay as the table starts
    // them.
    GridTable t(int(rows.size()), JobColumn::Count);
    for (int r = 0; r < int(rows.size()); ++r) {
        const auto& [index, select, priority, due, id] = rows[r];
        t.setValue(r, JobColumn::RowIndex, index);
        t.setValue(r, JobColumn::Id, id);
        t.setValue(r, JobColumn::Select, select);
        t.setValue(r, JobColumn::Priority, priority);
        t.setValue(r, JobColumn::DueDate, due);
    }
    return t;
}

std::vector<int> rowIndices(const GridTable& t)
{
    std::vector<int> out;
    for (int r = 0; r < t.rowCount(); ++r)
        out.push_back(t.value(r, JobColumn::RowIndex).toInt());
    return out;
}

GridTable sample()
{
    // Rows 2 and 3 are selected (-1) and rows 1 and 4 are not; this split decides which rows lead
    // in the header sorts.
    return jobs({{1, 0, 5, "03/01/24", "WO-C"},
                 {2, -1, 9, "01/15/24", "WO-A"},
                 {3, -1, 2, "12/31/23", "WO-B"},
                 {4, 0, 1, "02/01/24", "WO-D"}});
}
} // namespace

TEST(JobGridSort, SelectedRowsStayFirstInBothOrders)
{
    GridTable t = sample();
    // Descending priority within each group: selected 2 (9) before 3 (2), then unselected 1 (5)
    // before 4 (1).
    ASSERT_TRUE(sortJobTableByHeader(t, JobColumn::Priority, 1, false)); // priority descending
    EXPECT_EQ(rowIndices(t), (std::vector<int>{2, 3, 1, 4}));
    // Ascending: selected 3 (2), 2 (9), then unselected 4 (1), 1 (5).
    ASSERT_TRUE(sortJobTableByHeader(t, JobColumn::Priority, 0, false));
    EXPECT_EQ(rowIndices(t), (std::vector<int>{3, 2, 4, 1}));
    // As text, "01/15/24" would come before "12/31/23"; read as dates, 12/31/23 is earlier, so row
    // 3 stays ahead of row 2, and 02/01/24 keeps row 4 ahead of row 1.
    ASSERT_TRUE(sortJobTableByHeader(t, JobColumn::DueDate, 0, false)); // dates compare as dates
    EXPECT_EQ(rowIndices(t), (std::vector<int>{3, 2, 4, 1}));
    // Descending IDs: WO-B before WO-A among the selected, WO-D before WO-C among the rest, which
    // is the same order again.
    ASSERT_TRUE(sortJobTableByHeader(t, JobColumn::Id, 1, false)); // text
    EXPECT_EQ(rowIndices(t), (std::vector<int>{3, 2, 4, 1}));
}

TEST(JobGridSort, SelectHeaderSortsAlone)
{
    GridTable t = sample();
    ASSERT_TRUE(sortJobTableByHeader(t, JobColumn::Select, 1, false)); // unselected (0) first when descending
    // Descending puts 0 above -1, so rows 1 and 4 come first; within each value the rows keep
    // their previous order.
    EXPECT_EQ(rowIndices(t), (std::vector<int>{1, 4, 2, 3}));
    ASSERT_TRUE(sortJobTableByHeader(t, JobColumn::Select, 0, false));
    // Ascending puts -1 first: rows 2 and 3, then 1 and 4.
    EXPECT_EQ(rowIndices(t), (std::vector<int>{2, 3, 1, 4}));
}

TEST(JobGridSort, RowIndexRevenueAndOutsideColumnsDoNotSort)
{
    GridTable t = sample();
    // Count and -1 lie outside the columns, and RowIndex and Revenue refuse to sort; every call
    // returns false and the table keeps its order.
    for (int column : {JobColumn::RowIndex, JobColumn::Revenue, JobColumn::Count, -1})
        EXPECT_FALSE(sortJobTableByHeader(t, column, 1, false)) << column;
    EXPECT_EQ(rowIndices(t), (std::vector<int>{1, 2, 3, 4}));
}

TEST(JobGridSort, ByPrioritySelectedFirst)
{
    GridTable t = sample();
    sortJobTableByPriority(t, false);
    // Gives the same order as an ascending Priority header sort, with the selected rows first.
    EXPECT_EQ(rowIndices(t), (std::vector<int>{3, 2, 4, 1}));
}

TEST(JobGridSort, CompareCodes)
{
    // Codes 6 and 8 both compare as numbers, 4 as a date-time and 9 as text.
    EXPECT_EQ(compareForCode(4), GridTable::Compare::DateTime);
    EXPECT_EQ(compareForCode(6), GridTable::Compare::Number);
    EXPECT_EQ(compareForCode(8), GridTable::Compare::Number);
    EXPECT_EQ(compareForCode(9), GridTable::Compare::Text);
    EXPECT_EQ(jobColumnCompareCode(JobColumn::Splits), 4); // Splits sorts as a date, as designed
    EXPECT_EQ(jobColumnCompareCode(JobColumn::SalesOrder), 8);
    EXPECT_EQ(jobColumnCompareCode(JobColumn::Customer), 9);
}

TEST(OperationRows, OnlyOperationIsKeptAndLaterEndsShift)
{
    // Work order 1 has rows 0..2, work order 2 row 3, work order 3 rows 4..5.
    std::vector<int> ends{0, 3, 4, 6};
    EXPECT_FALSE(releaseOperationRow(ends, 3)); // the only operation of work order 2
    EXPECT_EQ(ends, (std::vector<int>{0, 3, 4, 6}));
    // Row 1 is one of rows 0 to 2 of work order 1, so it goes, and every end from work order 1
    // onward drops by one.
    EXPECT_TRUE(releaseOperationRow(ends, 1)); // one of three
    EXPECT_EQ(ends, (std::vector<int>{0, 2, 3, 5}));
    // Work order 3 now spans rows 3 and 4 (ends 3 to 5); row 4 goes and only the last end drops.
    EXPECT_TRUE(releaseOperationRow(ends, 4)); // last work order
    EXPECT_EQ(ends, (std::vector<int>{0, 2, 3, 4}));
    // Row 4 now equals the last end, so it lies past every work order.
    EXPECT_FALSE(releaseOperationRow(ends, 4)); // beyond every work order
    EXPECT_FALSE(releaseOperationRow(ends, -1));
    std::vector<int> none{0};
    // A list holding only the 0 start has no work orders, so no row can be released.
    EXPECT_FALSE(releaseOperationRow(none, 0));
}
