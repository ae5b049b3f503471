#include "engine/Placement.h"
#include "EngineFixture.h"
#include "engine/ScheduleJob.h"

#include <gtest/gtest.h>

namespace {

using Task = EngineFixture::Task;
using Times = std::vector<std::int64_t>;

TEST(PlacementByBatches, UnitsAlternateOverTwoFreeCandidates)
{
    EngineFixture f;
    const int a = f.resource();
    const int b = f.resource();
    const int j = f.job(4);
    f.op(j, OpSpec{0, 10, {a, b}});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, j));
    EXPECT_EQ(f.tasks(a), (std::vector<Task>{{j, 1, 1, 1, 20, 20.0, 0}}));
    EXPECT_EQ(f.tasks(b), (std::vector<Task>{{j, 1, 1, 1, 20, 20.0, 0}}));
    EXPECT_EQ(f.O(j, 1).OpStart, 1);
    EXPECT_EQ(f.O(j, 1).OpFinish, 20);
    EXPECT_EQ(f.finishes(), (Times{11, 11, 21, 21}));
    EXPECT_EQ(Scratch(f.state).UnitStartTimes, (Times{4, 1, 1, 11, 11}));
}

TEST(PlacementByBatches, BatchTypesOneAndTwo)
{
    for (const std::uint8_t type : {std::uint8_t{2}, std::uint8_t{1}}) {
        EngineFixture f;
        const int r = f.resource();
        const int j = f.job(5);
        f.op(j, OpSpec{0, 30, {r}, 2, type});
        f.prepare(true);
        ASSERT_TRUE(ScheduleJob(f.state, j));
        if (type == 2) {
            EXPECT_EQ(f.finishes(), (Times{31, 31, 61, 61, 91}));
            EXPECT_EQ(f.tasks(r), (std::vector<Task>{{j, 1, 1, 1, 30, 30.0, 1},
                                                     {j, 1, 1, 31, 60, 30.0, 1},
                                                     {j, 1, 1, 61, 90, 30.0, 1}}));
        } else {
            EXPECT_EQ(f.finishes(), (Times{31, 61, 91, 121, 151}));
            EXPECT_EQ(f.O(j, 1).OpFinish, 150);
        }
    }
}

TEST(PlacementByBatches, RecordedBatchesOfFourFourAndTwo)
{
    EngineFixture f;
    const int r = f.resource();
    const int j = f.job(10);
    f.op(j, OpSpec{0, 7, {r}, 4, 1});
    f.prepare(true);
    ASSERT_TRUE(ScheduleJob(f.state, j));
    const auto t = f.tasks(r);
    ASSERT_EQ(t.size(), 3u);
    for (const Task& task : t) {
        EXPECT_EQ(task.flag, 1);
        EXPECT_DOUBLE_EQ(task.duration, 7.0);
    }
    // All on day 1: one production row with the ten units.
    ASSERT_EQ(f.state.ProductionPlanTable.rowCount(), 1);
    EXPECT_EQ(f.state.ProductionPlanTable.number(0, ProductionPlanColumn::Units), 10);
}

TEST(PlacementByBatches, BatchWaitsForItsFirstUnit)
{
    EngineFixture f;
    const int r = f.resource();
    const int j = f.job(3);
    f.op(j, OpSpec{0, 10, {r}, 3, 1});
    f.prepare();
    f.candidates({r});
    f.readyTimes({50, 10, 20});
    ASSERT_TRUE(ScheduleOperationByBatches(f.state, j, 1));
    EXPECT_EQ(f.O(j, 1).OpStart, 50);
}

// The last unit placed goes to the resource free first and can end before a unit placed
// earlier: the operation, and the job, end with the latest unit.
TEST(PlacementByBatches, OpFinishIsTheLatestUnitsFinish)
{
    EngineFixture f;
    const int slowCal = f.calendar({{5, 1}, {500, 0}, {999999999, 1}});
    const int slow = f.resource(slowCal);
    const int fast = f.resource(0, 2);
    const int j = f.job(2);
    f.op(j, OpSpec{0, 10, {slow, fast}});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, j));
    // Unit 1 goes to the resource free first (slow) and ends after unit 2.
    EXPECT_EQ(f.finishes(), (Times{506, 13}));
    EXPECT_EQ(f.O(j, 1).OpStart, 1);
    EXPECT_EQ(f.O(j, 1).OpFinish, 505);
    EXPECT_EQ(f.J(j).CompletionTime, 505.0);
}

// A transfer batch waits for every one of its units: unit 2 goes to a resource whose
// calendar is off for a while and is ready after units 1 and 3, which the other
// resource turns. The batch of the next operation, on one resource of its own or on
// the resource free first, waits for unit 2, and the job ends with that batch.
TEST(PlacementByBatches, BatchWaitsForItsLatestUnit)
{
    for (const std::int16_t same : {std::int16_t(0), std::int16_t(-1)}) {
        EngineFixture f;
        const int a = f.resource();
        const int slow = f.resource(f.calendar({{5, 1}, {500, 0}, {999999999, 1}}));
        const int oven = f.resource();
        const int j = f.job(3);
        f.op(j, OpSpec{0, 10, {a, slow}});
        f.op(j, OpSpec{0, 10, {oven}, 3, 2, same});
        f.prepare();
        ASSERT_TRUE(ScheduleJob(f.state, j));
        // Units 1 and 3 on a (1..10, 11..20), unit 2 on slow (1..5 and 501..505).
        EXPECT_EQ(f.tasks(a), (std::vector<Task>{{j, 1, 1, 1, 20, 20.0, 0}})) << same;
        EXPECT_EQ(f.tasks(slow), (std::vector<Task>{{j, 1, 1, 1, 505, 10.0, 0}})) << same;
        EXPECT_EQ(f.O(j, 1).OpFinish, 505) << same;
        EXPECT_EQ(f.tasks(oven), (std::vector<Task>{{j, 2, 1, 506, 515, 10.0, 1}})) << same;
        EXPECT_EQ(f.O(j, 2).OpStart, 506) << same;
        EXPECT_EQ(f.O(j, 2).OpFinish, 515) << same;
        EXPECT_EQ(f.finishes(), (Times{516, 516, 516})) << same;
        EXPECT_EQ(f.J(j).CompletionTime, 515.0) << same;
    }
}

TEST(PlacementByBatches, NoUnitsPlacesNothing)
{
    EngineFixture f;
    const int r = f.resource();
    const int j = f.job(0);
    f.op(j, OpSpec{0, 10, {r}});
    f.prepare();
    f.O(j, 1).OpStart = 77;
    ASSERT_TRUE(ScheduleJob(f.state, j));
    EXPECT_EQ(f.O(j, 1).OpStart, 77); // kept
    EXPECT_EQ(f.O(j, 1).OpFinish, 0);
    EXPECT_TRUE(f.tasks(r).empty());
}

TEST(PlacementByBatches, CandidateWithoutWorkingTimeIsPassedOver)
{
    EngineFixture f;
    const int never = f.resource(f.state.NeverAvailableCalendar);
    const int cal = f.calendar({{100, 1}, {200, 0}});
    const int closing = f.resource(cal); // its calendar ends at 200
    const int j = f.job(3);
    f.op(j, OpSpec{0, 60, {never, closing}});
    f.prepare();
    EXPECT_FALSE(ScheduleJob(f.state, j));
    EXPECT_EQ(Scratch(f.state).FailedJob, j);
    EXPECT_EQ(Scratch(f.state).FailedOperation, 1);
    EXPECT_EQ(f.R(never).BusyUntil, NeverAvailableBusyUntil);
    // No stale time was booked for the unit that found no place.
    EXPECT_EQ(f.R(closing).BusyUntil, 60);
}

// A group large enough that the pieces find their resource through the index: units
// free at the same time go to the candidates in their listed order, a candidate never
// available is passed over, one whose calendar has closed is blocked, and the next
// round starts again from the first listed.
TEST(PlacementByBatches, ManyCandidatesTakeUnitsInListedOrder)
{
    EngineFixture f;
    const int closed = f.calendar({{5, 1}, {999999999, 0}});
    std::vector<int> group;
    for (int i = 0; i < 24; ++i)
        group.push_back(f.resource());
    const int never = f.resource(f.state.NeverAvailableCalendar);
    const int closing = f.resource(closed);
    group.insert(group.begin() + 3, never);
    group.insert(group.begin() + 5, closing);
    const int units = 2 * 24 + 1;
    const int j = f.job(units);
    f.op(j, OpSpec{0, 10, group});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, j));
    Times expected;
    for (int u = 0; u < units; ++u)
        expected.push_back(10 * (u / 24) + 11);
    EXPECT_EQ(f.finishes(), expected);
    EXPECT_EQ(f.tasks(group[0]), (std::vector<Task>{{j, 1, 1, 1, 30, 30.0, 0}}));
    EXPECT_EQ(f.tasks(group[1]), (std::vector<Task>{{j, 1, 1, 1, 20, 20.0, 0}}));
    EXPECT_TRUE(f.tasks(never).empty());
    EXPECT_TRUE(f.tasks(closing).empty());
}

TEST(PlacementOnOneResource, AllUnitsStayOnTheFirstFreeCandidate)
{
    EngineFixture f;
    const int a = f.resource();
    const int b = f.resource();
    const int j = f.job(4);
    f.op(j, OpSpec{0, 10, {a, b}, 1, 0, -1});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, j));
    EXPECT_EQ(f.tasks(a), (std::vector<Task>{{j, 1, 1, 1, 40, 40.0, 0}}));
    EXPECT_TRUE(f.tasks(b).empty());
    EXPECT_EQ(f.O(j, 1).OpFinish, 40);
}

// On one resource too a batch waits for every unit: for its first, and for one in the
// middle that is ready after the first and the last.
TEST(PlacementOnOneResource, BatchWaitsForEveryUnit)
{
    for (const auto& ready : {std::vector<std::int64_t>{50, 10, 20}, std::vector<std::int64_t>{10, 50, 20}}) {
        EngineFixture f;
        const int r = f.resource();
        const int j = f.job(3);
        f.op(j, OpSpec{0, 10, {r}, 3, 1, -1});
        f.prepare();
        f.candidates({r});
        f.readyTimes({ready[0], ready[1], ready[2]});
        ASSERT_TRUE(ScheduleOperationOnOneResource(f.state, j, 1));
        EXPECT_EQ(f.O(j, 1).OpStart, 50) << ready[0];
        EXPECT_EQ(f.O(j, 1).OpFinish, 79) << ready[0];
    }
}

TEST(PlacementOnOneResource, CandidateWithoutWorkingTimeGivesWay)
{
    EngineFixture f;
    const int cal = f.calendar({{5, 1}, {200, 0}}); // five working seconds, then nothing
    const int closing = f.resource(cal);
    const int open = f.resource(0, 100);
    const int j = f.job(2);
    f.op(j, OpSpec{0, 10, {closing, open}, 1, 0, -1});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, j));
    EXPECT_EQ(f.O(j, 1).OpStart, 101);
    EXPECT_EQ(f.O(j, 1).OpFinish, 120);
    EXPECT_TRUE(f.tasks(closing).empty());
}

// A resource kept for the whole operation keeps every batch: when its calendar cannot
// take a later batch the operation fails, where batch by batch it would move on.
TEST(PlacementOnOneResource, LaterBatchNeverMovesToAnotherCandidate)
{
    for (const std::int16_t same : {std::int16_t(-1), std::int16_t(0)}) {
        EngineFixture f;
        const int cal = f.calendar({{25, 1}, {999999999, 0}}); // 25 working seconds in all
        const int closing = f.resource(cal);
        const int open = f.resource(0, 100);
        const int j = f.job(4);
        f.op(j, OpSpec{0, 10, {closing, open}, 2, 1, same});
        f.prepare();
        if (same != 0) {
            EXPECT_FALSE(ScheduleJob(f.state, j));
            EXPECT_EQ(Scratch(f.state).FailedOperation, 1);
        } else {
            ASSERT_TRUE(ScheduleJob(f.state, j));
            EXPECT_EQ(f.tasks(open), (std::vector<Task>{{j, 1, 1, 101, 120, 10.0, 1}}));
        }
        EXPECT_EQ(f.tasks(closing), (std::vector<Task>{{j, 1, 1, 1, 20, 10.0, 1}})) << same;
    }
}

} // namespace
