/*
 * Looks up, or builds on first use, the free-time index of an eligible list, cached by the address
 * of the list's values. Short lists, and lists naming a resource twice or out of range, get
 * nullptr.
 */
#include "engine/CandidateIndexes.h"

#include "common/ProgramState.h"

#include <algorithm>

EarliestFreeIndex* CandidateIndexes::find(const ProgramState& state, const SharedList<int>& list)
{
    if (list.empty())
        return nullptr;
    const int count = std::min(list[0], static_cast<int>(list.size()) - 1);
    if (count < shortest)
        return nullptr;
    // A reset takes effect here, on the next lookup, by dropping every cached index.
    if (stale_) {
        entries_.clear();
        stale_ = false;
    }
    auto [at, added] = entries_.try_emplace(&list.values());
    Entry& entry = at->second;
    // A list that failed to build stays cached as unusable and is not tried again until a reset.
    if (added) {
        entry.list = list;
        entry.usable = build(state, entry, count);
    }
    return entry.usable ? &entry.index : nullptr;
}

bool CandidateIndexes::build(const ProgramState& state, Entry& entry, int count)
{
    const auto resources = state.ResourceRecords.size();
    if (stamps_.size() < resources)
        stamps_.assign(resources, 0);
    // Each build takes a new stamp, so stamps_ needs no clearing: a resource already holding this
    // stamp was met earlier in the same list.
    const int stamp = ++stamp_;
    keys_.resize(static_cast<std::size_t>(count) + 1);
    for (int p = 1; p <= count; ++p) {
        const int r = entry.list[static_cast<std::size_t>(p)];
        if (r < 1 || static_cast<std::size_t>(r) >= resources ||
            stamps_[static_cast<std::size_t>(r)] == stamp)
            return false;
        stamps_[static_cast<std::size_t>(r)] = stamp;
        keys_[static_cast<std::size_t>(p)] =
            FreeKey(state.ResourceRecords[static_cast<std::size_t>(r)].BusyUntil);
    }
    entry.index.build(1, count, keys_.data());
    return true;
}
