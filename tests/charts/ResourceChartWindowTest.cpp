// frmMachineChart drawing a finished schedule: the normal view and the full view on
// its picture boxes, a few of their pixels, the caption, and the error path.
#include "charts/ChartWindows.h"
#include "charts/frmMachineChart.h"
#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "gui/ChartCanvas.h"
#include "gui/WindowRegistry.h"
#include "support/DemoShop.h"
#include "support/FakeUi.h"
#include "support/ScheduleFixture.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t H = 3600;

struct ResourceChartWindow : ::testing::Test
{
    ProgramState state;
    FakeUi ui;
    WindowRegistry registry;
    ScheduleFixture f{state};
    frmMachineChart& chart;
    const JobPalette palette = BuildJobColourPalette();

    ResourceChartWindow() : chart((registerChartWindows(registry, state), registry.get<frmMachineChart>()))
    {
        ui.attachTo(state);
        f.startAt(toSerial(2024, 3, 4, 6, 0)); // a Monday
        state.StartTimeText = state.showDateTime(state.ScheduleStart);
        state.Makespan = 12 * H;
        buildSchedule();
        // 720 twips (48 pixels) an hour from the start.
        chart.frame.settings = ChartViewSettings{0, 1, 720.0f};
        chart.Current_GanttChartSettings();
    }
    ~ResourceChartWindow() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Three resources: a setup over a running bar (capacity 2), an exception off period
    // over a bar after a time before availability, and a calendar with a night off.
    void buildSchedule()
    {
        const int a = f.addJob(QStringLiteral("WO-A")), b = f.addJob(QStringLiteral("WO-B"));
        const int night = f.addCalendar({{8 * H, 1.0f}, {10 * H, 0.0f}, {CalendarEndOfTime, 1.0f}});
        const int m1 = f.addResource(QStringLiteral("Mill"), 2.0f);
        f.addTask(m1, a, 1, 1 * H, 4 * H - 1);
        f.addTask(m1, b, 1, 2 * H, 3 * H - 1, TaskKindSetup);
        f.addTask(m1, b, 1, 3 * H, 6 * H - 1);
        f.resource(m1).TaskFlag[3] = 1;
        const int m2 = f.addResource(QStringLiteral("Lathe"));
        f.resource(m2).AvailTime = 1 * H;
        f.addTask(m2, a, 2, 5 * H, 10 * H - 1);
        f.resource(m2).OffPeriods.push_back({6 * H, 9 * H});
        const int m3 = f.addResource(QStringLiteral("Paint"), 1.0f, night);
        f.addTask(m3, b, 2, 6 * H, 12 * H);
        state.ResourceAvailTimes = {0, 0, 1 * H, 0};
        f.finishRun();
    }

    ChartCanvas* canvas(const char* name) const
    {
        return chart.view()->findChild<ChartCanvas*>(QString::fromLatin1(name));
    }
    QColor pixel(const char* name, int x, int y) const { return canvas(name)->image().pixelColor(x, y); }
};

TEST_F(ResourceChartWindow, DrawResourceChartLoadsShowsAndDrawsTheNormalView)
{
    chart.DrawResourceChart();
    ASSERT_TRUE(chart.isLoaded());
    EXPECT_TRUE(chart.view()->isVisible());
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(", ").toStdString();
    EXPECT_EQ(chart.view()->windowTitle(),
              QStringLiteral("Resource Schedule Chart        03/04/24 06:00 AM  Mon "
                             "-  03/04/24 06:00 PM  Mon"));
    EXPECT_FALSE(chart.frame.restoredView);
    EXPECT_EQ(chart.frame.settings.TimeScale, 720.0f);

    // Row 1 (pixels 40 to 53): the setup lies over the running bar.
    EXPECT_EQ(pixel("PicResChart", 72, 47), palette[1]) << "WO-A at 1.5 h";
    EXPECT_EQ(pixel("PicResChart", 120, 47), QColor(150, 150, 255)) << "the setup at 2.5 h";
    EXPECT_EQ(pixel("PicResChart", 145, 47), QColor(100, 100, 100)) << "the batch mark at 3 h";
    EXPECT_EQ(pixel("PicResChart", 200, 47), palette[2]);
    EXPECT_EQ(pixel("PicResChart", 300, 47), QColor(Qt::white)) << "after the last finish";

    // Row 2 (pixels 60 to 73): time before availability, then the hatched exception
    // period over WO-A's bar: the outline, hatch lines and the bar between them.
    EXPECT_EQ(pixel("PicResChart", 20, 67), QColor(150, 150, 150));
    EXPECT_EQ(pixel("PicResChart", 288, 67), QColor(Qt::black)) << "the outline at 6 h";
    int black = 0, bar = 0;
    for (int x = 290; x < 430; ++x)
        for (int y = 62; y < 72; ++y) {
            const QColor c = pixel("PicResChart", x, y);
            black += c == QColor(Qt::black);
            bar += c == palette[1];
        }
    EXPECT_GT(black, 100) << "hatch lines";
    EXPECT_GT(bar, 700) << "the bar shows between them";

    // Row 3 (pixels 80 to 93): the calendar's night is drawn over the bar.
    EXPECT_EQ(pixel("PicResChart", 360, 87), palette[2]) << "7.5 h";
    EXPECT_EQ(pixel("PicResChart", 456, 87), QColor(200, 200, 200)) << "9.5 h, off";
    // The label column: the header band, then the row labels on their own colour.
    EXPECT_EQ(pixel("picResources", 2, 2), QColor(210, 210, 210));
    EXPECT_EQ(pixel("picResources", 100, 45), QColor(230, 255, 255));
}

TEST_F(ResourceChartWindow, TheFullViewShowsEveryResourceOverTheWholeSchedule)
{
    chart.DrawResourceChartFullView();
    ASSERT_TRUE(chart.isLoaded());
    EXPECT_TRUE(chart.view()->isVisible());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(chart.frame.RowsTop, 100.0);
    // The makespan across the laid-out chart box less 100 twips.
    EXPECT_DOUBLE_EQ(chart.frame.TwipsPerSecond, (chart.frame.ChartWidth - 100.0) / (12.0 * H));
    // Rows 1570 twips high, bars of 1177.5 twips: row 1's bars at y 492.5 to 1670.
    const auto px = [&](double seconds) { return int(seconds * chart.frame.TwipsPerSecond / 15.0); };
    EXPECT_EQ(pixel("PicResChart", px(1.5 * H), 80), palette[1]);
    EXPECT_EQ(pixel("PicResChart", px(2.5 * H), 80), QColor(150, 150, 255));
    EXPECT_EQ(pixel("PicResChart", px(12 * H) + 3, 80), QColor(Qt::white)) << "100 twips free on the right";
    EXPECT_EQ(pixel("PicResChart", 2, 20), QColor(Qt::white)) << "no axis band";
    // The normal view's state stays for the next normal drawing.
    EXPECT_EQ(chart.frame.TimeScale, 720.0f);
    EXPECT_EQ(chart.frame.settings.TimeScale, 720.0f);
}

TEST_F(ResourceChartWindow, AFaultEndsTheDrawingWithItsMessageAndKeepsTheRememberedView)
{
    chart.DrawResourceChart();
    ASSERT_TRUE(ui.messages.empty());
    chart.frame.InitTime = 7200;
    f.resource(2).TaskJob[1] = 9; // no such job
    chart.DrawResourceChart();
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error in Resource Chart")});
    EXPECT_EQ(chart.frame.settings.InitTime, 0) << "the view is not remembered";
    EXPECT_EQ(pixel("picResources", 120, 45), QColor(230, 255, 255)) << "what was drawn stays";

    chart.DrawResourceChartFullView();
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(ResourceChartWindow, AFullViewWithoutResourcesFailsBeforeShowingTheWindow)
{
    state.ResourceCount = 0;
    chart.DrawResourceChartFullView();
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in Resource Chart"));
    ASSERT_TRUE(chart.isLoaded());
    EXPECT_FALSE(chart.view()->isVisible());
}

// Not a check: writes the window's two views for a person to look at
// (--gtest_also_run_disabled_tests --gtest_filter=*ResourceChartPictures*).
TEST_F(ResourceChartWindow, DISABLED_ResourceChartPictures)
{
    WindowGrabs grabs(WindowGrabs::Keep::Always);
    chart.DrawResourceChart();
    grabs.save(chart.view(), QStringLiteral("corvane_resource_chart"));
    chart.DrawResourceChartFullView();
    grabs.save(chart.view(), QStringLiteral("corvane_resource_chart_full"));
}

// Not a check: the demo shop's schedule in both views, for a person to look at
// (--gtest_also_run_disabled_tests --gtest_filter=*DemoShopPictures*).
TEST(ResourceChartDemoShop, DISABLED_DemoShopPictures)
{
    WindowGrabs grabs(WindowGrabs::Keep::Always);
    DemoShop shop;
    ASSERT_TRUE(shop.load());
    ASSERT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::Scheduled);
    WindowRegistry registry;
    registerChartWindows(registry, shop.s);
    auto& chart = registry.get<frmMachineChart>();
    chart.frame.settings = ChartViewSettings{0, 1, 120.0f};
    chart.Current_GanttChartSettings();
    chart.DrawResourceChart();
    grabs.save(chart.view(), QStringLiteral("corvane_resource_chart_demo"));
    chart.DrawResourceChartFullView();
    grabs.save(chart.view(), QStringLiteral("corvane_resource_chart_demo_full"));
    // Two days from the first task on.
    std::int64_t first = shop.s.Makespan;
    for (int r = 1; r <= shop.s.ResourceCount; ++r)
        for (int i = 1; i <= shop.s.ResourceRecords[r].taskCount(); ++i)
            first = std::min(first, std::int64_t(shop.s.ResourceRecords[r].TaskStart[i]));
    chart.frame.settings = ChartViewSettings{first / 3600 * 3600, 1, 200.0f};
    chart.Current_GanttChartSettings();
    chart.DrawResourceChart();
    grabs.save(chart.view(), QStringLiteral("corvane_resource_chart_demo_days"));
    registry.unload(Window::frmMachineChart);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
