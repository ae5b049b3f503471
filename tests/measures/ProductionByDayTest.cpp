// Production per day: tasks cut at the day ends, each piece's working seconds on the
// resource's calendar, the quantity they make, and the rows of the table.
#include "measures/ProductionByDay.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

// Seconds per hour; task and calendar times in these tests are seconds from the schedule start.
constexpr std::int64_t H = 3600;
// The schedule starts Monday 06:00: day 1 ends 18 hours in, day 2 at 42, day 3 at 66.
constexpr std::int64_t Day1End = 18 * H, Day2End = 42 * H, Day3End = 66 * H;

// Working 08:00 to 16:00 on each of the three days.
int addShiftCalendar(ScheduleFixture& f)
{
    // Each pair's level covers the span that ends at its time, that time included. The first pair
    // closes non-working time up to 2 h (08:00) and the second closes working time up to 10 h
    // (16:00), and so on. The last pair makes everything after day 3's shift non-working.
    return f.addCalendar({{2 * H, 0.0f},
                          {10 * H, 1.0f},
                          {26 * H, 0.0f},
                          {34 * H, 1.0f},
                          {50 * H, 0.0f},
                          {58 * H, 1.0f},
                          {CalendarEndOfTime, 0.0f}});
}

// Shared setup for the tests that use the fixture's own state: a three-day run and one work order
// with a single operation. No resources exist yet.
struct ProductionByDay : ::testing::Test
{
    ProgramState s;
    ScheduleFixture f{s};
    int shift = 0; // working 08:00 to 16:00 every day
    int job = 0;

    ProductionByDay()
    {
        f.startAt(toSerial(2024, 3, 4, 6, 0));
        // Three day buckets. With none, filling fails and lists nothing, as the later tests show.
        s.DayCount = 3;
        shift = addShiftCalendar(f);
        job = f.addJob(QStringLiteral("WO-1"));
        f.job(job).PartNumber = QStringLiteral("P-1");
        OperationSpec cut;
        cut.Description = QStringLiteral("Cut");
        f.addOperation(job, cut);
        // Sixty seconds per unit, so a piece's quantity is its working seconds over 60: 600 s make
        // 10.
        f.op(job, 1).CycleTime = 60;
    }

    // One table row reduced to what the cases compare: the day label, the minutes as text and the
    // quantity.
    struct Row
    {
        QString day;
        QString minutes;
        int qty;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows(const GridTable& t) const
    {
        std::vector<Row> out;
        for (int r = 0; r < t.rowCount(); ++r)
            out.push_back({t.text(r, ProductionByDayColumn::Day), t.text(r, ProductionByDayColumn::Minutes),
                           int(t.number(r, ProductionByDayColumn::Quantity))});
        return out;
    }
};

TEST_F(ProductionByDay, PiecesOfOneTask)
{
    struct Case
    {
        const char* name;
        bool onShift;
        std::uint8_t kind;
        std::int64_t start, finish;
        std::uint8_t batchType;
        std::vector<Row> expected;
    };
    // Finish times are inclusive, so H to H+599 is 600 s, or 10 minutes. On the shift, 20:00 day 1
    // to 06:00 day 3 works only from 26 h to 34 h, 480 minutes, yet each day still gets a row. A
    // start exactly on Day1End puts that one second (0.02 min) on day 1. Time past Day3End stays
    // on day 3 when the task starts by then: the 86940 s after Day2End make 1449 minutes.
    // Quantities round halves to even: 2.5 gives 2 and 1.5 gives 2.
    const std::vector<Case> cases{
        {"inside one day, always available",
         false,
         TaskKindProcessing,
         H,
         H + 599,
         0,
         {{"Day 1", "10.00", 10}}},
        {"20:00 day 1 to 06:00 day 3 on the shift",
         true,
         TaskKindProcessing,
         14 * H,
         48 * H,
         0,
         {{"Day 1", "0.00", 0}, {"Day 2", "480.00", 480}, {"Day 3", "0.00", 0}}},
        {"on a day end: one second there",
         false,
         TaskKindProcessing,
         Day1End,
         Day1End + 119,
         0,
         {{"Day 1", "0.02", 0}, {"Day 2", "1.98", 2}}},
        {"after the last day", false, TaskKindProcessing, Day3End + 1, Day3End + 600, 0, {}},
        {"past the last day's end",
         false,
         TaskKindProcessing,
         Day2End - 59,
         Day3End + 540,
         0,
         {{"Day 2", "1.00", 1}, {"Day 3", "1449.00", 1449}}},
        {"within the last day and past its end",
         false,
         TaskKindProcessing,
         Day3End - 59,
         Day3End + 540,
         0,
         {{"Day 3", "10.00", 10}}},
        {"a setup", false, TaskKindSetup, H, 2 * H, 0, {}},
        {"150 seconds at 60 halve to even", false, TaskKindProcessing, 0, 149, 0, {{"Day 1", "2.50", 2}}},
        {"90 seconds at 60 halve to even", false, TaskKindProcessing, 0, 89, 0, {{"Day 1", "1.50", 2}}},
        {"batch type 2: the batch on the last day",
         false,
         TaskKindProcessing,
         Day1End - 599,
         Day1End + 600,
         2,
         {{"Day 1", "10.00", 0}, {"Day 2", "10.00", 7}}},
    };
    for (const Case& c : cases) {
        // A fresh state per case, so no case's records or day lists carry into the next.
        ProgramState fresh;
        ScheduleFixture g{fresh};
        g.startAt(toSerial(2024, 3, 4, 6, 0));
        fresh.DayCount = 3;
        // Calendar 0 is the always-available one, as the working-seconds test shows.
        int cal = 0;
        if (c.onShift)
            cal = addShiftCalendar(g);
        const int j = g.addJob(QStringLiteral("WO-1"));
        g.addOperation(j, OperationSpec{});
        g.op(j, 1).CycleTime = 60;
        g.op(j, 1).BatchType = c.batchType;
        // With batch type 2 the whole batch of 7 is counted on the day the task ends. Its 10
        // minutes on day 1 make 0, and those on day 2 make 7.
        g.op(j, 1).BatchSize = c.batchType == 2 ? 7 : 1;
        const int r = g.addResource(QStringLiteral("M1"), 1.0f, cal);
        g.addTask(r, j, 1, c.start, c.finish, c.kind);
        GridTable table;
        ASSERT_TRUE(FillProductionByDay(fresh, table)) << c.name;
        EXPECT_EQ(rows(table), c.expected) << c.name;
        // Records are indexed from 1, so the only resource is ResourceRecords[1]. Its entry count
        // matches the rows, which means none for a setup or for a task starting after the last
        // day.
        EXPECT_EQ(fresh.ResourceRecords[1].DayEntryCount, int(c.expected.size())) << c.name;
    }
}

TEST_F(ProductionByDay, QuantitiesBeyondSixteenBitsAreKept)
{
    const int r = f.addResource(QStringLiteral("M1"));
    f.op(job, 1).CycleTime = 1;
    // With one second per unit, 0..39999 is 40000 s and 40000 units, above the signed 16-bit
    // maximum of 32767.
    f.addTask(r, job, 1, 0, 39999);
    GridTable table;
    ASSERT_TRUE(FillProductionByDay(s, table));
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.number(0, ProductionByDayColumn::Quantity), 40000);
    // Day 1's first entry; both lists are indexed from 1.
    EXPECT_EQ(s.ResourceRecords[1].DailyOutput[1].EntryQty[1], 40000);
}

TEST_F(ProductionByDay, RowsByResourceDayAndTaskWithTheirTexts)
{
    const int m1 = f.addResource(QStringLiteral("M1"));
    const int m2 = f.addResource(QStringLiteral("M2"), 1.0f, shift);
    // 09:00 to 10:00 on M2's shift: 3600 working seconds, which make 60 units.
    f.addTask(m2, job, 1, 3 * H, 4 * H - 1);
    f.addTask(m1, job, 1, 0, 599);
    // Straddles the end of day 1: 60 s before it, counting the end second, and 60 s after it.
    f.addTask(m1, job, 1, Day1End - 59, Day1End + 60);
    GridTable table;
    ASSERT_TRUE(FillProductionByDay(s, table));
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.columnCount(), ProductionByDayColumn::Count);
    const QStringList first{QStringLiteral("1"),        QStringLiteral("P-1"), QStringLiteral("WO-1"),
                            QStringLiteral("10 - Cut"), QStringLiteral("M1"),  QStringLiteral("Day 1"),
                            QStringLiteral("10.00"),    QStringLiteral("10")};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(table.text(0, c), first[c]) << c;
    // The job here is given no due date or customer, so those cells are null rather than empty
    // text.
    EXPECT_TRUE(table.value(0, ProductionByDayColumn::DueDate).isNull());
    EXPECT_TRUE(table.value(0, ProductionByDayColumn::Customer).isNull());
    // Rows go by resource, then by day. M2's task was added first but comes last, and M1's
    // straddling task gives a day-1 row beside the first task and a day-2 row after both.
    EXPECT_EQ(
        rows(table),
        (std::vector<Row>{
            {"Day 1", "10.00", 10}, {"Day 1", "1.00", 1}, {"Day 2", "1.00", 1}, {"Day 1", "60.00", 60}}));
    EXPECT_EQ(table.text(3, ProductionByDayColumn::ResourceId), QStringLiteral("M2"));
    // The Row column numbers rows from 1.
    EXPECT_EQ(table.number(3, ProductionByDayColumn::Row), 4);
}

// The rows the window shows work out the same cells when asked, and show nothing for a
// row the records no longer hold (a new run or load while the window stays open).
TEST_F(ProductionByDay, RowsGiveTheTablesCellsWhileTheRecordsHoldThem)
{
    const int m1 = f.addResource(QStringLiteral("M1"));
    f.addTask(m1, job, 1, 0, 599);
    f.addTask(m1, job, 1, Day1End - 59, Day1End + 60);
    GridTable table;
    ASSERT_TRUE(FillProductionByDay(s, table));
    // ProductionByDayRows fills from the state and works out each cell on request from the current
    // records, which the record changes below rely on.
    ProductionByDayRows rows;
    ASSERT_TRUE(rows.fill(s));
    ASSERT_EQ(rows.rowCount(), table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < ProductionByDayColumn::Count; ++c) {
            EXPECT_EQ(rows.cell(s, r, c), table.value(r, c)) << r << "," << c;
            // The type is compared too, so a number cell must not come back as a text of the same
            // value.
            EXPECT_EQ(rows.cell(s, r, c).typeId(), table.value(r, c).typeId()) << r << "," << c;
        }
    // Three rows exist (day 1 twice, day 2 once), so row 3 and column Count are one past the end,
    // and negative indices are out too.
    for (const auto& [row, column] :
         {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, -1}, std::pair{0, ProductionByDayColumn::Count}})
        EXPECT_FALSE(rows.cell(s, row, column).isValid()) << row << "," << column;

    // Ops keeps slot 0, so resizing to 1 removes operation 1. Resizing JobRecords to 1 likewise
    // removes job 1.
    s.JobRecords[std::size_t(job)].Ops.resize(1); // the operation is gone
    EXPECT_FALSE(rows.cell(s, 0, ProductionByDayColumn::Operation).isValid());
    s.JobRecords.resize(1); // so is the work order
    EXPECT_FALSE(rows.cell(s, 0, ProductionByDayColumn::JobId).isValid());
    s.DayCount = 0;
    // Without day buckets the fill fails and also drops the rows it held.
    EXPECT_FALSE(rows.fill(s));
    EXPECT_EQ(rows.rowCount(), 0);
}

TEST_F(ProductionByDay, ABadResourceShowsNoRowsAndTheOthersStay)
{
    struct Case
    {
        const char* name;
        int job, op;
        std::int64_t cycle;
    };
    // Each case spoils only the first resource's task: it names job 9 or job 0 where only job 1
    // exists, operation 3 of a two-operation job, or an operation whose cycle time is 0.
    for (const Case& c :
         {Case{"job index beyond the records", 9, 1, 60}, Case{"operation beyond the job", 1, 3, 60},
          Case{"job index 0", 0, 1, 60}, Case{"cycle time 0", 1, 1, 0}}) {
        ProgramState fresh;
        ScheduleFixture g{fresh};
        g.startAt(toSerial(2024, 3, 4, 6, 0));
        fresh.DayCount = 3;
        const int j = g.addJob(QStringLiteral("WO-1"));
        g.addOperation(j, OperationSpec{});
        g.op(j, 1).CycleTime = c.cycle;
        g.addOperation(j, OperationSpec{});
        g.op(j, 2).CycleTime = 60;
        const int bad = g.addResource(QStringLiteral("BAD"));
        g.addTask(bad, c.job, c.op, 0, 599);
        const int good = g.addResource(QStringLiteral("GOOD"));
        g.addTask(good, 1, 2, 0, 599);
        // An earlier opening's lists are dropped for the failed resource.
        fresh.ResourceRecords[std::size_t(bad)].DailyOutput.assign(4, DailyOutputRecord{});
        // A stale count on day 1, which must read 0 after the fill.
        fresh.ResourceRecords[std::size_t(bad)].DailyOutput[1].EntryCount = 1;
        GridTable table;
        // The fill as a whole still succeeds; only the bad resource's rows are missing.
        ASSERT_TRUE(FillProductionByDay(fresh, table)) << c.name;
        ASSERT_EQ(table.rowCount(), 1) << c.name;
        EXPECT_EQ(table.text(0, ProductionByDayColumn::ResourceId), QStringLiteral("GOOD")) << c.name;
        EXPECT_EQ(fresh.ResourceRecords[std::size_t(bad)].DailyOutput[1].EntryCount, 0) << c.name;
        // Splitting the bad resource on its own reports the failure.
        EXPECT_FALSE(SplitResourceOpsByDay(fresh, bad)) << c.name;
    }
}

TEST_F(ProductionByDay, ManyEntriesOnADayAndEmptySchedules)
{
    const int r = f.addResource(QStringLiteral("M1"));
    GridTable table;
    ASSERT_TRUE(FillProductionByDay(s, table));
    EXPECT_EQ(table.rowCount(), 0); // no processing tasks
    // 250 one-minute tasks, all within the first 250 minutes and so all on day 1.
    for (int k = 0; k < 250; ++k)
        f.addTask(r, job, 1, k * 60, k * 60 + 59);
    ASSERT_TRUE(FillProductionByDay(s, table));
    EXPECT_EQ(table.rowCount(), 250);
    EXPECT_EQ(s.ResourceRecords[1].DailyOutput[1].EntryCount, 250);
    EXPECT_EQ(s.ResourceRecords[1].DailyOutput[2].EntryTask.size(), 0u); // no entries, nothing allocated
    // Without day buckets nothing is listed.
    s.DayCount = 0;
    EXPECT_FALSE(FillProductionByDay(s, table));
    EXPECT_EQ(table.rowCount(), 0);
}

// Both ends count, but a breakpoint's own time belongs to the span it closes. From 2 h the first
// working second is 2 h + 1, so 2 h..2 h + 10 gives 10. 3 h..30 h gives 7 h + 1 up to 10 h plus 4
// h after 26 h, 11 h + 1 in all. The hint is the breakpoint to start from and comes back as the
// one whose span holds a.
TEST_F(ProductionByDay, WorkingSecondsAndTheHint)
{
    struct Case
    {
        std::int64_t a, b, expected;
        int hintIn, hintOut;
    };
    // Breakpoint 2 closes 2 h .. 10 h (working), 4 closes 26 h .. 34 h.
    for (const Case& c : {Case{0, 2 * H, 0, 1, 1}, Case{2 * H, 2 * H + 10, 10, 1, 1},
                          Case{3 * H, 30 * H, 11 * H + 1, 1, 2}, Case{30 * H, 31 * H, H + 1, 2, 4},
                          // A hint past a starts over.
                          Case{3 * H, 4 * H, H + 1, 5, 2}, Case{-5, -1, 0, 1, 1}}) {
        int hint = c.hintIn;
        EXPECT_EQ(WorkingSecondsBetween(s, shift, c.a, c.b, hint), c.expected) << c.a << ".." << c.b;
        EXPECT_EQ(hint, c.hintOut) << c.a;
    }
    int hint = 1;
    // 5..14 counts both ends, giving 10 s.
    EXPECT_EQ(WorkingSecondsBetween(s, 0, 5, 14, hint), 10); // always available
    // An unknown calendar gives 0.
    EXPECT_EQ(WorkingSecondsBetween(s, 99, 5, 14, hint), 0);
    // Times past the calendar's last breakpoint give 0.
    EXPECT_EQ(WorkingSecondsBetween(s, shift, CalendarEndOfTime + 1, CalendarEndOfTime + 5, hint), 0);
}

} // namespace
