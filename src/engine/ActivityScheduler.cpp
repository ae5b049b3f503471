/*
 * Runs activity scheduling. It resets the resources and jobs, places the jobs one at a time, then
 * marks the schedule available and computes its measures. Jobs are placed either in the stored job
 * sequence or in an order that a dispatch rule picks. A DispatchPass supplies the placing
 * function, the first sequence position to place and an optional stop test, so a pass can start
 * later or end early. The dispatch loop writes the order it used back into JobSequence. Per-run
 * unit times and the activity grid are kept in the run scratch.
 */
#include "engine/ActivityScheduler.h"

#include "common/ProgramState.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"
#include "engine/ScheduleJob.h"
#include "measures/ScheduleMeasures.h"

#include <algorithm>

namespace {

// Resets every job for the run and returns the largest unit count.
int prepareJobs(ProgramState& state)
{
    int largest = 0;
    // Jobs are visited from 1 for as long as validJob holds; the first invalid index ends the
    // loop.
    for (int j = 1; state.validJob(j); ++j) {
        JobRecord& job = state.JobRecords[j];
        job.CompletionTime = 0.0;
        // A job is never inducted before its release time.
        if (job.InductionTime < static_cast<double>(job.ReleaseTime))
            job.InductionTime = static_cast<double>(job.ReleaseTime);
        // InitialInductionTime is saved before a linked job is held below, so it keeps the
        // release-based time.
        job.InitialInductionTime = job.InductionTime;
        // OpList[0] holds the operation count; an empty list gives 0, and the count is capped at
        // opUpper().
        job.OpCount = std::min(job.OpList.empty() ? 0 : job.OpList[0], job.opUpper());
        for (int k = 1; k <= job.OpCount; ++k)
            job.Ops[k].WorkingESTime = job.Ops[k].ESTime;
        if (!job.PredecessorJobs.empty() && job.PredecessorJobs[0] > 0)
            job.InductionTime = static_cast<double>(NeverTime); // held for linked jobs
        largest = std::max(largest, job.QtyUnits);
    }
    return largest;
}

// Schedules one job and measures its work in process; false when it cannot be placed.
bool runJob(ProgramState& state, int job)
{
    if (!state.validJob(job) || !ScheduleJob(state, job))
        return false;
    ComputeJobWIP(state, job);
    return true;
}

} // namespace

bool RunActivityScheduling(ProgramState& state)
{
    // The records are rewritten from here on: until the run succeeds there is no valid
    // schedule.
    state.ScheduleAvailable = TruthFalse;
    // If the resource reset fails, the jobs are left untouched and nothing is dispatched;
    // ScheduleAvailable stays false on any failure.
    if (!PrepareActivityRun(state) || !DispatchJobs(state))
        return false;
    MarkScheduleAvailable(state);
    ComputeScheduleMeasures(state);
    return true;
}

bool PrepareActivityRun(ProgramState& state)
{
    if (!ResetResourcesForRun(state))
        return false;
    PrepareJobsForRun(state);
    return true;
}

void PrepareJobsForRun(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    state.TotalFlowTime = 0.0f;
    scratch.FailedJob = 0;
    scratch.FailedOperation = 0;
    const int largest = prepareJobs(state);
    // ComputeJobWIP reads the unit count from UnitStartTimes[0] and the units from index 1. So
    // each list gets largest + 1 zeros, for example 51 when the largest job has 50 units.
    for (std::vector<std::int64_t>* list :
         {&scratch.UnitReadyTimes, &scratch.UnitFinishTimes, &scratch.UnitStartTimes})
        list->assign(static_cast<std::size_t>(largest) + 1, 0);
    // The production plan is emptied to zero rows, keeping its column count.
    state.ProductionPlanTable.redim(0, ProductionPlanColumn::Count, false);
    scratch.ActivityGrid.clear();
    // Room for the activity grid is reserved only when recording.
    if (isTrue(scratch.RecordMode))
        scratch.ActivityGrid.reserve(ActivityGridRows);
    scratch.ActivityRowCount = -1;
    state.DayCount = 0;
}

void MarkScheduleAvailable(ProgramState& state)
{
    state.ScheduleAvailable = TruthTrue;
    // The group schedule is rebuilt from the new run when next needed.
    state.GroupScheduleTable.redim(0, state.GroupScheduleTable.columnCount(), false);
}

const DispatchPass& PlainDispatchPass()
{
    // The plain pass places each job with runJob, starts at position 1 and has no stop test; it is
    // built once and shared.
    static const DispatchPass plain{runJob, 1, {}};
    return plain;
}

bool DispatchJobs(ProgramState& state, const DispatchPass& pass)
{
    // With material delay on, the stored sequence is kept as it is; otherwise the dispatch loop
    // may reorder the jobs.
    return state.DelayDueToMaterial == TruthTrue ? ScheduleJobsInSequence(state, pass)
                                                 : ScheduleJobsByDispatch(state, pass);
}

bool ScheduleJobsInSequence(ProgramState& state, const DispatchPass& pass)
{
    for (int i = std::max(pass.firstStep, 1); i <= state.JobCount; ++i) {
        // A position past the end of JobSequence gives job 0. Any failed placement ends the run
        // with false, while a stop test ends it with true once its job is placed.
        const int job = i < static_cast<int>(state.JobSequence.size()) ? state.JobSequence[i] : 0;
        if (!pass.place(state, job))
            return false;
        if (pass.stop && pass.stop(i, job))
            break;
    }
    return true;
}

bool ScheduleJobsByDispatch(ProgramState& state, const DispatchPass& pass)
{
    RunScratch& scratch = Scratch(state);
    const int count = state.JobCount;
    // Both vectors are indexed by sequence position from 1; taken marks positions, not job
    // numbers.
    std::vector<std::uint8_t> taken(static_cast<std::size_t>(count) + 1, 0);
    std::vector<int> order(static_cast<std::size_t>(count) + 1, 0);
    // A sequence shorter than count + 1 fails before any job is placed.
    if (static_cast<int>(state.JobSequence.size()) < count + 1)
        return false;
    // firstStep is clamped to 1..count+1. The positions before it keep their sequenced jobs and
    // count as taken; firstStep = 3 keeps positions 1 and 2.
    const int firstStep = std::clamp(pass.firstStep, 1, count + 1);
    for (int i = 1; i < firstStep; ++i) {
        taken[i] = 1;
        order[i] = state.JobSequence[i];
    }
    // Positions before `first` are all taken: the search for the next job starts after
    // them, so picking every job does not scan the whole sequence each time.
    int first = 1;
    for (int i = firstStep; i <= count; ++i) {
        while (first <= count && taken[first])
            ++first;
        const int job =
            isTrue(scratch.UseDispatchRule) ? SelectNextJob(state, first, taken) : state.JobSequence[i];
        // A 0 means no untaken job is left. On this failure and on a failed placement, JobSequence
        // stays as it was.
        if (job == 0)
            return false;
        order[i] = job;
        if (!pass.place(state, job))
            return false;
        if (pass.stop && pass.stop(i, job)) {
            // On a stop, the positions after i keep the old sequence's jobs: with count 5 and a
            // stop at i = 2, positions 3 to 5 are copied.
            std::copy(state.JobSequence.begin() + i + 1, state.JobSequence.begin() + count + 1,
                      order.begin() + i + 1);
            break;
        }
    }
    order[0] = 0;
    // The order actually used replaces JobSequence.
    state.JobSequence = order;
    return true;
}

int SelectNextJob(ProgramState& state, int startPosition, std::vector<std::uint8_t>& taken)
{
    // Positions are bounded by the sequence's size as well as by JobCount.
    const int count = std::min(state.JobCount, static_cast<int>(state.JobSequence.size()) - 1);
    for (int i = std::max(startPosition, 1); i <= count; ++i) {
        if (taken[i])
            continue;
        const int j = state.JobSequence[i];
        if (!state.validJob(j))
            continue;
        const JobRecord& job = state.JobRecords[j];
        // In sequence order, the first untaken valid job is taken at once if it is released by
        // time 1, carries a penalty, or WaitingIdlesNoResource holds for it.
        if (job.ReleaseTime <= 1 || job.Penalty > 0 || WaitingIdlesNoResource(state, job)) {
            taken[i] = 1;
            return j;
        }
    }
    // Every remaining job would idle a resource: the one released first goes.
    std::int64_t earliest = ReleaseSearchStart;
    int chosen = 0;
    for (int i = std::max(startPosition, 1); i <= count; ++i) {
        const int j = state.JobSequence[i];
        if (taken[i] || !state.validJob(j))
            continue;
        // Strict less-than keeps the earliest position when release times tie. A job released at
        // or after ReleaseSearchStart is never chosen here, and if no job qualifies the result is
        // 0.
        if (state.JobRecords[j].ReleaseTime < earliest) {
            earliest = state.JobRecords[j].ReleaseTime;
            chosen = i;
        }
    }
    if (chosen == 0)
        return 0;
    taken[chosen] = 1;
    return state.JobSequence[chosen];
}

void ComputeJobWIP(ProgramState& state, int job)
{
    RunScratch& scratch = Scratch(state);
    // UnitStartTimes[0] holds the job's unit count, and the unit times follow from index 1.
    const int n = static_cast<int>(scratch.UnitStartTimes[0]);
    JobRecord& jr = state.JobRecords[job];
    if (n < 1) {
        jr.JobWIP = 0.0;
        return;
    }
    // For exact WIP, each unit's own time in process is summed: with starts 0, 2, 4 and finishes
    // 5, 7, 9 that gives 15.
    if (isTrue(scratch.RecordMode) || scratch.ExactJobWIP) {
        double sum = 0.0;
        for (int u = 1; u <= n; ++u)
            sum += static_cast<double>(scratch.UnitFinishTimes[u] - scratch.UnitStartTimes[u]);
        jr.JobWIP = sum;
    } else {
        // Otherwise the span from the first unit's start to the last unit's finish is multiplied
        // by the unit count: with the same times, 9 × 3 = 27.
        jr.JobWIP = static_cast<double>(scratch.UnitFinishTimes[n] - scratch.UnitStartTimes[1]) * n;
    }
}

bool WaitingIdlesNoResource(const ProgramState& state, const JobRecord& job)
{
    for (int k = 1; k <= job.OpCount; ++k) {
        const OperationRecord& op = job.Ops[k];
        // Operations with neither setup nor cycle time, or with no eligible resource, are skipped;
        // only the first timed operation decides.
        if ((op.SetupTime <= 0 && op.CycleTime <= 0) || op.eligibleCount() == 0)
            continue;
        for (int i = 1; i <= op.eligibleCount(); ++i) {
            const ResourceRecord& r = state.ResourceRecords[op.EligibleRes[i]];
            // The result is false as soon as one eligible resource would be free and set up before
            // the release. With release 100, busy until 80 and setup 10, 90 < 100 gives false;
            // busy until 95 gives 105, which moves on to the next resource.
            if (r.BusyUntil + op.SetupTime < job.ReleaseTime)
                return false;
        }
        return true;
    }
    return true; // no timed resource work at all
}
