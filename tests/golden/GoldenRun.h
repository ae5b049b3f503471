#pragma once
// One golden case run: its shop written into a throw-away input database, loaded as the
// program loads its input, and scheduled through the Schedule command, then the step
// the case adds (Reduce WIP) and the average work in process the schedule output shows.
#include "common/ProgramState.h"
#include "support/FakeUi.h"
#include "support/TempDatabase.h"

enum class GoldenShop {
    Demo,      // data/demo_shop.sql
    Generated, // the synthetic shop of bench/ShopGenerator (40 orders, 5 operations, seed 7)
    Small,     // tests/golden/shops/small_shop.sql, with the case's feature script on top
};

enum class GoldenStep {
    None,
    ReduceWip, // the toolbar's Reduce WIP after the run, by the method the options name
    Leveling,  // production leveling on (three cycles) for the run
};

struct GoldenRun
{
    TempDatabase db;
    FakeUi ui;
    ProgramState s;

    GoldenRun();
    // Writes and loads the shop; `feature` (a script under tests/golden/shops) goes on top
    // of the small shop when given. False when the shop did not load.
    bool load(GoldenShop shop, const QString& feature);
    // The Schedule command, then the step. False when no schedule came of it.
    bool schedule(GoldenStep step);
};
