#pragma once
// The daily production record of a recorded run: the pieces of the operation just
// placed, condensed into one ProductionPlanTable row per resource and day on which
// units of the operation finished.
struct ProgramState;

// Condenses ActivityGrid rows 0 .. ActivityRowCount (one job and operation) and appends
// the rows. False, with nothing appended, when a finish lies beyond the last day end.
bool SummarizeDailyActivity(ProgramState& state, int job, int operation);
