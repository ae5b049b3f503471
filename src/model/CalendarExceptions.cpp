#include "model/CalendarExceptions.h"

#include "common/ProgramState.h"
#include "common/TimeSearch.h"

#include <algorithm>

namespace {

std::int64_t periodSeconds(const ProgramState& s, DateSerial t)
{
    return secondsAfter(s.ScheduleStart, t);
}

// Every period of `pattern` laid over `list` in pattern order.
void overlayPattern(const ProgramState& s, const ExceptionPatternRecord& pattern, BreakpointList& list)
{
    for (int p = 1; p <= pattern.periodCount(); ++p) {
        const std::uint8_t level = p < int(pattern.PeriodOnOff.size()) && pattern.PeriodOnOff[p] != 0 ? 1 : 0;
        const DateSerial end =
            p < int(pattern.PeriodEnd.size()) ? pattern.PeriodEnd[p] : pattern.PeriodStart[p];
        OverlayCalendarInterval(list, periodSeconds(s, pattern.PeriodStart[p]), periodSeconds(s, end), level);
    }
}

// A period cut at the list's last entry leaves that entry with no length; drop it so
// the list ends on the period's level and stays strictly ordered at its end.
void dropEmptyLastSegment(BreakpointList& list)
{
    const std::size_t n = list.size();
    if (n >= 3 && list[n - 1].EndTime == list[n - 2].EndTime)
        list.pop_back();
}

// A copy of `source` with room for what the pattern's periods add (at most two entries
// each): an insert into a full list would regrow a long calendar to twice its length.
BreakpointList copyForOverlay(const BreakpointList& source, const ExceptionPatternRecord& pattern)
{
    BreakpointList list;
    list.reserve(source.size() + 2 * std::size_t(std::max(0, pattern.periodCount())));
    list.assign(source.begin(), source.end());
    return list;
}

bool validResource(const ProgramState& s, int r)
{
    return r >= 1 && r <= s.ResourceCount && r < int(s.ResourceRecords.size());
}

} // namespace

void OverlayCalendarInterval(BreakpointList& list, std::int64_t start, std::int64_t end, std::uint8_t level)
{
    const int i = static_cast<int>(list.size()) - 1;
    if (end < start || end < 1 || i < 1)
        return;
    start = std::max<std::int64_t>(start, 1);
    if (start > list[i].EndTime)
        return;
    end = std::min<std::int64_t>(end, list[i].EndTime);
    if (end < start)
        return;
    const float d = level != 0 ? 1.0f : 0.0f;
    // The segments holding the period's start and end (both at most i, which ends last).
    const int j = BreakpointAtOrAfter(list, 1, start);
    const int k = BreakpointAtOrAfter(list, j, end);
    const bool jSame = (list[j].Level != 0.0f) == (d != 0.0f);
    const bool kSame = (list[k].Level != 0.0f) == (d != 0.0f);

    if (k == j) {
        if (jSame)
            return;
        const CalendarBreakpoint old = list[j];
        list[j].EndTime = start - 1;
        list.insert(list.begin() + j + 1, {CalendarBreakpoint{end, d}, old});
        dropEmptyLastSegment(list);
        return;
    }
    // The period spans segments j to k: keep what lies outside it and one segment of
    // the period's level, merged with a neighbour of that level.
    if (!jSame && !kSame) {
        list[j].EndTime = start - 1;
        if (k > j + 1) {
            list[j + 1] = {end, d};
            list.erase(list.begin() + j + 2, list.begin() + k);
        } else {
            list.insert(list.begin() + j + 1, CalendarBreakpoint{end, d});
        }
    } else if (!jSame && kSame) {
        list[j].EndTime = start - 1;
        list.erase(list.begin() + j + 1, list.begin() + k);
    } else if (jSame && !kSame) {
        list[j].EndTime = end;
        list.erase(list.begin() + j + 1, list.begin() + k);
    } else {
        list[j].EndTime = list[k].EndTime;
        list.erase(list.begin() + j + 1, list.begin() + k + 1);
    }
    dropEmptyLastSegment(list);
}

void ApplyShopExceptions(ProgramState& s)
{
    if (s.ExceptionPatterns.empty())
        return;
    const ExceptionPatternRecord& shop = s.ExceptionPatterns[0];
    if (shop.periodCount() < 1)
        return;
    const int last = std::min(s.NeverAvailableCalendar, int(s.ExpandedCalendars.size())) - 1;
    for (int c = 1; c <= last; ++c) {
        BreakpointList list = copyForOverlay(s.ExpandedCalendars[c].list(), shop);
        overlayPattern(s, shop, list);
        s.ExpandedCalendars[c].Breakpoints = std::make_shared<const BreakpointList>(std::move(list));
    }
}

void GenerateWorkerExceptionCalendars(ProgramState& s, int pattern)
{
    if (pattern < 1 || pattern >= int(s.ExceptionPatterns.size()))
        return;
    const ExceptionPatternRecord& p = s.ExceptionPatterns[pattern];
    const int n = p.resourceCount();
    const int periods = p.periodCount();
    if (n < 1 || periods < 1)
        return;

    // Future off-periods of every listed resource.
    std::vector<OffPeriodRecord> offPeriods{OffPeriodRecord{}};
    for (int q = 1; q <= periods; ++q) {
        const bool off = q >= int(p.PeriodOnOff.size()) || p.PeriodOnOff[q] == 0;
        if (!off || p.PeriodStart[q] <= s.ScheduleStart)
            continue;
        const std::int64_t start = periodSeconds(s, p.PeriodStart[q]);
        const std::int64_t end = q < int(p.PeriodEnd.size()) ? periodSeconds(s, p.PeriodEnd[q]) : start;
        OffPeriodRecord rec;
        rec.OffStart = start > 1 ? start : 1;
        rec.OffEnd = start < end ? end : start;
        offPeriods.push_back(rec);
    }
    for (int a = 1; a <= n; ++a)
        if (validResource(s, p.PatternResources[a]))
            s.ResourceRecords[p.PatternResources[a]].OffPeriods = offPeriods;

    // One clone per source calendar, shared by the listed resources that walk it.
    std::vector<bool> marked(std::size_t(n) + 1, false);
    for (int a = 1; a <= n; ++a) {
        const int r = p.PatternResources[a];
        if (marked[a] || !validResource(s, r))
            continue;
        const int c = s.ResourceRecords[r].CalIndex;
        if (c < 0 || c > s.LastExpandedCalendar || c >= int(s.ExpandedCalendars.size()))
            continue;
        BreakpointList list = copyForOverlay(s.ExpandedCalendars[c].list(), p);
        overlayPattern(s, p, list);
        ExpandedCalendarRecord clone;
        clone.SourceCal = s.ExpandedCalendars[c].SourceCal;
        clone.CalSlot = 0;
        clone.BreakpointCount = 0;
        clone.Breakpoints = std::make_shared<const BreakpointList>(std::move(list));
        s.LastExpandedCalendar += 1;
        s.ExpandedCalendars.resize(std::size_t(s.LastExpandedCalendar));
        s.ExpandedCalendars.push_back(std::move(clone));
        for (int b = a; b <= n; ++b) {
            const int rb = p.PatternResources[b];
            if (!marked[b] && validResource(s, rb) && s.ResourceRecords[rb].CalIndex == c) {
                s.ResourceRecords[rb].CalIndex = s.LastExpandedCalendar;
                marked[b] = true;
            }
        }
    }
}

void GenerateNewCalendarForExceptions(ProgramState& s)
{
    s.LastExpandedCalendar = s.NeverAvailableCalendar;
    s.ExpandedCalendars.resize(std::size_t(s.NeverAvailableCalendar) + 1, constantCalendar(0.0f));
    ApplyShopExceptions(s);
    for (int a = 1; a < int(s.ExceptionPatterns.size()); ++a)
        if (s.ExceptionPatterns[a].Activated == TruthTrue)
            GenerateWorkerExceptionCalendars(s, a);
}
