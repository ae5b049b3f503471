#include "engine/GanttEdit.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/ActivityScheduler.h"
#include "engine/RunFlagsReset.h"
#include "engine/RunScratch.h"
#include "measures/ScheduleMeasures.h"

#include <algorithm>

namespace {

// A re-run after an edit is definitive but not recorded: the orders held at their
// starts keep their setups late, directly in front of their processing, as the
// Schedule run placed them, and the work in process is measured as that run measured
// it. The flags are cleared again on every way out.
class DefinitiveUnrecordedRun : RunFlagsReset
{
public:
    explicit DefinitiveUnrecordedRun(ProgramState& state) : RunFlagsReset(state)
    {
        clear();
        Scratch(state).FinalRunInProgress = TruthTrue;
        Scratch(state).ExactJobWIP = true;
    }
};

// The chart takes the new sequence, rebuilds its rows and draws again.
void redrawChart(ProgramState& state, int operation)
{
    WindowRequests& windows = state.windows();
    windows.copyJobSeq();
    windows.updateJobOpnList(operation);
    windows.show(Window::frmJobsChart);
    windows.drawGanttChart();
}

// The first position whose job starts after t; one past the last when none does.
int placeForStart(const ProgramState& state, double t)
{
    const int n = state.sequenceLength();
    for (int i = 1; i <= n; ++i) {
        const int job = state.JobSequence[i];
        if (state.validJob(job) && state.JobRecords[job].StartTime > t)
            return i;
    }
    return n + 1;
}

void sizeSnapshots(ProgramState& state)
{
    const auto size = static_cast<std::size_t>(std::max(state.JobCount, 0)) + 1;
    if (state.SavedInductionTimes.size() < size)
        state.SavedInductionTimes.resize(size, 0);
    if (state.PreviousInductionTimes.size() < size)
        state.PreviousInductionTimes.resize(size, 0);
    if (state.LastCompletionDates.size() < size)
        state.LastCompletionDates.resize(size, 0.0);
}

} // namespace

SequenceMove MoveJobInSequence(ProgramState& state, int selectedJobPos, std::int64_t inductionTimeIncr)
{
    const int n = state.sequenceLength();
    const int pos = selectedJobPos;
    // A drop at the start the job has is no move: the rule below would otherwise put it
    // in front of a job ahead that starts later, or re-run it in its place.
    if (inductionTimeIncr == 0 || pos < 1 || pos > n || !state.validJob(state.JobSequence[pos]))
        return SequenceMove::Unchanged;
    std::vector<int>& seq = state.JobSequence;
    const int job = seq[pos];
    const double newStart =
        roundHalfEven(state.JobRecords[job].StartTime + static_cast<double>(inductionTimeIncr));
    const int i = placeForStart(state, newStart);
    if (i == pos)
        return SequenceMove::Unchanged;
    // Before the sequence and the inductions change, for the undo.
    SaveScheduleSnapshot(state);
    if (i < pos)
        std::rotate(seq.begin() + i, seq.begin() + pos, seq.begin() + pos + 1);
    else
        std::rotate(seq.begin() + pos, seq.begin() + pos + 1, seq.begin() + i);

    // The jobs ahead of both places keep their starts for the re-run. They are noted
    // now, since a run by the dispatch rule may reorder the sequence.
    const int m = std::min(i, pos);
    std::vector<int> held;
    for (int p = 1; p < m; ++p) {
        const int h = seq[p];
        if (!state.validJob(h))
            continue;
        held.push_back(h);
        state.JobRecords[h].InductionTime = state.JobRecords[h].StartTime;
    }
    state.windows().refreshJobGrid();

    {
        DefinitiveUnrecordedRun definitive(state);
        if (!RunActivityScheduling(state))
            return SequenceMove::RunFailed;
    }
    for (const int h : held)
        state.JobRecords[h].InductionTime = static_cast<double>(state.JobRecords[h].ReleaseTime);
    state.ScheduleAvailable = TruthTrue;
    state.DragUndoAvailable = TruthTrue;
    redrawChart(state, 0);
    return SequenceMove::Rescheduled;
}

bool MoveOperation(ProgramState& state, int selectedJobPos, int selectedOperation, std::int64_t esTimeIncr)
{
    const int n = state.sequenceLength();
    // An operation dropped at its own setup start records nothing.
    if (esTimeIncr == 0 || selectedJobPos < 1 || selectedJobPos > n)
        return false;
    const int job = state.JobSequence[selectedJobPos];
    if (!state.validJob(job))
        return false;
    JobRecord& jr = state.JobRecords[job];
    const int k = selectedOperation;
    if (k < 1 || k > jr.opUpper())
        return false;
    const std::int32_t task = jr.Ops[k].TaskNum;
    // Only the first row of a task number carries its earliest start.
    if (k > 1 && jr.Ops[k - 1].TaskNum == task)
        return false;
    const int ops = std::min(jr.OpList.empty() ? 0 : jr.OpList[0], jr.opUpper());
    int o = 0;
    for (int q = 1; q <= ops && o == 0; ++q)
        if (jr.Ops[q].TaskNum == task)
            o = q;
    if (o == 0)
        return false;
    SaveScheduleSnapshot(state);
    state.PreviousESTime = {job, o, jr.Ops[o].ESTime};
    jr.Ops[o].ESTime = jr.Ops[k].SetupStart + esTimeIncr;
    state.DragUndoAvailable = TruthTrue;
    redrawChart(state, o);
    return true;
}

bool UndoJobMove(ProgramState& state, int /*jobNum*/)
{
    if (!isTrue(state.DragUndoAvailable))
        return false;
    BusyScope busy(state.dialogs());
    sizeSnapshots(state);
    // The run is made from what the schedule before the edit was made from: its
    // sequence, the earliest start the edit changed, and its inductions.
    if (state.PreviousJobSequence.size() == state.JobSequence.size())
        state.JobSequence = state.PreviousJobSequence;
    const auto& edited = state.PreviousESTime;
    if (state.validJob(edited.Job) && edited.Op >= 1 && edited.Op <= state.JobRecords[edited.Job].opUpper())
        state.JobRecords[edited.Job].Ops[edited.Op].ESTime = edited.ESTime;
    for (int j = 1; state.validJob(j); ++j)
        state.JobRecords[j].InductionTime = static_cast<double>(state.PreviousInductionTimes[j]);
    {
        DefinitiveUnrecordedRun definitive(state);
        if (!RunActivityScheduling(state))
            return false;
    }
    // The jobs the edit found held for its own run are released again.
    for (int j = 1; state.validJob(j); ++j)
        state.JobRecords[j].InductionTime = static_cast<double>(state.SavedInductionTimes[j]);
    state.ScheduleAvailable = TruthTrue;
    redrawChart(state, 0);
    state.DragUndoAvailable = TruthFalse;
    return true;
}

void SaveScheduleSnapshot(ProgramState& state)
{
    sizeSnapshots(state);
    for (int j = 1; state.validJob(j); ++j) {
        const JobRecord& jr = state.JobRecords[j];
        state.LastCompletionDates[j] = state.ScheduleStart + jr.CompletionTime / 86400.0;
        // The induction the run took the job in with, and the one in force now.
        state.PreviousInductionTimes[j] = static_cast<std::int64_t>(roundHalfEven(jr.InitialInductionTime));
        state.SavedInductionTimes[j] = static_cast<std::int64_t>(roundHalfEven(jr.InductionTime));
    }
    state.PreviousJobSequence = state.JobSequence;
    state.PreviousESTime = {};
    ComputeAverageWIP(state);
    state.LastAvePieceInv = state.AvePieceInv;
}
