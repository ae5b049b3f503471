#pragma once
// Generated shops for the benchmarks, each written once per process into a temporary
// folder, loaded and built through the headless path.
#include "ConsoleDialogs.h"
#include "ShopGenerator.h"

#include "common/ProgramState.h"

#include <memory>

struct BuiltShop
{
    ProgramState state;
    SilentDialogs ui;
};

// The shop of `size` loaded and built, ready for engine runs; aborts the benchmark
// program with the message when a step fails.
std::unique_ptr<BuiltShop> BuildBenchShop(const ShopSize& size);
// The database of the shop of `size`, written once per process.
QString BenchShopDatabase(const ShopSize& size);
// Aborts the benchmark program with the message.
[[noreturn]] void AbortBenchShop(const QString& message);

// A shop of about `operations` operations: five per work order, one resource per fifty
// operations and one group per five resources, so that the load per resource stays the same.
// A million operations would need more work orders than a schedule holds: that shop has
// 25,000 work orders of 40 operations on 5,000 resources in 1,000 groups.
ShopSize ShopOfOperations(int operations);
