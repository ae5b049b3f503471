#pragma once
// The bundled demo shop in a throw-away database, loaded into a fresh program state as
// the program loads it at start-up, with the schedule start in its first week.
#include "common/ProgramState.h"
#include "support/FakeUi.h"
#include "support/TempDatabase.h"

struct DemoShop
{
    TempDatabase db{QStringLiteral("demo.db")};
    FakeUi ui;
    ProgramState s;

    DemoShop();
    // Opens the database and runs the whole input load; true when it succeeded.
    bool load();
};
