#pragma once
// A job's operation records from its rows of OperationTable: durations in seconds,
// unit size applied, batch and earliest-start rules, resources resolved; then the
// operations that take no time at all are dropped.
#include "common/TableColumns.h"

struct ProgramState;
struct RequirementLookup;

// Fills operations 1..taskCount of job `job` from the work order's rows. A cell that
// does not convert or an input that is refused throws CellRefusal (ModelCells.h), naming
// the row and field; false when the resolution of a requirement failed (it shows its own
// message).
// The lookup, when given, serves every requirement of the job.
bool FillJobRoutingRecords(ProgramState& s, int job, int rowIndex, int taskCount,
                           const RequirementLookup* lookup = nullptr);

// Drops the operations with no setup and no cycle time, keeping the order.
bool CompactJobOperations(ProgramState& s, int job);
