/*
 * Checks SummarizeDailyActivity, which condenses the scratch activity grid's pieces into
 * ProductionPlanTable rows, one per resource and day, sorted by resource and then finish. Pieces
 * go onto the grid through piece(), the summary runs for job 2 and operation 3, and planRows()
 * reads the table back for comparison. Rows are numbered on from those already in the table. A
 * finish past the last day end makes the run fail and append no row.
 */
#include "engine/DailyActivity.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Seconds in a day; the fixture's day k ends at Day * k, so a finish equal to a day end still
// belongs to that day.
constexpr std::int64_t Day = 86400;

// Books one piece of job 2, operation 3 on `resource`, and keeps ActivityRowCount one below the
// grid's size after each push.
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
    // Resource 4's two day-3 pieces merge into one row of 4 + 4 = 8 units that carries the later
    // finish, 2 * Day + 90. Resource 1 comes first although its pieces were booked last.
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
    // After the clear only this piece is on the grid. Its row goes after the four already in the
    // table, so the table holds five rows and the new one is numbered 5.
    piece(f, 2, 5, 10);
    ASSERT_TRUE(SummarizeDailyActivity(f.state, 2, 3));
    EXPECT_EQ(t.rowCount(), 5);
    EXPECT_EQ(t.number(4, ProductionPlanColumn::Row), 5);
}

// Pieces as placement books them (each resource's in finish order, resources taking
// turns) and out of that order: the rows come out by resource and finish either way.
TEST(DailyActivity, RowsFollowResourceAndFinishWhateverTheBookingOrder)
{
    struct Piece
    {
        int resource;
        int units;
        std::int64_t finish;
    };
    struct Case
    {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<std::vector<qint64>> rows; // (number, resource, finish, day, units)
    };
    // In the second case the two resource-3 pieces at 50 merge into 2 + 4 = 6 units. In the third,
    // resource 4's rows come out by finish, 20 then Day + 1, although they were booked the other
    // way.
    const std::vector<Case> cases = {
        {"resources taking turns",
         {{7, 1, 100}, {2, 1, 200}, {7, 1, 300}, {5, 1, Day + 5}, {2, 1, Day + 9}, {7, 1, 2 * Day}},
         {{1, 2, 200, 1, 1},
          {2, 2, Day + 9, 2, 1},
          {3, 5, Day + 5, 2, 1},
          {4, 7, 300, 1, 2},
          {5, 7, 2 * Day, 2, 1}}},
        {"equal finishes on one resource",
         {{3, 2, 50}, {3, 4, 50}, {1, 1, 60}},
         {{1, 1, 60, 1, 1}, {2, 3, 50, 1, 6}}},
        {"one resource out of finish order",
         {{4, 1, Day + 1}, {6, 1, 10}, {4, 1, 20}},
         {{1, 4, 20, 1, 1}, {2, 4, Day + 1, 2, 1}, {3, 6, 10, 1, 1}}},
        {"no pieces", {}, {}},
    };
    // Each case gets a fresh fixture, so numbering restarts at 1; the empty case must still
    // succeed with no rows.
    for (const Case& c : cases) {
        EngineFixture f;
        for (const Piece& p : c.pieces)
            piece(f, p.resource, p.units, p.finish);
        ASSERT_TRUE(SummarizeDailyActivity(f.state, 2, 3)) << c.name;
        EXPECT_EQ(planRows(f), c.rows) << c.name;
    }
}

TEST(DailyActivity, FinishBeyondTheLastDayEndAppendsNothing)
{
    EngineFixture f;
    piece(f, 1, 1, 100);
    // 3655 * Day is the last day end the fixture lays out, so this finish lies beyond it. The run
    // fails, and even the valid piece at 100 leaves no row.
    piece(f, 1, 1, 3655 * Day + 1);
    EXPECT_FALSE(SummarizeDailyActivity(f.state, 2, 3));
    EXPECT_EQ(f.state.ProductionPlanTable.rowCount(), 0);
}

} // namespace
