// The program's windows over the generated 100,000-operation shop, scheduled: opening
// each one that shows a grid of the shop's size (work orders, operations, the result
// tables), as the planner opens it from the menus, in a document area of a large main
// window. The Data Input window's open reads the input again; its grids alone are
// timed by DataInputRebind.
#include "BenchShops.h"
#include "OutputFill.h"

#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "commands/ScheduleCommand.h"
#include "editors/jobs/JobEditorWindows.h"
#include "editors/resources/ResourceEditorWindows.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "measures/ScheduleMeasures.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"
#include "shell/ShellWindows.h"
#include "shell/frmFileInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int Operations = 100000;

struct ProgramWindows
{
    std::unique_ptr<BuiltShop> shop = BuildBenchShop(ShopOfOperations(Operations));
    QMdiArea area;
    WindowRegistry registry;

    ProgramWindows()
    {
        ProgramState& s = shop->state;
        if (!RunSchedulingForJobs(s))
            AbortBenchShop(QStringLiteral("engine run failed"));
        ComputeScheduleMeasures(s);
        area.resize(1600, 1000);
        area.show();
        registry.setDocumentArea(&area);
        registry.setModalRunner(showWithoutWaiting);
        registerShellWindows(registry, s, defaultShellServices());
        registerOutputWindows(registry, s);
        registerChartWindows(registry, s);
        registerAnalysisWindows(registry, s);
        registerPlanningWindows(registry, s);
        registerResourceEditorWindows(registry, s);
        registerJobEditorWindows(registry, s);
        settleWindows();
    }
};

// Left to the end of the process: its windows are not torn down after the
// application's own exit handling has begun.
ProgramWindows& program()
{
    static ProgramWindows* windows = new ProgramWindows;
    return *windows;
}

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void WindowOpen(benchmark::State& bench)
{
    ProgramWindows& p = program();
    const auto window = Window(bench.range(0));
    bench.SetLabel(windowName(window).toStdString());
    for (auto _ : bench) {
        p.registry.unload(window);
        settleWindows();
        QElapsedTimer timer;
        timer.start();
        p.registry.show(window);
        settleWindows();
        bench.SetIterationTime(millisecondsSince(timer) / 1000.0);
    }
    // The rows of the window's largest grid: what the open had to show.
    int rows = 0;
    if (WindowController* c = p.registry.find(window); c && c->view())
        for (const GridView* grid : c->view()->findChildren<GridView*>())
            rows = std::max(rows, grid->gridModel().rowCount());
    bench.counters["grid_rows"] = rows;
    p.registry.unload(window);
    settleWindows();
}
BENCHMARK(WindowOpen)
    ->Arg(int(Window::frmSimOutput))
    ->Arg(int(Window::frmEditJob))
    ->Arg(int(Window::frmCompareDeliveryTimes))
    ->Arg(int(Window::frmJobResChanges))
    ->Arg(int(Window::frmResources))
    ->Arg(int(Window::frmGroupSchedule))
    ->Arg(int(Window::frmCurrentOps))
    ->Arg(int(Window::frmWaitingTimes))
    // Last: it reads the input again, and the schedule no longer stands.
    ->Arg(int(Window::frmFileInput))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The Data Input window's two grids bound to the loaded tables afresh (20,000 work
// orders, 100,000 operations) and the first row made current.
void DataInputRebind(benchmark::State& bench)
{
    ProgramWindows& p = program();
    p.registry.show(Window::frmFileInput);
    settleWindows();
    auto& input = p.registry.get<frmFileInput>();
    for (auto _ : bench) {
        QElapsedTimer timer;
        timer.start();
        input.rebindGrids();
        settleWindows();
        bench.SetIterationTime(millisecondsSince(timer) / 1000.0);
    }
    bench.counters["work_orders"] = p.shop->state.JobTable.rowCount();
    bench.counters["operations"] = p.shop->state.OperationTable.rowCount();
}
BENCHMARK(DataInputRebind)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
