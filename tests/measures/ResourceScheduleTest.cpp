/*
 * Checks how one resource's tasks become two result tables on the state.
 * BuildResourceScheduleTable fills the detailed table with one row per task whose start lies in a
 * seconds window. It also fills the work table, where a run of consecutive batches becomes one row
 * with the first task's texts and the last task's finish. ListResourceSchedule does the same for a
 * window given as date serials and reports an idle resource through the UI, and
 * CopyResourceScheduleTable puts the merged rows into the detailed table. Each failure leaves both
 * tables empty with 11 columns and the busy depth back at 0.
 */
#include "measures/ResourceSchedule.h"
#include "support/FakeUi.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

namespace col = ResourceScheduleColumn;

// One machine with setup, batch, batch (another job), setup, batch, and an idle
// worker. The run starts on Monday 2024-03-04 at 08:00.
class ResourceScheduleTest : public ::testing::Test
{
protected:
    // Records messages and busy depth so tests can check what the code reports.
    FakeUi ui;
    ProgramState s;
    ScheduleFixture f{s};
    int m1 = 0, w1 = 0, a = 0, b = 0;

    void SetUp() override
    {
        ui.attachTo(s);
        f.startAt(toSerial(2024, 3, 4, 8, 0));
        m1 = f.addResource(QStringLiteral("M1"));
        w1 = f.addResource(QStringLiteral("W1"));
        // The last argument is the due time: 86400 s after the 08:00 start shows as 08:00 the next
        // day.
        a = f.addJob(QStringLiteral("WO-A"), 0, 7200, 86400);
        b = f.addJob(QStringLiteral("WO-B"), 0, 7200, 0);
        f.job(a).CustomerName = QStringLiteral("Acme");
        f.job(a).PartNumber = QStringLiteral("P-A");
        for (int job : {a, b}) {
            OperationSpec op;
            op.Description = QStringLiteral("Cut");
            f.addOperation(job, op);
        }
        // Setup 0..599, batch 600..1799, WO-B's batch 1800..2999, setup 3000..3599 and batch
        // 3600..7199, all on M1.
        f.addTask(m1, a, 1, 0, 599, TaskKindSetup);
        f.addTask(m1, a, 1, 600, 1799);
        f.addTask(m1, b, 1, 1800, 2999);
        f.addTask(m1, a, 1, 3000, 3599, TaskKindSetup);
        f.addTask(m1, a, 1, 3600, 7199);
        f.finishRun();
    }

    // The texts of one column, top to bottom.
    static QStringList column(const GridTable& t, int c)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, c);
        return out;
    }
};

TEST_F(ResourceScheduleTest, DetailedTableListsEveryTaskAndTheWorkTableMergesRuns)
{
    ASSERT_TRUE(BuildResourceScheduleTable(s, m1, 0, 100000, false));
    const GridTable& detail = s.ResourceScheduleTable;
    const GridTable& work = s.ResourceScheduleWorkTable;
    EXPECT_EQ(detail.columnCount(), 11);
    EXPECT_EQ(work.columnCount(), 11);
    EXPECT_EQ(column(detail, col::Setup), (QStringList{"Setup", "", "", "Setup", ""}));
    EXPECT_EQ(column(detail, col::WorkOrderId), (QStringList{"WO-A", "WO-A", "WO-B", "WO-A", "WO-A"}));

    // The run of two batches (of different jobs) shows the first job and the second's finish.
    EXPECT_EQ(column(work, col::Setup), (QStringList{"Setup", "", "Setup", ""}));
    EXPECT_EQ(column(work, col::WorkOrderId), (QStringList{"WO-A", "WO-A", "WO-A", "WO-A"}));
    // The merged row spans from 600 s (08:10) to WO-B's finish at 2999 s, shown to the minute as
    // 08:49. The detailed row keeps its own 1799 s, shown as 08:29.
    EXPECT_EQ(work.text(1, col::StartText), QStringLiteral(" 03/04/24 08:10 AM "));
    EXPECT_EQ(work.text(1, col::FinishText), QStringLiteral(" 03/04/24 08:49 AM "));
    EXPECT_EQ(detail.text(1, col::FinishText), QStringLiteral(" 03/04/24 08:29 AM "));

    // Every column of a row.
    const QStringList first{"1",
                            "WO-A",
                            "Acme",
                            "P-A",
                            "10 - Cut",
                            "Setup",
                            " 03/04/24 08:00 AM ",
                            " 03/04/24 08:09 AM ",
                            "1",
                            "",
                            " 03/05/24 08:00 AM "};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(detail.text(0, c), first[c]) << c;
    EXPECT_TRUE(s.ResourceScheduleTable.value(0, col::Blank).isValid()); // an empty text, not Null
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResourceScheduleTest, WindowTakesTasksByTheirStartAlone)
{
    // 600 .. 3000: the first setup starts before, the last batch after the window; the
    // second setup starts inside and keeps its real finish.
    ASSERT_TRUE(BuildResourceScheduleTable(s, m1, 600, 3000, false));
    // Both window ends are inclusive, so the tasks starting at 600, 1800 and 3000 are kept. The
    // setup at 3000 still finishes at 3599, shown as 08:59.
    EXPECT_EQ(column(s.ResourceScheduleTable, col::Setup), (QStringList{"", "", "Setup"}));
    EXPECT_EQ(s.ResourceScheduleTable.text(2, col::FinishText), QStringLiteral(" 03/04/24 08:59 AM "));
    // A run that reaches the table's end takes the last row's finish.
    EXPECT_EQ(column(s.ResourceScheduleWorkTable, col::Setup), (QStringList{"", "Setup"}));
    EXPECT_EQ(s.ResourceScheduleWorkTable.text(0, col::FinishText), QStringLiteral(" 03/04/24 08:49 AM "));

    // No task starts in 8000..9000, so the call succeeds with both tables empty.
    ASSERT_TRUE(BuildResourceScheduleTable(s, m1, 8000, 9000, false));
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 0);
    EXPECT_EQ(s.ResourceScheduleWorkTable.rowCount(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResourceScheduleTest, WeekdayFollowsTheDateTimeText)
{
    ASSERT_TRUE(BuildResourceScheduleTable(s, m1, 0, 100, true));
    // The weekday goes after the start text, while the due text keeps its trailing blank.
    EXPECT_EQ(s.ResourceScheduleTable.text(0, col::StartText), QStringLiteral(" 03/04/24 08:00 AM Mon"));
    EXPECT_EQ(s.ResourceScheduleTable.text(0, col::DueText), QStringLiteral(" 03/05/24 08:00 AM "));
}

TEST_F(ResourceScheduleTest, BadResourcesAndTasksLeaveBothTablesEmpty)
{
    // Sizing the tables beforehand, the work table with 13 columns, shows that each failure clears
    // them and resets them to 11 columns.
    s.ResourceScheduleTable = GridTable(3, 11);
    s.ResourceScheduleWorkTable = GridTable(3, 13);
    EXPECT_FALSE(BuildResourceScheduleTable(s, w1, 0, 100000, false)); // no tasks
    // Resources are numbered from 1 and only two exist, so 0 and 3 fail.
    EXPECT_FALSE(BuildResourceScheduleTable(s, 0, 0, 100000, false));
    EXPECT_FALSE(BuildResourceScheduleTable(s, 3, 0, 100000, false));
    f.resource(m1).TaskJob[2] = 7; // a job that does not exist
    EXPECT_FALSE(BuildResourceScheduleTable(s, m1, 0, 100000, false));
    for (const GridTable* t : {&s.ResourceScheduleTable, &s.ResourceScheduleWorkTable}) {
        EXPECT_EQ(t->rowCount(), 0);
        EXPECT_EQ(t->columnCount(), 11);
    }
    // ... unless the bad task lies outside the window.
    EXPECT_TRUE(BuildResourceScheduleTable(s, m1, 3000, 100000, false));
    // The fourth task, the setup at 3000, now names operation 2, which neither job has, and it
    // lies inside the window.
    f.resource(m1).TaskOp[4] = 2;
    EXPECT_FALSE(BuildResourceScheduleTable(s, m1, 3000, 100000, false));
    f.resource(m1).TaskStart.pop_back(); // lists out of step
    EXPECT_FALSE(BuildResourceScheduleTable(s, m1, 0, 100000, false));
    // The busy depth is back to 0 after all these failures.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(ResourceScheduleTest, ListingConvertsDatesAndNamesAnIdleResource)
{
    // Dates before the start count as time 0, so the first setup is listed.
    ASSERT_TRUE(ListResourceSchedule(s, m1, s.ScheduleStart - 1.0, s.ScheduleStart + 700.0 / 86400.0, true));
    EXPECT_EQ(column(s.ResourceScheduleTable, col::Setup), (QStringList{"Setup", ""}));
    EXPECT_TRUE(s.ResourceScheduleTable.text(0, col::StartText).endsWith(QStringLiteral("Mon")));

    // An idle resource is not a failure: the call succeeds, reports it and empties both tables.
    ASSERT_TRUE(ListResourceSchedule(s, w1, s.ScheduleStart, s.ScheduleStart + 1, false));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("No work scheduled on W1"));
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 0);
    EXPECT_EQ(s.ResourceScheduleWorkTable.rowCount(), 0);
    // With the last flag set, the same listing adds no second message.
    ASSERT_TRUE(ListResourceSchedule(s, w1, s.ScheduleStart, s.ScheduleStart + 1, true));
    EXPECT_EQ(ui.messages.size(), 1u);

    s.ResourceScheduleTable = GridTable(2, 11);
    // A missing resource fails and clears the detailed table that was set up with two rows.
    EXPECT_FALSE(ListResourceSchedule(s, 9, s.ScheduleStart, s.ScheduleStart + 1, false));
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 0);
    // Job index 0 on the first task, which lies in the window, fails without a message.
    f.resource(m1).TaskJob[1] = 0;
    s.ResourceScheduleTable = GridTable(2, 11);
    EXPECT_FALSE(ListResourceSchedule(s, m1, s.ScheduleStart, s.ScheduleStart + 1, false));
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 0);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(ResourceScheduleTest, CopyTakesTheMergedRowsIntoTheDetailedTable)
{
    ASSERT_TRUE(BuildResourceScheduleTable(s, m1, 0, 100000, false));
    // The four merged rows replace the five detailed ones.
    ASSERT_TRUE(CopyResourceScheduleTable(s));
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 4);
    EXPECT_EQ(column(s.ResourceScheduleTable, col::FinishText),
              column(s.ResourceScheduleWorkTable, col::FinishText));

    // A work table of the wrong width makes the copy fail. The work table is then reset to empty
    // with 11 columns, while the detailed table keeps its rows.
    s.ResourceScheduleWorkTable = GridTable(2, 5);
    EXPECT_FALSE(CopyResourceScheduleTable(s));
    EXPECT_EQ(s.ResourceScheduleWorkTable.rowCount(), 0);
    EXPECT_EQ(s.ResourceScheduleWorkTable.columnCount(), 11);
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 4); // the detailed table stays
}

} // namespace
