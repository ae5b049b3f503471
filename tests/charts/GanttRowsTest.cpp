// The Gantt chart's rows: the copied sequence, the row list built collapsed, expanding
// and collapsing in place, the row under a y, and the rebuild after a re-plan.
#include "charts/GanttRows.h"
#include "GanttSchedule.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

// Jobs C (2 operations), B (none) and A (3 operations) in sequence C, B, A.
struct GanttRowsTest : ::testing::Test
{
    // fx writes its jobs into s before the constructor body runs, since members initialise in
    // declaration order, and list is then filled from s.
    ProgramState s;
    ScheduleFixture fx{s};
    GanttRowList list;
    int a = 0, b = 0, c = 0;

    GanttRowsTest()
    {
        a = fx.addJob(QStringLiteral("A"));
        b = fx.addJob(QStringLiteral("B"));
        c = fx.addJob(QStringLiteral("C"));
        for (int k = 0; k < 3; ++k)
            fx.addOperation(a, {});
        for (int k = 0; k < 2; ++k)
            fx.addOperation(c, {});
        // The sequence leads with its count, then the job indices in chart order, so the chart
        // shows C, B, A.
        s.JobSequence = {3, c, b, a};
        CopyJobSeq(list, s);
        // BuildJobRowList starts every job collapsed, so each test begins from three rows, one per
        // position.
        EXPECT_TRUE(BuildJobRowList(list, s));
    }
};

TEST_F(GanttRowsTest, StartWithOneCollapsedRowPerJobInSequenceOrder)
{
    EXPECT_EQ(list.ChartJobOrder, (std::vector<int>{3, c, b, a}));
    EXPECT_EQ(list.ShownJobs, list.ChartJobOrder);
    EXPECT_EQ(list.ChartJobCount, 3);
    // Each pair is (JobPos, OpIndex): JobPos is a position in ChartJobOrder, not a job index, and
    // OpIndex 0 marks the job's own row.
    EXPECT_EQ(rowsOf(list), (Rows{{1, 0}, {2, 0}, {3, 0}}));
    // RowList[0] is no row: its JobPos carries the row count, which the toggles below keep up to
    // date.
    EXPECT_EQ(list.RowList[0].JobPos, 3);
    // The list holds 3 job rows, A's 3 and C's 2 operation rows, and slot 0.
    EXPECT_EQ(list.RowList.size(), 3u + 5u + 1u) << "room for every job expanded";
    // JobExpanded is indexed by position too, with slot 0 unused, so it has ChartJobCount + 1
    // entries.
    EXPECT_EQ(list.JobExpanded, (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(list.jobOfRow(1), c);
    EXPECT_EQ(list.jobOfRow(3), a);
    // jobOfRow gives no value for row 0 or for any row past RowCount.
    EXPECT_FALSE(list.jobOfRow(0));
    EXPECT_FALSE(list.jobOfRow(4));
}

TEST_F(GanttRowsTest, CopyFillsPositionsTheSequenceDoesNotHoldWithNoJob)
{
    s.JobSequence = {2, c, b};
    CopyJobSeq(list, s);
    // The copy keeps the chart's count of 3 rather than the sequence's 2, and pads the missing
    // position with 0.
    EXPECT_EQ(list.ChartJobOrder, (std::vector<int>{3, c, b, 0}));
    ASSERT_TRUE(BuildJobRowList(list, s));
    // A padded position yields a value of 0, which differs from the empty result for a row outside
    // the list.
    EXPECT_EQ(list.jobOfRow(3), 0) << "a row without a job";
}

TEST_F(GanttRowsTest, BuildRefusesAJobIndexOutsideTheRecords)
{
    // Job 9 lies past the three job records.
    list.ChartJobOrder = {2, c, 9};
    EXPECT_FALSE(BuildJobRowList(list, s));
    EXPECT_EQ(list.ChartJobCount, 3) << "the rows stay as they were";
    EXPECT_EQ(rowsOf(list), (Rows{{1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(GanttRowsTest, ExpandingAndCollapsingShiftRowsInPlace)
{
    // The buffer's address is kept to show later that expanding never reallocates.
    const GanttRow* storage = list.RowList.data();
    const Rows collapsed = rowsOf(list);

    ASSERT_TRUE(toggleJobRows(list, s, 3)); // the last job, A
    EXPECT_EQ(rowsOf(list), (Rows{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(list.JobExpanded[3], 1);
    // Inserting C's two operation rows after row 1 pushes B to row 4 and A to rows 5 to 8.
    ASSERT_TRUE(toggleJobRows(list, s, 1)); // the first job, C, moves A's rows down
    EXPECT_EQ(rowsOf(list), (Rows{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(list.RowList[0].JobPos, 8);
    EXPECT_EQ(list.RowList.data(), storage) << "every job expanded fits the list as sized";

    // Collapsing in reverse order undoes both expansions: C's rows go first, which brings A's job
    // row back to row 3.
    ASSERT_TRUE(toggleJobRows(list, s, 1));
    ASSERT_TRUE(toggleJobRows(list, s, 3));
    EXPECT_EQ(rowsOf(list), collapsed);
    EXPECT_EQ(list.RowList[0].JobPos, 3);
    EXPECT_EQ(list.JobExpanded, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(GanttRowsTest, AJobWithoutOperationsTogglesWithoutRows)
{
    // B's flag flips even though it has no operation rows to insert or remove.
    ASSERT_TRUE(toggleJobRows(list, s, 2)); // B
    EXPECT_EQ(list.JobExpanded[2], 1);
    EXPECT_EQ(rowsOf(list), (Rows{{1, 0}, {2, 0}, {3, 0}}));
    ASSERT_TRUE(toggleJobRows(list, s, 2));
    EXPECT_EQ(list.JobExpanded[2], 0);
    EXPECT_EQ(rowsOf(list), (Rows{{1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(GanttRowsTest, TogglingDoesNothingOnOperationRowsOrJobsWithoutAList)
{
    // With C expanded, rows 2 and 3 are C's operations, B is row 4 and A is row 5.
    ASSERT_TRUE(toggleJobRows(list, s, 1));
    const Rows expanded = rowsOf(list);
    EXPECT_FALSE(toggleJobRows(list, s, 2)) << "an operation row";
    EXPECT_FALSE(toggleJobRows(list, s, 0));
    EXPECT_FALSE(toggleJobRows(list, s, 99));
    // Each refusal below must leave the rows and A's flag untouched, as checked at the end.
    fx.job(a).OpList.clear();
    EXPECT_FALSE(toggleJobRows(list, s, 5)) << "a job whose operation list is missing";
    fx.job(a).OpList = {7}; // more than the job has
    EXPECT_FALSE(toggleJobRows(list, s, 5));
    // A's list is restored before the row-count check, so only RowCount makes that toggle fail.
    fx.job(a).OpList = {3, 1, 1, 1};
    const int rowCount = list.RowCount;
    list.RowCount = 50; // beyond the list
    EXPECT_FALSE(toggleJobRows(list, s, 1));
    list.RowCount = rowCount;
    EXPECT_EQ(rowsOf(list), expanded);
    EXPECT_EQ(list.JobExpanded[3], 0);
}

// rowAtY takes y, the row height, the first shown row and the row count. Rows start at y 500, so y
// 800 begins the second slot, and 500 + 300 × 6 counted from row 4 gives row 10, the last.
TEST(GanttRowAtY, CountsSlotsOf300FromTheTopOf500)
{
    const struct
    {
        double y;
        int firstRow;
        std::optional<int> row;
    } cases[] = {
        {500.0, 1, 1},
        {799.9, 1, 1},
        {800.0, 1, 2},
        {499.9, 1, std::nullopt},
        {-1e300, 1, {}},
        {500.0, 4, 4},
        {500.0 + 300 * 6, 4, 10},
        {500.0 + 300 * 7, 4, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowAtY(c.y, 300.0, c.firstRow, 10), c.row) << c.y << " from row " << c.firstRow;
    EXPECT_FALSE(rowAtY(1e300, 300.0, 1, 10));
    EXPECT_FALSE(rowAtY(600.0, 0.0, 1, 10)) << "no row height";
}

TEST_F(GanttRowsTest, UpdateAfterAJobMoveCollapsesEverything)
{
    ASSERT_TRUE(toggleJobRows(list, s, 1));
    // A moves to the front while C is still expanded.
    s.JobSequence = {3, a, c, b};
    CopyJobSeq(list, s);
    int firstRow = 2;
    // The flag 0 says the dragged job was collapsed: every row collapses and firstRow stays put.
    ASSERT_TRUE(UpdateJobOpnList(list, s, a, 0, firstRow));
    EXPECT_EQ(list.ShownJobs, (std::vector<int>{3, a, c, b}));
    EXPECT_EQ(rowsOf(list), (Rows{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(list.JobExpanded, (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(firstRow, 2) << "a collapsed drag leaves the first row";
}

TEST_F(GanttRowsTest, UpdateShowsAnExpandedDraggedJobFirstAndAloneExpanded)
{
    ASSERT_TRUE(toggleJobRows(list, s, 1)); // C expanded too: it collapses again
    // Row 5 is A's job row, after C's two operation rows and B.
    ASSERT_TRUE(toggleJobRows(list, s, 5)); // A, below C's rows and B
    s.JobSequence = {3, c, a, b};
    CopyJobSeq(list, s);
    int firstRow = 1;
    // With the flag 1 only A stays expanded, now at position 2, and firstRow moves to its row; 1 +
    // (1 + 3) + 1 gives the six rows.
    ASSERT_TRUE(UpdateJobOpnList(list, s, a, 1, firstRow));
    EXPECT_EQ(rowsOf(list), (Rows{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}}));
    EXPECT_EQ(list.JobExpanded, (std::vector<std::uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(firstRow, 2);
    EXPECT_EQ(list.RowList[0].JobPos, 6);
}

TEST_F(GanttRowsTest, UpdateFailsOnAShortOrderOrAJobThatIsNone)
{
    int firstRow = 1;
    EXPECT_FALSE(UpdateJobOpnList(list, s, 0, 1, firstRow)) << "no dragged job";
    list.ChartJobOrder = {2, c, b};
    // Two positions against three shown jobs.
    EXPECT_FALSE(UpdateJobOpnList(list, s, 0, 0, firstRow)) << "fewer jobs than shown";
    EXPECT_EQ(firstRow, 1);
}

} // namespace

namespace {

TEST_F(GanttRowsTest, LocateCountsTheRowsBeforeAShownJob)
{
    // shownPositionOf returns a job's position in the shown order, and 0 when the job is none or
    // not shown.
    EXPECT_EQ(shownPositionOf(list, a), 3);
    EXPECT_EQ(shownPositionOf(list, 0), 0) << "no job";
    EXPECT_EQ(shownPositionOf(list, 9), 0) << "not shown";
    EXPECT_EQ(rowsBeforePosition(list, s, 1), 0);
    EXPECT_EQ(rowsBeforePosition(list, s, 3), 2);
    ASSERT_TRUE(toggleJobRows(list, s, 1)); // C's two operations
    ASSERT_TRUE(toggleJobRows(list, s, 4)); // B: expanded without rows
    // The rows before position 3 are C's row, its two operations and B's row; the row after them
    // is A's own.
    EXPECT_EQ(rowsBeforePosition(list, s, 3), 1 + 2 + 1);
    EXPECT_EQ(list.RowList[std::size_t(*rowsBeforePosition(list, s, 3) + 1)].JobPos, 3) << "A's own row";
    EXPECT_FALSE(rowsBeforePosition(list, s, 9)) << "beyond the shown jobs";
}

TEST(GanttFullViewRowAtY, CountsTheShownJobsFromTheTopOfTheRows)
{
    const struct
    {
        double y;
        std::optional<int> position;
    } cases[] = {{99.9, {}}, {100.0, 1}, {100.0 + 150 * 0.99, 1}, {250.0, 2}, {100.0 + 150 * 3, {}},
                 {1e300, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(fullViewPositionAtY(c.y, 100.0, 150.0, 3), c.position) << c.y;
    EXPECT_FALSE(fullViewPositionAtY(200.0, 100.0, 0.0, 3)) << "no row height";
}

} // namespace
