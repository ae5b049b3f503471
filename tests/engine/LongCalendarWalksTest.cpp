// The walks over calendars laid out over the longest horizon, with exceptions laid over
// them, checked against a plain 64-bit account of the same working seconds: the
// breakpoints keep their times in 32 bits, and every time up to the end of the open time
// after the horizon must come back exactly.
#include "engine/CalendarWalks.h"
#include "model/CalendarExceptions.h"
#include "model/CalendarExpansion.h"
#include "model/WeeklyCalendars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr std::int64_t Day = SecondsPerDay;
constexpr std::int64_t Week = SecondsPerWeek;
constexpr int Weeks = MaxHorizonWeeks;

// One shift from (day, hour) to (day, hour), Monday = 1; day 1 hour 0 as its end closes
// the week.
struct Shift
{
    double startDay, startHour, endDay, endHour;
};

struct WeeklyCase
{
    const char* name;
    std::vector<Shift> shifts;
};

std::vector<Shift> twoShifts()
{
    std::vector<Shift> s;
    for (int d = 1; d <= 5; ++d) {
        s.push_back({double(d), 6, double(d), 14});
        s.push_back({double(d), 14, double(d), 22});
    }
    return s;
}

// Working from Sunday 20:00 through to Saturday noon: the weeks join at midnight.
std::vector<Shift> joinedWeeks()
{
    return {{1, 0, 6, 12}, {7, 20, 1, 0}};
}

// A hundred short shifts a day, each the first half of its 14.4 minutes.
std::vector<Shift> manyShifts()
{
    std::vector<Shift> s;
    for (int d = 1; d <= 7; ++d)
        for (int i = 0; i < 100; ++i)
            s.push_back({double(d), i * 0.24, double(d), i * 0.24 + 0.12});
    return s;
}

// Working seconds as closed ranges [first, last] in 64-bit seconds, sorted and apart,
// with the working seconds before each range.
class WorkingSeconds
{
public:
    void add(std::int64_t first, std::int64_t last)
    {
        if (first > last)
            return;
        if (!ranges_.empty() && first <= ranges_.back().last + 1)
            ranges_.back().last = std::max(ranges_.back().last, last);
        else
            ranges_.push_back({first, last, 0});
    }

    // Seconds first..last carry `working`, as an exception period does.
    void set(std::int64_t first, std::int64_t last, bool working)
    {
        std::vector<Range> old;
        old.swap(ranges_);
        bool placed = false;
        for (const Range& r : old) {
            if (working && !placed && r.first > last) {
                add(first, last);
                placed = true;
            }
            if (r.last < first || r.first > last) {
                add(r.first, r.last);
                continue;
            }
            add(r.first, first - 1);
            if (working && !placed) {
                add(first, last);
                placed = true;
            }
            add(last + 1, r.last);
        }
        if (working && !placed)
            add(first, last);
    }

    void count()
    {
        std::int64_t before = 0;
        for (Range& r : ranges_) {
            r.before = before;
            before += r.last - r.first + 1;
        }
    }

    // The first working second at or after t, with its number (from 1).
    std::optional<std::int64_t> numberAtOrAfter(std::int64_t t, std::int64_t& second) const
    {
        const auto it = std::lower_bound(ranges_.begin(), ranges_.end(), t,
                                         [](const Range& r, std::int64_t v) { return r.last < v; });
        if (it == ranges_.end())
            return std::nullopt;
        second = std::max(t, it->first);
        return it->before + (second - it->first) + 1;
    }

    // The number of the last working second at or before t; 0 when there is none.
    std::int64_t numberAtOrBefore(std::int64_t t) const
    {
        const auto it = std::upper_bound(ranges_.begin(), ranges_.end(), t,
                                         [](std::int64_t v, const Range& r) { return v < r.first; });
        if (it == ranges_.begin())
            return 0;
        const Range& r = *(it - 1);
        return r.before + (std::min(t, r.last) - r.first) + 1;
    }

    // The working second numbered n (from 1).
    std::optional<std::int64_t> second(std::int64_t n) const
    {
        const auto it =
            std::lower_bound(ranges_.begin(), ranges_.end(), n, [](const Range& r, std::int64_t v) {
                return r.before + (r.last - r.first + 1) < v;
            });
        if (n < 1 || it == ranges_.end())
            return std::nullopt;
        return it->first + (n - it->before) - 1;
    }

private:
    struct Range
    {
        std::int64_t first, last, before;
    };
    std::vector<Range> ranges_;
};

struct Period
{
    std::int64_t first, last;
    bool working;
};

struct LaidOut
{
    BreakpointList list;
    WorkingSeconds plain;
    std::int64_t horizonEnd = 0;
};

std::int64_t weekSecond(double day, double hour)
{
    return std::int64_t((day - 1) * double(Day) + hour * 3600.0 + 0.5);
}

LaidOut layOut(const WeeklyCase& c, std::int64_t weekOffset, const std::vector<Period>& periods)
{
    std::vector<CalendarShiftRow> rows;
    for (const Shift& s : c.shifts)
        rows.push_back({1, s.startDay, s.startHour / 24.0, s.endDay, s.endHour / 24.0});
    const std::optional<WeeklyCalendarRecord> weekly = BuildWeeklyBreakpoints(rows);
    EXPECT_TRUE(weekly) << c.name;
    LaidOut out;
    if (!weekly)
        return out;
    std::optional<BreakpointList> list = ExpandWeeklyCalendar(*weekly, weekOffset, Weeks);
    EXPECT_TRUE(list) << c.name;
    if (!list)
        return out;
    out.list = std::move(*list);

    // The same seconds counted in 64 bits: each shift of each week from the start's week
    // on, then the open time after the horizon.
    out.horizonEnd = (Weeks + 1) * Week - weekOffset;
    for (int w = 0; w <= Weeks; ++w) {
        for (const Shift& s : c.shifts) {
            const std::int64_t end = s.endDay == 1 && s.endHour == 0 ? Week : weekSecond(s.endDay, s.endHour);
            const std::int64_t base = w * Week - weekOffset;
            out.plain.add(std::max<std::int64_t>(1, base + weekSecond(s.startDay, s.startHour) + 1),
                          base + end);
        }
    }
    out.plain.add(out.horizonEnd + 1, out.horizonEnd + OpenAfterHorizon);

    const std::int64_t last = out.list.back().EndTime;
    for (const Period& p : periods) {
        OverlayCalendarInterval(out.list, p.first, p.last, p.working ? 1 : 0);
        out.plain.set(std::max<std::int64_t>(p.first, 1), std::min(p.last, last), p.working);
    }
    out.plain.count();
    return out;
}

struct Walk
{
    std::int64_t start;
    std::int64_t duration;
};

std::vector<Walk> walksFor(std::int64_t horizonEnd)
{
    const std::int64_t starts[] = {1,
                                   12345,
                                   14 * Day + 3600,
                                   250 * Week + 3 * Day + 7,
                                   horizonEnd - 2 * Day,
                                   horizonEnd - 1,
                                   horizonEnd,
                                   horizonEnd + 1,
                                   horizonEnd + 500000000,
                                   horizonEnd + OpenAfterHorizon - 50};
    const std::int64_t durations[] = {1, 51, 3599, Day, 30 * Day, 200 * Day, 150 * Week};
    std::vector<Walk> walks;
    for (std::int64_t s : starts)
        for (std::int64_t d : durations)
            walks.push_back({s, d});
    return walks;
}

// The finish and the start a walk of `duration` working seconds from t gives, by counting.
std::optional<std::int64_t> plainFinish(const WorkingSeconds& plain, std::int64_t t, std::int64_t duration,
                                        std::int64_t& movedStart)
{
    const std::optional<std::int64_t> n = plain.numberAtOrAfter(t, movedStart);
    return n ? plain.second(*n + duration - 1) : std::nullopt;
}

void checkWalks(const char* name, const LaidOut& cal)
{
    const BreakpointList& bp = cal.list;
    for (const Walk& w : walksFor(cal.horizonEnd)) {
        SCOPED_TRACE(testing::Message() << name << " start " << w.start << " duration " << w.duration);
        std::int64_t plainStart = 0;
        const std::optional<std::int64_t> expected = plainFinish(cal.plain, w.start, w.duration, plainStart);

        int slot = 1;
        std::int64_t start = w.start, finish = -1;
        const bool walked = GetCalendarFinishTime(bp, slot, w.duration, start, finish);
        ASSERT_EQ(walked, expected.has_value());
        if (!walked)
            continue;
        EXPECT_EQ(start, plainStart);
        EXPECT_EQ(finish, *expected);
        ASSERT_GE(slot, 1);
        EXPECT_TRUE(bp[slot - 1].EndTime < finish && finish <= bp[slot].EndTime) << "slot " << slot;

        // The next walk resumes from the slot the last one left, as placements on one
        // resource do.
        std::int64_t nextStart = finish + 1, nextPlainStart = 0, nextFinish = -1;
        const std::optional<std::int64_t> next =
            plainFinish(cal.plain, nextStart, w.duration, nextPlainStart);
        ASSERT_EQ(GetCalendarFinishTime(bp, slot, w.duration, nextStart, nextFinish), next.has_value());
        if (next) {
            EXPECT_EQ(nextFinish, *next);
        }

        // Three units one after another and three together.
        const std::int64_t unit = w.duration / 3 + 1;
        std::vector<std::int64_t> finishes(4, 0);
        // The batch walks start from the segment holding the start, as a placement that
        // jumped there does.
        std::int64_t batchStart = w.start;
        slot = SegmentAtOrAfter(bp, w.start);
        if (GetBatchFinishTimes(bp, slot, 1, 3, unit, batchStart, finishes)) {
            for (int u = 1; u <= 3; ++u) {
                std::int64_t ignored = 0;
                EXPECT_EQ(finishes[std::size_t(u)], plainFinish(cal.plain, w.start, u * unit, ignored)) << u;
            }
        } else {
            EXPECT_FALSE(plainFinish(cal.plain, w.start, 3 * unit, plainStart));
        }
        batchStart = w.start;
        slot = SegmentAtOrAfter(bp, w.start);
        const std::optional<std::int64_t> together = plainFinish(cal.plain, w.start, unit, plainStart);
        ASSERT_EQ(GetBatchFinishTimes(bp, slot, 2, 3, unit, batchStart, finishes), together.has_value());
        if (together) {
            EXPECT_EQ(finishes, (std::vector<std::int64_t>{3, *together, *together, *together}));
        }
    }
}

void checkLatestStarts(const char* name, const LaidOut& cal)
{
    for (const Walk& w : walksFor(cal.horizonEnd)) {
        SCOPED_TRACE(testing::Message() << name << " deadline " << w.start << " duration " << w.duration);
        const std::int64_t upTo = cal.plain.numberAtOrBefore(w.start);
        const std::optional<std::int64_t> expected =
            w.start <= cal.list.back().EndTime ? cal.plain.second(upTo - w.duration + 1) : std::nullopt;
        std::int64_t start = -1;
        ASSERT_EQ(FindLatestStartOnCalendar(cal.list, w.duration, start, w.start), expected.has_value());
        if (expected) {
            EXPECT_EQ(start, *expected);
        }
    }
}

struct ExceptionCase
{
    const char* name;
    std::vector<Period> periods;
};

std::vector<ExceptionCase> exceptionCases(std::int64_t weekOffset)
{
    const std::int64_t horizonEnd = (Weeks + 1) * Week - weekOffset;
    return {
        {"no exceptions", {}},
        {"holiday, worked Saturday, long stoppage",
         {{14 * Day + 1, 15 * Day, false},
          {12 * Day + 7 * 3600, 12 * Day + 15 * 3600 + 1800, true},
          {300 * Week + 2 * Day, 304 * Week, false}}},
        {"across the horizon end and the end of time",
         {{horizonEnd - 3 * Day, horizonEnd + 2 * Day, false},
          {horizonEnd - 10 * Week, horizonEnd - 9 * Week, true},
          {horizonEnd + OpenAfterHorizon - 100, horizonEnd + OpenAfterHorizon + 100, false}}},
    };
}

TEST(LongCalendarWalks, WalksOverTheLongestHorizonCountTheSameSecondsAsThePlainList)
{
    const WeeklyCase calendars[] = {
        {"two shifts", twoShifts()}, {"joined weeks", joinedWeeks()}, {"many shifts", manyShifts()}};
    const std::int64_t weekOffsets[] = {0, 6 * 3600, 4 * Day + 13 * 3600 + 17};
    for (const WeeklyCase& c : calendars) {
        for (std::int64_t offset : weekOffsets) {
            for (const ExceptionCase& e : exceptionCases(offset)) {
                SCOPED_TRACE(testing::Message() << "week offset " << offset << ", " << e.name);
                const LaidOut cal = layOut(c, offset, e.periods);
                ASSERT_GT(cal.list.size(), 2u) << c.name;
                // The open time after the horizon ends far beyond 2^30 seconds.
                EXPECT_GT(cal.list.back().EndTime, std::int64_t(1) << 30);
                checkWalks(c.name, cal);
                checkLatestStarts(c.name, cal);
            }
        }
    }
}

TEST(LongCalendarWalks, BreakpointSecondsKeepEveryCalendarTime)
{
    const std::int64_t times[] = {0,
                                  1,
                                  Week,
                                  (Weeks + 2) * Week + OpenAfterHorizon,
                                  CalendarEndOfTime,
                                  std::numeric_limits<std::int32_t>::max()};
    for (std::int64_t t : times) {
        CalendarBreakpoint b{t, 1.0f};
        EXPECT_EQ(std::int64_t(b.EndTime), t);
        // Reads are 64-bit: a sum beyond 32 bits does not wrap.
        EXPECT_EQ(b.EndTime + t, 2 * t);
        b.EndTime -= t;
        EXPECT_EQ(b.EndTime, 0);
        b.EndTime += t;
        EXPECT_EQ(b.EndTime, t);
    }
    // The longest laid-out calendar ends within the range.
    std::vector<CalendarShiftRow> rows{{1, 1, 0.25, 1, 0.5}};
    const std::optional<WeeklyCalendarRecord> weekly = BuildWeeklyBreakpoints(rows);
    ASSERT_TRUE(weekly);
    const std::optional<BreakpointList> list = ExpandWeeklyCalendar(*weekly, 0, Weeks + 100);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->back().EndTime, (Weeks + 1) * Week + OpenAfterHorizon);
}

} // namespace
