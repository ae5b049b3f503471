#include "engine/CalendarWalks.h"

#include <algorithm>

namespace {

inline bool isOff(const CalendarBreakpoint& b)
{
    return b.Level == 0.0f;
}

// Adds working segments (every second segment) until `available` covers the duration.
bool extendToCover(const BreakpointList& bp, int last, int& j, std::int64_t duration, std::int64_t& available)
{
    while (available < duration) {
        j += 2;
        if (j > last)
            return false;
        available += bp[j].EndTime - bp[j - 1].EndTime;
    }
    return true;
}

} // namespace

bool FindCalendarSlot(const BreakpointList& bp, int& slot, std::int64_t& t)
{
    const int last = static_cast<int>(bp.size()) - 1;
    int i = std::max(slot, 1);
    if (i > last)
        return false;
    if (bp[i - 1].EndTime < t) {
        while (i <= last && bp[i].EndTime < t)
            ++i;
        if (i > last)
            return false;
        if (isOff(bp[i])) {
            t = bp[i].EndTime + 1;
            ++i;
            if (i > last)
                return false;
        }
        slot = i;
        return true;
    }
    // t lies before the segment the pointer stands on: answer from that segment.
    t = bp[i - 1].EndTime + 1;
    return true;
}

bool GetCalendarFinishTime(const BreakpointList& bp, int& slot, std::int64_t duration, std::int64_t& start,
                           std::int64_t& finish)
{
    int j = slot;
    if (!FindCalendarSlot(bp, j, start))
        return false;
    const int last = static_cast<int>(bp.size()) - 1;
    std::int64_t available = bp[j].EndTime - start + 1;
    if (!extendToCover(bp, last, j, duration, available))
        return false;
    finish = bp[j].EndTime + duration - available;
    slot = j;
    return true;
}

bool GetBatchFinishTimes(const BreakpointList& bp, int& slot, int unitsInSequence, int unitCount,
                         std::int64_t unitTime, std::int64_t& start, std::vector<std::int64_t>& finishes)
{
    if (static_cast<int>(finishes.size()) < unitCount + 1)
        finishes.resize(static_cast<std::size_t>(unitCount) + 1);
    finishes[0] = unitCount;
    int j = slot;
    if (!FindCalendarSlot(bp, j, start))
        return false;
    const int last = static_cast<int>(bp.size()) - 1;
    std::int64_t begin = std::max(start, bp[j - 1].EndTime + 1);

    if (unitsInSequence == 1) {
        for (int u = 1; u <= unitCount; ++u) {
            std::int64_t available = bp[j].EndTime - begin + 1;
            if (!extendToCover(bp, last, j, unitTime, available))
                return false;
            finishes[u] = bp[j].EndTime - (available - unitTime);
            if (available > unitTime) {
                begin = finishes[u] + 1;
            } else if (u < unitCount) {
                // The unit ended exactly with segment j: the next one begins with the
                // next working segment.
                if (j + 1 > last)
                    return false;
                begin = bp[j + 1].EndTime + 1;
                j += 2;
                if (j > last)
                    return false;
            }
        }
    } else {
        std::int64_t available = bp[j].EndTime - begin + 1;
        if (!extendToCover(bp, last, j, unitTime, available))
            return false;
        const std::int64_t finish = bp[j].EndTime + unitTime - available;
        for (int u = 1; u <= unitCount; ++u)
            finishes[u] = finish;
    }
    slot = j;
    return true;
}

bool FindLatestStartOnCalendar(const BreakpointList& bp, std::int64_t duration, std::int64_t& start,
                               std::int64_t deadline)
{
    const int last = static_cast<int>(bp.size()) - 1;
    // The segment holding the deadline, found by binary search: a deadline late in a
    // long horizon would otherwise walk every breakpoint from the first.
    int i = SegmentAtOrAfter(bp, deadline);
    if (i > last)
        return false;
    if (isOff(bp[i])) {
        --i;
        if (i < 1)
            return false;
        deadline = bp[i].EndTime;
    }
    std::int64_t available = deadline - bp[i - 1].EndTime;
    while (available < duration) {
        // The remaining work moves into the previous working segment: the deadline
        // becomes a virtual one that counts the seconds already found.
        if (i - 2 < 1)
            return false;
        deadline = available + bp[i - 2].EndTime;
        i -= 2;
        available = deadline - bp[i - 1].EndTime;
    }
    start = deadline - duration + 1;
    return true;
}
