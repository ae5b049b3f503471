#pragma once
// A random shop for the engine tests: groups of one to three resources, some on a
// calendar with off time and some available late, setups with changeovers, transfer
// batches, time-only operations, late releases and urgent jobs; or one whose groups hold
// alike members. Built again from the
// same seed, it is the same shop.
#include "EngineFixture.h"
#include "engine/ActivityScheduler.h"
#include "engine/RunControl.h"
#include "engine/RunScratch.h"

#include <algorithm>
#include <random>

struct ShopShape
{
    unsigned seed = 1;
    bool inSequence = false; // DelayDueToMaterial: strictly in JobSequence order
    int jobs = 40;
    int resources = 9;
    // Every fifth resource works on a calendar that closes for good at this time (0: none
    // does), so that later work can find no working time left.
    std::int64_t closesAt = 0;
    // Above 0: the resources come in groups of this many alike members (the same
    // calendar and availability), and an operation lists whole groups in a random order,
    // or now and then its first member by itself.
    int groupSize = 0;
};

// Matrix 1: changeovers between the part numbers 1 to 3.
inline void addChangeovers(EngineFixture& f)
{
    SetupMatrixRecord matrix;
    matrix.TimeMatrix = SetupTimeMatrix(3, SetupTimeMatrix::NoEntry);
    for (int p = 1; p <= 3; ++p)
        for (int q = 1; q <= 3; ++q)
            if (p != q)
                matrix.TimeMatrix.set(p, q, 40.0 * (p + q));
    f.state.SetupMatrices.push_back(matrix);
}

// An operation's transfer batches, one resource for all its units, a setup waiting for
// units and changeovers, drawn in this order.
template <typename Pick> void drawDetails(OpSpec& op, Pick& pick)
{
    if (pick(0, 2) == 0) {
        op.batchSize = pick(2, 3);
        op.batchType = static_cast<std::uint8_t>(pick(1, 2));
    }
    op.sameResource = static_cast<std::int16_t>(pick(0, 4) == 0 ? -1 : 0);
    op.setupQty = pick(0, 3) == 0 ? pick(1, 2) : 0;
    op.matrix = pick(0, 2) == 0 ? 1 : 0;
}

// A shop of groups whose members nothing but their index tells apart, except that with
// vacations the last member of every other group has a longer break of its own. Cycle
// times are whole tens, so that members often come free at the same second.
inline void buildGroupedShop(EngineFixture& f, const ShopShape& shape)
{
    std::mt19937 rng(shape.seed);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int offTime = f.calendar({{3000, 1}, {4000, 0}, {20000, 1}, {21000, 0}, {999999999, 1}});
    const int vacation = f.calendar({{1500, 1}, {12000, 0}, {20000, 1}, {21000, 0}, {999999999, 1}});
    const int closing = shape.closesAt > 0 ? f.calendar({{shape.closesAt, 1}, {999999999, 0}}) : 0;
    const bool vacations = shape.seed % 2 == 1;
    std::vector<std::vector<int>> groups;
    for (int g = 0; g * shape.groupSize < shape.resources; ++g) {
        const int cal = closing > 0 && g == 1 ? closing : (g % 2 == 0 ? offTime : 0);
        const std::int64_t avail = g % 3 == 2 ? 500 : 0;
        std::vector<int> members;
        for (int m = 0; m < shape.groupSize; ++m) {
            const bool away = vacations && g % 2 == 1 && m == shape.groupSize - 1;
            members.push_back(f.resource(away ? vacation : cal, avail));
        }
        groups.push_back(members);
    }
    addChangeovers(f);
    const int lastGroup = static_cast<int>(groups.size()) - 1;
    for (int j = 0; j < shape.jobs; ++j) {
        const std::int64_t release = pick(0, 3) == 0 ? 10 * pick(2, 1200) : 1;
        const int job = f.job(pick(1, 6), release, pick(1, 3));
        f.J(job).Penalty = pick(0, 9) == 0 ? 25 : 0;
        for (int k = pick(1, 4); k > 0; --k) {
            OpSpec op;
            op.setup = pick(0, 2) == 0 ? 0 : 10 * pick(1, 6);
            op.cycle = pick(0, 8) == 0 ? 0 : 10 * pick(1, 9);
            const std::vector<int>& group = groups[static_cast<std::size_t>(pick(0, lastGroup))];
            const int form = pick(0, 9);
            if (form == 0) {
                op.eligible.push_back(group.front());
            } else if (form != 1) {
                op.eligible = group;
                if (form == 2) {
                    const std::vector<int>& other = groups[static_cast<std::size_t>(pick(0, lastGroup))];
                    if (&other != &group)
                        op.eligible.insert(op.eligible.end(), other.begin(), other.end());
                }
                std::shuffle(op.eligible.begin(), op.eligible.end(), rng);
            } // form 1: a time-only operation
            drawDetails(op, pick);
            f.op(job, op);
        }
    }
    f.state.DelayDueToMaterial = toTruth(shape.inSequence);
    f.state.CommitInProgress = TruthFalse;
}

// The same random shop, built again for every state that needs it.
inline void buildShop(EngineFixture& f, const ShopShape& shape)
{
    if (shape.groupSize > 0) {
        buildGroupedShop(f, shape);
        return;
    }
    std::mt19937 rng(shape.seed);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int offTime = f.calendar({{3000, 1}, {4000, 0}, {20000, 1}, {21000, 0}, {999999999, 1}});
    const int closing = shape.closesAt > 0 ? f.calendar({{shape.closesAt, 1}, {999999999, 0}}) : 0;
    std::vector<int> res;
    for (int r = 0; r < shape.resources; ++r) {
        const int cal = shape.closesAt > 0 && r % 5 == 1 ? closing : (r % 3 == 0 ? offTime : 0);
        res.push_back(f.resource(cal, r % 4 == 0 ? 500 : 0));
    }
    addChangeovers(f);
    for (int j = 0; j < shape.jobs; ++j) {
        // Late releases without a penalty let the dispatch rule take jobs out of order.
        const std::int64_t release = pick(0, 2) == 0 ? pick(2, 12000) : 1;
        const int job = f.job(pick(1, 6), release, pick(1, 3));
        f.J(job).Penalty = pick(0, 9) == 0 ? 25 : 0;
        for (int k = pick(1, 4); k > 0; --k) {
            OpSpec op;
            op.setup = pick(0, 2) == 0 ? 0 : pick(5, 60);
            op.cycle = pick(0, 6) == 0 ? 0 : pick(5, 90);
            const int group = pick(1, 3);
            for (int i = 0; i < group; ++i)
                op.eligible.push_back(res[static_cast<std::size_t>(pick(0, shape.resources - 1))]);
            if (pick(0, 7) == 0)
                op.eligible.clear(); // a time-only operation
            drawDetails(op, pick);
            f.op(job, op);
        }
    }
    f.state.DelayDueToMaterial = toTruth(shape.inSequence);
    f.state.CommitInProgress = TruthFalse;
}

// The shop built and scheduled by a plain engine run; false when that run fails.
inline bool scheduleShop(EngineFixture& f, const ShopShape& shape)
{
    buildShop(f, shape);
    Scratch(f.state).CandidateResources.assign(static_cast<std::size_t>(f.state.ResourceCount) + 1, 0);
    CheckLateReleases(f.state);
    return RunActivityScheduling(f.state);
}
