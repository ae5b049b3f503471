#pragma once
// Saving the plan by periods: each save replaces its table of the input database in
// one transaction, so a failure leaves the table as it was.
struct PeriodPlan;
struct ProgramState;

// Checks the period rows in order (a name, a start date, an end date; the first fault
// shows its message naming the row, and nothing is written), then replaces PlanPeriods
// by the rows in row-number order. False after "Error: Saving of planning periods
// failed" when the write fails. The period table is left in row-number order.
bool SavePlanPeriods(ProgramState& s, PeriodPlan& plan);

// Replaces ProductionPlanPeriods by one row per plan row and period whose quantity is
// above 0, the period named as in the period table. False after "Error: Saving failed"
// when the write fails. The plan's row order is kept.
bool SavePlanQuantities(ProgramState& s, const PeriodPlan& plan);
