#include "common/state/ProductionPlan.h"

#include <gtest/gtest.h>

namespace {

DailyPlanRow row(int job, int op, int resource, int units, std::int64_t finish)
{
    DailyPlanRow r;
    r.Job = job;
    r.Op = op;
    r.Resource = resource;
    r.Units = units;
    r.Day = 1;
    r.Finish = finish;
    return r;
}

// The recorded rows, totalled and then read, give the same grid as rows written
// straight into a grid that is already being read.
TEST(ProductionPlan, RecordedRowsReadAsTheGridTheyWouldHaveBeen)
{
    ProductionPlan recorded;
    ProductionPlan live;
    (void)live.grid(); // read from the start: every row goes straight into the grid
    for (ProductionPlan* plan : {&recorded, &live}) {
        plan->setDateBase(toSerial(2026, 3, 4, 6), true);
        plan->append(row(2, 1, 4, 5, 100));
        plan->append(row(2, 1, 4, 7, 200));
        plan->append(row(2, 1, 5, 6, 300));
        plan->append(row(3, 1, 5, 1, 400));
        plan->setGroupTotals();
    }
    EXPECT_EQ(recorded.rowCount(), 4);
    const GridTable& a = recorded;
    const GridTable& b = live;
    ASSERT_EQ(a.rowCount(), 4);
    ASSERT_EQ(a.columnCount(), ProductionPlanColumn::Count);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < ProductionPlanColumn::Count; ++c)
            EXPECT_EQ(a.value(r, c), b.value(r, c)) << r << "," << c;
    const double totals[] = {12, 12, 6, 1};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(a.number(r, ProductionPlanColumn::Row), r + 1);
        EXPECT_EQ(a.number(r, ProductionPlanColumn::Total), totals[r]);
    }
    EXPECT_EQ(a.text(0, ProductionPlanColumn::FinishDate), QStringLiteral("04/03/26"));

    // Rows recorded after the grid was read show in it at once.
    recorded.append(row(4, 2, 1, 3, 500));
    EXPECT_EQ(a.rowCount(), 5);
    EXPECT_EQ(a.number(4, ProductionPlanColumn::Row), 5);
    EXPECT_EQ(a.number(4, ProductionPlanColumn::Total), 0);
}

TEST(ProductionPlan, AFreshTableDropsTheRowsAndRecordsAgain)
{
    ProductionPlan plan;
    plan.append(row(1, 1, 1, 1, 10));
    (void)plan.grid();
    plan.redim(0, ProductionPlanColumn::Count, false);
    EXPECT_TRUE(plan.isEmpty());
    plan.append(row(1, 1, 1, 2, 20));
    ASSERT_EQ(plan.rowCount(), 1);
    EXPECT_EQ(plan.number(0, ProductionPlanColumn::Units), 2);
    EXPECT_EQ(plan.number(0, ProductionPlanColumn::Row), 1);
}

// The finish date is written from each row's finish and the base it was recorded under,
// also when the base changes before the grid is read.
TEST(ProductionPlan, FinishDatesFollowTheBaseEachRowWasRecordedUnder)
{
    struct Case
    {
        DateSerial start;
        bool dayFirst;
        std::int64_t finish;
        const char* date;
    };
    const Case cases[] = {
        {toSerial(2026, 3, 4, 6), true, 100, "04/03/26"},
        {toSerial(2026, 3, 4, 6), true, 18 * 3600, "05/03/26"}, // past midnight
        {toSerial(2026, 3, 4, 6), false, 100, "03/04/26"},
        {toSerial(2027, 1, 4, 6), false, 1999999999, "05/21/90"}, // the latest time a calendar holds
    };
    ProductionPlan plan;
    for (const Case& c : cases) {
        plan.setDateBase(c.start, c.dayFirst);
        plan.append(row(1, 1, 1, 1, c.finish));
    }
    const GridTable& grid = plan;
    ASSERT_EQ(grid.rowCount(), int(std::size(cases)));
    for (int r = 0; r < grid.rowCount(); ++r) {
        EXPECT_EQ(grid.text(r, ProductionPlanColumn::FinishDate), QString::fromLatin1(cases[r].date)) << r;
        EXPECT_EQ(grid.number(r, ProductionPlanColumn::Finish), double(cases[r].finish)) << r;
    }
}

} // namespace
