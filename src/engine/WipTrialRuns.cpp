#include "engine/WipTrialRuns.h"

#include "common/ProgramState.h"
#include "engine/ActivityScheduler.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"
#include "engine/ScheduleJob.h"

#include <algorithm>

namespace {

// The resources' whole state is kept at every this many steps of a run.
constexpr int SnapshotSteps = 32;

int operationCount(const JobRecord& job)
{
    return std::min(job.OpList.empty() ? 0 : job.OpList[0], job.opUpper());
}

} // namespace

// What a placement reads of a resource: whether it has tasks, not how many.
bool WipTrialRuns::sameReading(const ResourceState& a, const ResourceState& b)
{
    const bool tasks = a.count >= 1;
    return tasks == (b.count >= 1) && a.busyUntil == b.busyUntil && a.calSlot == b.calSlot &&
           (!tasks || (a.lastJob == b.lastJob && a.lastFinish == b.lastFinish));
}

WipTrialRuns::WipTrialRuns(ProgramState& state)
    : s_(state), jobs_(std::max(0, std::min(state.JobCount, static_cast<int>(state.JobRecords.size()) - 1))),
      resources_(std::max(0, static_cast<int>(state.ResourceRecords.size()) - 1))
{
    const auto jobs = static_cast<std::size_t>(jobs_) + 1;
    placements_.assign(jobs, Placement{});
    resourcesOf_.assign(jobs, {});
    resourcesKnown_.assign(jobs, 0);
    inductionChanged_.assign(jobs, 0);
    position_.assign(jobs, 0);
    induction_.assign(jobs, 0.0);
    differs_.assign(static_cast<std::size_t>(resources_) + 1, 0);
    lastRunState_.assign(static_cast<std::size_t>(resources_) + 1, ResourceState{});
    const auto snapshots = static_cast<std::size_t>(jobs_ / SnapshotSteps) + 1;
    snapshots_.assign(snapshots, {});
    runSnapshots_.assign(snapshots, {});
    log_.assign(jobs, {});
    runLog_.assign(jobs, {});

    // Anything the reasoning above does not cover runs as a plain run: a job count that
    // disagrees with the records, a sequence that is no permutation of the jobs (a job
    // placed twice reads its own tasks), a resource index outside the records.
    plain_ = jobs_ != state.JobCount || static_cast<int>(state.JobSequence.size()) < jobs_ + 1;
    std::vector<std::uint8_t> seen(jobs, 0);
    for (int p = 1; !plain_ && p <= jobs_; ++p) {
        const int j = state.JobSequence[p];
        plain_ = j < 1 || j > jobs_ || seen[j];
        if (!plain_)
            seen[j] = 1;
    }
    for (int j = 1; !plain_ && j <= jobs_; ++j)
        for (const int r : resourcesOf(j))
            plain_ = plain_ || r < 1 || r > resources_;
}

bool WipTrialRuns::run()
{
    if (plain_)
        return RunActivityScheduling(s_);
    s_.ScheduleAvailable = TruthFalse;
    const bool sameOrder = ready_ && static_cast<int>(s_.JobSequence.size()) >= jobs_ + 1 &&
                           std::equal(order_.begin() + 1, order_.end(), s_.JobSequence.begin() + 1);
    if (!(sameOrder ? again() : fresh())) {
        ready_ = false;
        return false;
    }
    MarkScheduleAvailable(s_);
    return true;
}

bool WipTrialRuns::fresh()
{
    if (!ResetResourcesForRun(s_))
        return false;
    PrepareJobsForRun(s_);
    std::fill(inductionChanged_.begin(), inductionChanged_.end(), 1);
    std::vector<ResourceState>& first = runSnapshots_[0];
    first.resize(static_cast<std::size_t>(resources_) + 1);
    for (int r = 1; r <= resources_; ++r)
        first[r] = stateOf(r);
    runSnapshotSteps_.assign(1, 0);
    return dispatch(1, false);
}

bool WipTrialRuns::again()
{
    PrepareJobsForRun(s_);
    int firstChanged = jobs_ + 1;
    changedToPlace_ = 0;
    for (int j = 1; j <= jobs_; ++j) {
        const bool changed = s_.JobRecords[j].InductionTime != induction_[j];
        inductionChanged_[j] = changed;
        if (changed) {
            ++changedToPlace_;
            firstChanged = std::min(firstChanged, position_[j]);
        }
    }
    restoreStep(firstChanged - 1);
    restoreCompletions(1, firstChanged - 1);
    runSnapshotSteps_.clear();
    return dispatch(firstChanged, true);
}

// The resources as the last run left them after `step`.
void WipTrialRuns::restoreStep(int step)
{
    const int base = step / SnapshotSteps;
    const std::vector<ResourceState>& snapshot = snapshots_[base];
    for (int r = 1; r <= resources_; ++r)
        lastRunState_[r] = snapshot[r];
    for (int s = base * SnapshotSteps + 1; s <= step; ++s)
        for (const Change& c : log_[s])
            lastRunState_[c.resource] = c.after;
    for (int r = 1; r <= resources_; ++r)
        setState(r, lastRunState_[r]);
    std::fill(differs_.begin(), differs_.end(), 0);
    differing_ = 0;
}

void WipTrialRuns::restoreCompletions(int fromPosition, int toPosition)
{
    for (int p = fromPosition; p <= toPosition; ++p) {
        const int j = order_[p];
        s_.JobRecords[j].CompletionTime = placements_[j].completion;
    }
}

bool WipTrialRuns::dispatch(int firstStep, bool mayStop)
{
    furthestPosition_ = firstStep - 1;
    stoppedAt_ = 0;
    DispatchPass pass;
    pass.firstStep = firstStep;
    pass.place = [this](ProgramState&, int job) { return place(job); };
    pass.stop = [this, mayStop](int step, int job) { return stopAfter(step, job, mayStop); };
    if (!DispatchJobs(s_, pass))
        return false;
    const int lastStep = stoppedAt_ > 0 ? stoppedAt_ : jobs_;
    // The rest of the last run follows as it was.
    restoreCompletions(lastStep + 1, jobs_);
    keepRun(firstStep, lastStep);
    return true;
}

bool WipTrialRuns::stopAfter(int step, int job, bool mayStop)
{
    std::vector<Change>& changes = runLog_[step];
    changes.swap(stepChanges_);
    stepChanges_.clear();
    if (step % SnapshotSteps == 0) {
        std::vector<ResourceState>& snapshot = runSnapshots_[step / SnapshotSteps];
        snapshot.resize(static_cast<std::size_t>(resources_) + 1);
        for (int r = 1; r <= resources_; ++r)
            snapshot[r] = stateOf(r);
        runSnapshotSteps_.push_back(step / SnapshotSteps);
    }
    if (!mayStop)
        return false;
    for (const Change& c : log_[step])
        lastRunState_[c.resource] = c.after;
    for (const Change& c : log_[step])
        compare(c.resource);
    for (const Change& c : changes)
        compare(c.resource);
    furthestPosition_ = std::max(furthestPosition_, position_[job]);
    if (inductionChanged_[job])
        --changedToPlace_;
    if (changedToPlace_ == 0 && furthestPosition_ == step && differing_ == 0 && step < jobs_) {
        stoppedAt_ = step;
        return true;
    }
    return false;
}

void WipTrialRuns::compare(int resource)
{
    const bool differs = !sameReading(stateOf(resource), lastRunState_[resource]);
    if (differs == static_cast<bool>(differs_[resource]))
        return;
    differs_[resource] = differs;
    differing_ += differs ? 1 : -1;
}

// This run becomes the last run: its steps and snapshots replace those of the last run
// from firstStep to lastStep; after lastStep the two are the same.
void WipTrialRuns::keepRun(int firstStep, int lastStep)
{
    for (int s = firstStep; s <= lastStep; ++s)
        log_[s].swap(runLog_[s]);
    for (const int base : runSnapshotSteps_)
        snapshots_[base].swap(runSnapshots_[base]);
    order_.assign(s_.JobSequence.begin(), s_.JobSequence.begin() + jobs_ + 1);
    for (int p = std::max(firstStep, 1); p <= jobs_; ++p)
        position_[order_[p]] = p;
    for (int j = 1; j <= jobs_; ++j)
        if (inductionChanged_[j])
            induction_[j] = s_.JobRecords[j].InductionTime;
    ready_ = true;
}

WipTrialRuns::ResourceState WipTrialRuns::stateOf(int resource) const
{
    const ResourceRecord& r = s_.ResourceRecords[resource];
    ResourceState st;
    st.count = r.taskCount();
    st.busyUntil = r.BusyUntil;
    st.calSlot = r.CalSlot;
    if (st.count >= 1) {
        st.lastJob = r.TaskJob[st.count];
        st.lastFinish = r.TaskFinish[st.count];
    }
    return st;
}

// Only the count and the last task are written: nothing before them is read.
void WipTrialRuns::setState(int resource, const ResourceState& st)
{
    ResourceRecord& r = s_.ResourceRecords[resource];
    ReserveTasks(r, st.count);
    r.TaskJob[0] = st.count;
    if (st.count >= 1) {
        r.TaskJob[st.count] = st.lastJob;
        r.TaskFinish[st.count] = st.lastFinish;
    }
    r.BusyUntil = st.busyUntil;
    r.CalSlot = st.calSlot;
    // BusyUntil may have moved back: the candidates' lasting order is built again.
    Scratch(s_).Indexes.reset();
}

void WipTrialRuns::noteChange(int resource, const ResourceState& before)
{
    const ResourceState now = stateOf(resource);
    if (now.count != before.count || !sameReading(now, before))
        stepChanges_.push_back(Change{resource, now});
}

bool WipTrialRuns::place(int job)
{
    if (job < 1 || job > jobs_ || job >= static_cast<int>(s_.JobRecords.size()))
        return false;
    return takeOver(job) || schedule(job);
}

bool WipTrialRuns::takeOver(int job)
{
    const Placement& p = placements_[job];
    JobRecord& jr = s_.JobRecords[job];
    if (!p.known || jr.InductionTime != p.induction)
        return false;
    for (const Effect& e : p.effects)
        if (!sameReading(stateOf(e.resource), e.before))
            return false;
    for (const Effect& e : p.effects) {
        const ResourceState before = stateOf(e.resource);
        ResourceState after = e.after;
        after.count = before.count + e.addedTasks;
        setState(e.resource, after);
        noteChange(e.resource, before);
    }
    // The run set-up cleared the completion; the rest of the record is the placement's.
    jr.CompletionTime = p.completion;
    return true;
}

bool WipTrialRuns::schedule(int job)
{
    const std::vector<int>& resources = resourcesOf(job);
    Placement& p = placements_[job];
    p.known = false;
    p.effects.clear();
    for (const int r : resources)
        p.effects.push_back(Effect{r, stateOf(r), 0, ResourceState{}});
    if (!ScheduleJob(s_, job))
        return false;
    ComputeJobWIP(s_, job);
    ++scheduled_;
    bool onlyAppended = true;
    for (Effect& e : p.effects) {
        e.after = stateOf(e.resource);
        e.addedTasks = e.after.count - e.before.count;
        onlyAppended = onlyAppended && e.addedTasks >= 0;
        noteChange(e.resource, e.before);
    }
    const JobRecord& jr = s_.JobRecords[job];
    p.known = onlyAppended;
    p.induction = jr.InductionTime;
    p.completion = jr.CompletionTime;
    return true;
}

const std::vector<int>& WipTrialRuns::resourcesOf(int job)
{
    std::vector<int>& list = resourcesOf_[job];
    if (resourcesKnown_[job])
        return list;
    const JobRecord& jr = s_.JobRecords[job];
    const int ops = operationCount(jr);
    for (int k = 1; k <= ops; ++k) {
        const OperationRecord& op = jr.Ops[k];
        const int count = std::min(op.eligibleCount(), static_cast<int>(op.EligibleRes.size()) - 1);
        list.insert(list.end(), op.EligibleRes.begin() + 1, op.EligibleRes.begin() + 1 + std::max(count, 0));
    }
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    resourcesKnown_[job] = 1;
    return list;
}
