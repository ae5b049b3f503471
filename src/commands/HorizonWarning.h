#pragma once
// After a run, the warning about work placed after the planning horizon.
struct ProgramState;

// Past the horizon every calendar is open, as designed: work placed there runs at night
// and at weekends. The planner is told how many operations end there on a calendar with
// off time (nothing changes for a resource that is always available), when the horizon
// ends, and whether it can still be raised. Says nothing when there are none.
void WarnWorkBeyondHorizon(ProgramState& s);
