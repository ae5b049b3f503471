#pragma once
// Schedules one job: its operations in routing order, each booked, placed and tidied,
// every unit followed through the routing on its own; then the job's start, processing
// start and completion.
struct ProgramState;

// False when an operation could not be placed because no eligible resource has working
// time left for it (FailedJob and FailedOperation name it); the later operations are
// not handled and the job's times are not written.
bool ScheduleJob(ProgramState& state, int job);

// After placing an operation with a setup: removes the setups booked on candidates that
// processed nothing and, in a definitive run, moves the others late, directly in front
// of the processing they prepare. Sets the operation's setup window.
void CleanUpSetups(ProgramState& state, int job, int operation);
