#pragma once
// The one binary search over lists kept in increasing time order (calendar breakpoints,
// day ends): a time late in a long horizon would otherwise walk every entry from the
// first.
#include "common/records/CalendarRecords.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The first entry index from `first` (at least 1) whose EndTime is not before t; one past
// the last entry when every entry from there ends before t.
inline int BreakpointAtOrAfter(const BreakpointList& bp, int first, std::int64_t t)
{
    const auto from = bp.begin() + std::min(std::max(first, 1), static_cast<int>(bp.size()));
    const auto it = std::lower_bound(
        from, bp.end(), t, [](const CalendarBreakpoint& b, std::int64_t v) { return b.EndTime < v; });
    return static_cast<int>(it - bp.begin());
}

// The same, 0 when every entry from there ends before t.
inline int FirstBreakpointEndingAtOrAfter(const BreakpointList& bp, int first, std::int64_t t)
{
    const int i = BreakpointAtOrAfter(bp, first, t);
    return i < static_cast<int>(bp.size()) ? i : 0;
}

// The first index from `first` to `last` whose value is not below t; 0 when none.
inline int FirstTimeAtOrAfter(const std::vector<std::int64_t>& times, int first, int last, std::int64_t t)
{
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(times.size()) - 1);
    if (first > last)
        return 0;
    const auto end = times.begin() + last + 1;
    const auto it = std::lower_bound(times.begin() + first, end, t);
    return it == end ? 0 : static_cast<int>(it - times.begin());
}
