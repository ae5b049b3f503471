/*
 * Runs one Schedule command through the engine. RunScheduling clears the run scratch, turns the
 * job records into inductions (InitJobInfo), sizes the candidate list and checks whether any job
 * is released late (CheckLateReleases). It then runs RunActivityScheduling and, only when
 * recording, writes the group totals. RunFailureText builds its message from the FailedJob and
 * FailedOperation that a failed run left in the scratch.
 */
#include "engine/RunControl.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/ActivityScheduler.h"
#include "engine/RunFlagsReset.h"
#include "engine/RunScratch.h"

bool RunScheduling(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    BusyScope busy(state.dialogs());
    // Its destructor clears RecordMode, FinalRunInProgress and ExactJobWIP, so each early return
    // below needs no clean-up of its own.
    RunFlagsReset resetFlags(state);
    scratch.RecordMode = state.CommitInProgress;
    scratch.ActivityGrid.clear();
    // Minus one stands for no activity rows yet.
    scratch.ActivityRowCount = -1;
    if (!isTrue(state.JobInfoReady))
        return false;
    scratch.FinalRunInProgress = TruthTrue;
    if (!InitJobInfo(state)) {
        state.dialogs().messageBox(QStringLiteral("Error in initialization of job information"));
        return false;
    }
    // Holds ResourceCount + 1 zeros, so element 0 (the count) starts at 0; std::max keeps a
    // negative ResourceCount from wrapping.
    scratch.CandidateResources.assign(static_cast<std::size_t>(std::max(state.ResourceCount, 0)) + 1, 0);
    CheckLateReleases(state);

    if (!RunActivityScheduling(state)) {
        state.dialogs().messageBox(RunFailureText(state));
        return false;
    }
    if (isTrue(scratch.RecordMode))
        SetGroupTotals(state);
    scratch.FinalRunInProgress = TruthFalse;
    return true;
}

QString RunFailureText(const ProgramState& state)
{
    QString text = QStringLiteral("Error probably in the main function of scheduling");
    const int job = Scratch(state).FailedJob;
    // FailedJob is 0 unless a job could not be placed; 0 or an index out of range gives only the
    // first line.
    if (job < 1 || job >= static_cast<int>(state.JobRecords.size()))
        return text;
    const JobRecord& jr = state.JobRecords[job];
    const int op = Scratch(state).FailedOperation;
    QString label = QString::number(op);
    // An operation outside 1 .. opUpper shows its bare number. An empty label falls back to
    // TaskNum: operation 3 with no label and TaskNum 30 shows "30".
    if (op >= 1 && op <= jr.opUpper())
        label = jr.Ops[op].OpLabel.isEmpty() ? QString::number(jr.Ops[op].TaskNum) : jr.Ops[op].OpLabel;
    return text + QStringLiteral("\r\nWork order %1, operation %2: no resource it may use has working time "
                                 "left for it within the times the schedule can hold.")
                      .arg(jr.JobID, label);
}

bool InitJobInfo(ProgramState& state)
{
    if (!isTrue(state.JobInfoReady))
        return false;
    state.JobIndex_in_Search = -1;
    for (Window window : RunWindows)
        state.windows().unload(window);
    // The lists are indexed by job from 1; element 0 is unused.
    const auto size = static_cast<std::size_t>(std::max(state.JobCount, 0)) + 1;
    state.LastCompletionDates.assign(size, 0.0);
    state.SavedInductionTimes.assign(size, 0);
    state.PreviousInductionTimes.assign(size, 0);
    for (int j = 1; state.validJob(j); ++j) {
        JobRecord& job = state.JobRecords[j];
        // Induction becomes max(release, round(due − lead)). Example: release 100, due 5000, lead
        // 3000 gives 2000; with release 2500 it stays 2500. With no lead time, the induction
        // already held is kept.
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
    state.PreviousJobSequence.clear();
    state.PreviousESTime = {};
    state.LastAvePieceInv = state.PrevAvePieceInv;
    state.DragUndoAvailable = TruthFalse;
    return true;
}

void CheckLateReleases(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    scratch.UseDispatchRule = TruthFalse;
    for (int j = 1; state.validJob(j); ++j) {
        // The run starts at second 1, so any release after it calls for the dispatch rule; the
        // first such job ends the search.
        if (state.JobRecords[j].ReleaseTime > 1) {
            scratch.UseDispatchRule = TruthTrue;
            return;
        }
    }
}

bool SetGroupTotals(ProgramState& state)
{
    state.ProductionPlanTable.setGroupTotals();
    return true;
}
