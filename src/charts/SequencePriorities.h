#pragma once
// "Reprioritize Jobs": the chart's job order becomes the work orders' priorities.
#include "common/GridTable.h"
#include "common/state/ModelState.h"

// Writes each scheduled job's position in JobSequence (1, 2, ...) into the Priority
// cell of its row of the work-order table, the rows matched by Work Order ID (exact,
// case significant): the k-th scheduled job with an ID takes the k-th row with that
// ID. Rows of jobs not scheduled keep their priority; nothing else changes, and the
// rows keep their order. False, with nothing written, when the sequence names no job
// or the table has no Priority column.
bool writeSequencePriorities(GridTable& jobTable, const ModelState& model);
