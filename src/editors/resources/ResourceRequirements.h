#pragma once
// An operation's resource requirement as text ("G2;3,M1": IDs of groups or resources,
// each with an optional quantity after ";") read into and written from the picker's
// selection table, which holds one row per group and then one per resource.
#include "common/GridTable.h"

#include <QString>

namespace SelectionColumn {
inline constexpr int Number = 0, Name = 1, Id = 2, Type = 3, IsGroup = 4, AvailAt = 5, Calendar = 6,
                     Capacity = 7, Qty = 8;
inline constexpr int Count = 9;
} // namespace SelectionColumn

// Every group (IsGroup -1, no capacity) and then every resource (IsGroup 0, its
// capacity), in table order, numbered 1..n; the quantities unset.
GridTable selectionTable(const GridTable& groups, const GridTable& resources);

// Back into number order, and quantities first (descending), then number order.
void sortByNumber(GridTable& selection);
void sortByQuantity(GridTable& selection);

// Sets the quantity column of the first row whose ID column equals an ID the requirement
// text names: blanks around IDs and quantities are skipped, empty items ignored, a
// missing, unreadable or non-positive quantity counts as 1, an ID that matches no row
// exactly is ignored and a repeated ID keeps its last quantity. Other rows are left alone.
void markRequirementQuantities(GridTable& table, int idColumn, int qtyColumn, const QString& text);

// Reads a requirement text into the Qty column: blanks around IDs and quantities are
// skipped, empty items ignored, a missing, unreadable or non-positive quantity counts
// as 1, an ID that matches no row exactly is ignored and a repeated ID keeps its last
// quantity. Every other row's quantity is unset. The rows with a quantity end up first.
void readRequirements(GridTable& selection, const QString& text);

// The requirement text of the rows, in table order, whose quantity is 1 or more:
// "ID" for exactly 1, "ID;q" above, joined by "," without blanks; empty when none.
QString requirementText(const GridTable& selection);
