/*
 * Builds an in-memory shop for model tests. Shop owns a fake UI attached to a ProgramState, fixes
 * the schedule start at a Monday 08:00, and empties every input table with its column count. It
 * supplies calendar rows through a callback that reads the Shop's own calendarTable. Tests call
 * addResource, addGroup and map, then addJob once per work order, each writing rows the way the
 * readers would. addJob also extends JobOpRowEnds and JobStartDateTable so job and operation rows
 * stay aligned, and ShopFixture puts these members in scope for TEST_F bodies.
 */
#pragma once
// A small shop for model-build tests: two weekly calendars and resource, group and
// mapping rows written the way the input readers fill the tables.
#include "CalendarFixtures.h"
#include "common/ProgramState.h"
#include "support/FakeUi.h"

#include <QVariant>
#include <gtest/gtest.h>

// One operation row: Task Num, Task Desc, Setup Time, Cycle Time (input units), and
// optional cells by column.
struct OperationRow
{
    QVariant taskNum = 10;
    QVariant desc = QStringLiteral("Cut");
    QVariant setup = 0;
    QVariant cycle = 1;
    // The default is an empty but non-null string, so an operation names no resource unless a test
    // sets one.
    QVariant resRqmt = QString();
    QVariant qtyForSetup = 0;
    QVariant batchSize = 1;
    QVariant batchType = 0;
    // Left as a null QVariant, so the ES Time cell stays Null unless a test sets it, unlike the
    // other optional cells, which default to numbers.
    QVariant esTime = QVariant();
    QVariant sameResource = 0;
};

struct Shop
{
    FakeUi ui;
    ProgramState s;
    DateSerial start = toSerial(2024, 3, 4, 8); // Monday 08:00
    std::vector<CalendarShiftRow> calendarTable;

    Shop()
    {
        // The UI is attached before any table is filled, so messages raised while the shop is
        // built or scheduled reach ui.
        ui.attachTo(s);
        s.ScheduleStart = start;
        // The start is also written as text because buildAndSchedule re-parses StartTimeText, so
        // both must name the same moment.
        s.StartTimeText = formatDateTime(start, false);
        // Calendar 1 comes from weekdayDayShift; the next line adds calendar 2.
        calendarTable = weekdayDayShift(1);
        calendarTable.push_back(shift(2, 1, 0, 1, 0)); // working all week
        // The callback reads calendarTable when it is called, not at construction, so a test may
        // change calendarTable any time before the build. It captures this, so a copied or moved
        // Shop would still read the original's table.
        s.CalendarRows = [this](std::vector<CalendarShiftRow>& rows, QString&) {
            rows = calendarTable;
            return true;
        };
        s.ResourceTable = GridTable(0, ResourceColumn::Count);
        s.GroupTable = GridTable(0, GroupColumn::Count);
        s.ResourceGroupTable = GridTable(0, ResourceGroupColumn::Count);
        s.JobTable = GridTable(0, JobColumn::Count);
        s.OperationTable = GridTable(0, OperationColumn::Count);
        // Entry k is one past the last operation row of job k, so with no jobs the list holds only
        // the leading 0.
        s.JobOpRowEnds = {0};
        s.JobStartDateTable = GridTable(0, JobStartDateColumn::Count);
    }

    using Op = OperationRow;

    // A selected work order with its operations; returns its row (0-based).
    int addJob(const QString& id, QVariant qty, std::vector<Op> ops = {Op{}}, QVariant due = QVariant(),
               QVariant release = QVariant(), const QString& part = QString())
    {
        GridTable& t = s.JobTable;
        const int row = t.rowCount();
        t.appendRows();
        // The row index is 1-based, while the returned row is 0-based.
        t.setValue(row, JobColumn::RowIndex, row + 1);
        t.setValue(row, JobColumn::Id, id);
        // -1 marks the work order as selected.
        t.setValue(row, JobColumn::Select, -1);
        t.setValue(row, JobColumn::Priority, 1);
        t.setValue(row, JobColumn::Penalty, 0);
        t.setValue(row, JobColumn::ReleaseDate, release);
        t.setValue(row, JobColumn::DueDate, due);
        t.setValue(row, JobColumn::Qty, qty);
        t.setValue(row, JobColumn::DemandRate, 0);
        t.setValue(row, JobColumn::Customer, QStringLiteral("Customer"));
        t.setValue(row, JobColumn::PartNumber, part);
        t.setValue(row, JobColumn::PartDescription, QStringLiteral("Part"));
        t.setValue(row, JobColumn::SalesOrder, QStringLiteral("SO1"));
        t.setValue(row, JobColumn::Revenue, 100);
        GridTable& o = s.OperationTable;
        for (const Op& op : ops) {
            const int r = o.rowCount();
            o.appendRows();
            // Operations point at their job by its 1-based row index, not by its Id text.
            o.setValue(r, OperationColumn::JobId, row + 1);
            o.setValue(r, OperationColumn::TaskNum, op.taskNum);
            o.setValue(r, OperationColumn::TaskDesc, op.desc);
            o.setValue(r, OperationColumn::SetupTime, op.setup);
            o.setValue(r, OperationColumn::CycleTime, op.cycle);
            o.setValue(r, OperationColumn::QtyForSetup, op.qtyForSetup);
            o.setValue(r, OperationColumn::ResRqmt, op.resRqmt);
            o.setValue(r, OperationColumn::BatchSize, op.batchSize);
            o.setValue(r, OperationColumn::BatchType, op.batchType);
            o.setValue(r, OperationColumn::ESTime, op.esTime);
            o.setValue(r, OperationColumn::SameResource, op.sameResource);
        }
        // Closes the job's range: a first job of three operations and a second of two take
        // JobOpRowEnds from {0} to {0,3} to {0,3,5}, and job k owns rows ends[k-1] up to but not
        // including ends[k].
        s.JobOpRowEnds.push_back(o.rowCount());
        // One start-date row per job keeps that table in step with JobTable; its StartDate cell is
        // left Null.
        s.JobStartDateTable.appendRows();
        s.JobStartDateTable.setValue(row, JobStartDateColumn::RowIndex, row + 1);
        return row;
    }

    // A date `days` after the start, as the grids hold it.
    QVariant dateAfter(double days) const { return QVariant(fromSerial(start + days)); }

    // Name, ID, Cal #, Capacity, Trial Cal., Trial Cap. (QVariant() leaves a cell Null).
    int addResource(const QString& id, QVariant cal = 1, QVariant capacity = 1,
                    QVariant trialCal = QVariant(), QVariant trialCap = QVariant(),
                    QVariant avail = QVariant())
    {
        GridTable& t = s.ResourceTable;
        const int row = t.rowCount();
        t.appendRows();
        t.setValue(row, ResourceColumn::Row, row + 1);
        t.setValue(row, ResourceColumn::Name, QStringLiteral("Res ") + id);
        t.setValue(row, ResourceColumn::Id, id);
        t.setValue(row, ResourceColumn::Select, -1);
        t.setValue(row, ResourceColumn::AvailDate, avail);
        t.setValue(row, ResourceColumn::CalNum, cal);
        t.setValue(row, ResourceColumn::Capacity, capacity);
        t.setValue(row, ResourceColumn::SeqNum, row + 1);
        t.setValue(row, ResourceColumn::TrialCal, trialCal);
        t.setValue(row, ResourceColumn::TrialCap, trialCap);
        // Unlike addJob, this returns the 1-based resource number, which is also written as its
        // Row and SeqNum.
        return row + 1;
    }
    int addGroup(const QString& id)
    {
        GridTable& t = s.GroupTable;
        const int row = t.rowCount();
        t.appendRows();
        t.setValue(row, GroupColumn::Row, row + 1);
        t.setValue(row, GroupColumn::Description, QStringLiteral("Group ") + id);
        t.setValue(row, GroupColumn::Id, id);
        // Returns the 1-based group number.
        return row + 1;
    }
    void map(const QString& res, const QString& group, QVariant pref = 1)
    {
        GridTable& t = s.ResourceGroupTable;
        const int row = t.rowCount();
        t.appendRows();
        t.setValue(row, ResourceGroupColumn::ResourceId, res);
        t.setValue(row, ResourceGroupColumn::GroupId, group);
        t.setValue(row, ResourceGroupColumn::Pref, pref);
        // Both index cells are written as 0; only the Id texts tie the resource to the group.
        t.setValue(row, ResourceGroupColumn::ResIndex, 0);
        t.setValue(row, ResourceGroupColumn::GroupIndex, 0);
    }
};

// Mixing Shop into the gtest Test gives each TEST_F a freshly constructed shop with its members in
// scope.
struct ShopFixture : Shop, ::testing::Test
{
};
