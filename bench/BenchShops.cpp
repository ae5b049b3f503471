/*
 * Supplies the benchmarks' shops. ShopOfOperations sizes a shop from an operation count,
 * BenchShopDatabase writes its generated database once per process into a temporary folder, and
 * BuildBenchShop loads and builds that file through HeadlessRun into a heap-held BuiltShop. One
 * QApplication is created before any database work; it runs offscreen unless QT_QPA_PLATFORM is
 * already set. Every failing step ends the process with exit code 1 through AbortBenchShop.
 */
#include "BenchShops.h"

#include "HeadlessRun.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// One application for every benchmark; a widget one, offscreen unless told otherwise,
// because the window benchmarks open windows. It lives to the end of the process: torn
// down among the exit handlers it would reach the database registry already gone.
QCoreApplication& application()
{
    // Static, since QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "corvane_bench";
    static char* argv[] = {name, nullptr};
    // Set before construction because the platform is chosen when the application is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace

void AbortBenchShop(const QString& message)
{
    std::fprintf(stderr, "bench shop: %s\n", qPrintable(message));
    std::exit(1);
}

ShopSize ShopOfOperations(int operations)
{
    ShopSize size;
    if (operations >= 1000000) {
        size.operationsPerOrder = 40;
        size.workOrders = operations / size.operationsPerOrder;
        size.resources = operations / 200;
        size.groups = size.resources / 5;
        return size;
    }
    size.operationsPerOrder = 5;
    // Below a million the divisions round down and the floors apply: 12 operations give 2 orders
    // of 5, 10 resources and 2 groups.
    size.workOrders = std::max(1, operations / size.operationsPerOrder);
    size.resources = std::max(10, operations / 50);
    size.groups = std::max(2, size.resources / 5);
    return size;
}

QString BenchShopDatabase(const ShopSize& size)
{
    application();
    static QTemporaryDir folder;
    // Only these six size fields name the file, so the default size gives
    // shop_100x5_r20_h52_d0x5000.db and any later request matching them reuses it.
    const QString path = folder.filePath(QStringLiteral("shop_%1x%2_r%3_h%4_d%5x%6.db")
                                             .arg(size.workOrders)
                                             .arg(size.operationsPerOrder)
                                             .arg(size.resources)
                                             .arg(size.horizonWeeks)
                                             .arg(size.denseCalendars)
                                             .arg(size.shiftsPerWeek));
    QString error;
    if (!QFileInfo::exists(path) && !GenerateShopDatabase(path, DefaultSchemaPath(), size, error))
        AbortBenchShop(error);
    return path;
}

std::unique_ptr<BuiltShop> BuildBenchShop(const ShopSize& size)
{
    const QString path = BenchShopDatabase(size);
    auto shop = std::make_unique<BuiltShop>();
    // The run's destructor calls CloseInputDatabase when this function returns.
    HeadlessRun run(shop->state, shop->ui);
    if (!run.load(path, size.start) || !run.build())
        AbortBenchShop(run.error());
    return shop;
}
