#pragma once
// Marking every row of a list at once, and undoing it. Each row names a key (a job
// or a resource index) that the memory is indexed by; a row whose key is 0 or lies
// outside the memory names nothing and is passed over by both commands.
#include "common/GridTable.h"

#include <cstdint>
#include <functional>
#include <vector>

using RowKey = std::function<int(int row)>;

// memory[key] := 1 for a row marked (-1 in markColumn), 0 otherwise; then the row is
// marked.
void MarkAllRows(GridTable& table, int markColumn, std::vector<std::uint8_t>& memory, const RowKey& keyOf);

// Every row's mark as memory holds it for its key (-1 or 0).
void RestoreRowMarks(GridTable& table, int markColumn, const std::vector<std::uint8_t>& memory,
                     const RowKey& keyOf);
