#include "support/DemoShop.h"

#include "commands/OpenInputCommand.h"
#include "data/InputLoad.h"

DemoShop::DemoShop()
{
    db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
    ui.attachTo(s);
    s.StartTimeText = QStringLiteral(" 01/04/27 06:00 AM ");
}

bool DemoShop::load()
{
    return db.openIn(s) && OpenInputFile(s);
}
