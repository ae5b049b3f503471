/*
 * Builds the finished test schedule. The run starts at 08:00 and three resources are added. Four
 * jobs then get operations and tasks whose times count seconds from that start. Every job then
 * gets part, customer, revenue, quantity and WIP values, and WO-1 gets its demand and unit fields.
 * Only after that are the schedule measures computed and the run finished. fillUtilizationTable is
 * called separately, as the window fixture's SetUp does, and lays the resources into
 * UtilizationTable bottom up.
 */
#include "OutputFixture.h"

#include "measures/ScheduleMeasures.h"

OutputSchedule::OutputSchedule()
{
    ui.attachTo(s);
    f.startAt(toSerial(2024, 3, 4, 8, 0, 0));
    r1 = f.addResource(QStringLiteral("R1"));
    r2 = f.addResource(QStringLiteral("R2"));
    r3 = f.addResource(QStringLiteral("R3")); // no work

    const int wo1 = f.addJob(QStringLiteral("WO-1"), 1, 7200, 7200);
    f.addOperation(wo1, timedOperation(10, "Drill", 1, 601, 3600, {r1}));
    f.addOperation(wo1, timedOperation(20, "Mill", 0, 3601, 7200, {r1, r2}));
    f.addTask(r1, wo1, 1, 1, 600, TaskKindSetup);
    f.addTask(r1, wo1, 1, 601, 3600);
    f.addTask(r1, wo1, 2, 3601, 7200);
    f.addTask(r2, wo1, 2, 3601, 7200);

    const int wo2 = f.addJob(QStringLiteral("WO-2"), 3601, 10800, 0);
    f.addOperation(wo2, timedOperation(10, "Cut", 0, 3601, 10800, {r2}));
    f.addTask(r2, wo2, 1, 7201, 10800);

    const int wo3 = f.addJob(QStringLiteral("WO-3"), 1201, 9000, 10800);
    f.addOperation(wo3, timedOperation(10, "Saw", 1201, 1801, 9000, {r1}));
    f.addTask(r1, wo3, 1, 7201, 9000);

    const int wo4 = f.addJob(QStringLiteral("WO-4"), 50000, 100000, 4600);
    f.addOperation(wo4, timedOperation(30, "Paint", 50000, 50001, 100000, {r2}));
    f.addTask(r2, wo4, 1, 50000, 100000);

    // Indexed by job number, so slot 0 is unused and the loop reads entries 1 to JobCount; WO-1
    // gets 100.5 and WO-4 gets 50.
    const float revenue[] = {0, 100.5f, 200.0f, 0.0f, 50.0f};
    for (int k = 1; k <= s.JobCount; ++k) {
        JobRecord& j = f.job(k);
        j.PartNumber = QStringLiteral("P-%1").arg(k);
        j.CustomerName = QStringLiteral("Customer %1").arg(k);
        j.Revenue = revenue[k];
        j.QtyOrdered = 10;
        j.JobWIP = 25000;
    }
    f.job(wo1).DemandRate = 2;
    f.job(wo1).UnitSize = 1.5f;
    f.job(wo1).QtyUnits = 4;

    ComputeScheduleMeasures(s);
    f.finishRun();
}

void OutputSchedule::fillUtilizationTable()
{
    s.UtilizationTable = GridTable(s.ResourceCount, UtilizationColumn::Count);
    for (int r = 1; r <= s.ResourceCount; ++r) {
        // Reverses the order: with three resources R1 lands in row 2 and R3 in row 0.
        const int row = s.ResourceCount - r;
        s.UtilizationTable.setValue(row, UtilizationColumn::Resource, r);
        s.UtilizationTable.setValue(row, UtilizationColumn::Row, r);
        s.UtilizationTable.setValue(row, UtilizationColumn::Select, 0);
        s.UtilizationTable.setValue(row, UtilizationColumn::ResourceId, f.resource(r).ResID);
        s.UtilizationTable.setValue(row, UtilizationColumn::Name, f.resource(r).ResName);
    }
}
