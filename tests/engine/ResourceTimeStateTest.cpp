#include "engine/ResourceTimeState.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceTimeState, RunStartInsideAnOffSegment)
{
    EngineFixture f;
    const int cal = f.calendar({{28800, 0}, {57600, 1}, {115200, 0}, {999999999, 1}});
    const int idle = f.resource(cal, 0);
    const int later = f.resource(cal, 3600);
    const int never = f.resource(f.state.NeverAvailableCalendar, 0);
    const int always = f.resource(0, 0);
    Scratch(f.state).RunStartTime = 1;
    InitMcBusyTime(f.state);

    EXPECT_EQ(f.state.ExpandedCalendars[cal].FirstWorkTime, 28800);
    EXPECT_EQ(f.state.ExpandedCalendars[cal].CalSlot, 2);
    EXPECT_EQ(f.R(idle).BusyUntil, 28800);
    EXPECT_EQ(f.R(later).InitialBusyUntil, 3600);
    EXPECT_EQ(f.R(never).BusyUntil, NeverAvailableBusyUntil);
    EXPECT_EQ(f.R(always).BusyUntil, 0);
    EXPECT_EQ(f.state.ResourceAvailTimes[later], 3600);
    EXPECT_TRUE(f.ui.messages.empty());

    // The first task of the idle resource starts when the shift begins.
    const int j = f.job(1);
    f.op(j, OpSpec{0, 100, {idle}});
    f.prepare();
    ASSERT_TRUE(ScheduleJobsInSequence(f.state));
    EXPECT_EQ(f.O(j, 1).OpStart, 28801);
}

TEST(ResourceTimeState, TaskListsStartEmptyAndKeepTheirCapacity)
{
    EngineFixture f;
    const int r = f.resource(0, 500);
    const int j = f.job(10);
    f.op(j, OpSpec{0, 10, {r}, 1});
    f.op(j, OpSpec{0, 10, {r}, 4, 1});
    ASSERT_TRUE(DefineWorkerOperations(f.state));
    EXPECT_EQ(f.R(r).TaskJob.size(), 1u);
    EXPECT_EQ(f.R(r).TaskStart.size(), 1u);
    EXPECT_EQ(f.R(r).TaskFinish[0], 500);
    EXPECT_EQ(f.R(r).taskCount(), 0);

    // The lists grow as tasks are booked, and a new run empties them without giving
    // their room back.
    for (int t = 1; t <= 40; ++t)
        EXPECT_EQ(AppendTask(f.R(r), j, 1, 10.0, TaskKindProcessing, t * 100, t * 100 + 9), t);
    EXPECT_EQ(f.R(r).TaskStart[40], 4000);
    const std::size_t capacity = f.R(r).TaskStart.capacity();
    ASSERT_TRUE(DefineWorkerOperations(f.state));
    EXPECT_EQ(f.R(r).taskCount(), 0);
    EXPECT_EQ(f.R(r).TaskStart.capacity(), capacity);
    EXPECT_EQ(f.R(r).TaskFinish[0], 500);
}

// The lists hold times and working seconds in 32 bits: every time a calendar walk can
// book, up to the calendar's last, reads back as it was booked, and an availability past
// that last time reads as it.
TEST(ResourceTimeState, TaskListsReadBackEveryBookableTime)
{
    struct Case
    {
        std::int64_t start, finish;
        double duration;
    };
    const Case cases[] = {
        {1, 1, 1.0},
        {0, 0, 0.0},
        {CalendarEndOfTime - 86400, CalendarEndOfTime, 86401.0},
        {1, CalendarEndOfTime, double(CalendarEndOfTime)},
        {NeverAvailableBusyUntil, NeverAvailableBusyUntil, 0.0},
    };
    EngineFixture f;
    const int r = f.resource(0, 3'000'000'000LL);
    const int j = f.job(1);
    f.op(j, OpSpec{0, 10, {r}});
    ASSERT_TRUE(DefineWorkerOperations(f.state));
    EXPECT_EQ(f.R(r).TaskFinish[0], CalendarEndOfTime);
    for (const Case& c : cases) {
        const int t = AppendTask(f.R(r), j, 1, c.duration, TaskKindSetup, c.start, c.finish);
        EXPECT_EQ(std::int64_t(f.R(r).TaskStart[t]), c.start) << t;
        EXPECT_EQ(std::int64_t(f.R(r).TaskFinish[t]), c.finish) << t;
        EXPECT_EQ(double(f.R(r).TaskDuration[t]), c.duration) << t;
    }
}

} // namespace
