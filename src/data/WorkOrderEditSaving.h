#pragma once
// Saving the Data Input window's work-order edits into the Jobs records that already
// exist, matched by Work Order ID. No record is added or deleted; Job_ID, Job_Name and
// TASKS stay as they are.
#include <QString>

struct ProgramState;
class InputDatabase;
class RecordSet;

// Sorts JobTable by Work Order ID (text, letter case significant) and walks the Jobs
// records, given with their rowid, Job_ID and text fields in Job_ID order, updating each
// record from the first row of the work order the load reads it as (storedWorkOrderId) that
// no record before it took; a record without such a row is left as it is. A text field the
// planner left as the load read it, whose stored bytes are no UTF-8, is not written. A
// Priority, Penalty, Qty, Demand or Revenue that holds a text which is no number is named
// (CellsWithoutNumbers) before anything is written; a release or due date that is no date,
// and a number field's value of another kind, are refused with a message naming the row;
// false on each of them and on any failed update.
bool UpdateJobsTableFromGrid(ProgramState& s, InputDatabase& db, const RecordSet& jobs);

// The "&Save to file" command: one transaction around the merge. Reports the outcome
// in a message box; success only after the commit.
void SaveJobBasicInfo(ProgramState& s);
