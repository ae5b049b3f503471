#pragma once
// Writing the work orders made from a routing template to the input database, all of
// them in one transaction: each as a Jobs row with its TASKS rows keyed by Job_ID, the
// rows the program loads again, and as a PROJECTS row with TASKS rows keyed by
// Project_ID for whoever reads the project layout. IDs always travel as bound values.
#include <QString>

class InputDatabase;
struct ProgramState;

// Replaces the PROJECTS record and the TASKS records keyed by Project_ID alone (no
// Job_ID) of the work order in JobTable row `row` (its operations found through
// JobOpRowEnds), inside the caller's transaction. False when a row is missing or a
// statement fails.
bool WriteNewJobProjectRecords(ProgramState& s, InputDatabase& db, int row);

// Writes the work orders of JobTable rows `firstRow` to the last, both ways, and
// commits; "Project data saved to Access file" only after the commit (their IDs join
// StoredWorkOrderIds). A work order that
// cannot be written rolls everything back after "Error: Job <ID> not saved to file"; no
// open database or a transaction that cannot begin or end shows "ERROR in saving new
// jobs". A number cell of the new work orders or their operations that holds a text
// which is no number (a template's stored "1,5"), or a batch size or type beyond its
// 16-bit field, is named (CellsWithoutNumbers) and nothing is written. The input tables
// are never changed.
bool SaveNewJobsToFile(ProgramState& s, int firstRow);
