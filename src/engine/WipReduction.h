#pragma once
// Work-in-process reduction: every job's induction (the time its units enter the floor)
// is moved as late as it can go without a later completion, by bisection, job by job
// in JobSequence order; one recorded, definitive run from the inductions found ends it.
// Method 1 re-runs the whole engine per probe and accepts a later induction only when
// no job completes later; method 2 places the jobs once, one on top of the other, and
// probes only the job at hand against its own completion.
#include <cstdint>
#include <vector>

struct ProgramState;

// Every resource's task count, busy-until time and calendar pointer after the jobs
// placed so far in a method-2 pass.
struct ResourceCheckpoint
{
    std::vector<std::int32_t> TaskCounts;
    std::vector<std::int64_t> BusyUntil;
    std::vector<int> CalSlot;

    void take(const ProgramState& state);
    // Tasks beyond a saved count are no longer counted.
    void restore(ProgramState& state) const;
};

// Leaves the reduced schedule in the records, InitialInductionTime = the reduced
// inductions and InductionTime = the ones from before. False after "Error probably in
// the main function of scheduling" when a run fails.
bool ReduceWIPMethod1(ProgramState& state);

// The toolbar form may pull a job forward in the sequence and leaves InductionTime =
// ReleaseTime; the chart form keeps the sequence and leaves InductionTime = each job's
// first processing start of the pass.
bool ReduceWIPMethod2(ProgramState& state);
bool ReduceWIPMethod2FromChart(ProgramState& state);

// Places job j on top of the checkpoint at the latest induction (within 9 seconds) at
// which it completes no later than at its current one. False when it cannot be placed;
// after a failed probe the job is placed again at the last induction that worked.
bool RescheduleWorkerOperations(ProgramState& state, int job, ResourceCheckpoint& checkpoint);

// Before placing position k: pulls to position k the lowest-numbered later job with a
// smaller index than the one there, when it is released before the middle of the run
// of the job at k - 1. Returns the job now at position k.
int PrepareJobOrderForWip(ProgramState& state, int position);
