#pragma once
// Saving the plan by periods: each save replaces, in one transaction, the rows of its table
// that the load reads and those the window's saves wrote since the input was loaded; a
// row the load passes over stays as it is, and a failure leaves the table as it was.
struct PeriodPlan;
struct ProgramState;

// Checks the period rows in order (a name, a start date, an end date; the first fault
// shows its message naming the row, and nothing is written), then replaces the periods of
// PlanPeriods (all of them, or none while one is no period and the load reads none) by the
// rows in row-number order. False after "Error: Saving of planning periods
// failed" when the write fails. The period table is left in row-number order.
bool SavePlanPeriods(ProgramState& s, PeriodPlan& plan);

// Replaces the quantities of ProductionPlanPeriods that the load reads (of a part of the
// plan and a period named as read or as the period table holds it now) by one row per plan
// row and period whose quantity is above 0, the period named as in the period table. False after "Error:
// Saving failed" when the write fails. The plan's row order is kept.
bool SavePlanQuantities(ProgramState& s, const PeriodPlan& plan);
