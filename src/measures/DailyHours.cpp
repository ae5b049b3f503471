/*
 * Measures a finished schedule in day buckets 1 .. DayCount, whose ends are read from DayEnds.
 * ComputeDayCount has to run first. ComputeDailyUtilization then zeroes and fills the daily arrays
 * of each machine record and resource record through ComputeResourceDailyHours. In
 * ComputeResourceDailyHours, whole days come from a single walk of the calendar by
 * fullyWorkingSeconds, and part days come from CalendarDayWorkingTime. SumGroupDailyHours adds up
 * resource arrays already filled, so it runs last.
 */
#include "measures/DailyHours.h"

#include "common/ProgramState.h"
#include "common/TimeSearch.h"

#include <QDateTime>
#include <cmath>

namespace {

const BreakpointList* calendarAt(const ProgramState& s, int calendar)
{
    // Callers turn a null result into 0 or false.
    if (calendar < 0 || calendar >= static_cast<int>(s.ExpandedCalendars.size()))
        return nullptr;
    return &s.ExpandedCalendars[static_cast<std::size_t>(calendar)].list();
}

int lastDayEnd(const ProgramState& s)
{
    // The highest index DayEnds holds, which DayCount may not exceed.
    return static_cast<int>(s.DayEnds.size()) - 1;
}

std::int64_t dayEnd(const ProgramState& s, int day)
{
    return s.DayEnds[static_cast<std::size_t>(day)];
}

// Seconds per day bucket that the calendar marks with level exactly 1.0.
std::vector<double> fullyWorkingSeconds(const ProgramState& s, const BreakpointList& bp)
{
    // The days are walked one after the other against the breakpoints; prev is the end of the last
    // piece counted, starting at the schedule start (0). A breakpoint reaching past a day's end is
    // split at that end and carries on into the next day. For example, with day 1 ending at 3600
    // and a level-1 breakpoint ending at 5400, day 1 gets 3600 and day 2 gets 1800. Levels other
    // than exactly 1 add nothing, and days after the calendar's last breakpoint stay 0.
    std::vector<double> days(static_cast<std::size_t>(s.DayCount) + 1, 0.0);
    std::int64_t prev = 0;
    int i = 1;
    std::size_t j = 1;
    while (j < bp.size() && i <= s.DayCount) {
        const CalendarBreakpoint& b = bp[j];
        const bool working = b.Level == 1.0f;
        if (b.EndTime >= dayEnd(s, i)) {
            if (working)
                days[static_cast<std::size_t>(i)] += static_cast<double>(dayEnd(s, i) - prev);
            prev = dayEnd(s, i);
            // The breakpoint moves on only when it ends exactly on the day end; otherwise its rest
            // belongs to the next day.
            if (b.EndTime == dayEnd(s, i))
                ++j;
            ++i;
        } else {
            if (working)
                days[static_cast<std::size_t>(i)] += static_cast<double>(b.EndTime - prev);
            prev = b.EndTime;
            ++j;
        }
    }
    return days;
}

// The first day bucket from `first` on that ends at or after t; 0 when none does.
int dayHolding(const ProgramState& s, int first, std::int64_t t)
{
    return FirstTimeAtOrAfter(s.DayEnds, first, s.DayCount, t);
}

} // namespace

bool ComputeDayCount(ProgramState& s)
{
    // Counted from the start the schedule was made with, so editing the start box
    // without a new run cannot shift the buckets.
    const QDateTime start = fromSerial(s.ScheduleStart);
    if (!start.isValid())
        return false;
    // Seconds from the start to the first midnight. For a start at 18:00 that is 86400 - 64800 =
    // 21600, and a makespan of 200000 then gives floor(178400 / 86400) = 2, so 4 buckets: the
    // evening, two whole days and the last part day. A start at exactly midnight counts the next
    // midnight as the first.
    const std::int64_t first = SecondsPerDay - start.time().msecsSinceStartOfDay() / 1000;
    const double whole =
        std::floor(static_cast<double>(s.Makespan - first) / static_cast<double>(SecondsPerDay));
    const double count = std::max(whole + 2.0, 1.0);
    if (count > lastDayEnd(s))
        return false;
    s.DayCount = static_cast<int>(count);
    return true;
}

std::int64_t CalendarDayWorkingTime(const ProgramState& s, int calendar, std::int64_t from, std::int64_t to,
                                    int startIndex)
{
    const BreakpointList* bp = calendarAt(s, calendar);
    if (!bp || to < from)
        return 0;
    const int n = static_cast<int>(bp->size()) - 1;
    // Segment m covers the seconds after end(m-1) up to end(m), so i holds `from` and k holds
    // `to`. A `to` past the last breakpoint is counted in the last segment.
    const int i = FirstBreakpointEndingAtOrAfter(*bp, startIndex, from);
    if (!i)
        return 0;
    int k = FirstBreakpointEndingAtOrAfter(*bp, i, to);
    if (!k)
        k = n;
    const auto working = [&](int m) { return (*bp)[static_cast<std::size_t>(m)].Level > 0.0f; };
    const auto end = [&](int m) { return (*bp)[static_cast<std::size_t>(m)].EndTime; };
    // The first second is counted, so from 10 to 20 in one working segment gives 11.
    if (i == k)
        return working(i) ? to - from + 1 : 0;
    std::int64_t r = working(i) ? end(i) - from + 1 : 0;
    for (int m = i + 1; m < k; ++m)
        if (working(m))
            r += end(m) - end(m - 1);
    if (working(k))
        r += to - end(k - 1);
    return r;
}

bool ComputeResourceDailyHours(const ProgramState& s, ResourceRecord& rec)
{
    const BreakpointList* normal = calendarAt(s, rec.NormalCalIndex);
    const BreakpointList* effective = calendarAt(s, rec.CalIndex);
    const std::size_t days = static_cast<std::size_t>(s.DayCount) + 1;
    if (!normal || !effective || rec.DailyAvailHours.size() < days || rec.DailyUsedHours.size() < days ||
        s.DayCount > lastDayEnd(s))
        return false;

    const std::vector<double> avail = fullyWorkingSeconds(s, *normal);
    // The same walk is reused when both calendars are one.
    const std::vector<double> dayWork =
        rec.CalIndex == rec.NormalCalIndex ? avail : fullyWorkingSeconds(s, *effective);
    for (int d = 1; d <= s.DayCount; ++d)
        rec.DailyAvailHours[static_cast<std::size_t>(d)] = avail[static_cast<std::size_t>(d)];

    const int n = rec.taskCount();
    // The task arrays count from 1, so they need more than n entries.
    if (n < 0 || (n > 0 && (static_cast<int>(rec.TaskStart.size()) <= n ||
                            static_cast<int>(rec.TaskFinish.size()) <= n)))
        return false;
    for (int t = 1; t <= n; ++t) {
        const std::int64_t start = rec.TaskStart[static_cast<std::size_t>(t)];
        const std::int64_t finish = rec.TaskFinish[static_cast<std::size_t>(t)];
        const int a = dayHolding(s, 1, start);
        if (!a)
            continue; // starts after the last bucket
        int b = dayHolding(s, a, finish);
        if (!b)
            b = s.DayCount; // time past the last bucket goes into the last one
        auto& used = rec.DailyUsedHours;
        if (a == b) {
            // Used seconds are added to what is already there, so the arrays must hold zeros
            // beforehand; ComputeDailyUtilization sees to that.
            used[static_cast<std::size_t>(a)] +=
                static_cast<double>(CalendarDayWorkingTime(s, rec.CalIndex, start, finish));
            continue;
        }
        // A task over several buckets counts its first and last part days by levels above 0. The
        // days between get the effective calendar's whole-day seconds, which count only level
        // exactly 1.
        used[static_cast<std::size_t>(a)] +=
            static_cast<double>(CalendarDayWorkingTime(s, rec.CalIndex, start, dayEnd(s, a)));
        for (int m = a + 1; m < b; ++m)
            used[static_cast<std::size_t>(m)] += dayWork[static_cast<std::size_t>(m)];
        used[static_cast<std::size_t>(b)] +=
            static_cast<double>(CalendarDayWorkingTime(s, rec.CalIndex, dayEnd(s, b - 1), finish));
    }

    // Scaling comes last so that only the available figures are multiplied; used seconds are not
    // scaled.
    for (int d = 1; d <= s.DayCount; ++d)
        rec.DailyAvailHours[static_cast<std::size_t>(d)] *= static_cast<double>(rec.NormalCapacity);
    return true;
}

bool ComputeDailyUtilization(ProgramState& s)
{
    if (s.DayCount < 1 || s.DayCount > lastDayEnd(s))
        return false;
    const auto fill = [&s](std::vector<ResourceRecord>& records, int count) {
        // The records count from 1, so the count must stay below their size. A failure stops at
        // that record, and machines failing means the resources are never filled.
        if (count >= static_cast<int>(records.size()))
            return false;
        for (int k = 1; k <= count; ++k) {
            ResourceRecord& rec = records[static_cast<std::size_t>(k)];
            rec.DailyAvailHours.assign(static_cast<std::size_t>(s.DayCount) + 1, 0.0);
            rec.DailyUsedHours.assign(static_cast<std::size_t>(s.DayCount) + 1, 0.0);
            if (!ComputeResourceDailyHours(s, rec))
                return false;
        }
        return true;
    };
    return fill(s.MachineRecords, s.MachineCount) && fill(s.ResourceRecords, s.ResourceCount);
}

bool SumGroupDailyHours(const ProgramState& s, int group, std::vector<double>& used,
                        std::vector<double>& avail)
{
    if (group < 1 || group >= static_cast<int>(s.GroupRecords.size()) || s.DayCount < 1)
        return false;
    const std::size_t days = static_cast<std::size_t>(s.DayCount) + 1;
    std::vector<double> sumUsed(days, 0.0);
    std::vector<double> sumAvail(days, 0.0);
    const GroupRecord& g = s.GroupRecords[static_cast<std::size_t>(group)];
    const int members = g.memberCount();
    if (members < 0 || members >= static_cast<int>(g.Members.size()))
        return false;
    for (int k = 1; k <= members; ++k) {
        const int res = g.Members[static_cast<std::size_t>(k)];
        if (res < 1 || res >= static_cast<int>(s.ResourceRecords.size()))
            return false;
        const ResourceRecord& r = s.ResourceRecords[static_cast<std::size_t>(res)];
        if (r.DailyUsedHours.size() < days || r.DailyAvailHours.size() < days)
            return false;
        for (std::size_t d = 1; d < days; ++d) {
            sumUsed[d] += r.DailyUsedHours[d];
            sumAvail[d] += r.DailyAvailHours[d];
        }
    }
    // The outputs are replaced only on success; after a false they keep what the caller had. Index
    // 0 stays 0.
    used = std::move(sumUsed);
    avail = std::move(sumAvail);
    return true;
}
