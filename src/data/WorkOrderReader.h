#pragma once
// Work orders and their operations from the Jobs and TASKS tables into JobTable,
// OperationTable, JobLocateTable and JobOpRowEnds.
class RecordSet;
struct ProgramState;

// Opens the work orders that have operations and their operations, both ordered by
// Job_ID; "Error in opening Access input file" when the tables cannot be read.
bool OpenJobAndTaskTables(ProgramState& s);
// Fills the tables from work-order rows and operation rows, both ordered by Job_ID
// (operations then by Task_Num). Operations belong to the work order of their Job_ID:
// a repeated Job_ID, or operations whose Job_ID has no work order in its place, fail
// with a message naming the ID. Other failures return false without a message.
bool ReadJobsAndTasks(ProgramState& s, const RecordSet& jobs, const RecordSet& tasks);
