// The queue waiting chart: the entries of the group schedule, the curve's event times
// and values, its primitives, and the window on a group schedule filled in code.
#include "analysis/QueueChart.h"
#include "analysis/AnalysisWindows.h"
#include "analysis/frmWaitingTimes.h"
#include "charts/DrawingItems.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "gui/WindowRegistry.h"
#include "support/FakeUi.h"
#include "support/ScheduleFixture.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Three resources M1 to M3; the schedule starts Monday 06:00 and lasts 30000 seconds.
struct QueueChart : ::testing::Test
{
    ProgramState s;
    ScheduleFixture f{s};

    QueueChart()
    {
        f.startAt(toSerial(2024, 3, 4, 6, 0));
        s.StartTimeText = s.showDateTime(s.ScheduleStart);
        // Eighteen hours after the 06:00 start is midnight.
        s.FirstMidnight = 18 * 3600;
        s.Makespan = 30000;
        f.addResource(QStringLiteral("M1"));
        f.addResource(QStringLiteral("M2"));
        f.addResource(QStringLiteral("M3"));
    }
    // Group schedule rows (resource, start, queue entry), already in the table's order.
    void groupRows(const std::vector<std::array<std::int64_t, 3>>& rows)
    {
        // Replaces the whole table, so each call holds only the given rows; Row is 1-based.
        s.GroupScheduleTable = GridTable(int(rows.size()), GroupScheduleColumn::Count);
        for (int r = 0; r < int(rows.size()); ++r) {
            s.GroupScheduleTable.setValue(r, GroupScheduleColumn::Row, r + 1);
            s.GroupScheduleTable.setValue(r, GroupScheduleColumn::Resource, qlonglong(rows[r][0]));
            s.GroupScheduleTable.setValue(r, GroupScheduleColumn::StartSeconds, qlonglong(rows[r][1]));
            // The third value, in the WaitingTime column, serves as the row's queue entry time.
            s.GroupScheduleTable.setValue(r, GroupScheduleColumn::WaitingTime, qlonglong(rows[r][2]));
        }
    }
};

TEST_F(QueueChart, EntriesByResource)
{
    groupRows({{1, 100, 0}, {1, 200, 0}, {3, 50, 0}});
    QueueEntries e;
    // Consecutive rows of one resource form an entry: EntryResource holds 2, the entry count, then
    // resources 1 and 3; EntryFirstRow gives first rows 0 and 2, with 3 closing the last.
    ASSERT_TRUE(FillQueueEntries(s, e));
    EXPECT_EQ(e.EntryResource, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(e.EntryFirstRow, (std::vector<int>{0, 0, 2, 3}));
    EXPECT_EQ(queueEntryNames(s, e), (QStringList{"M1", "M3"}));
    EXPECT_EQ(e.QueueTable.rowCount(), 3);
    // A row naming no resource stops the build.
    groupRows({{1, 100, 0}, {7, 200, 0}});
    EXPECT_FALSE(FillQueueEntries(s, e));
    groupRows({});
    ASSERT_TRUE(FillQueueEntries(s, e));
    EXPECT_EQ(e.count(), 0);
}

TEST_F(QueueChart, TheWorkedExampleOfThreeOperations)
{
    groupRows({{2, 7200, 0}, {2, 18000, 0}, {2, 18000, 0}});
    QueueEntries e;
    ASSERT_TRUE(FillQueueEntries(s, e));
    QueueCurve c;
    // Times are 0, 1, each distinct start and entry time, and 30000. A value sums t - entry over
    // rows with entry <= t <= start: 3 at 1, 3 * 7200 at 7200, 2 * 18000 at 18000 once the first
    // row has started; the first value holds the largest.
    ASSERT_TRUE(DistinctTimesInGroupSchedule(s, e, 1, 1, 30000, c));
    EXPECT_EQ(c.QueueTimes, (std::vector<std::int64_t>{0, 1, 7200, 18000, 30000}));
    EXPECT_EQ(c.QueueValues, (std::vector<float>{36000, 3, 21600, 36000, 0}));
    // Only one entry exists, so entry 2 fails.
    EXPECT_FALSE(DistinctTimesInGroupSchedule(s, e, 2, 1, 30000, c));

    Drawing d;
    AnalysisFrame frame;
    frame.ChartWidth = 9000;
    frame.ChartHeight = 4000;
    // At a twip a minute, 1 s lies at x 1/60 and 18000 s at x 300.
    frame.TimeScale = 1.0f; // a twip a minute
    frame.ChartRowCount = 3;
    frame.HorizontalGrid();
    ASSERT_TRUE(drawQueueChart(d, frame, s, c, false));
    const auto texts = itemsOf<TextItem>(d);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, QStringLiteral("36000.0"));
    EXPECT_EQ(texts.front().topLeft, QPointF(100, 700));
    EXPECT_EQ(linesIn(d, QColor(150, 150, 150)).size(), 1u);
    const auto curve = linesIn(d, Qt::black);
    // Three segments join the points from time 1 to 30000; time 0 carries only the scale value.
    ASSERT_EQ(curve.size(), 3u);
    // The largest value reaches y = 700, 0 lies on the base line at 3700.
    const double k = 3000.0 / 36000.0;
    EXPECT_NEAR(curve[0].a.x(), 1.0 / 60, 1e-9);
    EXPECT_NEAR(curve[0].a.y(), 3700 - k * 3, 1e-9);
    EXPECT_NEAR(curve[1].b.x(), 300, 1e-9);
    EXPECT_NEAR(curve[1].b.y(), 700, 1e-9);
    EXPECT_NEAR(curve[2].b.y(), 3700, 1e-9);
}

TEST_F(QueueChart, ValuesWithQueueEntryTimes)
{
    // Entries join at 100 and 300; the second one starts before the first.
    groupRows({{1, 500, 100}, {1, 400, 300}, {1, 50, 200}});
    QueueEntries e;
    ASSERT_TRUE(FillQueueEntries(s, e));
    QueueCurve c;
    ASSERT_TRUE(DistinctTimesInGroupSchedule(s, e, 1, 1, 1000, c));
    EXPECT_EQ(c.QueueTimes, (std::vector<std::int64_t>{0, 1, 50, 100, 200, 300, 400, 500, 1000}));
    // At 300: 200 + 0; at 400: 300 + 100; at 500: 400; the row entering at 200 after
    // its start never waits.
    EXPECT_EQ(c.QueueValues, (std::vector<float>{400, 0, 0, 0, 100, 200, 400, 400, 0}));
}

TEST_F(QueueChart, FlatLineAndNoAxisForTheHourUnit)
{
    // A row entering and starting at 0 never waits, so every value is 0.
    groupRows({{1, 0, 0}});
    QueueEntries e;
    ASSERT_TRUE(FillQueueEntries(s, e));
    QueueCurve c;
    ASSERT_TRUE(DistinctTimesInGroupSchedule(s, e, 1, 1, 30000, c));
    EXPECT_EQ(c.QueueValues[0], 0.0f);
    s.TimeUnitSeconds = 3600;
    AnalysisFrame frame;
    frame.ChartWidth = 9000;
    frame.ChartHeight = 4000;
    frame.TimeScale = 100.0f;
    Drawing d;
    ASSERT_TRUE(drawQueueChart(d, frame, s, c, false));
    // With an hour unit, 100 twips span 3600 seconds.
    EXPECT_EQ(frame.TwipsPerSecond, 100.0 / 3600);
    const auto flat = linesIn(d, Qt::black);
    ASSERT_EQ(flat.size(), 1u);
    // With a largest value of 0 the curve is one line along the base across the full width.
    EXPECT_EQ(flat[0].a, QPointF(0, 3700));
    EXPECT_EQ(flat[0].b, QPointF(9000, 3700));
    EXPECT_TRUE(boxesIn(d, QColor(210, 210, 210)).empty());
    // The picture "######.0" has no digit before the point for 0.
    EXPECT_EQ(itemsOf<TextItem>(d).front().text, QStringLiteral(".0"));
}

struct WaitingTimesWindow : QueueChart
{
    FakeUi ui;
    WindowRegistry registry;

    WaitingTimesWindow()
    {
        ui.attachTo(s);
        registerAnalysisWindows(registry, s);
        f.finishRun();
    }
    // The body runs before members are destroyed, so windows queued for deferred deletion go while
    // registry and state still exist.
    ~WaitingTimesWindow() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(WaitingTimesWindow, ListsTheGroupScheduleAndDrawsTheChosenResource)
{
    WindowGrabs grabs;
    groupRows({{2, 7200, 0}, {2, 18000, 0}, {2, 18000, 0}, {3, 3600, 0}});
    auto& w = registry.get<frmWaitingTimes>();
    w.show();
    ASSERT_TRUE(w.isLoaded());
    auto* list = w.view()->findChild<QListWidget*>(QStringLiteral("lstGroup"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), -1); // the load selects nothing, entry 1 is drawn
    EXPECT_EQ(w.curve.QueueValues[0], 36000.0f);
    EXPECT_FALSE(w.view()->findChild<QCheckBox*>(QStringLiteral("chkDottedLines"))->isChecked());
    EXPECT_FALSE(w.view()->findChild<QPushButton*>(QStringLiteral("cmdLocateMc"))->isVisibleTo(w.view()));
    // The end is start plus Makespan: 06:00 + 30000 s = 14:20.
    EXPECT_EQ(w.view()->windowTitle(), QStringLiteral(" 03/04/24 06:00 AM  Mon -  03/04/24 02:20 PM  Mon"));
    list->setCurrentRow(1);
    // List rows are 0-based, entries 1-based.
    EXPECT_EQ(w.SelectedEntry, 2);
    // Resource 3's one row waits from 0 to 3600, so the largest value is 3600.
    EXPECT_EQ(w.curve.QueueValues[0], 3600.0f);
    EXPECT_TRUE(ui.messages.empty());
    grabs.save(w.view(), QStringLiteral("frmWaitingTimes"));
}

TEST_F(WaitingTimesWindow, AnEmptyGroupScheduleOpensEmpty)
{
    auto& w = registry.get<frmWaitingTimes>();
    w.show();
    ASSERT_TRUE(w.isLoaded());
    EXPECT_EQ(w.view()->findChild<QListWidget*>(QStringLiteral("lstGroup"))->count(), 0);
    EXPECT_EQ(w.view()->windowTitle(), QStringLiteral("Waiting Times for Groups"));
    EXPECT_TRUE(w.view()->findChild<ChartCanvas*>(QStringLiteral("PicGanttChart"))->drawing().items.empty());
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
