// The chart and analysis windows as other windows use them: members kept while closed,
// the draw methods load them, and a run's unload closes them.
#include "charts/ChartWindows.h"
#include "analysis/AnalysisWindows.h"
#include "analysis/frmResSchedule.h"
#include "analysis/frmResUtilization.h"
#include "charts/frmJobsChart.h"
#include "common/ProgramState.h"
#include "gui/WindowRegistry.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct ChartWindows : ::testing::Test
{
    ProgramState state;
    WindowRegistry registry;

    ChartWindows()
    {
        registerChartWindows(registry, state);
        registerAnalysisWindows(registry, state);
    }
    ~ChartWindows() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(ChartWindows, KeepTheirMembersWhileClosed)
{
    auto keeps = [](auto& chart) {
        chart.formWidth = 9000.0;
        chart.formHeight = 6000.0;
        chart.sldTimeVal = 65.0;
        chart.show();
        ASSERT_TRUE(chart.unload());
        EXPECT_EQ(chart.formWidth, 9000.0);
        EXPECT_EQ(chart.sldTimeVal, 65.0);
    };
    keeps(registry.get<frmJobsChart>());
    // The daily schedule opens at the preset size, at least 7000 twips a side (15 twips
    // a pixel), keeps its slider, and takes its size from the window at every resize.
    auto& daily = registry.get<frmResSchedule>();
    daily.formWidth = 9000.0;
    daily.formHeight = 6000.0;
    daily.sldTimeVal = 65.0;
    daily.load();
    EXPECT_EQ(daily.view()->size(), QSize(600, 467));
    daily.show();
    ASSERT_TRUE(daily.unload());
    EXPECT_EQ(daily.sldTimeVal, 65.0);
    EXPECT_GE(daily.formHeight, 7000.0);

    // The Gantt chart's search position is the engine's.
    auto& gantt = registry.get<frmJobsChart>();
    gantt.setJobIndexInSearch(0);
    EXPECT_EQ(state.JobIndex_in_Search, 0);
    state.JobIndex_in_Search = -1;
    EXPECT_EQ(gantt.jobIndexInSearch(), -1);
}

TEST_F(ChartWindows, DrawMethodsLoadTheirWindowAndUnloadClosesIt)
{
    auto& gantt = registry.get<frmJobsChart>();
    gantt.DrawGanttChart();
    EXPECT_TRUE(gantt.isLoaded());
    auto& utilization = registry.get<frmResUtilization>();
    utilization.DrawResUtilization();
    EXPECT_TRUE(utilization.isLoaded());
    for (Window w : {Window::frmJobsChart, Window::frmResUtilization}) {
        EXPECT_TRUE(registry.unload(w));
        EXPECT_FALSE(registry.isLoaded(w));
    }
}

} // namespace
