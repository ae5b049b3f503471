#pragma once
// A random shop for the engine tests: groups of one to three resources, some on a
// calendar with off time and some available late, setups with changeovers, transfer
// batches, time-only operations, late releases and urgent jobs. Built again from the
// same seed, it is the same shop.
#include "EngineFixture.h"
#include "engine/ActivityScheduler.h"
#include "engine/RunControl.h"
#include "engine/RunScratch.h"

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
};

// The same random shop, built again for every state that needs it.
inline void buildShop(EngineFixture& f, const ShopShape& shape)
{
    std::mt19937 rng(shape.seed);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int offTime = f.calendar({{3000, 1}, {4000, 0}, {20000, 1}, {21000, 0}, {999999999, 1}});
    const int closing = shape.closesAt > 0 ? f.calendar({{shape.closesAt, 1}, {999999999, 0}}) : 0;
    std::vector<int> res;
    for (int r = 0; r < shape.resources; ++r) {
        const int cal = shape.closesAt > 0 && r % 5 == 1 ? closing : (r % 3 == 0 ? offTime : 0);
        res.push_back(f.resource(cal, r % 4 == 0 ? 500 : 0));
    }
    SetupMatrixRecord matrix;
    matrix.TimeMatrix = SetupTimeMatrix(3, SetupTimeMatrix::NoEntry);
    for (int p = 1; p <= 3; ++p)
        for (int q = 1; q <= 3; ++q)
            if (p != q)
                matrix.TimeMatrix.set(p, q, 40.0 * (p + q));
    f.state.SetupMatrices.push_back(matrix);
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
            if (pick(0, 2) == 0) {
                op.batchSize = pick(2, 3);
                op.batchType = static_cast<std::uint8_t>(pick(1, 2));
            }
            op.sameResource = static_cast<std::int16_t>(pick(0, 4) == 0 ? -1 : 0);
            op.setupQty = pick(0, 3) == 0 ? pick(1, 2) : 0;
            op.matrix = pick(0, 2) == 0 ? 1 : 0;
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
