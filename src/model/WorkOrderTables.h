#pragma once
// The tables behind the work-order editor: the header table (one attribute a row), the
// routing of one work order, the blank work order, transfer batches and the searches of
// the work-order list. No widgets: the window binds these tables to its grids.
#include "common/DateTime.h"
#include "common/GridTable.h"

#include <QString>

struct ProgramState;

// A header table with its captions in column 0 and empty values.
GridTable jobHeaderTable(const ProgramState& s);
// The values of JobTable row `row` into the header table (Select as its absolute value).
// False when the row does not exist.
bool fillJobHeader(GridTable& header, const GridTable& jobs, int row);
// The values of a new work order: the name stays, both dates become `today`.
void applyNewJobDefaults(GridTable& header, DateSerial today);

// The routing of a new work order: 15 operations numbered 10 to 150, Batch Size 1,
// Batch Type 0, every other cell empty.
GridTable blankRouting();
// The OperationTable rows of work order `jobNum` into `routing`. The first row comes
// from the number held in JobTable row `jobRow` (the same work order while the tables
// agree). False, with `routing` unchanged, when a number or a range lies outside the
// tables.
bool readRouting(const ProgramState& s, int jobNum, int jobRow, GridTable& routing);

// The first JobTable row whose Row Index is `jobNum`, -1 when none.
int jobRowOfNumber(const GridTable& jobs, int jobNum);

// The batch size typed into the Batch box: its leading number rounded half to even,
// 1 when that is 0 or less.
int batchSizeFromText(const QString& text);
// Rows of Batch Type 0, 1 or empty get Batch Size n and Batch Type 1; Batch Type 2
// rows keep theirs.
void applyTransferBatch(GridTable& operations, int n);

// JobLocateTable afresh from JobTable (Row Index, ID, Select), sorted by ID.
void fillJobLocateTable(ProgramState& s);
// The list orders: by ID; by the select flag then ID; by Row Index.
void sortLocateById(GridTable& locate);
void sortLocateBySelect(GridTable& locate);
void sortLocateByNumber(GridTable& locate);
// The first list row whose ID equals `id` exactly, -1 when none.
int findLocateId(const GridTable& locate, const QString& id);
// The first list row of work order number `jobNum`, -1 when none.
int findLocateNumber(const GridTable& locate, int jobNum);
// The first list row whose ID begins with `prefix` (case significant), -1 when none;
// an empty prefix matches the first row.
int findLocatePrefix(const GridTable& locate, const QString& prefix);
