#pragma once
// The toolbar's Reduce WIP over the last schedule.
struct ProgramState;

// "Generate schedule first." without a schedule; otherwise the method
// WIPReductionMethod names, the timing panels, and the charts and output drawn again
// from the reduced schedule.
void ReduceWIP(ProgramState& state);
