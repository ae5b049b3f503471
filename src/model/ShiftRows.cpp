/*
 * Moves a weekly calendar between two forms. One is the breakpoint list in s.WeeklyCalendars,
 * where each entry gives the second from Monday 00:00 at which a segment ends and that segment's
 * Level. The other is shift-grid rows holding start and end day and time, plus the day values
 * derived from them. ShowCalendar writes one row per working segment. Editing goes through
 * CleanUpCalendarGrid, which validates, sorts and merges the rows and leaves the day values in
 * StartValue and EndValue. StoreCalendarFromGrid then reads only those two value columns, so it
 * depends on the cleanup having run first.
 */
#include "model/ShiftRows.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The day value of the week's end: day 1 plus seven days, which is the next Monday 00:00.
constexpr double EndOfWeek = 8.0;
constexpr int MinutesPerDay = 24 * 60;
constexpr int MinutesPerWeek = 7 * MinutesPerDay;

bool validCalendar(const ProgramState& s, int k)
{
    // Calendars are numbered from 1. k must also lie inside the vector, even when
    // WeeklyCalendarCount says there are more.
    return k >= 1 && k <= s.WeeklyCalendarCount && k < int(s.WeeklyCalendars.size());
}

// The time of day of a time cell as a fraction of a day, in single precision as the
// day values take it. A text with a date part is no time of day.
std::optional<float> dayFraction(const QVariant& cell)
{
    const std::optional<int> seconds = parseTimeOfDay(cellText(cell));
    if (!seconds)
        return std::nullopt;
    // For example, 07:30 is 27000 seconds, and 27000 / 86400 = 0.3125.
    return float(double(*seconds) / double(SecondsPerDay));
}

bool isBlank(const QVariant& cell)
{
    return cellText(cell).trimmed().isEmpty();
}

// A point of the week as shown in a row: its day number and "hh:mm", to the nearest
// minute (a time that rounds up to the next day shows on that day).
struct ShownTime
{
    int day;
    QString time;
};

ShownTime shownTime(std::int64_t seconds, bool isStart)
{
    // For example, a start at 604799 seconds rounds to 10080 minutes, a whole week. The cap makes
    // it 10079, shown as day 7 at 23:59. An end at 604800 becomes day 8, 00:00, which ShowCalendar
    // rewrites.
    int minutes = int(roundHalfEven(double(seconds) / 60.0));
    // A start never shows as the end of the week.
    if (isStart)
        minutes = std::min(minutes, MinutesPerWeek - 1);
    // For example, 1530 minutes is day index 1 and 90 minutes into that day, shown as day 2 at
    // 01:30.
    const int day = minutes / MinutesPerDay;
    const int ofDay = minutes % MinutesPerDay;
    return {day + 1, QStringLiteral("%1:%2")
                         .arg(ofDay / 60, 2, 10, QLatin1Char('0'))
                         .arg(ofDay % 60, 2, 10, QLatin1Char('0'))};
}

double dayValueOfSeconds(std::int64_t seconds)
{
    // The fraction of days, whole days included, is rounded to single precision before 1.0 is
    // added. For example, 27000 seconds gives 1.3125.
    return double(float(double(seconds) / double(SecondsPerDay))) + 1.0;
}

struct RowValues
{
    double start;
    double end;
};

// Both day values of a row whose days and times read; the end MON 00:00 is 8.
std::optional<RowValues> rowValues(const GridTable& shifts, int row)
{
    const std::optional<float> startFraction = dayFraction(shifts.value(row, ShiftColumn::StartTime));
    const std::optional<float> endFraction = dayFraction(shifts.value(row, ShiftColumn::EndTime));
    if (!startFraction || !endFraction)
        return std::nullopt;
    // Day numbers are read here without range checks. rowProblem and IsValidDay are what reject a
    // non-whole or out-of-range day.
    const double startDay = leadingNumber(shifts.value(row, ShiftColumn::StartDay));
    const double endDay = leadingNumber(shifts.value(row, ShiftColumn::EndDay));
    RowValues v{startDay + double(*startFraction), endDay + double(*endFraction)};
    // For example, an end of MON 00:00 would give 1.0, which lies before every start, so it
    // becomes 8.0. A start of MON 00:00 stays 1.0.
    if (endDay == 1.0 && *endFraction == 0.0f)
        v.end = EndOfWeek;
    return v;
}

void writeValues(GridTable& shifts, int row, const RowValues& v)
{
    shifts.setValue(row, ShiftColumn::StartValue, v.start);
    shifts.setValue(row, ShiftColumn::EndValue, v.end);
}

QString rowText(int row)
{
    // Rows are shown to the planner counting from 1.
    return QString::number(row + 1);
}

// The first rule a row breaks, or an empty text.
QString rowProblem(const GridTable& shifts, int row)
{
    const QVariant& startDay = shifts.value(row, ShiftColumn::StartDay);
    const QVariant& endDay = shifts.value(row, ShiftColumn::EndDay);
    // The checks run in this order, so a row missing both a day and a time reports only the day.
    if (isBlank(endDay) || isBlank(startDay))
        return QStringLiteral("Day not given in row ") + rowText(row);
    if (isBlank(shifts.value(row, ShiftColumn::EndTime)) ||
        isBlank(shifts.value(row, ShiftColumn::StartTime)))
        return QStringLiteral("Time not given in row ") + rowText(row);
    // A day of "0" or "7.5" fails here. Blank days were already reported above.
    if (!IsValidDay(startDay) || !IsValidDay(endDay))
        return QStringLiteral("Day in row ") + rowText(row) + QStringLiteral(" is not proper.");
    if (!dayFraction(shifts.value(row, ShiftColumn::StartTime)))
        return QStringLiteral("Incorrect start time in row ") + rowText(row);
    if (!dayFraction(shifts.value(row, ShiftColumn::EndTime)))
        return QStringLiteral("Incorrect end time in row ") + rowText(row);
    return QString();
}

} // namespace

std::int64_t weekSecondsOfDayValue(double dayValue)
{
    // For example, 8.0 gives seven days of seconds, the length of the week, and 1.3125 gives
    // 27000.
    return std::int64_t(roundHalfEven((dayValue - 1.0) * double(SecondsPerDay)));
}

bool ShowCalendar(const ProgramState& s, GridTable& shifts, int k)
{
    if (!validCalendar(s, k))
        return false;
    const WeeklyCalendarRecord& cal = s.WeeklyCalendars[k];
    const BreakpointList& list = cal.Breakpoints;
    // Entry 0 opens the list and each entry i from 1 ends segment i, so there are at most size-1
    // segments. The clamp keeps a negative or too-large stored count from reading outside the
    // list.
    const int count = std::clamp(cal.BreakpointCount, 0, int(list.size()) - 1);
    shifts.redim(count, std::max(shifts.columnCount(), ShiftColumn::Count), false);
    int row = 0;
    for (int i = 1; i <= count; ++i) {
        // Only segments with a positive level become rows. Off segments leave trailing rows
        // unused, and these are deleted below.
        if (!(list[i].Level > 0.0f))
            continue;
        // Segment i runs from the end of entry i-1 to the end of entry i.
        const std::int64_t start = list[i - 1].EndTime, end = list[i].EndTime;
        const ShownTime from = shownTime(start, true);
        ShownTime to = shownTime(end, false);
        const double endValue = dayValueOfSeconds(end);
        // An end at the week's end, or one that rounds past Sunday, is written as MON 00:00.
        // rowValues reads that form back as 8.0.
        if (endValue == EndOfWeek || to.day > 7)
            to = {1, QStringLiteral("00:00")};
        shifts.setValue(row, ShiftColumn::CalId, k);
        shifts.setValue(row, ShiftColumn::StartDay, from.day);
        shifts.setValue(row, ShiftColumn::StartTime, from.time);
        shifts.setValue(row, ShiftColumn::EndDay, to.day);
        shifts.setValue(row, ShiftColumn::EndTime, to.time);
        shifts.setValue(row, ShiftColumn::StartValue, dayValueOfSeconds(start));
        shifts.setValue(row, ShiftColumn::EndValue, endValue);
        ++row;
    }
    if (row < shifts.rowCount())
        shifts.deleteRows(row, shifts.rowCount() - row);
    return true;
}

bool IsValidDay(const QVariant& cell)
{
    // A cell that does not read as a number is rejected before leadingNumber is consulted.
    if (!readsAsNumber(cell))
        return false;
    const double day = leadingNumber(cell);
    return day >= 1.0 && day <= 7.0 && day == std::floor(day);
}

bool ValidateCalendarRows(ProgramState& s, GridTable& shifts, int& badRow)
{
    badRow = -1;
    for (int row = 0; row < shifts.rowCount(); ++row) {
        QString problem = rowProblem(shifts, row);
        std::optional<RowValues> v;
        if (problem.isEmpty()) {
            v = rowValues(shifts, row);
            // Values are written for each row that passes, before the order test. Rows before a
            // failing row therefore keep their new values.
            writeValues(shifts, row, *v);
            // An end of 8.0 is never out of order. Otherwise, a start of day 3 at 10:00 (about
            // 3.42) with an end of day 2 at 18:00 (2.75) fails.
            if (v->start > v->end && v->end < EndOfWeek)
                problem = QStringLiteral("Start time exceeded end time in row ") + rowText(row);
        }
        if (!problem.isEmpty()) {
            s.dialogs().messageBox(problem);
            badRow = row;
            return false;
        }
    }
    return true;
}

bool SortCalendarRows(ProgramState& s, GridTable& shifts)
{
    for (int row = 0; row < shifts.rowCount(); ++row) {
        const std::optional<RowValues> v = rowValues(shifts, row);
        // Every row is read afresh. One unreadable row stops the function before the sort, but
        // rows already read keep the values written to them.
        if (!v || !IsValidDay(shifts.value(row, ShiftColumn::StartDay)) ||
            !IsValidDay(shifts.value(row, ShiftColumn::EndDay))) {
            s.dialogs().messageBox(QStringLiteral("Calendar Sorting failed"));
            return false;
        }
        writeValues(shifts, row, *v);
    }
    using Key = GridTable::SortKey;
    // Sorts by start ascending and, for equal starts, later end first. The merge in
    // CleanUpCalendarGrid relies on this order.
    shifts.sort({Key{ShiftColumn::StartValue, GridTable::Order::Ascending, GridTable::Compare::Number},
                 Key{ShiftColumn::EndValue, GridTable::Order::Descending, GridTable::Compare::Number}});
    return true;
}

bool CleanUpCalendarGrid(ProgramState& s, GridTable& shifts, int& badRow)
{
    if (!ValidateCalendarRows(s, shifts, badRow) || !SortCalendarRows(s, shifts))
        return false;
    const int n = shifts.rowCount();
    if (n == 0)
        return true;
    // These read the value columns that SortCalendarRows has just written.
    auto start = [&](int r) { return shifts.number(r, ShiftColumn::StartValue); };
    auto end = [&](int r) { return shifts.number(r, ShiftColumn::EndValue); };

    // Of rows starting together only the first (the longest) stays.
    std::vector<bool> kept(std::size_t(n), false);
    kept[0] = true;
    // j is the first row of the current run of equal starts. A row is kept only when its start is
    // strictly greater, so of 1.5–2.0 followed by 1.5–1.8, only the first survives.
    for (int r = 1, j = 0; r < n; ++r) {
        if (start(r) > start(j)) {
            kept[std::size_t(r)] = true;
            j = r;
        }
    }
    // Overlapping or touching shifts join the shift before them.
    for (int l = 1, k = 0; l < n; ++l) {
        if (!kept[std::size_t(l)])
            continue;
        if (start(l) > end(k)) {
            k = l;
            continue;
        }
        // End day, time and value are copied together so the shown end matches EndValue. A row
        // that lies inside row k leaves row k unchanged.
        if (end(k) < end(l)) {
            for (int c : {ShiftColumn::EndDay, ShiftColumn::EndTime, ShiftColumn::EndValue})
                shifts.setValue(k, c, shifts.value(l, c));
        }
        kept[std::size_t(l)] = false;
    }
    // Runs of dropped rows are deleted from the bottom up, one deleteRows call per run, so the
    // indices of rows above each run stay valid.
    for (int r = n - 1; r >= 0;) {
        int top = r;
        while (top >= 0 && !kept[std::size_t(top)])
            --top;
        if (top < r)
            shifts.deleteRows(top + 1, r - top);
        r = top - 1;
    }
    return true;
}

bool StoreCalendarFromGrid(ProgramState& s, const GridTable& shifts, int k, const QString& name)
{
    const int rows = shifts.rowCount();
    if (!validCalendar(s, k) || rows == 0)
        return false;
    std::vector<double> starts, ends;
    for (int r = 0; r < rows; ++r) {
        const QVariant& sv = shifts.value(r, ShiftColumn::StartValue);
        const QVariant& ev = shifts.value(r, ShiftColumn::EndValue);
        if (!readsAsNumber(sv) || !readsAsNumber(ev))
            return false;
        starts.push_back(leadingNumber(sv));
        ends.push_back(leadingNumber(ev));
    }
    BreakpointList list = emptyBreakpointList();
    auto add = [&](double dayValue, float level) {
        list.push_back({weekSecondsOfDayValue(dayValue), level});
    };
    // A first shift that starts after Monday 00:00 gets an off segment before it. One that starts
    // at 1.0 needs none.
    if (starts.front() > 1.0)
        add(starts.front(), 0.0f);
    // For example, rows 1.25–1.5 and 2.25–2.5 give breakpoints at 21600 (off), 43200 (working),
    // 108000 (off), 129600 (working) and 604800 (off).
    for (int j = 0; j + 1 < rows; ++j) {
        add(ends[std::size_t(j)], 1.0f);
        add(starts[std::size_t(j) + 1], 0.0f);
    }
    add(ends.back(), 1.0f);
    // A last shift that ends at the week's end needs no closing off segment.
    if (ends.back() < EndOfWeek)
        add(EndOfWeek, 0.0f);
    // Only sorted, disjoint rows inside the week make a calendar.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i].EndTime < list[i - 1].EndTime)
            return false;
    // The list must end exactly at SecondsPerWeek, so an end value beyond 8.0 is refused.
    if (list.back().EndTime != SecondsPerWeek)
        return false;

    // The calendar is written only after every check has passed, so a false return leaves it as it
    // was.
    WeeklyCalendarRecord& cal = s.WeeklyCalendars[k];
    cal.BreakpointCount = int(list.size()) - 1;
    cal.Breakpoints = std::move(list);
    cal.CycleLength = SecondsPerWeek;
    cal.CalName = name;
    return true;
}
