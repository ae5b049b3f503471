#include "engine/ScheduleJob.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/CalendarWalks.h"
#include "engine/Placement.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"
#include "engine/SetupAndTimeOnlyOperations.h"
#include "engine/SetupBooking.h"

#include <algorithm>

namespace {

void loadCandidates(ProgramState& state, const OperationRecord& op)
{
    RunScratch& scratch = Scratch(state);
    const int count = std::min(op.eligibleCount(), static_cast<int>(op.EligibleRes.size()) - 1);
    std::vector<int>& cands = scratch.CandidateResources;
    if (static_cast<int>(cands.size()) < count + 1)
        cands.resize(static_cast<std::size_t>(count) + 1);
    cands[0] = count;
    std::copy(op.EligibleRes.begin() + 1, op.EligibleRes.begin() + 1 + count, cands.begin() + 1);
}

// No candidate is blocked yet.
void clearBlocks(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    scratch.CandidateBlocked.assign(static_cast<std::size_t>(scratch.CandidateResources[0]) + 1, 0);
}

// Takes back the setup task t (the resource's last) that placement did not use.
void removeLastSetup(ProgramState& state, ResourceRecord& r)
{
    const int t = r.TaskJob[0];
    r.TaskJob[t] = 0;
    r.TaskOp[t] = 0;
    r.TaskDuration[t] = 0.0;
    r.TaskJob[0] = t - 1;
    // A resource left without tasks returns to where it started the run (its
    // availability, or the never-available sentinel).
    r.BusyUntil = t - 1 >= 1 ? std::int64_t(r.TaskFinish[t - 1]) : r.InitialBusyUntil;
    if (const BreakpointList* bp = ResourceCalendar(state, r))
        r.CalSlot = SegmentAtOrAfter(*bp, r.BusyUntil);
}

bool isTimed(const OperationRecord& op)
{
    return op.SetupTime > 0 || op.CycleTime >= 1;
}

void summarizeJob(JobRecord& jr, int ops)
{
    std::int64_t start = NeverTime;
    std::int64_t processing = NeverTime;
    double completion = NoCompletionTime;
    for (int k = 1; k <= ops; ++k) {
        const OperationRecord& op = jr.Ops[k];
        if (!isTimed(op))
            continue;
        start = std::min(start, op.SetupStart);
        processing = std::min(processing, op.OpStart);
        completion = std::max(completion, static_cast<double>(op.OpFinish));
    }
    jr.StartTime = static_cast<double>(start);
    jr.ProcessingStartTime = static_cast<double>(processing);
    jr.CompletionTime = completion;
}

// The setup of operation k on resource r once its processing is placed: a setup nobody
// used is taken back; a used one counts towards the operation's setup window (moved late,
// in front of the processing, in a definitive run).
void cleanUpSetupOn(ProgramState& state, int job, int k, ResourceRecord& r, std::int64_t& earliest,
                    std::int64_t& latest)
{
    const RunScratch& scratch = Scratch(state);
    const OperationRecord& op = state.JobRecords[job].Ops[k];
    int t = r.taskCount();
    if (t < 1 || r.TaskJob[t] != job)
        return;
    if (r.TaskKind[t] == TaskKindProcessing) {
        while (t >= 1 && r.TaskKind[t] == TaskKindProcessing)
            --t;
        if (t < 1 || r.TaskJob[t] != job || r.TaskOp[t] != k)
            return; // no setup of this operation in front of the processing
        std::int64_t s = r.TaskStart[t];
        std::int64_t e = r.TaskFinish[t];
        if (isTrue(scratch.FinalRunInProgress)) {
            e = r.TaskStart[t + 1] - 1;
            if (e - s > 1 || op.SetupMatrixIndex == 0) {
                const BreakpointList* bp = ResourceCalendar(state, r);
                const auto duration = static_cast<std::int64_t>(roundHalfEven(r.TaskDuration[t]));
                std::int64_t late = s;
                if (bp && FindLatestStartOnCalendar(*bp, duration, late, e)) {
                    s = late;
                    r.TaskStart[t] = s;
                    r.TaskFinish[t] = e;
                } else {
                    e = r.TaskFinish[t];
                }
            }
        }
        earliest = std::min(earliest, s);
        latest = std::max(latest, e);
    } else if (r.TaskOp[t] == k) {
        removeLastSetup(state, r);
    }
}

// CleanUpSetups after a placement through the candidates' index: only the candidates
// whose setup was booked hold one.
void cleanUpBookedSetups(ProgramState& state, int job, int k)
{
    const RunScratch& scratch = Scratch(state);
    std::int64_t earliest = NeverTime;
    std::int64_t latest = 0;
    for (const int p : scratch.Queue.bookedSetups())
        cleanUpSetupOn(state, job, k, state.ResourceRecords[scratch.CandidateResources[p]], earliest, latest);
    OperationRecord& op = state.JobRecords[job].Ops[k];
    op.SetupStart = earliest;
    op.SetupEnd = latest;
}

// Handles operation k; false when no eligible resource can take it.
bool scheduleOperation(ProgramState& state, int job, int k)
{
    JobRecord& jr = state.JobRecords[job];
    OperationRecord& op = jr.Ops[k];
    loadCandidates(state, op);
    if (op.SetupTime >= 1 && op.CycleTime == 0) {
        clearBlocks(state);
        return ScheduleSetupOnlyOperation(state, job, k);
    }
    // Many candidates: through their list's index, timing setups only where they count
    // (a setup nobody uses is then never booked, so it needs the clean-up that follows).
    const bool cleanUp = op.SetupTime >= 1 && op.CycleTime >= 1;
    if (jr.QtyUnits >= 1 && (op.SetupTime < 1 || cleanUp))
        if (EarliestFreeIndex* index = Scratch(state).Indexes.find(state, op.EligibleRes)) {
            if (!ScheduleOperationFromIndex(state, job, k, *index))
                return false;
            if (cleanUp)
                cleanUpBookedSetups(state, job, k);
            return true;
        }
    clearBlocks(state);
    if (op.SetupTime >= 1 && !BookSetupOnResources(state, job, k, op.SetupTime))
        return false;
    const bool placed = op.SameResource != 0 ? ScheduleOperationOnOneResource(state, job, k)
                                             : ScheduleOperationByBatches(state, job, k);
    if (placed && cleanUp)
        CleanUpSetups(state, job, k);
    return placed;
}

void stampOperation(OperationRecord& op)
{
    if (op.SetupTime == 0) {
        // An empty setup window directly in front of processing.
        op.SetupStart = op.OpStart - 1;
        op.SetupEnd = op.OpStart - 2;
    }
    if (op.CycleTime == 0) {
        op.OpStart = op.SetupEnd;
        op.OpFinish = op.SetupEnd;
    }
}

} // namespace

void CleanUpSetups(ProgramState& state, int job, int k)
{
    OperationRecord& op = state.JobRecords[job].Ops[k];
    std::int64_t earliest = NeverTime;
    std::int64_t latest = 0;
    const int count = std::min(op.eligibleCount(), static_cast<int>(op.EligibleRes.size()) - 1);
    for (int i = 1; i <= count; ++i)
        cleanUpSetupOn(state, job, k, state.ResourceRecords[op.EligibleRes[i]], earliest, latest);
    op.SetupStart = earliest;
    op.SetupEnd = latest;
}

bool ScheduleJob(ProgramState& state, int job)
{
    RunScratch& scratch = Scratch(state);
    JobRecord& jr = state.JobRecords[job];
    const int n = std::max(0, jr.QtyUnits);
    for (std::vector<std::int64_t>* list :
         {&scratch.UnitReadyTimes, &scratch.UnitFinishTimes, &scratch.UnitStartTimes})
        if (static_cast<int>(list->size()) < n + 1)
            list->resize(static_cast<std::size_t>(n) + 1);
    const auto induction = static_cast<std::int64_t>(roundHalfEven(jr.InductionTime));
    scratch.UnitReadyTimes[0] = n;
    scratch.UnitFinishTimes[0] = n;
    scratch.UnitStartTimes[0] = n;
    std::fill(scratch.UnitReadyTimes.begin() + 1, scratch.UnitReadyTimes.begin() + 1 + n, induction);

    const int ops = std::min(jr.OpCount, jr.opUpper());
    for (int k = 1; k <= ops; ++k) {
        OperationRecord& op = jr.Ops[k];
        if (op.eligibleCount() == 0) {
            ScheduleTimeOnlyOperation(state, job, k);
            std::copy(scratch.UnitFinishTimes.begin(), scratch.UnitFinishTimes.begin() + 1 + n,
                      scratch.UnitReadyTimes.begin());
            continue;
        }
        if (!scheduleOperation(state, job, k)) {
            scratch.FailedJob = job;
            scratch.FailedOperation = k;
            return false;
        }
        std::copy(scratch.UnitFinishTimes.begin(), scratch.UnitFinishTimes.begin() + 1 + n,
                  scratch.UnitReadyTimes.begin());
        stampOperation(op);
    }
    summarizeJob(jr, ops);
    return true;
}
