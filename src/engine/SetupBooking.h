#pragma once
// Books an operation's setup on every candidate resource before placement. The setup
// length on a resource follows its last job's part-number collection through the
// operation's setup matrix, so candidates may get setups of different lengths.
#include <cstdint>

struct ProgramState;
struct ResourceRecord;

// The setup an operation would get on one resource: its working seconds, start and
// finish, and the calendar segment holding the finish.
struct TimedSetup
{
    std::int64_t duration = 0;
    std::int64_t start = 0;
    std::int64_t finish = 0;
    int slot = 1;
};

// Setup seconds on a resource whose last task belongs to job `previousJob`, before job
// `job`'s operation with matrix `matrixIndex` (0 = none); setupTime when the matrix has
// no say.
std::int64_t SequenceDependentSetup(const ProgramState& state, int matrixIndex, int previousJob, int job,
                                    std::int64_t setupTime);

// Times job `job`'s operation's setup on resource r as it stands, without booking it;
// false when r's calendar has no working time for it.
bool TimeSetup(const ProgramState& state, int job, int operation, std::int64_t setupTime,
               const ResourceRecord& r, TimedSetup& setup);
// Books a timed setup: the resource is busy until its finish.
void BookTimedSetup(ResourceRecord& r, int job, int operation, const TimedSetup& setup);

// One setup task per candidate. A candidate whose calendar has no working time for the
// setup gets none and is blocked for the operation. False when no candidate was booked.
bool BookSetupOnResources(ProgramState& state, int job, int operation, std::int64_t setupTime);
