/*
 * Tests the day buckets of a finished schedule. ComputeDayCount turns the makespan into a bucket
 * count measured from ScheduleStart. CalendarDayWorkingTime counts the open seconds of a calendar
 * window. ComputeDailyUtilization fills each resource's DailyUsedHours and DailyAvailHours, and
 * SumGroupDailyHours adds those over a group's members. Utilisation and group sums need valid
 * buckets, which is why the fixture sets DayCount by hand. The vectors are indexed by day from 1,
 * and slot 0 stays zero in these cases.
 */
#include "measures/DailyHours.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

// Both are seconds, the unit of every time and makespan below.
constexpr std::int64_t Day = 86400;
constexpr std::int64_t Hour = 3600;

// A makespan that reaches a day end opens the next bucket. From 08:00 the first end is 16 h later,
// so 16 h gives 2 and one second less gives 1. 16 h plus three days passes four ends and gives 5.
// A negative makespan still gives 1.
TEST(DayCountTest, CountsBucketsFromTheScheduleStart)
{
    struct Case
    {
        int hour;
        std::int64_t makespan;
        int dayCount;
    };
    for (const Case c :
         {Case{8, 100000, 2}, Case{8, 1000, 1}, Case{8, 16 * Hour, 2}, Case{8, 16 * Hour - 1, 1},
          Case{0, Day, 2}, Case{0, Day - 1, 1}, Case{8, 16 * Hour + 3 * Day, 5}, Case{8, -10000000, 1}}) {
        ProgramState s;
        ScheduleFixture(s).startAt(toSerial(2024, 3, 4, c.hour, 0));
        s.Makespan = c.makespan;
        ASSERT_TRUE(ComputeDayCount(s));
        EXPECT_EQ(s.DayCount, c.dayCount) << c.hour << " " << c.makespan;
    }
}

// Buckets follow ScheduleStart, not the edited text. From 11 PM the first day would end after an
// hour and 100000 s would reach a third bucket; from 08:00 it stays at 2.
TEST(DayCountTest, StartBoxEditedAfterTheRunDoesNotShiftTheBuckets)
{
    ProgramState s;
    ScheduleFixture(s).startAt(toSerial(2024, 3, 4, 8, 0));
    s.StartTimeText = QStringLiteral("03/04/24 11:00 PM");
    s.Makespan = 100000;
    ASSERT_TRUE(ComputeDayCount(s));
    EXPECT_EQ(s.DayCount, 2);
}

// A refusal returns false and leaves DayCount as it was.
TEST(DayCountTest, ScheduleLongerThanTheDayTableIsRefused)
{
    ProgramState s;
    ScheduleFixture(s).startAt(toSerial(2024, 3, 4, 0, 0));
    s.DayCount = 7;
    s.Makespan = (static_cast<std::int64_t>(s.DayEnds.size()) + 5) * Day;
    EXPECT_FALSE(ComputeDayCount(s));
    EXPECT_EQ(s.DayCount, 7);

    s.DayEnds.assign(1, 0); // a day table that was never built
    s.Makespan = Hour;
    EXPECT_FALSE(ComputeDayCount(s));
    EXPECT_EQ(s.DayCount, 7);
}

// Each calendar entry gives the level of the stretch that ends at its time, so {16 h, 1.0} makes
// 08-16 full.
class DailyHoursTest : public ::testing::Test
{
protected:
    ProgramState s;
    ScheduleFixture f{s};
    int shifts = 0;

    void SetUp() override
    {
        f.startAt(toSerial(2024, 3, 4, 0, 0)); // day k ends at k * Day
        // Day 1 08-16 full; day 2 08-12 full and 12-16 at half level; day 3 08-16 full.
        shifts = f.addCalendar({{8 * Hour, 0.0f},
                                {16 * Hour, 1.0f},
                                {Day + 8 * Hour, 0.0f},
                                {Day + 12 * Hour, 1.0f},
                                {Day + 16 * Hour, 0.5f},
                                {2 * Day + 8 * Hour, 0.0f},
                                {2 * Day + 16 * Hour, 1.0f},
                                {CalendarEndOfTime, 0.0f}});
        s.DayCount = 3;
    }

    // Books a single-operation job on res as operation 1 from start to finish and returns the job
    // index.
    int task(int res, std::int64_t start, std::int64_t finish)
    {
        const int j = f.addJob(QStringLiteral("J%1").arg(s.JobCount + 1));
        OperationSpec wanted;
        wanted.Eligible = {res};
        f.addOperation(j, wanted);
        f.addTask(res, j, 1, start, finish);
        return j;
    }

    std::vector<double> used(int res) { return f.resource(res).DailyUsedHours; }
    std::vector<double> avail(int res) { return f.resource(res).DailyAvailHours; }
};

TEST_F(DailyHoursTest, CalendarDayWorkingTimeCountsLevelsAboveZeroFromTheFirstSecond)
{
    struct Case
    {
        std::int64_t from, to, expected;
    };
    for (const Case c : {Case{9 * Hour, 10 * Hour, Hour + 1}, Case{2 * Hour, 3 * Hour, 0},
                         Case{10 * Hour, Day + 9 * Hour, 6 * Hour + 1 + Hour},
                         Case{Day + 13 * Hour, Day + 14 * Hour, Hour + 1}, Case{10 * Hour, 9 * Hour, 0}})
        EXPECT_EQ(CalendarDayWorkingTime(s, shifts, c.from, c.to), c.expected) << c.from << ".." << c.to;
    // A window past a calendar's last entry and a calendar index that does not exist both give 0.
    const int shortCal = f.addCalendar({{1000, 1.0f}});
    EXPECT_EQ(CalendarDayWorkingTime(s, shortCal, 2000, 3000), 0);
    EXPECT_EQ(CalendarDayWorkingTime(s, 99, 0, 10), 0);
}

TEST_F(DailyHoursTest, AvailableCountsFullLevelOnlyTimesNormalCapacity)
{
    const int res = f.addResource("M1", 2.0f, shifts);
    ASSERT_TRUE(ComputeDailyUtilization(s));
    // Only full-level stretches count, times capacity 2, so day two's half-level afternoon is left
    // out: 2 * 4 h.
    EXPECT_EQ(avail(res), (std::vector<double>{0, 2 * 8 * Hour, 2 * 4 * Hour, 2 * 8 * Hour}));
    EXPECT_EQ(used(res), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(DailyHoursTest, TaskOverThreeDaysAddsEdgesAndTheWholeMiddleDay)
{
    const int res = f.addResource("M1", 1.0f, shifts);
    task(res, 50000, 2 * Day + 8 * Hour + 8400);
    task(res, Day + 12 * Hour + 1000, Day + 12 * Hour + 6000); // on the half-level stretch
    ASSERT_TRUE(ComputeDailyUtilization(s));
    // Edge days count calendar seconds inside the task: day one is 57600 - 50000 + 1. The fully
    // covered day two adds 4 h, its full-level time, not the 8 h it is open. The second task adds
    // its 5001 inclusive seconds.
    EXPECT_EQ(used(res), (std::vector<double>{0, 16 * Hour - 50000 + 1, 4 * Hour + 5001, 8400}));
    // The half-level stretch counts as used but not as available.
    EXPECT_EQ(avail(res)[2], 4 * Hour);
}

TEST_F(DailyHoursTest, EffectiveCalendarCanGiveMoreUsedThanAvailable)
{
    const int res = f.addResource("M1", 1.0f, shifts);
    f.resource(res).CalIndex = 0; // an exception clone that is always open
    task(res, 20 * Hour, 2 * Day + 2 * Hour);
    ASSERT_TRUE(ComputeDailyUtilization(s));
    // Used hours follow CalIndex, so the covered day adds a whole Day. Available hours stay those
    // of the shift calendar.
    EXPECT_EQ(used(res), (std::vector<double>{0, 4 * Hour + 1, Day, 2 * Hour + 1}));
    EXPECT_EQ(avail(res), (std::vector<double>{0, 8 * Hour, 4 * Hour, 8 * Hour}));
}

TEST_F(DailyHoursTest, TimeOutsideTheBucketsGoesToTheLastOrNowhere)
{
    const int res = f.addResource("M1");
    task(res, 3 * Day + 10, 3 * Day + 20);         // after the last bucket
    task(res, 2 * Day + 22 * Hour, 4 * Day + 100); // runs past it
    ASSERT_TRUE(ComputeDailyUtilization(s));
    // The task that starts after the last bucket adds nothing. The one starting in day three puts
    // its whole inclusive span, including the part past 3 * Day, into bucket 3.
    EXPECT_EQ(used(res)[3], 2 * Day + 100 - 22 * Hour + 1);
    EXPECT_EQ(used(res)[1] + used(res)[2], 0.0);
}

TEST_F(DailyHoursTest, MachinesAndResourcesAreRebuiltEveryTime)
{
    ResourceRecord machine;
    machine.ResID = QStringLiteral("Dummy Mc");
    machine.Capacity = machine.NormalCapacity = 500000.0f;
    s.MachineRecords.push_back(machine);
    s.MachineCount = 1;
    const int res = f.addResource("M1", 1.0f, shifts);
    task(res, 9 * Hour, 10 * Hour);
    ASSERT_TRUE(ComputeDailyUtilization(s));
    ASSERT_TRUE(ComputeDailyUtilization(s)); // no doubling
    // The second call gives the same Hour + 1, so each call rebuilds the vectors rather than
    // adding to them.
    EXPECT_EQ(used(res)[1], Hour + 1);
    // Capacity-seconds beyond single precision stay exact.
    EXPECT_EQ(s.MachineRecords[1].DailyAvailHours[1], 500000.0 * Day);
}

TEST_F(DailyHoursTest, RefusesWithoutBucketsOrBeyondTheDayTable)
{
    const int res = f.addResource("M1");
    s.DayCount = 0;
    EXPECT_FALSE(ComputeDailyUtilization(s));
    // DayCount must lie between 1 and DayEnds.size() - 1; on refusal the vectors stay empty.
    s.DayCount = static_cast<int>(s.DayEnds.size());
    EXPECT_FALSE(ComputeDailyUtilization(s));
    EXPECT_TRUE(f.resource(res).DailyUsedHours.empty());
}

TEST_F(DailyHoursTest, GroupFiguresSumTheirMembers)
{
    const int a = f.addResource("M1", 1.0f, shifts);
    const int b = f.addResource("M2", 2.0f, shifts);
    task(a, 9 * Hour, 10 * Hour);
    task(b, 9 * Hour, 11 * Hour);
    GroupRecord g;
    g.GroupID = QStringLiteral("G1");
    // The leading 2 is the member count; the indexes follow.
    g.Members = {2, a, b};
    s.GroupRecords.push_back(g);
    std::vector<double> used, avail;
    EXPECT_FALSE(SumGroupDailyHours(s, 1, used, avail)); // daily hours not computed yet
    ASSERT_TRUE(ComputeDailyUtilization(s));
    ASSERT_TRUE(SumGroupDailyHours(s, 1, used, avail));
    // Used hours are not scaled by capacity: (Hour + 1) + (2 h + 1). Available sums 8 h times
    // capacities 1 and 2.
    EXPECT_EQ(used, (std::vector<double>{0, 3 * Hour + 2, 0, 0}));
    EXPECT_EQ(avail, (std::vector<double>{0, 3 * 8 * Hour, 3 * 4 * Hour, 3 * 8 * Hour}));
    EXPECT_FALSE(SumGroupDailyHours(s, 2, used, avail));
}

} // namespace
