#pragma once
// The Locate list's kinds (LocateItemType) and how a caller turns its answer into an
// item: the list hands back the chosen row's own number (its column 0), and nothing
// chosen gives item 1.
#include <cstdint>
#include <optional>

namespace LocateKind {
inline constexpr std::uint8_t WorkOrders = 1; // JobLocateTable: Row Index
inline constexpr std::uint8_t Jobs = 2;       // JobIdLocateTable: job index
inline constexpr std::uint8_t Machines = 3;   // ResourceLocateTable
inline constexpr std::uint8_t PickMachine = 4;
inline constexpr std::uint8_t JobDetails = 5; // JobDetailTable, shown only
inline constexpr std::uint8_t Workers = 7;    // WorkerLocateTable: resource number
} // namespace LocateKind

// The chosen row's number; 1 when nothing was chosen.
inline int LocatedItem(const std::optional<int>& chosen)
{
    return chosen.value_or(1);
}
