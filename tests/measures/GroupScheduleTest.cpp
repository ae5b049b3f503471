/*
 * Tests BuildGroupSchedule. For each resource marked InGroupSchedule it lists every operation that
 * names the resource as eligible, as one row of a 12-column GroupScheduleTable. It also keeps a
 * per-resource start order in GroupScheduleOrder. The fixture starts at 08:00 with three
 * resources, and M1 and M3 are marked. A build succeeds only after finishRun().
 * EnsureGroupSchedule builds only when the table is empty and reports whether it then has rows.
 */
#include "measures/GroupSchedule.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

class GroupScheduleTest : public ::testing::Test
{
protected:
    ProgramState s;
    ScheduleFixture f{s};
    int m1 = 0, m2 = 0, m3 = 0;

    void SetUp() override
    {
        f.startAt(toSerial(2024, 3, 4, 8, 0));
        m1 = f.addResource("M1");
        m2 = f.addResource("M2");
        m3 = f.addResource("M3");
        f.resource(m1).InGroupSchedule = TruthTrue;
        f.resource(m3).InGroupSchedule = TruthTrue;
    }

    // Returns the operation's index within its job, 1 for the first. An empty eligible list books
    // nothing.
    int operation(int job, int taskNum, std::int64_t start, std::int64_t finish, std::vector<int> eligible)
    {
        OperationSpec wanted;
        wanted.TaskNum = taskNum;
        wanted.Description = QStringLiteral("Drill");
        wanted.OpStart = start;
        wanted.OpFinish = finish;
        wanted.Eligible = std::move(eligible);
        wanted.ResourcesUsed = QStringLiteral("M1");
        const int op = f.addOperation(job, wanted);
        if (!wanted.Eligible.empty()) // the run books it on its first candidate
            f.addTask(wanted.Eligible.front(), job, op, start, finish);
        return op;
    }

    // (job, operation) of every row, in table order.
    std::vector<std::pair<int, int>> rowOps() const
    {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < s.GroupScheduleTable.rowCount(); ++r)
            out.emplace_back(static_cast<int>(s.GroupScheduleTable.number(r, GroupScheduleColumn::Job)),
                             static_cast<int>(s.GroupScheduleTable.number(r, GroupScheduleColumn::Op)));
        return out;
    }
};

TEST_F(GroupScheduleTest, WithoutScheduleNothingChanges)
{
    const int j = f.addJob("A");
    operation(j, 10, 100, 200, {m1});
    const auto tasksBefore = f.resource(m1).TaskJob;
    // Without a finished run the build fails, leaving a zero-row table that still has 12 columns
    // and untouched task lists.
    EXPECT_FALSE(BuildGroupSchedule(s));
    EXPECT_TRUE(s.GroupScheduleTable.isEmpty());
    EXPECT_EQ(s.GroupScheduleTable.columnCount(), 12);
    EXPECT_EQ(f.resource(m1).TaskJob, tasksBefore);
}

TEST_F(GroupScheduleTest, NoMarkedResourceGivesAnEmptyTable)
{
    f.resource(m1).InGroupSchedule = TruthFalse;
    f.resource(m3).InGroupSchedule = TruthFalse;
    const int j = f.addJob("A");
    operation(j, 10, 100, 200, {m1, m2});
    f.finishRun();
    EXPECT_TRUE(BuildGroupSchedule(s));
    EXPECT_EQ(s.GroupScheduleTable.rowCount(), 0);
    EXPECT_EQ(s.GroupScheduleTable.columnCount(), 12);
    // The build succeeded with zero rows, and Ensure reports false because there are still no
    // rows.
    EXPECT_FALSE(EnsureGroupSchedule(s));
}

TEST_F(GroupScheduleTest, RowHoldsTheOperationUnderEachMarkedResource)
{
    const int j = f.addJob("WO-1", 0, 0, 86400.0 * 2);
    operation(j, 10, 100, 200, {m1, m2, m3});
    operation(j, 20, 300, 400, {}); // time-only: no row
    f.finishRun();
    // Rows follow the eligible list, not the booking. The task sits on M1 only, yet marked M3 gets
    // a row and unmarked M2 none.
    ASSERT_TRUE(BuildGroupSchedule(s));
    const GridTable& t = s.GroupScheduleTable;
    ASSERT_EQ(t.rowCount(), 2);
    // The due offset of 172800 s reads as two days after ScheduleStart.
    const QString due = s.showDateTime(s.ScheduleStart + 2.0);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(t.text(r, GroupScheduleColumn::JobId), "WO-1");
        EXPECT_EQ(t.text(r, GroupScheduleColumn::Task), "10 - 10 - Drill");
        EXPECT_EQ(t.number(r, GroupScheduleColumn::StartSeconds), 100);
        EXPECT_EQ(t.number(r, GroupScheduleColumn::FinishSeconds), 200);
        EXPECT_EQ(t.text(r, GroupScheduleColumn::ResourcesUsed), "M1");
        EXPECT_EQ(t.text(r, GroupScheduleColumn::DueText), due);
        EXPECT_EQ(t.number(r, GroupScheduleColumn::Job), j);
        EXPECT_EQ(t.number(r, GroupScheduleColumn::Op), 1);
        EXPECT_EQ(t.number(r, GroupScheduleColumn::WaitingTime), 0);
    }
    EXPECT_EQ(t.number(0, GroupScheduleColumn::Row), 1);
    EXPECT_EQ(t.number(0, GroupScheduleColumn::Resource), m1);
    EXPECT_EQ(t.text(0, GroupScheduleColumn::ResourceId), "M1");
    EXPECT_EQ(t.number(1, GroupScheduleColumn::Row), 2);
    EXPECT_EQ(t.number(1, GroupScheduleColumn::Resource), m3);
    EXPECT_EQ(t.text(1, GroupScheduleColumn::ResourceId), "M3");
}

TEST_F(GroupScheduleTest, JobWithoutDueDateShowsTheScheduleStart)
{
    const int j = f.addJob("A");
    operation(j, 10, 100, 200, {m1});
    f.finishRun();
    ASSERT_TRUE(BuildGroupSchedule(s));
    // A zero due date shows as the schedule start itself.
    EXPECT_EQ(s.GroupScheduleTable.text(0, GroupScheduleColumn::DueText), s.showDateTime(s.ScheduleStart));
}

TEST_F(GroupScheduleTest, RowsRunByResourceThenStartThenBuildOrder)
{
    const int a = f.addJob("A");
    const int b = f.addJob("B");
    operation(a, 10, 500, 600, {m3});
    operation(a, 20, 700, 800, {m1});
    operation(a, 30, 700, 900, {m1}); // same start as op 2: build order
    operation(b, 10, 100, 200, {m1});
    operation(b, 20, 700, 750, {m1}); // same start, later job
    f.finishRun();
    ASSERT_TRUE(BuildGroupSchedule(s));
    // M1's rows go by start, 100 then 700, and the three at 700 go by job then operation (a 2, a
    // 3, b 2). M3's row comes last.
    EXPECT_EQ(rowOps(), (std::vector<std::pair<int, int>>{{b, 1}, {a, 2}, {a, 3}, {b, 2}, {a, 1}}));

    // The start order is kept beside the task lists, which stay as the run left them.
    ASSERT_EQ(s.GroupScheduleOrder.size(), 4u);
    // There is one list per resource index 0 to 3. TaskJob and TaskOp begin with the count 4 and
    // stay in booking order.
    ASSERT_EQ(s.GroupScheduleOrder[m1].size(), 4u);
    EXPECT_EQ(s.GroupScheduleOrder[m1][0].Job, b);
    EXPECT_EQ(s.GroupScheduleOrder[m1][3].Op, 2);
    EXPECT_TRUE(s.GroupScheduleOrder[m2].empty());
    EXPECT_EQ(f.resource(m1).TaskJob, (std::vector<std::int32_t>{4, a, a, b, b}));
    EXPECT_EQ(f.resource(m1).TaskOp, (std::vector<int>{0, 2, 3, 1, 2}));
}

TEST_F(GroupScheduleTest, GrowsPastItsFirstSizeAndEndsWithTheWrittenRows)
{
    s.TotalOpCount = 0; // sized for one row only
    for (int k = 1; k <= 600; ++k) {
        const int j = f.addJob(QStringLiteral("J%1").arg(k));
        operation(j, 10, 1000 - k, 1000, {m1, m3});
    }
    f.finishRun();
    ASSERT_TRUE(BuildGroupSchedule(s));
    // 600 jobs on two marked resources give 1200 rows. Job 600 starts at 400, the earliest, so it
    // leads.
    EXPECT_EQ(s.GroupScheduleTable.rowCount(), 1200);
    EXPECT_EQ(s.GroupScheduleTable.number(0, GroupScheduleColumn::Job), 600); // the earliest start first
    EXPECT_EQ(s.GroupScheduleTable.number(1199, GroupScheduleColumn::Resource), m3);
}

TEST_F(GroupScheduleTest, FailedBuildKeepsThePreviousTable)
{
    const int j = f.addJob("A");
    operation(j, 10, 100, 200, {m1});
    f.finishRun();
    ASSERT_TRUE(BuildGroupSchedule(s));
    const int k = f.addJob("B");
    operation(k, 10, 100, 200, {m1});
    f.op(k, 1).EligibleRes = {1, 42}; // no such resource
    // EligibleRes begins with its count, 1, so it names resource 42. The failed build leaves the
    // earlier one-row table in place.
    EXPECT_FALSE(BuildGroupSchedule(s));
    EXPECT_EQ(rowOps(), (std::vector<std::pair<int, int>>{{j, 1}}));
}

TEST_F(GroupScheduleTest, ReadersBuildOnlyAnEmptyTable)
{
    const int j = f.addJob("A");
    operation(j, 10, 100, 200, {m1});
    f.finishRun();
    EXPECT_TRUE(EnsureGroupSchedule(s));
    EXPECT_EQ(s.GroupScheduleTable.rowCount(), 1);
    s.GroupScheduleTable.setValue(0, GroupScheduleColumn::JobId, QStringLiteral("kept"));
    // The edited text survives, so a non-empty table is not rebuilt.
    EXPECT_TRUE(EnsureGroupSchedule(s));
    EXPECT_EQ(s.GroupScheduleTable.text(0, GroupScheduleColumn::JobId), "kept");
}

} // namespace
