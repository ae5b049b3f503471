// The Gantt chart's own Reduce WIP button (hidden, as designed) over the demo shop
// planned over four weeks: method 2 in the chart's form, once agreed to, lengthens the
// plan beyond the horizon and says so in the Schedule run's words, and the chart, the
// status bar and the average work in process show the reduced plan; method 1 keeps
// every completion and says nothing; without a schedule, or when the planner says No,
// nothing happens.
#include "charts/GanttChartView.h"
#include "charts/frmJobsChart.h"
#include "common/ProgramState.h"
#include "measures/ScheduleMeasures.h"
#include "shell/SmallShopProgram.h"
#include "support/ShortHorizon.h"
#include "support/WindowGrabs.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class GanttReduceWip : public SmallShopProgram
{
protected:
    GanttReduceWip() : SmallShopProgram(Shop::Demo) { setFourWeekHorizon(db); }

    // The demo shop scheduled through the Data Input window, then "Gantt Chart".
    void start()
    {
        startProgram(QSize(1600, 1000));
        control<QLineEdit>(Window::frmFileInput, "txtStartTime")
            ->setText(QStringLiteral(" 01/04/27 06:00 AM "));
        control<QPushButton>(Window::frmFileInput, "cmdCommit")->click();
        ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
        // The Schedule run fits the four weeks and says nothing of them.
        ASSERT_EQ(operationsAfterHorizon(state), 0);
        ASSERT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
        clickToolbar(QStringLiteral("Gantt Chart"));
        ASSERT_TRUE(chart().isLoaded());
        ui.questions.clear();
    }

    frmJobsChart& chart() const { return registry.get<frmJobsChart>(); }
    GanttChartView& view() const { return *static_cast<GanttChartView*>(chart().view()); }
    std::vector<double> completions() const
    {
        std::vector<double> out;
        for (int k = 1; state.validJob(k); ++k)
            out.push_back(state.JobRecords[std::size_t(k)].CompletionTime);
        return out;
    }
};

TEST_F(GanttReduceWip, Method2WarnsOfWorkAfterTheHorizonAndTheChartShowsTheReducedPlan)
{
    start();
    WindowGrabs grabs;
    const double makespanBefore = state.Makespan;
    state.WIPReductionMethod = 2;
    ui.yesNoAnswers.push_back(true);
    view().cmdReduceWIP->click();

    EXPECT_EQ(ui.questions, QStringList{QStringLiteral("Reduce WIP by Method 2?")});
    const int beyond = operationsAfterHorizon(state);
    EXPECT_GT(beyond, 0);
    EXPECT_EQ(ui.messageTexts(), QStringList{fourWeekHorizonWarning(beyond)});
    EXPECT_GT(state.Makespan, makespanBefore);
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    ASSERT_TRUE(chart().isLoaded());
    EXPECT_EQ(ui.statusPanels.value(6), MakespanHoursText(state.Makespan));
    EXPECT_EQ(view().lblAvePieceInv->text(), QString::number(double(state.AvePieceInv), 'f', 2));
    EXPECT_EQ(ui.busyDepth, 0);
    grabs.save(chart().view(), QStringLiteral("frmJobsChart_after_method_2"));
}

TEST_F(GanttReduceWip, Method1KeepsEveryCompletionAndNothingHappensWithoutAScheduleOrAYes)
{
    start();
    const std::vector<double> before = completions();
    const double makespan = state.Makespan;

    state.WIPReductionMethod = 1;
    state.ScheduleAvailable = TruthFalse;
    view().cmdReduceWIP->click();
    state.ScheduleAvailable = TruthTrue;
    state.WIPReductionMethod = 2; // the question is answered No
    view().cmdReduceWIP->click();
    EXPECT_EQ(ui.questions, QStringList{QStringLiteral("Reduce WIP by Method 2?")});
    EXPECT_EQ(completions(), before);
    EXPECT_EQ(state.Makespan, makespan);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();

    state.WIPReductionMethod = 1;
    view().cmdReduceWIP->click();
    EXPECT_EQ(ui.questions.size(), 1);
    const std::vector<double> after = completions();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k)
        EXPECT_LE(after[k], before[k]) << "job " << k + 1;
    EXPECT_EQ(operationsAfterHorizon(state), 0);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
}

} // namespace
