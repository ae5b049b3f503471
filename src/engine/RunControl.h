#pragma once
// The engine's entry for the Schedule command: prepares the jobs, decides whether they
// are dispatched by their releases, runs the engine and completes the daily production
// table. The command around it reports the time and opens the output.
#include <QString>

struct ProgramState;

// "Error probably in the main function of scheduling", and when a job could not be
// placed, a line naming its work order and operation.
QString RunFailureText(const ProgramState& state);

// True when the run was made. On failure RunFailureText is shown. RecordMode and FinalRunInProgress are 0
// again on every exit.
bool RunScheduling(ProgramState& state);

// Unloads the windows drawn from the last run, starts the snapshots of the Gantt edits
// afresh, applies the fixed lead time and takes each job's induction. False when no
// job records are ready.
bool InitJobInfo(ProgramState& state);

// UseDispatchRule := whether some job is released after the schedule start.
void CheckLateReleases(ProgramState& state);

// Writes into column 4 of ProductionPlanTable each run of rows with equal job,
// operation and resource its total of column 7.
bool SetGroupTotals(ProgramState& state);
