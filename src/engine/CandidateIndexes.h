#pragma once
// The candidates of each long eligible list (a resource group's members, shared by every
// operation asking for the group) ordered by when their resources are free, kept from
// one operation to the next instead of being ordered afresh for each. A key is the
// BusyUntil its resource had when its list last looked at it: within a run BusyUntil
// only moves on, so a key is never later than the truth, and an operation corrects the
// few keys it meets on the way. Whatever moves BusyUntil back (a new run, a restored
// state) calls reset().
#include "common/records/SharedList.h"
#include "engine/EarliestFreeIndex.h"
#include "engine/SentinelTimes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct ProgramState;

// A candidate's key: its BusyUntil, unless it is never free.
inline std::int64_t FreeKey(std::int64_t busyUntil)
{
    return busyUntil < NeverTime ? busyUntil : EarliestFreeIndex::Excluded;
}

class CandidateIndexes
{
public:
    // Lists shorter than this are scanned.
    static constexpr int DefaultShortest = 16;
    int shortest = DefaultShortest;

    // The index of the list's positions 1 .. list[0], built on first use; nullptr when
    // the list is short or names a resource twice (a booking would move two leaves).
    EarliestFreeIndex* find(const ProgramState& state, const SharedList<int>& list);
    // Every index is built afresh when next used.
    void reset() { stale_ = true; }

private:
    struct Entry
    {
        SharedList<int> list; // holds the list, so that its address names it alone
        bool usable = false;
        EarliestFreeIndex index;
    };
    bool build(const ProgramState& state, Entry& entry, int count);

    std::unordered_map<const std::vector<int>*, Entry> entries_;
    bool stale_ = false;
    std::vector<std::int64_t> keys_;
    std::vector<int> stamps_; // by resource: the build that last met it
    int stamp_ = 0;
};
