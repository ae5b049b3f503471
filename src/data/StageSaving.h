#pragma once
// Writes the production stages to the input database.
class GridTable;
struct ProgramState;

// Rewrites ProdStages from the stage table (StageColumn) in one transaction; a cell
// without a value is written as no value. On success Stages and StageCount follow the
// table; on failure nothing changes and false is returned.
bool SaveStagesToAccess(ProgramState& s, const GridTable& stages);
