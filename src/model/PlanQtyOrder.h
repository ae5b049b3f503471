#pragma once
// The orders the plan by quantity (PlanQtyTable) is shown in: by priority and work-order
// ID with fresh row numbers, and the header-click sorts that keep the row numbers, so
// that a click on " # " brings back the numbered order.
#include "common/GridTable.h"

// Priority ascending (as numbers), then Work Order ID (as text); then column " # "
// numbers the rows 1..n in the new order.
void SortPlanForDisplay(GridTable& plan);
// Numbers column " # " 1..n in table order.
void RenumberPlan(GridTable& plan);

// Sorts ascending on a clicked column, compared by its kind, with " # " as the second
// key; the row numbers stay. False (nothing sorted) for the hidden columns and for a
// column outside the plan.
bool SortPlanByColumn(GridTable& plan, int column, bool dayFirst);
