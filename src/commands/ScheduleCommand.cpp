#include "commands/ScheduleCommand.h"

#include "commands/HorizonWarning.h"
#include "commands/RunProgress.h"
#include "common/JobOrders.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/CalendarExceptionLoader.h"
#include "data/SetupTimesReader.h"
#include "engine/Campaign.h"
#include "engine/ProductionLeveling.h"
#include "engine/RunControl.h"
#include "engine/SetupMatrices.h"
#include "measures/RunTiming.h"
#include "model/CalendarExceptions.h"
#include "model/CalendarExpansion.h"
#include "model/JobBuild.h"
#include "model/ResourceBuild.h"
#include "model/ResourceIdWarnings.h"

#include <algorithm>

namespace {

// The command is in progress for the engine to see, and never after it ended.
class CommitScope
{
public:
    explicit CommitScope(ProgramState& s) : s_(s) { s_.CommitInProgress = TruthTrue; }
    ~CommitScope() { s_.CommitInProgress = TruthFalse; }
    CommitScope(const CommitScope&) = delete;
    CommitScope& operator=(const CommitScope&) = delete;

private:
    ProgramState& s_;
};

// The resource lists of the Locate list, the utilisation table and the machine list,
// one row per resource row (per machine row for the machine list).
void rebuildResourceLists(ProgramState& s)
{
    const GridTable& resources = s.ResourceTable;
    const int n = resources.rowCount();
    s.WorkerLocateTable = GridTable(n, WorkerLocateColumn::Count);
    s.UtilizationTable = GridTable(n, UtilizationColumn::Count);
    for (int r = 0; r < n; ++r) {
        const QVariant& id = resources.value(r, ResourceColumn::Id);
        const QVariant& name = resources.value(r, ResourceColumn::Name);
        s.WorkerLocateTable.setValue(r, WorkerLocateColumn::Row, r + 1);
        s.WorkerLocateTable.setValue(r, WorkerLocateColumn::ResourceId, id);
        s.WorkerLocateTable.setValue(r, WorkerLocateColumn::Name, name);
        s.UtilizationTable.setValue(r, UtilizationColumn::Resource, r + 1);
        s.UtilizationTable.setValue(r, UtilizationColumn::Row, r + 1);
        s.UtilizationTable.setValue(r, UtilizationColumn::Select, 0);
        s.UtilizationTable.setValue(r, UtilizationColumn::ResourceId, id);
        s.UtilizationTable.setValue(r, UtilizationColumn::Name, name);
    }
    const GridTable& machines = s.ResourceLocateTable;
    const int m = machines.columnCount() >= ResourceLocateColumn::Count ? machines.rowCount() : 0;
    s.MachineListTable = GridTable(m, MachineListColumn::Count);
    for (int r = 0; r < m; ++r) {
        s.MachineListTable.setValue(r, MachineListColumn::Resource,
                                    machines.value(r, ResourceLocateColumn::Row));
        s.MachineListTable.setValue(r, MachineListColumn::Select, 0);
        s.MachineListTable.setValue(r, MachineListColumn::ResourceId,
                                    machines.value(r, ResourceLocateColumn::ResourceId));
        s.MachineListTable.setValue(r, MachineListColumn::Name,
                                    machines.value(r, ResourceLocateColumn::Name));
    }
}

// Closes the windows of the last run and runs the engine; with progress, the engine
// and the output tables are shown as steps.
bool runScheduling(ProgramState& s, RunProgress* progress)
{
    for (Window window : RunWindows)
        s.windows().unload(window);
    SetIdentityJobOrders(s);
    if (!AssignCollectionsToSetupResources(s))
        s.JobSequence = s.BaseJobOrder;
    // The engine rewrites the records from its first step: until it succeeds there is
    // no schedule to show.
    s.ScheduleAvailable = TruthFalse;
    if (progress)
        progress->step(RunStep::Engine);
    QElapsedTimer clock;
    clock.start();
    const bool scheduled = isTrue(s.ProductionLevelingOn)
                               ? RunSchedulingWithLeveling(s, CycleCountFromText(s.CycleCountText))
                               : RunScheduling(s);
    s.ScheduleAvailable = toTruth(scheduled);
    if (scheduled) {
        // The run's time ends before the warning waits for its OK.
        ShowRunTiming(s, clock);
        WarnWorkBeyondHorizon(s);
        // The output window fills its result tables as it opens.
        if (progress)
            progress->step(RunStep::Tables);
        s.windows().show(Window::frmSimOutput);
    }
    return scheduled;
}

ScheduleCommandResult runCommand(ProgramState& s, RunProgress& progress)
{
    if (!isTrue(s.InputCollected)) {
        s.dialogs().messageBox(QStringLiteral("No valid input for scheduling"));
        return ScheduleCommandResult::NoInput;
    }
    if (s.JobTable.rowCount() == 0) {
        s.dialogs().messageBox(QStringLiteral("No jobs to be scheduled"));
        return ScheduleCommandResult::NoJobs;
    }
    progress.step(RunStep::Build);
    QElapsedTimer preparation;
    preparation.start();
    if (s.RandomTimesChecked)
        RandomizeTaskTimes(s);
    const ScheduleCommandResult prepared = PrepareScheduleRun(s);
    if (prepared != ScheduleCommandResult::Scheduled)
        return prepared;
    ShowRunSeconds(s, preparation);
    return runScheduling(s, &progress) ? ScheduleCommandResult::Scheduled
                                       : ScheduleCommandResult::EngineFailed;
}

} // namespace

ScheduleCommandResult RunScheduleCommand(ProgramState& s)
{
    CommitScope commit(s);
    ScheduleCommandResult result = ScheduleCommandResult::InputError;
    try {
        // The busy pointer and the steps end before the closing message.
        RunProgress progress(s.dialogs());
        result = runCommand(s, progress);
    } catch (...) {
        s.ScheduleAvailable = TruthFalse;
        result = ScheduleCommandResult::InputError;
    }
    if (result == ScheduleCommandResult::InputError) {
        s.dialogs().messageBox(QStringLiteral("Error in Input"));
        s.windows().refreshJobGrid();
    }
    return result;
}

ScheduleCommandResult PrepareScheduleRun(ProgramState& s)
{
    s.JobInfoReady = TruthFalse;
    // The start-time text is read here, once; everything below works from ScheduleStart.
    const auto start = parseDateTime(s.StartTimeText, s.DayFirstDates);
    if (!start) {
        s.dialogs().messageBox(QStringLiteral("Error in schedule start time") + QStringLiteral("\r\n") +
                               QStringLiteral("Do not proceed."));
        return ScheduleCommandResult::BadStartTime;
    }
    // From here the records are rebuilt against a new time base: the last schedule no
    // longer holds, whatever becomes of this run.
    s.ScheduleAvailable = TruthFalse;
    s.ScheduleStart = *start;
    BuildDayEndTable(s, *start);
    rebuildResourceLists(s);

    BusyScope busy(s.dialogs());
    InitMachineArray(s);
    if (!BuildResourceAndGroupRecords(s, *start))
        return ScheduleCommandResult::InputError;
    // Edited IDs may no longer name one resource each; the run goes on with them.
    WarnResourceIds(s);
    s.TaskTypes = QStringList{QString()};
    // The resources may have been re-sorted or edited since the patterns were read.
    ResolvePatternResources(s);
    GenerateNewCalendarForExceptions(s);
    SetJobSequence(s);
    if (!FillJobStructures(s))
        return ScheduleCommandResult::InputError;
    // Nothing selected to make: a run would report an empty schedule as a success.
    if (s.JobCount == 0) {
        s.dialogs().messageBox(QStringLiteral("No jobs to be scheduled"));
        return ScheduleCommandResult::NoJobs;
    }
    BuildCollectionsAndSetupMatrices(s);
    OrderJobsByDueDate(s);
    if (!CountOperations(s)) {
        s.dialogs().messageBox(QStringLiteral("Error in operation resequencing"));
        return ScheduleCommandResult::OperationCount;
    }
    s.JobInfoReady = TruthTrue;
    const std::size_t resources = std::size_t(std::max(s.ResourceCount, 0)) + 1;
    s.ResourceUtilOrder.assign(resources, 0);
    s.ResourceRankPos.assign(resources, 0);
    return ScheduleCommandResult::Scheduled;
}

void SetJobSequence(ProgramState& s)
{
    GridTable& jobs = s.JobTable;
    try {
        if (jobs.columnCount() > JobColumn::Seq) {
            using Key = GridTable::SortKey;
            const bool byDueDate = s.DueDatePriorityChecked;
            const Key second =
                byDueDate ? Key{JobColumn::DueDate, GridTable::Order::Ascending, GridTable::Compare::DateTime}
                          : Key{JobColumn::Priority, GridTable::Order::Ascending, GridTable::Compare::Number};
            jobs.sort({Key{JobColumn::Select, GridTable::Order::Ascending, GridTable::Compare::Number},
                       second, Key{JobColumn::Id, GridTable::Order::Ascending, GridTable::Compare::Text}},
                      s.DayFirstDates);
            const bool reprioritise = byDueDate && s.bytRepriorityByDD == 1;
            for (int r = 0; r < jobs.rowCount(); ++r) {
                jobs.setValue(r, JobColumn::Seq, r + 1);
                if (reprioritise)
                    jobs.setValue(r, JobColumn::Priority, r + 1);
            }
        }
    } catch (...) {
        // The order stays as far as it got; the run goes on with it.
    }
    s.windows().refreshJobGrid();
}

bool RunSchedulingForJobs(ProgramState& s)
{
    return runScheduling(s, nullptr);
}
