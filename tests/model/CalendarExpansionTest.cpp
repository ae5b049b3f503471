/*
 * Checks expansion of weekly shift calendars into breakpoint lists counted in seconds from the
 * schedule start. It also checks the first weekend and midnight marks and the table of day ends.
 * useWeekly builds weekly records from shift rows. ExpandCalendarsOverHorizon then places the
 * weekly lists between a level 1 calendar at 0 and a level 0 calendar after them. BuildDayEndTable
 * is called separately with the same start. A FakeUi attached to the state records the error
 * message.
 */
#include "model/CalendarExpansion.h"
#include "CalendarFixtures.h"
#include "common/ProgramState.h"
#include "model/WeeklyCalendars.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

using Entries = std::vector<std::pair<std::int64_t, float>>;

namespace {
constexpr std::int64_t H = 3600;

struct ExpansionTest : ::testing::Test
{
    FakeUi ui;
    ProgramState s;
    ExpansionTest() { ui.attachTo(s); }

    void useWeekly(std::vector<std::vector<CalendarShiftRow>> calendars)
    {
        // Slot 0 is an empty record, so weekly calendars are numbered from 1 up to
        // WeeklyCalendarCount.
        s.WeeklyCalendars.assign(1, WeeklyCalendarRecord{});
        for (const auto& rows : calendars)
            s.WeeklyCalendars.push_back(*BuildWeeklyBreakpoints(rows));
        s.WeeklyCalendarCount = static_cast<int>(calendars.size());
    }
};
} // namespace

TEST_F(ExpansionTest, WednesdayNoonOverOneWeekGivesSeventeenEntries)
{
    useWeekly({weekdayDayShift()});
    s.HorizonWeeks = 1;
    ASSERT_TRUE(ExpandCalendarsOverHorizon(s, toSerial(2024, 3, 6, 12)));
    const Entries e = entriesOf(s.ExpandedCalendars[1].list());
    // From Wednesday 12:00 the shift ends at 4 h, then runs 20..28 and 44..52, and after the
    // weekend 116..124 h. The horizon ends at the second Monday 00:00, 108 + 168 = 276 h, and one
    // open entry follows it.
    const Entries expected = {{4 * H, 1},
                              {20 * H, 0},
                              {28 * H, 1},
                              {44 * H, 0},
                              {52 * H, 1},
                              {116 * H, 0},
                              {124 * H, 1},
                              {140 * H, 0},
                              {148 * H, 1},
                              {164 * H, 0},
                              {172 * H, 1},
                              {188 * H, 0},
                              {196 * H, 1},
                              {212 * H, 0},
                              {220 * H, 1},
                              {276 * H, 0},
                              {276 * H + OpenAfterHorizon, 1}};
    EXPECT_EQ(e, expected);
    EXPECT_EQ(s.ExpandedCalendars[1].SourceCal, 1);
    EXPECT_EQ(s.ExpandedCalendars[1].BreakpointCount, 17);
    // Saturday 00:00 is two and a half days after Wednesday noon, 60 h. The next midnight is 12 h
    // away.
    EXPECT_EQ(s.FirstWeekendStart, 60 * H);
    EXPECT_EQ(s.FirstMidnight, 12 * H);
}

TEST_F(ExpansionTest, FixedCalendarsFrameTheWeeklyOnes)
{
    // Calendar 2's shift runs from Monday 00:00 round to Monday 00:00 and so covers the whole
    // week.
    useWeekly({weekdayDayShift(), {shift(2, 1, 0, 1, 0)}});
    s.HorizonWeeks = 2;
    ASSERT_TRUE(ExpandCalendarsOverHorizon(s, toSerial(2024, 3, 4))); // Monday 00:00
    ASSERT_EQ(s.ExpandedCalendars.size(), 4u);
    EXPECT_EQ(s.NeverAvailableCalendar, 3);
    EXPECT_EQ(s.LastExpandedCalendar, 3);
    EXPECT_EQ(entriesOf(s.ExpandedCalendars[0].list()), (Entries{{CalendarEndOfTime, 1}}));
    EXPECT_EQ(entriesOf(s.ExpandedCalendars[3].list()), (Entries{{CalendarEndOfTime, 0}}));
    // Working all week: one entry open after three weeks (the first plus two).
    EXPECT_EQ(entriesOf(s.ExpandedCalendars[2].list()), (Entries{{3 * 604800 + OpenAfterHorizon, 1}}));
    // Offset 0: the first partial week is the whole first week.
    EXPECT_EQ(s.ExpandedCalendars[1].list()[1].EndTime, 8 * H);
    // Starting at midnight puts the first midnight at 0.
    EXPECT_EQ(s.FirstMidnight, 0);
}

TEST_F(ExpansionTest, WorkingSegmentsAcrossTheWeekEndJoin)
{
    // Sunday 22:00 to Monday 06:00: the week begins and ends working.
    useWeekly({{shift(1, 1, 0, 1, 6), shift(1, 7, 22, 1, 0)}});
    s.HorizonWeeks = 1;
    ASSERT_TRUE(ExpandCalendarsOverHorizon(s, toSerial(2024, 3, 6, 12)));
    const Entries e = entriesOf(s.ExpandedCalendars[1].list());
    // Off to Sunday 22:00 (106 h), working to Monday 06:00, off to the next Sunday
    // 22:00, then working through the Monday 00:00 that ends the horizon and after.
    const Entries expected = {{106 * H, 0}, {114 * H, 1}, {274 * H, 0}, {276 * H + OpenAfterHorizon, 1}};
    // The Sunday-night and Monday-morning shifts join into one segment, 106..114 h. The last one
    // runs on into the open entry, so no entry ends at 276 h.
    EXPECT_EQ(e, expected);
}

TEST_F(ExpansionTest, ACalendarWithNothingAfterTheStartFailsAndChangesNothing)
{
    useWeekly({weekdayDayShift()});
    ASSERT_TRUE(ExpandCalendarsOverHorizon(s, toSerial(2024, 3, 6, 12)));
    const auto before = s.ExpandedCalendars[1].Breakpoints;
    s.WeeklyCalendars.push_back(WeeklyCalendarRecord{}); // no breakpoints at all
    s.WeeklyCalendarCount = 2;
    // One calendar with no breakpoints fails the whole call. The lists from the earlier call stay
    // in place, down to the shared pointer.
    EXPECT_FALSE(ExpandCalendarsOverHorizon(s, toSerial(2024, 3, 6, 12)));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in calendar input"));
    EXPECT_EQ(s.ExpandedCalendars.size(), 3u);
    EXPECT_EQ(s.ExpandedCalendars[1].Breakpoints, before);
}

TEST_F(ExpansionTest, LongHorizonIsCappedAndHasNoEntryLimit)
{
    // Eight shifts a day, every day: 112 entries a week, far beyond 32767 over 520 weeks.
    std::vector<CalendarShiftRow> rows;
    for (int day = 1; day <= 7; ++day)
        for (int h = 0; h < 24; h += 3)
            rows.push_back(shift(1, day, h, day, h + 2));
    useWeekly({rows});
    // 600 weeks are capped at 520 and the cap is stored back, so the second call also starts from
    // 520.
    s.HorizonWeeks = 600;
    ASSERT_TRUE(ExpandCalendarsOverHorizon(s, toSerial(2024, 3, 6, 12)));
    EXPECT_EQ(s.HorizonWeeks, 520);
    const BreakpointList& list = s.ExpandedCalendars[1].list();
    // The list is not held to 32767 entries, and each end time from entry 1 on lies strictly after
    // the one before.
    EXPECT_GT(list.size(), 32767u);
    for (std::size_t i = 2; i < list.size(); ++i)
        ASSERT_LT(list[i - 1].EndTime, list[i].EndTime) << i;
    ASSERT_TRUE(ExpandCalendarsOverHorizon(s, toSerial(2024, 3, 6, 12)));
    EXPECT_EQ(s.HorizonWeeks, 520);
}

TEST_F(ExpansionTest, StartOnABreakpointBelongsToTheSegmentAfterIt)
{
    useWeekly({weekdayDayShift()});
    s.HorizonWeeks = 0;
    // Wednesday 16:00 is the shift end, so the first segment is the off time up to Thursday 08:00,
    // 16 h later. A horizon of 0 still yields this partial week.
    ASSERT_TRUE(ExpandCalendarsOverHorizon(s, toSerial(2024, 3, 6, 16))); // Wednesday 16:00
    EXPECT_EQ(entriesOf(s.ExpandedCalendars[1].list()).front(), (std::pair<std::int64_t, float>{16 * H, 0}));
}

TEST_F(ExpansionTest, WeekendMarksAndDayEnds)
{
    struct Case
    {
        DateSerial start;
        std::int64_t weekend, midnight, dayEnd1;
    };
    // Sunday 06:00 puts the weekend start 30 h in the past and midnight 18 h ahead. Friday 23:30
    // gives 1800 s for both marks. A start at midnight has a first midnight of 0 but a first day
    // end 24 h later.
    const std::vector<Case> cases = {
        {toSerial(2024, 3, 9), 0, 0, 24 * H},                // Saturday 00:00
        {toSerial(2024, 3, 10, 6), -30 * H, 18 * H, 18 * H}, // Sunday 06:00
        {toSerial(2024, 3, 4), 5 * 24 * H, 0, 24 * H},       // Monday 00:00
        {toSerial(2024, 3, 8, 23, 30), 1800, 1800, 1800},    // Friday 23:30
    };
    useWeekly({});
    for (const Case& c : cases) {
        ASSERT_TRUE(ExpandCalendarsOverHorizon(s, c.start));
        EXPECT_EQ(s.FirstWeekendStart, c.weekend);
        EXPECT_EQ(s.FirstMidnight, c.midnight);
        BuildDayEndTable(s, c.start);
        // Entry 0 is 0, and each later entry adds 24 h to the first day end: 3654 days after entry
        // 1 for the last one.
        ASSERT_EQ(s.DayEnds.size(), 3656u);
        EXPECT_EQ(s.DayEnds[0], 0);
        EXPECT_EQ(s.DayEnds[1], c.dayEnd1);
        EXPECT_EQ(s.DayEnds[3655], c.dayEnd1 + 3654 * 24 * H);
    }
    // With no weekly calendars, only calendar 0 and the level 0 one at N + 1 = 1 remain.
    EXPECT_EQ(s.ExpandedCalendars.size(), 2u); // no weekly calendars: 0 and N+1 only
}

TEST_F(ExpansionTest, NoonStartEndsItsFirstDayTwelveHoursIn)
{
    // Blanks around the text are accepted, and 12:00 PM is read as noon.
    BuildDayEndTable(s, *parseDateTime(QStringLiteral(" 03/06/24 12:00 PM "), false));
    EXPECT_EQ(s.DayEnds[1], 12 * H);
}
