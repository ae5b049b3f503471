/*
 * Checks how shift rows become a weekly breakpoint calendar and how LoadResourceCalendars loads
 * them into ProgramState. Each breakpoint pairs a second counted from Monday 00:00 with 1 when the
 * stretch ending there is working and 0 when it is idle, and the last breakpoint sits at 604800,
 * the end of the week. BuildWeeklyBreakpoints merges touching shifts and drops nested or shorter
 * same-start shifts. It refuses rows outside Monday to Sunday or rows that run backwards.
 * LoadResourceCalendars reads rows through the CalendarRows callback, reports faults through the
 * UI, and after the failures shown keeps the calendars it loaded before.
 */
#include "model/WeeklyCalendars.h"
#include "CalendarFixtures.h"
#include "common/ProgramState.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

using Entries = std::vector<std::pair<std::int64_t, float>>;

namespace {
// Seconds in an hour and in a day, so an expected breakpoint reads as a time of the week: D + 8 *
// H is Tuesday 08:00.
constexpr std::int64_t H = 3600;
constexpr std::int64_t D = 86400;

// A refused build records a failure and yields an empty list, so the case's comparison also fails
// under its name instead of reading an empty optional.
Entries weeklyOf(const std::vector<CalendarShiftRow>& rows)
{
    std::optional<WeeklyCalendarRecord> cal = BuildWeeklyBreakpoints(rows);
    EXPECT_TRUE(cal.has_value());
    return cal ? entriesOf(cal->Breakpoints) : Entries{};
}
} // namespace

// Five 08:00–16:00 shifts give two breakpoints each, plus the idle stretch from Friday 16:00 to
// the week's end: 5 * 2 + 1 = 11. For example, 115200 = 86400 + 8 * 3600 ends Monday night's idle
// stretch, and 403200 = 4 * 86400 + 16 * 3600 ends Friday's shift.
TEST(WeeklyCalendars, WeekdayDayShiftGivesElevenBreakpoints)
{
    std::optional<WeeklyCalendarRecord> cal = BuildWeeklyBreakpoints(weekdayDayShift());
    ASSERT_TRUE(cal);
    EXPECT_EQ(cal->BreakpointCount, 11);
    EXPECT_EQ(cal->CycleLength, 604800);
    const Entries e = entriesOf(cal->Breakpoints);
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[0], (std::pair<std::int64_t, float>{28800, 0.0f}));
    EXPECT_EQ(e[1], (std::pair<std::int64_t, float>{57600, 1.0f}));
    EXPECT_EQ(e[2], (std::pair<std::int64_t, float>{115200, 0.0f}));
    EXPECT_EQ(e[9], (std::pair<std::int64_t, float>{403200, 1.0f}));
    EXPECT_EQ(e[10], (std::pair<std::int64_t, float>{604800, 0.0f}));
}

TEST(WeeklyCalendars, ShiftsAreCleanedBeforeConversion)
{
    struct Case
    {
        const char* name;
        std::vector<CalendarShiftRow> rows;
        Entries expected;
    };
    // shift takes Cal_Num, then start day and hour, then end day and hour. An end at day 1 hour 0
    // counts as the week's end, so Sunday 22:00 to Monday 00:00 is accepted, and Monday 00:00 to
    // Monday 00:00 is the whole week, a single breakpoint {7 * D, 1}.
    const std::vector<Case> cases = {
        {"touching shifts merge",
         {shift(1, 1, 14, 1, 22), shift(1, 1, 6, 1, 14)},
         {{6 * H, 0}, {22 * H, 1}, {7 * D, 0}}},
        {"a shift inside another vanishes",
         {shift(1, 2, 8, 2, 16), shift(1, 2, 10, 2, 12)},
         {{D + 8 * H, 0}, {D + 16 * H, 1}, {7 * D, 0}}},
        {"of equal starts the longer stays",
         {shift(1, 2, 8, 2, 12), shift(1, 2, 8, 2, 18)},
         {{D + 8 * H, 0}, {D + 18 * H, 1}, {7 * D, 0}}},
        {"a shift ending Monday 00:00 ends the week",
         {shift(1, 7, 22, 1, 0)},
         {{6 * D + 22 * H, 0}, {7 * D, 1}}},
        {"a shift starting Monday 00:00 begins working", {shift(1, 1, 0, 1, 8)}, {{8 * H, 1}, {7 * D, 0}}},
        {"a night shift crosses midnight",
         {shift(1, 1, 22, 2, 6)},
         {{22 * H, 0}, {D + 6 * H, 1}, {7 * D, 0}}},
        {"working all week", {shift(1, 1, 0, 1, 0)}, {{7 * D, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weeklyOf(c.rows), c.expected) << c.name;
}

// Unlike the Sunday-to-Monday-00:00 case above, an end day earlier than the start day is refused
// here.
TEST(WeeklyCalendars, RowsThatDescribeNoWeekAreRefused)
{
    EXPECT_FALSE(BuildWeeklyBreakpoints({}));
    EXPECT_FALSE(BuildWeeklyBreakpoints({shift(1, 0, 8, 1, 16)}));  // day before Monday
    EXPECT_FALSE(BuildWeeklyBreakpoints({shift(1, 3, 8, 8, 16)}));  // day after Sunday
    EXPECT_FALSE(BuildWeeklyBreakpoints({shift(1, 3, 16, 3, 8)}));  // ends before it starts
    EXPECT_FALSE(BuildWeeklyBreakpoints({shift(1, 3, 16, 2, 20)})); // ends the day before
}

// An unusable calendar is named by its number and Cal_Num and what is wrong with it; a
// calendar without working time would put all its work after the horizon.
TEST(WeeklyCalendars, UnusableCalendarsAreNamedWhenLoaded)
{
    // Each bad row has Cal_Num 20 and is appended to a valid table built with 10, and the message
    // calls it Calendar 2. Equal start and end on Wednesday is empty, unlike the whole-week Monday
    // 00:00 case.
    const struct
    {
        const char* name;
        CalendarShiftRow bad;
        QString why;
    } cases[] = {
        {"no working time", shift(20, 3, 8, 3, 8), QStringLiteral("it has no working time in its week")},
        {"day after Sunday", shift(20, 3, 8, 8, 16),
         QStringLiteral("a shift has a day outside 1 (Monday) to 7 (Sunday)")},
        {"ends before it starts", shift(20, 3, 16, 3, 8), QStringLiteral("a shift ends before it starts")},
    };
    for (const auto& c : cases) {
        FakeUi ui;
        ProgramState s;
        ui.attachTo(s);
        std::vector<CalendarShiftRow> table = weekdayDayShift(10);
        table.push_back(c.bad);
        // The loader fills rows through this callback, and true means the read worked. table is
        // captured by reference, so later edits to it change what the next load reads.
        s.CalendarRows = [&](std::vector<CalendarShiftRow>& rows, QString&) {
            rows = table;
            return true;
        };
        EXPECT_FALSE(LoadResourceCalendars(s, toSerial(2024, 3, 4))) << c.name;
        // Layout: a leading newline and the title, then \r\n, the calendar's position, its Cal_Num
        // and the reason, then ".\r\nDo not proceed".
        EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("\nError in resource calendars\r\nCalendar 2 "
                                                                "(Cal_Num 20): ") +
                                                 c.why + QStringLiteral(".\r\nDo not proceed")})
            << c.name;
    }
}

// Cal_Nums arrive as 9, 3, 7, 3 and land at indices 1, 2 and 3 in ascending order. Index 0 comes
// from no row. Cal_Num 3 has two day shifts, so 2 * 2 + 1 = 5 breakpoints.
TEST(WeeklyCalendars, CalendarsAreNumberedByAscendingCalNum)
{
    std::vector<CalendarShiftRow> rows = {shift(9, 1, 0, 1, 0), shift(3, 1, 8, 1, 16), shift(7, 2, 8, 2, 16),
                                          shift(3, 2, 8, 2, 16)};
    auto cals = WeeklyCalendarsFromRows(rows);
    ASSERT_TRUE(cals);
    ASSERT_EQ(cals->size(), 4u);
    EXPECT_EQ((*cals)[1].BreakpointCount, 5); // Cal_Num 3: Monday and Tuesday
    EXPECT_EQ((*cals)[2].BreakpointCount, 3); // Cal_Num 7
    EXPECT_EQ((*cals)[3].BreakpointCount, 1); // Cal_Num 9: always working
}

TEST(WeeklyCalendars, LoadReplacesAndExpandsOrLeavesEverythingAsItWas)
{
    FakeUi ui;
    ProgramState s;
    ui.attachTo(s);
    const DateSerial start = toSerial(2024, 3, 6, 12); // a Wednesday
    std::vector<CalendarShiftRow> table = weekdayDayShift(4);
    s.CalendarRows = [&](std::vector<CalendarShiftRow>& rows, QString&) {
        rows = table;
        return true;
    };
    ASSERT_TRUE(LoadResourceCalendars(s, start));
    EXPECT_EQ(s.WeeklyCalendarCount, 1);
    EXPECT_EQ(s.NeverAvailableCalendar, 2);
    EXPECT_EQ(s.ExpandedCalendars.size(), 3u);

    table.clear(); // an empty Calendar table fails silently
    EXPECT_FALSE(LoadResourceCalendars(s, start));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(s.WeeklyCalendarCount, 1);

    // A failed read with no fault text gives only the title and the closing line.
    s.CalendarRows = [](std::vector<CalendarShiftRow>&, QString&) { return false; };
    EXPECT_FALSE(LoadResourceCalendars(s, start));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("\nError in resource calendars\r\nDo not proceed"));

    // A row the reader could not take is named between the two lines.
    s.CalendarRows = [](std::vector<CalendarShiftRow>&, QString& fault) {
        fault = QStringLiteral("Calendar row 2 (Cal_Num 1), Start_time: \"soon\" is no time of day.");
        return false;
    };
    EXPECT_FALSE(LoadResourceCalendars(s, start));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("\nError in resource calendars\r\nCalendar row 2 (Cal_Num 1), "
                                               "Start_time: \"soon\" is no time of day.\r\nDo not proceed"));
    // None of the three failed loads replaced the calendar loaded first.
    EXPECT_EQ(s.WeeklyCalendarCount, 1);
}
