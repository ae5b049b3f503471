/*
 * Checks the schedule measures computed from a ProgramState: makespan and total flow time from job
 * completions, per-job waiting time from operation times, the routing-order gap measure, average
 * work in process and the hours text. The fixture owns one state and a ScheduleFixture bound to
 * it. Its op helper adds operations that carry only setup start, start and finish. Each test fills
 * jobs through the fixture, calls one compute function and reads results back from the state or
 * the job records. Loops that need a fresh state build their own pair.
 */
#include "measures/ScheduleMeasures.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

class ScheduleMeasuresTest : public ::testing::Test
{
protected:
    ProgramState s;
    ScheduleFixture f{s};

    // An operation with only its times (no resources).
    int op(int job, std::int64_t setupStart, std::int64_t start, std::int64_t finish)
    {
        OperationSpec wanted;
        wanted.TaskNum = 10 * (f.job(job).opUpper() + 1);
        wanted.SetupStart = setupStart;
        wanted.OpStart = start;
        wanted.OpFinish = finish;
        return f.addOperation(job, wanted);
    }
};

TEST_F(ScheduleMeasuresTest, NoJobsLeavesMakespanUnmeasuredAndFlowTimeZero)
{
    // A stale flow time is set first, so the zero below shows the total is reset even when there
    // is nothing to sum.
    s.TotalFlowTime = 123.0f;
    ComputeScheduleMeasures(s);
    EXPECT_EQ(s.Makespan, -10000000);
    EXPECT_EQ(s.TotalFlowTime, 0.0f);
}

TEST_F(ScheduleMeasuresTest, MakespanIsLatestCompletionRoundedHalfToEven)
{
    struct Case
    {
        double completion;
        std::int64_t makespan;
    };
    // Halves go to the even neighbour: 100.5 gives 100 and 101.5 gives 102. 99.4 rounds down and
    // 45000 is exact.
    for (const Case c : {Case{100.5, 100}, Case{101.5, 102}, Case{99.4, 99}, Case{45000.0, 45000}}) {
        ProgramState st;
        ScheduleFixture fx{st};
        fx.addJob("A", 10.0, 50.0);
        fx.addJob("B", 20.0, c.completion);
        ComputeScheduleMeasures(st);
        EXPECT_EQ(st.Makespan, c.makespan) << c.completion;
        // Flow time sums completion minus the second addJob argument over the jobs. A gives 50 -
        // 10 = 40 and B gives completion - 20, so 100.5 yields 120.5.
        EXPECT_DOUBLE_EQ(st.TotalFlowTime, static_cast<float>(40.0 + c.completion - 20.0));
    }
}

TEST_F(ScheduleMeasuresTest, LargeTimesKeepWholeSeconds)
{
    // Beyond the exact range of single precision.
    f.addJob("A", 1.0, 3000000001.0);
    // 3000000001 needs more than the 24 significant bits of a float, so an exact result shows the
    // makespan is not carried through single precision.
    ComputeScheduleMeasures(s);
    EXPECT_EQ(s.Makespan, 3000000001LL);
}

TEST_F(ScheduleMeasuresTest, WaitingTimeFollowsSetupStartOrder)
{
    const int one = f.addJob("One");
    op(one, 100, 100, 200);

    // Routing order differs from time order: op 1 runs last.
    const int shuffled = f.addJob("Shuffled");
    op(shuffled, 1000, 1000, 1100); // third in time
    op(shuffled, 100, 110, 300);    // first
    op(shuffled, 250, 260, 400);    // overlaps the first: no wait; busy until 400
    // Sorted by setup start, the shuffled ops run (100..300), (250..400), (1000..1100). The second
    // setup falls before the busy end 300 and only pushes that end to 400.
    ComputeScheduleMeasures(s);
    EXPECT_EQ(f.job(one).WaitingTime, 0.0);
    EXPECT_EQ(f.job(shuffled).WaitingTime, 600.0); // 1000 - 400
    // The routing-order measure takes processing starts in routing order instead.
    EXPECT_EQ(JobGapTime(s, shuffled), (110 - 1100) + (260 - 300));
}

TEST_F(ScheduleMeasuresTest, OverlappingOperationsCountOnceAndTouchingSetupAddsNothing)
{
    const int j = f.addJob("J");
    op(j, 0, 10, 500);
    op(j, 100, 120, 300);  // inside the first
    op(j, 500, 510, 700);  // setup exactly at the busy end: nothing
    op(j, 900, 900, 1000); // 200 after 700
    // Busy-until stays at 500 through the nested op. The op set up at 500 therefore waits nothing,
    // and only 900 - 700 = 200 counts.
    EXPECT_EQ(ComputeJobWaitingTime(s, j), 200.0);
}

TEST_F(ScheduleMeasuresTest, EqualSetupStartsKeepTheSelectionSortOrder)
{
    // The selection sort brings op 3 to the front and op 1 behind op 2: with busy-until
    // taken from the first, op 2 (setup 50, finishing at 60) then op 1 (setup 50, later
    // finish) give a wait of 50 - 40 = 10 once only.
    const int j = f.addJob("J");
    op(j, 50, 50, 900);
    op(j, 50, 55, 60);
    op(j, 10, 10, 40);
    EXPECT_EQ(ComputeJobWaitingTime(s, j), 10.0);
}

TEST_F(ScheduleMeasuresTest, DueDateGapIsAddedOnlyWhenAskedAndLater)
{
    struct Case
    {
        std::uint8_t option;
        double due;
        double wait;
    };
    // Only option 1 adds the due-date gap, and only when the due date lies after the end at 1000:
    // 5000 - 1000 = 4000. A due date equal to the end, before it, or 0 adds nothing.
    for (const Case c : {Case{0, 5000.0, 0.0}, Case{1, 5000.0, 4000.0}, Case{1, 1000.0, 0.0},
                         Case{1, 800.0, 0.0}, Case{1, 0.0, 0.0}}) {
        ProgramState st;
        ScheduleFixture fx{st};
        st.WaitTimeUntilDD = c.option;
        const int j = fx.addJob("J", 0.0, 1000.0, c.due);
        OperationSpec wanted;
        wanted.SetupStart = 1;
        wanted.OpStart = 1;
        wanted.OpFinish = 1000;
        fx.addOperation(j, wanted);
        EXPECT_EQ(ComputeJobWaitingTime(st, j), c.wait) << int(c.option) << " " << c.due;
    }
}

TEST_F(ScheduleMeasuresTest, JobsWithoutOperationsOrBadListsWaitNothing)
{
    s.WaitTimeUntilDD = 1;
    const int none = f.addJob("None", 0, 0, 9999);
    const int bad = f.addJob("Bad");
    op(bad, 0, 0, 10);
    // OpList[0] holds the operation count. Raising it past the one real operation makes the list
    // invalid, and the waiting time drops to 0.
    f.job(bad).OpList[0] = 5; // more than the job holds
    EXPECT_EQ(ComputeJobWaitingTime(s, none), 0.0);
    EXPECT_EQ(ComputeJobWaitingTime(s, bad), 0.0);
    EXPECT_EQ(ComputeJobWaitingTime(s, 99), 0.0);
    EXPECT_EQ(JobGapTime(s, none), 0);
}

TEST_F(ScheduleMeasuresTest, MissingRecordEndsQuietlyKeepingWhatWasSet)
{
    f.addJob("A", 0.0, 700.0);
    // Only record 1 exists. The makespan already reflects job A's 700, while the flow total is not
    // written and keeps its earlier 5.0.
    s.JobCount = 3; // records 2 and 3 are missing
    s.TotalFlowTime = 5.0f;
    ComputeScheduleMeasures(s);
    EXPECT_EQ(s.Makespan, 700);
    EXPECT_EQ(s.TotalFlowTime, 5.0f);
}

TEST_F(ScheduleMeasuresTest, AverageWipDividesByMakespanAndIsZeroWithoutElapsedTime)
{
    f.addJob("A");
    f.job(1).JobWIP = 3000.0;
    f.addJob("B");
    f.job(2).JobWIP = 1500.0;
    s.Makespan = 1500;
    // Summed WIP 3000 + 1500 = 4500 over a makespan of 1500 gives 3.
    ComputeAverageWIP(s);
    EXPECT_FLOAT_EQ(s.AvePieceInv, 3.0f);

    // A makespan of 0 or the unmeasured value yields 0 rather than a quotient, overwriting the
    // earlier 7.
    for (std::int64_t makespan : {std::int64_t{0}, UnmeasuredMakespan}) {
        s.AvePieceInv = 7.0f;
        s.Makespan = makespan;
        ComputeAverageWIP(s);
        EXPECT_EQ(s.AvePieceInv, 0.0f);
    }
}

TEST_F(ScheduleMeasuresTest, GapWaitingTimesAreSetForEveryJob)
{
    const int a = f.addJob("A");
    op(a, 0, 0, 100);
    op(a, 0, 150, 200);
    const int b = f.addJob("B");
    op(b, 0, 0, 100);
    // Both of job A's setups start at 0, so the setup-order measure would find no wait. The 50
    // stored here is the routing-order gap 150 - 100.
    ComputeWaitingTimes(s);
    EXPECT_EQ(f.job(a).WaitingTime, 50.0);
    EXPECT_EQ(f.job(b).WaitingTime, 0.0);
}

TEST(MakespanHoursTextTest, ShowsHoursWithTwoDecimals)
{
    // 45000 seconds over 3600 is 12.5 hours, shown with two decimals. 36000000 gives 10000.00 with
    // no digit grouping.
    EXPECT_EQ(MakespanHoursText(45000), "12.50 hrs");
    EXPECT_EQ(MakespanHoursText(0), "0.00 hrs");
    EXPECT_EQ(MakespanHoursText(36000000), "10000.00 hrs");
}

} // namespace
