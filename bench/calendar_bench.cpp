// Calendar walks over a two-shift calendar expanded over 520 weeks.
#include "BenchShops.h"

#include "engine/CalendarWalks.h"
#include "engine/ResourceTimeState.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

const BreakpointList& longCalendar()
{
    static const std::unique_ptr<BuiltShop> shop = [] {
        ShopSize size;
        size.workOrders = 1;
        size.operationsPerOrder = 1;
        size.resources = 2;
        size.groups = 1;
        size.horizonWeeks = 520;
        return BuildBenchShop(size);
    }();
    const BreakpointList* bp = ResourceCalendar(shop->state, shop->state.ResourceRecords[1]);
    if (!bp || bp->size() < 100) {
        std::fprintf(stderr, "calendar bench: the machine calendar was not expanded\n");
        std::exit(1);
    }
    return *bp;
}

// The end of the 520 weeks, or of the calendar when it is shorter.
std::int64_t horizonEnd(const BreakpointList& bp)
{
    return std::min<std::int64_t>(bp.back().EndTime, 520 * SecondsPerWeek);
}

// Short tasks one after another from the start to the end of the horizon, each
// resuming from the slot the last one left, as placements on one resource do.
void SequentialWalks(benchmark::State& bench)
{
    const BreakpointList& bp = longCalendar();
    const std::int64_t end = horizonEnd(bp) - 8 * 3600;
    std::int64_t walks = 0;
    for (auto _ : bench) {
        int slot = 0;
        std::int64_t t = 0, finish = 0;
        while (t < end && GetCalendarFinishTime(bp, slot, 5400, t, finish)) {
            t = finish + 1;
            ++walks;
        }
        benchmark::DoNotOptimize(finish);
    }
    bench.SetItemsProcessed(walks);
}
BENCHMARK(SequentialWalks)->Unit(benchmark::kMillisecond);

// Long jumps: walks from scattered starts with no slot to resume from.
void ScatteredWalks(benchmark::State& bench)
{
    const BreakpointList& bp = longCalendar();
    const std::int64_t end = horizonEnd(bp) / 2;
    std::int64_t walks = 0;
    for (auto _ : bench) {
        for (std::int64_t from = 0; from < end; from += 86400 + 3607) {
            int slot = 0;
            std::int64_t t = from, finish = 0;
            GetCalendarFinishTime(bp, slot, 40 * 3600, t, finish);
            benchmark::DoNotOptimize(finish);
            ++walks;
        }
    }
    bench.SetItemsProcessed(walks);
}
BENCHMARK(ScatteredWalks)->Unit(benchmark::kMillisecond);

// The backward walk: latest starts before deadlines spread over the horizon.
void LatestStarts(benchmark::State& bench)
{
    const BreakpointList& bp = longCalendar();
    const std::int64_t end = horizonEnd(bp) - 86400;
    std::int64_t walks = 0;
    for (auto _ : bench) {
        for (std::int64_t deadline = 7 * 86400; deadline < end; deadline += 86400 + 3607) {
            std::int64_t start = 0;
            FindLatestStartOnCalendar(bp, 20 * 3600, start, deadline);
            benchmark::DoNotOptimize(start);
            ++walks;
        }
    }
    bench.SetItemsProcessed(walks);
}
BENCHMARK(LatestStarts)->Unit(benchmark::kMillisecond);

} // namespace
