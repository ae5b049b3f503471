// The chart windows' views: picture boxes at their design places with the mark line
// and drag frame over the chart, the frame drawn on them, and the drawings' error path.
#include "charts/ChartWindows.h"
#include "charts/frmJobsChart.h"
#include "charts/frmMachineChart.h"
#include "common/ProgramState.h"
#include "gui/ChartCanvas.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "support/FakeUi.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct ChartFrameWindows : ::testing::Test
{
    ProgramState state;
    FakeUi ui;
    WindowRegistry registry;

    ChartFrameWindows()
    {
        ui.attachTo(state);
        registerChartWindows(registry, state);
        state.ScheduleStart = toSerial(2024, 3, 6, 6, 0); // a Wednesday
        state.StartTimeText = state.showDateTime(state.ScheduleStart);
        state.FirstMidnight = 18 * 3600;
        state.FirstWeekendStart = 2 * 86400 + 18 * 3600;
    }
    ~ChartFrameWindows() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ChartCanvas* canvas(WindowController& window, const char* name)
    {
        return window.view()->findChild<ChartCanvas*>(QString::fromLatin1(name));
    }
};

QRect designPlace(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

TEST_F(ChartFrameWindows, GanttChartHoldsItsPictureBoxesAndDrawsTheFrame)
{
    auto& gantt = registry.get<frmJobsChart>();
    gantt.DrawGanttChart();
    ASSERT_TRUE(gantt.isLoaded());
    ChartCanvas* chart = canvas(gantt, "PicGanttChart");
    ASSERT_TRUE(chart);
    EXPECT_EQ(canvas(gantt, "picJobs")->geometry(), designPlace(55, 1440, 1455, 4770));
    EXPECT_EQ(canvas(gantt, "picOprs")->geometry(), designPlace(1560, 1440, 2055, 4770));
    EXPECT_EQ(chart->geometry(), designPlace(3675, 1440, 8325, 4770));
    EXPECT_EQ(chart->findChild<ChartMarkLine*>(QStringLiteral("lnMark"))->parent(), chart);
    EXPECT_EQ(chart->findChild<ChartDragFrame*>(QStringLiteral("imgJobFlow"))->parent(), chart);

    // The slider's design position on this width: about 20.8 twips an hour.
    EXPECT_NEAR(gantt.frame.TimeScale,
                chart->widthTwips() / 2160 + 0.1 * (chart->widthTwips() / 48 - chart->widthTwips() / 2160),
                1e-3);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(gantt.frame.restoredView);
    EXPECT_EQ(gantt.frame.settings.TimeScale, gantt.frame.TimeScale);

    const QImage& image = chart->image();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(210, 210, 210)) << "axis band";
    EXPECT_EQ(image.pixelColor(2, 100), QColor(Qt::white)) << "a weekday";
    // Saturday 00:00 of the first week lies 66 hours on: x = 66 * TimeScale twips.
    const int saturday = twipsToPixels(66 * gantt.frame.TimeScale + 100);
    EXPECT_EQ(image.pixelColor(saturday, 100), QColor(235, 235, 235)) << "weekend band";
    EXPECT_EQ(canvas(gantt, "picJobs")->image().pixelColor(2, 2), QColor(210, 210, 210));
}

TEST_F(ChartFrameWindows, GanttChartKeepsARestoredViewWhenItLoads)
{
    auto& gantt = registry.get<frmJobsChart>();
    gantt.frame.settings = ChartViewSettings{7200, 4, 300.0f};
    gantt.Current_GanttChartSettings();
    gantt.DrawGanttChart();
    EXPECT_EQ(gantt.frame.InitTime, 7200);
    EXPECT_EQ(gantt.frame.FirstRow, 4);
    EXPECT_EQ(gantt.frame.TimeScale, 300.0f);
    EXPECT_FALSE(gantt.frame.restoredView) << "the drawing clears the flag";
}

TEST_F(ChartFrameWindows, DrawingsThatCannotBeDoneTakeTheirErrorPath)
{
    state.StartTimeText.clear(); // not a date-time
    auto& gantt = registry.get<frmJobsChart>();
    gantt.DrawGanttChart();
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error in Gantt Chart")});
    EXPECT_EQ(canvas(gantt, "PicGanttChart")->image().pixelColor(2, 2), QColor(210, 210, 210))
        << "what was drawn stays";

    // No scale at all (a chart never laid out): the error path, no hang.
    gantt.frame.TimeScale = 0.0f;
    state.StartTimeText = state.showDateTime(state.ScheduleStart);
    gantt.DrawGanttChart();
    EXPECT_EQ(ui.messages.size(), 2u);

    auto& resources = registry.get<frmMachineChart>();
    resources.frame.restoredView = true; // keeps its (zero) scale at load
    resources.DrawResourceChart();
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in Resource Chart"));
}

TEST_F(ChartFrameWindows, ResourceChartHoldsItsPictureBoxesAndDrawsTheFrame)
{
    auto& resources = registry.get<frmMachineChart>();
    resources.McIndex_in_Search = 3;
    resources.DrawResourceChart();
    ASSERT_TRUE(resources.isLoaded());
    EXPECT_EQ(resources.McIndex_in_Search, 0) << "the load clears the located resource";
    ChartCanvas* chart = canvas(resources, "PicResChart");
    ChartCanvas* labels = canvas(resources, "picResources");
    // The layout keeps the boxes at their design tops and lefts and sizes them with the
    // window.
    EXPECT_EQ(labels->geometry().topLeft(), designPlace(0, 720, 2100, 5010).topLeft());
    EXPECT_EQ(chart->geometry().topLeft(), designPlace(2140, 720, 9630, 5010).topLeft());
    EXPECT_EQ(labels->height(), chart->height());
    EXPECT_TRUE(chart->findChild<ChartMarkLine*>(QStringLiteral("lnMark")));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(chart->image().pixelColor(2, 2), QColor(210, 210, 210));
    EXPECT_EQ(labels->image().pixelColor(2, 2), QColor(210, 210, 210));
    EXPECT_EQ(labels->image().pixelColor(2, 100), QColor(230, 255, 255));
    EXPECT_EQ(resources.frame.RowsVisible, RowsVisible(chart->heightTwips(), 0));
}

// Not a check: writes both windows' pictures for a person to look at
// (--gtest_also_run_disabled_tests --gtest_filter=*WindowPictures*).
TEST_F(ChartFrameWindows, DISABLED_WindowPictures)
{
    WindowGrabs grabs(WindowGrabs::Keep::Always);
    registry.get<frmJobsChart>().DrawGanttChart();
    grabs.save(registry.get<frmJobsChart>().view(), QStringLiteral("corvane_gantt_frame"));
    registry.get<frmMachineChart>().DrawResourceChart();
    grabs.save(registry.get<frmMachineChart>().view(), QStringLiteral("corvane_resource_frame"));
}

} // namespace
