#include "engine/RunControl.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/ActivityScheduler.h"
#include "engine/RunFlagsReset.h"

#include <QElapsedTimer>

namespace {

// Windows drawn from a run; they are rebuilt from the next one.
const char* const RunWindows[] = {"frmJobsChart", "frmMachineChart", "frmResSchedule", "frmResUtilization",
                                  "frmSimOutput"};

} // namespace

bool RunScheduling(ProgramState& state)
{
    BusyScope busy(state.ui());
    RunFlagsReset resetFlags(state);
    state.RecordMode = state.CommitInProgress;
    state.ActivityGrid.clear();
    state.ActivityRowCount = -1;
    if (!isTrue(state.JobInfoReady))
        return false;
    state.FinalRunInProgress = TruthTrue;
    if (!InitJobInfo(state)) {
        state.ui().messageBox(QStringLiteral("Error in initialization of job information"));
        return false;
    }
    state.CandidateResources.assign(static_cast<std::size_t>(std::max(state.ResourceCount, 0)) + 1, 0);
    CheckLateReleases(state);

    QElapsedTimer clock;
    clock.start();
    if (!RunActivityScheduling(state)) {
        state.ui().messageBox(QStringLiteral("Error probably in the main function of scheduling"));
        return false;
    }
    if (isTrue(state.RecordMode))
        SetGroupTotals(state);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    state.ui().setStatusPanel(4, formatNumber(seconds, QStringLiteral("###0.00")) + QStringLiteral(" Sec."));
    state.ui().setStatusPanel(
        6, formatNumber(static_cast<double>(state.Makespan) / 3600.0, QStringLiteral("###0.00 hrs")));
    state.FinalRunInProgress = TruthFalse;
    state.ui().showWindow(QStringLiteral("frmSimOutput"));
    return true;
}

bool InitJobInfo(ProgramState& state)
{
    if (!isTrue(state.JobInfoReady))
        return false;
    state.JobIndex_in_Search = -1;
    for (const char* window : RunWindows)
        state.ui().unloadWindow(QString::fromLatin1(window));
    const auto size = static_cast<std::size_t>(std::max(state.JobCount, 0)) + 1;
    state.LastCompletionDates.assign(size, 0.0);
    state.SavedInductionTimes.assign(size, 0);
    state.PreviousInductionTimes.assign(size, 0);
    for (int j = 1; j <= state.JobCount && j < static_cast<int>(state.JobRecords.size()); ++j) {
        JobRecord& job = state.JobRecords[j];
        if (state.FixedLeadTime > 0) {
            // A job enters the shop no earlier than its release and no earlier than the
            // fixed lead time before its due date.
            job.InductionTime = static_cast<double>(job.ReleaseTime);
            const double latest = roundHalfEven(job.DueTime - state.FixedLeadTime);
            if (job.InductionTime < latest)
                job.InductionTime = latest;
        }
        state.SavedInductionTimes[j] = static_cast<std::int64_t>(roundHalfEven(job.InductionTime));
    }
    state.DragUndoAvailable = TruthFalse;
    return true;
}

void CheckLateReleases(ProgramState& state)
{
    state.UseDispatchRule = TruthFalse;
    for (int j = 1; j <= state.JobCount && j < static_cast<int>(state.JobRecords.size()); ++j) {
        if (state.JobRecords[j].ReleaseTime > 1) {
            state.UseDispatchRule = TruthTrue;
            return;
        }
    }
}

bool SetGroupTotals(ProgramState& state)
{
    state.ProductionPlanTable.setGroupTotals();
    return true;
}
