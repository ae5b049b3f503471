// Re-scheduling after Gantt edits: a dragged job takes the place its new start implies,
// the jobs ahead are held at their starts for the re-run and released afterwards; an
// operation drag records an earliest start only; undo gives back the schedule of before
// the edit.
#include "engine/GanttEdit.h"
#include "EngineFixture.h"
#include "engine/RunControl.h"
#include "measures/ScheduleMeasures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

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

TEST(MoveJobInSequence, KeepsASnapshotThatUndoRestores)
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
    // The inductions the schedule before the drag was made with, and those in force.
    EXPECT_EQ(shop.state.PreviousInductionTimes, (std::vector<std::int64_t>{0, 500, 1, 1}));
    EXPECT_EQ(shop.state.SavedInductionTimes, (std::vector<std::int64_t>{0, 500, 1, 1}));
    EXPECT_EQ(
        std::vector<int>(shop.state.PreviousJobSequence.begin() + 1, shop.state.PreviousJobSequence.end()),
        (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(shop.state.LastCompletionDates[shop.c],
                     shop.state.ScheduleStart + completionC / 86400.0);

    shop.ui.windowCalls.clear();
    shop.state.ScheduleAvailable = TruthFalse;
    ASSERT_TRUE(UndoJobMove(shop.state, 0));
    // The undone schedule is complete again, in the order of before the drag.
    EXPECT_EQ(shop.state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(shop.J(shop.a).InductionTime, 500.0);
    EXPECT_EQ(shop.sequence(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shop.starts(), (std::vector<double>{499, 1499, 2499}));
    EXPECT_EQ(shop.state.DragUndoAvailable, TruthFalse);
    EXPECT_EQ(shop.ui.windowCalls, ChartRedraw0);

    // One level only.
    EXPECT_FALSE(UndoJobMove(shop.state, 0));
}

// Every time of a schedule: the sequence, each job's induction, start and completion
// with its operations' earliest starts, setups and runs, and each resource's tasks. One
// line per job and resource, so that a difference names it.
std::vector<std::string> timesOf(EngineFixture& f)
{
    const ProgramState& s = f.state;
    std::string sequence = "sequence";
    for (std::size_t p = 1; p < s.JobSequence.size(); ++p)
        sequence += ' ' + std::to_string(s.JobSequence[p]);
    std::vector<std::string> lines{sequence};
    for (int j = 1; s.validJob(j); ++j) {
        const JobRecord& jr = s.JobRecords[j];
        std::string line = "J" + std::to_string(j) + " induction " + std::to_string(jr.InductionTime) +
                           " start " + std::to_string(jr.StartTime) + " completion " +
                           std::to_string(jr.CompletionTime);
        for (int k = 1; k <= jr.opUpper(); ++k) {
            const OperationRecord& o = jr.Ops[k];
            line += " | es " + std::to_string(o.ESTime) + " setup " + std::to_string(o.SetupStart) + ".." +
                    std::to_string(o.SetupEnd) + " run " + std::to_string(o.OpStart) + ".." +
                    std::to_string(o.OpFinish);
        }
        lines.push_back(line);
    }
    for (int r = 1; r <= s.ResourceCount; ++r) {
        std::string line = "R" + std::to_string(r);
        for (const EngineFixture::Task& t : f.tasks(r))
            line += " | J" + std::to_string(t.job) + "/" + std::to_string(t.op) + " kind " +
                    std::to_string(t.kind) + " " + std::to_string(t.start) + ".." + std::to_string(t.finish);
        lines.push_back(line);
    }
    return lines;
}

// A saw and a mill; A, B and C go over the saw and then the mill, D only over the mill,
// with setups on both. Scheduled as the Schedule command runs: recorded and definitive.
// With `lateD` D is released late, so that the run takes the jobs by the dispatch rule.
struct TwoMachines : EngineFixture
{
    int a = 0, b = 0, c = 0, d = 0;

    explicit TwoMachines(bool lateD)
    {
        const int saw = resource();
        const int mill = resource();
        a = job(2);
        op(a, {100, 300, {saw}});
        op(a, {50, 200, {mill}});
        b = job(1);
        op(b, {0, 400, {saw}});
        op(b, {200, 200, {mill}});
        c = job(2);
        op(c, {0, 250, {saw}});
        op(c, {0, 300, {mill}});
        d = job(1, lateD ? 900 : 1);
        op(d, {150, 400, {mill}});
        state.CommitInProgress = TruthTrue;
        EXPECT_TRUE(RunScheduling(state));
        state.CommitInProgress = TruthFalse;
        EXPECT_EQ(Scratch(state).UseDispatchRule, toTruth(lateD));
        state.ScheduleAvailable = TruthFalse;
    }

    // The shift that drags the job at `pos` to start one second before `job` does.
    std::int64_t justBefore(int pos, int job)
    {
        return std::int64_t(J(job).StartTime - J(state.JobSequence[pos]).StartTime) - 1;
    }
    int positionOf(int job) const
    {
        const auto at = std::find(state.JobSequence.begin() + 1, state.JobSequence.end(), job);
        return int(at - state.JobSequence.begin());
    }
};

// The undo of a job drag gives back every time of the schedule before it, the sequence
// and the average work in process; the re-runs record nothing.
TEST(UndoJobMove, GivesBackTheScheduleOfBeforeTheDrag)
{
    for (const bool lateD : {false, true}) {
        for (const char dragged : {'a', 'c', 'd'}) {
            SCOPED_TRACE(std::string(lateD ? "dispatch rule, " : "in sequence, ") + dragged);
            TwoMachines shop(lateD);
            const int job = dragged == 'a' ? shop.a : dragged == 'c' ? shop.c : shop.d;
            const int pos = shop.positionOf(job);
            // A to the end, C before B (A held), D to the front.
            const std::int64_t shift = dragged == 'a'   ? 100000
                                       : dragged == 'c' ? shop.justBefore(pos, shop.b)
                                                        : -100000;
            ComputeAverageWIP(shop.state);
            const float wip = shop.state.AvePieceInv;
            const std::vector<std::string> before = timesOf(shop);

            ASSERT_EQ(MoveJobInSequence(shop.state, pos, shift), SequenceMove::Rescheduled);
            ASSERT_NE(timesOf(shop), before);
            EXPECT_EQ(shop.state.LastAvePieceInv, wip);
            shop.state.ScheduleAvailable = TruthFalse;
            ASSERT_TRUE(UndoJobMove(shop.state, 0));
            EXPECT_EQ(timesOf(shop), before);
            // Its work in process is measured as the Schedule run measured it.
            ComputeAverageWIP(shop.state);
            EXPECT_EQ(shop.state.AvePieceInv, wip);
            EXPECT_EQ(shop.state.ScheduleAvailable, TruthTrue);
            EXPECT_EQ(shop.state.DragUndoAvailable, TruthFalse);
            EXPECT_EQ(Scratch(shop.state).RecordMode, TruthFalse);
            EXPECT_EQ(Scratch(shop.state).FinalRunInProgress, TruthFalse);
            EXPECT_TRUE(shop.state.ProductionPlanTable.isEmpty());
        }
    }
}

// One level: after two drags the undo gives back the schedule of the first.
TEST(UndoJobMove, TakesBackOnlyTheLastOfTwoDrags)
{
    TwoMachines shop(false);
    ASSERT_EQ(MoveJobInSequence(shop.state, shop.positionOf(shop.d), -100000), SequenceMove::Rescheduled);
    const std::vector<std::string> afterFirst = timesOf(shop);
    const int pos = shop.positionOf(shop.c);
    ASSERT_EQ(MoveJobInSequence(shop.state, pos, shop.justBefore(pos, shop.b)), SequenceMove::Rescheduled);
    ASSERT_NE(timesOf(shop), afterFirst);
    ASSERT_TRUE(UndoJobMove(shop.state, 0));
    EXPECT_EQ(timesOf(shop), afterFirst);
    EXPECT_FALSE(UndoJobMove(shop.state, 0));
    EXPECT_EQ(timesOf(shop), afterFirst);
}

// The undo of an operation drag gives its earliest start back and schedules as before.
TEST(UndoJobMove, GivesBackTheEarliestStartOfADraggedOperation)
{
    TwoMachines shop(false);
    const std::vector<std::string> before = timesOf(shop);
    const std::int64_t es = shop.O(shop.b, 2).ESTime;
    ASSERT_TRUE(MoveOperation(shop.state, shop.positionOf(shop.b), 2, 3600));
    ASSERT_NE(shop.O(shop.b, 2).ESTime, es);
    ASSERT_TRUE(UndoJobMove(shop.state, 0));
    EXPECT_EQ(shop.O(shop.b, 2).ESTime, es);
    EXPECT_EQ(timesOf(shop), before);
    EXPECT_EQ(shop.state.DragUndoAvailable, TruthFalse);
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

// A job or operation dropped at the start where its bar stood is no move, wherever the
// rule for a new start would put it (a job ahead starting later, or the next one): nothing
// is re-run or recorded, and the undo still takes back the last real edit.
TEST(GanttEdit, ADropAtTheBarsOwnStartChangesNothing)
{
    for (const bool lateD : {false, true}) {
        SCOPED_TRACE(lateD ? "dispatch rule" : "in sequence");
        TwoMachines shop(lateD);
        const std::vector<std::string> beforeEdit = timesOf(shop);
        ASSERT_EQ(MoveJobInSequence(shop.state, shop.positionOf(shop.d), -100000), SequenceMove::Rescheduled);
        const std::vector<std::string> edited = timesOf(shop);
        const ProgramState& s = shop.state;
        const auto snapshot = [&s] {
            return std::make_tuple(s.PreviousInductionTimes, s.SavedInductionTimes, s.PreviousJobSequence,
                                   s.LastCompletionDates, s.PreviousESTime.Job, s.PreviousESTime.Op,
                                   s.DragUndoAvailable);
        };
        const auto undo = snapshot();
        shop.ui.windowCalls.clear();
        for (int pos = 1; pos <= 4; ++pos) {
            SCOPED_TRACE(pos);
            EXPECT_EQ(MoveJobInSequence(shop.state, pos, 0), SequenceMove::Unchanged);
            EXPECT_FALSE(MoveOperation(shop.state, pos, 1, 0));
            EXPECT_EQ(timesOf(shop), edited);
            EXPECT_TRUE(snapshot() == undo);
        }
        EXPECT_TRUE(shop.ui.windowCalls.isEmpty()) << shop.ui.windowCalls.join(u'|').toStdString();
        ASSERT_TRUE(UndoJobMove(shop.state, 0));
        EXPECT_EQ(timesOf(shop), beforeEdit);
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
