/*
 * Tests ValidateRoutingGrid, which checks a routing grid before it is saved and writes normalised
 * values back into it. It removes rows with blank task numbers, rounds task numbers and requires
 * them to be positive and strictly increasing, bounds batch sizes and types, and checks earliest
 * starts in the chosen date order. Each test builds a grid with routingOf, runs the validation
 * with a FakeUi, and checks the result, the messages shown and the grid's cells afterwards.
 */
#include "data/RoutingValidation.h"

#include "support/FakeUi.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using namespace OperationColumn;

// One grid row's inputs; fields left unset stay invalid QVariants and are written into the grid as
// they are.
struct Row
{
    QVariant task;
    QVariant batchSize = QVariant();
    QVariant batchType = QVariant();
    QVariant es = QVariant();
};

// Each row's description "Op r" comes from its input index, so a test can see where an input row
// ended up after blank rows were removed.
GridTable routingOf(const std::vector<Row>& rows)
{
    GridTable g(int(rows.size()), Count);
    for (int r = 0; r < int(rows.size()); ++r) {
        g.setValue(r, TaskNum, rows[size_t(r)].task);
        g.setValue(r, TaskDesc, QStringLiteral("Op %1").arg(r));
        g.setValue(r, BatchSize, rows[size_t(r)].batchSize);
        g.setValue(r, BatchType, rows[size_t(r)].batchType);
        g.setValue(r, ESTime, rows[size_t(r)].es);
    }
    return g;
}

QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// The routing name that the validation puts at the start of each line naming a cell.
const QString Owner = QStringLiteral("Routing T-1");

TEST(RoutingValidation, BlankTaskNumbersAreRemovedAndAnEmptyRoutingFails)
{
    FakeUi ui;
    // Null, whitespace-only and empty task numbers all count as blank; all three rows are removed,
    // and the routing is then empty.
    GridTable g = routingOf({{QVariant()}, {s("   ")}, {s("")}});
    EXPECT_FALSE(ValidateRoutingGrid(g, ui, false, Owner));
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_EQ(ui.messageTexts(), QStringList{s("Error: Routing is empty.")});

    FakeUi ui2;
    // The blank middle row is removed, so input row 2 (Op 2) moves to index 1 and its text 20
    // becomes an integer.
    GridTable h = routingOf({{s("10")}, {QVariant()}, {s("20")}});
    EXPECT_TRUE(ValidateRoutingGrid(h, ui2, false, Owner));
    ASSERT_EQ(h.rowCount(), 2);
    EXPECT_EQ(h.value(1, TaskNum), QVariant(20));
    EXPECT_EQ(h.value(1, TaskDesc), QVariant(s("Op 2")));
    EXPECT_TRUE(ui2.messages.empty());
}

TEST(RoutingValidation, TaskNumbersRoundHalfToEvenAndMustBePositive)
{
    FakeUi ui;
    // 10.5 rounds down to 10 and 11.5 up to 12, so halves go to the even number; " 30 " is trimmed
    // before it is converted.
    GridTable g = routingOf({{s("10.5")}, {11.5}, {s(" 30 ")}});
    EXPECT_TRUE(ValidateRoutingGrid(g, ui, false, Owner));
    EXPECT_EQ(g.value(0, TaskNum), QVariant(10));
    EXPECT_EQ(g.value(1, TaskNum), QVariant(12));
    EXPECT_EQ(g.value(2, TaskNum), QVariant(30));

    // 0.4 rounds to 0, so it fails like 0 and -5 because a task number must be at least 1; the
    // message counts rows from one.
    for (const QVariant& bad : {QVariant(s("abc")), QVariant(0), QVariant(-5), QVariant(0.4)}) {
        FakeUi ui2;
        GridTable h = routingOf({{10}, {bad}});
        EXPECT_FALSE(ValidateRoutingGrid(h, ui2, false, Owner)) << bad.toString().toStdString();
        EXPECT_EQ(ui2.lastMessage(), s("Error: Seq # in row 2 incorrect."));
        EXPECT_EQ(h.value(0, TaskNum), QVariant(10)) << "rows before the failure stay normalised";
    }
}

TEST(RoutingValidation, TaskNumbersMustIncreaseStrictly)
{
    FakeUi ui;
    // Equal neighbours fail just as a decrease does, and the message, with its doubled spaces, is
    // compared exactly.
    GridTable g = routingOf({{10}, {20}, {20}});
    EXPECT_FALSE(ValidateRoutingGrid(g, ui, false, Owner));
    EXPECT_EQ(ui.messageTexts(), QStringList{s("Error: Seq #s  20 and 20  are not in increasing order.")});

    FakeUi ui2;
    GridTable h = routingOf({{30}, {20}});
    EXPECT_FALSE(ValidateRoutingGrid(h, ui2, false, Owner));
    EXPECT_EQ(ui2.lastMessage(), s("Error: Seq #s  30 and 20  are not in increasing order."));
}

TEST(RoutingValidation, BatchSizesAndTypesAreCutDownAndBounded)
{
    struct Case
    {
        QVariant size, type;
        int wantSize, wantType;
    };
    // Sizes are cut down to a whole number and raised to at least 1 (2.9→2, 0.5→1, -4→1). Types
    // are cut down, and a type outside 0..2 becomes 0 (2.5→2, 3→0, -1→0). Blank cells become 1 and
    // 0, and a size of 1 forces the type to 0.
    const std::vector<Case> cases{{0.5, 1, 1, 0},
                                  {2.9, 1, 2, 1},
                                  {-4, 2, 1, 0},
                                  {5, 2.5, 5, 2},
                                  {5, 3, 5, 0},
                                  {5, -1, 5, 0},
                                  {QVariant(), QVariant(), 1, 0},
                                  {s(" 4 "), s("1"), 4, 1},
                                  {1, 2, 1, 0}};
    std::vector<Row> rows;
    for (size_t i = 0; i < cases.size(); ++i)
        rows.push_back({int(10 * (i + 1)), cases[i].size, cases[i].type});
    GridTable g = routingOf(rows);
    FakeUi ui;
    ASSERT_TRUE(ValidateRoutingGrid(g, ui, false, Owner));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(g.value(int(i), BatchSize), QVariant(cases[i].wantSize)) << "case " << i;
        EXPECT_EQ(g.value(int(i), BatchType), QVariant(cases[i].wantType)) << "case " << i;
    }
}

// A stored template's number cell that holds a text is not written back as the number it
// begins with: it stays, and the cells are named once every row has passed its checks.
TEST(RoutingValidation, TextsInNumberCellsAreKeptAndNamed)
{
    // Row 0 has a text batch size, and row 1 has a text task number and a text batch type; all
    // three cells are listed in one message, and each keeps its text.
    GridTable g = routingOf({{10, s("4 pcs"), s("1")}, {s("20 a"), 2, s("one")}});
    FakeUi ui;
    EXPECT_FALSE(ValidateRoutingGrid(g, ui, false, Owner));
    EXPECT_EQ(ui.messageTexts(), QStringList{s("Error: these cells hold no number; nothing was saved:\r\n"
                                               "Routing T-1, operation 10, BatchSize: \"4 pcs\"\r\n"
                                               "Routing T-1, operation 20 a, Task_Num: \"20 a\"\r\n"
                                               "Routing T-1, operation 20 a, BatchType: \"one\"")});
    EXPECT_EQ(g.value(0, BatchSize), QVariant(s("4 pcs")));
    EXPECT_EQ(g.value(0, BatchType), QVariant(s("1"))) << "stored by the batch size, which holds a text";
    EXPECT_EQ(g.value(1, TaskNum), QVariant(s("20 a")));
    EXPECT_EQ(g.value(1, BatchType), QVariant(s("one")));

    // A row's own fault is shown first and alone.
    GridTable h = routingOf({{10, s("4 pcs")}, {20, 1, 0, s("soon")}});
    FakeUi ui2;
    EXPECT_FALSE(ValidateRoutingGrid(h, ui2, false, Owner));
    EXPECT_EQ(ui2.messageTexts(), QStringList{s("Date in row 2 of Routing Info table is wrong")});
}

TEST(RoutingValidation, EarliestStartMustBeBlankOrADate)
{
    FakeUi ui;
    // A blank text, a month-first text with a time, and a QDateTime value are all accepted as
    // earliest starts.
    GridTable g = routingOf({{10, 1, 0, s("  ")},
                             {20, 1, 0, s("03/08/24 02:00 PM")},
                             {30, 1, 0, QVariant(QDateTime(QDate(2024, 3, 8), QTime(9, 0)))}});
    EXPECT_TRUE(ValidateRoutingGrid(g, ui, false, Owner));

    FakeUi ui2;
    GridTable h = routingOf({{10}, {20, 1, 0, s("soon")}});
    EXPECT_FALSE(ValidateRoutingGrid(h, ui2, false, Owner));
    EXPECT_EQ(ui2.lastMessage(), s("Date in row 2 of Routing Info table is wrong"));

    // 31/02 is no day in either order; 25/12 is a day only when days come first.
    FakeUi ui3;
    GridTable dayFirst = routingOf({{10, 1, 0, s("25/12/24")}});
    EXPECT_TRUE(ValidateRoutingGrid(dayFirst, ui3, true, Owner));
    GridTable monthFirst = routingOf({{10, 1, 0, s("25/12/24")}});
    EXPECT_FALSE(ValidateRoutingGrid(monthFirst, ui3, false, Owner));
}

// A number too large for its field fails with the unexpected error's text, then a line
// naming the routing, the operation and the field.
TEST(RoutingValidation, NumbersTooLargeForTheirFieldAreNamed)
{
    FakeUi ui;
    // 40000 does not fit the batch size's 16-bit range; the message joins the error heading, the
    // routing name, the operation, the field and the allowed range.
    GridTable g = routingOf({{10, 40000}});
    EXPECT_FALSE(ValidateRoutingGrid(g, ui, false, Owner));
    EXPECT_EQ(ui.messageTexts(), QStringList{s("Error in validating routing info\r\n") + Owner +
                                             s(", operation 10, BatchSize: \"40000\" is not a whole number "
                                               "from -32768 to 32767.")});

    FakeUi ui2;
    // 3e10 does not fit a task number's 32-bit range, and both the operation and the value are
    // shown as the whole number 30000000000.
    GridTable h = routingOf({{3e10}});
    EXPECT_FALSE(ValidateRoutingGrid(h, ui2, false, Owner));
    EXPECT_EQ(ui2.messageTexts(), QStringList{s("Error in validating routing info\r\n") + Owner +
                                              s(", operation 30000000000, Task_Num: \"30000000000\" is not a "
                                                "whole number from 1 to 2147483647.")});
}

} // namespace
