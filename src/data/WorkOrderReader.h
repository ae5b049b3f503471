#pragma once
// Work orders and their operations from the Jobs and TASKS tables into JobTable,
// OperationTable, JobLocateTable and JobOpRowEnds.
#include <QSet>
#include <QStringList>
#include <optional>

class InputDatabase;
class RecordSet;
struct ProgramState;

// Opens the work orders that have operations and their operations, both ordered by
// Job_ID (operations then by the number of their Task_Num, then in stored order); "Error in
// opening Access input file" when the tables cannot be read. A work order is read when both
// tables hold a row whose Job_ID names it (storedWorkOrderId: paired in this program, the
// number 1005 and the text "1005" alike). Rows without a Job_ID (Null, or nothing but
// blanks) and rows whose Job_ID is bytes that are no UTF-8 (WorkOrderRows) are left out and
// named by their place, except TASKS rows with a Project_ID (the project layout, never
// read), which are passed over without a word. Operations whose Job_ID names a work order
// that Jobs does not hold, and work orders without operations, are left out and named by
// their IDs, in the same warning. StoredWorkOrderIds becomes the IDs of the work orders read
// (none after a failure).
bool OpenJobAndTaskTables(ProgramState& s);
// The IDs of the work orders a load from the database reads (for a load from the CSV
// files: the rows a save of theirs replaces); nullopt when the tables cannot be read.
std::optional<QSet<QString>> WorkOrderIdsInDatabase(InputDatabase& db);
// Fills the tables from work-order rows and operation rows, both ordered by Job_ID; the
// operations of each work order are put in the order of their Task_Num's number, those of
// one number in the order read. Operations belong to the work order of their Job_ID:
// a repeated Job_ID, or operations whose Job_ID has no work order in its place (or a
// work order without operations), fail with a message naming the ID and, for the latter
// two, the rows left out for want of a Job_ID; operations fail so also when there is no
// work order at all. Other failures return false without a message.
// Rows without a Job_ID are passed over. A read that succeeds names, in one warning, the
// rows left out (`leftOut`, as the caller found them), number cells that are no numbers
// (kept as they stand: their work orders are not scheduled), setup times below 0 (taken
// as 0) and dates that are no dates (read as none).
bool ReadJobsAndTasks(ProgramState& s, const RecordSet& jobs, const RecordSet& tasks,
                      const QStringList& leftOut = {});
