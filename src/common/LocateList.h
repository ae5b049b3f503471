#pragma once
// The Locate list's kinds (LocateItemType) and how a caller turns its answer into an
// item: the list hands back the chosen row's ID, the caller takes column 0 of the first
// row with that ID, and nothing chosen gives item 1.
#include <QString>
#include <cstdint>
#include <optional>

class GridTable;

namespace LocateKind {
inline constexpr std::uint8_t WorkOrders = 1; // JobLocateTable: Row Index
inline constexpr std::uint8_t Jobs = 2;       // JobIdLocateTable: job index
inline constexpr std::uint8_t Machines = 3;   // ResourceLocateTable
inline constexpr std::uint8_t PickMachine = 4;
inline constexpr std::uint8_t JobDetails = 5; // JobDetailTable, shown only
inline constexpr std::uint8_t Workers = 7;    // WorkerLocateTable: resource number
} // namespace LocateKind

// Column 0 of the first row of list whose column 1 equals chosen exactly, as a whole
// number; 1 when nothing was chosen or no row has that ID.
int LocatedItem(const GridTable& list, const std::optional<QString>& chosen);
