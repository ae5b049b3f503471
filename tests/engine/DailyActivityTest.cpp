#include "engine/DailyActivity.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Day = 86400;

void piece(EngineFixture& f, int resource, int units, std::int64_t finish)
{
    Scratch(f.state).ActivityGrid.push_back(ActivityRow{2, 3, resource, units, finish, 0});
    Scratch(f.state).ActivityRowCount = static_cast<int>(Scratch(f.state).ActivityGrid.size()) - 1;
}

// Rows of ProductionPlanTable as (number, resource, finish, day, units).
std::vector<std::vector<qint64>> planRows(const EngineFixture& f)
{
    std::vector<std::vector<qint64>> rows;
    const GridTable& t = f.state.ProductionPlanTable;
    for (int r = 0; r < t.rowCount(); ++r)
        rows.push_back({static_cast<qint64>(t.number(r, ProductionPlanColumn::Row)),
                        static_cast<qint64>(t.number(r, ProductionPlanColumn::Resource)),
                        static_cast<qint64>(t.number(r, ProductionPlanColumn::Finish)),
                        static_cast<qint64>(t.number(r, ProductionPlanColumn::Day)),
                        static_cast<qint64>(t.number(r, ProductionPlanColumn::Units))});
    return rows;
}

TEST(DailyActivity, BatchesCondenseByResourceAndDay)
{
    EngineFixture f;
    piece(f, 4, 2, 3 * Day + 10); // day 4
    piece(f, 4, 4, 2 * Day + 50); // day 3
    piece(f, 4, 4, 2 * Day + 90); // day 3, later
    piece(f, 1, 1, Day);          // exactly at the first day end: day 1
    piece(f, 1, 1, Day + 1);      // one second later: day 2
    ASSERT_TRUE(SummarizeDailyActivity(f.state, 2, 3));
    const std::vector<std::vector<qint64>> expected = {
        {1, 1, Day, 1, 1},
        {2, 1, Day + 1, 2, 1},
        {3, 4, 2 * Day + 90, 3, 8},
        {4, 4, 3 * Day + 10, 4, 2},
    };
    EXPECT_EQ(planRows(f), expected);
    EXPECT_EQ(Scratch(f.state).ActivityRowCount, 3);
    const GridTable& t = f.state.ProductionPlanTable;
    EXPECT_EQ(t.number(0, ProductionPlanColumn::Job), 2);
    EXPECT_EQ(t.number(0, ProductionPlanColumn::Op), 3);
    EXPECT_EQ(t.number(0, ProductionPlanColumn::Total), 0);
    EXPECT_EQ(t.text(2, ProductionPlanColumn::FinishDate), QStringLiteral("03/04/26"));

    // The next operation's rows continue the numbering.
    Scratch(f.state).ActivityGrid.clear();
    piece(f, 2, 5, 10);
    ASSERT_TRUE(SummarizeDailyActivity(f.state, 2, 3));
    EXPECT_EQ(t.rowCount(), 5);
    EXPECT_EQ(t.number(4, ProductionPlanColumn::Row), 5);
}

TEST(DailyActivity, FinishBeyondTheLastDayEndAppendsNothing)
{
    EngineFixture f;
    piece(f, 1, 1, 100);
    piece(f, 1, 1, 3655 * Day + 1);
    EXPECT_FALSE(SummarizeDailyActivity(f.state, 2, 3));
    EXPECT_EQ(f.state.ProductionPlanTable.rowCount(), 0);
}

} // namespace
