// The trial runs of work-in-process reduction give what a full engine run gives: the
// same job records, the same JobSequence and the same failures, run after run, over
// shops with groups, setups, changeovers, batches, late releases, off time and both
// dispatch modes, while the inductions move as a reduction moves them.
#include "engine/WipTrialRuns.h"
#include "EngineFixture.h"
#include "RandomShop.h"
#include "common/Values.h"
#include "engine/RunControl.h"
#include "engine/RunScratch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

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

void moveInductions(const std::vector<std::pair<int, std::int64_t>>& step, EngineFixture& f)
{
    for (const auto& [position, induction] : step)
        f.J(f.state.JobSequence[position]).InductionTime = static_cast<double>(induction);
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
    ASSERT_TRUE(scheduleShop(full, shape));
    ASSERT_TRUE(scheduleShop(trial, shape));
    WipTrialRuns trials(trial.state);

    int run = 0;
    for (const auto& step : inductionMoves(shape.seed, shape.jobs)) {
        moveInductions(step, full);
        moveInductions(step, trial);
        const bool a = RunActivityScheduling(full.state);
        const bool b = trials.run();
        ASSERT_EQ(a, b) << "run " << run;
        expectSameRun(full, trial, run);
        ++run;
    }
    // Most jobs were taken over, not placed again.
    EXPECT_LT(trials.jobsScheduled(), static_cast<std::int64_t>(run) * shape.jobs);
}

// Probes against the first run's completions, some allowed to end at the first later
// job, some of those only once half the jobs are placed: each answers as the full run
// does and leaves JobSequence as it does; the records are the full run's whenever the
// probe ran whole, and those of the jobs taken up to the bound when it had one; the runs
// after one that was not kept (or ended early) are whole runs again. Counts the probes
// that ended early and the jobs taken over through a swap of alike resources.
struct ProbeCounts
{
    std::int64_t stoppedLater = 0;
    std::int64_t swapped = 0;
};

ProbeCounts probeAgainstFullRuns(const ShopShape& shape)
{
    EngineFixture full;
    EngineFixture trial;
    EXPECT_TRUE(scheduleShop(full, shape));
    EXPECT_TRUE(scheduleShop(trial, shape));
    std::vector<std::int64_t> limits(static_cast<std::size_t>(full.state.JobCount) + 1, 0);
    for (int j = 1; j <= full.state.JobCount; ++j)
        limits[j] = static_cast<std::int64_t>(full.J(j).CompletionTime);
    WipTrialRuns trials(trial.state);

    int run = 0;
    for (const auto& step : inductionMoves(shape.seed, shape.jobs)) {
        moveInductions(step, full);
        moveInductions(step, trial);
        const bool a = RunActivityScheduling(full.state);
        bool fullKeeps = a;
        for (int j = 1; a && j <= full.state.JobCount; ++j)
            fullKeeps = fullKeeps && full.J(j).CompletionTime <= static_cast<double>(limits[j]);
        const bool mayStop = run % 3 != 2;
        const int placedThrough = run % 2 == 1 ? shape.jobs / 2 : 0;
        bool keeps = false;
        const bool b = run % 7 == 6 ? trials.run() : trials.probe(limits, mayStop, keeps, placedThrough);
        EXPECT_EQ(a, b) << "run " << run;
        if (run % 7 == 6 || !mayStop || !b) {
            expectSameRun(full, trial, run);
        } else {
            EXPECT_EQ(fullKeeps, keeps) << "run " << run;
            EXPECT_EQ(full.state.JobSequence, trial.state.JobSequence) << "run " << run;
            for (int p = 1; p <= placedThrough && p < static_cast<int>(full.state.JobSequence.size()); ++p) {
                const int j = full.state.JobSequence[p];
                EXPECT_EQ(full.J(j).CompletionTime, trial.J(j).CompletionTime)
                    << "run " << run << " job " << j;
                EXPECT_EQ(full.J(j).StartTime, trial.J(j).StartTime) << "run " << run << " job " << j;
            }
        }
        if (::testing::Test::HasFailure())
            break;
        ++run;
    }
    return ProbeCounts{trials.probesStoppedLater(), trials.jobsTakenOverSwapped()};
}

TEST_P(WipTrialRunsTest, ProbesAnswerAsTheFullRunAndTheRunsAfterThemStayWhole)
{
    probeAgainstFullRuns(GetParam());
}

TEST(WipTrialRuns, ProbesEndAtTheFirstLaterJobWhereTheRestCannotMatter)
{
    std::int64_t stopped = 0;
    for (unsigned seed = 1; seed <= 8; ++seed)
        stopped += probeAgainstFullRuns(ShopShape{seed, seed % 2 == 0, 40, 6}).stoppedLater;
    EXPECT_GT(stopped, 0);
}

// Shops of alike members: 6 to 12 resources in groups of 2 to 4.
ShopShape groupedShape(unsigned seed)
{
    ShopShape shape{seed, seed % 4 == 0, 20 + static_cast<int>(seed * 7 % 60), 0};
    shape.groupSize = 2 + static_cast<int>(seed % 3);
    shape.resources = shape.groupSize * (2 + static_cast<int>(seed / 3 % 3));
    return shape;
}

// Method 1's bisections on a shop of alike members, every probe against a whole run:
// the same answer and the same completions. Returns how many jobs were taken over from
// the last kept run with alike resources swapped.
std::int64_t bisectAgainstFullRuns(const ShopShape& shape)
{
    EngineFixture full;
    EngineFixture trial;
    EXPECT_TRUE(scheduleShop(full, shape));
    EXPECT_TRUE(scheduleShop(trial, shape));
    ProgramState& s = full.state;
    const auto whole = [](double t) { return static_cast<std::int64_t>(roundHalfEven(t)); };
    std::vector<std::int64_t> limits(static_cast<std::size_t>(s.JobCount) + 1, 0);
    std::vector<std::int64_t> accepted(limits.size(), 0);
    for (int j = 1; j <= s.JobCount; ++j) {
        limits[j] = whole(full.J(j).CompletionTime);
        accepted[j] = whole(full.J(j).InductionTime);
    }
    const std::vector<std::int64_t> starting = accepted;
    WipTrialRuns trials(trial.state);
    const int n = s.sequenceLength();
    for (int k = 2; k <= n; ++k) {
        const int job = s.JobSequence[k];
        std::int64_t lo = whole(full.J(job).InductionTime);
        std::int64_t hi = whole(full.J(job).CompletionTime);
        while (hi - lo > 9) {
            const std::int64_t mid = whole((static_cast<double>(hi) + static_cast<double>(lo)) / 2.0);
            for (int p = 1; p <= n; ++p) {
                const int j = s.JobSequence[p];
                const auto t = static_cast<double>(p < k ? accepted[j] : (p == k ? mid : starting[j]));
                full.J(j).InductionTime = t;
                trial.J(j).InductionTime = t;
            }
            const bool a = RunActivityScheduling(s);
            bool keeps = false;
            const bool b = trials.probe(limits, false, keeps);
            EXPECT_EQ(a, b) << "job " << job << " at " << mid;
            if (!a || !b)
                return trials.jobsTakenOverSwapped();
            bool later = false;
            for (int j = 1; j <= s.JobCount; ++j) {
                later = later || full.J(j).CompletionTime > static_cast<double>(limits[j]);
                EXPECT_EQ(full.J(j).CompletionTime, trial.J(j).CompletionTime)
                    << "job " << job << " at " << mid << ": job " << j;
            }
            EXPECT_EQ(!later, keeps) << "job " << job << " at " << mid;
            if (::testing::Test::HasFailure())
                return trials.jobsTakenOverSwapped();
            (later ? hi : lo) = mid;
        }
        accepted[job] = lo;
    }
    return trials.jobsTakenOverSwapped();
}

TEST(WipTrialRuns, BisectionsGoOnAsTheLastKeptRunWhereAlikeResourcesSwappedPlaces)
{
    std::int64_t swapped = 0;
    for (unsigned seed = 1; seed <= 16; ++seed)
        swapped += bisectAgainstFullRuns(groupedShape(seed));
    EXPECT_GT(swapped, 0);
}

std::vector<ShopShape> shopShapes()
{
    std::vector<ShopShape> shapes;
    for (unsigned seed = 1; seed <= 200; ++seed)
        shapes.push_back(ShopShape{seed, seed % 4 == 0, 20 + static_cast<int>(seed * 7 % 70),
                                   2 + static_cast<int>(seed * 5 % 14)});
    for (unsigned seed = 201; seed <= 260; ++seed)
        shapes.push_back(groupedShape(seed));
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
