// The engine run over generated shops of growing size; the model is built once and
// every iteration schedules it anew, as a re-run of the Schedule command does.
#include "BenchShops.h"

#include "commands/ScheduleCommand.h"
#include "engine/WipReduction.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

BuiltShop& shopOf(int operations)
{
    static std::map<int, std::unique_ptr<BuiltShop>> shops;
    auto& shop = shops[operations];
    if (!shop)
        shop = BuildBenchShop(ShopOfOperations(operations));
    return *shop;
}

void EngineRun(benchmark::State& bench)
{
    BuiltShop& shop = shopOf(int(bench.range(0)));
    // The first run outside the timing: every later run must give the same schedule.
    if (!RunSchedulingForJobs(shop.state)) {
        bench.SkipWithError("engine run failed");
        return;
    }
    const std::int64_t makespan = shop.state.Makespan;
    for (auto _ : bench) {
        if (!RunSchedulingForJobs(shop.state) || shop.state.Makespan != makespan) {
            bench.SkipWithError("a repeated run gave another schedule");
            break;
        }
    }
    bench.counters["makespan_seconds"] = double(makespan);
    bench.counters["operations"] = double(shop.state.TotalOpCount);
    bench.SetItemsProcessed(bench.iterations() * shop.state.TotalOpCount);
}
BENCHMARK(EngineRun)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Method 1 re-runs the whole engine for every probe of every job's induction.
void WipReductionMethod1(benchmark::State& bench)
{
    ShopSize size = ShopOfOperations(1000);
    size.workOrders = 200;
    static std::unique_ptr<BuiltShop> shop = BuildBenchShop(size);
    for (auto _ : bench) {
        bench.PauseTiming();
        const bool scheduled = RunSchedulingForJobs(shop->state);
        bench.ResumeTiming();
        if (!scheduled || !ReduceWIPMethod1(shop->state))
            bench.SkipWithError("WIP reduction failed");
    }
}
BENCHMARK(WipReductionMethod1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
