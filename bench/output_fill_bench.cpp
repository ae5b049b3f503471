// The schedule output window over the generated 100,000-operation shop: opening it as
// a run does (both result tables and the resource list filled, the grids painted), and
// listing the whole schedule in it again.
#include "BenchShops.h"
#include "OutputFill.h"

#include "commands/ScheduleCommand.h"
#include "measures/ScheduleMeasures.h"

#include <benchmark/benchmark.h>

namespace {

BuiltShop& scheduledShop(int operations)
{
    static std::unique_ptr<BuiltShop> shop;
    if (!shop) {
        shop = BuildBenchShop(ShopOfOperations(operations));
        if (!RunSchedulingForJobs(shop->state))
            AbortBenchShop(QStringLiteral("engine run failed"));
        ComputeScheduleMeasures(shop->state);
    }
    return *shop;
}

void OutputWindowOpen(benchmark::State& bench)
{
    BuiltShop& shop = scheduledShop(int(bench.range(0)));
    OutputWindowFill fill(shop.state, 1600, 1000);
    for (auto _ : bench)
        bench.SetIterationTime(fill.open() / 1000.0);
    bench.counters["detail_rows"] = fill.detailRows();
}
BENCHMARK(OutputWindowOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void OutputWindowRefill(benchmark::State& bench)
{
    BuiltShop& shop = scheduledShop(int(bench.range(0)));
    OutputWindowFill fill(shop.state, 1600, 1000);
    fill.open();
    for (auto _ : bench)
        bench.SetIterationTime(fill.refill() / 1000.0);
    bench.counters["detail_rows"] = fill.detailRows();
}
BENCHMARK(OutputWindowRefill)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
