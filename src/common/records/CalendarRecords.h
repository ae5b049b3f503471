#pragma once
// Working-time calendars: weekly shift lists, the same laid out over the horizon,
// calendar-exception patterns and the off-periods a worker pattern gives a resource.
//
// A breakpoint list holds element 0 = {0, 0.0} (the start of segment 1) and the
// entries 1 .. size()-1 in increasing EndTime. Second t lies in segment j when
// EndTime(j-1) < t <= EndTime(j).
#include "common/DateTime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The seconds of a breakpoint, held in 32 bits so that a breakpoint takes 8 bytes: a long
// horizon of many-shift calendars holds tens of millions of them. Every time a calendar
// holds lies from 0 to CalendarEndOfTime (weekly times within the week, laid-out ones
// within the longest horizon and the open time after it, overlays within the list), and
// reading gives the 64-bit seconds that every walk computes in.
class BreakpointSeconds
{
public:
    constexpr BreakpointSeconds(std::int64_t seconds = 0) : seconds_(static_cast<std::int32_t>(seconds)) {}
    constexpr operator std::int64_t() const { return seconds_; }
    constexpr BreakpointSeconds& operator+=(std::int64_t d) { return *this = std::int64_t(*this) + d; }
    constexpr BreakpointSeconds& operator-=(std::int64_t d) { return *this = std::int64_t(*this) - d; }

private:
    std::int32_t seconds_;
};

struct CalendarBreakpoint
{
    BreakpointSeconds EndTime = 0; // inclusive end of the segment, seconds
    float Level = 0.0f;            // 1.0 working, 0.0 off; any non-zero value counts as working
};
static_assert(sizeof(CalendarBreakpoint) == 8);

using BreakpointList = std::vector<CalendarBreakpoint>;

// Seconds of one calendar week (the cycle of every weekly calendar).
inline constexpr std::int64_t SecondsPerWeek = 7 * SecondsPerDay;
// End time of the single entry of the always- and never-available calendars, and the
// latest time any calendar holds.
inline constexpr std::int64_t CalendarEndOfTime = 1999999999;
static_assert(CalendarEndOfTime <= INT32_MAX);

// A breakpoint list with only its element 0.
inline BreakpointList emptyBreakpointList()
{
    return BreakpointList(1, CalendarBreakpoint{0, 0.0f});
}

// One weekly shift calendar; the week starts Monday 00:00.
struct WeeklyCalendarRecord
{
    QString CalName;
    int BreakpointCount = 0;
    std::int64_t CycleLength = 0; // SecondsPerWeek for every valid calendar
    BreakpointList Breakpoints = emptyBreakpointList();
};

// One calendar laid out over the horizon, in seconds after ScheduleStart. The list is
// shared (never copied per run): the calendar walks and clones point at it, and a
// rebuild or overlay replaces the pointer.
struct ExpandedCalendarRecord
{
    int SourceCal = 0; // weekly calendar it came from; 0 for always/never available
    int CalSlot = 1;   // walk pointer (run state)
    int BreakpointCount = 0;
    std::int64_t FirstWorkTime = 0; // run state
    std::shared_ptr<const BreakpointList> Breakpoints =
        std::make_shared<const BreakpointList>(emptyBreakpointList());

    const BreakpointList& list() const { return *Breakpoints; }
    // Upper bound of the list: the number of entries (element 0 not counted).
    int upper() const { return static_cast<int>(Breakpoints->size()) - 1; }
};

// The always-available (element 0) and never-available calendars: one entry each.
inline ExpandedCalendarRecord constantCalendar(float level)
{
    ExpandedCalendarRecord cal;
    cal.CalSlot = 1;
    cal.BreakpointCount = 1;
    cal.Breakpoints = std::make_shared<const BreakpointList>(
        BreakpointList{CalendarBreakpoint{0, 0.0f}, CalendarBreakpoint{CalendarEndOfTime, level}});
    return cal;
}

// One calendar-exception pattern. Element 0 of ExceptionPatterns is the shop-wide
// pattern ("Pattern 0"); the others are worker patterns. Period arrays count from 1.
struct ExceptionPatternRecord
{
    QString PatternName;
    std::int16_t Activated = 0; // -1 when the worker pattern is to be applied
    std::vector<DateSerial> PeriodStart{0.0};
    std::vector<DateSerial> PeriodEnd{0.0};
    std::vector<std::uint8_t> PeriodOnOff{0}; // non-zero: working; used as the level
    std::vector<int> PatternResources{0};     // indices into ResourceRecords (from 1)
    // Resource IDs of the worker pattern's resources, parallel to PatternResources (element
    // 0 unused): the indices are resolved from them again whenever the resources change.
    QStringList PatternResourceIDs{QString()};

    int periodCount() const { return static_cast<int>(PeriodStart.size()) - 1; }
    int resourceCount() const { return static_cast<int>(PatternResources.size()) - 1; }
};

// One off-duty period of a resource from an activated worker pattern.
struct OffPeriodRecord
{
    std::int64_t OffStart = 1; // seconds after ScheduleStart, at least 1
    std::int64_t OffEnd = 1;   // never before OffStart
};

// One row of the Calendar table. Days are 1 = Monday .. 7 = Sunday; times are the
// time of day as a fraction of a day (08:00 = 1/3).
struct CalendarShiftRow
{
    double CalNum = 0.0;
    double StartDay = 0.0;
    double StartTime = 0.0;
    double EndDay = 0.0;
    double EndTime = 0.0;
};

// Reads every row of the Calendar table ordered by Cal_Num; false when the table
// cannot be read, or a row cannot be taken, which `fault` then names (row, Cal_Num,
// field and value). The input database installs it in the program state.
using CalendarRowReader = std::function<bool(std::vector<CalendarShiftRow>&, QString& fault)>;
