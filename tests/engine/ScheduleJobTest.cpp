/*
 * Checks ScheduleJob, which places every operation of one job on its allowed resources and stamps
 * job and operation times, through edge cases: jobs with no timed work, empty setup windows,
 * candidates that lose a setup they were tried with, setups moved next to their processing in a
 * definitive run, one-second sequence setups, and the never-available sentinel. Jobs are scheduled
 * one call at a time after prepare, so the resources an earlier call books stay busy for later
 * calls.
 */
#include "engine/ScheduleJob.h"
#include "EngineFixture.h"
#include "engine/ResourceTimeState.h"

#include <gtest/gtest.h>

namespace {

using Task = EngineFixture::Task;

TEST(ScheduleJob, JobWithoutTimedOperations)
{
    EngineFixture f;
    const int r = f.resource();
    const int empty = f.job(3);
    const int untimed = f.job(3);
    f.op(untimed, OpSpec{0, 0, {r}});
    f.prepare();
    // A job with no operations and a job whose only operation takes no time end with the same job
    // stamps.
    for (const int j : {empty, untimed}) {
        ASSERT_TRUE(ScheduleJob(f.state, j));
        EXPECT_EQ(f.J(j).StartTime, 2001999999.0);
        EXPECT_EQ(f.J(j).ProcessingStartTime, 2001999999.0);
        EXPECT_EQ(f.J(j).CompletionTime, -10000.0);
    }
    // The untimed operation still went to placement and is stamped at its setup end.
    EXPECT_EQ(f.O(untimed, 1).OpStart, f.O(untimed, 1).SetupEnd);
    EXPECT_EQ(f.O(untimed, 1).OpFinish, f.O(untimed, 1).SetupEnd);
}

TEST(ScheduleJob, StampsAnEmptySetupWindowAndFollowsUnits)
{
    EngineFixture f;
    const int a = f.resource();
    const int b = f.resource(0, 1000);
    const int j = f.job(2, 10);
    f.op(j, OpSpec{0, 100, {a}});
    f.op(j, OpSpec{0, 50, {b}});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, j));
    EXPECT_EQ(f.O(j, 1).OpStart, 10);
    // With no setup, the window is stamped empty and ends before it starts: 9, then 8, just before
    // OpStart at 10; the job's StartTime takes the 9.
    EXPECT_EQ(f.O(j, 1).SetupStart, 9);
    EXPECT_EQ(f.O(j, 1).SetupEnd, 8);
    // Each unit goes on as soon as it left the first operation: 110 and 210, but b is
    // busy until 1000.
    EXPECT_EQ(f.O(j, 2).OpStart, 1001);
    EXPECT_EQ(f.J(j).StartTime, 9);
    EXPECT_EQ(f.J(j).ProcessingStartTime, 10);
    // Unit 2 follows unit 1 on b and runs 1051..1100, which gives the completion time.
    EXPECT_EQ(f.J(j).CompletionTime, 1100);
}

TEST(ScheduleJob, UnusedCandidatesLoseTheirSetups)
{
    EngineFixture f;
    const int c = f.calendarC();
    const int a = f.resource();
    const int b = f.resource(c);
    const int d = f.resource();
    const int warmup = f.job(1);
    // Warmup holds b for 150 working seconds from 1: 1..100, the off period up to 200, then
    // 201..250.
    f.op(warmup, OpSpec{0, 150, {b}});
    const int j = f.job(1);
    f.op(j, OpSpec{20, 30, {a, b, d}, 1, 0, -1});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, warmup));
    const int slotBefore = f.R(b).CalSlot;
    ASSERT_TRUE(ScheduleJob(f.state, j));
    // a wins with setup 1..20 and processing 21..50; the setups tried on b and d are taken back,
    // which restores b's busy time and calendar slot and clears the task slot it used.
    EXPECT_EQ(f.tasks(a), (std::vector<Task>{{j, 1, 0, 1, 20, 20.0, 0}, {j, 1, 1, 21, 50, 30.0, 0}}));
    EXPECT_EQ(f.R(b).taskCount(), 1);
    EXPECT_EQ(f.R(b).BusyUntil, 250);
    EXPECT_EQ(f.R(b).CalSlot, slotBefore);
    EXPECT_EQ(f.R(b).TaskJob[2], 0);
    EXPECT_EQ(f.R(d).taskCount(), 0);
    EXPECT_EQ(f.R(d).BusyUntil, 0);
    EXPECT_EQ(f.O(j, 1).SetupStart, 1);
    EXPECT_EQ(f.O(j, 1).SetupEnd, 20);
}

TEST(ScheduleJob, DefinitiveRunMovesASetupAcrossAnOffPeriod)
{
    EngineFixture f;
    const int c = f.calendarC();
    const int r = f.resource(c);
    const int j = f.job(1, 1);
    f.op(j, OpSpec{30, 40, {r}, 1, 0, 0, 1});
    // The second argument to prepare makes this a definitive run, as the contrast with the third
    // case below shows.
    f.prepare(false, true);
    ASSERT_TRUE(ScheduleJob(f.state, j));
    // Booked at 1..30 with processing 31..70: the late setup still ends at 30.
    EXPECT_EQ(f.tasks(r)[0].start, 1);

    // Processing held to 215: the setup crosses the off period.
    EngineFixture g;
    const int c2 = g.calendarC();
    const int r2 = g.resource(c2, 0);
    const int k = g.job(1, 215);
    g.op(k, OpSpec{30, 40, {r2}, 1, 0, 0, -1});
    g.prepare(false, true);
    // The release at 215 holds processing until 215, so the 30 s setup is moved to end at 214.
    ASSERT_TRUE(ScheduleJob(g.state, k));
    const auto t = g.tasks(r2);
    EXPECT_EQ(t[1].start, 215);
    EXPECT_EQ(t[0].finish, 214);
    EXPECT_EQ(t[0].start, 85); // 85..100 and 201..214: 16 + 14 working seconds
    EXPECT_DOUBLE_EQ(t[0].duration, 30.0);
    EXPECT_EQ(g.O(k, 1).SetupStart, 85);
    EXPECT_EQ(g.O(k, 1).SetupEnd, 214);

    // Outside a definitive run the setup stays where it was booked.
    EngineFixture h;
    const int c3 = h.calendarC();
    const int r3 = h.resource(c3, 0);
    const int m = h.job(1, 215);
    h.op(m, OpSpec{30, 40, {r3}, 1, 0, 0, -1});
    h.prepare(false, false);
    ASSERT_TRUE(ScheduleJob(h.state, m));
    // The setup stays at 1..30 even though processing waits until 215.
    EXPECT_EQ(h.tasks(r3)[0].start, 1);
    EXPECT_EQ(h.O(m, 1).SetupEnd, 30);
}

TEST(ScheduleJob, OneSecondSequenceSetupStaysButTheWindowEndsBeforeProcessing)
{
    EngineFixture f;
    SetupMatrixRecord m;
    m.TimeMatrix = SetupTimeMatrix(1, SetupTimeMatrix::NoEntry);
    f.state.SetupMatrices.push_back(m);
    const int r = f.resource();
    const int first = f.job(1, 1, 1);
    f.op(first, OpSpec{0, 10, {r}});
    const int j = f.job(1, 13, 1);
    // Both jobs use part 1 and the matrix has no entry for it, so the same-part setup lasts one
    // second.
    f.op(j, OpSpec{50, 10, {r}, 1, 0, 0, 0, 1});
    f.prepare(false, true);
    ASSERT_TRUE(ScheduleJob(f.state, first));
    ASSERT_TRUE(ScheduleJob(f.state, j));
    // Same part: a one-second setup at 11 stays there; processing starts at 13.
    const auto t = f.tasks(r);
    EXPECT_EQ(t[1], (Task{j, 1, 0, 11, 11, 1.0, 0}));
    EXPECT_EQ(t[2].start, 13);
    EXPECT_EQ(f.O(j, 1).SetupStart, 11);
    // The setup task ends at 11, but the stamped window runs to 12, one before OpStart at 13.
    EXPECT_EQ(f.O(j, 1).SetupEnd, 12);
}

TEST(ScheduleJob, RemovingASetupFromANeverAvailableResourceKeepsItsSentinel)
{
    EngineFixture f;
    const int never = f.resource(f.state.NeverAvailableCalendar);
    const int r = f.resource();
    const int j = f.job(1);
    f.op(j, OpSpec{20, 10, {never, r}});
    f.prepare();
    // A setup left on the never-available resource by hand, as if it had been booked.
    AppendTask(f.R(never), j, 1, 20.0, TaskKindSetup, 5, 24);
    f.R(never).BusyUntil = 24;
    // CleanUpSetups drops the task and puts back the sentinel busy time in place of the 24 set by
    // hand.
    CleanUpSetups(f.state, j, 1);
    EXPECT_EQ(f.R(never).taskCount(), 0);
    EXPECT_EQ(f.R(never).BusyUntil, NeverAvailableBusyUntil);

    ASSERT_TRUE(ScheduleJob(f.state, j));
    EXPECT_EQ(f.R(never).BusyUntil, NeverAvailableBusyUntil);
    // Scheduling then books setup and processing on r and leaves the sentinel unchanged.
    EXPECT_EQ(f.R(r).taskCount(), 2);
}

} // namespace
