// The routing editors' shared tables without windows: the row operations on a routing,
// the popup's count boxes, and the requirement table with its reading of requirement texts.
#include "editors/routings/RoutingRows.h"
#include "common/TableColumns.h"
#include "editors/routings/RequirementGrid.h"
#include "editors/routings/frmSplash.h"

#include <gtest/gtest.h>

namespace {

namespace Op = OperationColumn;
namespace Req = RequirementColumn;

// A routing of `n` operations numbered 10, 20, ...
GridTable routingOf(int n)
{
    // Every operation column exists on each row, but only Task # is filled, so for n = 6 the task
    // numbers run 10, 20, ... 60 and every other cell stays null.
    GridTable t(n, Op::Count);
    for (int r = 0; r < n; ++r)
        t.setValue(r, Op::TaskNum, 10 * (r + 1));
    return t;
}

// The Task # column, blank rows as 0.
std::vector<int> taskNumbers(const GridTable& t)
{
    std::vector<int> out;
    for (int r = 0; r < t.rowCount(); ++r)
        out.push_back(int(t.number(r, Op::TaskNum)));
    return out;
}

} // namespace

// The cases expect the leading number to be read past blanks and trailing text (" 3 rows" gives
// 3), rounded with halves going to the even neighbour (2.5 gives 2, 3.5 gives 4), and anything
// that rounds to 0, is negative, is not a number or exceeds 32767 to give 0.
TEST(RoutingRows, CountBoxesReadAWholeCountOrNothing)
{
    struct Case
    {
        const char* text;
        int count;
    } const cases[] = {{"1", 1},   {" 3 rows", 3}, {"2.5", 2},       {"3.5", 4},   {"0", 0},     {"-2", 0},
                       {"abc", 0}, {"", 0},        {"32767", 32767}, {"32768", 0}, {"1e300", 0}, {"0.4", 0}};
    // The text is streamed after each check so a failing case names its input.
    for (const Case& c : cases)
        EXPECT_EQ(rowCountFromText(QString::fromLatin1(c.text)), c.count) << c.text;
}

TEST(RoutingRows, AppendAddsEmptyRowsAtTheEnd)
{
    GridTable t = routingOf(15);
    // The return value is the row count before appending, which is the index of the first new row
    // (15 here).
    EXPECT_EQ(appendEmptyRows(t, 3), 15);
    ASSERT_EQ(t.rowCount(), 18);
    for (int r = 15; r < 18; ++r)
        for (int c = 0; c < Op::Count; ++c)
            EXPECT_TRUE(t.value(r, c).isNull()) << r << "," << c;
    // A count of 0, a negative count or one above MaxRowCount returns -1 and must leave the 18
    // rows untouched.
    for (int bad : {0, -1, MaxRowCount + 1}) {
        EXPECT_EQ(appendEmptyRows(t, bad), -1) << bad;
        EXPECT_EQ(t.rowCount(), 18);
    }
}

// For {4, 2} the rows from index 4 move down two places: 50 and 60 land at indexes 6 and 7, with
// two blank rows before them; a position of -1, a position equal to the row count, or a count of 0
// changes nothing.
TEST(RoutingRows, InsertMovesTheRowAndTheRowsAfterItDown)
{
    struct Case
    {
        int at, count;
        std::vector<int> tasks;
    } const cases[] = {
        {4, 2, {10, 20, 30, 40, 0, 0, 50, 60}}, {0, 1, {0, 10, 20, 30, 40, 50, 60}},
        {5, 1, {10, 20, 30, 40, 50, 0, 60}},    {-1, 2, {10, 20, 30, 40, 50, 60}}, // no current row
        {6, 2, {10, 20, 30, 40, 50, 60}},                                          // beyond the last row
        {2, 0, {10, 20, 30, 40, 50, 60}}};
    // A fresh six-row routing per case keeps one case's inserts from shifting the next case's
    // rows.
    for (const Case& c : cases) {
        GridTable t = routingOf(6);
        insertEmptyRows(t, c.at, c.count);
        EXPECT_EQ(taskNumbers(t), c.tasks) << c.at << " " << c.count;
    }
}

TEST(RoutingRows, DeleteRemovesExactlyTheRowsNamed)
{
    struct Case
    {
        // The row lists name indexes in any order: {2, 7, 5} drops 30, 60 and 80; a repeated index
        // removes its row once ({8, 8} drops only 90); indexes outside 0..8 are ignored; an empty
        // list removes nothing.
        std::vector<int> rows, tasks;
    } const cases[] = {{{2, 7, 5}, {10, 20, 40, 50, 70, 90}},
                       {{0}, {20, 30, 40, 50, 60, 70, 80, 90}},
                       {{8, 8}, {10, 20, 30, 40, 50, 60, 70, 80}},
                       {{9, -1}, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
                       {{}, {10, 20, 30, 40, 50, 60, 70, 80, 90}}};
    for (const Case& c : cases) {
        GridTable t = routingOf(9);
        deleteRowsOf(t, c.rows);
        EXPECT_EQ(taskNumbers(t), c.tasks);
    }
}

// The highlighted item depends on both the height and the item highlighted before: 590 gives
// Insert from Insert, while 1040 and 1041 after Cancel give Append and Insert, so a band edge lies
// between them.
TEST(RoutingRows, PopupHighlightFollowsTheHeightBands)
{
    using namespace PopupItem;
    struct Case
    {
        double y;
        int before, after;
    } const cases[] = {{100, Cancel, Cancel},  {160, Append, SaveAsTemplate}, {560, Append, SaveAsTemplate},
                       {590, Insert, Insert},  {621, SaveAsTemplate, Append}, {1040, Cancel, Append},
                       {1041, Cancel, Insert}, {1400, Cancel, Insert},        {1500, Append, Delete},
                       {1761, Append, Cancel}, {2060, Append, Cancel},        {2100, Delete, Delete}};
    for (const Case& c : cases)
        EXPECT_EQ(highlightedPopupItem(c.y, c.before), c.after) << c.y;
}

namespace {

// Groups G1 and G2, resources M1 (capacity 1), G2 (capacity 3, an ID both tables use)
// and " M3" (an ID that itself begins with a blank).
struct Requirements : ::testing::Test
{
    // The constructor rebuilds this table for every test, so each test starts with no quantities
    // marked.
    GridTable table;
    Requirements()
    {
        GridTable groups(2, GroupColumn::Count), resources(3, ResourceColumn::Count);
        groups.setValue(0, GroupColumn::Id, QStringLiteral("G1"));
        groups.setValue(1, GroupColumn::Id, QStringLiteral("G2"));
        const char* ids[] = {"M1", "G2", " M3"};
        for (int r = 0; r < 3; ++r) {
            resources.setValue(r, ResourceColumn::Id, QLatin1String(ids[r]));
            // Capacities follow 2r + 1, giving M1 1, G2 3 and " M3" 5.
            resources.setValue(r, ResourceColumn::Capacity, 2 * r + 1);
        }
        table = requirementTable(groups, resources);
    }
    // "ID=qty" for every row with a quantity, in table order.
    QStringList marked() const
    {
        // Each entry also carries the group flag between the ID and the quantity, e.g. "M1/0=2",
        // so the checks tell a group row from a resource row with the same ID.
        QStringList out;
        for (int r = 0; r < table.rowCount(); ++r)
            if (!table.text(r, Req::Qty).isEmpty())
                out << QStringLiteral("%1/%2=%3")
                           .arg(table.text(r, Req::Id), table.text(r, Req::GroupFlag),
                                table.text(r, Req::Qty));
        return out;
    }
    QStringList ids() const
    {
        QStringList out;
        for (int r = 0; r < table.rowCount(); ++r)
            out << table.text(r, Req::Id);
        return out;
    }
};

} // namespace

TEST_F(Requirements, TableListsGroupsThenResources)
{
    // The expected rows show groups listed first with flag -1 and no capacity, then resources with
    // flag 0 and their capacity, Order numbered 1 to 5 in build order, and no quantity anywhere.
    ASSERT_EQ(table.columnCount(), Req::Count);
    EXPECT_EQ(ids(), (QStringList{"G1", "G2", "M1", "G2", " M3"}));
    const char* const rows[][4] = {
        {"1", "-1", ""}, {"2", "-1", ""}, {"3", "0", "1"}, {"4", "0", "3"}, {"5", "0", "5"}};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(table.text(r, Req::Order), QLatin1String(rows[r][0]));
        EXPECT_EQ(table.text(r, Req::GroupFlag), QLatin1String(rows[r][1]));
        EXPECT_EQ(table.text(r, Req::Capacity), QLatin1String(rows[r][2]));
        EXPECT_TRUE(table.value(r, Req::Qty).isNull());
    }
}

// The cases expect comma-separated entries of "ID;qty": empty entries are skipped, blanks around
// ID and quantity are trimmed, a missing, zero, negative or non-numeric quantity becomes 1,
// anything after a second ";" is ignored, IDs match with case, a later entry for the same ID wins,
// and a group wins over a resource with the same ID.
TEST_F(Requirements, TextsMarkTheirIds)
{
    struct Case
    {
        const char* text;
        QStringList marked;
    } const cases[] = {
        {"M1", {"M1/0=1"}},
        {"M1;2", {"M1/0=2"}},
        {"M1;2.5", {"M1/0=2.5"}},
        {"M1;0", {"M1/0=1"}},
        {"M1;-3", {"M1/0=1"}},
        {"M1;abc", {"M1/0=1"}},
        {"M1; 4 ", {"M1/0=4"}},
        {"M1;4;9", {"M1/0=4"}},
        {"M1,, G1", {"G1/-1=1", "M1/0=1"}},
        {" M1 ;3", {"M1/0=3"}},
        {"M3", {}},               // the table's " M3" is never matched
        {"G2", {"G2/-1=1"}},      // both a group and a resource: the group
        {"X9, M1;2", {"M1/0=2"}}, // unknown IDs are skipped
        {"M1;2, M1;5", {"M1/0=5"}},
        {";4, M1", {"M1/0=1"}},
        {"m1", {}},
        {"   ", {}},
        {"", {}},
    };
    // All cases read into the same table, so each expectation also shows that a reading clears the
    // marks of the one before.
    for (const Case& c : cases) {
        readRequirementGrid(table, QString::fromLatin1(c.text));
        EXPECT_EQ(marked(), c.marked) << c.text;
    }
}

TEST_F(Requirements, HeaderSortsAndTheNextReadingRestoresTheBuildOrder)
{
    // "M3" matches nothing, so only G1 (7) and M1 (2) are marked before sorting.
    readRequirementGrid(table, QStringLiteral("M1;2, G1;7, M3"));
    struct Case
    {
        int column;
        QStringList ids;
    } const cases[] = {{Req::Qty, {"G1", "M1", "G2", "G2", " M3"}},
                       {Req::Id, {"G1", "G2", " M3", "G2", "M1"}},
                       {Req::Capacity, {"G1", "G2", " M3", "G2", "M1"}},
                       {Req::GroupFlag, {"G1", "G2", "M1", "G2", " M3"}}};
    // Each sort starts from the order the previous one left, so the expected lists depend on the
    // order of these cases; after the GroupFlag sort the groups come first, followed by the
    // resources in build order.
    for (const Case& c : cases) {
        ASSERT_TRUE(sortRequirements(table, c.column));
        EXPECT_EQ(ids(), c.ids) << c.column;
    }
    // The Order column refuses to sort and returns false.
    EXPECT_FALSE(sortRequirements(table, Req::Order));
    sortRequirements(table, Req::Qty);
    // An empty reading clears the marks and puts the rows back in build order, even after a Qty
    // sort has just reordered them.
    readRequirementGrid(table, QString());
    EXPECT_EQ(ids(), (QStringList{"G1", "G2", "M1", "G2", " M3"}));
}
