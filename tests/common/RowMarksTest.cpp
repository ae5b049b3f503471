// Marking every row of a list at once and undoing it, with rows that name nothing.
#include "common/RowMarks.h"

#include <gtest/gtest.h>

namespace {
// The key sits in column 0 and the mark in column 1, as listOf lays them out.
constexpr int KeyColumn = 0, MarkColumn = 1;

// One row per key, with its mark (-1 or 0).
GridTable listOf(const std::vector<std::pair<QVariant, int>>& rows)
{
    GridTable t(int(rows.size()), 2);
    for (int r = 0; r < int(rows.size()); ++r) {
        t.setValue(r, KeyColumn, rows[size_t(r)].first);
        t.setValue(r, MarkColumn, rows[size_t(r)].second);
    }
    return t;
}

// Reads each row's mark as an integer, in row order.
std::vector<int> marks(const GridTable& t)
{
    std::vector<int> out;
    for (int r = 0; r < t.rowCount(); ++r)
        out.push_back(int(t.number(r, MarkColumn)));
    return out;
}

} // namespace

TEST(RowMarks, MarkAllRemembersAndUndoRestoresEveryNamedRow)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<QVariant, int>> rows;
        std::vector<int> marked, restored;
        // Index k holds 1 when the row with key k was already marked before MarkAllRows, else 0.
        // Index 0 never names a row.
        std::vector<std::uint8_t> memory; // after marking, keys 0 .. 3
    };
    // In "mixed marks" only key 2 was marked, so memory[2] = 1. Undo then clears keys 1 and 3 back
    // to 0 and leaves key 2 at -1. Keys 0 and 4 and the Null key (read as 0) fall outside 1..3, so
    // those rows are neither marked nor remembered.
    const Case cases[] = {
        {"mixed marks", {{1, 0}, {2, -1}, {3, 0}}, {-1, -1, -1}, {0, -1, 0}, {0, 0, 1, 0}},
        {"rows out of key order", {{3, -1}, {1, 0}}, {-1, -1}, {-1, 0}, {0, 0, 0, 1}},
        // Rows naming no key (0, beyond the memory, empty) keep their marks both ways.
        {"rows naming nothing",
         {{0, 0}, {4, 0}, {QVariant(), -1}, {2, 0}},
         {0, 0, -1, -1},
         {0, 0, -1, 0},
         {0, 0, 0, 0}},
        {"empty list", {}, {}, {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        GridTable t = listOf(c.rows);
        // Maps a row to the memory index its key names; Null reads as 0.
        const RowKey key = [&t](int row) { return int(t.number(row, KeyColumn)); };
        std::vector<std::uint8_t> memory(4, 0);
        MarkAllRows(t, MarkColumn, memory, key);
        EXPECT_EQ(marks(t), c.marked) << c.what;
        EXPECT_EQ(memory, c.memory) << c.what;
        RestoreRowMarks(t, MarkColumn, memory, key);
        EXPECT_EQ(marks(t), c.restored) << c.what;
    }
}

// A mark of 1 is remembered like -1 and is rewritten as -1 on marking.
TEST(RowMarks, AnyNonZeroMarkCountsAsMarked)
{
    GridTable t = listOf({{1, 1}, {2, -1}});
    std::vector<std::uint8_t> memory(3, 0);
    MarkAllRows(t, MarkColumn, memory, [&t](int row) { return int(t.number(row, KeyColumn)); });
    EXPECT_EQ(memory, (std::vector<std::uint8_t>{0, 1, 1}));
    EXPECT_EQ(t.value(0, MarkColumn).toInt(), -1);
}
