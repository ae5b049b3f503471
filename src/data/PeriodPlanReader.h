#pragma once
// Reads the plan by periods from the input database: the periods (PlanPeriods) and
// the planned quantities (ProductionPlanPeriods). Nothing is reported; a failed read
// returns false.
struct PeriodPlan;
struct ProgramState;

// The periods ordered by End_Date into the period table and the period copies; P is
// their number. False, with the plan as it was, when the table is missing or empty or a
// start or end is no date.
bool ReadPlanPeriods(ProgramState& s, PeriodPlan& plan);

// The periods, then one plan row per routing template with the quantities of
// ProductionPlanPeriods (rows naming no template, in exact letter case, or no period
// read are ignored; of two rows for one part and period the later counts), every Total
// and the operation count. False when the periods cannot be read or a table is
// missing; a read failing midway leaves the plan without rows.
bool ReadProductionPlan(ProgramState& s, PeriodPlan& plan);

// An older reader nothing calls: only with a table "Prodplan" in the database, one row
// per part number of ProductionPlanPeriods keyed by a numeric Period column (the
// quantity of period k in period column k); without periods to read, every period
// starts and ends on January 1 of `year`.
bool ReadProductionPlan_OLD(ProgramState& s, PeriodPlan& plan, int year);
