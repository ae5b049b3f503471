/*
 * Runs one golden case against a throw-away input database. The constructor ties the fake UI to
 * the program state and fixes the start time. `load` fills the database with the chosen shop and
 * opens it as program input, so it must come before `schedule`. `schedule` runs the Schedule
 * command, then the case's step and the average-WIP pass.
 */
#include "GoldenRun.h"

#include "ShopGenerator.h"
#include "commands/OpenInputCommand.h"
#include "commands/ScheduleCommand.h"
#include "commands/ReduceWipCommand.h"
#include "measures/ScheduleMeasures.h"

namespace {

// Monday 2027-01-04 06:00, the start every shop is written for.
const QString StartText = QStringLiteral(" 01/04/27 06:00 AM ");

QString shopScript(const QString& name)
{
    return TempDatabase::sourceFile(QStringLiteral("tests/golden/shops/") + name + QStringLiteral(".sql"));
}

bool writeGeneratedShop(const QString& path)
{
    // The fixed seed and sizes keep the generated shop, and so its golden dump, the same from run
    // to run.
    const ShopSize size{.workOrders = 40, .operationsPerOrder = 5, .resources = 12, .groups = 4, .seed = 7};
    QString error;
    return GenerateShopDatabase(path, DefaultSchemaPath(), size, error);
}

} // namespace

GoldenRun::GoldenRun()
{
    ui.attachTo(s);
    s.StartTimeText = StartText;
}

bool GoldenRun::load(GoldenShop shop, const QString& feature)
{
    switch (shop) {
    case GoldenShop::Demo:
        db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
        break;
    case GoldenShop::Generated: {
        const QString path = db.folder() + QStringLiteral("/generated.db");
        // The generated shop arrives as a finished database file rather than a script, so it is
        // opened from that file's path, and this branch returns without reaching the shared open
        // below.
        return writeGeneratedShop(path) && TempDatabase::openIn(s, db.folder(), path) && OpenInputFile(s);
    }
    case GoldenShop::Small:
        db.runScript(shopScript(QStringLiteral("small_shop")));
        if (!feature.isEmpty())
            db.runScript(shopScript(feature));
        break;
    }
    return db.openIn(s) && OpenInputFile(s);
}

bool GoldenRun::schedule(GoldenStep step)
{
    // Leveling has to be switched on before the command runs, because the run itself repeats the
    // jobs over the three cycles.
    if (step == GoldenStep::Leveling) {
        s.ProductionLevelingOn = TruthTrue;
        s.CycleCountText = QStringLiteral("3");
    }
    if (RunScheduleCommand(s) != ScheduleCommandResult::Scheduled)
        return false;
    if (step == GoldenStep::ReduceWip)
        ReduceWIP(s);
    // The schedule output works the average out as it lists the schedule.
    ComputeAverageWIP(s);
    // Success is read from the state's own schedule flag, not only from the command's result.
    return isTrue(s.ScheduleAvailable);
}
