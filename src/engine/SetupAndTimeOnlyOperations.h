#pragma once
// Operations the placements do not handle: a setup-only operation (a setup on one
// resource, nothing processed) and a time-only operation (no resource at all, a pure
// delay without a capacity limit).
#include <cstdint>

struct ProgramState;

// Among CandidateResources, the position (1 .. count) of the resource on which
// `duration` working seconds begun no earlier than `start` end earliest; start, finish
// and slot are those of that resource's walk. Candidates whose calendar has no working
// time for it are passed over; -1 when none can take it. Changes no resource.
int FindEarliestSetupFinish(ProgramState& state, int operation, std::int64_t duration, int& slot,
                            std::int64_t& start, std::int64_t& finish);

// Books the setup of a setup-only operation on the candidate that finishes it first and
// makes every unit ready the second after it. False when no candidate can take it.
bool ScheduleSetupOnlyOperation(ProgramState& state, int job, int operation);

// Delays the units by the operation's cycle, in transfer batches when it has a batch
// type (a batch moves once all its units are there), and stamps the operation's times:
// it finishes with its latest unit. Touches no resource.
bool ScheduleTimeOnlyOperation(ProgramState& state, int job, int operation);
