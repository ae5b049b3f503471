// The two steps before the engine on a generated shop: the input load (database into the
// input tables) and the model build (records, calendars and dispatch order), each on a
// fresh program state as the Schedule command meets them.
#include "BenchShops.h"
#include "HeadlessRun.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void InputLoad(benchmark::State& bench)
{
    const ShopSize size = ShopOfOperations(int(bench.range(0)));
    const QString path = BenchShopDatabase(size);
    for (auto _ : bench) {
        bench.PauseTiming();
        auto shop = std::make_unique<BuiltShop>();
        auto run = std::make_unique<HeadlessRun>(shop->state, shop->ui);
        bench.ResumeTiming();
        if (!run->load(path, size.start))
            AbortBenchShop(run->error());
        bench.PauseTiming();
        run.reset(); // it closes the database of the state it was given
        shop.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(InputLoad)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void ModelBuild(benchmark::State& bench)
{
    const ShopSize size = ShopOfOperations(int(bench.range(0)));
    const QString path = BenchShopDatabase(size);
    for (auto _ : bench) {
        bench.PauseTiming();
        auto shop = std::make_unique<BuiltShop>();
        auto run = std::make_unique<HeadlessRun>(shop->state, shop->ui);
        if (!run->load(path, size.start))
            AbortBenchShop(run->error());
        bench.ResumeTiming();
        if (!run->build())
            AbortBenchShop(run->error());
        bench.PauseTiming();
        run.reset(); // it closes the database of the state it was given
        shop.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(ModelBuild)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
