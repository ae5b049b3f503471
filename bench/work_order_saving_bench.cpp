// "Save All" of the generated 100,000-operation shop (20,000 work orders, the README's
// shop), as the work-order editor runs it after a load: on a fresh copy of the loaded file
// each time, without (0) and with (1) a planner's own column in Jobs and in TASKS.
#include "BenchShops.h"
#include "HeadlessRun.h"

#include "common/ProgramState.h"
#include "data/InputDatabase.h"
#include "data/WorkOrderSaving.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

ShopSize readmeShop()
{
    ShopSize size = ShopOfOperations(100000);
    size.horizonWeeks = 100;
    return size;
}

struct LoadedShop
{
    QString path; // the file as loaded
    BuiltShop shop;
};

QTemporaryDir& benchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A planner's column in each table, a value in every row.
void addPlannerColumns(const QString& path)
{
    InputDatabase db;
    if (!db.open(path) || !db.exec(QStringLiteral("ALTER TABLE Jobs ADD COLUMN Notes TEXT")) ||
        !db.exec(QStringLiteral("UPDATE Jobs SET Notes = 'keep me ' || Job_ID")) ||
        !db.exec(QStringLiteral("ALTER TABLE TASKS ADD COLUMN Tooling TEXT")) ||
        !db.exec(QStringLiteral("UPDATE TASKS SET Tooling = 'T-' || Task_Num")))
        AbortBenchShop(QStringLiteral("cannot add the planner's columns"));
}

// The shop, with or without the planner's columns, loaded once per process.
LoadedShop& loadedShop(bool plannerColumns)
{
    static std::unique_ptr<LoadedShop> shops[2];
    std::unique_ptr<LoadedShop>& shop = shops[plannerColumns ? 1 : 0];
    if (shop)
        return *shop;
    const ShopSize size = readmeShop();
    const QString generated = BenchShopDatabase(size);
    shop = std::make_unique<LoadedShop>();
    shop->path =
        benchFolder().filePath(plannerColumns ? QStringLiteral("planner.db") : QStringLiteral("plain.db"));
    if (!QFile::copy(generated, shop->path))
        AbortBenchShop(QStringLiteral("cannot copy the shop's database"));
    if (plannerColumns)
        addPlannerColumns(shop->path);
    HeadlessRun run(shop->shop.state, shop->shop.ui);
    if (!run.load(shop->path, size.start))
        AbortBenchShop(run.error());
    return *shop;
}

void WorkOrderSaveAll(benchmark::State& bench)
{
    LoadedShop& shop = loadedShop(bench.range(0) != 0);
    ProgramState& s = shop.shop.state;
    const QString path = benchFolder().filePath(QStringLiteral("save.db"));
    for (auto _ : bench) {
        bench.PauseTiming();
        s.InputDbConnection.reset();
        QFile::remove(path);
        if (!QFile::copy(shop.path, path))
            AbortBenchShop(QStringLiteral("cannot copy the loaded database"));
        s.InputDbConnection = std::make_shared<InputDatabase>();
        if (!s.InputDbConnection->open(path))
            AbortBenchShop(QStringLiteral("cannot open the copy of the shop's database"));
        bench.ResumeTiming();
        if (!SaveAllWorkOrders(s))
            AbortBenchShop(QStringLiteral("Save All failed"));
    }
    s.InputDbConnection.reset();
    bench.counters["operations"] = double(s.OperationTable.rowCount());
}
BENCHMARK(WorkOrderSaveAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
