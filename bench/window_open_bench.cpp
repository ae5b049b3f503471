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
#include "measures/DailyHours.h"
#include "measures/ScheduleMeasures.h"
#include "output/CompareDeliveryTimesView.h"
#include "output/CurrentOpsView.h"
#include "output/GroupScheduleView.h"
#include "output/OutputWindows.h"
#include "output/SimOutputView.h"
#include "output/frmCompareDeliveryTimes.h"
#include "output/frmCurrentOps.h"
#include "output/frmGroupSchedule.h"
#include "output/frmSimOutput.h"
#include "planning/PlanningWindows.h"
#include "shell/ShellWindows.h"
#include "shell/frmFileInput.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr int Operations = 100000;

// What the windows over a planner's shop have to show beyond a bare run: the day count
// the output window works out on its first open (production by day needs it), the first
// eligible resource of every operation listed in the group schedule (about one row per
// operation), and an earlier completion for every work order, as after a drag in the
// chart (every third one a day later than now), so that Group Schedule, Waiting Times
// and Compare fill their grids whatever ran before them.
void giveWindowsTheirRows(ProgramState& s)
{
    ComputeDayCount(s);
    for (int k = 1; k <= s.JobCount; ++k) {
        const JobRecord& job = s.JobRecords[std::size_t(k)];
        for (int op = 1; op <= job.OpCount && op <= job.opUpper(); ++op) {
            const std::vector<int>& eligible = job.Ops[std::size_t(op)].EligibleRes;
            if (eligible.size() > 1 && eligible[0] >= 1)
                s.ResourceRecords[std::size_t(eligible[1])].InGroupSchedule = TruthTrue;
        }
    }
    s.LastCompletionDates.assign(std::size_t(s.JobCount) + 1, 0.0);
    for (int k = 1; k <= s.JobCount; ++k) {
        const double seconds = s.JobRecords[std::size_t(k)].CompletionTime + (k % 3 == 0 ? SecondsPerDay : 0);
        s.LastCompletionDates[std::size_t(k)] = s.ScheduleStart + seconds / double(SecondsPerDay);
    }
}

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
        giveWindowsTheirRows(s);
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
        // Compare shows the changes since the schedule before the last drag.
        registry.get<frmCompareDeliveryTimes>().SelectPurpose = 0;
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
    ->Arg(int(Window::frmMcSchedule))
    ->Arg(int(Window::frmLocateJob))
    ->Arg(int(Window::frmResourceYield))
    ->Arg(int(Window::frmPlanByQty))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// Showing a loaded window's rows again after the planner changed what it lists or its
// order: each case names the window, opens it, and does the change once per iteration.
struct Refill
{
    const char* name;
    Window window;
    std::function<void(ProgramWindows&, int iteration)> change;
};

template <typename T> T& loaded(ProgramWindows& p)
{
    auto& w = p.registry.get<T>();
    if (!w.isLoaded())
        p.registry.show(T::Id);
    return w;
}

const Refill Refills[] = {
    {"output: Show Schedule", Window::frmSimOutput,
     [](ProgramWindows& p, int) {
         const ProgramState& s = p.shop->state;
         loaded<frmSimOutput>(p).FillTDBGrids(s.ScheduleStart, s.atSeconds(s.Makespan), s.ScheduleStart,
                                              s.atSeconds(s.Makespan));
     }},
    {"output: Sort by start time", Window::frmSimOutput,
     [](ProgramWindows& p, int i) { loaded<frmSimOutput>(p).ui()->chkSort->setChecked(i % 2 == 0); }},
    {"output: summary by finish", Window::frmSimOutput,
     [](ProgramWindows& p, int) {
         loaded<frmSimOutput>(p).summaryHeaderClicked(JobSummaryColumn::FinishText);
     }},
    {"compare: by improvement", Window::frmCompareDeliveryTimes,
     [](ProgramWindows& p, int) {
         emit loaded<frmCompareDeliveryTimes>(p).ui()->TDBGcompare->headerClicked(CompareColumn::Improvement);
     }},
    {"compare: previous plan and back", Window::frmCompareDeliveryTimes,
     [](ProgramWindows& p, int i) {
         loaded<frmCompareDeliveryTimes>(p).ui()->chkCompPrevPlan->setChecked(i % 2 == 0);
     }},
    {"group schedule: next group", Window::frmGroupSchedule,
     [](ProgramWindows& p, int i) {
         QListWidget& list = *loaded<frmGroupSchedule>(p).ui()->lstWC;
         list.setCurrentRow((i + 1) % std::max(1, list.count()));
     }},
    {"current operations: by finish", Window::frmCurrentOps,
     [](ProgramWindows& p, int) { loaded<frmCurrentOps>(p).headerClicked(CurrentOpsColumn::FinishText); }},
};

void WindowRefill(benchmark::State& bench)
{
    ProgramWindows& p = program();
    const Refill& refill = Refills[bench.range(0)];
    bench.SetLabel(refill.name);
    p.registry.show(refill.window);
    settleWindows();
    int iteration = 0;
    for (auto _ : bench) {
        QElapsedTimer timer;
        timer.start();
        refill.change(p, iteration++);
        settleWindows();
        bench.SetIterationTime(millisecondsSince(timer) / 1000.0);
    }
    p.registry.unload(refill.window);
    settleWindows();
}
BENCHMARK(WindowRefill)
    ->DenseRange(0, int(std::size(Refills)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// A window's largest grid scrolled from its first row to its last in even steps, each
// step painted: the milliseconds a step takes, on average and at worst.
void GridScroll(benchmark::State& bench)
{
    ProgramWindows& p = program();
    const auto window = Window(bench.range(0));
    bench.SetLabel(windowName(window).toStdString());
    p.registry.show(window);
    settleWindows();
    GridView* grid = nullptr;
    if (WindowController* c = p.registry.find(window); c && c->view())
        for (GridView* g : c->view()->findChildren<GridView*>())
            if (!grid || g->gridModel().rowCount() > grid->gridModel().rowCount())
                grid = g;
    if (!grid) {
        bench.SkipWithError("no grid");
        return;
    }
    // A grid on a tab page that is not current paints nothing: bring its page forward.
    for (QWidget* w = grid; w && w->parentWidget(); w = w->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(w->parentWidget()))
            pages->setCurrentWidget(w);
    settleWindows();
    constexpr int Steps = 200;
    double worst = 0.0;
    for (auto _ : bench) {
        QScrollBar& bar = *grid->verticalScrollBar();
        bar.setValue(0);
        settleWindows();
        QElapsedTimer all;
        all.start();
        for (int step = 1; step <= Steps; ++step) {
            QElapsedTimer one;
            one.start();
            bar.setValue(int(std::int64_t(bar.maximum()) * step / Steps));
            grid->viewport()->repaint();
            worst = std::max(worst, millisecondsSince(one));
        }
        bench.SetIterationTime(millisecondsSince(all) / Steps / 1000.0);
    }
    bench.counters["grid_rows"] = grid->gridModel().rowCount();
    bench.counters["worst_step_ms"] = worst;
    p.registry.unload(window);
    settleWindows();
}
BENCHMARK(GridScroll)
    ->Arg(int(Window::frmSimOutput))
    ->Arg(int(Window::frmResourceYield))
    ->Arg(int(Window::frmCompareDeliveryTimes))
    ->Arg(int(Window::frmEditJob))
    ->Arg(int(Window::frmFileInput))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// Last of all: the Data Input window's open reads the input again, and the schedule the
// other windows show no longer stands.
BENCHMARK(WindowOpen)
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
