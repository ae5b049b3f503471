#pragma once
// Re-scheduling after an edit on the work-order Gantt chart, and its undo. The chart
// measures a drag and passes it in: a dragged job moves to the place in JobSequence
// its new start implies and the engine re-runs; a dragged operation only records a new
// earliest start for the next run. Before each edit a snapshot keeps what the edit
// changes (the sequence, the inductions, an earliest start), so that the undo schedules
// as before, and the completion dates and the average work in process that the
// comparison with the schedule before the edit needs. The re-runs after a job drag and
// after its undo move setups late, in front of their processing, and measure each
// job's work in process unit by unit, as the Schedule run does, but record no activity.
#include <cstdint>

struct ProgramState;

// What a job drop came to. The caller must tell a failed re-run, which leaves the
// records half-written, from a drop that changed nothing.
enum class SequenceMove {
    Unchanged,   // the job stays in its place (or the position is out of range)
    Rescheduled, // moved and re-run; the chart was redrawn
    RunFailed,   // moved, but the re-run failed: the schedule is not valid
};

// A job bar at position selectedJobPos of JobSequence dragged by inductionTimeIncr
// seconds. The jobs ahead of both its old and its new place are held at their present
// starts for the re-run and released afterwards. A successful re-run makes the
// schedule available again. A shift of 0 is no move: nothing changes.
SequenceMove MoveJobInSequence(ProgramState& state, int selectedJobPos, std::int64_t inductionTimeIncr);

// Operation selectedOperation of the job at selectedJobPos dragged by esTimeIncr seconds
// from its setup start: the first operation of its task number gets that time as its
// ESTime. Nothing is re-run. False when nothing was recorded, as for a shift of 0.
bool MoveOperation(ProgramState& state, int selectedJobPos, int selectedOperation, std::int64_t esTimeIncr);

// Schedules again from the sequence, the inductions and the earliest start of before
// the last edit, which gives back every time of the schedule before it, then puts back
// the inductions that were in force. A successful re-run makes the schedule available
// again. One level only: false when no edit can be undone or the re-run failed (the
// edit can then still be undone).
bool UndoJobMove(ProgramState& state, int jobNum = 0);

// Taken before an edit changes anything: the present schedule's completion dates and
// average work in process, its job sequence, the inductions its run took the jobs in
// with (PreviousInductionTimes) and those in force (SavedInductionTimes). Forgets the
// earliest start an earlier edit changed.
void SaveScheduleSnapshot(ProgramState& state);
