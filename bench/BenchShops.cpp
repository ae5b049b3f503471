#include "BenchShops.h"

#include "HeadlessRun.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "corvane_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

[[noreturn]] void abortWith(const QString& message)
{
    std::fprintf(stderr, "bench shop: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace

ShopSize ShopOfOperations(int operations)
{
    ShopSize size;
    size.operationsPerOrder = 5;
    size.workOrders = std::max(1, operations / size.operationsPerOrder);
    size.resources = std::max(10, operations / 50);
    size.groups = std::max(2, size.resources / 5);
    return size;
}

std::unique_ptr<BuiltShop> BuildBenchShop(const ShopSize& size)
{
    application();
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shop_%1x%2_r%3_h%4.db")
                                             .arg(size.workOrders)
                                             .arg(size.operationsPerOrder)
                                             .arg(size.resources)
                                             .arg(size.horizonWeeks));
    QString error;
    if (!GenerateShopDatabase(path, DefaultSchemaPath(), size, error))
        abortWith(error);
    auto shop = std::make_unique<BuiltShop>();
    HeadlessRun run(shop->state, shop->ui);
    if (!run.load(path, size.start) || !run.build())
        abortWith(run.error());
    return shop;
}
