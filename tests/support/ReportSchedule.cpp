/*
 * Builds the report tests' finished schedule by hand with ScheduleFixture: two resources, two work
 * orders with their operations and booked tasks, and then the tables that a run and the output
 * window would fill. SetUp keeps an order: records first, then the machine array, column titles
 * and measures, then the detail and summary tables, and only then the display order and
 * utilisation rows. The helpers find files in the temporary folder and mark rows as chosen with
 * -1.
 */
#include "support/ReportSchedule.h"

#include "data/InputLoad.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ScheduleListing.h"
#include "measures/ScheduleMeasures.h"
#include "model/JobBuild.h"

#include <QDir>
#include <QFile>

void ReportSchedule::SetUp()
{
    // ASSERT ends SetUp here when no temporary folder could be made, since the file tests need
    // one.
    ASSERT_TRUE(folder.isValid());
    ui.attachTo(s);
    s.setProgramFolder(folder.path());
    f.startAt(toSerial(2024, 3, 4, 8, 0));
    r1 = f.addResource(QStringLiteral("R1"));
    r2 = f.addResource(QStringLiteral("R2"));
    f.resource(r1).ResName = QStringLiteral("Lathe");
    f.resource(r2).ResName = QStringLiteral("Mill");

    // WO-1 starts at second 1, completes at 5432 and is due at 86400, one day after the start.
    wo1 = f.addJob(QStringLiteral("WO-1"), 1, 5432, 86400);
    f.addOperation(wo1, timedOperation(10, "Drill", 1, 601, 5401, {r1}));
    f.addOperation(wo1, timedOperation(20, "Mill", 0, 5402, 5432, {r2}));
    f.op(wo1, 1).SetupTime = 600;
    f.op(wo1, 1).RunTime = 6600;
    f.op(wo1, 2).RunTime = 75;
    // R1 books WO-1's first operation twice: setup over 1..600, then processing over 601..5401.
    f.addTask(r1, wo1, 1, 1, 600, TaskKindSetup);
    f.addTask(r1, wo1, 1, 601, 5401);
    f.addTask(r2, wo1, 2, 5402, 5432);

    wo2 = f.addJob(QStringLiteral("WO-2"), 50, 3700, 0);
    f.addOperation(wo2, timedOperation(10, "Cut", 50, 100, 3700, {r2}));
    f.op(wo2, 1).RunTime = 3600;
    f.addTask(r2, wo2, 1, 100, 3700);

    // Index 0 is an empty placeholder, so job j takes parts[j]; the array covers only these two
    // jobs.
    const char* parts[] = {"", "P-1", "P-2"};
    for (int j = 1; j <= s.JobCount; ++j) {
        f.job(j).PartNumber = QString::fromLatin1(parts[j]);
        f.job(j).CustomerName = QStringLiteral("Customer %1").arg(j);
        f.job(j).PartDescription = QStringLiteral("Part %1").arg(j);
        f.job(j).SalesOrder = QStringLiteral("SO-%1").arg(j);
    }
    InitMachineArray(s);
    BuildOutputColumnTitles(s);
    ComputeScheduleMeasures(s);
    f.finishRun();

    CreateDetailScheduleTable(s);
    CreateJobSummaryTable(s);
    ListingTotals totals;
    ASSERT_TRUE(FillScheduleTables(s, WholeScheduleWindow(s), totals));
    // Listed last: the listing sets its own order.
    s.JobDisplayOrder = {2, 2, 1};
    // One row per resource; rows count from 0 while resources count from 1, hence r - 1.
    s.UtilizationTable = GridTable(s.ResourceCount, UtilizationColumn::Count);
    for (int r = 1; r <= s.ResourceCount; ++r) {
        using namespace UtilizationColumn;
        s.UtilizationTable.setValue(r - 1, Resource, r);
        s.UtilizationTable.setValue(r - 1, Row, r);
        s.UtilizationTable.setValue(r - 1, Select, 0);
        s.UtilizationTable.setValue(r - 1, ResourceId, f.resource(r).ResID);
        s.UtilizationTable.setValue(r - 1, Name, f.resource(r).ResName);
        // Resource 2 reads 2.00 used hours, 8.00 available hours and 20.5 percent.
        s.UtilizationTable.setValue(r - 1, UsedHours, QStringLiteral("%1.00").arg(r));
        s.UtilizationTable.setValue(r - 1, AvailHours, QStringLiteral("8.00"));
        s.UtilizationTable.setValue(r - 1, UtilPct, QStringLiteral("%1.5").arg(r * 10));
    }
}

QString ReportSchedule::file(const QString& name) const
{
    return QDir(folder.path()).filePath(name);
}

QByteArray ReportSchedule::read(const QString& name) const
{
    QFile in(file(name));
    // A missing or unopenable file reads as empty, the same as an empty file.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void ReportSchedule::tick(int row)
{
    // -1 is the tick value; chooseWorker writes the same value in the utilisation table.
    s.JobSummaryTable.setValue(row, JobSummaryColumn::Select, -1);
}

void ReportSchedule::chooseWorker(int resource)
{
    // Matches on the Resource column rather than the row, so the resource is found whatever the
    // row order, and every matching row is marked.
    for (int r = 0; r < s.UtilizationTable.rowCount(); ++r)
        if (s.UtilizationTable.number(r, UtilizationColumn::Resource) == resource)
            s.UtilizationTable.setValue(r, UtilizationColumn::Select, -1);
}
