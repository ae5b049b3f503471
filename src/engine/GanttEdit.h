#pragma once
// Re-scheduling after an edit on the work-order Gantt chart, and its undo. The chart
// measures a drag and passes it in: a dragged job moves to the place in JobSequence
// its new start implies and the engine re-runs; a dragged operation only records a new
// earliest start for the next run. Before each edit a snapshot keeps the completion
// dates and induction times that undo and the completion comparison need. The re-runs
// after a job drag and after its undo move setups late, in front of their processing,
// as the Schedule run does, but record no activity.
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
// schedule available again.
SequenceMove MoveJobInSequence(ProgramState& state, int selectedJobPos, std::int64_t inductionTimeIncr);

// Operation selectedOperation of the job at selectedJobPos dragged by esTimeIncr seconds
// from its setup start: the first operation of its task number gets that time as its
// ESTime. Nothing is re-run. False when nothing was recorded.
bool MoveOperation(ProgramState& state, int selectedJobPos, int selectedOperation, std::int64_t esTimeIncr);

// Restores the induction times from before the last edit and re-runs; JobSequence stays
// as moved. A successful re-run makes the schedule available again. One level only:
// false when no edit can be undone or the re-run failed.
bool UndoJobMove(ProgramState& state, int jobNum = 0);

// Completion dates of the present schedule, and the induction times, shifted one
// level: the saved ones become the previous ones and the present ones are saved.
void SaveScheduleSnapshot(ProgramState& state);
