// The Schedule command without its window, over a small shop loaded from its database
// (and over the demo shop for two runs in a row).
#include "commands/ScheduleCommand.h"
#include "commands/OpenInputCommand.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/InputLoad.h"
#include "measures/CompletionComparison.h"
#include "model/CalendarExpansion.h"
#include "model/ResourceBuild.h"
#include "support/DemoShop.h"
#include "support/FakeUi.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The windows a run is expected to unload, in this order, before it schedules.
const QStringList RunWindows{"frmJobsChart", "frmMachineChart", "frmResSchedule", "frmResUtilization",
                             "frmSimOutput"};

// Each test starts from the small shop with its input already open and a fresh FakeUi, so the
// loading's messages, windows and steps do not count.
class ScheduleCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui.attachTo(s);
        s.StartTimeText = SmallShopStart;
        fillSmallShop(db);
        ASSERT_TRUE(db.openIn(s));
        ASSERT_TRUE(OpenInputFile(s)) << ui.messageTexts().join(u'|').toStdString();
        ui = FakeUi{};
    }

    // The text of one job-grid column, read down every row in row order.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < s.JobTable.rowCount(); ++r)
            out << s.JobTable.text(r, c);
        return out;
    }
    // The first row with this ID, or -1 when there is none; the horizon cases pass the result
    // straight to setValue, so an ID that is not found is not checked there.
    int resourceRow(const QString& id) const
    {
        for (int r = 0; r < s.ResourceTable.rowCount(); ++r)
            if (s.ResourceTable.text(r, ResourceColumn::Id) == id)
                return r;
        return -1;
    }

    TempDatabase db;
    ProgramState s;
    FakeUi ui;
};

TEST_F(ScheduleCommandTest, SchedulesTheSelectedWorkOrdersAndOpensTheOutput)
{
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled)
        << ui.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(s.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(s.JobInfoReady, TruthTrue);
    EXPECT_EQ(s.CommitInProgress, TruthFalse);
    EXPECT_EQ(ui.busyDepth, 0);
    // The run's start is the parsed start text, read in the same way the command reads it.
    EXPECT_EQ(s.ScheduleStart, parseDateTime(SmallShopStart, false).value());
    EXPECT_EQ(s.DayEnds.size(), 3656u);

    // The run recorded its daily production: it was started by the command.
    EXPECT_GT(s.ProductionPlanTable.rowCount(), 0);
    ASSERT_EQ(s.JobCount, 4);
    // Both orders are stored from index 1; the display order starts out equal to the base order.
    EXPECT_EQ(s.BaseJobOrder, (std::vector<int>{4, 1, 2, 3, 4}));
    EXPECT_EQ(s.JobDisplayOrder, s.BaseJobOrder);
    for (int j = 1; j <= s.JobCount; ++j)
        EXPECT_GT(s.JobRecords[j].CompletionTime, 0) << s.JobRecords[j].JobID.toStdString();
    EXPECT_GT(s.Makespan, 0);

    // The windows of the last run close in order before the run; the output opens after.
    ASSERT_GE(ui.unloadedWindows.size(), RunWindows.size());
    EXPECT_EQ(ui.unloadedWindows.mid(0, RunWindows.size()), RunWindows);
    EXPECT_EQ(ui.shownWindows.count(QStringLiteral("frmSimOutput")), 1);
    // Panel 4 holds the run time as in "12.34 Sec."; panel 6 holds the makespan in hours with two
    // decimals: 9000 s shows as "2.50 hrs".
    static const QRegularExpression seconds(QStringLiteral("^\\d+\\.\\d\\d Sec\\.$"));
    EXPECT_TRUE(seconds.match(ui.statusPanels.value(4)).hasMatch()) << ui.statusPanels.value(4).toStdString();
    EXPECT_EQ(ui.statusPanels.value(6),
              formatNumber(double(s.Makespan) / 3600.0, QStringLiteral("###0.00")) + QStringLiteral(" hrs"));
}

TEST_F(ScheduleCommandTest, RebuildsTheResourceListsForTheRun)
{
    // Seven stale rows go in, so the checks show that the run rebuilds the table to one row per
    // resource rather than keeping or extending it.
    s.WorkerLocateTable = GridTable(7, WorkerLocateColumn::Count);
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    const int n = s.ResourceTable.rowCount();
    ASSERT_EQ(n, 2);
    ASSERT_EQ(s.WorkerLocateTable.rowCount(), n);
    ASSERT_EQ(s.UtilizationTable.rowCount(), n);
    EXPECT_EQ(s.UtilizationTable.columnCount(), UtilizationColumn::Count);
    for (int r = 0; r < n; ++r) {
        const QString id = s.ResourceTable.text(r, ResourceColumn::Id);
        const QString name = s.ResourceTable.text(r, ResourceColumn::Name);
        EXPECT_EQ(s.WorkerLocateTable.text(r, WorkerLocateColumn::Row), QString::number(r + 1));
        EXPECT_EQ(s.WorkerLocateTable.text(r, WorkerLocateColumn::ResourceId), id);
        EXPECT_EQ(s.WorkerLocateTable.text(r, WorkerLocateColumn::Name), name);
        EXPECT_EQ(s.UtilizationTable.number(r, UtilizationColumn::Resource), r + 1);
        EXPECT_EQ(s.UtilizationTable.number(r, UtilizationColumn::Row), r + 1);
        EXPECT_EQ(s.UtilizationTable.number(r, UtilizationColumn::Select), 0);
        EXPECT_EQ(s.UtilizationTable.text(r, UtilizationColumn::ResourceId), id);
        EXPECT_EQ(s.UtilizationTable.text(r, UtilizationColumn::Name), name);
    }
    EXPECT_EQ(s.MachineListTable.columnCount(), 8);
    EXPECT_EQ(s.MachineListTable.rowCount(), 0);
    // Both lists are sized ResourceCount + 1 and indexed from 1.
    EXPECT_EQ(s.ResourceUtilOrder.size(), std::size_t(s.ResourceCount) + 1);
    EXPECT_EQ(s.ResourceRankPos.size(), std::size_t(s.ResourceCount) + 1);
    // The machine list table stays empty, yet there is one machine record, whose ResID is "Dummy
    // Mc".
    EXPECT_EQ(s.MachineCount, 1);
    EXPECT_EQ(s.MachineRecords[1].ResID, QStringLiteral("Dummy Mc"));
}

// Refusals change nothing of the last schedule and leave the command finished.
TEST_F(ScheduleCommandTest, RefusesWithoutInputJobsOrStartTime)
{
    // Each case makes a good schedule first, notes its start and job 1's completion, then spoils
    // one input. The refusal must keep both values, leave the schedule available, unload no window
    // and end the busy pointer.
    struct Case
    {
        const char* name;
        std::function<void(ProgramState&)> spoil;
        ScheduleCommandResult result;
        QString message;
    };
    const std::vector<Case> cases{
        {"no input, rows on screen", [](ProgramState& p) { p.InputCollected = TruthFalse; },
         ScheduleCommandResult::NoInput, QStringLiteral("No valid input for scheduling")},
        {"no work orders", [](ProgramState& p) { p.JobTable = GridTable(0, JobColumn::Count); },
         ScheduleCommandResult::NoJobs, QStringLiteral("No jobs to be scheduled")},
        {"start is no date", [](ProgramState& p) { p.StartTimeText = QStringLiteral("13/45/27 25:00"); },
         ScheduleCommandResult::BadStartTime,
         QStringLiteral("Error in schedule start time\r\nDo not proceed.")},
        {"empty start", [](ProgramState& p) { p.StartTimeText.clear(); }, ScheduleCommandResult::BadStartTime,
         QStringLiteral("Error in schedule start time\r\nDo not proceed.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
        const DateSerial start = s.ScheduleStart;
        const double completion = s.JobRecords[1].CompletionTime;
        ui = FakeUi{};
        // The padded start would parse on its own, so the refusal must come from the spoiled
        // input, and the unchanged ScheduleStart shows that the new start was never applied.
        s.StartTimeText = QStringLiteral(" 02/01/27 06:00 AM ");
        c.spoil(s);

        EXPECT_EQ(RunScheduleCommand(s), c.result);
        EXPECT_EQ(ui.messageTexts(), QStringList{c.message});
        EXPECT_EQ(s.CommitInProgress, TruthFalse);
        EXPECT_EQ(s.ScheduleStart, start);
        EXPECT_EQ(s.ScheduleAvailable, TruthTrue);
        EXPECT_EQ(s.JobRecords[1].CompletionTime, completion);
        EXPECT_TRUE(ui.unloadedWindows.isEmpty());
        EXPECT_EQ(ui.busyDepth, 0);
        // Only a bad start time drops the job information ready flag.
        if (c.result == ScheduleCommandResult::BadStartTime) {
            EXPECT_EQ(s.JobInfoReady, TruthFalse);
        }

        // Set up the next case afresh.
        s.InputCollected = TruthTrue;
        s.StartTimeText = SmallShopStart;
        // The input is reopened because the "no work orders" case emptied the job table.
        ASSERT_TRUE(OpenInputFile(s));
    }
}

TEST_F(ScheduleCommandTest, AnEngineFailureLeavesNoScheduleAvailable)
{
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    ui = FakeUi{};
    // Drilling has no working time left: M2 goes onto the never-available calendar.
    const int m2 = resourceRow(QStringLiteral("M2"));
    ASSERT_GE(m2, 0);
    // Calendar numbers run up to WeeklyCalendarCount, so this is one past the last weekly
    // calendar.
    s.ResourceTable.setValue(m2, ResourceColumn::CalNum, s.WeeklyCalendarCount + 1);

    EXPECT_EQ(RunScheduleCommand(s), ScheduleCommandResult::EngineFailed);
    ASSERT_EQ(ui.messageTexts().size(), 1);
    EXPECT_TRUE(ui.lastMessage().startsWith(
        QStringLiteral("Error probably in the main function of scheduling\r\nWork order ")));
    EXPECT_EQ(s.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(s.CommitInProgress, TruthFalse);
    EXPECT_FALSE(ui.shownWindows.contains(QStringLiteral("frmSimOutput")));
    EXPECT_EQ(ui.busyDepth, 0);
}

// A run left with no work order to make says so and reports no schedule, so that
// nothing empty is shown or exported as if it were one.
TEST_F(ScheduleCommandTest, NoWorkOrderToMakeStopsTheRunWithoutASchedule)
{
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    ui = FakeUi{};
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        s.JobTable.setValue(r, JobColumn::Select, 0);
    EXPECT_EQ(RunScheduleCommand(s), ScheduleCommandResult::NoJobs);
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("No jobs to be scheduled")});
    EXPECT_EQ(s.ScheduleAvailable, TruthFalse);
    EXPECT_FALSE(ui.shownWindows.contains(QStringLiteral("frmSimOutput")));

    ui = FakeUi{};
    for (int r = 0; r < s.JobTable.rowCount(); ++r) {
        // -1 counts as selected, since the warning lists these rows as selected, but a quantity of
        // 0 gives them nothing to make. The warning comes first and the refusal last.
        s.JobTable.setValue(r, JobColumn::Select, -1);
        s.JobTable.setValue(r, JobColumn::Qty, 0);
    }
    EXPECT_EQ(RunScheduleCommand(s), ScheduleCommandResult::NoJobs);
    ASSERT_EQ(ui.messageTexts().size(), 2);
    EXPECT_TRUE(ui.messageTexts()[0].startsWith(QStringLiteral(
        "Warning: these selected work orders have nothing to make and are not scheduled:\r\n")));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("No jobs to be scheduled"));
    EXPECT_EQ(s.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(ui.busyDepth, 0);
}

// Past the horizon every calendar is open; a run that places work there says how much
// and when the horizon ends, and still succeeds.
TEST_F(ScheduleCommandTest, WorkPlacedBeyondTheHorizonIsReported)
{
    // One week of horizon against quantities of 2000 places work past the horizon. The run still
    // succeeds, and the test accepts any count from 1 to 8.
    s.HorizonWeeks = 1;
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        s.JobTable.setValue(r, JobColumn::Qty, 2000);
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    ASSERT_EQ(ui.messageTexts().size(), 1);
    static const QRegularExpression warning(QStringLiteral(
        "^Warning: (\\d+) operations end after the planning horizon, which ends 01/18/27 12:00 AM\\. "));
    const QRegularExpressionMatch m = warning.match(ui.lastMessage());
    ASSERT_TRUE(m.hasMatch()) << ui.lastMessage().toStdString();
    EXPECT_GE(m.captured(1).toInt(), 1);
    EXPECT_LE(m.captured(1).toInt(), 8);

    ui = FakeUi{};
    // At 26 weeks the same work fits, so no warning.
    s.HorizonWeeks = 26;
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    EXPECT_TRUE(ui.messages.empty());
}

// Only work on a calendar with off time is counted: past the horizon nothing changes for
// a resource that is always available. At the largest horizon the warning says so
// instead of advising to raise it.
TEST_F(ScheduleCommandTest, TheHorizonWarningCountsWorkOnShiftsAndKnowsTheLargestHorizon)
{
    // Both endings follow the same opening sentence. The 1000-week case expects to hear that the
    // horizon is at its largest, 520 weeks, so the asked-for horizon is not what the message
    // reports.
    const QString raise = QStringLiteral(
        "; raise \"# Cycles in Calendars\" in the Options window to plan them within the shifts.");
    const QString largest = QStringLiteral("; the horizon is at its largest, 520 weeks.");
    struct Case
    {
        const char* what;
        int horizonWeeks;
        double qty;
        int cuttingCal, drillingCal; // 0: always available
        QString ending;              // empty: no warning
    };
    const Case cases[] = {
        {"both on shifts", 1, 2000, 1, 1, raise},
        {"drilling always available", 1, 2000, 1, 0, raise},
        {"both always available", 1, 5000, 0, 0, QString()},
        {"at the largest horizon", 1000, 1000000, 1, 1, largest},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        s.HorizonWeeks = c.horizonWeeks;
        for (int r = 0; r < s.JobTable.rowCount(); ++r)
            s.JobTable.setValue(r, JobColumn::Qty, c.qty);
        s.ResourceTable.setValue(resourceRow(QStringLiteral("M1")), ResourceColumn::CalNum, c.cuttingCal);
        s.ResourceTable.setValue(resourceRow(QStringLiteral("M2")), ResourceColumn::CalNum, c.drillingCal);
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled) << c.what;
        // HorizonEndTime is in seconds from the start, the same unit as OpFinish, so an operation
        // finishing exactly at the end is not counted.
        const std::int64_t end = HorizonEndTime(s, s.ScheduleStart);
        int beyond = 0, beyondOnShifts = 0;
        for (int k = 1; k <= s.JobCount; ++k) {
            for (int op = 1; op <= s.JobRecords[k].OpCount; ++op) {
                if (s.JobRecords[k].Ops[op].OpFinish <= end)
                    continue;
                ++beyond;
                // The count assumes operation 1 runs on M1 (cutting) and every later operation on
                // M2 (drilling); work on calendar 0 is left out of the count.
                if ((op == 1 ? c.cuttingCal : c.drillingCal) != 0)
                    ++beyondOnShifts;
            }
        }
        // Every case must place some work past the horizon, so the "both always available" case
        // checks that the warning is withheld even then.
        ASSERT_GT(beyond, 0) << c.what;
        if (c.ending.isEmpty()) {
            EXPECT_TRUE(ui.messages.empty()) << c.what << ": " << ui.lastMessage().toStdString();
            continue;
        }
        ASSERT_EQ(ui.messageTexts().size(), 1) << c.what;
        // The horizon end in seconds is turned into days before it is added to the date serial:
        // 604800 s adds 7 days.
        const QString horizonEnd = s.showDateTime(s.ScheduleStart + double(end) / 86400.0).trimmed();
        EXPECT_EQ(
            ui.lastMessage(),
            QStringLiteral("Warning: %1 operations end after the planning horizon, which ends %2. After it "
                           "every calendar counts as working time")
                    .arg(beyondOnShifts)
                    .arg(horizonEnd) +
                c.ending)
            << c.what;
    }
}

TEST_F(ScheduleCommandTest, AnInputFailureReportsItAndDropsTheLastSchedule)
{
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    ui = FakeUi{};
    // Calendar 99 does not exist, so building the model fails: the job grid is refreshed and the
    // last schedule is dropped, with no window unloaded.
    s.ResourceTable.setValue(resourceRow(QStringLiteral("M1")), ResourceColumn::CalNum, 99);

    EXPECT_EQ(RunScheduleCommand(s), ScheduleCommandResult::InputError);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in Input"));
    EXPECT_TRUE(ui.windowCalls.contains(QStringLiteral("frmFileInput.RefreshJobGrid(0)")));
    // The records are no longer those of the last schedule.
    EXPECT_EQ(s.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(s.JobInfoReady, TruthFalse);
    EXPECT_EQ(s.CommitInProgress, TruthFalse);
    EXPECT_TRUE(ui.unloadedWindows.isEmpty());
    EXPECT_EQ(ui.busyDepth, 0);
}

// An edited resource ID that no requirement reaches as that resource alone is named
// before the run, and the run goes on: a requirement takes the first resource of an
// ID, and a resource before a group of the same ID.
TEST_F(ScheduleCommandTest, ResourceIdsThatNameNoSingleResourceAreNamedAndTheRunGoesOn)
{
    struct Case
    {
        const char* firstRowId;
        const char* warning;
        int cuttingResource; // the record the operations on M1 resolve to
    };
    const Case cases[] = {
        {"G-M1",
         "Warning: these resources have the ID of a group; an operation that names the ID takes the "
         "resource alone:\r\nResource G-M1 (row 1) and group G-M1",
         2},
        {"M1",
         "Warning: these resources have the ID of an earlier resource; an operation that names the ID "
         "takes the earlier one:\r\nResource M1 (row 2) has the ID of row 1",
         1},
        {" ",
         "Warning: these resources have no ID; no operation can name them:\r\nResource in row 1 (Machine M2)",
         2},
    };
    // Equal sequence numbers: M2 stands first.
    ASSERT_EQ(resourceRow(QStringLiteral("M2")), 0);
    for (const Case& c : cases) {
        s.ResourceTable.setValue(0, ResourceColumn::Id, QString::fromLatin1(c.firstRowId));
        ui = FakeUi{};
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled) << c.firstRowId;
        // The operations on M2 then name nothing, and say so in their own warning.
        ASSERT_EQ(ui.messageTexts().size(), 2) << c.firstRowId;
        // The mapping row of M2 names a resource that is no longer there.
        EXPECT_EQ(ui.messageTexts().first(),
                  QString::fromLatin1(c.warning) +
                      QStringLiteral("\r\n\r\nWarning: these resource-group mapping rows name a resource or "
                                     "group that does not exist; they add no member to any group:\r\n"
                                     "Resource M2, group G-M2: no such resource"));
        EXPECT_TRUE(
            ui.lastMessage().startsWith(QStringLiteral("Warning: these operations name no resource")));
        EXPECT_EQ(s.ScheduleAvailable, TruthTrue);
        for (int j = 1; j <= s.JobCount; ++j)
            EXPECT_EQ(s.JobRecords[j].Ops[1].EligibleRes, (std::vector<int>{1, c.cuttingResource}))
                << c.firstRowId;
    }
}

TEST_F(ScheduleCommandTest, TheDispatchOrderNumbersSeqAndMayReprioritise)
{
    struct Case
    {
        bool byDueDate;
        int reprioritise;
        QStringList ids;
        QStringList priorities;
    };
    // Selected first; equal due dates (A, B) and equal priorities (A, E) by ID.
    const std::vector<Case> cases{
        {false, 1, {"WO-D", "WO-A", "WO-E", "WO-B", "WO-C"}, {"1", "2", "2", "3", "1"}},
        {true, 0, {"WO-A", "WO-B", "WO-D", "WO-E", "WO-C"}, {"2", "3", "1", "2", "1"}},
        {true, 1, {"WO-A", "WO-B", "WO-D", "WO-E", "WO-C"}, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "by due date " << c.byDueDate << ", reprioritise " << c.reprioritise);
        // The input is reopened each case, so each order starts from the file's rows and
        // priorities rather than the last run's.
        ASSERT_TRUE(OpenInputFile(s));
        s.DueDatePriorityChecked = c.byDueDate;
        s.bytRepriorityByDD = std::uint8_t(c.reprioritise);
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
        EXPECT_EQ(column(JobColumn::Id), c.ids);
        EXPECT_EQ(column(JobColumn::Seq), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(column(JobColumn::Priority), c.priorities);
        // The job records follow the rows: the dispatch order is the record order.
        for (int j = 1; j <= s.JobCount; ++j)
            EXPECT_EQ(s.JobRecords[j].JobID, c.ids[j - 1]);
    }
}

// Notes at each message whether the busy pointer and the progress were showing.
class WatchingUi : public FakeUi
{
public:
    QStringList atMessages;
    void messageBox(const QString& text, const QString& title, MsgIcon icon) override
    {
        FakeUi::messageBox(text, title, icon);
        atMessages << QStringLiteral("%1 | busy %2 | progress %3")
                          .arg(text.section(QStringLiteral("\r\n"), 0, 0))
                          .arg(busyDepth > 0 ? 1 : 0)
                          .arg(progressShown ? 1 : 0);
    }
};

// A run shows its steps in order under the busy pointer; whatever stops it, the
// progress is put away and the pointer restored, before the closing message.
TEST_F(ScheduleCommandTest, ShowsItsStepsAndEndsThemOnEveryExit)
{
    const QString build = QStringLiteral("Building the model 0");
    const QString engine = QStringLiteral("Scheduling 25");
    const QString tables = QStringLiteral("Filling the output tables 75");
    struct Case
    {
        const char* name;
        std::function<void(ProgramState&)> spoil;
        ScheduleCommandResult result;
        QStringList steps;
        QString lastMessage; // what showed with it
    };
    // At the no-input refusal the pointer is still busy with no step shown. At the bad start and
    // the engine failure both are still up. Only the input error's message comes after both have
    // ended. In every case both are ended by the time the command returns.
    const std::vector<Case> cases{
        {"scheduled",
         [](ProgramState&) {},
         ScheduleCommandResult::Scheduled,
         {build, engine, tables},
         QString()},
        {"no input",
         [](ProgramState& p) { p.InputCollected = TruthFalse; },
         ScheduleCommandResult::NoInput,
         {},
         QStringLiteral("No valid input for scheduling | busy 1 | progress 0")},
        {"start is no date",
         [](ProgramState& p) { p.StartTimeText = QStringLiteral("13/45/27 25:00"); },
         ScheduleCommandResult::BadStartTime,
         {build},
         QStringLiteral("Error in schedule start time | busy 1 | progress 1")},
        {"resource on a missing calendar",
         [this](ProgramState& p) {
             p.ResourceTable.setValue(resourceRow(QStringLiteral("M1")), ResourceColumn::CalNum, 99);
         },
         ScheduleCommandResult::InputError,
         {build},
         QStringLiteral("Error in Input | busy 0 | progress 0")},
        {"resource that never works",
         [this](ProgramState& p) {
             p.ResourceTable.setValue(resourceRow(QStringLiteral("M2")), ResourceColumn::CalNum,
                                      p.WeeklyCalendarCount + 1);
         },
         ScheduleCommandResult::EngineFailed,
         {build, engine},
         QStringLiteral("Error probably in the main function of scheduling | busy 1 | progress 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenInputFile(s));
        c.spoil(s);
        // A fresh watcher per case, so its steps and messages are this run's alone.
        WatchingUi watch;
        watch.attachTo(s);

        EXPECT_EQ(RunScheduleCommand(s), c.result);
        EXPECT_EQ(watch.progress, c.steps);
        EXPECT_FALSE(watch.progressShown);
        EXPECT_GT(watch.busyCalls, 0);
        EXPECT_EQ(watch.busyDepth, 0);
        EXPECT_EQ(watch.atMessages.isEmpty() ? QString() : watch.atMessages.last(), c.lastMessage);
        // The fixture's UI is reattached before the watcher goes out of scope at the end of the
        // iteration.
        ui.attachTo(s);
        s.InputCollected = TruthTrue;
        s.StartTimeText = SmallShopStart;
    }
}

// Loading the input is a step of its own, ended also when the load fails.
TEST_F(ScheduleCommandTest, TheInputLoadShowsAsAStepAndEnds)
{
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "loaded" : "start time is no date");
        ui = FakeUi{};
        s.StartTimeText = readable ? SmallShopStart : QStringLiteral("no date");
        EXPECT_EQ(OpenInputFile(s), readable);
        // The load shows one step and ends it, whether the start time parses or not.
        EXPECT_EQ(ui.progress, QStringList{QStringLiteral("Loading the input 0")});
        EXPECT_FALSE(ui.progressShown);
        EXPECT_GT(ui.busyCalls, 0);
        EXPECT_EQ(ui.busyDepth, 0);
    }
}

// One second in days; completions are compared as date serials within this tolerance.
constexpr double OneSecond = 1.0 / 86400.0;

// CompletionTime counts seconds from this run's start: 43200 s gives ScheduleStart + 0.5.
DateSerial completionOf(const ProgramState& s, const JobRecord& job)
{
    return s.ScheduleStart + job.CompletionTime / 86400.0;
}

// A second run at the same start, and one a week later: an order whose completion did not
// move shows no change, and every earlier completion is the one the first run gave.
TEST(ScheduleTwice, EarlierCompletionsCountFromTheirOwnRunsStart)
{
    // At the same start every completion is expected unchanged; a week later at least one is, and
    // every Previous value must still be the first run's own completion.
    for (const char* second : {" 01/04/27 06:00 AM ", " 01/11/27 06:00 AM "}) {
        DemoShop d;
        ASSERT_TRUE(d.load());
        ProgramState& s = d.s;
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
        QHash<QString, DateSerial> first;
        for (int k = 1; k <= s.JobCount; ++k)
            first.insert(s.JobRecords[k].JobID, completionOf(s, s.JobRecords[k]));

        s.StartTimeText = QString::fromLatin1(second);
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
        GridTable t;
        CompareWithPreviousSchedule(s, EarlierSchedule::LastCommand, t);
        ASSERT_EQ(t.rowCount(), s.JobCount) << second;
        int unchanged = 0;
        for (int r = 0; r < t.rowCount(); ++r) {
            const QString id = t.text(r, CompareColumn::WorkOrderId);
            EXPECT_NEAR(t.number(r, CompareColumn::Previous), first.value(id), OneSecond)
                << second << id.toStdString();
            // An unchanged order shows an improvement of "     0" and the same previous and new
            // text.
            if (std::abs(t.number(r, CompareColumn::New) - first.value(id)) < OneSecond) {
                EXPECT_EQ(t.text(r, CompareColumn::Improvement), QStringLiteral("     0"))
                    << id.toStdString();
                EXPECT_EQ(t.text(r, CompareColumn::PreviousText), t.text(r, CompareColumn::NewText))
                    << id.toStdString();
                ++unchanged;
            }
        }
        // Some orders (WO-1016 among them) complete at the same moment in both runs.
        EXPECT_GE(unchanged, 1) << second;
        if (QLatin1String(second) == QLatin1String(" 01/04/27 06:00 AM ")) {
            EXPECT_EQ(unchanged, t.rowCount());
        }
    }
}

// A leveling run leaves the copied jobs of its cycles behind its base jobs; the next run
// dates every work order from its own job's completion.
TEST_F(ScheduleCommandTest, ALevelingRunGivesEachOrderItsOwnPreviousCompletion)
{
    // Demand rates of 0.05, 0.10, and so on, one per row, give the leveling run work to repeat
    // over three cycles.
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        s.JobTable.setValue(r, JobColumn::DemandRate, 0.05 * (r + 1));
    s.ProductionLevelingOn = TruthTrue;
    s.CycleCountText = QStringLiteral("3");
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    // Records beyond index JobCount are the cycles' copies; index 0 is not a job.
    ASSERT_GT(int(s.JobRecords.size()), s.JobCount + 1) << "the cycles' copies stay behind";
    QHash<int, DateSerial> own;
    for (int k = 1; k <= s.JobCount; ++k)
        own.insert(s.JobRecords[k].RowIndex, completionOf(s, s.JobRecords[k]));

    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        const std::optional<DateSerial> previous =
            s.readDate(s.JobStartDateTable.value(it.key() - 1, JobStartDateColumn::StartDate));
        ASSERT_TRUE(previous);
        EXPECT_NEAR(*previous, it.value(), OneSecond) << it.key();
    }
}

TEST(SetJobSequence, RefreshesTheGridEvenWithoutASeqColumn)
{
    ProgramState s;
    FakeUi ui;
    ui.attachTo(s);
    // Five columns only: the test expects the grid to be refreshed once, with the row order left
    // as it was.
    s.JobTable = GridTable(2, 5);
    s.JobTable.setValue(0, JobColumn::Id, QStringLiteral("B"));
    s.JobTable.setValue(1, JobColumn::Id, QStringLiteral("A"));
    SetJobSequence(s);
    EXPECT_EQ(s.JobTable.text(0, JobColumn::Id), QStringLiteral("B"));
    EXPECT_EQ(ui.windowCalls, QStringList{QStringLiteral("frmFileInput.RefreshJobGrid(0)")});
}

} // namespace
