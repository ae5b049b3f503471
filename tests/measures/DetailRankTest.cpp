// Ranking the rows of DetailScheduleTable by start time; the result tables created anew.
#include "common/ProgramState.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"

#include <gtest/gtest.h>

namespace {
// Rows in listing order: place, start, finish, and the rank expected (ties in start
// go by finish).
struct Row
{
    int position;
    qint64 start, finish;
    int rank;
};
const Row Rows[] = {{1, 30, 1, 5}, {2, 10, 5, 2}, {3, 10, 2, 1}, {4, 20, 9, 4}, {5, 10, 6, 3}};

GridTable tableOf(const std::vector<int>& order)
{
    GridTable t(int(order.size()), DetailScheduleColumn::Count);
    for (int r = 0; r < int(order.size()); ++r) {
        const Row& row = Rows[order[size_t(r)]];
        t.setValue(r, DetailScheduleColumn::Position, row.position);
        t.setValue(r, DetailScheduleColumn::StartSeconds, row.start);
        t.setValue(r, DetailScheduleColumn::FinishSeconds, row.finish);
        t.setValue(r, DetailScheduleColumn::WorkOrderId, QStringLiteral("WO-%1").arg(row.position));
    }
    return t;
}
} // namespace

TEST(DetailRank, RanksByStartThenFinishAndEndsInListingOrder)
{
    // Written in listing order, as the fill does, and shuffled: the same result.
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3, 4}, std::vector<int>{3, 0, 4, 2, 1}}) {
        GridTable t = tableOf(order);
        RankDetailRowsByStart(t);
        ASSERT_EQ(t.rowCount(), 5);
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(t.number(r, DetailScheduleColumn::Position), Rows[r].position);
            EXPECT_EQ(t.text(r, DetailScheduleColumn::WorkOrderId),
                      QStringLiteral("WO-%1").arg(Rows[r].position));
            EXPECT_EQ(t.number(r, DetailScheduleColumn::StartRank), Rows[r].rank);
        }
    }
}

TEST(DetailRank, EqualStartAndFinishKeepListingOrder)
{
    GridTable t(3, DetailScheduleColumn::Count);
    for (int r = 0; r < 3; ++r) {
        t.setValue(r, DetailScheduleColumn::Position, r + 1);
        t.setValue(r, DetailScheduleColumn::StartSeconds, qint64(r == 0 ? 50 : 7));
        t.setValue(r, DetailScheduleColumn::FinishSeconds, qint64(r == 0 ? 60 : 9));
    }
    RankDetailRowsByStart(t);
    EXPECT_EQ(t.number(0, DetailScheduleColumn::StartRank), 3);
    EXPECT_EQ(t.number(1, DetailScheduleColumn::StartRank), 1);
    EXPECT_EQ(t.number(2, DetailScheduleColumn::StartRank), 2);
}

// Creating the result tables anew leaves one empty row of every column, whatever the
// last listing left in them (their storage is kept for the next listing).
TEST(ResultTablesCreated, HoldOneEmptyRowAfterAListing)
{
    ProgramState s;
    s.DetailScheduleTable = tableOf({0, 1, 2, 3, 4});
    s.JobSummaryTable = GridTable(3, JobSummaryColumn::Count);
    s.JobSummaryTable.setValue(0, JobSummaryColumn::WorkOrderId, QStringLiteral("WO-1"));
    CreateDetailScheduleTable(s);
    CreateJobSummaryTable(s);
    for (const auto& [table, columns] : {std::pair{&s.DetailScheduleTable, int(DetailScheduleColumn::Count)},
                                         std::pair{&s.JobSummaryTable, int(JobSummaryColumn::Count)}}) {
        ASSERT_EQ(table->rowCount(), 1);
        ASSERT_EQ(table->columnCount(), columns);
        for (int c = 0; c < columns; ++c)
            EXPECT_TRUE(table->value(0, c).isNull()) << c;
    }
}
