/*
 * Tests how a resource's used and available hours come from its tasks, calendar and rate over a
 * window, and how they reach the utilisation table and the ranking. CalendarWorkingTime weighs
 * each calendar span by its level, and ComputeResourceUtilization clips the tasks to the window
 * and sums the used hours. UpdateUtilizationTable clips a date window to the run, from its start
 * to the makespan. It writes hours and percent into each row named by its Resource column, stores
 * the percent on the record and ranks the resources. RankResourcesByUtilization orders by percent,
 * then by ID, giving ResourceUtilOrder and its inverse ResourceRankPos, both keeping slot 0.
 */
#include "measures/ResourceUtilization.h"
#include "common/Values.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Hour = 3600;

class ResourceUtilizationTest : public ::testing::Test
{
protected:
    ProgramState s;
    ScheduleFixture f{s};
    // A midnight start, so at(seconds) turns the seconds windows below into date serials.
    DateSerial start = toSerial(2024, 3, 4, 0, 0);

    void SetUp() override
    {
        f.startAt(start);
        // Ten hours of run, so an always-available resource at rate 1 has 10 available hours over
        // the whole run.
        s.Makespan = 10 * Hour;
    }

    // One job whose single operation works in batches (share 1) or unit by unit.
    int operationFor(int batchSize)
    {
        // Names follow the job count: J1, J2, and so on.
        const int j = f.addJob(QStringLiteral("J%1").arg(s.JobCount + 1));
        OperationSpec wanted;
        wanted.BatchSize = batchSize;
        f.addOperation(j, wanted);
        return j;
    }

    // The utilisation table as the Schedule command creates it: one row per resource.
    void createTable()
    {
        // Row r - 1 names resource r in its Resource column, and the update looks rows up by that
        // value.
        s.UtilizationTable = GridTable(s.ResourceCount, UtilizationColumn::Count);
        for (int r = 1; r <= s.ResourceCount; ++r) {
            s.UtilizationTable.setValue(r - 1, UtilizationColumn::Resource, r);
            s.UtilizationTable.setValue(r - 1, UtilizationColumn::ResourceId, f.resource(r).ResID);
        }
    }

    DateSerial at(std::int64_t seconds) const { return serialAfter(start, seconds); }

    // Used and available hours of one resource. Both start at 0 because a bad task leaves them
    // unwritten.
    std::pair<double, double> hours(int res, std::int64_t from, std::int64_t to)
    {
        double used = 0.0;
        double avail = 0.0;
        ComputeResourceUtilization(s, res, from, to, used, avail);
        return {used, avail};
    }
};

TEST_F(ResourceUtilizationTest, CalendarWorkingTimeWeighsLevelsAndRoundsEachStep)
{
    // Each level covers the span ending at its time: 1 up to 100, 0 up to 200, 0.5 up to 300, then
    // 1. Each span's weighted seconds are rounded, halves to even, before summing. So 50..250 is
    // 50 + 25 = 75, 50..251 is 50 + 25.5 rounded to 76, 50..253 is 50 + 26.5 rounded to 76, and
    // 201..206 is 2.5 rounded to 2. A reversed window gives 0.
    const int cal = f.addCalendar({{100, 1.0f}, {200, 0.0f}, {300, 0.5f}, {CalendarEndOfTime, 1.0f}});
    const int res = f.addResource("M1", 1.0f, cal);
    struct Case
    {
        std::int64_t from, to, expected;
    };
    for (const Case c : {Case{10, 50, 40}, Case{50, 250, 75}, Case{50, 251, 76}, Case{50, 253, 76},
                         Case{201, 204, 2}, Case{201, 206, 2}, Case{150, 180, 0}, Case{50, 40, 0},
                         Case{250, 400, 125}, Case{CalendarEndOfTime + 1, CalendarEndOfTime + 9, 0}})
        EXPECT_EQ(CalendarWorkingTime(s, res, c.from, c.to), c.expected) << c.from << ".." << c.to;
    EXPECT_EQ(CalendarWorkingTime(s, 7, 0, 100), 0); // no such resource
}

TEST_F(ResourceUtilizationTest, SnapsHourFiguresNearWholeNumbers)
{
    struct Case
    {
        double in, out;
    };
    // Values within 0.02 of a whole number snap to it: 7.98 and 8.02 become 8, 8.03 and 7.977
    // stay, and 0.01 becomes 0.
    for (const Case c : {Case{7.98, 8.0}, Case{8.02, 8.0}, Case{8.03, 8.03}, Case{0.5, 0.5},
                         Case{7.977, 7.977}, Case{0.01, 0.0}})
        EXPECT_DOUBLE_EQ(SnapHours(c.in), c.out) << c.in;
}

TEST_F(ResourceUtilizationTest, TaskIsClippedToTheWindow)
{
    const int res = f.addResource("M1");
    const int batch = operationFor(2);
    f.addTask(res, batch, 1, Hour, Hour + 1799); // 1800 s booked
    // Starts after the window start: its working time from start to finish.
    EXPECT_DOUBLE_EQ(hours(res, 0, 10 * Hour).first, 1799.0 / Hour);
    // Starts exactly at the window start: from the window start to one second past it.
    EXPECT_DOUBLE_EQ(hours(res, Hour, 10 * Hour).first, 0.5);
    // Spans the whole window: the whole window.
    EXPECT_DOUBLE_EQ(hours(res, Hour + 360, Hour + 720).first, 0.1);
    // Ended before the window, or starts after it: nothing.
    EXPECT_DOUBLE_EQ(hours(res, 2 * Hour, 3 * Hour).first, 0.0);
    EXPECT_DOUBLE_EQ(hours(res, 0, Hour / 2).first, 0.0);
}

TEST_F(ResourceUtilizationTest, UnitByUnitTasksCountTheirBookedShare)
{
    // Rate 3 over the 10-hour run gives 30 available hours.
    const int res = f.addResource("M1", 3.0f);
    const int unit = operationFor(1);
    const int batch = operationFor(2);
    // The last argument is the booked seconds. The unit-by-unit task counts its 3600 booked
    // seconds out of a 7200 s span, while the batch task ignores its 60.
    f.addTask(res, unit, 1, 0, 2 * Hour - 1, TaskKindProcessing, Hour); // half of its span booked
    f.addTask(res, batch, 1, 4 * Hour, 5 * Hour - 1, TaskKindProcessing, 60.0);
    const auto [used, avail] = hours(res, 0, 10 * Hour);
    // 1 h from the unit task; the batch task counts its working time (snapped to 1 h).
    EXPECT_DOUBLE_EQ(used, 2.0);
    EXPECT_DOUBLE_EQ(avail, 30.0);
}

TEST_F(ResourceUtilizationTest, BadTaskLeavesTheOutputsAsSet)
{
    const int res = f.addResource("M1");
    f.addTask(res, 5, 1, 0, 100); // no job 5
    double used = -1.0;
    double avail = -1.0;
    // Job 5 does not exist, so neither output is written.
    ComputeResourceUtilization(s, res, 0, 1000, used, avail);
    EXPECT_EQ(used, -1.0);
    EXPECT_EQ(avail, -1.0);
}

TEST_F(ResourceUtilizationTest, TableShowsHoursAndPercentForTheClippedWindow)
{
    const int busy = f.addResource("M1");
    const int idle = f.addResource("M2", 2.0f);
    const int never = f.addResource("M3", 1.0f, s.NeverAvailableCalendar);
    const int batch = operationFor(2);
    // 28727 s is 7.98 h, which snaps to 8; over 10 available hours that is 80%.
    f.addTask(busy, batch, 1, 0, 28727); // 7.98 h
    createTable();

    // A window from a day before the start to 400 days after is clipped to the run, 0 to the
    // 10-hour makespan.
    ASSERT_TRUE(UpdateUtilizationTable(s, at(-86400), at(400 * 86400)));
    const GridTable& t = s.UtilizationTable;
    EXPECT_EQ(t.text(0, UtilizationColumn::UsedHours), "8.00");
    EXPECT_EQ(t.text(0, UtilizationColumn::AvailHours), "10.00");
    EXPECT_EQ(t.text(0, UtilizationColumn::UtilPct), "80.00");
    // Zero hours print as ".00" with no leading digit, and a resource with no available hours
    // prints its percent as "0".
    EXPECT_EQ(t.text(1, UtilizationColumn::UsedHours), ".00");
    EXPECT_EQ(t.text(1, UtilizationColumn::AvailHours), "20.00");
    EXPECT_EQ(t.text(1, UtilizationColumn::UtilPct), "0.00");
    EXPECT_EQ(t.text(2, UtilizationColumn::AvailHours), ".00");
    EXPECT_EQ(t.text(2, UtilizationColumn::UtilPct), "0");
    EXPECT_FLOAT_EQ(f.resource(busy).UtilPct, 80.0f);
    EXPECT_FLOAT_EQ(f.resource(idle).UtilPct, 0.0f);
    EXPECT_FLOAT_EQ(f.resource(never).UtilPct, 0.0f);
    // Slot 0 stays 0. The busy resource leads with 80%, and the two at 0% follow by ID, M2 before
    // M3.
    EXPECT_EQ(s.ResourceUtilOrder, (std::vector<int>{0, busy, idle, never}));
}

TEST_F(ResourceUtilizationTest, WholeScheduleRunsFromTheStartToTheMakespan)
{
    const int res = f.addResource("M1");
    f.addTask(res, operationFor(2), 1, 9 * Hour, 11 * Hour);
    createTable();
    // A 13-hour makespan makes the run window 0..13 h, giving 13 available hours; the task's 9 h
    // to 11 h gives 2 used.
    s.Makespan = 4 * Hour + 9 * Hour;
    ASSERT_TRUE(UpdateUtilizationTableForSchedule(s));
    EXPECT_EQ(s.UtilizationTable.text(0, UtilizationColumn::UsedHours), "2.00");
    EXPECT_EQ(s.UtilizationTable.text(0, UtilizationColumn::AvailHours), "13.00");
}

TEST_F(ResourceUtilizationTest, ReversedWindowChangesNothing)
{
    f.addResource("M1");
    createTable();
    s.UtilizationTable.setValue(0, UtilizationColumn::UsedHours, QStringLiteral("keep"));
    // Set beforehand to show that a reversed window leaves both the table and the order alone.
    s.ResourceUtilOrder = {0, 9};
    EXPECT_FALSE(UpdateUtilizationTable(s, at(2 * Hour), at(Hour)));
    EXPECT_EQ(s.UtilizationTable.text(0, UtilizationColumn::UsedHours), "keep");
    EXPECT_EQ(s.ResourceUtilOrder, (std::vector<int>{0, 9}));
}

TEST_F(ResourceUtilizationTest, RowNamingNoResourceFailsKeepingRowsDone)
{
    f.addResource("M1");
    createTable();
    s.UtilizationTable.appendRows(1);
    // Row 1 names resource 7, which does not exist. Row 0 is already filled when the update fails.
    s.UtilizationTable.setValue(1, UtilizationColumn::Resource, 7);
    EXPECT_FALSE(UpdateUtilizationTable(s, at(0), at(Hour)));
    EXPECT_EQ(s.UtilizationTable.text(0, UtilizationColumn::AvailHours), "1.00");
}

TEST_F(ResourceUtilizationTest, RankingPutsHighestFirstAndEqualOnesByExactId)
{
    for (const auto& [id, pct] :
         {std::pair{"M2", 50.0f}, std::pair{"M9", 80.0f}, std::pair{"M1", 50.0f}, std::pair{"m0", 50.0f}}) {
        const int r = f.addResource(id);
        f.resource(r).UtilPct = pct;
    }
    ASSERT_TRUE(RankResourcesByUtilization(s));
    // Upper case sorts before lower case ("M1" < "M2" < "m0").
    EXPECT_EQ(s.ResourceUtilOrder, (std::vector<int>{0, 2, 3, 1, 4}));
    // ResourceRankPos inverts the order: resource 1 (M2) is third and resource 2 (M9) is first.
    EXPECT_EQ(s.ResourceRankPos, (std::vector<int>{0, 3, 1, 2, 4}));
}

TEST_F(ResourceUtilizationTest, RankingLeavesUnlistedResourcesInPlace)
{
    for (int k = 1; k <= 3; ++k)
        f.addResource(QStringLiteral("M%1").arg(k));
    f.resource(2).UtilPct = 90.0f;
    // Only the first two resources take part in the ranking, so resource 3 keeps place 3.
    s.ResourceRowCount = 2;
    ASSERT_TRUE(RankResourcesByUtilization(s));
    EXPECT_EQ(s.ResourceUtilOrder, (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(s.ResourceRankPos, (std::vector<int>{0, 2, 1, 3}));
}

} // namespace

// The table works out every resource at once, with the operations looked up in one
// pass over the records: each row must still show what the resource's own figures are,
// for tasks of units and of batches and for tasks that name no operation.
TEST_F(ResourceUtilizationTest, TableRowsAgreeWithEachResourcesOwnFigures)
{
    const int unit = operationFor(1);
    const int batch = operationFor(2);
    struct Case
    {
        const char* name;
        int job, op;
    };
    // Each resource gets the same first task, with 1800 of 3600 s booked, and a second task naming
    // the case's job and operation. Each table row is then checked against
    // ComputeResourceUtilization for that resource alone.
    const Case cases[] = {{"unit by unit", unit, 1},
                          {"in batches", batch, 1},
                          {"operation beyond the job", unit, 2},
                          {"job beyond the records", 9, 1},
                          {"job index 0", 0, 1}};
    for (const Case& c : cases) {
        // Rate 2 gives each resource 20 available hours over the 10-hour window.
        const int res = f.addResource(QString::fromLatin1(c.name), 2.0f);
        f.addTask(res, unit, 1, 0, Hour - 1, TaskKindProcessing, 1800.0);
        f.addTask(res, c.job, c.op, 2 * Hour, 4 * Hour - 1, TaskKindProcessing, 3600.0);
    }
    createTable();
    ASSERT_TRUE(UpdateUtilizationTable(s, at(0), at(10 * Hour)));
    for (int r = 1; r <= s.ResourceCount; ++r) {
        SCOPED_TRACE(cases[r - 1].name);
        const auto [used, avail] = hours(r, 0, 10 * Hour);
        EXPECT_EQ(s.UtilizationTable.text(r - 1, UtilizationColumn::UsedHours),
                  formatNumber(used, QStringLiteral("####.00")));
        EXPECT_EQ(s.UtilizationTable.text(r - 1, UtilizationColumn::AvailHours),
                  formatNumber(avail, QStringLiteral("####.00")));
    }
    // The good ones count: half of the first task and all of the unit or batch one.
    EXPECT_EQ(s.UtilizationTable.text(0, UtilizationColumn::UsedHours), "1.50");
    // With the job beyond the records, the resource counts nothing at all, not even its good first
    // task.
    EXPECT_EQ(s.UtilizationTable.text(3, UtilizationColumn::UsedHours), ".00");
}
