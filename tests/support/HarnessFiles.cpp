/*
 * Runs the headless schedule-and-save path on a copy of a shop database inside a temporary folder
 * and returns the CSV files it wrote. HarnessCsvFiles prepares the folder, a FakeUi-attached
 * ProgramState and the remembered input file. scheduleAndSave then opens the input, schedules,
 * reduces WIP when asked, and fills and saves the tables. A failing step leaves the result empty.
 */
#include "support/HarnessFiles.h"

#include "commands/OpenInputCommand.h"
#include "commands/ReduceWipCommand.h"
#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "data/ScheduleCsvExport.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ResourceUtilization.h"
#include "measures/ScheduleListing.h"
#include "measures/ScheduleMeasures.h"
#include "support/FakeUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The harness's steps, in its order.
bool scheduleAndSave(ProgramState& s, const QString& start, int wipMethod, WipReductionForm form,
                     const QString& summary)
{
    s.AskForInputFile = 0;
    s.StartTimeText = start;
    if (!OpenInputDatabase(s) || !OpenInputFile(s))
        return false;
    // Set again after the input is opened, so the requested start holds whatever the open steps
    // left in it.
    s.StartTimeText = start;
    if (PrepareScheduleRun(s) != ScheduleCommandResult::Scheduled)
        return false;
    // Raised only around the scheduling run, and lowered again whether or not the run succeeds.
    s.CommitInProgress = TruthTrue;
    const bool scheduled = RunSchedulingForJobs(s);
    s.CommitInProgress = TruthFalse;
    if (!scheduled)
        return false;
    ComputeScheduleMeasures(s);
    ComputeAverageWIP(s);
    // Method 0 skips reduction; otherwise the measures are computed again so that they describe
    // the reduced schedule.
    if (wipMethod != 0) {
        if (!ReduceWipByMethod(s, wipMethod, form))
            return false;
        ComputeScheduleMeasures(s);
        ComputeAverageWIP(s);
    }
    CreateDetailScheduleTable(s);
    CreateJobSummaryTable(s);
    ListingTotals totals;
    // && stops at the first failing step, so nothing after it is written.
    return FillScheduleTables(s, WholeScheduleWindow(s), totals) && UpdateUtilizationTableForSchedule(s) &&
           SaveOutputInMultipleCSVfiles(s, summary, ScheduleCsvChoice{});
}

} // namespace

SavedFiles FilesIn(const QString& folder)
{
    SavedFiles files;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        // A file that will not open is still listed under its name, with the bytes "<unreadable>",
        // so comparisons see it.
        files[f.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

SavedFiles HarnessCsvFiles(const QString& database, const QString& start, int wipMethod,
                           WipReductionForm form)
{
    // The database is copied so the run never changes the caller's file; the folder and all it
    // holds are removed when folder goes out of scope, after files has been read.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("shop.db"));
    const QString out = folder.filePath(QStringLiteral("csv"));
    if (!folder.isValid() || !QFile::copy(database, copy) || !QDir().mkpath(out))
        return {};
    SavedFiles files;
    {
        FakeUi ui;
        ProgramState s;
        ui.attachTo(s);
        s.setProgramFolder(folder.path());
        if (WriteRememberedInputFile(s, copy) &&
            scheduleAndSave(s, start, wipMethod, form,
                            QDir(out).filePath(QStringLiteral("OrderScheduleSummary.csv"))))
            files = FilesIn(out);
        CloseInputDatabase(s);
    }
    return files;
}
