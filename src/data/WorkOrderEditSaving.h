#pragma once
// Saving the Data Input window's work-order edits into the Jobs records that already
// exist, matched by Work Order ID. No record is added or deleted; Job_ID, Job_Name and
// TASKS stay as they are.
#include <QString>

struct ProgramState;
class InputDatabase;
class RecordSet;

// Sorts JobTable by Work Order ID (text, letter case significant) and walks the Jobs
// records, given with their rowid and Job_ID in Job_ID order, merging each record with
// the first unused row of the same ID. A record without a row is left as it is and the
// next search starts again from the first row; once the last row is used the walk
// stops. A Priority, Penalty, Qty, Demand or Revenue that holds a text which is no
// number is named (CellsWithoutNumbers) before anything is written; a release or due
// date that is no date, and a number field's value of another kind, are refused with a
// message naming the row; false on each of them and on any failed update.
bool UpdateJobsTableFromGrid(ProgramState& s, InputDatabase& db, const RecordSet& jobs);

// The "&Save to file" command: one transaction around the merge. Reports the outcome
// in a message box; success only after the commit.
void SaveJobBasicInfo(ProgramState& s);
