// The result tables of the schedule output window, built without the window.
#include "OutputFixture.h"

#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ScheduleListing.h"

#include <gtest/gtest.h>

namespace {

struct Listed : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    ListingTotals totals;

    bool fillWhole() { return FillScheduleTables(s, WholeScheduleWindow(s), totals); }
    QString detail(int row, int column) const { return s.DetailScheduleTable.text(row, column); }
    QString summary(int row, int column) const { return s.JobSummaryTable.text(row, column); }
};

TEST_F(Listed, DetailRowsFollowJobsAndRoutingAndRankByStart)
{
    ASSERT_TRUE(fillWhole());
    const GridTable& t = s.DetailScheduleTable;
    ASSERT_EQ(t.rowCount(), 5);
    ASSERT_EQ(t.columnCount(), 11);
    // Job, ID, operation (the task number stands twice), resources, position, rank.
    const struct
    {
        int job;
        const char* id;
        const char* op;
        const char* resources;
        int rank;
    } rows[] = {{1, "WO-1", "10 - 10 - Drill", "R1", 1},
                {1, "WO-1", "20 - 20 - Mill", "R1,R2", 3},
                {2, "WO-2", "10 - 10 - Cut", "R2", 4},
                {3, "WO-3", "10 - 10 - Saw", "R1", 2},
                {4, "WO-4", "30 - 30 - Paint", "R2", 5}};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.number(r, DetailScheduleColumn::Job), rows[r].job);
        EXPECT_EQ(detail(r, DetailScheduleColumn::WorkOrderId), QString::fromUtf8(rows[r].id));
        EXPECT_EQ(detail(r, DetailScheduleColumn::Operation), QString::fromUtf8(rows[r].op));
        EXPECT_EQ(detail(r, DetailScheduleColumn::ResourcesUsed), QString::fromUtf8(rows[r].resources));
        EXPECT_EQ(t.number(r, DetailScheduleColumn::Position), r + 1);
        EXPECT_EQ(t.number(r, DetailScheduleColumn::StartRank), rows[r].rank);
        EXPECT_EQ(detail(r, DetailScheduleColumn::DelayHours), QStringLiteral("0.00"));
    }
}

TEST_F(Listed, DetailTimesShowSetupStartOrProcessingStartWithWeekday)
{
    ASSERT_TRUE(fillWhole());
    // Setup at 1 s: 08:00; no setup recorded (0): the processing start 3601 s, 09:00.
    EXPECT_EQ(detail(0, DetailScheduleColumn::StartText), QStringLiteral(" 03/04/24 08:00 AM Mon"));
    EXPECT_EQ(detail(1, DetailScheduleColumn::StartText), QStringLiteral(" 03/04/24 09:00 AM Mon"));
    EXPECT_EQ(detail(1, DetailScheduleColumn::FinishText), QStringLiteral(" 03/04/24 10:00 AM Mon"));
    EXPECT_EQ(s.DetailScheduleTable.number(1, DetailScheduleColumn::StartSeconds), 3601);
    EXPECT_EQ(s.DetailScheduleTable.number(1, DetailScheduleColumn::FinishSeconds), 7200);
    // 100000 s after Monday 08:00 is Tuesday 11:46:40.
    EXPECT_EQ(detail(4, DetailScheduleColumn::FinishText), QStringLiteral(" 03/05/24 11:46 AM Tue"));

    // Less than half a second before midnight shows as midnight of the next day.
    EXPECT_EQ(ScheduleTimeText(s, 57599.6), QStringLiteral(" 03/05/24 12:00 AM Tue"));

    s.setDayFirst(true);
    ASSERT_TRUE(fillWhole());
    EXPECT_EQ(detail(4, DetailScheduleColumn::FinishText), QStringLiteral(" 05/03/24 11:46 AM Tue"));
}

TEST_F(Listed, SummaryRowsCarryLatenessIdleLeadTimeAndQuantities)
{
    ASSERT_TRUE(fillWhole());
    const GridTable& t = s.JobSummaryTable;
    ASSERT_EQ(t.rowCount(), 4);
    ASSERT_EQ(t.columnCount(), 18);
    EXPECT_EQ(totals.ListedJobs, 4);
    // On time counts as late; no due date is late by the whole completion.
    EXPECT_EQ(totals.LateJobs, 3);
    EXPECT_FLOAT_EQ(totals.Revenue, 350.5f);

    EXPECT_EQ(summary(0, JobSummaryColumn::Lateness), QStringLiteral("Lt: 0 days .00 hours"));
    EXPECT_EQ(summary(1, JobSummaryColumn::Lateness), QStringLiteral("Lt: 0 days 3.00 hours"));
    EXPECT_EQ(summary(2, JobSummaryColumn::Lateness), QStringLiteral("Er: 0 days .50 hours"));
    EXPECT_EQ(summary(3, JobSummaryColumn::Lateness), QStringLiteral("Lt: 1 days 2.50 hours"));
    EXPECT_EQ(t.number(0, JobSummaryColumn::Tardiness), 0);
    EXPECT_EQ(t.number(2, JobSummaryColumn::Tardiness), -1800);

    // A work order without a due date shows the schedule start as its due date.
    EXPECT_EQ(summary(1, JobSummaryColumn::DueText), QStringLiteral(" 03/04/24 08:00 AM Mon"));
    EXPECT_EQ(summary(1, JobSummaryColumn::StartText), QStringLiteral(" 03/04/24 09:00 AM Mon"));
    EXPECT_EQ(t.number(1, JobSummaryColumn::FinishSeconds), 10800);

    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(t.number(r, JobSummaryColumn::Job), r + 1);
        EXPECT_EQ(t.number(r, JobSummaryColumn::Select), 0);
    }
    EXPECT_EQ(summary(0, JobSummaryColumn::WorkOrderId), QStringLiteral("WO-1"));
    EXPECT_EQ(summary(0, JobSummaryColumn::PartNumber), QStringLiteral("P-1"));
    EXPECT_EQ(summary(0, JobSummaryColumn::CustomerName), QStringLiteral("Customer 1"));
    // Lead time from the first setup start (1 s) to the last finish (7200 s).
    EXPECT_EQ(summary(0, JobSummaryColumn::LeadTimeDays), QStringLiteral("00.083"));
    // Planned by demand rate: unit size x units; otherwise the ordered quantity.
    EXPECT_EQ(t.number(0, JobSummaryColumn::QtyPlanned), 6);
    EXPECT_EQ(t.number(1, JobSummaryColumn::QtyPlanned), 10);
    EXPECT_EQ(t.number(0, JobSummaryColumn::Revenue), 100.5);
}

TEST_F(Listed, AverageWorkInProcessIsRecomputed)
{
    s.AvePieceInv = 99;
    ASSERT_TRUE(fillWhole());
    EXPECT_FLOAT_EQ(s.AvePieceInv, 1.0f); // 4 x 25000 / 100000
}

TEST_F(Listed, BoundsAreInclusiveToTheSecond)
{
    // WO-2 starts at 3601 and completes at 10800.
    const DateSerial S = s.ScheduleStart;
    auto at = [&](std::int64_t sec) { return s.atSeconds(sec); };
    ASSERT_TRUE(
        FillScheduleTables(s, MakeListingWindow(s, at(3601), at(3601), at(10800), at(10800)), totals));
    ASSERT_EQ(s.JobSummaryTable.rowCount(), 1);
    EXPECT_EQ(summary(0, JobSummaryColumn::WorkOrderId), QStringLiteral("WO-2"));
    EXPECT_EQ(s.DetailScheduleTable.rowCount(), 1);

    ASSERT_TRUE(FillScheduleTables(s, MakeListingWindow(s, at(3602), at(50000), S, at(100000)), totals));
    EXPECT_EQ(totals.ListedJobs, 1); // WO-4 only
    ASSERT_TRUE(FillScheduleTables(s, MakeListingWindow(s, S, at(100000), S, at(10799)), totals));
    EXPECT_EQ(totals.ListedJobs, 2); // WO-1 and WO-3
}

TEST_F(Listed, EmptyWindowLeavesBothTablesWithoutRows)
{
    const DateSerial before = s.ScheduleStart - 1.0;
    ASSERT_TRUE(FillScheduleTables(s, MakeListingWindow(s, before, before, before, before), totals));
    EXPECT_EQ(s.DetailScheduleTable.rowCount(), 0);
    EXPECT_EQ(s.JobSummaryTable.rowCount(), 0);
    EXPECT_EQ(s.DetailScheduleTable.columnCount(), 11);
    EXPECT_EQ(totals.ListedJobs, 0);
    EXPECT_EQ(totals.LateJobs, 0);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(Listed, ABadOperationListReportsAndKeepsTheRowsWritten)
{
    o.f.job(3).OpList[0] = 9; // more operations than the job holds
    EXPECT_FALSE(fillWhole());
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Error in output generation"));
    // WO-1 and WO-2 were listed before the bad record; no unwritten rows remain.
    ASSERT_EQ(s.DetailScheduleTable.rowCount(), 3);
    EXPECT_EQ(detail(2, DetailScheduleColumn::WorkOrderId), QStringLiteral("WO-2"));
}

TEST_F(Listed, MoreOperationsThanCountedStillListEveryOperation)
{
    s.TotalOpCount = 2; // a count that lags behind the records
    ASSERT_TRUE(fillWhole());
    EXPECT_EQ(s.DetailScheduleTable.rowCount(), 5);
}

TEST_F(Listed, ResourcesUsedNameEachResourceOnceInResourceOrder)
{
    // Setup and run on one resource name it once; several resources go in resource order.
    ASSERT_TRUE(BuildResourcesUsedText(s));
    EXPECT_EQ(o.f.op(1, 1).ResourcesUsed, QStringLiteral("R1"));
    EXPECT_EQ(o.f.op(1, 2).ResourcesUsed, QStringLiteral("R1,R2"));

    // Built afresh every time, not added to.
    ASSERT_TRUE(BuildResourcesUsedText(s));
    EXPECT_EQ(o.f.op(1, 2).ResourcesUsed, QStringLiteral("R1,R2"));

    // A task pointing at no job stops the build silently; no text keeps a separator.
    o.f.addTask(o.r3, 7, 1, 1, 2);
    EXPECT_FALSE(BuildResourcesUsedText(s));
    EXPECT_EQ(o.f.op(1, 2).ResourcesUsed, QStringLiteral("R1,R2"));

    // Stopped on the first resource: its names stand, the later resources' are gone.
    o.f.addTask(o.r1, 7, 1, 1, 2);
    EXPECT_FALSE(BuildResourcesUsedText(s));
    EXPECT_EQ(o.f.op(1, 2).ResourcesUsed, QStringLiteral("R1"));
    EXPECT_EQ(o.f.op(3, 1).ResourcesUsed, QStringLiteral("R1"));
    EXPECT_EQ(o.f.op(2, 1).ResourcesUsed, QString());
}

TEST(ScheduleTexts, LatenessIdleAndLeadTime)
{
    const struct
    {
        float tardiness;
        const char* text;
    } lateness[] = {{0.0f, "Lt: 0 days .00 hours"},
                    {95400.0f, "Lt: 1 days 2.50 hours"},
                    {-1800.0f, "Er: 0 days .50 hours"},
                    {-(86400.0f * 2 + 36000.0f), "Er: 2 days 10.00 hours"}};
    for (const auto& c : lateness)
        EXPECT_EQ(LatenessText(c.tardiness), QString::fromUtf8(c.text)) << c.tardiness;

    EXPECT_EQ(IdleText(86400 + 5400), QStringLiteral("1 days, 1.50 hours"));
    EXPECT_EQ(IdleText(0), QStringLiteral("0 days, .00 hours"));

    JobRecord job;
    job.Ops.resize(3);
    job.OpCount = 2;
    job.Ops[1].SetupStart = 100;
    job.Ops[2].OpFinish = 100 + 86400 * 3 + 21600; // 3.25 days
    EXPECT_EQ(LeadTimeText(job), QStringLiteral("03.250"));
    job.OpCount = 0;
    EXPECT_EQ(LeadTimeText(job), QString());
}

TEST(ScheduleTexts, IdleUpToTheDueDate)
{
    ProgramState s;
    JobRecord job;
    job.WaitingTime = 600;
    job.CompletionTime = 5000;
    job.DueTime = 8000;
    EXPECT_EQ(JobIdleSeconds(s, job), 600);
    s.WaitTimeUntilDD = 1;
    EXPECT_EQ(JobIdleSeconds(s, job), 3600); // waiting plus the time left before the due date
    job.DueTime = 4000;
    EXPECT_EQ(JobIdleSeconds(s, job), 1000); // not early: the tardiness
}

} // namespace
