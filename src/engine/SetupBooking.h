#pragma once
// Books an operation's setup on every candidate resource before placement. The setup
// length on a resource follows its last job's part-number collection through the
// operation's setup matrix, so candidates may get setups of different lengths.
#include <cstdint>

struct ProgramState;

// Setup seconds on a resource whose last task belongs to job `previousJob`, before job
// `job`'s operation with matrix `matrixIndex` (0 = none); setupTime when the matrix has
// no say.
std::int64_t SequenceDependentSetup(const ProgramState& state, int matrixIndex, int previousJob, int job,
                                    std::int64_t setupTime);

// One setup task per candidate. A candidate whose calendar has no working time for the
// setup gets none and is blocked for the operation. False when no candidate was booked.
bool BookSetupOnResources(ProgramState& state, int job, int operation, std::int64_t setupTime);
