// Re-scheduling after Gantt edits: a dragged job takes the place its new start implies,
// the jobs ahead are held at their starts for the re-run and released afterwards; an
// operation drag records an earliest start only; undo restores the inductions of
// before the edit and keeps the new sequence.
#include "engine/GanttEdit.h"
#include "EngineFixture.h"
#include "engine/RunControl.h"

#include <gtest/gtest.h>

namespace {

// A, B and C of 1000 seconds each on one machine, scheduled in that order: they start
// at 0, 1000 and 2000.
struct ThreeJobs : EngineFixture
{
    int a = 0, b = 0, c = 0;

    explicit ThreeJobs(double inductionA = 1.0)
    {
        const int r = resource();
        for (int* j : {&a, &b, &c}) {
            *j = job(1);
            op(*j, {0, 1000, {r}});
        }
        J(a).InductionTime = inductionA;
        EXPECT_TRUE(RunScheduling(state));
        ui.windowCalls.clear();
        ui.shownWindows.clear();
        // The chart clears the schedule flag before it hands a drag on.
        state.ScheduleAvailable = TruthFalse;
    }

    std::vector<int> sequence() const { return {state.JobSequence.begin() + 1, state.JobSequence.end()}; }
    std::vector<double> starts() { return {J(a).StartTime, J(b).StartTime, J(c).StartTime}; }
};

const QStringList ChartRedraw0{"frmJobsChart.CopyJobSeq(0)", "frmJobsChart.UpdateJobOpnList(0)",
                               "frmJobsChart.DrawGanttChart(0)"};

TEST(MoveJobInSequence, ADraggedJobTakesThePlaceItsNewStartImplies)
{
    struct Case
    {
        const char* name;
        int pos;
        std::int64_t shift;
        std::vector<int> order; // by the letters' job numbers 1, 2, 3
    };
    const Case cases[] = {
        {"C earlier to 500, before B", 3, -1500, {1, 3, 2}},
        {"A later to 1500, between B and C", 1, 1500, {2, 1, 3}},
        {"B later to 1500, still before C", 2, 500, {1, 2, 3}},
        {"C to the front", 3, -5000, {3, 1, 2}},
        {"A past the end", 1, 9000, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeJobs shop;
        ASSERT_EQ(shop.starts(), (std::vector<double>{0, 1000, 2000}));
        ASSERT_EQ(MoveJobInSequence(shop.state, c.pos, c.shift), SequenceMove::Rescheduled);
        EXPECT_EQ(shop.sequence(), c.order);
        // The re-run scheduled the jobs in the new order, one after another.
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(shop.J(c.order[p - 1]).StartTime, 1000.0 * (p - 1));
        EXPECT_EQ(shop.state.ScheduleAvailable, TruthTrue);
        EXPECT_EQ(shop.state.DragUndoAvailable, TruthTrue);
        EXPECT_EQ(Scratch(shop.state).RecordMode, TruthFalse);
        EXPECT_TRUE(shop.state.ProductionPlanTable.isEmpty());
        EXPECT_EQ(shop.ui.windowCalls.mid(1), ChartRedraw0);
        EXPECT_EQ(shop.ui.windowCalls.value(0), QStringLiteral("frmFileInput.RefreshJobGrid(0)"));
        EXPECT_EQ(shop.ui.shownWindows, QStringList{QStringLiteral("frmJobsChart")});
        // Jobs held ahead are released again.
        for (const int j : {shop.a, shop.b, shop.c})
            EXPECT_EQ(shop.J(j).InductionTime, 1.0);
    }
}

TEST(MoveJobInSequence, ADropInTheJobsOwnPlaceChangesNothing)
{
    ThreeJobs shop;
    // B to 900: still after A, so its place is its own.
    EXPECT_EQ(MoveJobInSequence(shop.state, 2, -100), SequenceMove::Unchanged);
    EXPECT_EQ(shop.sequence(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shop.state.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(shop.state.DragUndoAvailable, TruthFalse);
    EXPECT_TRUE(shop.ui.windowCalls.isEmpty());
    EXPECT_EQ(MoveJobInSequence(shop.state, 4, 100), SequenceMove::Unchanged);
    EXPECT_EQ(MoveJobInSequence(shop.state, 0, 100), SequenceMove::Unchanged);
}

TEST(MoveJobInSequence, KeepsASnapshotThatUndoRestoresWithoutTheOldSequence)
{
    // A enters at 500, so the others follow at 1500 and 2500.
    ThreeJobs shop(500.0);
    ASSERT_EQ(shop.starts(), (std::vector<double>{499, 1499, 2499}));
    const double completionC = shop.J(shop.c).CompletionTime;

    // C to 1000, before B: A is held at its start for the re-run.
    ASSERT_EQ(MoveJobInSequence(shop.state, 3, -1499), SequenceMove::Rescheduled);
    EXPECT_EQ(shop.sequence(), (std::vector<int>{1, 3, 2}));
    // A was held at its start (499), one second before its induction.
    EXPECT_EQ(shop.J(shop.c).StartTime, 1498.0);
    EXPECT_EQ(shop.J(shop.a).InductionTime, 1.0); // released after the run
    EXPECT_EQ(shop.state.PreviousInductionTimes, (std::vector<std::int64_t>{0, 500, 1, 1}));
    EXPECT_EQ(shop.state.SavedInductionTimes, (std::vector<std::int64_t>{0, 499, 1, 1}));
    EXPECT_DOUBLE_EQ(shop.state.LastCompletionDates[shop.c],
                     shop.state.ScheduleStart + completionC / 86400.0);

    shop.ui.windowCalls.clear();
    shop.state.ScheduleAvailable = TruthFalse;
    ASSERT_TRUE(UndoJobMove(shop.state, 0));
    // The undone schedule is complete again.
    EXPECT_EQ(shop.state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(shop.J(shop.a).InductionTime, 500.0);
    EXPECT_EQ(shop.state.SavedInductionTimes, (std::vector<std::int64_t>{0, 500, 1, 1}));
    EXPECT_EQ(shop.sequence(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(shop.J(shop.c).StartTime, 1499.0);
    EXPECT_EQ(shop.J(shop.a).StartTime, 499.0);
    EXPECT_EQ(shop.state.DragUndoAvailable, TruthFalse);
    EXPECT_EQ(shop.ui.windowCalls, ChartRedraw0);

    // One level only.
    EXPECT_FALSE(UndoJobMove(shop.state, 0));
}

TEST(MoveJobInSequence, ReleasesExactlyTheHeldJobsWhenTheDispatchRuleReorders)
{
    EngineFixture f;
    const int r = f.resource();
    // J1 is released late and entered later still; J3 is held back by an induction
    // of its own.
    const int j1 = f.job(1, 3000);
    f.op(j1, {0, 100, {r}});
    const int j2 = f.job(1);
    f.op(j2, {0, 100, {r}});
    const int j3 = f.job(1);
    f.op(j3, {0, 100, {r}});
    f.J(j1).InductionTime = 3500.0;
    f.J(j3).InductionTime = 200.0;
    ASSERT_TRUE(InitJobInfo(f.state));
    f.prepare();
    Scratch(f.state).UseDispatchRule = TruthFalse;
    ASSERT_TRUE(RunActivityScheduling(f.state));
    ASSERT_EQ(f.J(j2).StartTime, 3599.0);
    ASSERT_EQ(f.J(j3).StartTime, 3699.0);

    // J3 dragged to 3550, before J2: J1 is held, and the dispatch rule, now on, takes
    // J3 and J2 ahead of the late J1.
    Scratch(f.state).UseDispatchRule = TruthTrue;
    ASSERT_EQ(MoveJobInSequence(f.state, 3, -149), SequenceMove::Rescheduled);
    EXPECT_EQ(f.state.JobSequence, (std::vector<int>{0, j3, j2, j1}));
    EXPECT_EQ(f.J(j1).InductionTime, 3000.0);
    EXPECT_EQ(f.J(j3).InductionTime, 200.0);
}

// The re-runs after a drag and after its undo are definitive: a held order released
// late keeps its setup just before its processing, where the Schedule run put it,
// not on the first morning when its idle machine was free.
TEST(MoveJobInSequence, AHeldLateOrderKeepsItsSetupInFrontOfItsProcessing)
{
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "drag, then undo" : "drag");
        EngineFixture f;
        const int saw = f.resource();
        const int mill = f.resource();
        // B's setup may start before any unit is ready; C and D follow on the saw.
        const int b = f.job(1, 5000);
        f.op(b, {300, 100, {mill}});
        const int c = f.job(1, 6000);
        f.op(c, {0, 1000, {saw}});
        const int d = f.job(1, 6500);
        f.op(d, {0, 1000, {saw}});
        ASSERT_TRUE(RunScheduling(f.state));
        const std::int64_t opStart = f.O(b, 1).OpStart;
        const double start = f.J(b).StartTime;
        ASSERT_EQ(f.O(b, 1).SetupEnd, opStart - 1);
        ASSERT_EQ(std::vector<int>(f.state.JobSequence.begin() + 1, f.state.JobSequence.end()),
                  (std::vector<int>{b, c, d}));

        // D before C: B, ahead of both places, is held.
        ASSERT_EQ(MoveJobInSequence(f.state, 3, -1200), SequenceMove::Rescheduled);
        if (undo) {
            ASSERT_TRUE(UndoJobMove(f.state, 0));
        }
        EXPECT_EQ(f.O(b, 1).OpStart, opStart);
        EXPECT_EQ(f.O(b, 1).SetupEnd, opStart - 1);
        EXPECT_EQ(f.J(b).StartTime, start);
        EXPECT_EQ(f.tasks(mill).front().finish, opStart - 1);
        EXPECT_EQ(Scratch(f.state).RecordMode, TruthFalse);
        EXPECT_EQ(Scratch(f.state).FinalRunInProgress, TruthFalse);
        EXPECT_TRUE(f.state.ProductionPlanTable.isEmpty());
    }
}

TEST(MoveOperation, RecordsTheEarliestStartOfTheTasksFirstRowWithoutARun)
{
    ThreeJobs shop;
    const int second = shop.op(shop.b, {0, 50, {1}});
    shop.O(shop.b, second).SetupStart = 4000;
    const std::int64_t opStart = shop.O(shop.b, 1).OpStart;

    ASSERT_TRUE(MoveOperation(shop.state, 2, second, 3600));
    EXPECT_EQ(shop.O(shop.b, second).ESTime, 7600);
    EXPECT_EQ(shop.O(shop.b, 1).OpStart, opStart);
    EXPECT_EQ(shop.state.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(shop.state.DragUndoAvailable, TruthTrue);
    EXPECT_EQ(shop.ui.windowCalls,
              (QStringList{"frmJobsChart.CopyJobSeq(0)", "frmJobsChart.UpdateJobOpnList(2)",
                           "frmJobsChart.DrawGanttChart(0)"}));
}

TEST(MoveOperation, ASecondRowOfOneTaskNumberChangesNothing)
{
    ThreeJobs shop;
    const int second = shop.op(shop.b, {0, 50, {1}});
    shop.O(shop.b, second).TaskNum = shop.O(shop.b, 1).TaskNum;
    const std::int64_t es = shop.O(shop.b, 1).ESTime;
    EXPECT_FALSE(MoveOperation(shop.state, 2, second, 3600));
    EXPECT_EQ(shop.O(shop.b, 1).ESTime, es);
    EXPECT_EQ(shop.O(shop.b, second).ESTime, es);
    EXPECT_EQ(shop.state.DragUndoAvailable, TruthFalse);
    EXPECT_FALSE(MoveOperation(shop.state, 2, 9, 3600));
}

} // namespace
