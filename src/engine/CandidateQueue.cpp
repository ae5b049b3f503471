#include "engine/CandidateQueue.h"

#include "common/ProgramState.h"
#include "engine/CandidateIndexes.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"

#include <algorithm>
#include <limits>

namespace {

bool blocked(const RunScratch& scratch, int p)
{
    return p < static_cast<int>(scratch.CandidateBlocked.size()) && scratch.CandidateBlocked[p] != 0;
}

template <typename T> void growTo(std::vector<T>& list, std::size_t size)
{
    if (list.size() < size)
        list.resize(size);
}

const ResourceRecord& resourceAt(const ProgramState& state, const RunScratch& scratch, int p)
{
    return state.ResourceRecords[scratch.CandidateResources[p]];
}

} // namespace

void CandidateQueue::start(ProgramState& state, int job, int k, std::int64_t setupTime,
                           EarliestFreeIndex& index)
{
    RunScratch& scratch = Scratch(state);
    const auto size = static_cast<std::size_t>(scratch.CandidateResources[0]) + 1;
    if (state_.size() < size) {
        state_.resize(size, Unseen);
        setups_.resize(size);
    }
    // The per-candidate lists of the placement are cleared candidate by candidate as the
    // queue meets them (see()): nothing reads the entries of candidates never looked at.
    growTo(scratch.CandidateBlocked, size);
    growTo(scratch.PlacementRunTotals, size);
    growTo(scratch.PlacementFirstStarts, size);
    job_ = job;
    op_ = k;
    setupTime_ = setupTime;
    index_ = &index;
    seen_.clear();
    bookedSetups_.clear();
    heap_.clear();
    if (setupTime_ >= 1) {
        const JobRecord& jr = state.JobRecords[job];
        const OperationRecord& op = jr.Ops[k];
        const int q = std::min(op.SetupQtyUnits, jr.QtyUnits);
        setupReady_ = q > 0 ? scratch.UnitReadyTimes[q] : std::numeric_limits<std::int64_t>::min();
        // A sequence-dependent setup may be as short as one second.
        shortestSetup_ = op.SetupMatrixIndex > 0 ? 1 : setupTime;
    }
}

// No candidate free at busyUntil is free earlier than this: a setup starts after
// BusyUntil (and after the units it waits for) and lasts at least its working seconds.
std::int64_t CandidateQueue::lowerBound(std::int64_t busyUntil) const
{
    if (setupTime_ < 1)
        return busyUntil;
    return std::max(busyUntil + 1, setupReady_) + shortestSetup_ - 1;
}

int CandidateQueue::earliestFree(ProgramState& state, std::int64_t& ready)
{
    const RunScratch& scratch = Scratch(state);
    for (;;) {
        dropStale(state);
        const int p = index_->best();
        if (p < 1)
            break;
        const std::int64_t busy = resourceAt(state, scratch, p).BusyUntil;
        if (FreeKey(busy) != index_->bestKey()) {
            // Booked through another list since this one last saw it.
            index_->update(p, FreeKey(busy));
            continue;
        }
        if (!heap_.empty() && lowerBound(busy) > heap_.front().key)
            break; // no candidate left in the index can be free as early
        see(state, p);
    }
    if (heap_.empty())
        return 0;
    const Entry& best = heap_.front();
    if (ready < best.key + 1)
        ready = best.key + 1;
    return best.position;
}

void CandidateQueue::noteTies(const ProgramState& state, std::vector<int>& tied) const
{
    if (heap_.empty())
        return;
    // Every candidate free as early is in the heap: the index holds only later ones.
    const RunScratch& scratch = Scratch(state);
    const Entry& top = heap_.front();
    const std::size_t head = tied.size();
    tied.insert(tied.end(), {op_, 1, scratch.CandidateResources[top.position]});
    for (std::size_t i = 1; i < heap_.size(); ++i) {
        const Entry& e = heap_[i];
        if (e.key == top.key && e.position != top.position && !blocked(scratch, e.position) &&
            e.key == freeAfter(state, e.position)) {
            tied.push_back(scratch.CandidateResources[e.position]);
            ++tied[head + 1];
        }
    }
    if (tied[head + 1] == 1)
        tied.resize(head);
}

int CandidateQueue::onlyIfFree(const ProgramState& state, int p, std::int64_t& ready) const
{
    if (blocked(Scratch(state), p))
        return 0;
    const std::int64_t free = freeAfter(state, p);
    if (free >= NeverTime)
        return 0;
    if (ready < free + 1)
        ready = free + 1;
    return p;
}

std::int64_t CandidateQueue::freeAfter(const ProgramState& state, int p) const
{
    if (state_[static_cast<std::size_t>(p)] == Pending)
        return setups_[static_cast<std::size_t>(p)].finish;
    return resourceAt(state, Scratch(state), p).BusyUntil;
}

int CandidateQueue::slot(const ProgramState& state, int p) const
{
    if (state_[static_cast<std::size_t>(p)] == Pending)
        return setups_[static_cast<std::size_t>(p)].slot;
    return resourceAt(state, Scratch(state), p).CalSlot;
}

void CandidateQueue::bookSetup(ProgramState& state, int p)
{
    if (state_[static_cast<std::size_t>(p)] != Pending)
        return;
    RunScratch& scratch = Scratch(state);
    BookTimedSetup(state.ResourceRecords[scratch.CandidateResources[p]], job_, op_,
                   setups_[static_cast<std::size_t>(p)]);
    state_[static_cast<std::size_t>(p)] = Free;
    bookedSetups_.push_back(p);
}

void CandidateQueue::booked(const ProgramState& state, int p)
{
    const std::int64_t busy = resourceAt(state, Scratch(state), p).BusyUntil;
    if (busy < NeverTime)
        push(busy, p);
}

// Takes p out of the index into the heap, timing its setup first.
void CandidateQueue::see(ProgramState& state, int p)
{
    RunScratch& scratch = Scratch(state);
    index_->update(p, EarliestFreeIndex::Excluded);
    seen_.push_back(p);
    const ResourceRecord& r = resourceAt(state, scratch, p);
    PrefetchTaskEnd(r);
    const auto at = static_cast<std::size_t>(p);
    scratch.CandidateBlocked[at] = 0;
    scratch.PlacementRunTotals[at] = 0.0;
    scratch.PlacementFirstStarts[at] = 0;
    if (setupTime_ < 1) {
        state_[at] = Free;
        push(r.BusyUntil, p);
        return;
    }
    if (!TimeSetup(state, job_, op_, setupTime_, r, setups_[at])) {
        state_[at] = NoSetupTime;
        scratch.CandidateBlocked[at] = 1;
        return;
    }
    state_[at] = Pending;
    if (setups_[at].finish < NeverTime)
        push(setups_[at].finish, p);
}

void CandidateQueue::push(std::int64_t key, int p)
{
    heap_.push_back(Entry{key, p});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

// Drops top entries of blocked candidates, and those a later booking outdated.
void CandidateQueue::dropStale(const ProgramState& state)
{
    const RunScratch& scratch = Scratch(state);
    while (!heap_.empty()) {
        const Entry& top = heap_.front();
        if (!blocked(scratch, top.position) && top.key == freeAfter(state, top.position))
            return;
        std::pop_heap(heap_.begin(), heap_.end(), later);
        heap_.pop_back();
    }
}

void CandidateQueue::finish(const ProgramState& state)
{
    const RunScratch& scratch = Scratch(state);
    for (const int p : seen_) {
        index_->update(p, FreeKey(resourceAt(state, scratch, p).BusyUntil));
        state_[static_cast<std::size_t>(p)] = Unseen;
    }
}

void CandidateQueue::bookEverySetup(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    const int count = scratch.CandidateResources[0];
    for (int p = 1; p <= count; ++p) {
        const auto at = static_cast<std::size_t>(p);
        if (setupTime_ >= 1 && state_[at] == Unseen &&
            TimeSetup(state, job_, op_, setupTime_, resourceAt(state, scratch, p), setups_[at]))
            state_[at] = Pending;
        bookSetup(state, p);
        state_[at] = Unseen;
    }
    // Seen candidates are out of the index: it is built again.
    scratch.Indexes.reset();
}
