// The two steps before the engine on a generated shop: the input load (database into the
// input tables) and the model build (records, calendars and dispatch order), each on a
// fresh program state as the Schedule command meets them.
#include "BenchShops.h"
#include "HeadlessRun.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A fresh program state with its headless run; the run goes first, since it closes the
// database of the state it was given.
struct FreshShop
{
    BuiltShop shop;
    HeadlessRun run{shop.state, shop.ui};
};

void loadOrAbort(FreshShop& fresh, const QString& path, const ShopSize& size)
{
    if (!fresh.run.load(path, size.start))
        AbortBenchShop(fresh.run.error());
}

void InputLoad(benchmark::State& bench)
{
    const ShopSize size = ShopOfOperations(int(bench.range(0)));
    const QString path = BenchShopDatabase(size);
    for (auto _ : bench) {
        bench.PauseTiming();
        auto fresh = std::make_unique<FreshShop>();
        bench.ResumeTiming();
        loadOrAbort(*fresh, path, size);
        bench.PauseTiming();
        fresh.reset();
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
        auto fresh = std::make_unique<FreshShop>();
        loadOrAbort(*fresh, path, size);
        bench.ResumeTiming();
        if (!fresh->run.build())
            AbortBenchShop(fresh->run.error());
        bench.PauseTiming();
        fresh.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(ModelBuild)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
