#pragma once
// The four walks that turn working time into calendar time on an expanded calendar.
// A walk that returns false leaves the slot unwritten; the start may already have been
// moved and a batch's finish list may be partly written.
#include "common/TimeSearch.h"
#include "common/records/CalendarRecords.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Moves t to the first working second at or after it, never before the start of
// segment `slot`; slot becomes the segment holding the moved t.
bool FindCalendarSlot(const BreakpointList& bp, int& slot, std::int64_t& t);

// The finish (inclusive) of `duration` working seconds from start; start moves to
// working time and slot to the segment holding the finish.
bool GetCalendarFinishTime(const BreakpointList& bp, int& slot, std::int64_t duration, std::int64_t& start,
                           std::int64_t& finish);

// Finishes of `unitCount` units of `unitTime` working seconds each from start:
// unitsInSequence 1 works them one after another, any other value all together.
// finishes(0) := unitCount; finishes must hold unitCount + 1 elements.
bool GetBatchFinishTimes(const BreakpointList& bp, int& slot, int unitsInSequence, int unitCount,
                         std::int64_t unitTime, std::int64_t& start, std::vector<std::int64_t>& finishes);

// The latest start from which `duration` working seconds end at deadline (both
// included); walks back from the deadline and uses no slot.
bool FindLatestStartOnCalendar(const BreakpointList& bp, std::int64_t duration, std::int64_t& start,
                               std::int64_t deadline);

// The smallest segment index i >= 1 whose end is not below t; one past the last
// segment when every segment ends before t.
inline int SegmentAtOrAfter(const BreakpointList& bp, std::int64_t t)
{
    return std::max(BreakpointAtOrAfter(bp, 1, t), 1);
}
