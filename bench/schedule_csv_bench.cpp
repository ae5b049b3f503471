// "Save Schedule" over the scheduled 100,000-operation shop of the measuring section (its
// horizon of 100 weeks, so that every operation lies within the calendars): the five CSV
// files written into an empty folder, after the output window has listed the whole
// schedule, as the harness's --csv writes them.
#include "BenchShops.h"

#include "commands/ScheduleCommand.h"
#include "data/ScheduleCsvExport.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ResourceUtilization.h"
#include "measures/ScheduleListing.h"
#include "measures/ScheduleMeasures.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

ProgramState& listedShop()
{
    static std::unique_ptr<BuiltShop> shop = [] {
        ShopSize size = ShopOfOperations(100000);
        size.horizonWeeks = 100;
        auto built = BuildBenchShop(size);
        ProgramState& s = built->state;
        if (!RunSchedulingForJobs(s))
            AbortBenchShop(QStringLiteral("engine run failed"));
        ComputeScheduleMeasures(s);
        CreateDetailScheduleTable(s);
        CreateJobSummaryTable(s);
        ListingTotals totals;
        if (!FillScheduleTables(s, WholeScheduleWindow(s), totals) || !UpdateUtilizationTableForSchedule(s))
            AbortBenchShop(QStringLiteral("Error in output generation"));
        return built;
    }();
    return shop->state;
}

qint64 bytesIn(const QDir& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

void ScheduleCsvFiles(benchmark::State& bench)
{
    ProgramState& s = listedShop();
    qint64 bytes = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        auto folder = std::make_unique<QTemporaryDir>();
        bench.ResumeTiming();
        if (!SaveOutputInMultipleCSVfiles(s, folder->filePath(QStringLiteral("OrderScheduleSummary.csv")),
                                          ScheduleCsvChoice{}))
            AbortBenchShop(QStringLiteral("Saving NOT successful"));
        bench.PauseTiming();
        bytes = bytesIn(QDir(folder->path()));
        folder.reset();
        bench.ResumeTiming();
    }
    bench.counters["bytes"] = double(bytes);
    bench.SetBytesProcessed(std::int64_t(bench.iterations()) * bytes);
}
BENCHMARK(ScheduleCsvFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
