// The orders of the plan by quantity: numbered by priority and ID for display, and the
// header sorts that keep the numbers so that " # " brings the numbered order back.
#include "model/PlanQtyOrder.h"
#include "common/DateTime.h"
#include "common/TableColumns.h"

#include <gtest/gtest.h>

namespace {

using namespace PlanQtyColumn;

// Rows of (ID, priority, qty, release).
GridTable plan(const std::vector<std::tuple<QString, QVariant, double, QVariant>>& rows)
{
    GridTable t(int(rows.size()), Count);
    for (int r = 0; r < int(rows.size()); ++r) {
        // Row numbers start at 50 and fall, so none equals the 1-based number a renumbering must
        // write, and a test can tell that the numbers were rewritten.
        t.setValue(r, Row, 50 - r);
        t.setValue(r, WorkOrderId, std::get<0>(rows[r]));
        t.setValue(r, Priority, std::get<1>(rows[r]));
        t.setValue(r, Qty, std::get<2>(rows[r]));
        t.setValue(r, ReleaseDate, std::get<3>(rows[r]));
        // Every row gets the same template, so the tie test below can sort on a column where all
        // keys are equal.
        t.setValue(r, TemplateId, QStringLiteral("T"));
    }
    return t;
}

QStringList ids(const GridTable& t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.text(r, WorkOrderId);
    return out;
}

TEST(PlanOrder, DisplayOrderIsPriorityThenIdRenumbered)
{
    // The expected order sorts by ascending priority, with the text "2 high" ranking ahead of 9
    // and 10, and breaks the tie at 10 by ID, "a" before "b".
    GridTable t = plan({{"b", 10, 1, QVariant()},
                        {"a", 10, 2, QVariant()},
                        {"C", 9, 3, QVariant()},
                        {"c", QStringLiteral("2 high"), 4, QVariant()}});
    SortPlanForDisplay(t);
    EXPECT_EQ(ids(t), (QStringList{"c", "C", "a", "b"}));
    for (int r = 0; r < t.rowCount(); ++r)
        EXPECT_EQ(t.number(r, Row), r + 1);
}

TEST(PlanOrder, HeaderSortsKeepTheNumbersAndNumberSortRestores)
{
    GridTable t = plan({{"WO-3", 1, 20, QStringLiteral("03/01/27")},
                        {"WO-10", 3, 5, fromSerial(toSerial(2027, 1, 15))},
                        {"WO-2", 2, 100, QString()}});
    // Numbers the rows in their given order: WO-3 is 1, WO-10 is 2 and WO-2 is 3; the header sorts
    // below move rows but keep these numbers.
    RenumberPlan(t);
    ASSERT_TRUE(SortPlanByColumn(t, Qty, false));
    EXPECT_EQ(ids(t), (QStringList{"WO-10", "WO-3", "WO-2"}));
    // IDs compare as text, so "WO-10" comes before "WO-2".
    ASSERT_TRUE(SortPlanByColumn(t, WorkOrderId, false));
    EXPECT_EQ(ids(t), (QStringList{"WO-10", "WO-2", "WO-3"}));
    ASSERT_TRUE(SortPlanByColumn(t, ReleaseDate, false));
    EXPECT_EQ(ids(t), (QStringList{"WO-2", "WO-10", "WO-3"})) << "no date first, then by date";
    // WO-2 now leads but keeps the number 3 that RenumberPlan gave it.
    EXPECT_EQ(t.number(0, Row), 3);
    ASSERT_TRUE(SortPlanByColumn(t, Row, false));
    EXPECT_EQ(ids(t), (QStringList{"WO-3", "WO-10", "WO-2"}));

    // Equal keys keep the numbered order.
    ASSERT_TRUE(SortPlanByColumn(t, TemplateId, false));
    EXPECT_EQ(ids(t), (QStringList{"WO-3", "WO-10", "WO-2"}));
    // These columns refuse a header sort; Count is the column count given to GridTable, one past
    // the last column.
    for (int hidden : {TemplateIndex, BatchCount, Count})
        EXPECT_FALSE(SortPlanByColumn(t, hidden, false)) << hidden;
}

} // namespace
