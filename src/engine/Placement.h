#pragma once
// Placement of an operation's processing: unit by unit or batch by batch on whichever
// eligible resource is free first, or every piece on one resource chosen once. Pieces
// are timed on their resource's calendar, booked in its task list and handed on as the
// units' readiness for the next operation.
#include <cstdint>

struct ProgramState;

// The position (1 .. count) in CandidateResources of the candidate with the smallest
// BusyUntil (the first listed on a tie), passing over blocked candidates; ready is
// raised to that BusyUntil + 1 when earlier. 0 when every candidate is blocked.
int FindEarliestFreeResource(const ProgramState& state, int operation, std::int64_t& ready);

// Both return false when no candidate has working time left for a piece; the job then
// cannot be scheduled.
bool ScheduleOperationByBatches(ProgramState& state, int job, int operation);
bool ScheduleOperationOnOneResource(ProgramState& state, int job, int operation);
