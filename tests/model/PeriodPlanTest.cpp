// The plan by periods as the planner edits it: Totals and the operation count from the
// period cells, an edit moving both by the rounded difference, and header sorts whose
// direction flips on every click.
#include "model/PeriodPlan.h"

#include <gtest/gtest.h>

namespace {

// Templates P-100 (4 operations), P-200 (1) and P-300 (2); three periods.
PeriodPlan threePeriodPlan()
{
    // One row per named template; the empty name at index 0 only fills the 1-based slot and gets
    // no row.
    PeriodPlan pp;
    pp.P = 3;
    pp.plan = emptyPeriodPlan(
        {QString(), QStringLiteral("P-100"), QStringLiteral("P-200"), QStringLiteral("P-300")}, pp.P);
    pp.T = 3;
    return pp;
}

// Operation counts by template number, with index 0 unused.
const std::vector<int> OpCounts{0, 4, 1, 2};

TEST(PeriodPlan, EmptyPlanHasOneRowPerTemplate)
{
    const PeriodPlan pp = threePeriodPlan();
    ASSERT_EQ(pp.plan.rowCount(), 3);
    // The fixed columns come before FirstPeriod, followed by one column per period.
    ASSERT_EQ(pp.plan.columnCount(), PeriodPlanColumn::FirstPeriod + 3);
    EXPECT_EQ(pp.plan.text(1, PeriodPlanColumn::PartNumber), QStringLiteral("P-200"));
    // Row 2 is P-300: both its Row and its template number RtNum are 3.
    EXPECT_EQ(pp.plan.number(2, PeriodPlanColumn::Row), 3);
    EXPECT_EQ(pp.plan.number(2, PeriodPlanColumn::RtNum), 3);
    EXPECT_EQ(pp.plan.number(2, PeriodPlanColumn::Total), 0);
    // Period cells start Null, not 0.
    EXPECT_TRUE(pp.plan.value(0, pp.periodColumn(1)).isNull());
}

TEST(PeriodPlan, TotalsRoundEachPartialSum)
{
    PeriodPlan pp = threePeriodPlan();
    // 2.5 -> 2, then 2 + 1 -> 3; P-200: 0.5 -> 0, then 0 + 1.5 -> 2; P-300 nothing.
    pp.plan.setValue(0, pp.periodColumn(1), 2.5);
    pp.plan.setValue(0, pp.periodColumn(3), 1);
    pp.plan.setValue(1, pp.periodColumn(1), 0.5);
    pp.plan.setValue(1, pp.periodColumn(2), 1.5);
    computePlanTotals(pp, OpCounts);
    EXPECT_EQ(pp.plan.number(0, PeriodPlanColumn::Total), 3);
    EXPECT_EQ(pp.plan.number(1, PeriodPlanColumn::Total), 2);
    EXPECT_EQ(pp.plan.number(2, PeriodPlanColumn::Total), 0);
    // 3 units of P-100 at 4 operations each plus 2 units of P-200 at 1 make 14.
    EXPECT_EQ(pp.operationCount, 3 * 4 + 2 * 1);
}

TEST(PeriodPlan, EditsMoveTotalAndCountByTheRoundedDifference)
{
    struct Case
    {
        const char* what;
        QVariant old;
        QVariant entered;
        double totalChange;
        std::int64_t countChange;
        bool applied;
    };
    // Each case edits P-100's period 2 from old to entered, with Total at 10 and the count at 40.
    // Both move by round(new) - round(old), the count times P-100's 4 operations: from empty to
    // 2.5 the rounded difference is 2, so the count rises by 8.
    const Case cases[] = {
        {"2 to 5 for 4 operations", 2, 5.0, 3, 12, true},
        {"5 back to 2", 5, 2.0, -3, -12, true},
        {"empty to 2.5 (halves to even)", QVariant(), 2.5, 2, 8, true},
        {"empty to 3.5", QString(), 3.5, 4, 16, true},
        {"3 emptied", 3, QVariant(), -3, -12, true},
        {"an old text that is no number", QStringLiteral("abc"), 4.0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PeriodPlan pp = threePeriodPlan();
        pp.plan.setValue(0, pp.periodColumn(2), c.old);
        pp.plan.setValue(0, PeriodPlanColumn::Total, 10);
        pp.operationCount = 40;
        // An old text that is no number rejects the edit and changes nothing.
        EXPECT_EQ(applyPlanCellEdit(pp, 0, pp.periodColumn(2), c.entered, OpCounts), c.applied);
        EXPECT_EQ(pp.plan.number(0, PeriodPlanColumn::Total), 10 + c.totalChange);
        EXPECT_EQ(pp.operationCount, 40 + c.countChange);
        EXPECT_EQ(pp.plan.value(0, pp.periodColumn(2)), c.old) << "the grid stores the new value itself";
    }
    PeriodPlan pp = threePeriodPlan();
    // The plan has rows 0 to 2 only.
    EXPECT_FALSE(applyPlanCellEdit(pp, 3, pp.periodColumn(1), 1.0, OpCounts)) << "row outside the plan";
}

TEST(PeriodPlan, HeaderClicksFlipTheDirectionEveryTime)
{
    PeriodPlan pp = threePeriodPlan();
    auto rowNumbers = [&pp] {
        std::vector<int> rows;
        for (int r = 0; r < pp.plan.rowCount(); ++r)
            rows.push_back(int(pp.plan.number(r, PeriodPlanColumn::Row)));
        return rows;
    };
    using Order = GridTable::Order;
    // The first click sorts descending, reversing 1, 2, 3.
    EXPECT_TRUE(sortPlanByHeader(pp, PeriodPlanColumn::Row));
    EXPECT_EQ(pp.sortDirection, Order::Descending);
    EXPECT_EQ(rowNumbers(), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(sortPlanByHeader(pp, PeriodPlanColumn::Row));
    EXPECT_EQ(rowNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(sortPlanByHeader(pp, PeriodPlanColumn::Row));
    EXPECT_EQ(rowNumbers(), (std::vector<int>{3, 2, 1}));

    // A hidden column does not sort, but the direction flips all the same.
    EXPECT_FALSE(sortPlanByHeader(pp, PeriodPlanColumn::RtNum));
    EXPECT_EQ(pp.sortDirection, Order::Ascending);
    EXPECT_EQ(rowNumbers(), (std::vector<int>{3, 2, 1}));

    // A period column sorts by its numbers (empty cells as 0), Part # as text.
    pp.plan.setValue(0, pp.periodColumn(3), 7); // P-300
    pp.plan.setValue(2, pp.periodColumn(3), 2); // P-100
    // The rows now run P-300, P-200, P-100, and the flip makes this sort descending: 7 (P-300, Row
    // 3), 2 (P-100, Row 1), then the empty P-200 cell as 0 (Row 2).
    EXPECT_TRUE(sortPlanByHeader(pp, pp.periodColumn(3)));
    EXPECT_EQ(rowNumbers(), (std::vector<int>{3, 1, 2}));
    // Ascending again, by part text: P-100, P-200, P-300.
    EXPECT_TRUE(sortPlanByHeader(pp, PeriodPlanColumn::PartNumber));
    EXPECT_EQ(rowNumbers(), (std::vector<int>{1, 2, 3}));
    // Only three periods exist.
    EXPECT_FALSE(sortPlanByHeader(pp, pp.periodColumn(4))) << "past the last period";
}

TEST(PeriodPlan, PeriodCopiesNeedDates)
{
    GridTable periods(2, PlanPeriodColumn::Count);
    periods.setValue(0, PlanPeriodColumn::Name, QStringLiteral("W12"));
    periods.setValue(0, PlanPeriodColumn::Start, fromSerial(toSerial(2027, 3, 22)));
    periods.setValue(0, PlanPeriodColumn::End, QStringLiteral("03/28/27 06:00 PM"));
    periods.setValue(1, PlanPeriodColumn::Name, QStringLiteral("W13"));
    periods.setValue(1, PlanPeriodColumn::Start, fromSerial(toSerial(2027, 3, 29)));
    periods.setValue(1, PlanPeriodColumn::End, fromSerial(toSerial(2027, 4, 4)));
    // The copies gain an unused slot 0, so two period rows give three entries.
    const auto copies = periodCopiesOf(periods, false);
    ASSERT_TRUE(copies);
    ASSERT_EQ(copies->size(), 3u);
    EXPECT_EQ((*copies)[1].name, QStringLiteral("W12"));
    // The End text in 12-hour form parses to the same serial as 18:00 of that day.
    EXPECT_EQ((*copies)[1].end, toSerial(2027, 3, 28, 18));
    EXPECT_EQ((*copies)[2].start, toSerial(2027, 3, 29));
    periods.setValue(1, PlanPeriodColumn::End, QStringLiteral("soon"));
    // One unreadable date fails the whole conversion.
    EXPECT_FALSE(periodCopiesOf(periods, false));
}

} // namespace
