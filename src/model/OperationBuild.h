#pragma once
// A job's operation records from its rows of OperationTable: durations in seconds,
// unit size applied, batch and earliest-start rules, resources resolved; then the
// operations that take no time at all are dropped.
struct ProgramState;

// Columns of OperationTable read here.
namespace OperationColumn {
inline constexpr int TaskNum = 1, TaskDesc = 2, SetupTime = 3, CycleTime = 4, QtyForSetup = 5, ResRqmt = 8,
                     BatchSize = 9, BatchType = 10, ESTime = 11, SameResource = 12;
}

// Fills operations 1..taskCount of job `job` from the work order's rows. False when a
// cell does not convert, an input is refused (a message names the row), or the
// resolution of a requirement failed (it shows its own message).
bool FillJobRoutingRecords(ProgramState& s, int job, int rowIndex, int taskCount);

// Drops the operations with no setup and no cycle time, keeping the order.
bool CompactJobOperations(ProgramState& s, int job);
