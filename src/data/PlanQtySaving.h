#pragma once
// Saving the plan by quantity: ProductionPlanQty is replaced by the rows of
// PlanQtyTable in one transaction, after the plan passed its checks.
struct ProgramState;

// Checks the plan (ValidatePlanRows; a fault shows its message and nothing is written),
// then empties ProductionPlanQty and writes one record per plan row in table order.
// Part number, dates, count and priority are written only when they hold a value (a
// count or priority only above 0). True once committed; when the write fails it is
// rolled back, the table keeps its previous records and "Data not saved" is shown.
bool SavePlanToAccess(ProgramState& s);
