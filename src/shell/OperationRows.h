#pragma once
// Deleting an operation row keeps the row ends of the work orders in step.
#include <vector>

// Whether the operation row `row` (counted from 0) may be deleted, and if so lowers
// the row ends of its work order and all later ones by one. A work order keeps at
// least one operation; a row outside every work order is refused.
bool releaseOperationRow(std::vector<int>& jobOpRowEnds, int row);
