// The completion-time comparison built as a table: the texts of a change, the work in
// process boxes, the comparison with the previous run and with the previous plan.
#include "measures/CompletionComparison.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {
namespace Col = CompareColumn;

TEST(CompletionComparison, ChangeTexts)
{
    const struct
    {
        std::int64_t earlierBy;
        const char* text;
    } cases[] = {
        {0, "     0"},
        {59, "     0"},
        {-59, "     0"},
        {60, "0 days .02 hrs"},
        {129600, "1 days 12.00 hrs"},
        {-129600, "- 1 days 12.00 hrs"},
        {2 * 86400 + 1800, "2 days .50 hrs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(improvementText(c.earlierBy), QString::fromLatin1(c.text)) << c.earlierBy;
}

TEST(CompletionComparison, WorkInProcessBoxes)
{
    const WipComparison better = compareAverageWip(10.0, 8.0);
    EXPECT_EQ(better.previous, QStringLiteral("10.00"));
    EXPECT_EQ(better.current, QStringLiteral("8.00"));
    EXPECT_EQ(better.improvement, QStringLiteral("2.00"));
    EXPECT_EQ(better.percent, QStringLiteral("20.00"));
    EXPECT_FALSE(better.worse);

    const WipComparison worse = compareAverageWip(10.0, 12.5);
    EXPECT_EQ(worse.improvement, QStringLiteral("-2.50"));
    EXPECT_EQ(worse.percent, QStringLiteral("-25.00"));
    EXPECT_TRUE(worse.worse);

    EXPECT_TRUE(compareAverageWip(0.0, 3.0).percent.isEmpty()); // nothing to compare with
}

// Three work orders of a run that started on Monday 2024-03-04 08:00, and the start
// table of the run before.
struct Runs : ::testing::Test
{
    ProgramState s;
    ScheduleFixture f{s};
    DateSerial start = toSerial(2024, 3, 4, 8, 0, 0);

    void SetUp() override
    {
        f.startAt(start);
        f.addJob(QStringLiteral("B"), 0, 2 * 86400, 86400);      // completes 1.5 days later than before
        f.addJob(QStringLiteral("A"), 0, 86400 + 30, 2 * 86400); // 30 seconds later
        f.addJob(QStringLiteral("C"), 0, 86400, 3 * 86400);      // 2 days earlier
        s.JobStartDateTable = GridTable(3, JobStartDateColumn::Count);
        for (int k = 1; k <= 3; ++k)
            f.job(k).RowIndex = k;
        previous(1, 0.5 * 86400);
        previous(2, 86400);
        previous(3, 3 * 86400);
    }
    void previous(int row, double seconds)
    {
        s.JobStartDateTable.setValue(row - 1, JobStartDateColumn::StartDate,
                                     fromSerial(start + seconds / 86400.0));
    }
    int rowOf(const GridTable& t, const char* id) const
    {
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.text(r, Col::WorkOrderId) == QLatin1String(id))
                return r;
        return -1;
    }
};

TEST_F(Runs, EveryOrderComparedWithTheRunBefore)
{
    GridTable t;
    CompareWithPreviousSchedule(s, EarlierSchedule::LastCommand, t);
    ASSERT_EQ(t.rowCount(), 3);
    // Sorted by the earlier completion.
    EXPECT_EQ(t.text(0, Col::WorkOrderId), QStringLiteral("B"));
    EXPECT_EQ(t.text(1, Col::WorkOrderId), QStringLiteral("A"));
    EXPECT_EQ(t.text(2, Col::WorkOrderId), QStringLiteral("C"));

    const int b = rowOf(t, "B");
    EXPECT_EQ(t.text(b, Col::Improvement), QStringLiteral("- 1 days 12.00 hrs"));
    EXPECT_DOUBLE_EQ(t.number(b, Col::Earliness), -1.5);
    EXPECT_DOUBLE_EQ(t.number(b, Col::Percent), -300.0); // 1.5 days on a lead time of half a day
    EXPECT_EQ(t.text(b, Col::PreviousText), s.showDateTime(start + 0.5) + QStringLiteral("Mon"));
    EXPECT_EQ(t.text(b, Col::NewText), s.showDateTime(start + 2.0) + QStringLiteral("Wed"));
    EXPECT_EQ(t.text(b, Col::DueText), s.showDateTime(start + 1.0));

    const int a = rowOf(t, "A");
    EXPECT_EQ(t.text(a, Col::Improvement), QStringLiteral("     0"));
    EXPECT_DOUBLE_EQ(t.number(a, Col::Earliness) * 86400.0, -30.0); // exact to the second
    EXPECT_DOUBLE_EQ(t.number(a, Col::Percent), -0.03);

    const int c = rowOf(t, "C");
    EXPECT_EQ(t.text(c, Col::Improvement), QStringLiteral("2 days .00 hrs"));
    EXPECT_DOUBLE_EQ(t.number(c, Col::Percent), 66.67);
}

TEST_F(Runs, NoEarlierScheduleOrAMissingRowGivesAnEmptyTable)
{
    GridTable t;
    // The first run after a load: the earlier completions are the start itself.
    for (int row = 1; row <= 3; ++row)
        previous(row, 400); // within 7.2 minutes of the start
    CompareWithPreviousSchedule(s, EarlierSchedule::LastCommand, t);
    EXPECT_EQ(t.rowCount(), 0);
    EXPECT_EQ(t.columnCount(), Col::Count);

    // From the chart after a run without a drag: no completion before a drag.
    s.LastCompletionDates.assign(4, 0.0);
    CompareWithPreviousSchedule(s, EarlierSchedule::BeforeLastDrag, t);
    EXPECT_EQ(t.rowCount(), 0);

    // A work order whose row the start table does not hold.
    SetUp();
    f.job(2).RowIndex = 7;
    CompareWithPreviousSchedule(s, EarlierSchedule::LastCommand, t);
    EXPECT_EQ(t.rowCount(), 0);
}

TEST_F(Runs, TheDragComparisonReadsTheCompletionsBeforeTheDrag)
{
    s.LastCompletionDates = {0.0, start + 2.0, start + 1.0, start + 1.0 + 1.0 / 24.0};
    GridTable t;
    CompareWithPreviousSchedule(s, EarlierSchedule::BeforeLastDrag, t);
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.text(rowOf(t, "B"), Col::Improvement), QStringLiteral("     0"));
    EXPECT_EQ(t.text(rowOf(t, "C"), Col::Improvement), QStringLiteral("0 days 1.00 hrs"));
}

TEST_F(Runs, ThePlanComparisonPairsOrdersByIdentifier)
{
    // The plan's orders, unsorted; "D" is gone now, "C" was not in the plan; "a" differs
    // from "A" in case only and is another order.
    GridTable& plan = s.PrevPlanCompletionTable;
    plan = GridTable(4, PrevPlanCompletionColumn::Count);
    const std::pair<const char*, double> rows[] = {{"D", 1.0}, {"B", 3.0}, {"a", 1.0}, {"A", 0.5}};
    for (int r = 0; r < 4; ++r) {
        plan.setValue(r, PrevPlanCompletionColumn::WorkOrderId, QString::fromLatin1(rows[r].first));
        plan.setValue(r, PrevPlanCompletionColumn::Completion, fromSerial(start + rows[r].second));
    }
    GridTable t;
    CompareWithPreviousPlan(s, t);
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.text(0, Col::WorkOrderId), QStringLiteral("A"));
    EXPECT_EQ(t.text(1, Col::WorkOrderId), QStringLiteral("B"));
    EXPECT_EQ(t.text(1, Col::Improvement), QStringLiteral("1 days .00 hrs"));
    EXPECT_TRUE(t.text(0, Col::DueText).isEmpty());
    // The shared table is left sorted by identifier.
    QStringList ids;
    for (int r = 0; r < plan.rowCount(); ++r)
        ids << plan.text(r, PrevPlanCompletionColumn::WorkOrderId);
    EXPECT_EQ(ids, (QStringList{"A", "B", "D", "a"}));
}

} // namespace
