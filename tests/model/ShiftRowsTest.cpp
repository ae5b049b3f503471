// The calendar designer's shift rows and weekly breakpoints: rows stored as breakpoints
// (and the same seconds as the Calendar table loader gives), the row checks and their
// messages, and breakpoints shown back as rows.
#include "model/ShiftRows.h"
#include "CalendarFixtures.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "model/WeeklyCalendars.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::pair<std::int64_t, float>>;

// A shift row as the planner fills it: day numbers (or any cell text) and time texts.
struct Row
{
    // Held as a QVariant, so a case can put text, or no value at all, in the day cell.
    QVariant startDay;
    // A null string leaves the time cell unset, while an empty string writes empty text into it.
    QString startTime;
    QVariant endDay;
    QString endTime;
};

GridTable shiftTable(const std::vector<Row>& rows)
{
    GridTable t(int(rows.size()), ShiftColumn::Count);
    for (int r = 0; r < int(rows.size()); ++r) {
        t.setValue(r, ShiftColumn::StartDay, rows[r].startDay);
        if (!rows[r].startTime.isNull())
            t.setValue(r, ShiftColumn::StartTime, rows[r].startTime);
        t.setValue(r, ShiftColumn::EndDay, rows[r].endDay);
        if (!rows[r].endTime.isNull())
            t.setValue(r, ShiftColumn::EndTime, rows[r].endTime);
    }
    return t;
}

// Reads the rows back as the grid holds them: days as numbers and times as text.
std::vector<Row> shownRows(const GridTable& t)
{
    std::vector<Row> rows;
    for (int r = 0; r < t.rowCount(); ++r)
        rows.push_back({t.number(r, ShiftColumn::StartDay), t.text(r, ShiftColumn::StartTime),
                        t.number(r, ShiftColumn::EndDay), t.text(r, ShiftColumn::EndTime)});
    return rows;
}

// Writes rows as "day time-day time" joined by commas, both for failure labels and for comparing
// shown rows.
QString describe(const std::vector<Row>& rows)
{
    QStringList parts;
    for (const Row& r : rows)
        parts << QStringLiteral("%1 %2-%3 %4")
                     .arg(r.startDay.toString(), r.startTime, r.endDay.toString(), r.endTime);
    return parts.join(QStringLiteral(", "));
}

// The time text of a row as the Calendar table holds it: a fraction of a day.
double fractionOf(const QString& time)
{
    // parseTimeOfDay gives seconds, so "06:00" becomes 21600 / 86400 = 0.25; every time passed
    // here is readable.
    return double(*parseTimeOfDay(time)) / 86400.0;
}

class ShiftRows : public ::testing::Test
{
protected:
    ShiftRows()
    {
        ui.attachTo(s);
        // Slot 0 is left unset, and calendars 1 and 2 both start as a day-one shift from 08:00 to
        // 16:00. Each breakpoint is the end of a span, in seconds from the week's start, paired
        // with that span's level, so 0 to 28800 is off, 28800 to 57600 is working and the rest of
        // the 604800-second week is off.
        s.WeeklyCalendars.resize(3);
        s.WeeklyCalendarCount = 2;
        s.WeeklyCalendars[1] = calendar(breakpoints({{28800, 0}, {57600, 1}, {604800, 0}}));
        s.WeeklyCalendars[2] = s.WeeklyCalendars[1];
    }
    static WeeklyCalendarRecord calendar(BreakpointList list)
    {
        WeeklyCalendarRecord cal;
        cal.BreakpointCount = int(list.size()) - 1;
        cal.CycleLength = 604800;
        cal.Breakpoints = std::move(list);
        return cal;
    }
    bool cleanAndStore(GridTable& t, int k = 1, const QString& name = QStringLiteral("Named"))
    {
        int badRow = -1;
        // Stores only when cleaning succeeds; the bad row it finds is dropped.
        return CleanUpCalendarGrid(s, t, badRow) && StoreCalendarFromGrid(s, t, k, name);
    }

    ProgramState s;
    FakeUi ui;
};

TEST_F(ShiftRows, RowsAreStoredAsTheWeeksBreakpointsWithTheLoadersSeconds)
{
    struct Case
    {
        std::vector<Row> rows;
        Entries expected;
    };
    // Sunday night runs from day 7 22:00, which is 6 * 86400 + 79200 = 597600, to the week's end
    // at 604800, and Monday runs from 0 to 21600. An end of 1 00:00 after a later start means the
    // end of the week. "05:30 PM" on day 3 is 2 * 86400 + 63000 = 235800.
    const std::vector<Case> cases = {
        // The whole week, and a shift running to the week's end.
        {{{1, "00:00", 1, "00:00"}}, {{604800, 1}}},
        {{{1, "08:00", 1, "00:00"}}, {{28800, 0}, {604800, 1}}},
        // Sunday night into Monday given as two rows.
        {{{7, "22:00", 1, "00:00"}, {1, "00:00", 1, "06:00"}}, {{21600, 1}, {597600, 0}, {604800, 1}}},
        // Two shifts on two days.
        {{{1, "06:00", 1, "14:00"}, {2, "06:00", 2, "14:00"}},
         {{21600, 0}, {50400, 1}, {108000, 0}, {136800, 1}, {604800, 0}}},
        // Touching shifts merge, one inside another vanishes, equal starts keep the longer,
        // an overlapping shift extends the one before.
        {{{1, "06:00", 1, "14:00"}, {1, "14:00", 1, "22:00"}}, {{21600, 0}, {79200, 1}, {604800, 0}}},
        {{{1, "06:00", 1, "22:00"}, {1, "08:00", 1, "10:00"}}, {{21600, 0}, {79200, 1}, {604800, 0}}},
        {{{1, "06:00", 1, "10:00"}, {1, "06:00", 1, "14:00"}}, {{21600, 0}, {50400, 1}, {604800, 0}}},
        {{{1, "06:00", 1, "14:00"}, {1, "12:00", 1, "18:00"}}, {{21600, 0}, {64800, 1}, {604800, 0}}},
        // Given out of order, over midnight, as the time list writes them.
        {{{2, "06:00", 2, "14:00"}, {1, "22:00", 2, "06:00"}}, {{79200, 0}, {136800, 1}, {604800, 0}}},
        {{{1, "12:00 AM", 1, "12:00 PM"}, {3, "05:30 PM", 3, "11:30 PM"}},
         {{43200, 1}, {235800, 0}, {257400, 1}, {604800, 0}}},
        // A shift that starts and ends together stays a point of no length.
        {{{2, "08:00", 2, "08:00"}}, {{115200, 0}, {115200, 1}, {604800, 0}}},
    };
    for (const Case& c : cases) {
        GridTable t = shiftTable(c.rows);
        ASSERT_TRUE(cleanAndStore(t)) << describe(c.rows).toStdString();
        const WeeklyCalendarRecord& cal = s.WeeklyCalendars[1];
        EXPECT_EQ(entriesOf(cal.Breakpoints), c.expected) << describe(c.rows).toStdString();
        EXPECT_EQ(cal.BreakpointCount, int(c.expected.size()));
        EXPECT_EQ(cal.CycleLength, 604800);
        EXPECT_EQ(cal.CalName, QStringLiteral("Named"));

        // The Calendar table's loader makes the same seconds of the same shifts.
        std::vector<CalendarShiftRow> loaderRows;
        for (const Row& r : c.rows)
            loaderRows.push_back({1, r.startDay.toDouble(), fractionOf(r.startTime), r.endDay.toDouble(),
                                  fractionOf(r.endTime)});
        const auto loaded = BuildWeeklyBreakpoints(loaderRows);
        ASSERT_TRUE(loaded);
        // Two equal first times mark the shift of no length, whose two breakpoints at 115200 the
        // designer keeps.
        if (c.expected.size() > 1 && c.expected[0].first == c.expected[1].first)
            continue; // the loader drops the point of no length
        EXPECT_EQ(entriesOf(loaded->Breakpoints), c.expected) << describe(c.rows).toStdString();
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
}

TEST_F(ShiftRows, CleanedRowsAreSortedAndDisjoint)
{
    // Day 1's rows 06:00-10:00, 06:00-14:00 and 13:00-15:00 merge into 06:00-15:00, and day 3's
    // two overlapping rows merge into 08:00-16:00, so two rows remain.
    GridTable t = shiftTable({{3, "08:00", 3, "12:00"},
                              {1, "06:00", 1, "10:00"},
                              {1, "06:00", 1, "14:00"},
                              {1, "13:00", 1, "15:00"},
                              {3, "11:00", 3, "16:00"}});
    int badRow = -1;
    ASSERT_TRUE(CleanUpCalendarGrid(s, t, badRow));
    const std::vector<Row> rows = shownRows(t);
    ASSERT_EQ(rows.size(), 2u) << describe(rows).toStdString();
    EXPECT_EQ(describe(rows), QStringLiteral("1 06:00-1 15:00, 3 08:00-3 16:00"));
    // StartValue is the day plus a fraction of a day: 1 + 6 / 24 = 1.25.
    EXPECT_DOUBLE_EQ(t.number(0, ShiftColumn::StartValue), 1.25);
    EXPECT_NEAR(t.number(1, ShiftColumn::EndValue), 3 + 16.0 / 24, 1e-7);
}

TEST_F(ShiftRows, TheFirstBadRowIsNamedAndNothingIsStored)
{
    struct Case
    {
        std::vector<Row> rows;
        QString message;
        int badRow;
    };
    const Row good{1, "08:00", 1, "16:00"};
    // badRow counts from 0, while messages count rows from 1; in the cases with a bad second row
    // the first row is good, and the third row of day 9 is never reached. 7 22:00 to 1 06:00 is
    // refused even though 7 22:00 to 1 00:00 is stored, because only an end of 1 00:00 stands for
    // the week's end. The last two cases show that an empty time is reported before the invalid
    // day 9, and the invalid day before an unreadable time.
    const std::vector<Case> cases = {
        {{{QVariant(), "08:00", 1, "16:00"}}, "Day not given in row 1", 0},
        {{good, {2, "08:00", QString(" "), "16:00"}}, "Day not given in row 2", 1},
        {{good, {2, "08:00", 2, QString()}}, "Time not given in row 2", 1},
        {{{8, "08:00", 1, "16:00"}}, "Day in row 1 is not proper.", 0},
        {{{1, "08:00", QString("MON"), "16:00"}}, "Day in row 1 is not proper.", 0},
        {{{2.5, "08:00", 3, "16:00"}}, "Day in row 1 is not proper.", 0},
        {{{1, "25:00", 1, "16:00"}}, "Incorrect start time in row 1", 0},
        // A time cell holds a time of day, never a date.
        {{{1, "01/04/27 08:00", 1, "16:00"}}, "Incorrect start time in row 1", 0},
        {{{1, "08:00", 1, "4 pm"}}, "Incorrect end time in row 1", 0},
        {{{7, "22:00", 1, "06:00"}}, "Start time exceeded end time in row 1", 0},
        {{good, {3, "16:00", 3, "08:00"}, {9, "", 9, ""}}, "Start time exceeded end time in row 2", 1},
        // The first rule a row breaks decides.
        {{{9, "", 9, "x"}}, "Time not given in row 1", 0},
        {{{9, "x", 9, "x"}}, "Day in row 1 is not proper.", 0},
    };
    // Saved so the end of the test can show that no failing case changed calendar 1.
    const BreakpointList before = s.WeeklyCalendars[1].Breakpoints;
    for (const Case& c : cases) {
        ui.messages.clear();
        GridTable t = shiftTable(c.rows);
        int badRow = -1;
        EXPECT_FALSE(CleanUpCalendarGrid(s, t, badRow)) << c.message.toStdString();
        EXPECT_EQ(badRow, c.badRow) << c.message.toStdString();
        EXPECT_EQ(ui.messageTexts(), QStringList{c.message});
        EXPECT_EQ(t.rowCount(), int(c.rows.size())) << "the rows stay for mending";
    }
    EXPECT_EQ(entriesOf(s.WeeklyCalendars[1].Breakpoints), entriesOf(before));
}

TEST_F(ShiftRows, DayNumbers)
{
    // Only whole numbers from 1 to 7 pass, whether given as numbers or as text.
    const std::vector<std::pair<QVariant, bool>> cases = {
        {1, true},           {7, true},   {QString("3"), true}, {3.0, true},          {0, false},
        {8, false},          {-1, false}, {2.5, false},         {QString(""), false}, {QString("MON"), false},
        {QVariant(), false},
    };
    for (const auto& [cell, valid] : cases)
        EXPECT_EQ(IsValidDay(cell), valid) << cell.toString().toStdString();
}

TEST_F(ShiftRows, BreakpointsAreShownAsRowsAndStoredBack)
{
    struct Case
    {
        BreakpointList list;
        QString rows;
        Entries storedBack;
    };
    const Entries twoDays{{21600, 0}, {50400, 1}, {108000, 0}, {136800, 1}, {604800, 0}};
    const Entries dayShift{{28800, 0}, {57600, 1}, {604800, 0}};
    // Each working span shows as one row, and a span ending at 604800 shows as 1 00:00. 28830,
    // which is 08:00:30, shows as 08:00; 28890, which is 08:01:30, shows as 08:02; and 86370,
    // which is 23:59:30, becomes 2 00:00. These are stored back as 28920 and 86400. A calendar
    // with no working span shows no rows and is not stored back.
    const std::vector<Case> cases = {
        {breakpoints({{604800, 1}}), "1 00:00-1 00:00", {{604800, 1}}},
        {breakpoints({{21600, 0}, {50400, 1}, {108000, 0}, {136800, 1}, {604800, 0}}),
         "1 06:00-1 14:00, 2 06:00-2 14:00", twoDays},
        {breakpoints({{79200, 0}, {108000, 1}, {604800, 0}}),
         "1 22:00-2 06:00",
         {{79200, 0}, {108000, 1}, {604800, 0}}},
        {breakpoints({{28800, 0}, {604800, 1}}), "1 08:00-1 00:00", {{28800, 0}, {604800, 1}}},
        {breakpoints({{597600, 0}, {604800, 1}}), "7 22:00-1 00:00", {{597600, 0}, {604800, 1}}},
        // Off the minute: to the nearest minute, halves to even, and on into the next day.
        {breakpoints({{28830, 0}, {57629, 1}, {604800, 0}}), "1 08:00-1 16:00", dayShift},
        {breakpoints({{28890, 0}, {86370, 1}, {604800, 0}}),
         "1 08:02-2 00:00",
         {{28920, 0}, {86400, 1}, {604800, 0}}},
        // Consecutive working breakpoints are touching rows, merged when stored.
        {breakpoints({{28800, 0}, {43200, 1}, {57600, 1}, {604800, 0}}), "1 08:00-1 12:00, 1 12:00-1 16:00",
         dayShift},
        {breakpoints({{604800, 0}}), "", {}},
    };
    for (const Case& c : cases) {
        s.WeeklyCalendars[2] = calendar(c.list);
        // The grid starts with one row, so the empty case shows that ShowCalendar removes any rows
        // it does not fill.
        GridTable t(1, ShiftColumn::Count);
        ASSERT_TRUE(ShowCalendar(s, t, 2));
        EXPECT_EQ(describe(shownRows(t)), c.rows);
        for (int r = 0; r < t.rowCount(); ++r)
            EXPECT_EQ(t.number(r, ShiftColumn::CalId), 2);
        if (c.storedBack.empty())
            continue;
        // Storing the shown rows back into calendar 2 gives storedBack, which equals the list
        // except where rounding moved a time or touching rows merged.
        ASSERT_TRUE(cleanAndStore(t, 2)) << c.rows.toStdString();
        EXPECT_EQ(entriesOf(s.WeeklyCalendars[2].Breakpoints), c.storedBack) << c.rows.toStdString();
    }
}

TEST_F(ShiftRows, ShownDayValuesAndTheWeeksEnd)
{
    // Working from day 1 22:00 to the week's end.
    s.WeeklyCalendars[1] = calendar(breakpoints({{79200, 0}, {604800, 1}}));
    GridTable t(1, ShiftColumn::Count);
    ASSERT_TRUE(ShowCalendar(s, t, 1));
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_NEAR(t.number(0, ShiftColumn::StartValue), 1 + 22.0 / 24, 1e-6);
    // The week's end is held as the day value 8, seven days after day 1 begins, yet it is shown as
    // day 1 at 00:00.
    EXPECT_EQ(t.number(0, ShiftColumn::EndValue), 8.0);
    EXPECT_EQ(t.number(0, ShiftColumn::EndDay), 1);
    EXPECT_EQ(t.text(0, ShiftColumn::EndTime), QStringLiteral("00:00"));
}

TEST_F(ShiftRows, NoCalendarOrNoRowsStoresNothing)
{
    GridTable t = shiftTable({{1, "08:00", 1, "16:00"}});
    // Calendar numbers run from 1 to WeeklyCalendarCount, here 2, so 0 and 3 are refused.
    EXPECT_FALSE(ShowCalendar(s, t, 0));
    EXPECT_FALSE(ShowCalendar(s, t, 3));
    EXPECT_EQ(t.rowCount(), 1) << "rows stay when no calendar is shown";

    const BreakpointList before = s.WeeklyCalendars[1].Breakpoints;
    // The row is valid, but calendar 3 does not exist, so nothing is stored.
    EXPECT_FALSE(cleanAndStore(t, 3));
    GridTable empty(0, ShiftColumn::Count);
    int badRow = 0;
    // An empty grid cleans without error and resets badRow from 0 to -1, yet storing it fails.
    EXPECT_TRUE(CleanUpCalendarGrid(s, empty, badRow));
    EXPECT_EQ(badRow, -1);
    EXPECT_FALSE(StoreCalendarFromGrid(s, empty, 1, QStringLiteral("x")));
    // Rows not cleaned (overlapping) are no calendar.
    GridTable overlapping = shiftTable({{1, "08:00", 1, "16:00"}, {1, "10:00", 1, "12:00"}});
    // SortCalendarRows orders the rows without merging the overlap, and the store then refuses
    // them without a message.
    ASSERT_TRUE(SortCalendarRows(s, overlapping));
    EXPECT_FALSE(StoreCalendarFromGrid(s, overlapping, 1, QStringLiteral("x")));
    EXPECT_EQ(entriesOf(s.WeeklyCalendars[1].Breakpoints), entriesOf(before));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ShiftRows, ARowThatCannotBeReadFailsTheSort)
{
    GridTable t = shiftTable({{1, "08:00", 1, "nonsense"}});
    // An unreadable time fails the sort with a general message rather than one naming the row.
    EXPECT_FALSE(SortCalendarRows(s, t));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Calendar Sorting failed")});
}

} // namespace
