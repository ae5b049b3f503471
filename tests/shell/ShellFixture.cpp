/*
 * Shared set-up for the shell GUI tests. fillJobs writes the job, locate and operation tables
 * straight into ProgramState, and registerProgramWindows registers every window group with the
 * real default services. ShellTest ties the scripted UI to the state, points the program folder at
 * a temporary directory and fills ShellServices with stubs that count or record each call. Its
 * windows are registered only when a test calls registerWindows, so a test sets loader or changes
 * services first.
 */
#include "ShellFixture.h"

#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/DateTime.h"
#include "editors/jobs/JobEditorWindows.h"
#include "editors/resources/ResourceEditorWindows.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"

#include <QCoreApplication>
#include <QFile>

// JobTable gets one row per JobRow, and both its Name and Id cells hold j.id. A release or due
// date that is empty leaves its cell unset. Operation rows follow opsPerJob by Row Index, not by
// the order of jobs. Example: opsPerJob {2, 3} gives JobOpRowEnds {0, 2, 5} and five rows. Rows 0
// and 1 belong to the job with Row Index 1, with TaskNum 10 and 20. Rows 2 to 4 belong to Row
// Index 2, with TaskNum 10, 20 and 30.
void fillJobs(ProgramState& state, const std::vector<JobRow>& jobs, const std::vector<int>& opsPerJob)
{
    state.JobTable = GridTable(int(jobs.size()), JobColumn::Count);
    for (int r = 0; r < int(jobs.size()); ++r) {
        const JobRow& j = jobs[r];
        state.JobTable.setValue(r, JobColumn::RowIndex, j.rowIndex);
        state.JobTable.setValue(r, JobColumn::Name, j.id);
        state.JobTable.setValue(r, JobColumn::Id, j.id);
        state.JobTable.setValue(r, JobColumn::Select, j.select);
        state.JobTable.setValue(r, JobColumn::Priority, j.priority);
        if (!j.release.isEmpty())
            state.JobTable.setValue(r, JobColumn::ReleaseDate, j.release);
        if (!j.due.isEmpty())
            state.JobTable.setValue(r, JobColumn::DueDate, j.due);
    }
    // The Locate list of work orders, by Work Order ID as the readers keep it.
    state.JobLocateTable = GridTable(int(jobs.size()), JobLocateColumn::Count);
    for (int r = 0; r < int(jobs.size()); ++r) {
        state.JobLocateTable.setValue(r, JobLocateColumn::RowIndex, jobs[r].rowIndex);
        state.JobLocateTable.setValue(r, JobLocateColumn::WorkOrderId, jobs[r].id);
        state.JobLocateTable.setValue(r, JobLocateColumn::Select, jobs[r].select);
    }
    state.JobLocateTable.sort({GridTable::SortKey{JobLocateColumn::WorkOrderId}});
    // Operations in Row Index order, as the readers lay them out.
    int total = 0;
    state.JobOpRowEnds = {0};
    for (int n : opsPerJob) {
        total += n;
        state.JobOpRowEnds.push_back(total);
    }
    state.OperationTable = GridTable(total, OperationColumn::Count);
    int row = 0;
    for (int k = 0; k < int(opsPerJob.size()); ++k)
        for (int t = 1; t <= opsPerJob[k]; ++t, ++row) {
            // A Row Index that no JobRow carries leaves the operation's JobId empty.
            const auto it =
                std::find_if(jobs.begin(), jobs.end(), [k](const JobRow& j) { return j.rowIndex == k + 1; });
            state.OperationTable.setValue(row, OperationColumn::JobId, it != jobs.end() ? it->id : QString());
            state.OperationTable.setValue(row, OperationColumn::TaskNum, t * 10);
        }
}

// The shell group comes first and is the only one given the services. The other groups take only
// the registry and the state.
void registerProgramWindows(WindowRegistry& registry, ProgramState& state)
{
    registerShellWindows(registry, state, defaultShellServices());
    registerOutputWindows(registry, state);
    registerChartWindows(registry, state);
    registerAnalysisWindows(registry, state);
    registerPlanningWindows(registry, state);
    registerResourceEditorWindows(registry, state);
    registerJobEditorWindows(registry, state);
}

// ui and services are members, so the lambdas below reach them through this.
ShellTest::ShellTest()
{
    ui.attachTo(state);
    // Modal windows show and return at once; the tests drive them by their controls.
    registry.setModalRunner(showWithoutWaiting);
    state.setProgramFolder(folder.path());
    // The loader is read at call time, not when the lambda is built, so a loader set after
    // registerWindows still takes effect. With no loader each load still counts and then fails.
    services.loadInputFile = [this](ProgramState& s) {
        ++loads;
        return loader ? loader(s) : false;
    };
    services.saveJobBasicInfo = [](ProgramState&) { return true; };
    services.saveAllJobsAndTasks = [](ProgramState&) { return true; };
    services.closeInputDatabase = [this](ProgramState&) { ++databaseCloses; };
    // The stubs below never touch a database. Saving always succeeds, WIP reduction does nothing,
    // and each opened document is only recorded.
    services.reduceWip = [](ProgramState&) {};
    services.openDocument = [this](const QString& path) {
        openedDocuments << path;
        return true;
    };
}

ShellTest::~ShellTest()
{
    // Let the views that closed go before the registry and state do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only the shell's windows are registered, and they use this fixture's stub services rather than
// defaultShellServices.
void ShellTest::registerWindows()
{
    registerShellWindows(registry, state, services);
}

QString ShellTest::writeProgramFile(const QString& name, const QByteArray& content)
{
    // With WriteOnly, QFile truncates any file already there, so a second write under the same
    // name replaces the first.
    const QString path = folder.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}
