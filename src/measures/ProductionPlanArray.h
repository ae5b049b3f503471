#pragma once
// The production plan with a column per day, built from the plan shares the operations
// carry: one row per job, operation and resource, and the units of each day.
struct ProgramState;

// Rebuilds ProductionPlanDayTable (ProductionPlanDayColumn) and DayCount with the busy
// pointer, then shows the seconds the build took. Consecutive shares of one operation
// on one resource make one row; each day holds the sum of that day's shares and the
// total the sum of all. A share that names no resource or a day outside 1 .. DayCount
// shows "Error in production plan array" and returns false, the table as it was.
bool BuildProductionPlanArray(ProgramState& s);
