// The resource window's writers on the README's largest shop (5,000 resources in 1,000
// groups, 25,000 work orders of 40 operations), without (planner:0) and with (planner:1) a
// planner's own column in each of the three tables: "Save Mapping" (table:0), and the writers
// of Groups (table:1) and Resources (table:2), each run again and again over the tables as
// loaded (every run leaves the tables as it found them).
#include "BenchShops.h"
#include "HeadlessRun.h"

#include "common/ProgramState.h"
#include "data/InputDatabase.h"
#include "data/ResourceTableWriters.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

ShopSize readmeShop()
{
    ShopSize size = ShopOfOperations(1000000);
    size.horizonWeeks = 410;
    return size;
}

// A planner's column in each table, a value in every row.
void addPlannerColumns(const QString& path)
{
    InputDatabase db;
    bool ok = db.open(path);
    for (const char* table : {"Resources", "Groups", "Resource_Group"}) {
        const QString name = QString::fromLatin1(table);
        ok = ok && db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN Notes TEXT").arg(name)) &&
             db.exec(QStringLiteral("UPDATE %1 SET Notes = 'keep me ' || rowid").arg(name));
    }
    if (!ok)
        AbortBenchShop(QStringLiteral("cannot add the planner's columns"));
}

struct LoadedShop
{
    QTemporaryDir folder;
    BuiltShop shop;
};

// The shop, with or without the planner's columns, loaded once per process; the saves
// write into its own copy.
LoadedShop& loadedShop(bool plannerColumns)
{
    static std::unique_ptr<LoadedShop> shops[2];
    std::unique_ptr<LoadedShop>& shop = shops[plannerColumns ? 1 : 0];
    if (shop)
        return *shop;
    shops[plannerColumns ? 0 : 1].reset(); // one loaded shop at a time
    const ShopSize size = readmeShop();
    const QString generated = BenchShopDatabase(size);
    shop = std::make_unique<LoadedShop>();
    const QString path = shop->folder.filePath(QStringLiteral("shop.db"));
    if (!QFile::copy(generated, path))
        AbortBenchShop(QStringLiteral("cannot copy the shop's database"));
    if (plannerColumns)
        addPlannerColumns(path);
    {
        HeadlessRun run(shop->shop.state, shop->shop.ui);
        if (!run.load(path, size.start))
            AbortBenchShop(run.error());
    }
    // The run closes the database when it ends; the saves write into it again.
    ProgramState& s = shop->shop.state;
    s.InputDbConnection = std::make_shared<InputDatabase>();
    if (!s.InputDbConnection->open(path))
        AbortBenchShop(QStringLiteral("cannot open the shop's database again"));
    return *shop;
}

void ResourceTablesSave(benchmark::State& bench)
{
    ProgramState& s = loadedShop(bench.range(0) != 0).shop.state;
    const int64_t table = bench.range(1);
    bool (*const save)(ProgramState&) = table == 0   ? SaveMappingToDB
                                        : table == 1 ? SaveGroupsToDB
                                                     : SaveResourcesToDB;
    for (auto _ : bench)
        if (!save(s))
            AbortBenchShop(QStringLiteral("the save failed"));
    bench.counters["rows"] = double(table == 0   ? s.ResourceGroupTable.rowCount()
                                    : table == 1 ? s.GroupTable.rowCount()
                                                 : s.ResourceTable.rowCount());
}
BENCHMARK(ResourceTablesSave)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"planner", "table"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
