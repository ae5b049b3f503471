// "Delete from File" of many work orders of the generated 100,000-operation shop (20,000
// work orders): the database step on a fresh copy of the shop's file each time, and the
// input tables rebuilt without them.
#include "BenchShops.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "data/WorkOrderDeletion.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The first `count` work-order IDs of the shop, in the order the input lists them.
QStringList firstWorkOrderIds(const ProgramState& s, int count)
{
    QStringList ids;
    for (int r = 0; r < s.JobTable.rowCount() && ids.size() < count; ++r)
        ids << s.JobTable.text(r, JobColumn::Id);
    return ids;
}

const ProgramState& loadedShop(const ShopSize& size)
{
    static std::unique_ptr<BuiltShop> shop = BuildBenchShop(size);
    return shop->state;
}

void WorkOrderDeletionFile(benchmark::State& bench)
{
    const ShopSize size = ShopOfOperations(100000);
    const QString shopPath = BenchShopDatabase(size);
    const QStringList ids = firstWorkOrderIds(loadedShop(size), int(bench.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("delete.db"));
    for (auto _ : bench) {
        bench.PauseTiming();
        QFile::remove(path);
        if (!QFile::copy(shopPath, path))
            AbortBenchShop(QStringLiteral("cannot copy the shop's database"));
        ProgramState s;
        SilentDialogs ui;
        s.setDialogs(ui);
        s.InputDbConnection = std::make_shared<InputDatabase>();
        if (!s.InputDbConnection->open(path))
            AbortBenchShop(QStringLiteral("cannot open the copy of the shop's database"));
        bench.ResumeTiming();
        if (!DeleteJobsFromAccess(s, ids))
            AbortBenchShop(QStringLiteral("Failed to delete from file"));
        bench.PauseTiming();
        s.InputDbConnection->close();
        bench.ResumeTiming();
    }
    bench.counters["work_orders"] = double(ids.size());
}
BENCHMARK(WorkOrderDeletionFile)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void WorkOrderDeletionTables(benchmark::State& bench)
{
    const ShopSize size = ShopOfOperations(100000);
    const ProgramState& s = loadedShop(size);
    const QStringList ids = firstWorkOrderIds(s, int(bench.range(0)));
    for (auto _ : bench) {
        InputTablesAfterDeletion tables = tablesWithoutJobs(s, ids, 0.0);
        benchmark::DoNotOptimize(tables.rowEnds.data());
    }
    bench.counters["work_orders"] = double(ids.size());
}
BENCHMARK(WorkOrderDeletionTables)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
