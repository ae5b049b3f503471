// Golden schedules: each case schedules a shop through the Schedule command and compares
// the text dump of the schedule with its expected file. A case that stands for a
// feature also runs its shop without the feature and proves the feature changed the
// schedule, so that a case can never pass by leaving its feature unused.
#include "GoldenFiles.h"
#include "GoldenRun.h"
#include "support/GoldenDump.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace {

using Exercised = void (*)(const ProgramState& with, const ProgramState& without);

struct GoldenCase
{
    const char* name;
    GoldenShop shop;
    const char* feature; // script on top of the small shop, "" for none
    GoldenStep step;
    Exercised exercised; // nullptr: the case stands for no single feature
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

const OperationRecord& opOf(const ProgramState& s, int j, int o)
{
    return s.JobRecords[std::size_t(j)].Ops[std::size_t(o)];
}

// An operation in transfer batches hands its first batch on before its last is done.
void batchesHandedOn(const ProgramState& with, const ProgramState&)
{
    int handedOn = 0;
    for (int j = 1; j <= with.JobCount; ++j)
        for (int o = 1; o < with.JobRecords[std::size_t(j)].OpCount; ++o) {
            const OperationRecord& op = opOf(with, j, o);
            if (op.BatchType != 0 && op.BatchSize > 1 && opOf(with, j, o + 1).OpStart < op.OpFinish)
                ++handedOn;
        }
    EXPECT_GT(handedOn, 0);
}

// Some setup from the matrix takes another time than the setup of the routing.
void setupTimesFromMatrix(const ProgramState& with, const ProgramState& without)
{
    int changed = 0;
    for (int j = 1; j <= with.JobCount; ++j) {
        ASSERT_EQ(with.JobRecords[std::size_t(j)].JobID, without.JobRecords[std::size_t(j)].JobID);
        for (int o = 1; o <= with.JobRecords[std::size_t(j)].OpCount; ++o) {
            const OperationRecord& a = opOf(with, j, o);
            const OperationRecord& b = opOf(without, j, o);
            if (a.SetupMatrixIndex > 0 && a.SetupEnd - a.SetupStart != b.SetupEnd - b.SetupStart)
                ++changed;
        }
    }
    EXPECT_GT(changed, 0);
}

// The part numbers' due windows each got a lathe of their own, and the jobs enter the
// schedule window by window.
void campaignsFormed(const ProgramState& with, const ProgramState& without)
{
    std::set<int> lathes;
    int windows = 0;
    for (int i = 1; i <= with.SplitCollectionsByDueTime[0]; ++i) {
        const PartCollectionRecord& w =
            with.SplitPartCollections[std::size_t(with.SplitCollectionsByDueTime[i])];
        if (w.SetupResource > 0) {
            ++windows;
            lathes.insert(w.SetupResource);
        }
    }
    EXPECT_GE(windows, 3);
    EXPECT_EQ(lathes.size(), 2u);
    EXPECT_NE(with.JobSequence, without.JobSequence);
}

int resourceIndex(const ProgramState& s, const QString& id)
{
    for (int r = 1; r <= s.ResourceCount; ++r)
        if (s.ResourceRecords[std::size_t(r)].ResID == id)
            return r;
    return 0;
}

// The shop's periods were read, and only the activated worker pattern took its fitter
// off the day-shift calendar.
void exceptionsApplied(const ProgramState& with, const ProgramState& without)
{
    EXPECT_EQ(with.ExceptionPatterns[0].periodCount(), 2);
    const int roth = resourceIndex(with, QStringLiteral("W-ROTH"));
    const int sato = resourceIndex(with, QStringLiteral("W-SATO"));
    ASSERT_GT(roth, 0);
    ASSERT_GT(sato, 0);
    EXPECT_NE(with.ResourceRecords[std::size_t(roth)].CalBreakpoints,
              with.ResourceRecords[std::size_t(sato)].CalBreakpoints);
    EXPECT_EQ(without.ResourceRecords[std::size_t(roth)].CalBreakpoints,
              without.ResourceRecords[std::size_t(sato)].CalBreakpoints);
}

// Some job now enters the floor later than the plain schedule let it.
void inductionsMovedLater(const ProgramState& with, const ProgramState& without)
{
    int later = 0;
    for (int j = 1; j <= with.JobCount; ++j)
        if (with.JobRecords[std::size_t(j)].InitialInductionTime >
            without.JobRecords[std::size_t(j)].InitialInductionTime)
            ++later;
    EXPECT_GT(later, 0);
}

// The base jobs were repeated over the cycles, and their quantities come from the
// demand rates, not from the work orders.
void quantitiesLeveled(const ProgramState& with, const ProgramState& without)
{
    EXPECT_GT(int(with.JobRecords.size()) - 1, with.JobCount);
    EXPECT_GT(with.ProdInterval, 0.0f);
    int changed = 0;
    for (int j = 1; j <= with.JobCount; ++j)
        if (with.JobRecords[std::size_t(j)].QtyUnits != without.JobRecords[std::size_t(j)].QtyUnits)
            ++changed;
    EXPECT_GT(changed, 0);
}

const GoldenCase Cases[] = {
    {"demo_shop", GoldenShop::Demo, "", GoldenStep::None, nullptr},
    {"generated_shop", GoldenShop::Generated, "", GoldenStep::None, nullptr},
    {"transfer_batches", GoldenShop::Small, "transfer_batches", GoldenStep::None, batchesHandedOn},
    {"setup_matrix", GoldenShop::Small, "setup_matrix", GoldenStep::None, setupTimesFromMatrix},
    {"campaigns", GoldenShop::Small, "campaigns", GoldenStep::None, campaignsFormed},
    {"calendar_exceptions", GoldenShop::Small, "calendar_exceptions", GoldenStep::None, exceptionsApplied},
    {"wip_method_1", GoldenShop::Small, "", GoldenStep::ReduceWip, inductionsMovedLater},
    {"wip_method_2", GoldenShop::Small, "wip_method_2", GoldenStep::ReduceWip, inductionsMovedLater},
    {"production_leveling", GoldenShop::Small, "production_leveling", GoldenStep::Leveling,
     quantitiesLeveled},
};

class GoldenSchedule : public ::testing::TestWithParam<GoldenCase>
{
protected:
    // The case's run, or without its feature: the shop alone and no step after the command.
    static void schedule(GoldenRun& run, const GoldenCase& c, bool withFeature)
    {
        const QString feature = withFeature ? QString::fromLatin1(c.feature) : QString();
        ASSERT_TRUE(run.load(c.shop, feature)) << messages(run);
        ASSERT_TRUE(run.schedule(withFeature ? c.step : GoldenStep::None)) << messages(run);
        EXPECT_TRUE(run.ui.messages.empty()) << messages(run);
        ASSERT_GT(run.s.JobCount, 0);
    }
    static std::string messages(const GoldenRun& run)
    {
        return run.ui.messageTexts().join(u'|').toStdString();
    }
};

TEST_P(GoldenSchedule, MatchesItsExpectedDump)
{
    const GoldenCase& c = GetParam();
    GoldenRun with;
    schedule(with, c, true);
    if (HasFatalFailure())
        return;
    const QString actual = dumpSchedule(with.s);

    if (c.exercised) {
        GoldenRun without;
        schedule(without, c, false);
        if (HasFatalFailure())
            return;
        EXPECT_NE(dumpSchedule(without.s), actual) << "the feature left the schedule as it was";
        ASSERT_EQ(without.s.JobCount, with.s.JobCount);
        c.exercised(with.s, without.s);
    }

    const QString name = QString::fromLatin1(c.name);
    if (rewriteGoldenRequested()) {
        ASSERT_TRUE(writeGoldenCase(name, actual)) << goldenCasePath(name).toStdString();
        return;
    }
    const std::optional<QString> expected = readGoldenCase(name);
    ASSERT_TRUE(expected) << "no expected file " << goldenCasePath(name).toStdString()
                          << "; write it on purpose with golden_tests --rewrite-golden";
    EXPECT_TRUE(*expected == actual) << firstDifferences(*expected, actual).toStdString();
}

// No operation and no order is reported done before its last piece: an operation ends
// with its latest piece, whichever resource took it and in whatever order the pieces
// were placed, and an order with its latest operation.
TEST_P(GoldenSchedule, EveryOperationEndsWithItsLastPiece)
{
    GoldenRun run;
    schedule(run, GetParam(), true);
    if (HasFatalFailure())
        return;
    const ProgramState& s = run.s;
    int pieces = 0;
    for (int r = 1; r <= s.ResourceCount; ++r) {
        const ResourceRecord& res = s.ResourceRecords[std::size_t(r)];
        for (int t = 1; t <= res.taskCount(); ++t) {
            const JobRecord& job = s.JobRecords[std::size_t(res.TaskJob[t])];
            const OperationRecord& op = job.Ops[std::size_t(res.TaskOp[t])];
            if (res.TaskKind[t] != TaskKindProcessing || op.CycleTime < 1)
                continue;
            ++pieces;
            const std::int64_t finish = res.TaskFinish[t];
            EXPECT_GE(op.OpFinish, finish)
                << job.JobID.toStdString() << " " << op.TaskNum << " on " << res.ResID.toStdString();
            EXPECT_GE(job.CompletionTime, double(finish)) << job.JobID.toStdString();
        }
    }
    EXPECT_GT(pieces, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenSchedule, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FirstDifferences, ShowsTheFirstStretchThatDiffersWithItsContext)
{
    const QString expected = QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\n");
    const struct
    {
        const char* actual;
        const char* diff;
    } cases[] = {
        {"a\nb\nc\nD\ne\nf\ng\nH\n", "@@ -1,7 +1,7 @@\n a\n b\n c\n-d\n+D\n e\n f\n g"},
        {"a\nb\nc\nd\nX\ne\nf\ng\nh\n", "@@ -2,6 +2,7 @@\n b\n c\n d\n+X\n e\n f\n g"},
        {"a\nb\n", "@@ -1,9 +1,3 @@\n a\n b\n-c\n-d\n-e\n-f\n-g\n-h\n "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstDifferences(expected, QString::fromLatin1(c.actual)).toStdString(),
                  std::string("--- expected\n+++ actual\n") + c.diff);
    EXPECT_TRUE(firstDifferences(expected, expected).isEmpty());
}

} // namespace
