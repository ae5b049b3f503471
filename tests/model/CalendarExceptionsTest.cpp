/*
 * Checks how a time interval is laid over a breakpoint list and how exception patterns become
 * calendars for single resources. A list holds, from entry 1 on, the end time of each segment with
 * its level, and entry 0 keeps EndTime 0. OverlayCalendarInterval is tried on one sample list.
 * GenerateNewCalendarForExceptions runs on a fixture with four expanded calendars and four
 * resources. Tests build patterns with worker and addPeriod, run the call, then read the
 * calendars, each resource's calendar index and its off periods.
 */
#include "model/CalendarExceptions.h"
#include "CalendarFixtures.h"
#include "common/ProgramState.h"

#include <gtest/gtest.h>

using Entries = std::vector<std::pair<std::int64_t, float>>;

TEST(CalendarOverlay, PeriodsOverASampleList)
{
    struct Case
    {
        std::int64_t start, end;
        int level;
        Entries expected;
    };
    // The sample is level 0 up to 100, 1 to 200, 0 to 300 and 1 to 1000. An overlay ends the
    // segment before it at start - 1 (150 gives 149) and merges with neighbours of the same level.
    // A start below zero becomes an entry at 0. Intervals that end before they start, or lie
    // wholly below zero, change nothing, and anything past the last entry is cut at 1000.
    const std::vector<Case> cases = {
        {150, 180, 0, {{100, 0}, {149, 1}, {180, 0}, {200, 1}, {300, 0}, {1000, 1}}},
        {150, 180, 1, {{100, 0}, {200, 1}, {300, 0}, {1000, 1}}},
        {101, 150, 0, {{100, 0}, {100, 1}, {150, 0}, {200, 1}, {300, 0}, {1000, 1}}},
        {150, 250, 1, {{100, 0}, {250, 1}, {300, 0}, {1000, 1}}},
        {50, 250, 0, {{300, 0}, {1000, 1}}},
        {150, 950, 0, {{100, 0}, {149, 1}, {950, 0}, {1000, 1}}},
        {-5, 50, 1, {{0, 0}, {50, 1}, {100, 0}, {200, 1}, {300, 0}, {1000, 1}}},
        {500, 400, 0, {{100, 0}, {200, 1}, {300, 0}, {1000, 1}}},
        {-20, -10, 1, {{100, 0}, {200, 1}, {300, 0}, {1000, 1}}},
        // Spans neighbouring segments j and j+1 of other levels.
        {250, 350, 1, {{100, 0}, {200, 1}, {249, 0}, {1000, 1}}},
        {150, 350, 0, {{100, 0}, {149, 1}, {350, 0}, {1000, 1}}},
        // Beyond the last entry: cut at it, the list stays ordered.
        {900, 5000, 0, {{100, 0}, {200, 1}, {300, 0}, {899, 1}, {1000, 0}}},
        {250, 5000, 0, {{100, 0}, {200, 1}, {1000, 0}}},
        {2000, 5000, 0, {{100, 0}, {200, 1}, {300, 0}, {1000, 1}}},
    };
    for (const Case& c : cases) {
        BreakpointList list = breakpoints({{100, 0}, {200, 1}, {300, 0}, {1000, 1}});
        OverlayCalendarInterval(list, c.start, c.end, std::uint8_t(c.level));
        EXPECT_EQ(entriesOf(list), c.expected) << c.start << ".." << c.end << " level " << c.level;
        // Entry 0 stays a header with EndTime 0 whatever the overlay does.
        EXPECT_EQ(list[0].EndTime, 0);
    }
}

namespace {

// DateSerial counts days, so 0.5 * Day appears as 43200 seconds in the expected lists.
constexpr double Day = 1.0;

// Start Monday 2024-03-04 00:00; weekly calendars 1 and 2 stand in as simple lists.
struct ExceptionTest : ::testing::Test
{
    ProgramState s;
    DateSerial t0 = toSerial(2024, 3, 4);

    ExceptionTest()
    {
        s.ScheduleStart = t0;
        // Calendar 0 is level 1 throughout and 3 is level 0 throughout. Calendars 1 and 2 carry
        // the same weekly list. Resource slot 0 is unused; resources 1 to 3 use calendar 1 and
        // resource 4 uses calendar 0.
        s.ExpandedCalendars = {constantCalendar(1.0f), expanded(1), expanded(2), constantCalendar(0.0f)};
        s.NeverAvailableCalendar = 3;
        s.LastExpandedCalendar = 3;
        s.ResourceRecords.assign(5, ResourceRecord{});
        s.ResourceCount = 4;
        s.ResourceRecords[1].CalIndex = 1;
        s.ResourceRecords[2].CalIndex = 1;
        s.ResourceRecords[3].CalIndex = 1;
        s.ResourceRecords[4].CalIndex = 0;
    }

    static ExpandedCalendarRecord expanded(int source)
    {
        ExpandedCalendarRecord cal;
        cal.SourceCal = source;
        // Level 1 until 86400, level 0 until 172800, then level 1 again: one day on, one day off.
        cal.Breakpoints =
            std::make_shared<const BreakpointList>(breakpoints({{86400, 1}, {172800, 0}, {1000000000, 1}}));
        return cal;
    }

    // A period given in days after the start.
    static void addPeriod(ExceptionPatternRecord& p, DateSerial from, DateSerial to, int onOff)
    {
        p.PeriodStart.push_back(from);
        p.PeriodEnd.push_back(to);
        p.PeriodOnOff.push_back(std::uint8_t(onOff));
    }

    // The returned reference stays valid only until the next pattern is pushed, so each test adds
    // its periods before calling worker again.
    ExceptionPatternRecord& worker(std::vector<int> resources)
    {
        ExceptionPatternRecord p;
        p.Activated = TruthTrue;
        for (int r : resources)
            p.PatternResources.push_back(r);
        s.ExceptionPatterns.push_back(p);
        s.ExceptionPatternCount += 1;
        return s.ExceptionPatterns.back();
    }
};

} // namespace

TEST_F(ExceptionTest, ShopPeriodsChangeEveryWeeklyCalendarButNotTheFixedOnes)
{
    // Pattern 0 is already present in the state. Its off period 43200..64800 lands on both weekly
    // calendars, and the segment before it ends at 43199.
    addPeriod(s.ExceptionPatterns[0], t0 + 0.5 * Day, t0 + 0.75 * Day, 0);
    GenerateNewCalendarForExceptions(s);
    for (int c : {1, 2})
        EXPECT_EQ(entriesOf(s.ExpandedCalendars[c].list()),
                  (Entries{{43199, 1}, {64800, 0}, {86400, 1}, {172800, 0}, {1000000000, 1}}));
    EXPECT_EQ(entriesOf(s.ExpandedCalendars[0].list()), (Entries{{CalendarEndOfTime, 1}}));
    EXPECT_EQ(entriesOf(s.ExpandedCalendars[3].list()), (Entries{{CalendarEndOfTime, 0}}));
    EXPECT_EQ(s.ExpandedCalendars[1].BreakpointCount, 0); // the overlay leaves the count alone
}

TEST_F(ExceptionTest, ResourcesOfOneCalendarShareOneClone)
{
    ExceptionPatternRecord& p = worker({1, 2, 4});
    // This period began a day before the start, so it is clamped to 0..21600 and the first entry
    // becomes {0, 1}.
    addPeriod(p, t0 - 1 * Day, t0 + 0.25 * Day, 0); // began before the start
    addPeriod(p, t0 + 1.5 * Day, t0 + 1.75 * Day, 1);
    addPeriod(p, t0 + 3 * Day, t0 + 4 * Day, 0);
    const auto weekly = s.ExpandedCalendars[1].Breakpoints;
    GenerateNewCalendarForExceptions(s);

    // Resources 1 and 2 share calendar 1 and get one clone at index 4. Resource 4, on calendar 0,
    // gets index 5.
    EXPECT_EQ(s.LastExpandedCalendar, 5);
    ASSERT_EQ(s.ExpandedCalendars.size(), 6u);
    EXPECT_EQ(s.ResourceRecords[1].CalIndex, 4);
    EXPECT_EQ(s.ResourceRecords[2].CalIndex, 4);
    EXPECT_EQ(s.ResourceRecords[3].CalIndex, 1); // not listed: keeps the weekly calendar
    EXPECT_EQ(s.ResourceRecords[4].CalIndex, 5); // always available, cloned too
    EXPECT_EQ(s.ExpandedCalendars[4].SourceCal, 1);
    EXPECT_EQ(s.ExpandedCalendars[5].SourceCal, 0);
    EXPECT_EQ(s.ExpandedCalendars[1].Breakpoints, weekly); // the weekly calendar is untouched
    // The on period 129600..151200 splits the off day into 86400..129599 and 151200..172800. The
    // off period 259200..345600 follows with an end of 259199 before it. In clone 5 that on period
    // changes nothing, because the list is already at level 1 there.
    EXPECT_EQ(entriesOf(s.ExpandedCalendars[4].list()), (Entries{{0, 1},
                                                                 {21600, 0},
                                                                 {86400, 1},
                                                                 {129599, 0},
                                                                 {151200, 1},
                                                                 {172800, 0},
                                                                 {259199, 1},
                                                                 {345600, 0},
                                                                 {1000000000, 1}}));
    EXPECT_EQ(entriesOf(s.ExpandedCalendars[5].list()),
              (Entries{{0, 1}, {21600, 0}, {259199, 1}, {345600, 0}, {CalendarEndOfTime, 1}}));

    // Only the future off period is an off-period of the listed resources.
    for (int r : {1, 2, 4}) {
        // Only off periods are recorded, and only the one after the start (259200..345600).
        // OffPeriods counts from 1.
        ASSERT_EQ(s.ResourceRecords[r].offPeriodCount(), 1) << r;
        EXPECT_EQ(s.ResourceRecords[r].OffPeriods[1].OffStart, 259200);
        EXPECT_EQ(s.ResourceRecords[r].OffPeriods[1].OffEnd, 345600);
    }
    EXPECT_EQ(s.ResourceRecords[3].offPeriodCount(), 0);
    EXPECT_EQ(s.ResourceRecords[1].NormalCalIndex, 0); // never changed here
}

TEST_F(ExceptionTest, TwoPatternsOnOneResourceBothApply)
{
    // Both patterns reach resource 1's final clone 5, which holds the off periods of days 3 to 4
    // and days 5 to 6 and still names source 1.
    addPeriod(worker({1}), t0 + 3 * Day, t0 + 4 * Day, 0);
    addPeriod(worker({1}), t0 + 5 * Day, t0 + 6 * Day, 0);
    GenerateNewCalendarForExceptions(s);
    EXPECT_EQ(s.LastExpandedCalendar, 5);
    EXPECT_EQ(s.ResourceRecords[1].CalIndex, 5);
    EXPECT_EQ(s.ExpandedCalendars[5].SourceCal, 1);
    EXPECT_EQ(
        entriesOf(s.ExpandedCalendars[5].list()),
        (Entries{
            {86400, 1}, {172800, 0}, {259199, 1}, {345600, 0}, {431999, 1}, {518400, 0}, {1000000000, 1}}));
    ASSERT_EQ(s.ResourceRecords[1].offPeriodCount(), 1); // the second pattern's
    // 432000 is day 5 in seconds. The first pattern's off period at 259200 is no longer listed.
    EXPECT_EQ(s.ResourceRecords[1].OffPeriods[1].OffStart, 432000);

    // A second call gives up the clones of the first and makes them again.
    s.ResourceRecords[1].CalIndex = 1;
    GenerateNewCalendarForExceptions(s);
    // The rebuild ends at the same index 5 and array size 6, so repeating the call does not grow
    // the calendars.
    EXPECT_EQ(s.LastExpandedCalendar, 5);
    EXPECT_EQ(s.ExpandedCalendars.size(), 6u);
}

TEST_F(ExceptionTest, EmptyOrInactivePatternsChangeNothing)
{
    worker({1});                                          // no periods
    addPeriod(worker({}), t0 + 1 * Day, t0 + 2 * Day, 0); // no resources
    ExceptionPatternRecord& off = worker({2});
    addPeriod(off, t0 + 1 * Day, t0 + 2 * Day, 0);
    off.Activated = TruthFalse;
    addPeriod(worker({99}), t0 + 1 * Day, t0 + 2 * Day, 0); // a resource that does not exist
    GenerateNewCalendarForExceptions(s);
    // No clone is made: one pattern has no periods, one has no resources, one is inactive, and one
    // lists only resource 99, beyond the count of 4.
    EXPECT_EQ(s.LastExpandedCalendar, 3);
    EXPECT_EQ(s.ResourceRecords[1].CalIndex, 1);
    EXPECT_EQ(s.ResourceRecords[2].CalIndex, 1);
}
