#pragma once
// The candidates of one placement ordered by when they are free: a tournament tree over
// the candidate positions whose root is the position with the smallest busy-until time,
// the first listed on a tie, exactly as a scan of the list in order finds it. Booking a
// piece or blocking a candidate changes one leaf, so choosing the resource for each unit
// costs the logarithm of the candidates rather than all of them.
#include <cstdint>
#include <limits>
#include <vector>

class EarliestFreeIndex
{
public:
    // A leaf that never wins: a blocked candidate, or one never free in the run.
    static constexpr std::int64_t Excluded = std::numeric_limits<std::int64_t>::max();

    // Positions first .. last with their keys (keys[p] for position p).
    void build(int first, int last, const std::int64_t* keys);
    // Position p (first .. last) now has key.
    void update(int p, std::int64_t key);
    // The position with the smallest key, the first on a tie; 0 when every leaf is excluded.
    int best() const;
    std::int64_t bestKey() const;
    // The key position p (first .. last) holds.
    std::int64_t key(int p) const { return keys_[static_cast<std::size_t>(p - first_)]; }

private:
    bool wins(int a, int b) const
    {
        if (a < 0)
            return false;
        if (b < 0)
            return true;
        return keys_[a] < keys_[b] || (keys_[a] == keys_[b] && a < b);
    }
    void settle(int node)
    {
        winners_[node] =
            wins(winners_[2 * node], winners_[2 * node + 1]) ? winners_[2 * node] : winners_[2 * node + 1];
    }

    int first_ = 1;
    int leaves_ = 0;
    std::vector<std::int64_t> keys_; // by leaf (position - first)
    std::vector<int> winners_;       // by node, 1 the root; a leaf index or -1
};
