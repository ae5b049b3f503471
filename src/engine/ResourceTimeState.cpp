#include "engine/ResourceTimeState.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/RunScratch.h"

#include <algorithm>
#include <cmath>

namespace {

bool validCalendar(const ProgramState& state, int index)
{
    return index >= 0 && index < static_cast<int>(state.ExpandedCalendars.size());
}

template <typename T> void resetList(std::vector<T>& list, std::size_t size)
{
    list.assign(size, T{});
}

template <typename T> void growTo(std::vector<T>& list, std::size_t size)
{
    list.reserve(size);
    list.resize(size);
}

} // namespace

void InitMcBusyTime(ProgramState& state)
{
    const int count = state.ResourceCount;
    state.ResourceAvailTimes.assign(static_cast<std::size_t>(count) + 1, 0);
    bool calendarsValid = true;
    for (int r = 1; r <= count && r < static_cast<int>(state.ResourceRecords.size()); ++r) {
        ResourceRecord& res = state.ResourceRecords[r];
        state.ResourceAvailTimes[r] = res.AvailTime;
        res.InitialBusyUntil =
            res.CalIndex == state.NeverAvailableCalendar ? NeverAvailableBusyUntil : res.AvailTime;
        calendarsValid = calendarsValid && validCalendar(state, res.CalIndex);
    }
    for (ExpandedCalendarRecord& cal : state.ExpandedCalendars)
        cal.CalSlot = 0;
    InitCalendarPointers(state);
    if (!calendarsValid)
        state.dialogs().messageBox(QStringLiteral("Error in Mc busy time initialization"));
}

bool InitCalendarPointers(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    // BusyUntil starts over: the candidates' lasting order with it.
    scratch.Indexes.reset();
    for (ExpandedCalendarRecord& cal : state.ExpandedCalendars) {
        const BreakpointList& bp = cal.list();
        const int last = static_cast<int>(bp.size()) - 1;
        int j = std::max(cal.CalSlot, 0);
        while (j < last && bp[j].EndTime <= scratch.RunStartTime)
            ++j;
        cal.CalSlot = j;
        cal.FirstWorkTime = 0;
        if (bp[j].Level == 0.0f) {
            // The run starts in an off segment: work can begin only after it.
            cal.FirstWorkTime = bp[j].EndTime - scratch.RunStartTime + 1;
            cal.CalSlot = j + 1;
        }
    }
    for (int r = 1; r <= state.ResourceCount && r < static_cast<int>(state.ResourceRecords.size()); ++r) {
        ResourceRecord& res = state.ResourceRecords[r];
        if (res.InitialBusyUntil == 0 && validCalendar(state, res.CalIndex))
            res.InitialBusyUntil = state.ExpandedCalendars[res.CalIndex].FirstWorkTime;
        res.BusyUntil = res.InitialBusyUntil;
    }
    return true;
}

bool DefineWorkerOperations(ProgramState& state)
{
    // Every list starts the run empty and grows as tasks are booked (AppendTask); the
    // capacity of the last run stays. Sizing each resource for every task of the shop
    // would take memory and clearing time in proportion to resources times operations.
    for (int r = 1; r <= state.ResourceCount && r < static_cast<int>(state.ResourceRecords.size()); ++r) {
        ResourceRecord& res = state.ResourceRecords[r];
        resetList(res.TaskJob, 1);
        resetList(res.TaskOp, 1);
        resetList(res.TaskDuration, 1);
        resetList(res.TaskKind, 1);
        resetList(res.TaskFlag, 1);
        resetList(res.TaskStart, 1);
        resetList(res.TaskFinish, 1);
        // An availability past every calendar's last time is kept as that time: no task
        // can follow either.
        if (res.AvailTime >= 1)
            res.TaskFinish[0] = std::min(res.AvailTime, CalendarEndOfTime);
    }
    return true;
}

void AttachResourceCalendars(ProgramState& state)
{
    for (int r = 1; r <= state.ResourceCount && r < static_cast<int>(state.ResourceRecords.size()); ++r) {
        ResourceRecord& res = state.ResourceRecords[r];
        if (validCalendar(state, res.CalIndex)) {
            const ExpandedCalendarRecord& cal = state.ExpandedCalendars[res.CalIndex];
            res.CalBreakpoints = cal.Breakpoints;
            res.CalSlot = cal.CalSlot;
        } else {
            res.CalBreakpoints.reset();
            res.CalSlot = 1;
        }
    }
}

const BreakpointList* ResourceCalendar(const ProgramState& state, const ResourceRecord& r)
{
    if (r.CalBreakpoints)
        return r.CalBreakpoints.get();
    if (validCalendar(state, r.CalIndex))
        return &state.ExpandedCalendars[r.CalIndex].list();
    return nullptr;
}

void ReserveTasks(ResourceRecord& r, int last)
{
    const auto need = static_cast<std::size_t>(std::max(last, 0)) + 1;
    if (r.TaskJob.size() < need || r.TaskOp.size() < need || r.TaskDuration.size() < need ||
        r.TaskKind.size() < need || r.TaskFlag.size() < need || r.TaskStart.size() < need ||
        r.TaskFinish.size() < need) {
        // Half as much again, not twice: the lists take 22 bytes a task, and a large
        // shop books about ten tasks an operation, so doubling left a third of their
        // memory unused. Reserved first, since a vector's own resize would double.
        const std::size_t grown = std::max(need, r.TaskJob.size() + r.TaskJob.size() / 2);
        growTo(r.TaskJob, grown);
        growTo(r.TaskOp, grown);
        growTo(r.TaskDuration, grown);
        growTo(r.TaskKind, grown);
        growTo(r.TaskFlag, grown);
        growTo(r.TaskStart, grown);
        growTo(r.TaskFinish, grown);
    }
}

void PrefetchTaskEnd(const ResourceRecord& r)
{
    const auto next = static_cast<std::size_t>(r.taskCount()) + 1;
    const auto ahead = [next](const auto& list) {
        if (next < list.size())
            __builtin_prefetch(list.data() + next, 1);
    };
    ahead(r.TaskJob);
    ahead(r.TaskOp);
    ahead(r.TaskDuration);
    ahead(r.TaskKind);
    ahead(r.TaskFlag);
    ahead(r.TaskStart);
    ahead(r.TaskFinish);
}

int AppendTask(ResourceRecord& r, int job, int op, double duration, std::uint8_t kind, std::int64_t start,
               std::int64_t finish)
{
    if (r.TaskJob.empty())
        r.TaskJob.push_back(0);
    const int t = r.TaskJob[0] + 1;
    ReserveTasks(r, t);
    // The lists keep times and working seconds in 32 bits (see TaskSeconds).
    Q_ASSERT(start >= 0 && start <= CalendarEndOfTime && finish >= 0 && finish <= CalendarEndOfTime);
    Q_ASSERT(duration >= 0.0 && duration <= double(CalendarEndOfTime) && duration == std::floor(duration));
    r.TaskJob[0] = t;
    r.TaskJob[t] = job;
    r.TaskOp[t] = op;
    r.TaskDuration[t] = duration;
    r.TaskKind[t] = kind;
    r.TaskStart[t] = start;
    r.TaskFinish[t] = finish;
    return t;
}

bool ResetResourcesForRun(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    scratch.RunStartTime = 1;
    InitMcBusyTime(state);
    AttachResourceCalendars(state);
    if (!DefineWorkerOperations(state)) {
        state.dialogs().messageBox(QStringLiteral("Error in defining worker operations"));
        return false;
    }
    return true;
}
