#pragma once
// Placement of an operation's processing: unit by unit or batch by batch on whichever
// eligible resource is free first, or every piece on one resource chosen once. A piece
// starts once all its units are ready; pieces are timed on their resource's calendar,
// booked in its task list and handed on as the units' readiness for the next operation.
// The operation finishes with its latest piece, whichever was placed last.
#include <cstdint>

class EarliestFreeIndex;
struct ProgramState;

// The position (1 .. count) in CandidateResources of the candidate with the smallest
// BusyUntil (the first listed on a tie), passing over blocked candidates; ready is
// raised to that BusyUntil + 1 when earlier. 0 when every candidate is blocked.
int FindEarliestFreeResource(const ProgramState& state, int operation, std::int64_t& ready);

// Both return false when no candidate has working time left for a piece; the job then
// cannot be scheduled.
bool ScheduleOperationByBatches(ProgramState& state, int job, int operation);
bool ScheduleOperationOnOneResource(ProgramState& state, int job, int operation);

// Either placement over candidates that `index` orders (no resource listed twice), the
// operation's setup, if it has one, still to be timed: it is booked only on candidates
// that take work, and on every candidate with working time for it when the operation
// cannot be placed (as when setups go on every candidate first).
bool ScheduleOperationFromIndex(ProgramState& state, int job, int operation, EarliestFreeIndex& index);
