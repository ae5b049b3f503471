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

// A shop of about `operations` operations: five per work order, one resource per fifty
// operations and one group per five resources, so that the load per resource stays the same.
ShopSize ShopOfOperations(int operations);
