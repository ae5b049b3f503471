// The analysis windows in the running program: the small shop scheduled through the
// Data Input window, then the toolbar's "Res. Utilization" at a small and a large main
// window; the window fits the document area and its controls show.
#include "analysis/frmResUtilization.h"
#include "analysis/frmResourceYield.h"
#include "analysis/frmRevenue.h"
#include "analysis/frmWaitingTimes.h"
#include "charts/DrawingItems.h"
#include "common/TableColumns.h"
#include "gui/ChartCanvas.h"
#include "gui/GridView.h"
#include "shell/SmallShopProgram.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ResourceUtilizationFromTheToolbar : SmallShopProgram, ::testing::WithParamInterface<QSize>
{
};

TEST_P(ResourceUtilizationFromTheToolbar, FitsAndDraws)
{
    WindowGrabs grabs;
    const QSize size = GetParam();
    startAndSchedule(size);
    clickToolbar(QStringLiteral("Res. Utilization"));
    auto& chart = registry.get<frmResUtilization>();
    ASSERT_TRUE(chart.isLoaded());
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(chart.frame.ChartRowCount, state.ResourceCount);
    EXPECT_GT(state.DayCount, 0);

    QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
    auto* frame = qobject_cast<QMdiSubWindow*>(chart.outerWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame->geometry()));
    for (const char* name :
         {"PicGanttChart", "picRes", "sldTimeScale", "hScrInitTime", "vScroll1", "cmdResYield",
          "txtSelectTime", "chkDottedLines", "chkResOrder", "cmdLocateMc", "cmdClose"})
        EXPECT_TRUE(control<QWidget>(Window::frmResUtilization, name)->isVisibleTo(chart.view())) << name;
    // The drawing area takes 0.85 of the window's width.
    auto* canvas = control<ChartCanvas>(Window::frmResUtilization, "PicGanttChart");
    EXPECT_NEAR(canvas->widthTwips(), 0.85 * 0.95 * size.width() * 15, 30);
    EXPECT_FALSE(canvas->drawing().items.empty());

    grabs.save(registry.get<mdifrmMain>().view(),
               QStringLiteral("frmResUtilization_main_%1").arg(size.width()));
    grabs.save(chart.view(), QStringLiteral("frmResUtilization_%1").arg(size.width()));
}

TEST_P(ResourceUtilizationFromTheToolbar, ResYieldListsTheProductionByDay)
{
    WindowGrabs grabs;
    const QSize size = GetParam();
    startAndSchedule(size);
    clickToolbar(QStringLiteral("Res. Utilization"));
    control<QPushButton>(Window::frmResUtilization, "cmdResYield")->click();
    auto& yield = registry.get<frmResourceYield>();
    ASSERT_TRUE(yield.isLoaded());
    EXPECT_EQ(yield.view()->windowTitle(), QStringLiteral("Production by day"));
    auto* grid = control<GridView>(Window::frmResourceYield, "TDBGridResYield");
    // Each of the four scheduled orders runs two operations, each within the first day.
    EXPECT_EQ(grid->model()->rowCount(), 8);
    EXPECT_EQ(grid->model()->columnCount(), 10);
    const QStringList captions{"S.No.", "Part #",     "Job ID", "Operation", "Resource",
                               "Day",   "Time (Min)", "Qty",    "Due Date",  "Customer"};
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
    EXPECT_EQ(grid->model()->index(0, 5).data().toString(), QStringLiteral("Day 1"));
    EXPECT_EQ(grid->model()->index(0, 7).data().toString(), QStringLiteral("5"));
    QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(yield.outerWidget()->geometry()));
    grabs.save(registry.get<mdifrmMain>().view(),
               QStringLiteral("frmResourceYield_main_%1").arg(size.width()));
    grabs.save(yield.outerWidget(), QStringLiteral("frmResourceYield_%1").arg(size.width()));

    // A second click only brings the open window to the front: a new fill would have
    // shown the rows afresh, without a current row.
    grid->setCurrentRow(3);
    control<QPushButton>(Window::frmResUtilization, "cmdResYield")->click();
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(yield.ProductionByDayTable.rowCount(), 8);
    control<QPushButton>(Window::frmResourceYield, "cmdClose")->click();
    EXPECT_FALSE(yield.isLoaded());
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
}

// Nothing in the program marks a resource for the group schedule: the test marks them
// all, and the window's load builds the group schedule.
TEST_P(ResourceUtilizationFromTheToolbar, WaitingTimesOfTheGroupSchedule)
{
    WindowGrabs grabs;
    const QSize size = GetParam();
    startAndSchedule(size);
    for (int r = 1; r <= state.ResourceCount; ++r)
        state.ResourceRecords[std::size_t(r)].InGroupSchedule = TruthTrue;
    state.GroupScheduleTable = GridTable(0, GroupScheduleColumn::Count);
    registry.show(Window::frmWaitingTimes);
    auto& waiting = registry.get<frmWaitingTimes>();
    ASSERT_TRUE(waiting.isLoaded());
    EXPECT_EQ(control<QListWidget>(Window::frmWaitingTimes, "lstGroup")->count(), state.ResourceCount);
    EXPECT_GT(waiting.curve.QueueValues[0], 0.0f);
    QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(waiting.outerWidget()->geometry()));
    for (const char* name : {"PicGanttChart", "lstGroup", "sldTimeScale", "hScrInitTime", "vScroll1",
                             "txtSelectTime", "chkDottedLines", "cmdClose"})
        EXPECT_TRUE(control<QWidget>(Window::frmWaitingTimes, name)->isVisibleTo(waiting.view())) << name;
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    grabs.save(registry.get<mdifrmMain>().view(),
               QStringLiteral("frmWaitingTimes_main_%1").arg(size.width()));
}

// The menu entry stays disabled as designed; the window opens through the registry.
TEST_P(ResourceUtilizationFromTheToolbar, RevenueProjection)
{
    WindowGrabs grabs;
    const QSize size = GetParam();
    startAndSchedule(size);
    EXPECT_FALSE(control<QAction>(Window::mdifrmMain, "mnuRevenue")->isEnabled());
    for (int j = 1; j <= state.JobCount; ++j)
        state.JobRecords[std::size_t(j)].Revenue = float(100 * j);
    registry.show(Window::frmRevenue);
    auto& revenue = registry.get<frmRevenue>();
    ASSERT_TRUE(revenue.isLoaded());
    EXPECT_EQ(revenue.curve.RevenueTable.rowCount(), state.JobCount);
    EXPECT_EQ(revenue.chartView.chartEnd, state.Makespan / 60 * 60);
    auto* chart = control<ChartCanvas>(Window::frmRevenue, "PicRevenue");
    EXPECT_EQ(linesIn(chart->drawing(), Qt::black).size(), std::size_t(state.JobCount - 1));
    // The chart ends at the makespan cut to the minute, so at its right edge the job
    // that completes last (the fourth, 400) is not yet in.
    QTest::mousePress(chart, Qt::RightButton, {}, QPoint(chart->width() - 1, 40));
    EXPECT_EQ(revenue.curve.total, 1000.0f);
    EXPECT_EQ(control<QLineEdit>(Window::frmRevenue, "txtTimeBuffer")->text(), QStringLiteral("600.00"));
    EXPECT_FALSE(control<QLineEdit>(Window::frmRevenue, "txtSelectTime")->text().isEmpty());
    QTest::mouseRelease(chart, Qt::RightButton, {}, QPoint(chart->width() - 1, 40));
    EXPECT_TRUE(control<QLineEdit>(Window::frmRevenue, "txtTimeBuffer")->text().isEmpty());
    QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(revenue.outerWidget()->geometry()));
    for (const char* name : {"PicRevenue", "picXaxis", "txtStart", "txtEnd", "txtSelectTime", "txtTimeBuffer",
                             "chkDottedLines", "cmdClose", "lblTitle"})
        EXPECT_TRUE(control<QWidget>(Window::frmRevenue, name)->isVisibleTo(revenue.view())) << name;
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    grabs.save(registry.get<mdifrmMain>().view(), QStringLiteral("frmRevenue_main_%1").arg(size.width()));
}

INSTANTIATE_TEST_SUITE_P(MainWindowSizes, ResourceUtilizationFromTheToolbar,
                         ::testing::Values(QSize(820, 600), QSize(1600, 1000)));

} // namespace
