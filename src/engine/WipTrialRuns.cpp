#include "engine/WipTrialRuns.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/ActivityScheduler.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"
#include "engine/ScheduleJob.h"
#include "engine/SentinelTimes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// The resources' whole state is kept at every this many steps of a run.
constexpr int SnapshotSteps = 32;

// Setup matrix values at or above this mean "no entry".
constexpr double NoMatrixEntry = 2000000000.0;

// Sums of work beyond this give up the bound on a run's times.
constexpr std::int64_t WorkCeiling = std::int64_t(1) << 50;

int operationCount(const JobRecord& job)
{
    return std::min(job.OpList.empty() ? 0 : job.OpList[0], job.opUpper());
}

std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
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
    classOf_.assign(static_cast<std::size_t>(resources_) + 1, 0);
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
    limits_ = nullptr;
    stopLater_ = false;
    if (!start())
        return false;
    keepRun(runFirstStep_, runLastStep_);
    return true;
}

bool WipTrialRuns::probe(const std::vector<std::int64_t>& limits, bool mayStopLater, bool& keeps,
                         int placedThrough)
{
    stopLaterFrom_ = placedThrough;
    keeps = false;
    limits_ = &limits;
    if (plain_) {
        const bool ok = RunActivityScheduling(s_);
        keeps = ok && keepsLimits();
        limits_ = nullptr;
        return ok;
    }
    // Without a run to repeat the run is made whole and becomes the one to repeat.
    const bool repeats = ready_;
    stopLater_ = mayStopLater && repeats;
    const bool ok = start();
    if (ok) {
        keeps = !stoppedLater_ && keepsLimits();
        if (keeps || !repeats)
            keepRun(runFirstStep_, runLastStep_);
        else
            discardPending_ = true;
    }
    limits_ = nullptr;
    stopLater_ = false;
    return ok;
}

bool WipTrialRuns::keepsLimits() const
{
    const std::vector<std::int64_t>& limits = *limits_;
    const int count = std::min(
        {s_.JobCount, static_cast<int>(limits.size()) - 1, static_cast<int>(s_.JobRecords.size()) - 1});
    for (int j = 1; j <= count; ++j)
        if (s_.JobRecords[j].CompletionTime > static_cast<double>(limits[j]))
            return false;
    return true;
}

bool WipTrialRuns::start()
{
    takeBack();
    undoCount_ = 0;
    undoOpTimes_.clear();
    stoppedLater_ = false;
    laterSeen_ = false;
    orderCheckedTo_ = 0;
    swappedAfter_ = 0;
    s_.ScheduleAvailable = TruthFalse;
    const bool sameOrder = ready_ && static_cast<int>(s_.JobSequence.size()) >= jobs_ + 1 &&
                           std::equal(order_.begin() + 1, order_.end(), s_.JobSequence.begin() + 1);
    if (!(sameOrder ? again() : fresh())) {
        // The failed run's records and placements agree with each other; the next run
        // starts afresh.
        ready_ = false;
        undoCount_ = 0;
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
    stopLater_ = false;
    if (!boundsKnown_)
        prepareBounds();
    if (!classesKnown_)
        findClasses();
    swapValid_ = false;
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
    latestInduction_ = 0;
    for (int j = 1; j <= jobs_; ++j) {
        const double induction = s_.JobRecords[j].InductionTime;
        latestInduction_ = std::max(
            latestInduction_,
            static_cast<std::int64_t>(std::ceil(std::min(induction, static_cast<double>(NeverTime)))));
        const bool changed = induction != induction_[j];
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
    fixedDiffering_ = 0;
    swapValid_ = false;
    std::fill(classSumNow_.begin(), classSumNow_.end(), 0);
    for (int r = 1; r <= resources_; ++r)
        if (const int c = classOf_[r]; c > 0) {
            const std::uint64_t h = hashOf(lastRunState_[r]);
            hashNow_[r] = h;
            hashLast_[r] = h;
            classSumNow_[c] += h;
        }
    classSumLast_ = classSumNow_;
    classesDiffering_ = 0;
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
    tracking_ = mayStop;
    nextStep_ = firstStep;
    DispatchPass pass;
    pass.firstStep = firstStep;
    pass.place = [this](ProgramState&, int job) { return place(job); };
    pass.stop = [this, mayStop](int step, int job) { return stopAfter(step, job, mayStop); };
    const bool dispatched = DispatchJobs(s_, pass);
    tracking_ = false;
    if (!dispatched)
        return false;
    const int lastStep = stoppedAt_ > 0 ? stoppedAt_ : jobs_;
    // The rest of the last run follows as it was (after a stop at a later job, its
    // completions only stand in for the ones the rest would give).
    restoreCompletions(lastStep + 1, jobs_);
    runFirstStep_ = firstStep;
    runLastStep_ = lastStep;
    return true;
}

bool WipTrialRuns::stopAfter(int step, int job, bool mayStop)
{
    nextStep_ = step + 1;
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
        compare(c.resource, true);
    for (const Change& c : changes)
        compare(c.resource, false);
    furthestPosition_ = std::max(furthestPosition_, position_[job]);
    if (inductionChanged_[job])
        --changedToPlace_;
    if (changedToPlace_ == 0 && furthestPosition_ == step && step < jobs_) {
        if (differing_ == 0) {
            stoppedAt_ = step;
            return true;
        }
        // The resources read as in the last run up to a swap: its placements follow, swapped.
        // When none of the rest met a tie, the rest of the run is the last run's, swapped.
        if (!swapValid_ && classesDiffering_ == 0 && fixedDiffering_ == 0)
            swapValid_ = findSwap();
        if (swapValid_ && restSwaps(step)) {
            stoppedAt_ = step;
            swappedAfter_ = step;
            return true;
        }
    } else {
        swapValid_ = false;
    }
    if (stopLater_ && stopAtLater(step, job)) {
        stoppedAt_ = step;
        stoppedLater_ = true;
        ++stoppedLaterCount_;
        return true;
    }
    return false;
}

// True when some job placed so far completes later than its limit and the rest of the
// run can change neither that answer nor the order the jobs are taken in.
bool WipTrialRuns::stopAtLater(int step, int job)
{
    const std::vector<std::int64_t>& limits = *limits_;
    if (!laterSeen_ && job < static_cast<int>(limits.size()) &&
        s_.JobRecords[job].CompletionTime > static_cast<double>(limits[job]))
        laterSeen_ = true;
    if (!laterSeen_ || step >= jobs_ || step < stopLaterFrom_ || furthestPosition_ != step ||
        !orderFixedAfter(step))
        return false;
    if (!cannotFailAfter()) {
        // The resources only get busier: the bound will not hold later in this run either.
        stopLater_ = false;
        return false;
    }
    return true;
}

// Positions 1 .. step are taken. The dispatch rule takes the first untaken job in
// JobSequence that is released at the start, urgent, or whose resources are all busy
// until its release less the setup. A resource's busy-until time never falls during a
// run, so a job that passes now passes when its turn comes, and every later job is
// taken where JobSequence has it.
bool WipTrialRuns::orderFixedAfter(int step)
{
    if (s_.DelayDueToMaterial == TruthTrue || !isTrue(Scratch(s_).UseDispatchRule))
        return true;
    for (int p = std::max(orderCheckedTo_, step + 1); p <= jobs_; ++p) {
        const JobRecord& jr = s_.JobRecords[s_.JobSequence[p]];
        if (jr.ReleaseTime > 1 && jr.Penalty <= 0 && !WaitingIdlesNoResource(s_, jr)) {
            orderCheckedTo_ = p;
            return false;
        }
    }
    orderCheckedTo_ = jobs_ + 1;
    return true;
}

// No placement of the rest can fail: every piece starts no later than the latest
// induction, busy-until time or calendar off time, plus the work placed before it in
// the rest (each walk from there runs in open time), and that stays short of the end of
// every open calendar, so each operation's open resource can always take it.
bool WipTrialRuns::cannotFailAfter() const
{
    if (!boundsHold_)
        return false;
    std::int64_t latest = std::max(latestInduction_, openFrom_);
    for (const int r : usedResources_)
        latest = std::max(latest, s_.ResourceRecords[r].BusyUntil);
    const std::int64_t end = std::min(calendarEnd_, NeverAvailableBusyUntil);
    return latest < end && totalWork_ < end - latest;
}

// After the resource moved in the last run (lastMoved) or in this one.
void WipTrialRuns::compare(int resource, bool lastMoved)
{
    const ResourceState now = stateOf(resource);
    const bool differs = !sameReading(now, lastRunState_[resource]);
    const int c = classOf_[resource];
    if (c > 0) {
        const bool before = classSumNow_[c] != classSumLast_[c];
        if (lastMoved) {
            const std::uint64_t h = hashOf(lastRunState_[resource]);
            classSumLast_[c] += h - hashLast_[resource];
            hashLast_[resource] = h;
        } else {
            const std::uint64_t h = hashOf(now);
            classSumNow_[c] += h - hashNow_[resource];
            hashNow_[resource] = h;
        }
        const bool after = classSumNow_[c] != classSumLast_[c];
        classesDiffering_ += static_cast<int>(after) - static_cast<int>(before);
    }
    if (differs == static_cast<bool>(differs_[resource]))
        return;
    differs_[resource] = differs;
    differing_ += differs ? 1 : -1;
    if (c == 0)
        fixedDiffering_ += differs ? 1 : -1;
}

// A reading's hash: equal readings hash alike.
std::uint64_t WipTrialRuns::hashOf(const ResourceState& st)
{
    std::uint64_t x =
        static_cast<std::uint64_t>(st.busyUntil) * 0x9e3779b97f4a7c15ULL ^
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(st.calSlot)) * 0xc2b2ae3d27d4eb4fULL;
    if (st.count >= 1)
        x ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(st.lastJob)) * 0x165667b19e3779f9ULL ^
             static_cast<std::uint64_t>(st.lastFinish) * 0x27d4eb2f165667c5ULL ^ 1;
    return mix(x);
}

// Every placement of the last run after `step` can be taken over swapped: none went
// through an ordered index, and every tie among them settles as then.
bool WipTrialRuns::restSwaps(int step)
{
    if (step < swapFailsAt_)
        return false;
    for (int p = step + 1; p <= jobs_; ++p) {
        const int job = order_[p];
        const Placement& placed = placements_[job];
        if (!placed.known || !placed.tieFree || !tiesHoldSwapped(job, placed.tied)) {
            // The same swap fails there at every step before it.
            swapFailsAt_ = p;
            return false;
        }
    }
    return true;
}

// A tie was settled by the list order, which the swap does not keep: it settles as then
// when the chosen resource, swapped, still comes before the others, swapped, in the list.
bool WipTrialRuns::tiesHoldSwapped(int job, const std::vector<int>& tied) const
{
    const JobRecord& jr = s_.JobRecords[job];
    for (std::size_t i = 0; i + 1 < tied.size(); i += 2 + static_cast<std::size_t>(tied[i + 1])) {
        const int k = tied[i];
        const int n = tied[i + 1];
        const int* members = tied.data() + i + 2;
        bool moved = false;
        for (int m = 0; m < n && !moved; ++m)
            moved = swap_[members[m]] != members[m];
        if (!moved)
            continue;
        if (k < 1 || k > jr.opUpper())
            return false;
        const std::vector<int>& list = jr.Ops[k].EligibleRes;
        const int count = std::min(jr.Ops[k].eligibleCount(), static_cast<int>(list.size()) - 1);
        const auto positionOf = [&list, count](int r) {
            const auto end = list.begin() + 1 + std::max(count, 0);
            return static_cast<int>(std::find(list.begin() + 1, end, r) - list.begin());
        };
        const int chosen = positionOf(swap_[members[0]]);
        if (chosen > count)
            return false;
        for (int m = 1; m < n; ++m)
            if (positionOf(swap_[members[m]]) < chosen)
                return false;
    }
    return true;
}

// Pairs every resource that reads otherwise than in the last run with one of its class
// that reads as it did there; false when the readings of some class do not pair up.
bool WipTrialRuns::findSwap()
{
    using Key = std::tuple<int, bool, std::int64_t, int, std::int32_t, std::int64_t>;
    const auto keyOf = [this](int r, const ResourceState& st) {
        const bool tasks = st.count >= 1;
        return Key{
            classOf_[r], tasks, st.busyUntil, st.calSlot, tasks ? st.lastJob : 0, tasks ? st.lastFinish : 0};
    };
    std::vector<std::pair<Key, int>> now, last;
    for (int r = 1; r <= resources_; ++r) {
        swap_[r] = r;
        if (!differs_[r])
            continue;
        if (classOf_[r] == 0)
            return false;
        now.emplace_back(keyOf(r, stateOf(r)), r);
        last.emplace_back(keyOf(r, lastRunState_[r]), r);
    }
    std::sort(now.begin(), now.end());
    std::sort(last.begin(), last.end());
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].first != last[i].first)
            return false;
        swap_[last[i].second] = now[i].second;
    }
    ++swapsFound_;
    swapFailsAt_ = 0;
    return true;
}

// This run becomes the last run: its steps and snapshots replace those of the last run
// from firstStep to lastStep; after lastStep the two are the same.
void WipTrialRuns::keepRun(int firstStep, int lastStep)
{
    undoCount_ = 0;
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
    if (swappedAfter_ > 0)
        swapRest(swappedAfter_);
    swappedAfter_ = 0;
    ready_ = true;
}

// The tied resources of a placement's choices, swapped.
void WipTrialRuns::swapTies(std::vector<int>& tied) const
{
    for (std::size_t i = 0; i + 1 < tied.size(); i += 2 + static_cast<std::size_t>(tied[i + 1]))
        for (int m = 0; m < tied[i + 1]; ++m) {
            int& r = tied[i + 2 + static_cast<std::size_t>(m)];
            r = swap_[r];
        }
}

// The run ended at afterStep with its resources reading as the last run's swapped: the
// rest of its record is the last run's with every resource swapped.
void WipTrialRuns::swapRest(int afterStep)
{
    for (int p = afterStep + 1; p <= jobs_; ++p) {
        for (Change& c : log_[p])
            c.resource = swap_[c.resource];
        Placement& placed = placements_[order_[p]];
        for (Effect& e : placed.effects)
            e.resource = swap_[e.resource];
        swapTies(placed.tied);
        swappedSteps_ += 1;
    }
    std::vector<ResourceState>& swapped = befores_;
    for (std::size_t base = static_cast<std::size_t>(afterStep / SnapshotSteps) + 1; base < snapshots_.size();
         ++base) {
        std::vector<ResourceState>& snapshot = snapshots_[base];
        if (snapshot.empty())
            continue;
        swapped.assign(snapshot.size(), ResourceState{});
        for (int r = 1; r <= resources_; ++r)
            swapped[static_cast<std::size_t>(swap_[r])] = snapshot[static_cast<std::size_t>(r)];
        snapshot.swap(swapped);
    }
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
    // The candidates' lasting order holds times never later than BusyUntil: it is built
    // again only when BusyUntil moves back.
    if (st.busyUntil < r.BusyUntil)
        Scratch(s_).Indexes.reset();
    r.BusyUntil = st.busyUntil;
    r.CalSlot = st.calSlot;
}

void WipTrialRuns::noteChange(int resource, const ResourceState& before, const ResourceState& now)
{
    if (now.count != before.count || !sameReading(now, before))
        stepChanges_.push_back(Change{resource, now});
}

bool WipTrialRuns::place(int job)
{
    if (job < 1 || job > jobs_ || job >= static_cast<int>(s_.JobRecords.size()))
        return false;
    if (swapValid_ && takeOverSwapped(job))
        return true;
    // Any other placement may break the swap: it is looked for again after it.
    swapValid_ = false;
    return takeOver(job) || schedule(job);
}

bool WipTrialRuns::takeOver(int job)
{
    const Placement& p = placements_[job];
    JobRecord& jr = s_.JobRecords[job];
    if (!p.known || jr.InductionTime != p.induction)
        return false;
    // The job the last run placed at this step, at the same induction: its placement read
    // the resources as the last run had them there, so it holds exactly when none of them
    // reads otherwise now.
    const Reading reading = readingAsLastRun(job);
    if (reading == Reading::Otherwise)
        return false;
    const bool asLastRun = reading == Reading::Same;
    if (!asLastRun) {
        befores_.clear();
        for (const Effect& e : p.effects) {
            befores_.push_back(stateOf(e.resource));
            if (!sameReading(befores_.back(), e.before))
                return false;
        }
    }
    for (std::size_t i = 0; i < p.effects.size(); ++i) {
        const Effect& e = p.effects[i];
        if (!e.changed)
            continue; // read, and left as it was found
        const ResourceState before = asLastRun ? stateOf(e.resource) : befores_[i];
        ResourceState after = e.after;
        after.count = before.count + e.addedTasks;
        if (after.count < 1) {
            after.lastJob = 0;
            after.lastFinish = 0;
        }
        setState(e.resource, after);
        noteChange(e.resource, before, after);
    }
    // The run set-up cleared the completion; the rest of the record is the placement's.
    jr.CompletionTime = p.completion;
    return true;
}

WipTrialRuns::Reading WipTrialRuns::readingAsLastRun(int job)
{
    if (!tracking_ || nextStep_ > jobs_ || order_[nextStep_] != job || inductionChanged_[job])
        return Reading::Unknown;
    for (const int r : resourcesOf(job))
        if (differs_[r])
            return Reading::Otherwise;
    return Reading::Same;
}

// The job the last run placed at this step, its resources read as then up to the swap:
// when every tie its choices among resources met settles as then, it is placed as then,
// on the swapped resources.
bool WipTrialRuns::takeOverSwapped(int job)
{
    JobRecord& jr = s_.JobRecords[job];
    if (!tracking_ || nextStep_ > jobs_ || order_[nextStep_] != job || inductionChanged_[job])
        return false;
    const Placement& kept = placements_[job];
    if (!kept.known || !kept.tieFree || jr.InductionTime != kept.induction)
        return false;
    if (!tiesHoldSwapped(job, kept.tied))
        return false;
    befores_.clear();
    for (const Effect& e : kept.effects) {
        befores_.push_back(stateOf(swap_[e.resource]));
        if (!sameReading(befores_.back(), e.before))
            return false;
    }
    // The placement becomes the swapped one; the last run's goes with the undo.
    saveForUndo(job);
    const Placement& last = undo_[static_cast<std::size_t>(undoCount_ - 1)].placement;
    Placement& p = placements_[job];
    p.known = true;
    p.tieFree = true;
    p.induction = last.induction;
    p.completion = last.completion;
    p.tied = last.tied;
    swapTies(p.tied);
    p.effects.clear();
    for (std::size_t i = 0; i < last.effects.size(); ++i) {
        Effect e = last.effects[i];
        e.resource = swap_[e.resource];
        e.before = befores_[i];
        if (e.changed) {
            e.after.count = e.before.count + e.addedTasks;
            if (e.after.count < 1) {
                e.after.lastJob = 0;
                e.after.lastFinish = 0;
            }
            setState(e.resource, e.after);
            noteChange(e.resource, e.before, e.after);
        }
        p.effects.push_back(e);
    }
    jr.CompletionTime = p.completion;
    ++swappedSteps_;
    return true;
}

bool WipTrialRuns::schedule(int job)
{
    const std::vector<int>& resources = resourcesOf(job);
    saveForUndo(job);
    Placement& p = placements_[job];
    p.known = false;
    p.effects.clear();
    for (const int r : resources)
        p.effects.push_back(Effect{r, stateOf(r), 0, false, ResourceState{}});
    RunScratch& scratch = Scratch(s_);
    scratch.ChoiceTied = false;
    scratch.TiedResources.clear();
    scratch.NoteTies = true;
    const bool placed = ScheduleJob(s_, job);
    scratch.NoteTies = false;
    if (!placed)
        return false;
    p.tieFree = !scratch.ChoiceTied;
    p.tied.assign(scratch.TiedResources.begin(), scratch.TiedResources.end());
    ComputeJobWIP(s_, job);
    ++scheduled_;
    bool onlyAppended = true;
    for (Effect& e : p.effects) {
        e.after = stateOf(e.resource);
        e.addedTasks = e.after.count - e.before.count;
        e.changed = e.addedTasks != 0 || !sameReading(e.after, e.before);
        onlyAppended = onlyAppended && e.addedTasks >= 0;
        noteChange(e.resource, e.before, e.after);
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

// Before ScheduleJob rewrites the job's record and placement: keeps them, so that a run
// that is not kept can be taken back.
void WipTrialRuns::saveForUndo(int job)
{
    if (static_cast<int>(undo_.size()) <= undoCount_)
        undo_.emplace_back();
    Undo& u = undo_[static_cast<std::size_t>(undoCount_++)];
    const JobRecord& jr = s_.JobRecords[job];
    u.job = job;
    u.start = jr.StartTime;
    u.processingStart = jr.ProcessingStartTime;
    u.completion = jr.CompletionTime;
    u.wip = jr.JobWIP;
    std::swap(u.placement, placements_[job]);
    for (int k = 1; k <= jr.opUpper(); ++k) {
        const OperationRecord& op = jr.Ops[k];
        undoOpTimes_.insert(undoOpTimes_.end(), {op.SetupStart, op.SetupEnd, op.OpStart, op.OpFinish});
    }
}

// Puts back the records and placements of the jobs a run that was not kept placed: the
// run it repeated is again the last one.
void WipTrialRuns::takeBack()
{
    if (!discardPending_)
        return;
    discardPending_ = false;
    std::size_t t = 0;
    for (int i = 0; i < undoCount_; ++i) {
        Undo& u = undo_[static_cast<std::size_t>(i)];
        JobRecord& jr = s_.JobRecords[u.job];
        jr.StartTime = u.start;
        jr.ProcessingStartTime = u.processingStart;
        jr.CompletionTime = u.completion;
        jr.JobWIP = u.wip;
        for (int k = 1; k <= jr.opUpper(); ++k) {
            OperationRecord& op = jr.Ops[k];
            op.SetupStart = undoOpTimes_[t++];
            op.SetupEnd = undoOpTimes_[t++];
            op.OpStart = undoOpTimes_[t++];
            op.OpFinish = undoOpTimes_[t++];
        }
        std::swap(u.placement, placements_[u.job]);
    }
    undoCount_ = 0;
}

// The largest setup a booking of the operation can take: its own setup time, or any
// entry of its changeover matrix; -1 when the matrix is too large to look through.
std::int64_t WipTrialRuns::largestSetup(const OperationRecord& op) const
{
    std::int64_t largest = std::max<std::int64_t>(op.SetupTime, 1);
    const int m = op.SetupMatrixIndex;
    if (m <= 0 || m >= static_cast<int>(s_.SetupMatrices.size()))
        return largest;
    const SetupTimeMatrix& matrix = s_.SetupMatrices[m].TimeMatrix;
    if (!matrix.isDense())
        return -1;
    for (int p = 0; p <= matrix.upper(); ++p)
        for (int f = 0; f <= matrix.upper(); ++f) {
            const double v = matrix.at(p, f);
            if (v < NoMatrixEntry)
                largest = std::max(largest, static_cast<std::int64_t>(roundHalfEven(v)));
        }
    return largest;
}

void WipTrialRuns::prepareBounds()
{
    boundsKnown_ = true;
    boundsHold_ = false;
    openFrom_ = 0;
    calendarEnd_ = NeverTime;
    totalWork_ = 0;
    usedResources_.clear();
    std::vector<std::int64_t> matrixSetups(s_.SetupMatrices.size(), 0);
    for (int j = 1; j <= jobs_; ++j) {
        const JobRecord& jr = s_.JobRecords[j];
        const std::int64_t units = std::max(jr.QtyUnits, 0);
        for (int k = 1; k <= operationCount(jr); ++k) {
            const OperationRecord& op = jr.Ops[k];
            if (op.SetupTime < 0 || op.CycleTime < 0 ||
                static_cast<double>(units + 2) * static_cast<double>(op.CycleTime + op.SetupTime + 4) >
                    static_cast<double>(WorkCeiling))
                return;
            const int count = std::min(op.eligibleCount(), static_cast<int>(op.EligibleRes.size()) - 1);
            std::int64_t work = units * (op.CycleTime + 2) + op.SetupTime + op.CycleTime + 4;
            if (count > 0) {
                const int m = op.SetupMatrixIndex;
                const bool matrix = m > 0 && m < static_cast<int>(matrixSetups.size());
                if (matrix && matrixSetups[m] == 0)
                    matrixSetups[m] = largestSetup(op);
                const std::int64_t setup =
                    matrix ? std::max<std::int64_t>(matrixSetups[m], std::max<std::int64_t>(op.SetupTime, 1))
                           : largestSetup(op);
                if (matrix && matrixSetups[m] < 0)
                    return;
                work += count * (setup + 2);
                bool open = false;
                for (int i = 1; i <= count; ++i) {
                    const int r = op.EligibleRes[i];
                    const BreakpointList* bp = ResourceCalendar(s_, s_.ResourceRecords[r]);
                    usedResources_.push_back(r);
                    if (!bp || bp->size() < 2)
                        continue;
                    const std::size_t last = bp->size() - 1;
                    // Work on a calendar that ends closed finishes within it; an open one
                    // runs one working second a second from its last off time on.
                    const bool endsOpen = (*bp)[last].Level != 0.0f;
                    openFrom_ = std::max<std::int64_t>(openFrom_, (*bp)[endsOpen ? last - 1 : last].EndTime);
                    if (endsOpen) {
                        open = true;
                        calendarEnd_ = std::min<std::int64_t>(calendarEnd_, (*bp)[last].EndTime);
                    }
                }
                if (!open)
                    return;
            }
            totalWork_ += work;
            if (totalWork_ > WorkCeiling)
                return;
        }
    }
    std::sort(usedResources_.begin(), usedResources_.end());
    usedResources_.erase(std::unique(usedResources_.begin(), usedResources_.end()), usedResources_.end());
    boundsHold_ = true;
}

// The index of the resource's calendar among the distinct ones met so far (equal lists
// are one calendar); -1 for a resource without one.
int WipTrialRuns::calendarClass(const ResourceRecord& r, std::vector<const BreakpointList*>& calendars) const
{
    const BreakpointList* bp = ResourceCalendar(s_, r);
    if (!bp)
        return -1;
    const auto same = [bp](const BreakpointList* other) {
        return other == bp ||
               (other->size() == bp->size() &&
                std::equal(other->begin(), other->end(), bp->begin(),
                           [](const CalendarBreakpoint& a, const CalendarBreakpoint& b) {
                               return a.EndTime == b.EndTime && std::bit_cast<std::uint32_t>(a.Level) ==
                                                                    std::bit_cast<std::uint32_t>(b.Level);
                           }));
    };
    const auto it = std::find_if(calendars.begin(), calendars.end(), same);
    if (it != calendars.end())
        return static_cast<int>(it - calendars.begin());
    calendars.push_back(bp);
    return static_cast<int>(calendars.size()) - 1;
}

// Resources that nothing but their index tells apart for a placement: the same calendar,
// availability, capacity and time factor, and listed by exactly the same operations.
// A resource an operation lists twice stays apart from every other.
void WipTrialRuns::findClasses()
{
    classesKnown_ = true;
    const auto size = static_cast<std::size_t>(resources_) + 1;
    classOf_.assign(size, 0);
    hashNow_.assign(size, 0);
    hashLast_.assign(size, 0);
    swap_.assign(size, 0);
    std::vector<std::vector<int>> listsOf(size);
    std::vector<std::uint8_t> apart(size, 0);
    std::map<std::vector<int>, int> lists;
    std::vector<int> list;
    for (int j = 1; j <= jobs_; ++j) {
        const JobRecord& jr = s_.JobRecords[j];
        for (int k = 1; k <= operationCount(jr); ++k) {
            const OperationRecord& op = jr.Ops[k];
            const int count = std::min(op.eligibleCount(), static_cast<int>(op.EligibleRes.size()) - 1);
            if (count < 1)
                continue;
            list.assign(op.EligibleRes.begin() + 1, op.EligibleRes.begin() + 1 + count);
            std::sort(list.begin(), list.end());
            for (std::size_t i = 1; i < list.size(); ++i)
                if (list[i] == list[i - 1])
                    apart[static_cast<std::size_t>(list[i])] = 1;
            const auto [it, added] = lists.emplace(list, static_cast<int>(lists.size()));
            if (added)
                for (const int r : list)
                    listsOf[static_cast<std::size_t>(r)].push_back(it->second);
        }
    }
    std::vector<const BreakpointList*> calendars;
    using Key = std::pair<std::vector<std::int64_t>, std::vector<int>>;
    std::map<Key, int> classes;
    std::vector<int> members;
    for (int r = 1; r <= resources_; ++r) {
        if (apart[static_cast<std::size_t>(r)])
            continue;
        const ResourceRecord& res = s_.ResourceRecords[r];
        std::vector<std::int64_t> fixed{calendarClass(res, calendars),
                                        res.InitialBusyUntil,
                                        res.AvailTime,
                                        res.TaskFinish.empty() ? 0 : std::int64_t(res.TaskFinish[0]),
                                        std::bit_cast<std::uint32_t>(res.Capacity),
                                        std::bit_cast<std::uint32_t>(res.TimeFactor)};
        std::vector<int>& in = listsOf[static_cast<std::size_t>(r)];
        std::sort(in.begin(), in.end());
        const auto [it, added] =
            classes.emplace(Key{std::move(fixed), in}, static_cast<int>(classes.size()) + 1);
        classOf_[r] = it->second;
        if (added)
            members.push_back(0);
        ++members[static_cast<std::size_t>(it->second - 1)];
    }
    // A class of one is no class.
    for (int r = 1; r <= resources_; ++r)
        if (classOf_[r] > 0 && members[static_cast<std::size_t>(classOf_[r] - 1)] < 2)
            classOf_[r] = 0;
    classSumNow_.assign(members.size() + 1, 0);
    classSumLast_.assign(members.size() + 1, 0);
}
