#include "support/DemoShop.h"

#include "data/InputLoad.h"

DemoShop::DemoShop()
{
    db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
    s.setUi(ui);
    s.StartTimeText = QStringLiteral(" 01/04/27 06:00 AM ");
}

bool DemoShop::load()
{
    return db.openIn(s) && LoadInputFile(s);
}
