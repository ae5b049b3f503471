// The Gantt chart's two scenes over the scheduled 100,000-operation shop: the normal
// view, which visits only the rows in view wherever the first row stands, and the full
// view, one row per job with a box per operation.
#include "BenchShops.h"

#include "charts/GanttScene.h"
#include "commands/ScheduleCommand.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The chart area of the window as designed, in twips.
constexpr double ChartWidth = 8325.0, ChartHeight = 4770.0;

struct ScheduledShop
{
    std::unique_ptr<BuiltShop> shop = BuildBenchShop(ShopOfOperations(100000));
    GanttRowList rows;
    bool ready = false;

    ScheduledShop()
    {
        ProgramState& s = shop->state;
        ready = RunSchedulingForJobs(s);
        CopyJobSeq(rows, s);
        ready = ready && BuildJobRowList(rows, s);
    }
    GanttScene scene() const
    {
        return GanttScene{shop->state,    rows,        GanttDrawOptions{true, false, true, true},
                          GanttColours{}, 1455.0,      2055.0,
                          ChartWidth,     ChartHeight, 0};
    }
};

ScheduledShop& scheduledShop()
{
    static ScheduledShop shop;
    return shop;
}

// Builds the scene with `draw` on every iteration and reports the primitives it made.
template <typename Draw>
void benchScene(benchmark::State& bench, ScheduledShop& shop, ChartFrame frame, Draw draw)
{
    const GanttScene scene = shop.scene();
    std::size_t items = 0;
    for (auto _ : bench) {
        GanttPictures pictures;
        if (!draw(pictures, frame, scene)) {
            bench.SkipWithError("the drawing failed");
            break;
        }
        items = pictures.jobs.items.size() + pictures.oprs.items.size() + pictures.chart.items.size();
        benchmark::DoNotOptimize(pictures);
    }
    bench.counters["jobs"] = double(shop.rows.ChartJobCount);
    bench.counters["operations"] = double(shop.shop->state.TotalOpCount);
    bench.counters["primitives"] = double(items);
}

// The normal view at the design scale, its first row `range(0)` percent down the
// list, the time at the left edge the start of the job there.
void GanttNormalView(benchmark::State& bench)
{
    ScheduledShop& shop = scheduledShop();
    if (!shop.ready) {
        bench.SkipWithError("the shop was not scheduled");
        return;
    }
    ChartFrame frame;
    frame.TimeScale = 20.8f;
    frame.FirstRow = std::max(1, int(std::int64_t(shop.rows.RowCount) * bench.range(0) / 100));
    const int job = shop.rows.jobOfRow(frame.FirstRow).value_or(0);
    frame.InitTime = std::int64_t(shop.shop->state.JobRecords[std::size_t(job)].StartTime);
    benchScene(bench, shop, frame, drawGanttNormalView);
}
BENCHMARK(GanttNormalView)->Arg(0)->Arg(50)->Arg(99)->Unit(benchmark::kMicrosecond)->UseRealTime();

void GanttFullView(benchmark::State& bench)
{
    ScheduledShop& shop = scheduledShop();
    if (!shop.ready) {
        bench.SkipWithError("the shop was not scheduled");
        return;
    }
    benchScene(bench, shop, ChartFrame{}, drawGanttFullView);
}
BENCHMARK(GanttFullView)->Unit(benchmark::kMillisecond)->UseRealTime();

// Expanding and collapsing a job in the middle of the list shifts the rows after it.
void GanttToggleRows(benchmark::State& bench)
{
    ScheduledShop& shop = scheduledShop();
    GanttRowList rows = shop.rows;
    const int middle = std::max(1, rows.RowCount / 2);
    for (auto _ : bench) {
        if (!toggleJobRows(rows, shop.shop->state, middle)) {
            bench.SkipWithError("toggle failed");
            break;
        }
    }
    bench.counters["rows"] = double(rows.RowCount);
}
BENCHMARK(GanttToggleRows)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
