/*
 * Runs the fixture shop through the model-building steps and the scheduling engine, then checks
 * both the built records and the finished schedule. buildAndSchedule calls the steps in a fixed
 * order, stops at the first that reports failure, and seeds the job order arrays before
 * RunScheduling. working decides whether a second falls in working time by scanning a calendar's
 * breakpoints. The single test builds three resources, one group, three work orders, one
 * sequence-dependent setup and one closed period. It then checks counts, eligibility, the setup
 * matrix and where every task landed.
 */
#include "ModelFixtures.h"
#include "engine/RunControl.h"
#include "engine/SetupMatrices.h"
#include "model/CalendarExceptions.h"
#include "model/CalendarExpansion.h"
#include "model/JobBuild.h"
#include "model/ResourceBuild.h"

#include <numeric>

namespace {

// The model steps of the Schedule command, in its order, then the engine run.
bool buildAndSchedule(ProgramState& s)
{
    // The start is re-read from its text, so a test that changes StartTimeText moves the whole
    // run.
    s.ScheduleStart = *parseDateTime(s.StartTimeText, s.DayFirstDates);
    BuildDayEndTable(s, s.ScheduleStart);
    InitMachineArray(s);
    if (!BuildResourceAndGroupRecords(s, s.ScheduleStart))
        return false;
    GenerateNewCalendarForExceptions(s);
    if (!FillJobStructures(s))
        return false;
    BuildCollectionsAndSetupMatrices(s);
    OrderJobsByDueDate(s);
    if (!CountOperations(s))
        return false;
    s.JobInfoReady = TruthTrue;
    // Index 0 holds the job count and slots 1..JobCount hold the jobs; with three jobs the vector
    // is {3, 1, 2, 3}.
    s.BaseJobOrder.assign(std::size_t(s.JobCount) + 1, 0);
    std::iota(s.BaseJobOrder.begin() + 1, s.BaseJobOrder.end(), 1);
    s.BaseJobOrder[0] = s.JobCount;
    // Sequence and display order start as copies of that identity order.
    s.JobSequence = s.BaseJobOrder;
    s.JobDisplayOrder = s.BaseJobOrder;
    return RunScheduling(s);
}

// Whether second t is working time on the list.
bool working(const BreakpointList& list, std::int64_t t)
{
    // Breakpoint 0 is skipped. The first breakpoint whose EndTime is at or after t decides by its
    // Level, so a time exactly on an end counts with the segment it ends, and a time past the last
    // end counts as not working.
    for (std::size_t j = 1; j < list.size(); ++j)
        if (t <= list[j].EndTime)
            return list[j].Level != 0.0f;
    return false;
}

} // namespace

using ModelToSchedule = ShopFixture;

TEST_F(ModelToSchedule, TheWholeModelIsBuiltAndScheduled)
{
    addResource(QStringLiteral("SAW"), 1);
    addResource(QStringLiteral("MILL1"), 2);
    // MILL2 uses calendar 1 with capacity 2; MILL1 alone uses calendar 2.
    addResource(QStringLiteral("MILL2"), 1, 2);
    addGroup(QStringLiteral("MILLS"));
    map(QStringLiteral("MILL1"), QStringLiteral("MILLS"), 1);
    map(QStringLiteral("MILL2"), QStringLiteral("MILLS"), 3);

    Op saw;
    saw.resRqmt = QStringLiteral("SAW");
    saw.setup = 30;
    saw.cycle = 2;
    Op mill;
    mill.taskNum = 20;
    mill.desc = QStringLiteral("Mill");
    mill.resRqmt = QStringLiteral("MILLS");
    mill.cycle = 5;
    Op inspect; // names nothing: a pure time step
    inspect.taskNum = 30;
    inspect.resRqmt = QStringLiteral("QC, SAW");
    inspect.cycle = 1;
    addJob(QStringLiteral("W1"), 10, {saw, mill, inspect}, dateAfter(5), QVariant(), QStringLiteral("P1"));
    addJob(QStringLiteral("W2"), 4, {saw, mill}, dateAfter(2), QVariant(), QStringLiteral("P2"));
    addJob(QStringLiteral("W3"), 6, {mill}, dateAfter(3), QVariant(), QStringLiteral("P1"));

    // A changeover from P1 to P2 on the saw.
    s.SetupTaskNames = {QString(), QStringLiteral("Cut")};
    s.SeqDepSetupTable = GridTable(1, SeqDepSetupColumn::Count);
    s.SeqDepSetupTable.setValue(0, SeqDepSetupColumn::Row, 1);
    s.SeqDepSetupTable.setValue(0, SeqDepSetupColumn::Task, QStringLiteral("Cut"));
    s.SeqDepSetupTable.setValue(0, SeqDepSetupColumn::Part, QStringLiteral("P2"));
    s.SeqDepSetupTable.setValue(0, SeqDepSetupColumn::PrecedingPart, QStringLiteral("P1"));
    s.SeqDepSetupTable.setValue(0, SeqDepSetupColumn::Time, 45);

    // The shop is closed on the first Tuesday.
    ExceptionPatternRecord& shop = s.ExceptionPatterns[0];
    // With the start at Monday 08:00, +16 h is Tuesday 00:00 and +40 h is Wednesday 00:00, so the
    // period covers all of Tuesday, and the 0 marks it off.
    shop.PeriodStart.push_back(start + 16.0 / 24);
    shop.PeriodEnd.push_back(start + 40.0 / 24);
    shop.PeriodOnOff.push_back(0);

    ASSERT_TRUE(buildAndSchedule(s)) << ui.messageTexts().join(QStringLiteral(" | ")).toStdString();
    // W1, W2 and W3 bring three, two and one operations.
    EXPECT_EQ(s.TotalOpCount, 6);
    EXPECT_EQ(s.PartCollections.size(), 3u);
    EXPECT_EQ(s.JobRecords[2].Ops[2].EligibleRes, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(s.JobRecords[1].Ops[3].EligibleRes, std::vector<int>{0});
    EXPECT_EQ(s.SetupMatricesReady, TruthTrue);
    // The 45 in the setup table appears as 2700 in the matrix, sixty times the entered value.
    EXPECT_EQ(s.SetupMatrices[1].TimeMatrix.at(1, 2), 2700.0);
    EXPECT_EQ(s.JobRecords[2].Ops[1].SetupMatrixIndex, 1);

    for (int j = 1; j <= s.JobCount; ++j) {
        const JobRecord& job = s.JobRecords[j];
        EXPECT_GT(job.CompletionTime, 0.0) << j;
        for (int k = 1; k <= job.OpCount; ++k) {
            const OperationRecord& op = job.Ops[k];
            // Operations start at second 1 or later and finish no earlier than they start. Each
            // finishes after its predecessor starts, so consecutive operations may overlap.
            EXPECT_GE(op.OpStart, 1) << j << "/" << k;
            EXPECT_GE(op.OpFinish, op.OpStart) << j << "/" << k;
            if (k > 1) {
                EXPECT_GT(op.OpFinish, job.Ops[k - 1].OpStart) << j << "/" << k;
            }
        }
    }
    // Every processing task lies on working time of its resource's calendar, and the
    // closed Tuesday holds none.
    for (int r = 1; r <= s.ResourceCount; ++r) {
        const ResourceRecord& res = s.ResourceRecords[r];
        // Each resource is checked against the expanded calendar its CalIndex selects, after the
        // exception step has run.
        const BreakpointList& cal = s.ExpandedCalendars[res.CalIndex].list();
        for (int t = 1; t <= res.taskCount(); ++t) {
            EXPECT_TRUE(working(cal, res.TaskStart[t])) << r << "/" << t;
            EXPECT_TRUE(working(cal, res.TaskFinish[t])) << r << "/" << t;
        }
    }
    // The saw and at least one of the two mills must have received work.
    EXPECT_GT(s.ResourceRecords[1].taskCount(), 0);
    EXPECT_GT(s.ResourceRecords[2].taskCount() + s.ResourceRecords[3].taskCount(), 0);
}
