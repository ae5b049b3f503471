#include "ShellFixture.h"

#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/DateTime.h"
#include "output/OutputWindows.h"

#include <QCoreApplication>
#include <QFile>

void fillJobs(ProgramState& state, const std::vector<JobRow>& jobs, const std::vector<int>& opsPerJob)
{
    state.JobTable = GridTable(int(jobs.size()), 20);
    for (int r = 0; r < int(jobs.size()); ++r) {
        const JobRow& j = jobs[r];
        state.JobTable.setValue(r, 0, j.rowIndex);
        state.JobTable.setValue(r, 1, j.id);
        state.JobTable.setValue(r, 2, j.id);
        state.JobTable.setValue(r, 3, j.select);
        state.JobTable.setValue(r, 4, j.priority);
        if (!j.release.isEmpty())
            state.JobTable.setValue(r, 7, j.release);
        if (!j.due.isEmpty())
            state.JobTable.setValue(r, 8, j.due);
    }
    // Operations in Row Index order, as the readers lay them out.
    int total = 0;
    state.JobOpRowEnds = {0};
    for (int n : opsPerJob) {
        total += n;
        state.JobOpRowEnds.push_back(total);
    }
    state.OperationTable = GridTable(total, 14);
    int row = 0;
    for (int k = 0; k < int(opsPerJob.size()); ++k)
        for (int t = 1; t <= opsPerJob[k]; ++t, ++row) {
            const auto it =
                std::find_if(jobs.begin(), jobs.end(), [k](const JobRow& j) { return j.rowIndex == k + 1; });
            state.OperationTable.setValue(row, 0, it != jobs.end() ? it->id : QString());
            state.OperationTable.setValue(row, 1, t * 10);
        }
}

void registerProgramWindows(WindowRegistry& registry, ProgramState& state)
{
    registerShellWindows(registry, state, defaultShellServices());
    registerOutputWindows(registry, state);
    registerChartWindows(registry, state);
    registerAnalysisWindows(registry, state);
}

ShellTest::ShellTest()
{
    ui.attachTo(state);
    state.setProgramFolder(folder.path());
    services.loadInputFile = [this](ProgramState& s) {
        ++loads;
        return loader ? loader(s) : false;
    };
    services.saveJobBasicInfo = [](ProgramState&) { return true; };
    services.saveAllJobsAndTasks = [](ProgramState&) { return true; };
    services.closeInputDatabase = [this](ProgramState&) { ++databaseCloses; };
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

void ShellTest::registerWindows()
{
    registerShellWindows(registry, state, services);
}

QString ShellTest::writeProgramFile(const QString& name, const QByteArray& content)
{
    const QString path = folder.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}
