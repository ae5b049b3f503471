#pragma once
// Production leveling: jobs with a demand rate (units per hour) are repeated for a
// number of production cycles, and each job's quantity per cycle is raised until it
// covers the demand that accrues over the cycles' makespan divided by the number of
// cycles. The result is the production interval (hours per cycle) and a schedule of
// one cycle with the leveled quantities.
#include <QString>

struct ProgramState;

// The number of cycles in the cycle-count text: its leading number, rounded, kept
// within 1 to 60.
int CycleCountFromText(const QString& text);

// The leveling run of the Schedule command over `cycles` production cycles (see
// CycleCountFromText). False after its message: "Error in
// initialization of job information", "Unable to find the interval" (the cycles'
// makespan passes 10000 hours, or a quantity grows past what a run can hold) or "Error
// probably in finding optimal production interval" (a run failed).
bool RunSchedulingWithLeveling(ProgramState& state, int cycles);

// Leveling without repeated cycles. -1 leveled, 0 failed (after its message), k >= 1
// the job whose demand over the interval exceeds 10000 units.
int RunProductionLeveling(ProgramState& state);

// Probes the quantities scaled down over 20 repeats of the base jobs, then schedules
// the base jobs once more with their quantities as they were. False after "Error
// probably in finding optimal production interval".
bool FindProductionInterval(ProgramState& state);

// Levels the jobs that carry a demand rate, raising the unit size of a job whose
// demand is too large, or schedules normally when none carries one. False after "Error:
// Demand for job <ID> is improper." for a negative demand, or when no schedule was made.
bool ScheduleWithProductionLeveling(ProgramState& state);
