// Method 1 of work-in-process reduction makes the decisions and leaves the schedule of
// its plain form, which re-runs the whole engine for every probe and looks at every
// completion: the same accepted inductions, the same final schedule and JobSequence,
// and the same failures, over random shops with groups, setups, changeovers, batches,
// late releases, urgent jobs, off time, calendars that close for good and both dispatch
// modes.
#include "EngineFixture.h"
#include "RandomShop.h"
#include "common/Values.h"
#include "engine/RunControl.h"
#include "engine/RunScratch.h"
#include "engine/WipReduction.h"
#include "engine/WipTrialRuns.h"
#include "measures/ScheduleMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::int64_t whole(double t)
{
    return static_cast<std::int64_t>(roundHalfEven(t));
}

// Method 1 step by step, every probe a whole RunActivityScheduling.
bool plainMethod1(ProgramState& s)
{
    const auto size = static_cast<std::size_t>(s.JobCount) + 1;
    std::vector<std::int64_t> starting(size, 0), baseline(size, 0);
    for (int j = 1; j <= s.JobCount; ++j) {
        starting[j] = whole(s.JobRecords[j].InductionTime);
        baseline[j] = whole(s.JobRecords[j].CompletionTime);
    }
    std::vector<std::int64_t> accepted = starting;
    const int n = s.sequenceLength();
    for (int k = 2; k <= n; ++k) {
        const int job = s.JobSequence[k];
        std::int64_t lo = whole(s.JobRecords[job].InductionTime);
        std::int64_t hi = whole(s.JobRecords[job].CompletionTime);
        while (hi - lo > 9) {
            const std::int64_t mid = whole((static_cast<double>(hi) + static_cast<double>(lo)) / 2.0);
            for (int p = 1; p <= n; ++p) {
                const int j = s.JobSequence[p];
                s.JobRecords[j].InductionTime =
                    static_cast<double>(p < k ? accepted[j] : (p == k ? mid : starting[j]));
            }
            if (!RunActivityScheduling(s))
                return false;
            bool later = false;
            for (int j = 1; j <= s.JobCount; ++j)
                later = later || s.JobRecords[j].CompletionTime > static_cast<double>(baseline[j]);
            (later ? hi : lo) = mid;
        }
        accepted[job] = lo;
    }
    for (int j = 1; j <= s.JobCount; ++j)
        s.JobRecords[j].InductionTime = static_cast<double>(accepted[j]);
    RunScratch& scratch = Scratch(s);
    scratch.FinalRunInProgress = TruthTrue;
    scratch.RecordMode = TruthTrue;
    const bool ok = RunActivityScheduling(s);
    scratch.FinalRunInProgress = TruthFalse;
    scratch.RecordMode = TruthFalse;
    if (!ok)
        return false;
    for (int j = 1; j <= s.JobCount; ++j) {
        JobRecord& jr = s.JobRecords[j];
        jr.InitialInductionTime = jr.InductionTime;
        jr.InductionTime = static_cast<double>(starting[j]);
    }
    ComputeScheduleMeasures(s);
    return true;
}

// A shop whose closing calendars close this long after the last work of its schedule
// would end on them if they never closed: delayed work can then find no time left.
constexpr std::int64_t ClosesAfterWork = 30;

void prepare(EngineFixture& f, ShopShape shape)
{
    if (shape.closesAt > 0) {
        EngineFixture open;
        shape.closesAt = 999999000;
        buildShop(open, shape);
        Scratch(open.state)
            .CandidateResources.assign(static_cast<std::size_t>(open.state.ResourceCount) + 1, 0);
        CheckLateReleases(open.state);
        RunActivityScheduling(open.state);
        std::int64_t last = 0;
        for (int j = 1; j <= open.state.JobCount; ++j)
            last = std::max(last, static_cast<std::int64_t>(open.J(j).CompletionTime));
        shape.closesAt = last + ClosesAfterWork;
    }
    f.state.ScheduleAvailable = toTruth(scheduleShop(f, shape));
}

void expectSameSchedule(const EngineFixture& plain, const EngineFixture& fast)
{
    ASSERT_EQ(plain.state.JobSequence, fast.state.JobSequence);
    EXPECT_EQ(plain.state.Makespan, fast.state.Makespan);
    EXPECT_EQ(plain.state.TotalFlowTime, fast.state.TotalFlowTime);
    for (int j = 1; j <= plain.state.JobCount; ++j) {
        const JobRecord& a = plain.state.JobRecords[j];
        const JobRecord& b = fast.state.JobRecords[j];
        ASSERT_EQ(a.InitialInductionTime, b.InitialInductionTime) << "job " << j;
        ASSERT_EQ(a.InductionTime, b.InductionTime) << "job " << j;
        ASSERT_EQ(a.CompletionTime, b.CompletionTime) << "job " << j;
        ASSERT_EQ(a.StartTime, b.StartTime) << "job " << j;
        ASSERT_EQ(a.JobWIP, b.JobWIP) << "job " << j;
        for (int k = 1; k <= a.OpCount; ++k) {
            ASSERT_EQ(a.Ops[k].SetupStart, b.Ops[k].SetupStart) << "job " << j << " op " << k;
            ASSERT_EQ(a.Ops[k].SetupEnd, b.Ops[k].SetupEnd) << "job " << j << " op " << k;
            ASSERT_EQ(a.Ops[k].OpStart, b.Ops[k].OpStart) << "job " << j << " op " << k;
            ASSERT_EQ(a.Ops[k].OpFinish, b.Ops[k].OpFinish) << "job " << j << " op " << k;
        }
    }
}

class WipMethod1Agreement : public ::testing::TestWithParam<ShopShape>
{
};

TEST_P(WipMethod1Agreement, SameDecisionsAndScheduleAsTheWholeRunPerProbe)
{
    const ShopShape shape = GetParam();
    EngineFixture plain;
    EngineFixture fast;
    prepare(plain, shape);
    prepare(fast, shape);
    if (!isTrue(plain.state.ScheduleAvailable))
        GTEST_SKIP() << "the shop cannot be scheduled at all";
    const bool a = plainMethod1(plain.state);
    const bool b = ReduceWIPMethod1(fast.state);
    ASSERT_EQ(a, b);
    if (!a) {
        // The same probe failed on the same job and operation, from the same inductions.
        EXPECT_EQ(Scratch(plain.state).FailedJob, Scratch(fast.state).FailedJob);
        EXPECT_EQ(Scratch(plain.state).FailedOperation, Scratch(fast.state).FailedOperation);
        for (int j = 1; j <= plain.state.JobCount; ++j)
            EXPECT_EQ(plain.J(j).InductionTime, fast.J(j).InductionTime) << "job " << j;
        return;
    }
    expectSameSchedule(plain, fast);
}

// Shops of 20 to 89 jobs; every fourth strictly in sequence; every third with resources
// whose calendar closes for good soon after the work ends. Then shops of groups of 2 to 4
// alike members (some with a member on vacation, requirements naming one member, ties
// and changeovers), whose probes go on as the last kept run with members swapped.
std::vector<ShopShape> shopShapes()
{
    std::vector<ShopShape> shapes;
    for (unsigned seed = 1; seed <= 48; ++seed) {
        ShopShape shape{seed, seed % 4 == 0, 20 + static_cast<int>(seed * 7 % 70),
                        2 + static_cast<int>(seed * 5 % 14)};
        shape.closesAt = seed % 3 == 0 ? 1 : 0;
        shapes.push_back(shape);
    }
    for (unsigned seed = 101; seed <= 148; ++seed) {
        ShopShape shape{seed, seed % 4 == 0, 20 + static_cast<int>(seed * 7 % 60), 0};
        shape.groupSize = 2 + static_cast<int>(seed % 3);
        shape.resources = shape.groupSize * (2 + static_cast<int>(seed / 3 % 3));
        shape.closesAt = seed % 5 == 0 ? 1 : 0;
        shapes.push_back(shape);
    }
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(Shops, WipMethod1Agreement, ::testing::ValuesIn(shopShapes()),
                         [](const ::testing::TestParamInfo<ShopShape>& info) {
                             return "seed" + std::to_string(info.param.seed);
                         });

} // namespace
