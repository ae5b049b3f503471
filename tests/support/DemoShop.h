#pragma once
// The bundled demo shop in a throw-away database, loaded into a fresh program state as
// the program loads it at start-up, with the schedule start in its first week.
#include "common/ProgramState.h"
#include "support/FakeUi.h"
#include "support/TempDatabase.h"

struct DemoShop
{
    TempDatabase db;
    FakeUi ui;
    ProgramState s;

    // `encoding` as TempDatabase takes it: the file's texts in UTF-16 where another program
    // made it so.
    explicit DemoShop(const QString& encoding = {});
    // Opens the database and runs the whole input load; true when it succeeded.
    bool load();
};

// The rows of an input table as stored, one line a row in rowid order, each value with its
// kind ("QString:1,5", "double:5.27"): a table compared before and after a save that
// must write nothing.
QString storedRows(ProgramState& s, const QString& table);
// The work-order tables as the program holds them (each cell's kind and text) and as the
// database stores them (storedRows of Jobs and TASKS): what a refused save must leave.
QString heldAndStoredWorkOrders(ProgramState& s);
