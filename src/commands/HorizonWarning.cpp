/*
 * Counts the operations that finish past the planning horizon on a resource whose calendar has off
 * time and, when there are any, tells the planner. operationsBeyond keeps one flag per job
 * operation, walks each resource whose calendar shows off time and flags every task that ends
 * after the horizon, so an operation is counted once however many tasks or resources carry it.
 * OffTimeCalendars looks at each calendar only the first time a resource asks for it.
 */
#include "commands/HorizonWarning.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "model/CalendarExpansion.h"

#include <algorithm>
#include <vector>

namespace {

bool hasOffTime(const ExpandedCalendarRecord& calendar)
{
    const BreakpointList& list = calendar.list();
    // The first breakpoint is skipped and only a later one at level 0 counts, so a list of one
    // breakpoint never shows off time.
    return list.size() > 1 && std::any_of(list.begin() + 1, list.end(),
                                          [](const CalendarBreakpoint& b) { return b.Level == 0.0f; });
}

// Whether each expanded calendar has off time, looked at only for the calendars asked.
class OffTimeCalendars
{
public:
    explicit OffTimeCalendars(const ProgramState& s) : s_(s), known_(s.ExpandedCalendars.size(), Unknown) {}

    bool hasOffTime(int index)
    {
        // An index outside the expanded calendars reads as no off time and is not remembered.
        if (index < 0 || std::size_t(index) >= known_.size())
            return false;
        char& k = known_[std::size_t(index)];
        if (k == Unknown)
            k = ::hasOffTime(s_.ExpandedCalendars[std::size_t(index)]) ? Yes : No;
        return k == Yes;
    }

private:
    enum : char { Unknown, No, Yes };
    const ProgramState& s_;
    std::vector<char> known_;
};

// The operations with a task after `end` on a resource whose calendar has off time.
int operationsBeyond(const ProgramState& s, std::int64_t end)
{
    // One mark per operation of jobs 1 .. JobCount, the jobs' operations one after another.
    std::vector<std::size_t> firstMark(1, 0);
    // firstMark[j-1] is where job j's marks start. With opUpper 3 then 2 it holds {0, 3, 5}, so
    // job 2's operation 1 is mark 3. A negative opUpper takes no marks, and the walk stops at the
    // first job validJob rejects.
    for (int j = 1; s.validJob(j); ++j)
        firstMark.push_back(firstMark.back() + std::size_t(std::max(0, s.JobRecords[j].opUpper())));
    std::vector<bool> marked(firstMark.back(), false);
    OffTimeCalendars calendars(s);
    // Records are indexed from 1, so the loop stops at the smaller of the count and the last
    // record.
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    for (int r = 1; r <= resources; ++r) {
        const ResourceRecord& resource = s.ResourceRecords[std::size_t(r)];
        if (!calendars.hasOffTime(resource.CalIndex))
            continue;
        for (int t = 1; t <= resource.taskCount(); ++t) {
            const int job = resource.TaskJob[std::size_t(t)];
            const int op = resource.TaskOp[std::size_t(t)];
            // Tasks ending at or before the horizon are passed over, and so are tasks naming a job
            // or operation that has no mark.
            if (std::int64_t(resource.TaskFinish[std::size_t(t)]) <= end || !s.validJob(job) || op < 1 ||
                op > s.JobRecords[std::size_t(job)].opUpper())
                continue;
            marked[firstMark[std::size_t(job) - 1] + std::size_t(op) - 1] = true;
        }
    }
    return int(std::count(marked.begin(), marked.end(), true));
}

} // namespace

void WarnWorkBeyondHorizon(ProgramState& s)
{
    const std::int64_t end = HorizonEndTime(s, s.ScheduleStart);
    const int beyond = operationsBeyond(s, end);
    if (beyond == 0)
        return;
    // The horizon end, in seconds from the start, is turned back into a day serial, and the
    // padding formatDateTime puts round its text is trimmed.
    const QString horizonEnd =
        formatDateTime(s.ScheduleStart + double(end) / double(SecondsPerDay), s.DayFirstDates).trimmed();
    const QString advice =
        s.HorizonWeeks >= MaxHorizonWeeks
            ? QStringLiteral("the horizon is at its largest, %1 weeks.").arg(MaxHorizonWeeks)
            : QStringLiteral("raise \"# Cycles in Calendars\" in the Options window to plan them within "
                             "the shifts.");
    s.dialogs().messageBox(
        QStringLiteral("Warning: %1 operations end after the planning horizon, which ends %2. "
                       "After it every calendar counts as working time; %3")
            .arg(beyond)
            .arg(horizonEnd, advice));
}
