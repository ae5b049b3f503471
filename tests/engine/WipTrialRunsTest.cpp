// The trial runs of work-in-process reduction give what a full engine run gives: the
// same job records, the same JobSequence and the same failures, run after run, over
// shops with groups, setups, changeovers, batches, late releases, off time and both
// dispatch modes, while the inductions move as a reduction moves them.
#include "engine/WipTrialRuns.h"
#include "EngineFixture.h"
#include "engine/RunControl.h"
#include "engine/RunScratch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct ShopShape
{
    unsigned seed = 1;
    bool inSequence = false; // DelayDueToMaterial: strictly in JobSequence order
    int jobs = 40;
    int resources = 9;
};

// The same random shop, built again for every state that needs it.
void buildShop(EngineFixture& f, const ShopShape& shape)
{
    std::mt19937 rng(shape.seed);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int offTime = f.calendar({{3000, 1}, {4000, 0}, {20000, 1}, {21000, 0}, {999999999, 1}});
    std::vector<int> res;
    for (int r = 0; r < shape.resources; ++r)
        res.push_back(f.resource(r % 3 == 0 ? offTime : 0, r % 4 == 0 ? 500 : 0));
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

// A reduction's moves: the inductions of a few jobs (by their place in JobSequence)
// step later, now and then one goes back.
std::vector<std::vector<std::pair<int, std::int64_t>>> inductionMoves(unsigned seed, int jobs)
{
    std::mt19937 rng(seed * 7919u);
    std::vector<std::vector<std::pair<int, std::int64_t>>> moves;
    for (int run = 0; run < 60; ++run) {
        std::vector<std::pair<int, std::int64_t>> step;
        const int position = 2 + run * (jobs - 2) / 60;
        step.emplace_back(position, std::uniform_int_distribution<std::int64_t>(1, 6000)(rng));
        if (run % 3 == 0)
            step.emplace_back(position - 1, std::uniform_int_distribution<std::int64_t>(1, 3000)(rng));
        if (run % 11 == 5)
            step.emplace_back(std::uniform_int_distribution<int>(1, jobs)(rng), 1);
        moves.push_back(step);
    }
    return moves;
}

void expectSameRun(EngineFixture& full, EngineFixture& trial, int run)
{
    ASSERT_EQ(full.state.JobSequence, trial.state.JobSequence) << "run " << run;
    ASSERT_EQ(full.state.ScheduleAvailable, trial.state.ScheduleAvailable) << "run " << run;
    for (int j = 1; j <= full.state.JobCount; ++j) {
        const JobRecord& a = full.J(j);
        const JobRecord& b = trial.J(j);
        ASSERT_EQ(a.CompletionTime, b.CompletionTime) << "run " << run << " job " << j;
        ASSERT_EQ(a.StartTime, b.StartTime) << "run " << run << " job " << j;
        ASSERT_EQ(a.ProcessingStartTime, b.ProcessingStartTime) << "run " << run << " job " << j;
        ASSERT_EQ(a.InductionTime, b.InductionTime) << "run " << run << " job " << j;
        ASSERT_EQ(a.InitialInductionTime, b.InitialInductionTime) << "run " << run << " job " << j;
        for (int k = 1; k <= a.OpCount; ++k) {
            const OperationRecord& x = a.Ops[k];
            const OperationRecord& y = b.Ops[k];
            ASSERT_EQ(x.SetupStart, y.SetupStart) << "run " << run << " job " << j << " op " << k;
            ASSERT_EQ(x.SetupEnd, y.SetupEnd) << "run " << run << " job " << j << " op " << k;
            ASSERT_EQ(x.OpStart, y.OpStart) << "run " << run << " job " << j << " op " << k;
            ASSERT_EQ(x.OpFinish, y.OpFinish) << "run " << run << " job " << j << " op " << k;
        }
    }
}

class WipTrialRunsTest : public ::testing::TestWithParam<ShopShape>
{
};

TEST_P(WipTrialRunsTest, EveryTrialRunIsTheFullRunForTheSameInductions)
{
    const ShopShape shape = GetParam();
    EngineFixture full;
    EngineFixture trial;
    buildShop(full, shape);
    buildShop(trial, shape);
    for (EngineFixture* f : {&full, &trial}) {
        Scratch(f->state).CandidateResources.assign(static_cast<std::size_t>(f->state.ResourceCount) + 1, 0);
        CheckLateReleases(f->state);
    }
    ASSERT_TRUE(RunActivityScheduling(full.state));
    ASSERT_TRUE(RunActivityScheduling(trial.state));
    WipTrialRuns trials(trial.state);

    int run = 0;
    for (const auto& step : inductionMoves(shape.seed, shape.jobs)) {
        for (EngineFixture* f : {&full, &trial})
            for (const auto& [position, induction] : step)
                f->J(f->state.JobSequence[position]).InductionTime = static_cast<double>(induction);
        const bool a = RunActivityScheduling(full.state);
        const bool b = trials.run();
        ASSERT_EQ(a, b) << "run " << run;
        expectSameRun(full, trial, run);
        ++run;
    }
    // Most jobs were taken over, not placed again.
    EXPECT_LT(trials.jobsScheduled(), static_cast<std::int64_t>(run) * shape.jobs);
}

std::vector<ShopShape> shopShapes()
{
    std::vector<ShopShape> shapes;
    for (unsigned seed = 1; seed <= 200; ++seed)
        shapes.push_back(ShopShape{seed, seed % 4 == 0, 20 + static_cast<int>(seed * 7 % 70),
                                   2 + static_cast<int>(seed * 5 % 14)});
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(Shops, WipTrialRunsTest, ::testing::ValuesIn(shopShapes()),
                         [](const ::testing::TestParamInfo<ShopShape>& info) {
                             return "seed" + std::to_string(info.param.seed);
                         });

TEST(WipTrialRuns, AJobNoResourceCanTakeFailsTheTrialAsItFailsAFullRun)
{
    EngineFixture f;
    const int never = f.calendar({{999999999, 0}});
    const int open = f.resource();
    const int closed = f.resource(never);
    const int a = f.job(2);
    f.op(a, {0, 100, {open}});
    const int b = f.job(2);
    f.op(b, {0, 100, {closed}});
    Scratch(f.state).CandidateResources.assign(3, 0);
    WipTrialRuns trials(f.state);
    EXPECT_FALSE(trials.run());
    EXPECT_EQ(f.state.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(Scratch(f.state).FailedJob, b);
    EXPECT_EQ(f.J(a).CompletionTime, 200.0);
    EXPECT_EQ(f.J(b).CompletionTime, 0.0);
}

} // namespace
