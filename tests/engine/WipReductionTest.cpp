// Work-in-process reduction: inductions moved as late as completions allow, by method 1
// (whole runs per probe, no job may complete later) and method 2 (one pass, each job
// against its own completion), the job-order pull of method 2 and the flags on failure.
#include "engine/WipReduction.h"
#include "EngineFixture.h"
#include "commands/ReduceWipCommand.h"
#include "engine/RunControl.h"

#include <gtest/gtest.h>

namespace {

// A waits for nothing; B's first operation is short on R2 and its second waits for A
// on R1; C (when present) follows B's first operation on R2.
struct WaitingShop : EngineFixture
{
    int r1 = 0, r2 = 0, a = 0, b = 0, c = 0;

    explicit WaitingShop(bool withC)
    {
        r1 = resource();
        r2 = resource();
        a = job(1);
        op(a, {0, 1000, {r1}});
        b = job(1);
        op(b, {0, 100, {r2}});
        op(b, {0, 1000, {r1}});
        if (withC) {
            c = job(1);
            op(c, {0, 500, {r2}});
        }
        EXPECT_TRUE(RunScheduling(state));
        state.ScheduleAvailable = TruthTrue;
        ui.shownWindows.clear();
    }
};

TEST(WipReductionMethod1, MovesAWaitingJobsInductionToWithinNineSecondsOfTheLatestHarmlessOne)
{
    WaitingShop shop(false);
    ASSERT_EQ(shop.J(shop.b).CompletionTime, 2000.0);
    shop.state.WIPReductionMethod = 1;
    ReduceWIP(shop.state);

    // B's first operation may start as late as 901 and still meet A's finish at 1000.
    const double reduced = shop.J(shop.b).InitialInductionTime;
    EXPECT_GE(reduced, 892.0);
    EXPECT_LE(reduced, 901.0);
    EXPECT_EQ(shop.O(shop.b, 1).OpStart, static_cast<std::int64_t>(reduced));
    EXPECT_EQ(shop.J(shop.b).CompletionTime, 2000.0);
    EXPECT_EQ(shop.J(shop.a).CompletionTime, 1000.0);
    // The inductions are back at their values from before the reduction.
    EXPECT_EQ(shop.J(shop.b).InductionTime, 1.0);
    EXPECT_EQ(shop.J(shop.a).InductionTime, 1.0);
    // The final run is recorded: exact work in process per unit, daily rows written.
    EXPECT_EQ(shop.J(shop.b).JobWIP, 2000.0 - reduced + 1.0);
    EXPECT_FALSE(shop.state.ProductionPlanTable.isEmpty());
    EXPECT_EQ(Scratch(shop.state).RecordMode, TruthFalse);
    EXPECT_EQ(Scratch(shop.state).FinalRunInProgress, TruthFalse);

    EXPECT_EQ(shop.ui.statusPanels.value(6), QStringLiteral("0.56 hrs"));
    EXPECT_TRUE(shop.ui.statusPanels.value(4).endsWith(QStringLiteral(" Sec.")));
    EXPECT_EQ(shop.ui.unloadedWindows.mid(shop.ui.unloadedWindows.size() - 3),
              (QStringList{"frmSimOutput", "frmJobsChart", "frmMachineChart"}));
    EXPECT_EQ(shop.ui.windowCalls, QStringList{QStringLiteral("frmMachineChart.DrawResourceChart(0)")});
    EXPECT_GT(shop.state.AvePieceInv, 0.0f);
    EXPECT_EQ(shop.ui.busyDepth, 0);
    // The reduction showed its progress and put it away.
    EXPECT_EQ(shop.ui.progress, QStringList{QStringLiteral("Reduce WIP 100")});
    EXPECT_FALSE(shop.ui.progressShown);
}

TEST(WipReductionMethod1, ASingleJobKeepsItsScheduleAndInduction)
{
    EngineFixture f;
    const int r = f.resource();
    const int j = f.job(2);
    f.op(j, {0, 300, {r}});
    ASSERT_TRUE(RunScheduling(f.state));
    const double completion = f.J(j).CompletionTime;
    ASSERT_TRUE(ReduceWIPMethod1(f.state));
    EXPECT_EQ(f.J(j).CompletionTime, completion);
    EXPECT_EQ(f.J(j).InductionTime, 1.0);
    EXPECT_EQ(f.J(j).InitialInductionTime, 1.0);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(WipReductionMethods, Method1GuardsEveryCompletionWhileMethod2GuardsOnlyTheJobItself)
{
    WaitingShop one(true);
    ASSERT_EQ(one.J(one.c).CompletionTime, 600.0);
    ASSERT_TRUE(ReduceWIPMethod1(one.state));
    // Starting B later would push C (after it on R2) beyond 600: B stays.
    EXPECT_LE(one.J(one.b).InitialInductionTime, 10.0);
    EXPECT_EQ(one.J(one.c).CompletionTime, 600.0);
    EXPECT_GE(one.J(one.c).InitialInductionTime, 92.0);
    EXPECT_LE(one.J(one.c).InitialInductionTime, 101.0);

    WaitingShop two(true);
    ASSERT_TRUE(ReduceWIPMethod2FromChart(two.state));
    EXPECT_GE(two.O(two.b, 1).OpStart, 892);
    EXPECT_LE(two.O(two.b, 1).OpStart, 901);
    EXPECT_EQ(two.J(two.b).CompletionTime, 2000.0);
    EXPECT_GT(two.J(two.c).CompletionTime, 600.0);
    // The chart form leaves each job's induction at its first processing start.
    for (const int j : {two.a, two.b, two.c})
        EXPECT_EQ(two.J(j).InductionTime, static_cast<double>(two.O(j, 1).OpStart)) << j;
    EXPECT_EQ(two.state.JobSequence, (std::vector<int>{0, 1, 2, 3}));
}

TEST(WipReductionMethod2, FromTheToolbarLeavesEveryInductionAtTheRelease)
{
    WaitingShop shop(true);
    shop.state.WIPReductionMethod = 2;
    ReduceWIP(shop.state);
    for (const int j : {shop.a, shop.b, shop.c})
        EXPECT_EQ(shop.J(j).InductionTime, static_cast<double>(shop.J(j).ReleaseTime)) << j;
    // The reduced induction of the final run stays in InitialInductionTime.
    EXPECT_GE(shop.J(shop.b).InitialInductionTime, 892.0);
    EXPECT_LE(shop.J(shop.b).InitialInductionTime, 901.0);
    EXPECT_EQ(Scratch(shop.state).RecordMode, TruthFalse);
    EXPECT_EQ(Scratch(shop.state).FinalRunInProgress, TruthFalse);
}

TEST(WipReduction, WithoutAScheduleNothingHappens)
{
    EngineFixture f;
    f.state.ScheduleAvailable = TruthFalse;
    ReduceWIP(f.state);
    EXPECT_EQ(f.ui.messageTexts(), QStringList{QStringLiteral("Generate schedule first.")});
    EXPECT_TRUE(f.ui.unloadedWindows.isEmpty());
    EXPECT_EQ(f.ui.busyCalls, 0);
}

// Job B's only resource never works, so no run can place it.
struct UnplaceableShop : EngineFixture
{
    int a = 0, b = 0;
    UnplaceableShop()
    {
        const int r1 = resource();
        const int never = resource(state.NeverAvailableCalendar);
        a = job(1);
        op(a, {0, 100, {r1}});
        b = job(1);
        op(b, {0, 100, {never}});
        J(b).CompletionTime = 5000.0;
        state.ScheduleAvailable = TruthTrue;
    }
};

TEST(WipReduction, AFailedRunReportsAndClearsTheRunFlags)
{
    {
        UnplaceableShop shop;
        EXPECT_FALSE(ReduceWIPMethod1(shop.state));
        EXPECT_TRUE(shop.ui.lastMessage().startsWith(QStringLiteral(
            "Error probably in the main function of scheduling\r\nWork order J2, operation 10:")));
        EXPECT_EQ(Scratch(shop.state).RecordMode, TruthFalse);
        EXPECT_EQ(Scratch(shop.state).FinalRunInProgress, TruthFalse);
        EXPECT_EQ(shop.ui.busyDepth, 0);
        EXPECT_FALSE(shop.ui.progressShown);
    }
    {
        UnplaceableShop shop;
        EXPECT_FALSE(ReduceWIPMethod2(shop.state));
        EXPECT_TRUE(shop.ui.lastMessage().startsWith(QStringLiteral(
            "Error probably in the main function of scheduling\r\nWork order J2, operation 10:")));
        EXPECT_EQ(Scratch(shop.state).RecordMode, TruthFalse);
        EXPECT_EQ(Scratch(shop.state).FinalRunInProgress, TruthFalse);
        EXPECT_EQ(shop.ui.busyDepth, 0);
    }
}

TEST(PrepareJobOrderForWip, PullsTheLowestNumberedEarlierReleasedJobForward)
{
    struct Case
    {
        std::int64_t release1, release3;
        std::vector<int> expected;
    };
    // Job 2 at position 2 runs from 1000 to 3000: its middle is 2000.
    const Case cases[] = {
        {1500, 100, {0, 5, 2, 1, 4, 3}},  // job 1 comes first by index and is released in time
        {2500, 100, {0, 5, 2, 3, 4, 1}},  // job 1 is released too late; job 3 is not
        {2000, 2500, {0, 5, 2, 4, 1, 3}}, // neither is released before the middle
    };
    for (const Case& c : cases) {
        EngineFixture f;
        for (int j = 1; j <= 5; ++j)
            f.op(f.job(1), {0, 10, {}});
        f.state.JobSequence = {5, 5, 2, 4, 1, 3};
        f.O(2, 1).OpStart = 1000;
        f.J(2).CompletionTime = 3000.0;
        f.J(1).ReleaseTime = c.release1;
        f.J(3).ReleaseTime = c.release3;
        f.J(5).ReleaseTime = 1; // an earlier-placed job is never pulled
        EXPECT_EQ(PrepareJobOrderForWip(f.state, 3), c.expected[3]);
        std::vector<int> expected = c.expected;
        expected[0] = 5;
        EXPECT_EQ(f.state.JobSequence, expected);
    }
}

TEST(PrepareJobOrderForWip, KeepsTheJobWhenNoLaterJobHasASmallerIndex)
{
    EngineFixture f;
    for (int j = 1; j <= 3; ++j)
        f.op(f.job(1), {0, 10, {}});
    f.state.JobSequence = {3, 2, 1, 3};
    EXPECT_EQ(PrepareJobOrderForWip(f.state, 2), 1);
    EXPECT_EQ(f.state.JobSequence, (std::vector<int>{3, 2, 1, 3}));
}

} // namespace
