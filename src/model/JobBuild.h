#pragma once
// Job records from the selected rows of JobTable, each with its operations, then what
// depends on the whole set of jobs: part-number collections, setup matrices, the
// job-ID locate list and the links between jobs.
#include "common/TableColumns.h"

struct ProgramState;

// Largest quantity of scheduling units of a job without demand rate; a larger quantity
// is carried by the unit size.
inline constexpr double MaxJobUnits = 10000.0;
// Release and due times must stay below the dispatch rule's sentinel.
inline constexpr double MaxJobSeconds = 999999998.0;

// The single placeholder work-centre machine "Dummy Mc".
bool InitMachineArray(ProgramState& s);

// Rebuilds JobRecords from JobTable and OperationTable. False after "Error in filling
// job structures" (and, for a refused row, a message naming it).
bool FillJobStructures(ProgramState& s);

// JobsByDueDate: the job indices by ascending due time (equal due times in job order).
void OrderJobsByDueDate(ProgramState& s);

// Sets every job's OpCount from its operation list and TotalOpCount to their sum.
bool CountOperations(ProgramState& s);
