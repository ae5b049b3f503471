#include "engine/WipReduction.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/ActivityScheduler.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunControl.h"
#include "engine/RunFlagsReset.h"
#include "engine/RunScratch.h"
#include "engine/ScheduleJob.h"
#include "engine/WipTrialRuns.h"
#include "measures/RunTiming.h"
#include "measures/ScheduleMeasures.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

// A bisection stops once its interval is this many seconds or less.
constexpr std::int64_t Precision = 9;

std::int64_t wholeSeconds(double t)
{
    return static_cast<std::int64_t>(roundHalfEven(t));
}

std::int64_t midpoint(std::int64_t lo, std::int64_t hi)
{
    return wholeSeconds((static_cast<double>(hi) + static_cast<double>(lo)) / 2.0);
}

// The recorded, definitive run that ends both methods.
bool finalRun(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    scratch.FinalRunInProgress = TruthTrue;
    scratch.RecordMode = TruthTrue;
    const bool ok = RunActivityScheduling(state);
    scratch.FinalRunInProgress = TruthFalse;
    scratch.RecordMode = TruthFalse;
    return ok;
}

// One probe of method 1: the jobs ahead of position k at their accepted inductions, the
// job at k at mid, the jobs after it at their starting ones; true when no job then
// completes later than in the schedule the reduction started from. A probe that ends
// the job's bisection when a job completes later runs at least through position k + 1:
// the next job's bisection starts from the records it leaves of the job there, and from
// JobSequence (one that keeps every completion always runs whole).
bool probeKeepsCompletions(ProgramState& state, WipTrialRuns& trials, int k, std::int64_t mid,
                           const std::vector<std::int64_t>& accepted,
                           const std::vector<std::int64_t>& starting,
                           const std::vector<std::int64_t>& baseline, bool lastIfLater, bool& runOk,
                           bool mayStopLater = true)
{
    const int n = state.sequenceLength();
    for (int p = 1; p <= n; ++p) {
        const int job = state.JobSequence[p];
        if (!state.validJob(job))
            continue;
        const std::int64_t t = p < k ? accepted[job] : (p == k ? mid : starting[job]);
        state.JobRecords[job].InductionTime = static_cast<double>(t);
    }
    bool keeps = false;
    runOk = trials.probe(baseline, mayStopLater, keeps, lastIfLater ? k + 1 : 0);
    return runOk && keeps;
}

// Method 2's pass: every job placed once on top of the ones before it, each at its
// latest induction that keeps its own completion.
bool method2(ProgramState& state, bool fromToolbar)
{
    BusyScope busy(state.dialogs());
    RunFlagsReset resetFlags(state);
    if (!ResetResourcesForRun(state))
        return false;
    const int n = state.sequenceLength();
    ResourceCheckpoint checkpoint;
    if (n >= 1 && state.validJob(state.JobSequence[1]))
        ScheduleJob(state, state.JobSequence[1]);
    checkpoint.take(state);
    for (int k = 2; k <= n; ++k) {
        const int job = fromToolbar ? PrepareJobOrderForWip(state, k) : state.JobSequence[k];
        if (!state.validJob(job))
            continue;
        RescheduleWorkerOperations(state, job, checkpoint);
        checkpoint.take(state);
        ComputeJobWIP(state, job);
    }
    for (int j = 1; j <= state.JobCount; ++j) {
        JobRecord& jr = state.JobRecords[j];
        jr.InitialInductionTime = jr.InductionTime;
        if (jr.opUpper() >= 1)
            jr.InductionTime = static_cast<double>(jr.Ops[1].OpStart);
    }
    if (!finalRun(state)) {
        state.dialogs().messageBox(RunFailureText(state));
        return false;
    }
    if (fromToolbar)
        for (int j = 1; j <= state.JobCount; ++j)
            state.JobRecords[j].InductionTime = static_cast<double>(state.JobRecords[j].ReleaseTime);
    ComputeScheduleMeasures(state);
    return true;
}

} // namespace

void ResourceCheckpoint::take(const ProgramState& state)
{
    const auto size = static_cast<std::size_t>(std::max(state.ResourceCount, 0)) + 1;
    TaskCounts.assign(size, 0);
    BusyUntil.assign(size, 0);
    CalSlot.assign(size, 0);
    for (int r = 1; r <= state.ResourceCount && r < static_cast<int>(state.ResourceRecords.size()); ++r) {
        const ResourceRecord& res = state.ResourceRecords[r];
        TaskCounts[r] = res.taskCount();
        BusyUntil[r] = res.BusyUntil;
        CalSlot[r] = res.CalSlot;
    }
}

void ResourceCheckpoint::restore(ProgramState& state) const
{
    const int count = std::min(state.ResourceCount, static_cast<int>(TaskCounts.size()) - 1);
    for (int r = 1; r <= count && r < static_cast<int>(state.ResourceRecords.size()); ++r) {
        ResourceRecord& res = state.ResourceRecords[r];
        if (!res.TaskJob.empty())
            res.TaskJob[0] = TaskCounts[r];
        res.BusyUntil = BusyUntil[r];
        res.CalSlot = CalSlot[r];
    }
    // BusyUntil moved back: the candidates' lasting order is built again.
    Scratch(state).Indexes.reset();
}

bool ReduceWIPMethod1(ProgramState& state)
{
    BusyScope busy(state.dialogs());
    RunFlagsReset resetFlags(state);
    QElapsedTimer clock;
    clock.start();
    const auto size = static_cast<std::size_t>(std::max(state.JobCount, 0)) + 1;
    std::vector<std::int64_t> starting(size, 0), baseline(size, 0);
    for (int j = 1; state.validJob(j); ++j) {
        starting[j] = wholeSeconds(state.JobRecords[j].InductionTime);
        baseline[j] = wholeSeconds(state.JobRecords[j].CompletionTime);
    }
    // A job the dispatch rule keeps from being probed stays at its starting induction.
    std::vector<std::int64_t> accepted = starting;
    const int n = state.sequenceLength();
    WipTrialRuns trials(state);
    ProgressScope progress(state.dialogs(), QStringLiteral("Reduce WIP"));
    // The position and induction of the last probe.
    int lastK = 0;
    std::int64_t lastMid = 0;
    for (int k = 2; k <= n; ++k) {
        progress.show(k, n);
        const int job = state.JobSequence[k];
        if (!state.validJob(job))
            continue;
        if (lastK > 0 && trials.recordsThrough() < k) {
            // The last probe ended before this job (the one after its own was not
            // probed): its record is made whole again by the same probe, run whole.
            bool runOk = true;
            probeKeepsCompletions(state, trials, lastK, lastMid, accepted, starting, baseline, false, runOk,
                                  false);
            if (!runOk) {
                state.dialogs().messageBox(RunFailureText(state));
                return false;
            }
        }
        std::int64_t lo = wholeSeconds(state.JobRecords[job].InductionTime);
        std::int64_t hi = wholeSeconds(state.JobRecords[job].CompletionTime);
        while (hi - lo > Precision) {
            const std::int64_t mid = midpoint(lo, hi);
            const bool lastIfLater = mid - lo <= Precision;
            bool runOk = true;
            const bool keeps = probeKeepsCompletions(state, trials, k, mid, accepted, starting, baseline,
                                                     lastIfLater, runOk);
            if (!runOk) {
                state.dialogs().messageBox(RunFailureText(state));
                return false;
            }
            lastK = k;
            lastMid = mid;
            (keeps ? lo : hi) = mid;
        }
        accepted[job] = lo;
        state.windows().setStatusPanel(6, QStringLiteral("Progress level: ") + QString::number(k));
    }
    for (int j = 1; state.validJob(j); ++j)
        state.JobRecords[j].InductionTime = static_cast<double>(accepted[j]);
    if (!finalRun(state)) {
        state.dialogs().messageBox(RunFailureText(state));
        return false;
    }
    for (int j = 1; state.validJob(j); ++j) {
        JobRecord& jr = state.JobRecords[j];
        jr.InitialInductionTime = jr.InductionTime;
        jr.InductionTime = static_cast<double>(starting[j]);
    }
    ComputeScheduleMeasures(state);
    ShowRunTiming(state, clock);
    return true;
}

bool ReduceWIPMethod2(ProgramState& state)
{
    return method2(state, true);
}

bool ReduceWIPMethod2FromChart(ProgramState& state)
{
    return method2(state, false);
}

bool RescheduleWorkerOperations(ProgramState& state, int job, ResourceCheckpoint& checkpoint)
{
    if (!state.validJob(job))
        return false;
    JobRecord& jr = state.JobRecords[job];
    checkpoint.restore(state);
    if (!ScheduleJob(state, job))
        return false;
    const double base = jr.CompletionTime;
    std::int64_t lo = wholeSeconds(jr.InductionTime);
    std::int64_t hi = wholeSeconds(jr.CompletionTime);
    while (hi - lo > Precision) {
        const std::int64_t mid = midpoint(lo, hi);
        jr.InductionTime = static_cast<double>(mid);
        checkpoint.restore(state);
        if (!ScheduleJob(state, job)) {
            state.dialogs().messageBox(RunFailureText(state));
            // Keep the pass whole: the job goes back to the last induction that worked.
            jr.InductionTime = static_cast<double>(lo);
            checkpoint.restore(state);
            ScheduleJob(state, job);
            return false;
        }
        (jr.CompletionTime > base ? hi : lo) = mid;
    }
    jr.InductionTime = static_cast<double>(lo);
    checkpoint.restore(state);
    ScheduleJob(state, job);
    return true;
}

int PrepareJobOrderForWip(ProgramState& state, int position)
{
    const int n = state.sequenceLength();
    if (position < 2 || position > n)
        return position >= 1 && position <= n ? state.JobSequence[position] : 0;
    std::vector<int>& seq = state.JobSequence;
    const int b = seq[position];
    // Later positions holding a smaller job index, lowest index first.
    std::vector<int> later;
    for (int p = position + 1; p <= n; ++p)
        if (seq[p] < b)
            later.push_back(p);
    if (later.empty())
        return b;
    const int previous = seq[position - 1];
    if (!state.validJob(previous))
        return b;
    const JobRecord& prev = state.JobRecords[previous];
    const double firstStart = prev.opUpper() >= 1 ? static_cast<double>(prev.Ops[1].OpStart) : 0.0;
    const double middle = roundHalfEven((firstStart + prev.CompletionTime) / 2.0);
    std::stable_sort(later.begin(), later.end(), [&](int a, int c) { return seq[a] < seq[c]; });
    for (const int p : later) {
        const int candidate = seq[p];
        if (state.validJob(candidate) &&
            static_cast<double>(state.JobRecords[candidate].ReleaseTime) < middle) {
            std::rotate(seq.begin() + position, seq.begin() + p, seq.begin() + p + 1);
            break;
        }
    }
    return seq[position];
}
