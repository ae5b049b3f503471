#pragma once
// The daily schedule of one resource: its tasks turned into clock times counted from
// the midnight that begins the schedule's first day (day 1), and the chart drawn from
// them as one column per day with the time of day running downwards. Pure functions:
// they read the records and return primitives in twips.
#include "common/records/CalendarRecords.h"
#include "gui/Drawing.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct ProgramState;

// A clock time's day number (1 = the schedule's first day) and second of that day.
struct ClockDay
{
    std::int64_t day = 1;
    std::int64_t second = 0;
};
ClockDay clockDay(std::int64_t clock);

// The time of day of the schedule start in seconds, from the start-time text read as a
// date (ScheduleStart when the text is no date).
std::int64_t startSecondOfDay(const ProgramState& s);

// One task of the resource: its operation and the operation's setup start and finish.
struct DailyOperation
{
    int job = 0;
    int op = 0;
    std::int32_t TaskNum = 0;
    std::int64_t startClock = 0;
    ClockDay start;
    std::int64_t finishClock = 0;
    ClockDay finish;
};

// The resource's tasks in task-list order, with the running maximum of their finish
// days (an operation's finish may run past the next task's), by which a drawing finds
// its first row.
struct DailyOperationTable
{
    std::vector<DailyOperation> rows;
    std::vector<std::int64_t> finishDayReached;
    // False when a task named a job or operation outside the records: the table holds
    // the rows before it, and drawing its bars fails.
    bool complete = true;

    // The first row whose finish day is not before `day` (rows.size() when none).
    std::size_t firstRowReaching(std::int64_t day) const;
};

// Fills the table for resource r: no rows without resources; false (the rows before it
// kept, `complete` cleared) at a resource outside the records or a task whose job or
// operation lies outside them.
bool ListResourceDailyOperations(DailyOperationTable& table, const ProgramState& s, int resource,
                                 std::int64_t startSecond);

// BarColors by GanttNofColors: the workspace colour (0 or less), all black (1), light
// grey and the workspace colour by parity (2), else the palette of 20.
std::array<QColor, 20> InitBarColors(int ganttNofColors);

// What one drawing shows.
struct DailyView
{
    double width = 0.0, height = 0.0; // the chart box, twips
    double columnWidth = 200.0;       // the day column width
    std::int64_t firstDay = 1;        // the first visible day
    bool hourLines = true;            // "Hours"
    std::int64_t startSecond = 0;     // start second of day

    int columnCount() const;
    std::int64_t lastDay() const { return firstDay + columnCount() - 1; }
    double x(std::int64_t day) const { return 1000.0 + double(day - firstDay) * columnWidth; }
    double y(std::int64_t secondOfDay) const
    {
        return 600.0 + double(secondOfDay) * (height - 1100.0) / 86400.0;
    }
};

// The day column width for a slider position: 200 + 3000 x (value - min) / (max - min).
double dayColumnWidth(int value, int minimum, int maximum);

// The chart of the resource: frame and day headers, the bars, the dark block before the
// schedule start on day 1, the off-shift shading over them, the hours. False at the
// first fault (a table that is not complete, a calendar index outside the records),
// with what was drawn before it kept.
bool drawResDailySchedule(Drawing& chart, const DailyView& view, const DailyOperationTable& table,
                          const ProgramState& s, int resource, const std::array<QColor, 20>& barColors);

// ID + ":   " + the start-time text + " " + its weekday + " - " + the schedule end in
// DateTimeFormat + " " + the end's weekday.
QString dailyScheduleCaption(const ProgramState& s, int resource);
