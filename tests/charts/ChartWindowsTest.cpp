// The chart and analysis windows as other windows use them: members kept while closed,
// the draw methods load them, and a run's unload closes them.
#include "charts/ChartWindows.h"
#include "analysis/AnalysisWindows.h"
#include "common/ProgramState.h"
#include "shell/WindowRegistry.h"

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
    for (const char* name : {"frmJobsChart", "frmResSchedule"}) {
        SCOPED_TRACE(name);
        WindowController* w = registry.find(QLatin1String(name));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->setProperty("formWidth", 9000.0));
        EXPECT_TRUE(w->setProperty("formHeight", 6000.0));
        EXPECT_TRUE(w->setProperty("sldTimeVal", 65.0));
        w->show();
        ASSERT_TRUE(w->unload());
        EXPECT_EQ(w->property("formWidth").toDouble(), 9000.0);
        EXPECT_EQ(w->property("sldTimeVal").toDouble(), 65.0);
    }
    // The daily schedule opens at the preset size (15 twips a pixel).
    WindowController* daily = registry.find(QStringLiteral("frmResSchedule"));
    daily->load();
    EXPECT_EQ(daily->view()->size(), QSize(600, 400));

    // The Gantt chart's search position is the engine's.
    WindowController* gantt = registry.find(QStringLiteral("frmJobsChart"));
    gantt->setProperty("JobIndex_in_Search", 0);
    EXPECT_EQ(state.JobIndex_in_Search, 0);
    state.JobIndex_in_Search = -1;
    EXPECT_EQ(gantt->property("JobIndex_in_Search").toInt(), -1);
    for (const char* name : {"frmMachineChart", "frmResUtilization"})
        EXPECT_TRUE(registry.find(QLatin1String(name))->setProperty("McIndex_in_Search", 0)) << name;
}

TEST_F(ChartWindows, DrawMethodsLoadTheirWindowAndUnloadClosesIt)
{
    const std::vector<std::pair<const char*, const char*>> draws{{"frmJobsChart", "DrawGanttChart"},
                                                                 {"frmResUtilization", "DrawResUtilization"}};
    for (const auto& [window, method] : draws) {
        SCOPED_TRACE(window);
        WindowController* w = registry.find(QLatin1String(window));
        EXPECT_TRUE(w->callMethod(QLatin1String(method), 0));
        EXPECT_TRUE(w->isLoaded());
        EXPECT_FALSE(w->callMethod(QStringLiteral("NoSuchMethod"), 0));
        EXPECT_TRUE(registry.unload(QLatin1String(window)));
        EXPECT_FALSE(w->isLoaded());
    }
}

} // namespace
