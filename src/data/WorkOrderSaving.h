#pragma once
// Saving all work orders and operations: the rows of Jobs and TASKS that stand for work
// orders (StoredWorkOrderIds, and the work orders in the tables, each picked by its Job_ID
// as the load reads it: WorkOrderRows) are replaced by the rows
// of JobTable and OperationTable (every row, selected or not, in table order). Every field
// the tables hold is written from its column, so a save never erases names, demand, sales
// orders, revenue, outside predecessors or the same-resource flag; a column the save does
// not write (a planner's own) keeps, in every work order and operation still in the
// tables, the value of the row it replaces (KeptColumns). Every other row of both tables
// is kept: project rows, rows without a Job_ID or with one of bytes, rows no loaded or
// saved work order owns.
struct ProgramState;

// Deletes and rewrites the rows inside the caller's open transaction; never commits.
// Shows the message of a release, due or earliest-start date that is no date and
// returns false; a database's refusal (a field the table lacks, a lock) returns false
// without a message. A number cell holding a text that is no number ("1,000", kept as it
// stands by the load) is named (CellsWithoutNumbers: the first 20 and a count of the
// rest) and nothing is written. A batch size beyond the 16-bit field it once had is
// stored as read.
// The grid tables are not changed.
bool SaveAllJobsAndTasks(ProgramState& s);

// The save command around it: busy pointer, one transaction, commit. True only once
// the commit succeeded, and then StoredWorkOrderIds holds the work orders of the tables;
// on every other exit the tables keep their previous contents, and a failure the routine
// has not named shows "Data not saved to file" with its reason ("No input database is
// open", or the database's own words).
bool SaveAllWorkOrders(ProgramState& s);
