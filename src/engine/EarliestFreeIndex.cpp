/*
 * Build pads the leaves to a power of two with Excluded keys and settles every inner node from the
 * bottom up. Update rewrites one leaf and re-settles only its ancestors. Best and bestKey read the
 * root, so each answer costs no scan.
 */
#include "engine/EarliestFreeIndex.h"

void EarliestFreeIndex::build(int first, int last, const std::int64_t* keys)
{
    first_ = first;
    const int count = last >= first ? last - first + 1 : 0;
    leaves_ = 1;
    // Five positions (first 1, last 5) give 8 leaves and 16 nodes; leaves 13 to 15 stay Excluded.
    while (leaves_ < count)
        leaves_ *= 2;
    nodes_.assign(static_cast<std::size_t>(2 * leaves_), Node{});
    for (int i = 0; i < leaves_; ++i)
        nodes_[static_cast<std::size_t>(leaves_ + i)] = Node{i < count ? keys[first + i] : Excluded, i};
    // Descending order settles both children of a node before the node itself.
    for (auto node = static_cast<std::size_t>(leaves_) - 1; node >= 1; --node)
        settle(node);
}

void EarliestFreeIndex::update(int p, std::int64_t key)
{
    const int i = p - first_;
    if (i < 0 || i >= leaves_)
        return;
    auto node = static_cast<std::size_t>(leaves_ + i);
    nodes_[node].key = key;
    // Above a node that settles as it stood nothing changes either.
    for (node /= 2; node >= 1; node /= 2) {
        const Node before = nodes_[node];
        settle(node);
        // An unchanged node leaves every ancestor unchanged too.
        if (nodes_[node] == before)
            break;
    }
}

int EarliestFreeIndex::best() const
{
    if (leaves_ == 0 || nodes_[1].key == Excluded)
        return 0;
    return first_ + nodes_[1].leaf;
}

std::int64_t EarliestFreeIndex::bestKey() const
{
    return leaves_ == 0 ? Excluded : nodes_[1].key;
}
