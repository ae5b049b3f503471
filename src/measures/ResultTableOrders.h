#pragma once
// The orders the schedule output window puts its result tables in. Every sort is
// stable, so rows that compare equal keep their order.
#include "common/GridTable.h"

#include <optional>

// DetailScheduleTable by start rank (earliest start first) when byStartTime, else in
// listing order; both compared as numbers.
void SortDetailSchedule(GridTable& table, bool byStartTime);

// The key a click on header `column` of JobSummaryTable sorts by: the texts of the
// ID, part and customer columns, the numbers of the mark and lead-time columns, and
// the hidden numeric twins of the date and lateness columns (texts of day-first dates
// would sort wrongly). Other columns sort nothing.
std::optional<GridTable::SortKey> JobSummaryHeaderKey(int column, GridTable::Order order);

// JobSummaryTable with the marked work orders (-1) first, each part in job order, when
// markedFirst; otherwise in job order.
void SortJobSummaryBySelection(GridTable& table, bool markedFirst);
