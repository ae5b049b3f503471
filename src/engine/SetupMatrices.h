#pragma once
// Sequence-dependent setup matrices: one per setup task name, indexed by the part-number
// collections (row = the preceding job's collection, column = the following job's),
// filled from SeqDepSetupTable in seconds; operations of a setup task are marked with
// their matrix.
struct ProgramState;

// True when the build ran to its end, also when no row addresses two scheduled
// collections (SetupMatricesReady then stays 0). On failure shows "Error in opening
// setup dependent data", leaves only element 0 and returns false.
bool BuildSetupTimeMatrices(ProgramState& s);

// After the job records were built: the part-number collections, then the setup
// matrices when the input holds setup times (otherwise SetupMatricesReady is 0).
void BuildCollectionsAndSetupMatrices(ProgramState& s);
