#pragma once
// Writing the one work order shown in the work-order editor to the input database: its
// Jobs row and its TASKS rows are replaced from the editor's header and routing tables,
// in one transaction. The columns the editor does not write (a planner's own) keep the
// values of the rows replaced (KeptColumns: the work order's row, each operation's by its
// Task_Num). Other work orders are untouched; the Work Order ID always travels as a bound
// value and matches exactly.
#include "common/GridTable.h"

struct ProgramState;
class InputDatabase;

// Deletes the work order's Jobs and TASKS rows and writes them again from the header
// (JobHeaderRow rows, value in column 1) and the routing (OperationColumn columns),
// inside the caller's transaction. A trimmed Resource Requirements text is written
// back into the routing. False when a statement fails or a value does not fit its field.
bool WriteJobRecords(ProgramState& s, InputDatabase& db, const GridTable& header, GridTable& routing);

// The transaction around WriteJobRecords and its messages: "Project data saved to
// Access file" after the commit (the ID joins StoredWorkOrderIds), "Error: Job <ID> not
// saved to file" after a rollback.
// False, after "ERROR in querying for saving", when no database is open or the
// transaction cannot begin or end.
bool SaveToAccessFile(ProgramState& s, const GridTable& header, GridTable& routing);
