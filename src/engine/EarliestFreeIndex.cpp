#include "engine/EarliestFreeIndex.h"

void EarliestFreeIndex::build(int first, int last, const std::int64_t* keys)
{
    first_ = first;
    const int count = last >= first ? last - first + 1 : 0;
    leaves_ = 1;
    while (leaves_ < count)
        leaves_ *= 2;
    keys_.assign(static_cast<std::size_t>(leaves_), Excluded);
    for (int i = 0; i < count; ++i)
        keys_[static_cast<std::size_t>(i)] = keys[first + i];
    winners_.assign(static_cast<std::size_t>(2 * leaves_), -1);
    for (int i = 0; i < count; ++i)
        winners_[static_cast<std::size_t>(leaves_ + i)] =
            keys_[static_cast<std::size_t>(i)] == Excluded ? -1 : i;
    for (int node = leaves_ - 1; node >= 1; --node)
        settle(node);
}

void EarliestFreeIndex::update(int p, std::int64_t key)
{
    const int i = p - first_;
    if (i < 0 || i >= leaves_)
        return;
    keys_[static_cast<std::size_t>(i)] = key;
    int node = leaves_ + i;
    winners_[static_cast<std::size_t>(node)] = key == Excluded ? -1 : i;
    for (node /= 2; node >= 1; node /= 2)
        settle(node);
}

int EarliestFreeIndex::best() const
{
    if (leaves_ == 0)
        return 0;
    const int w = winners_[1];
    return w < 0 ? 0 : first_ + w;
}

std::int64_t EarliestFreeIndex::bestKey() const
{
    const int w = leaves_ == 0 ? -1 : winners_[1];
    return w < 0 ? Excluded : keys_[static_cast<std::size_t>(w)];
}
