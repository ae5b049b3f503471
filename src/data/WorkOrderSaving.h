#pragma once
// Saving all work orders and operations: the tables Jobs and TASKS are replaced by
// the rows of JobTable and OperationTable (every row, selected or not, in table order).
// Every field the tables hold is written from its column, so a save never erases
// names, demand, sales orders, revenue, outside predecessors or the same-resource flag.
struct ProgramState;

// Deletes and rewrites both tables inside the caller's open transaction; never commits.
// Shows the message of a release, due or earliest-start date that is no date and
// returns false; a database's refusal (a field the table lacks, a lock) returns false
// without a message. A number cell holding a text that is no number ("1,000", kept as it
// stands by the load), and a batch size or type beyond the 16-bit field, are named
// (CellsWithoutNumbers: the first 20 and a count of the rest) and nothing is written.
// The grid tables are not changed.
bool SaveAllJobsAndTasks(ProgramState& s);

// The save command around it: busy pointer, one transaction, commit. True only once
// the commit succeeded; on every other exit the tables keep their previous contents, and
// a failure the routine has not named shows "Data not saved to file" with its reason
// ("No input database is open", or the database's own words).
bool SaveAllWorkOrders(ProgramState& s);
