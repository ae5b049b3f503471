#include "HeadlessRun.h"

#include "commands/OpenInputCommand.h"
#include "commands/ScheduleCommand.h"
#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "data/WorkOrderCsvInput.h"
#include "measures/ScheduleMeasures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir>& programFolders()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

HeadlessRun::HeadlessRun(ProgramState& state, Dialogs& ui) : s_(state), ui_(ui)
{
    s_.setDialogs(ui_);
}

HeadlessRun::~HeadlessRun()
{
    CloseInputDatabase(s_);
}

bool HeadlessRun::fail(const QString& step)
{
    error_ = step;
    return false;
}

bool HeadlessRun::load(const QString& dbPath, const QString& startText)
{
    const QFileInfo file(dbPath);
    if (!file.isFile())
        return fail(QStringLiteral("no database file ") + dbPath);
    if (!parseDateTime(startText, false))
        return fail(QStringLiteral("bad start date-time ") + startText);
    // The program's own files (AccessInputfiles.txt) go into a folder of their own, so a
    // run never touches the folder of an installed program.
    auto& folder = programFolders();
    if (!folder)
        folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return fail(QStringLiteral("cannot create a temporary folder"));
    s_.setProgramFolder(folder->path());
    // The program reads CSV work orders from its own folder, the harness's is a temporary
    // one: the files beside the database take their place (and none are left from a run
    // before).
    for (const char* name : {JobsCsvFileName, TasksCsvFileName}) {
        const QString from = file.dir().filePath(QLatin1String(name));
        const QString to = QDir(folder->path()).filePath(QLatin1String(name));
        QFile::remove(to);
        if (QFile::exists(from) && !QFile::copy(from, to))
            return fail(QStringLiteral("cannot copy ") + from);
    }
    s_.AskForInputFile = 0;
    s_.StartTimeText = startText;
    if (!WriteRememberedInputFile(s_, file.absoluteFilePath()) || !OpenInputDatabase(s_))
        return fail(QStringLiteral("cannot open the input database"));
    if (!OpenInputFile(s_))
        return fail(QStringLiteral("input load failed"));
    // The load may read the day-first option; the start text given stays ISO and reads either way.
    s_.StartTimeText = startText;
    return true;
}

bool HeadlessRun::build()
{
    if (s_.JobTable.rowCount() == 0)
        return fail(QStringLiteral("No jobs to be scheduled"));
    switch (PrepareScheduleRun(s_)) {
    case ScheduleCommandResult::Scheduled:
        return true;
    case ScheduleCommandResult::NoJobs:
        return fail(QStringLiteral("No jobs to be scheduled"));
    case ScheduleCommandResult::BadStartTime:
        return fail(QStringLiteral("Error in schedule start time"));
    case ScheduleCommandResult::OperationCount:
        return fail(QStringLiteral("Error in operation resequencing"));
    default:
        return fail(QStringLiteral("model build failed"));
    }
}

bool HeadlessRun::schedule()
{
    s_.CommitInProgress = TruthTrue;
    const bool scheduled = RunSchedulingForJobs(s_);
    s_.CommitInProgress = TruthFalse;
    return scheduled || fail(QStringLiteral("engine run failed"));
}

void HeadlessRun::measure()
{
    ComputeScheduleMeasures(s_);
    ComputeAverageWIP(s_);
}
