/*
 * Exercises walks over a breakpoint list, where each (time, flag) pair closes a segment that began
 * one second after the previous breakpoint, and flag 1 marks it working. A slot names the segment
 * a walk stands in; a finish walk moves it forward to the segment holding the finish, and on
 * failure leaves the slot and the finish untouched. Finish times are inclusive, so d seconds from
 * s inside one working segment end at s + d − 1.
 */
#include "engine/CalendarWalks.h"

#include <gtest/gtest.h>

namespace {

// Working 1..100, 201..1000 and from 1101 on.
BreakpointList calendarC()
{
    // Six breakpoints give segments 1 to 5; a time beyond 999999999 lies in none of them.
    return {{0, 0}, {100, 1}, {200, 0}, {1000, 1}, {1100, 0}, {999999999, 1}};
}

struct FinishCase
{
    int slot;
    std::int64_t start, duration;
    // movedStart is the start after being pushed out of an off segment; slotAfter is the segment
    // of the finish.
    std::int64_t movedStart, finish;
    int slotAfter;
};

TEST(CalendarWalks, FinishTimesOnCalendarC)
{
    const BreakpointList c = calendarC();
    const FinishCase cases[] = {
        {1, 50, 30, 50, 79, 1},    // inside the first working segment
        {1, 90, 30, 90, 219, 3},   // 11 seconds up to 100, 19 from 201
        {1, 150, 30, 201, 230, 3}, // a start in an off segment moves to 201
        {3, 50, 30, 201, 230, 3},  // the pointer never moves back
        {1, 50, 0, 50, 49, 1},     // no work ends one second before the start
        {1, 1050, 10, 1101, 1110, 5},
    };
    for (const FinishCase& fc : cases) {
        int slot = fc.slot;
        std::int64_t start = fc.start;
        std::int64_t finish = -1;
        ASSERT_TRUE(GetCalendarFinishTime(c, slot, fc.duration, start, finish)) << fc.start;
        EXPECT_EQ(start, fc.movedStart) << fc.start;
        EXPECT_EQ(finish, fc.finish) << fc.start;
        EXPECT_EQ(slot, fc.slotAfter) << fc.start;
    }
}

TEST(CalendarWalks, BatchFinishesInSequenceAndTogether)
{
    const BreakpointList c = calendarC();
    std::vector<std::int64_t> f(4, 0);
    int slot = 1;
    std::int64_t start = 20;
    // Three 40-second units in sequence from 20: 20–59, 60–99, then 100 and 201–239; f[0] comes
    // back as the unit count.
    ASSERT_TRUE(GetBatchFinishTimes(c, slot, 1, 3, 40, start, f));
    EXPECT_EQ(f, (std::vector<std::int64_t>{3, 59, 99, 239}));
    EXPECT_EQ(slot, 3);

    // The first unit ends exactly with the segment; the second starts at 201.
    slot = 1;
    start = 51;
    ASSERT_TRUE(GetBatchFinishTimes(c, slot, 1, 2, 50, start, f));
    EXPECT_EQ(f[1], 100);
    EXPECT_EQ(f[2], 250);

    slot = 1;
    start = 20;
    // With 2 in place of 1 the units run together: the 40 seconds are spent once and every unit
    // finishes at 59.
    ASSERT_TRUE(GetBatchFinishTimes(c, slot, 2, 3, 40, start, f));
    EXPECT_EQ(f, (std::vector<std::int64_t>{3, 59, 59, 59}));
}

TEST(CalendarWalks, LatestStartWalksBackFromTheDeadline)
{
    const BreakpointList c = calendarC();
    std::int64_t start = 0;
    // The inverse of the second finish case: 19 seconds from 201 to 219 and 11 from 90 to 100.
    ASSERT_TRUE(FindLatestStartOnCalendar(c, 30, start, 219));
    EXPECT_EQ(start, 90);
    ASSERT_TRUE(FindLatestStartOnCalendar(c, 30, start, 150)); // deadline off: becomes 100
    EXPECT_EQ(start, 71);
    // All 100 seconds of 1..100 plus 800 of 201..1000 are needed, so the start is 1 and one second
    // more cannot fit.
    ASSERT_TRUE(FindLatestStartOnCalendar(c, 900, start, 1000));
    EXPECT_EQ(start, 1);
    // Not enough working time before the deadline.
    EXPECT_FALSE(FindLatestStartOnCalendar(c, 901, start, 1000));
}

TEST(CalendarWalks, NeverAvailableCalendarFailsWithoutMovingTheSlot)
{
    const BreakpointList never = {{0, 0}, {1999999999, 0}};
    // 2 is one past the last segment of this two-breakpoint list.
    int slot = 2; // where the run start leaves it
    std::int64_t start = 1999999999 + 1;
    std::int64_t finish = -7;
    EXPECT_FALSE(GetCalendarFinishTime(never, slot, 10, start, finish));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(finish, -7);
    slot = 1;
    start = 5;
    EXPECT_FALSE(GetCalendarFinishTime(never, slot, 10, start, finish));
    EXPECT_EQ(slot, 1);
    std::vector<std::int64_t> f(3, 0);
    EXPECT_FALSE(GetBatchFinishTimes(never, slot, 1, 2, 10, start, f));
}

TEST(CalendarWalks, WalkPastTheLastBreakpointFails)
{
    const BreakpointList c = calendarC();
    int slot = 5;
    std::int64_t start = 999999990;
    std::int64_t finish = 0;
    // Only 10 seconds remain before the last breakpoint, so 100 cannot fit and slot 5 stays.
    EXPECT_FALSE(GetCalendarFinishTime(c, slot, 100, start, finish));
    EXPECT_EQ(slot, 5);
}

TEST(CalendarWalks, SegmentAtOrAfter)
{
    const BreakpointList c = calendarC();
    EXPECT_EQ(SegmentAtOrAfter(c, 0), 1);
    EXPECT_EQ(SegmentAtOrAfter(c, 100), 1);
    EXPECT_EQ(SegmentAtOrAfter(c, 101), 2);
    EXPECT_EQ(SegmentAtOrAfter(c, 1000), 3);
    // Past every breakpoint the result is the list size, one beyond the last segment.
    EXPECT_EQ(SegmentAtOrAfter(c, 2000000000), 6);
}

} // namespace
