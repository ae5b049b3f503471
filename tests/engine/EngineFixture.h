/*
 * Gives engine tests a ProgramState with a fake UI attached and a run of day ends, plus builders
 * that append resources, jobs, operations and expanded calendars and return the numbers the engine
 * uses for them. Lists follow a count-prefixed layout: element 0 holds the count, as in the job
 * sequence, op list, eligible resources, candidates and unit times, and entries start at 1.
 * Resources must exist before prepare(), which sizes the candidate list from ResourceCount.
 * candidates() and readyTimes() load one operation's inputs, and finishes() and tasks() read
 * results back.
 */
#pragma once
// Builds jobs, operations, resources and calendars in code for the engine tests, with
// a schedule start at midnight (day k ends at 86400 * k seconds).
#include "common/ProgramState.h"
#include "engine/ActivityScheduler.h"
#include "engine/RunScratch.h"
#include "support/FakeUi.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// Tests fill this by aggregate initialization as {setup, cycle, eligible}, so the field order
// matters. The remaining fields keep zero, except batchSize, which defaults to 1.
struct OpSpec
{
    std::int64_t setup = 0;
    std::int64_t cycle = 0;
    // Resource numbers as resource() returned them; op() puts their count in front.
    std::vector<int> eligible;
    std::int32_t batchSize = 1;
    std::uint8_t batchType = 0;
    std::int16_t sameResource = 0;
    std::int32_t setupQty = 0;
    int matrix = 0;
};

class EngineFixture
{
public:
    FakeUi ui;
    ProgramState state;

    EngineFixture()
    {
        ui.attachTo(state);
        state.ScheduleStart = toSerial(2026, 3, 2);
        // 3656 entries, so index k runs from 1 to 3655 and element 0 stays 0. A finish past
        // DayEnds[3655] lies beyond every day.
        state.DayEnds.assign(3656, 0);
        for (int k = 1; k <= 3655; ++k)
            state.DayEnds[k] = SecondsPerDay * k;
        state.JobInfoReady = TruthTrue;
    }

    // An expanded calendar from (end, level) entries after the leading {0, 0}.
    int calendar(std::initializer_list<std::pair<std::int64_t, float>> entries)
    {
        return calendar(std::vector<std::pair<std::int64_t, float>>(entries));
    }
    // Each call appends a new calendar and makes it LastExpandedCalendar. The returned index is
    // what resource() takes as `cal`.
    int calendar(const std::vector<std::pair<std::int64_t, float>>& entries)
    {
        BreakpointList list = emptyBreakpointList();
        for (const auto& [end, level] : entries)
            list.push_back(CalendarBreakpoint{end, level});
        ExpandedCalendarRecord cal;
        // The count leaves out the leading breakpoint that the empty list starts with, so three
        // entries give a count of 3.
        cal.BreakpointCount = static_cast<int>(list.size()) - 1;
        cal.Breakpoints = std::make_shared<const BreakpointList>(std::move(list));
        state.ExpandedCalendars.push_back(cal);
        state.LastExpandedCalendar = static_cast<int>(state.ExpandedCalendars.size()) - 1;
        return state.LastExpandedCalendar;
    }
    // Working 1..100, 201..1000 and from 1101 on.
    int calendarC() { return calendar({{100, 1}, {200, 0}, {1000, 1}, {1100, 0}, {999999999, 1}}); }

    int resource(int cal = 0, std::int64_t avail = 0)
    {
        ResourceRecord r;
        // Named from the count before it is raised, so the first resource is R1 and the returned
        // number matches its name.
        r.ResID = QStringLiteral("R%1").arg(state.ResourceCount + 1);
        r.CalIndex = cal;
        r.NormalCalIndex = cal;
        r.AvailTime = avail;
        state.ResourceRecords.push_back(r);
        // The returned count is the number that R(), tasks() and OpSpec::eligible take.
        return ++state.ResourceCount;
    }

    int job(std::int32_t units, std::int64_t release = 1, int collection = 0)
    {
        JobRecord j;
        j.JobID = QStringLiteral("J%1").arg(state.JobCount + 1);
        j.QtyUnits = units;
        j.Qty = static_cast<float>(units);
        j.ReleaseTime = release;
        // InductionTime starts equal to the release time; tests that hold a job back override it
        // afterwards.
        j.InductionTime = static_cast<double>(release);
        j.CollectionIndex = collection;
        state.JobRecords.push_back(j);
        ++state.JobCount;
        state.JobSequence.push_back(state.JobCount);
        // Element 0 of JobSequence is kept equal to the job count after each push.
        state.JobSequence[0] = state.JobCount;
        return state.JobCount;
    }

    int op(int j, const OpSpec& wanted)
    {
        JobRecord& jr = state.JobRecords[j];
        OperationRecord o;
        // Taken from opUpper() before the push, so each new op of a job gets a task number ten
        // above the one before it.
        o.TaskNum = 10 * jr.opUpper() + 10;
        o.SetupTime = wanted.setup;
        o.CycleTime = wanted.cycle;
        o.BatchSize = wanted.batchSize;
        o.BatchType = wanted.batchType;
        o.SameResource = wanted.sameResource;
        o.SetupQtyUnits = wanted.setupQty;
        o.SetupMatrixIndex = wanted.matrix;
        // The op quantity is copied from the job's units at the time of the call; a later change
        // to QtyUnits leaves existing ops as they were.
        o.OpQty = jr.QtyUnits;
        o.EligibleRes = {static_cast<int>(wanted.eligible.size())};
        o.EligibleRes.insert(o.EligibleRes.end(), wanted.eligible.begin(), wanted.eligible.end());
        jr.Ops.push_back(o);
        jr.OpCount = jr.opUpper();
        jr.OpList.push_back(jr.OpCount);
        jr.OpList[0] = jr.OpCount;
        return jr.OpCount;
    }

    // The run set-up, so that single jobs can be scheduled by hand.
    void prepare(bool recorded = false, bool final = false)
    {
        Scratch(state).RecordMode = toTruth(recorded);
        Scratch(state).FinalRunInProgress = toTruth(final);
        // One zeroed slot per resource plus slot 0, sized from ResourceCount, so a resource added
        // after prepare() gets no slot.
        Scratch(state).CandidateResources.assign(static_cast<std::size_t>(state.ResourceCount) + 1, 0);
        PrepareActivityRun(state);
    }

    // Loads an operation's eligible resources as the candidates.
    void candidates(std::initializer_list<int> list)
    {
        Scratch(state).CandidateResources = {static_cast<int>(list.size())};
        Scratch(state).CandidateResources.insert(Scratch(state).CandidateResources.end(), list.begin(),
                                                 list.end());
        // One blocked flag per candidate plus slot 0, all cleared.
        Scratch(state).CandidateBlocked.assign(list.size() + 1, 0);
    }

    void readyTimes(std::initializer_list<std::int64_t> times)
    {
        const auto n = static_cast<std::int64_t>(times.size());
        for (auto* list : {&Scratch(state).UnitReadyTimes, &Scratch(state).UnitFinishTimes,
                           &Scratch(state).UnitStartTimes}) {
            // Each list gets n + 1 slots with n in element 0. Only the ready times are copied in;
            // start and finish times stay zero for the run to fill.
            list->assign(times.size() + 1, 0);
            (*list)[0] = n;
        }
        std::copy(times.begin(), times.end(), Scratch(state).UnitReadyTimes.begin() + 1);
    }

    JobRecord& J(int j) { return state.JobRecords[j]; }
    OperationRecord& O(int j, int k) { return state.JobRecords[j].Ops[k]; }
    ResourceRecord& R(int r) { return state.ResourceRecords[r]; }

    std::vector<std::int64_t> finishes() const
    {
        // Drops the count in element 0, leaving one finish per unit.
        return {Scratch(state).UnitFinishTimes.begin() + 1, Scratch(state).UnitFinishTimes.end()};
    }

    // Tasks of a resource as (kind, start, finish).
    struct Task
    {
        int job, op, kind;
        std::int64_t start, finish;
        double duration;
        int flag;
        // The defaulted comparison lets EXPECT_EQ compare task lists directly.
        bool operator==(const Task&) const = default;
    };
    std::vector<Task> tasks(int r)
    {
        const ResourceRecord& res = R(r);
        std::vector<Task> out;
        // Reads indices 1..taskCount from the resource's parallel task arrays, one Task per index.
        for (int t = 1; t <= res.taskCount(); ++t)
            out.push_back(Task{res.TaskJob[t], res.TaskOp[t], res.TaskKind[t], res.TaskStart[t],
                               res.TaskFinish[t], res.TaskDuration[t], res.TaskFlag[t]});
        return out;
    }
};

// Gives gtest a readable form of a Task for failure messages.
inline void PrintTo(const EngineFixture::Task& t, std::ostream* os)
{
    *os << "{job " << t.job << " op " << t.op << " kind " << t.kind << " " << t.start << ".." << t.finish
        << " dur " << t.duration << " flag " << t.flag << "}";
}
