/*
 * Exercises the GridTable cell store: its shape, Null reads for unset and out-of-range cells,
 * resizes that keep or drop cells, row and column edits, and stable sorts on one or two keys over
 * all rows or a range. The `column` helper puts the values under test in column 0 and each row's
 * starting index in column 1. After a sort, `originalOrder` reads column 1 back, so every sort
 * check compares a permutation of starting indices.
 */
#include "common/GridTable.h"

#include <gtest/gtest.h>

namespace {
using Key = GridTable::SortKey;
using C = GridTable::Compare;
using O = GridTable::Order;

// Column 1 is always written, so `columns` must be at least 2; a narrower table makes setValue
// throw std::out_of_range.
GridTable column(std::initializer_list<QVariant> values, int columns = 2)
{
    GridTable t(int(values.size()), columns);
    int r = 0;
    for (const auto& v : values) {
        t.setValue(r, 0, v);
        t.setValue(r, 1, r); // original position
        ++r;
    }
    return t;
}

// Entry i is the starting row of whatever row now sits at position i.
std::vector<int> originalOrder(const GridTable& t)
{
    std::vector<int> out;
    for (int r = 0; r < t.rowCount(); ++r)
        out.push_back(t.value(r, 1).toInt());
    return out;
}
} // namespace

TEST(GridTable, ShapeAndCells)
{
    GridTable t;
    EXPECT_EQ(t.upperRow(), -1);
    t.redim(2, 3);
    t.setValue(1, 2, QStringLiteral("x"));
    t.setValue(0, 0, QString(""));
    EXPECT_TRUE(t.value(0, 1).isNull());
    EXPECT_FALSE(t.value(0, 0).isNull()); // empty text is not Null
    EXPECT_TRUE(t.value(5, 5).isNull());  // out of range reads as Null
    EXPECT_THROW(t.setValue(2, 0, 1), std::out_of_range);

    // Passing true keeps the "x" at (1,2) while the table grows, and passing false empties every
    // cell.
    t.redim(3, 4, true);
    EXPECT_EQ(t.text(1, 2), QStringLiteral("x"));
    t.redim(3, 4, false);
    EXPECT_TRUE(t.value(1, 2).isNull());

    t.setValue(2, 3, 9);
    // clear empties the cells but keeps the shape, so the 3 rows remain.
    t.clear();
    EXPECT_EQ(t.rowCount(), 3);
    EXPECT_TRUE(t.value(2, 3).isNull());
}

TEST(GridTable, RowAndColumnEdits)
{
    GridTable t = column({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 3);
    // Rows become a,new,b,c; appendRows(2) then adds two blank rows, giving 6.
    t.insertRows(1);
    t.setValue(1, 0, QStringLiteral("new"));
    t.appendRows(2);
    EXPECT_EQ(t.rowCount(), 6);
    EXPECT_EQ(t.text(1, 0), QStringLiteral("new"));
    EXPECT_EQ(t.text(2, 0), QStringLiteral("b"));
    // Takes (start, count): rows a and new go, leaving b,c and two blanks.
    t.deleteRows(0, 2);
    EXPECT_EQ(t.text(0, 0), QStringLiteral("b"));
    // Only row 3 exists from start 3, so the count of 10 removes just that row.
    t.deleteRows(3, 10); // clipped to the end
    EXPECT_EQ(t.rowCount(), 3);
    // Column 1 (starting positions) shifts to column 0, so b's starting index 1 is read there.
    t.deleteColumns(0);
    EXPECT_EQ(t.columnCount(), 2);
    EXPECT_EQ(t.value(0, 0).toInt(), 1);
}

TEST(GridTable, TextSortIsExactAndStable)
{
    GridTable t = column({QStringLiteral("a"), QStringLiteral("B7"), QStringLiteral("Z"),
                          QStringLiteral("A12"), QStringLiteral("B7"), QVariant()});
    // The Null row comes first, and capitals sort before lowercase: A12, B7, B7, Z, a. The equal
    // B7 rows keep their starting order, 1 before 4.
    t.sort({Key{0, O::Ascending, C::Text}});
    EXPECT_EQ(originalOrder(t), (std::vector<int>{5, 3, 1, 4, 2, 0}));
}

TEST(GridTable, NumbersHeldAsTextSortByValue)
{
    GridTable t =
        column({QStringLiteral("10"), QStringLiteral("9.5"), 2, QStringLiteral("x"), QStringLiteral("-1")});
    // "x" is not a number and ranks as 0, so descending gives 10, 9.5, 2, "x", -1.
    t.sort({Key{0, O::Descending, C::Number}});
    EXPECT_EQ(originalOrder(t), (std::vector<int>{0, 1, 2, 3, 4}));
    t.sort({Key{0, O::Ascending, C::Number}});
    EXPECT_EQ(originalOrder(t), (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST(GridTable, TwoKeysMixedOrdersAndDates)
{
    GridTable t(4, 3);
    const char* dates[] = {"03/01/24", "01/15/24", "03/01/24", "not a date"};
    const char* names[] = {"b", "a", "c", "d"};
    for (int r = 0; r < 4; ++r) {
        t.setValue(r, 0, QString::fromUtf8(dates[r]));
        t.setValue(r, 1, r);
        t.setValue(r, 2, QString::fromUtf8(names[r]));
    }
    // Row 0 and row 2 share a date, so the second key puts c (row 2) before b (row 0). The
    // unparsable date ends last.
    t.sort({Key{0, O::Descending, C::DateTime}, Key{2, O::Descending, C::Text}});
    EXPECT_EQ(originalOrder(t), (std::vector<int>{2, 0, 1, 3}));
}

TEST(GridTable, RangeSortLeavesOtherRowsAlone)
{
    GridTable t = column({5, 4, 3, 2, 1});
    // Only rows 1 through 3 (4,3,2) are reordered, to 2,3,4. Rows 0 and 4 stay where they were.
    t.sort(1, 3, {Key{0, O::Ascending, C::Number}});
    EXPECT_EQ(originalOrder(t), (std::vector<int>{0, 3, 2, 1, 4}));
}

// Tables large enough for their own memory handling keep every cell through each kind
// of resize, and a copy taken before a resize keeps its own cells.
TEST(GridTable, CellsSurviveEveryResizeAtAnySize)
{
    // Every 997th row is marked in column r % 4, at a small size and a large size.
    for (const int rows : {3, 120000}) {
        SCOPED_TRACE(rows);
        auto mark = [](int r) { return QVariant(QStringLiteral("r%1").arg(r)); };
        GridTable t(rows, 4);
        for (int r = 0; r < rows; r += 997)
            t.setValue(r, r % 4, mark(r));
        const GridTable before = t;

        t.redim(rows + 10, 5, true);
        t.reserveRows(2 * rows);
        t.appendRows(3);
        ASSERT_EQ(t.rowCount(), rows + 13);
        for (int r = 0; r < rows; r += 997)
            EXPECT_EQ(t.value(r, r % 4), mark(r)) << r;
        EXPECT_TRUE(t.value(rows + 12, 4).isNull());

        t.redim(2 * rows, 4, false);
        EXPECT_EQ(t.rowCount(), 2 * rows);
        for (int r = 0; r < 2 * rows; r += 997)
            EXPECT_TRUE(t.value(r, r % 4).isNull()) << r;

        ASSERT_EQ(before.rowCount(), rows);
        for (int r = 0; r < rows; r += 997)
            EXPECT_EQ(before.value(r, r % 4), mark(r)) << r;
    }
}
