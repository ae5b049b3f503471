#pragma once
// What the planner may type into each row of the work-order editor's header: the rows
// that the save and the next Schedule read as numbers or as a selection take only what
// they read as typed; the other rows are free text (the dates are checked when the work
// order is committed).
#include "gui/GridColumns.h"

#include <optional>

// The field of header row `row`, named `caption` in messages; nullopt for a text row.
std::optional<GridColumn> headerEntryColumn(int row, const QString& caption);
