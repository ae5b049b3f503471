/*
 * Checks EarliestFreeIndex against scan(), the linear search it stands in for. Each test builds
 * the index over positions first..last of a key array, then compares best() and bestKey() with the
 * scan's choice. The second test drives the index through random key raises and exclusions passed
 * in by update(), checking after every change.
 */
#include "engine/EarliestFreeIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Keys = std::vector<std::int64_t>;
// A key marking a candidate as excluded: scan() skips it, and bestKey() reports it when no
// candidate is left.
constexpr std::int64_t X = EarliestFreeIndex::Excluded;

// The scan the index stands in for: the smallest key, the first position on a tie.
int scan(const Keys& keys, int first, int last)
{
    // 0 means no candidate, which is why element 0 of every key array is unused and positions
    // start at 1.
    int chosen = 0;
    for (int p = first; p <= last; ++p)
        if (keys[p] != X && (chosen == 0 || keys[p] < keys[chosen]))
            chosen = p;
    return chosen;
}

TEST(EarliestFreeIndex, ChoosesAsTheScanDoes)
{
    struct Case
    {
        const char* name;
        Keys keys; // by position, element 0 unused
        int first;
        int last;
        int best;
    };
    // In the last case the twelve keys hold two 1s, at 6 and 12, and the first of them must win.
    const std::vector<Case> cases = {
        {"one candidate", {0, 7}, 1, 1, 1},
        {"smallest wins", {0, 9, 4, 6}, 1, 3, 2},
        {"a tie goes to the first listed", {0, 5, 3, 8, 3, 3}, 1, 5, 2},
        {"all equal", {0, 2, 2, 2, 2, 2, 2, 2}, 1, 7, 1},
        {"excluded never wins", {0, X, 9, X}, 1, 3, 2},
        {"every one excluded", {0, X, X, X}, 1, 3, 0},
        {"positions outside the range", {0, 1, 9, 8, 1}, 2, 3, 3},
        {"no candidates", {0}, 1, 0, 0},
        {"a count that is no power of two", {0, 6, 6, 6, 6, 6, 1, 6, 6, 6, 6, 6, 1}, 1, 12, 6},
    };
    for (const Case& c : cases) {
        EarliestFreeIndex index;
        index.build(c.first, c.last, c.keys.data());
        EXPECT_EQ(index.best(), c.best) << c.name;
        EXPECT_EQ(index.best(), scan(c.keys, c.first, c.last)) << c.name;
        EXPECT_EQ(index.bestKey(), c.best > 0 ? c.keys[c.best] : X) << c.name;
    }
}

// Bookings raise one candidate's key, blocking excludes it: after every change the
// index names the candidate the scan names.
TEST(EarliestFreeIndex, FollowsBookingsAndBlocksLikeTheScan)
{
    for (const int count : {1, 2, 3, 17, 64, 100}) {
        // Seeded with the count, so every run draws the same keys and a failure repeats.
        std::mt19937 draw(static_cast<unsigned>(count));
        // Candidates sit at 2..count+1, so a range whose first position is above 1 is exercised.
        Keys keys(static_cast<std::size_t>(count) + 2, 0);
        for (int p = 2; p <= count + 1; ++p)
            keys[p] = static_cast<std::int64_t>(draw() % 5); // many ties
        EarliestFreeIndex index;
        index.build(2, count + 1, keys.data());
        for (int step = 0; step < 300; ++step) {
            const int p = index.best();
            ASSERT_EQ(p, scan(keys, 2, count + 1)) << count << " candidates, step " << step;
            if (p == 0)
                break;
            // One draw in seven excludes the chosen candidate; otherwise its key rises by 0 to 3
            // and never falls. The loop ends after 300 steps, or earlier once every candidate is
            // excluded and best() gives 0.
            keys[p] = draw() % 7 == 0 ? X : keys[p] + static_cast<std::int64_t>(draw() % 4);
            index.update(p, keys[p]);
        }
    }
}

} // namespace
