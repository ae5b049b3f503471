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
    std::int64_t key(int p) const { return nodes_[static_cast<std::size_t>(leaves_ + p - first_)].key; }

private:
    // A node holds its subtree's winner and that winner's key, so that settling a node
    // reads its two children and nothing else.
    struct Node
    {
        std::int64_t key = Excluded;
        int leaf = 0; // position - first
        bool operator==(const Node&) const = default;
    };
    // The left child's leaves come first in the list: it wins a tie.
    void settle(std::size_t node)
    {
        const Node& left = nodes_[2 * node];
        const Node& right = nodes_[2 * node + 1];
        nodes_[node] = right.key < left.key ? right : left;
    }

    int first_ = 1;
    int leaves_ = 0;
    std::vector<Node> nodes_; // by node, 1 the root; leaves_ + i the leaf of position first + i
};
