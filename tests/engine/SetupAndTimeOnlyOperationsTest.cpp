/*
 * Tests the placement of operations that have only a setup or no resource at all.
 * FindEarliestSetupFinish picks, among the candidate resources, the one that finishes a setup
 * first and returns its 1-based position, or −1 when none can. The setup-only path is reached
 * through ScheduleJob. ScheduleTimeOnlyOperation delays each unit by the processing time without
 * booking any resource. Unit times live in the scratch vectors from element 1 on, so those vectors
 * are sized one longer than the unit count.
 */
#include "engine/SetupAndTimeOnlyOperations.h"
#include "EngineFixture.h"
#include "engine/ScheduleJob.h"

#include <gtest/gtest.h>

namespace {

TEST(EarliestSetupFinish, TiesBusyTimesAndOffPeriods)
{
    EngineFixture f;
    const int c = f.calendarC();
    const int a = f.resource(0);
    const int b = f.resource(0);
    const int offShift = f.resource(c);
    f.prepare();
    f.candidates({a, b});
    int slot = 0;
    std::int64_t start = 10, finish = 0;
    EXPECT_EQ(FindEarliestSetupFinish(f.state, 1, 20, slot, start, finish), 1); // tie: first listed

    f.R(a).BusyUntil = 50;
    start = 10;
    // a, busy until 50, loses to b, which is free at once: 20 s from 10 finish at 29.
    EXPECT_EQ(FindEarliestSetupFinish(f.state, 1, 20, slot, start, finish), 2);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(finish, 29);
    f.R(b).BusyUntil = 60;
    start = 10;
    EXPECT_EQ(FindEarliestSetupFinish(f.state, 1, 20, slot, start, finish), 1);
    EXPECT_EQ(start, 51); // not before BusyUntil + 1

    // calendarC is off from 101 to 200, so a setup asked for at 150 moves to 201 and ends at 220;
    // slot reports the calendar slot reached.
    f.candidates({offShift});
    start = 150;
    EXPECT_EQ(FindEarliestSetupFinish(f.state, 1, 20, slot, start, finish), 1);
    EXPECT_EQ(start, 201); // returned moved to working time
    EXPECT_EQ(finish, 220);
    EXPECT_EQ(slot, 3);
}

TEST(EarliestSetupFinish, NeverAvailableCandidatesArePassedOver)
{
    EngineFixture f;
    const int never = f.resource(f.state.NeverAvailableCalendar);
    const int open = f.resource(0, 500);
    f.prepare();
    f.candidates({never, open});
    int slot = 0;
    std::int64_t start = 1, finish = 0;
    EXPECT_EQ(FindEarliestSetupFinish(f.state, 1, 20, slot, start, finish), 2);
    // The never-available resource is skipped; open, busy until 500, finishes the 20 s setup at
    // 520.
    EXPECT_EQ(finish, 520);
    f.candidates({never});
    // With no usable candidate the result is −1.
    EXPECT_EQ(FindEarliestSetupFinish(f.state, 1, 20, slot, start, finish), -1);
}

TEST(SetupOnlyOperation, WaitsForThePreviousOperationAndReleasesEveryUnit)
{
    EngineFixture f;
    const int r = f.resource(0);
    const int j = f.job(3, 5);
    f.op(j, OpSpec{0, 10, {}}); // time-only: every unit leaves it at 15
    f.op(j, OpSpec{40, 0, {r}});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, j));
    // The time-only step finishes the units at 14 (OpFinish), so the setup starts at 15.
    EXPECT_EQ(f.O(j, 1).OpFinish, 14);
    EXPECT_EQ(f.O(j, 2).SetupStart, 15);
    // The setup runs 40 s, from 15 to 54; with no processing, OpStart and OpFinish both sit at its
    // end, and every unit leaves at 55.
    EXPECT_EQ(f.O(j, 2).SetupEnd, 54);
    EXPECT_EQ(f.O(j, 2).OpStart, 54);
    EXPECT_EQ(f.O(j, 2).OpFinish, 54);
    EXPECT_EQ(f.finishes(), (std::vector<std::int64_t>{55, 55, 55}));
    // Only the setup is booked on r.
    EXPECT_EQ(f.tasks(r), (std::vector<EngineFixture::Task>{{j, 2, 0, 15, 54, 40.0, 0}}));
}

TEST(SetupOnlyOperation, FirstOperationStartsTheUnits)
{
    EngineFixture f;
    const int r = f.resource(0, 99);
    const int first = f.job(2, 10);
    // first holds r for 100..129 and 130..159, its two 30 s units after the resource's busy time
    // of 99.
    f.op(first, OpSpec{0, 30, {r}});
    const int j = f.job(4, 20);
    f.op(j, OpSpec{50, 0, {r}, 1, 0, 0, 9}); // waits for the last unit
    // This time-only step adds 10 s per unit, so units that leave the setup at 210 finish at 220.
    f.op(j, OpSpec{0, 10, {}});
    f.prepare(true);
    ASSERT_TRUE(ScheduleJobsInSequence(f.state));
    EXPECT_EQ(f.O(j, 1).SetupStart, 160); // the resource is busy until 159
    EXPECT_EQ(f.O(j, 1).SetupEnd, 209);
    // Every unit entered the job with the setup: 4 units from 160 to 220.
    EXPECT_DOUBLE_EQ(f.J(j).JobWIP, 4 * (220 - 160));
}

// One time-only case: the operation, the units' ready times in unit order, and the expected unit
// finishes and operation stamps.
struct TimeOnlyCase
{
    const char* name;
    OpSpec wanted;
    std::vector<std::int64_t> ready;
    std::vector<std::int64_t> finishes;
    std::int64_t opStart, opFinish, setupStart, setupEnd;
};

TEST(TimeOnlyOperation, DelaysTheUnitsWithoutResources)
{
    // Traced: unit by unit, each unit leaves 100 s after it is ready and OpFinish is one before
    // the last finish. With a 50 s setup, the setup runs 1..50 and all units finish together at
    // 151. In batches of two, units ready at 10 and 20 go at 20 and finish at 120, units 30 and 40
    // finish at 140, and unit 50 alone finishes at 150. With setup quantity 9, the setup waits for
    // the last unit at 30 and runs 30..79.
    const TimeOnlyCase cases[] = {
        {"unit by unit", {0, 100, {}}, {10, 20, 30}, {110, 120, 130}, 10, 129, 10, 9},
        {"setup before the first start", {50, 100, {}}, {10, 20, 30}, {151, 151, 151}, 51, 150, 1, 50},
        {"batches of two",
         {0, 100, {}, 2, 1},
         {10, 20, 30, 40, 50},
         {120, 120, 140, 140, 150},
         20,
         149,
         20,
         19},
        // Units that an earlier operation finished out of order (on alternatives): the
        // operation ends with the latest unit, and a batch waits for every unit in it.
        {"unit by unit, the last unit ready first",
         {0, 100, {}},
         {10, 500, 30},
         {110, 600, 130},
         10,
         599,
         10,
         9},
        {"a batch waits for its middle unit",
         {0, 100, {}, 3, 1},
         {10, 500, 30, 40},
         {600, 600, 600, 600},
         500,
         599,
         500,
         499},
        {"setup counted from the last unit",
         {50, 100, {}, 1, 0, 0, 9},
         {10, 20, 30},
         {180, 180, 180},
         80,
         179,
         30,
         79},
    };
    for (const TimeOnlyCase& c : cases) {
        EngineFixture f;
        const int j = f.job(static_cast<int>(c.ready.size()));
        f.op(j, c.wanted);
        // Sized one past the unit count because units start at element 1.
        Scratch(f.state).UnitReadyTimes.assign(c.ready.size() + 1, 0);
        Scratch(f.state).UnitFinishTimes.assign(c.ready.size() + 1, 0);
        Scratch(f.state).UnitStartTimes.assign(c.ready.size() + 1, 0);
        std::copy(c.ready.begin(), c.ready.end(), Scratch(f.state).UnitReadyTimes.begin() + 1);
        ASSERT_TRUE(ScheduleTimeOnlyOperation(f.state, j, 1)) << c.name;
        EXPECT_EQ(f.finishes(), c.finishes) << c.name;
        EXPECT_EQ(f.O(j, 1).OpStart, c.opStart) << c.name;
        EXPECT_EQ(f.O(j, 1).OpFinish, c.opFinish) << c.name;
        EXPECT_EQ(f.O(j, 1).SetupStart, c.setupStart) << c.name;
        EXPECT_EQ(f.O(j, 1).SetupEnd, c.setupEnd) << c.name;
        // Unit 1's recorded start is its finish minus the 100 s processing time.
        EXPECT_EQ(Scratch(f.state).UnitStartTimes[1], c.finishes[0] - 100) << c.name;
    }
}

} // namespace
