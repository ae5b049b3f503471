/*
 * Exercises the scheduling run through small fixtures: the dispatch driver that either keeps the
 * given job sequence or reorders jobs by release, the run entry points that report, reset flags
 * and open or withhold the output window, and helpers for work-in-progress, induction times,
 * late-release detection and production-plan group totals. Each test builds an EngineFixture with
 * resources, jobs and operations, calls one engine function and checks state fields along with the
 * messages and windows the fixture records. In the dispatch helper, preparation comes first and
 * CheckLateReleases second, because that check sets the rule flag the driver then follows.
 */
#include "EngineFixture.h"
#include "commands/ScheduleCommand.h"
#include "engine/ActivityScheduler.h"
#include "engine/RunControl.h"

#include <gtest/gtest.h>

namespace {

// Skips element 0 of JobSequence, which holds the job count rather than a job: the sequence {3, 3,
// 1, 2} set below lists three jobs and reads back as {3, 1, 2}.
std::vector<int> sequence(const EngineFixture& f)
{
    return {f.state.JobSequence.begin() + 1, f.state.JobSequence.end()};
}

// Runs the driver after the run set-up, with the dispatch rule decided by the releases.
bool dispatch(EngineFixture& f)
{
    // CheckLateReleases must see the prepared jobs, because it sets UseDispatchRule, which decides
    // whether ScheduleJobsByDispatch keeps the sequence or reorders it.
    f.prepare();
    CheckLateReleases(f.state);
    return ScheduleJobsByDispatch(f.state);
}

TEST(Dispatch, JobsReleasedAtTheStartKeepTheSequence)
{
    EngineFixture f;
    const int r = f.resource();
    for (int i = 0; i < 3; ++i)
        f.op(f.job(1), OpSpec{0, 10, {r}});
    f.state.JobSequence = {3, 3, 1, 2};
    ASSERT_TRUE(dispatch(f));
    // Every job is released at time 1, so no late release turns the dispatch rule on, and job 3,
    // first in the sequence, starts at 1.
    EXPECT_FALSE(isTrue(Scratch(f.state).UseDispatchRule));
    EXPECT_EQ(sequence(f), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(f.O(3, 1).OpStart, 1);
}

TEST(Dispatch, LateJobPassedOverWhileItsResourceWouldIdle)
{
    // With the resource busy until 2000, taking a first would leave it idle from 2001 until a's
    // release at 10000, so b, released at 1, goes ahead; when the resource is busy until 12000,
    // a's release no longer idles it and the order a, b stays.
    for (const std::int64_t busy : {2000, 12000}) {
        EngineFixture f;
        const int r = f.resource(0, busy);
        const int a = f.job(1, 10000);
        f.op(a, OpSpec{0, 10, {r}});
        const int b = f.job(1, 1);
        f.op(b, OpSpec{0, 10, {r}});
        ASSERT_TRUE(dispatch(f));
        EXPECT_TRUE(isTrue(Scratch(f.state).UseDispatchRule));
        EXPECT_EQ(sequence(f), busy == 2000 ? (std::vector<int>{b, a}) : (std::vector<int>{a, b})) << busy;
    }
}

TEST(Dispatch, UntimedAndPenaltyJobsGoAtTheirPositions)
{
    EngineFixture f;
    const int r = f.resource();
    const int late = f.job(1, 9000);
    f.op(late, OpSpec{0, 10, {r}});
    const int early = f.job(1, 5000);
    f.op(early, OpSpec{0, 10, {r}});
    const int untimed = f.job(1, 7000);
    f.op(untimed, OpSpec{0, 10, {}});
    const int urgent = f.job(1, 8000);
    f.op(urgent, OpSpec{0, 10, {r}});
    // With a penalty set, urgent is expected right after the resource-less job and before early,
    // even though early's release at 5000 is earlier than urgent's 8000.
    f.J(urgent).Penalty = 1;
    ASSERT_TRUE(dispatch(f));
    // Once the urgent job holds the resource until 8009, the job released at 5000 no
    // longer idles it; the last one goes by the fallback.
    EXPECT_EQ(sequence(f), (std::vector<int>{untimed, urgent, early, late}));
}

TEST(Dispatch, FallbackTakesTheEarliestReleaseFirstPositionOnTies)
{
    EngineFixture f;
    const int r = f.resource();
    const int late = f.job(1, 9000);
    f.op(late, OpSpec{0, 10, {r}});
    const int early1 = f.job(1, 5000);
    f.op(early1, OpSpec{0, 10, {r}});
    const int early2 = f.job(1, 5000);
    f.op(early2, OpSpec{0, 10, {r}});
    ASSERT_TRUE(dispatch(f));
    EXPECT_EQ(sequence(f), (std::vector<int>{early1, early2, late}));
    // Both early jobs are released at 5000 and the tie goes to early1, listed first, which runs
    // 5000..5009; early2 then starts at 5010, and late, released at 9000, comes last.
    EXPECT_EQ(f.O(early2, 1).OpStart, 5010);
}

TEST(Dispatch, DelayDueToMaterialIgnoresReleases)
{
    EngineFixture f;
    const int r = f.resource();
    const int a = f.job(1, 10000);
    f.op(a, OpSpec{0, 10, {r}});
    const int b = f.job(1, 1);
    f.op(b, OpSpec{0, 10, {r}});
    f.state.DelayDueToMaterial = TruthTrue;
    f.state.CommitInProgress = TruthTrue;
    ASSERT_TRUE(RunScheduling(f.state));
    // With material delays on, the order a, b is kept although b is released long before a; b
    // follows a, which runs 10000..10009, so b starts at 10010.
    EXPECT_EQ(sequence(f), (std::vector<int>{a, b}));
    EXPECT_EQ(f.O(b, 1).OpStart, 10010);
}

TEST(Dispatch, ReleaseBeyondTheSearchBoundFailsTheRun)
{
    EngineFixture f;
    const int r = f.resource();
    // A release this far out lies past the bound the run searches to, so the run fails with the
    // generic message.
    const int a = f.job(1, 999999999);
    f.op(a, OpSpec{0, 10, {r}});
    f.state.CommitInProgress = TruthTrue;
    EXPECT_FALSE(RunScheduling(f.state));
    EXPECT_EQ(f.ui.lastMessage(), QStringLiteral("Error probably in the main function of scheduling"));
    // A failed run marks no schedule available, opens no output window and clears the record and
    // final-run flags.
    EXPECT_FALSE(isTrue(f.state.ScheduleAvailable));
    EXPECT_FALSE(f.ui.shownWindows.contains(QStringLiteral("frmSimOutput")));
    EXPECT_FALSE(isTrue(Scratch(f.state).RecordMode));
    EXPECT_FALSE(isTrue(Scratch(f.state).FinalRunInProgress));
}

TEST(JobWIP, ExactInRecordedRunsEstimatedOtherwise)
{
    EngineFixture f;
    const int j = f.job(2);
    // Element 0 holds the unit count, 2; unit 1 runs 100..400 and unit 2 runs 200..600.
    Scratch(f.state).UnitStartTimes = {2, 100, 200};
    Scratch(f.state).UnitFinishTimes = {2, 400, 600};
    Scratch(f.state).RecordMode = TruthTrue;
    // In a recorded run the WIP is each unit's finish minus its start, summed: 300 + 400 = 700.
    ComputeJobWIP(f.state, j);
    EXPECT_DOUBLE_EQ(f.J(j).JobWIP, 700.0);
    Scratch(f.state).RecordMode = TruthFalse;
    // Outside a recorded run the value matches units times last finish minus first start: 2 × (600
    // − 100) = 1000.
    ComputeJobWIP(f.state, j);
    EXPECT_DOUBLE_EQ(f.J(j).JobWIP, 1000.0);
}

// Through the Schedule command's run step, which reports the run and opens the output.
TEST(RunScheduling, RecordedRunReportsAndOpensTheOutput)
{
    EngineFixture f;
    const int r = f.resource();
    const int j = f.job(3);
    f.op(j, OpSpec{0, 15000, {r}});
    f.state.CommitInProgress = TruthTrue;
    // The group schedule table is given four rows so the test can see that the run empties it.
    f.state.GroupScheduleTable.redim(4, f.state.GroupScheduleTable.columnCount());
    ASSERT_TRUE(RunSchedulingForJobs(f.state));
    EXPECT_TRUE(isTrue(f.state.ScheduleAvailable));
    // Three units of 15000 s each run back to back on one resource, so the makespan is 45000 s,
    // shown as 12.50 hrs.
    EXPECT_EQ(f.state.Makespan, 45000);
    EXPECT_EQ(f.ui.statusPanels.value(6), QStringLiteral("12.50 hrs"));
    EXPECT_TRUE(f.ui.statusPanels.value(4).endsWith(QStringLiteral(" Sec.")));
    EXPECT_EQ(f.ui.shownWindows, QStringList{QStringLiteral("frmSimOutput")});
    EXPECT_TRUE(f.ui.unloadedWindows.contains(QStringLiteral("frmJobsChart")));
    EXPECT_TRUE(f.ui.unloadedWindows.contains(QStringLiteral("frmResUtilization")));
    EXPECT_EQ(f.state.GroupScheduleTable.rowCount(), 0);
    EXPECT_FALSE(isTrue(Scratch(f.state).RecordMode));
    EXPECT_FALSE(isTrue(Scratch(f.state).FinalRunInProgress));
    // The fixture's busy count is back to 0 after the run.
    EXPECT_EQ(f.ui.busyDepth, 0);
    // Recorded: the day's production row with its total, and the exact JobWIP.
    ASSERT_EQ(f.state.ProductionPlanTable.rowCount(), 1);
    EXPECT_EQ(f.state.ProductionPlanTable.number(0, ProductionPlanColumn::Total), 3);
    // Each unit holds the resource for its own 15000 s, so the recorded WIP is 3 × 15000.
    EXPECT_DOUBLE_EQ(f.J(j).JobWIP, 3 * 15000.0);
    EXPECT_EQ(f.state.SavedInductionTimes[j], 1);
}

TEST(RunScheduling, NoResourceWithWorkingTimeFailsTheRun)
{
    EngineFixture f;
    const int never = f.resource(f.state.NeverAvailableCalendar);
    const int j = f.job(1);
    f.op(j, OpSpec{10, 10, {never}});
    f.state.CommitInProgress = TruthTrue;
    f.state.ScheduleAvailable = TruthTrue; // from an earlier run
    // The only allowed resource has no working time, so the operation cannot be placed.
    EXPECT_FALSE(RunScheduling(f.state));
    // The message names the work order and operation that could not be placed.
    EXPECT_EQ(f.ui.messageTexts(), QStringList{QStringLiteral(
                                       "Error probably in the main function of scheduling\r\nWork order J1, "
                                       "operation 10: no resource it may use has working time left for it "
                                       "within the times the schedule can hold.")});
    // FailedJob names the job that could not be placed, and the flag left over from the earlier
    // run is cleared.
    EXPECT_EQ(Scratch(f.state).FailedJob, j);
    EXPECT_FALSE(isTrue(f.state.ScheduleAvailable));
    EXPECT_TRUE(f.ui.shownWindows.isEmpty());
    EXPECT_FALSE(isTrue(Scratch(f.state).RecordMode));
    EXPECT_FALSE(isTrue(Scratch(f.state).FinalRunInProgress));
}

// The engine's working memory is made once and kept with its lists between runs, so a
// run does not allocate it again.
TEST(RunScheduling, ScratchKeptBetweenRuns)
{
    EngineFixture f;
    // No scratch exists until the first run creates it.
    EXPECT_EQ(f.state.EngineScratch, nullptr);
    const int r = f.resource();
    f.op(f.job(40), OpSpec{0, 10, {r}});
    f.state.CommitInProgress = TruthTrue;
    ASSERT_TRUE(RunScheduling(f.state));
    const RunScratch* first = f.state.EngineScratch.get();
    ASSERT_NE(first, nullptr);
    const std::int64_t* units = Scratch(f.state).UnitReadyTimes.data();
    ASSERT_TRUE(RunScheduling(f.state));
    EXPECT_EQ(f.state.EngineScratch.get(), first);
    // The second run reuses the same scratch object and the same UnitReadyTimes buffer; element 0
    // holds the job's unit count, 40.
    EXPECT_EQ(Scratch(f.state).UnitReadyTimes.data(), units);
    EXPECT_EQ(Scratch(f.state).UnitReadyTimes[0], 40);
}

TEST(RunScheduling, WithoutJobRecordsNothingRuns)
{
    EngineFixture f;
    f.state.JobInfoReady = TruthFalse;
    f.state.CommitInProgress = TruthTrue;
    // Without job records the run stops before scheduling and shows no message.
    EXPECT_FALSE(RunScheduling(f.state));
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_FALSE(isTrue(Scratch(f.state).RecordMode));
}

TEST(RunScheduling, FixedLeadTimeMovesTheInduction)
{
    EngineFixture f;
    const std::int64_t day = 86400;
    const int far = f.job(1);
    f.J(far).DueTime = 20.0 * day;
    const int near = f.job(1, 2 * day);
    f.J(near).DueTime = 4.0 * day;
    f.state.FixedLeadTime = static_cast<std::int32_t>(5 * day);
    ASSERT_TRUE(InitJobInfo(f.state));
    // Far is due at day 20, so the five-day lead time moves its induction to day 15; near is due
    // at day 4, which gives day −1, earlier than its release at day 2, so it keeps day 2.
    EXPECT_EQ(f.J(far).InductionTime, 15.0 * day);
    EXPECT_EQ(f.J(near).InductionTime, 2.0 * day);
    // The moved induction time is also saved.
    EXPECT_EQ(f.state.SavedInductionTimes[far], 15 * day);

    f.state.FixedLeadTime = 0;
    f.J(far).InductionTime = 123.0;
    // With no fixed lead time, an induction time that is already set stays as it is.
    ASSERT_TRUE(InitJobInfo(f.state));
    EXPECT_EQ(f.J(far).InductionTime, 123.0);
}

TEST(RunScheduling, CheckLateReleases)
{
    EngineFixture f;
    // A job released at 1 is not late; adding a job released at 2 turns the dispatch rule on.
    f.job(1, 1);
    CheckLateReleases(f.state);
    EXPECT_FALSE(isTrue(Scratch(f.state).UseDispatchRule));
    f.job(1, 2);
    CheckLateReleases(f.state);
    EXPECT_TRUE(isTrue(Scratch(f.state).UseDispatchRule));
}

TEST(RunScheduling, GroupTotalsOverRunsOfEqualJobOperationAndResource)
{
    EngineFixture f;
    GridTable& t = f.state.ProductionPlanTable;
    // Columns are job, operation, resource and units; only adjacent rows with equal job, operation
    // and resource form a group.
    const int rows[][4] = {{2, 1, 4, 5}, {2, 1, 4, 7}, {2, 1, 4, 3}, {2, 1, 5, 6}, {2, 1, 4, 1}};
    t.redim(5, ProductionPlanColumn::Count);
    for (int i = 0; i < 5; ++i) {
        t.setValue(i, ProductionPlanColumn::Job, rows[i][0]);
        t.setValue(i, ProductionPlanColumn::Op, rows[i][1]);
        t.setValue(i, ProductionPlanColumn::Resource, rows[i][2]);
        t.setValue(i, ProductionPlanColumn::Units, rows[i][3]);
    }
    ASSERT_TRUE(SetGroupTotals(f.state));
    // Rows 0..2 sum to 5 + 7 + 3 = 15 and row 3 has its own resource; row 4 matches rows 0..2 but
    // row 3 separates it from them, so it stands alone at 1.
    const double expected[] = {15, 15, 15, 6, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.number(i, ProductionPlanColumn::Total), expected[i]) << i;
}

} // namespace
