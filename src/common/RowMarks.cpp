/*
 * MarkAllRows saves each keyed row's mark into memory and then marks the row; RestoreRowMarks
 * writes the saved marks back, so calling them in that order undoes a mark-all.
 */
#include "common/RowMarks.h"

#include "common/Truth.h"

namespace {

// The key of a row when it indexes the memory, else 0.
std::size_t memoryIndex(const RowKey& keyOf, int row, std::size_t memorySize)
{
    const int key = keyOf(row);
    // Key 0 is never a valid index, so it doubles as "no key"; for example, a memory of size 10
    // accepts keys 1 to 9.
    return key >= 1 && std::size_t(key) < memorySize ? std::size_t(key) : 0;
}

} // namespace

void MarkAllRows(GridTable& table, int markColumn, std::vector<std::uint8_t>& memory, const RowKey& keyOf)
{
    for (int row = 0; row < table.rowCount(); ++row)
        if (const std::size_t key = memoryIndex(keyOf, row, memory.size())) {
            memory[key] = cellIsTrue(table.value(row, markColumn)) ? 1 : 0;
            table.setValue(row, markColumn, int(TruthTrue));
        }
}

void RestoreRowMarks(GridTable& table, int markColumn, const std::vector<std::uint8_t>& memory,
                     const RowKey& keyOf)
{
    for (int row = 0; row < table.rowCount(); ++row)
        if (const std::size_t key = memoryIndex(keyOf, row, memory.size()))
            table.setValue(row, markColumn, int(memory[key] != 0 ? TruthTrue : TruthFalse));
}
