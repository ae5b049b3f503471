#pragma once
// Measures of a finished schedule: makespan, waiting times, total flow time and the
// average work in process. Every run calls ComputeScheduleMeasures as its last step;
// ComputeAverageWIP is called by whoever shows the average work in process.
#include <QString>
#include <cstdint>

struct ProgramState;

// Makespan before any job has been measured.
inline constexpr std::int64_t UnmeasuredMakespan = -10000000;

// Sets Makespan (the latest job completion, in whole seconds), every job's WaitingTime
// and TotalFlowTime (the sum of completion - start). Ends quietly on bad records,
// keeping what it set so far.
void ComputeScheduleMeasures(ProgramState& s);

// Idle seconds between a job's operations, taken in setup-start order so that
// operations running in parallel count once; with WaitTimeUntilDD = 1 the time from
// the last finish to the due date is added. Changes nothing.
double ComputeJobWaitingTime(const ProgramState& s, int job);

// AvePieceInv := the sum of the jobs' JobWIP / Makespan; 0 when Makespan is not positive.
void ComputeAverageWIP(ProgramState& s);

// The alternative waiting measure: the sum over operations 2.. of OpStart(i) -
// OpFinish(i - 1) in routing order, negative gaps included; 0 below two operations.
std::int64_t JobGapTime(const ProgramState& s, int job);
// Every job's WaitingTime := JobGapTime.
void ComputeWaitingTimes(ProgramState& s);

// The makespan as the status bar shows it: hours in "###0.00 hrs" (45000 -> "12.50 hrs").
QString MakespanHoursText(std::int64_t makespanSeconds);
