// The analysis windows on a generated 100,000-operation shop: the utilisation chart's
// load (day count, daily figures of every resource, the window's copy of what it
// draws) and one draw of five rows scrolled across the schedule (primitives only),
// and the production-by-day fill.
#include "BenchShops.h"

#include "analysis/ResourceUtilizationChart.h"
#include "commands/ScheduleCommand.h"
#include "common/GridTable.h"
#include "measures/DailyHours.h"
#include "measures/ProductionByDay.h"
#include "measures/ResourceUtilization.h"

#include <benchmark/benchmark.h>

namespace {

// The shop scheduled once, its utilisation ranked; nullptr when the run failed.
ProgramState* scheduledShop()
{
    static std::unique_ptr<BuiltShop> shop = [] {
        auto built = BuildBenchShop(ShopOfOperations(100000));
        if (!RunSchedulingForJobs(built->state) || !UpdateUtilizationTableForSchedule(built->state))
            built.reset();
        return built;
    }();
    return shop ? &shop->state : nullptr;
}

void UtilizationChartLoad(benchmark::State& bench)
{
    ProgramState* shop = scheduledShop();
    if (!shop) {
        bench.SkipWithError("the schedule run failed");
        return;
    }
    ProgramState& s = *shop;
    std::size_t rows = 0;
    for (auto _ : bench) {
        s.DayCount = 0;
        if (!ComputeDayCount(s) || !ComputeDailyUtilization(s)) {
            bench.SkipWithError("daily figures failed");
            break;
        }
        const auto taken = takeUtilizationRows(s);
        rows = taken.size() - 1;
        benchmark::DoNotOptimize(taken.data());
    }
    bench.counters["resources"] = double(rows);
    bench.counters["days"] = double(s.DayCount);
}
BENCHMARK(UtilizationChartLoad)->Unit(benchmark::kMillisecond);

// Scrolling a day and 13 rows at a time at the slider's value (x 1): 1400 is the
// design value (90 days across), 200 the left end (3 years), 1500 this chart's limit.
void UtilizationChartDraw(benchmark::State& bench)
{
    ProgramState* shop = scheduledShop();
    if (!shop) {
        bench.SkipWithError("the schedule run failed");
        return;
    }
    ProgramState& s = *shop;
    s.DayCount = 0;
    if (!ComputeDayCount(s) || !ComputeDailyUtilization(s)) {
        bench.SkipWithError("daily figures failed");
        return;
    }
    const auto rows = takeUtilizationRows(s);
    AnalysisFrame frame;
    frame.ChartWidth = 16000.0;
    frame.ChartHeight = 6000.0;
    frame.ChartRowCount = int(rows.size()) - 1;
    frame.HorizontalGrid();
    frame.SetTimeScaleFromSlider(int(bench.range(0)));
    std::int64_t step = 0;
    std::size_t items = 0;
    for (auto _ : bench) {
        frame.InitTime = (step * SecondsPerDay) % std::max<std::int64_t>(s.Makespan, 1);
        frame.InitMc = 1 + int(step * 13 % std::max(frame.ChartRowCount - 5, 1));
        ++step;
        UtilizationPictures pictures;
        benchmark::DoNotOptimize(drawResourceUtilization(
            pictures, frame, s, UtilizationDrawRequest{rows, step % 2 == 0, 0, 2000.0, true}));
        items = pictures.chart.items.size();
    }
    bench.counters["items"] = double(items);
}
BENCHMARK(UtilizationChartDraw)->Arg(1400)->Arg(200)->Arg(1500)->Unit(benchmark::kMicrosecond);

// Every resource's processing tasks cut into day pieces and listed, as the
// production-by-day window's load does.
void ProductionByDayFill(benchmark::State& bench)
{
    ProgramState* shop = scheduledShop();
    if (!shop) {
        bench.SkipWithError("the schedule run failed");
        return;
    }
    ProgramState& s = *shop;
    s.DayCount = 0;
    if (!ComputeDayCount(s)) {
        bench.SkipWithError("no day count");
        return;
    }
    GridTable table;
    for (auto _ : bench) {
        if (!FillProductionByDay(s, table)) {
            bench.SkipWithError("the fill failed");
            break;
        }
    }
    bench.counters["rows"] = double(table.rowCount());
}
BENCHMARK(ProductionByDayFill)->Unit(benchmark::kMillisecond);

} // namespace
