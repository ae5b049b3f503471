#pragma once
// Small builders for calendar tests: shift rows written as day numbers and clock times,
// and breakpoint lists written as (end, level) pairs.
#include "common/records/CalendarRecords.h"

#include <initializer_list>
#include <utility>
#include <vector>

inline CalendarShiftRow shift(double cal, double startDay, double startHour, double endDay, double endHour)
{
    return {cal, startDay, startHour / 24.0, endDay, endHour / 24.0};
}

// Monday to Friday 08:00 to 16:00.
inline std::vector<CalendarShiftRow> weekdayDayShift(double cal = 1)
{
    std::vector<CalendarShiftRow> rows;
    for (int day = 1; day <= 5; ++day)
        rows.push_back(shift(cal, day, 8, day, 16));
    return rows;
}

inline BreakpointList breakpoints(std::initializer_list<std::pair<std::int64_t, float>> entries)
{
    BreakpointList list = emptyBreakpointList();
    for (const auto& [end, level] : entries)
        list.push_back({end, level});
    return list;
}

// The entries 1.. of a list as (end, level) pairs, for readable comparisons.
inline std::vector<std::pair<std::int64_t, float>> entriesOf(const BreakpointList& list)
{
    std::vector<std::pair<std::int64_t, float>> out;
    for (std::size_t i = 1; i < list.size(); ++i)
        out.emplace_back(list[i].EndTime, list[i].Level);
    return out;
}
