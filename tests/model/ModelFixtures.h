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
    QVariant resRqmt = QString();
    QVariant qtyForSetup = 0;
    QVariant batchSize = 1;
    QVariant batchType = 0;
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
        ui.attachTo(s);
        s.ScheduleStart = start;
        s.StartTimeText = formatDateTime(start, false);
        calendarTable = weekdayDayShift(1);
        calendarTable.push_back(shift(2, 1, 0, 1, 0)); // working all week
        s.CalendarRows = [this](std::vector<CalendarShiftRow>& rows) {
            rows = calendarTable;
            return true;
        };
        s.ResourceTable = GridTable(0, 13);
        s.GroupTable = GridTable(0, 4);
        s.ResourceGroupTable = GridTable(0, 6);
        s.JobTable = GridTable(0, 20);
        s.OperationTable = GridTable(0, 14);
        s.JobOpRowEnds = {0};
        s.JobStartDateTable = GridTable(0, 2);
    }

    using Op = OperationRow;

    // A selected work order with its operations; returns its row (0-based).
    int addJob(const QString& id, QVariant qty, std::vector<Op> ops = {Op{}}, QVariant due = QVariant(),
               QVariant release = QVariant(), const QString& part = QString())
    {
        GridTable& t = s.JobTable;
        const int row = t.rowCount();
        t.appendRows();
        t.setValue(row, 0, row + 1);
        t.setValue(row, 2, id);
        t.setValue(row, 3, -1);
        t.setValue(row, 4, 1);
        t.setValue(row, 5, 0);
        t.setValue(row, 7, release);
        t.setValue(row, 8, due);
        t.setValue(row, 9, qty);
        t.setValue(row, 10, 0);
        t.setValue(row, 15, QStringLiteral("Customer"));
        t.setValue(row, 16, part);
        t.setValue(row, 17, QStringLiteral("Part"));
        t.setValue(row, 18, QStringLiteral("SO1"));
        t.setValue(row, 19, 100);
        GridTable& o = s.OperationTable;
        for (const Op& op : ops) {
            const int r = o.rowCount();
            o.appendRows();
            o.setValue(r, 0, row + 1);
            o.setValue(r, 1, op.taskNum);
            o.setValue(r, 2, op.desc);
            o.setValue(r, 3, op.setup);
            o.setValue(r, 4, op.cycle);
            o.setValue(r, 5, op.qtyForSetup);
            o.setValue(r, 8, op.resRqmt);
            o.setValue(r, 9, op.batchSize);
            o.setValue(r, 10, op.batchType);
            o.setValue(r, 11, op.esTime);
            o.setValue(r, 12, op.sameResource);
        }
        s.JobOpRowEnds.push_back(o.rowCount());
        s.JobStartDateTable.appendRows();
        s.JobStartDateTable.setValue(row, 0, row + 1);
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
        t.setValue(row, 0, row + 1);
        t.setValue(row, 1, QStringLiteral("Res ") + id);
        t.setValue(row, 2, id);
        t.setValue(row, 4, -1);
        t.setValue(row, 5, avail);
        t.setValue(row, 6, cal);
        t.setValue(row, 7, capacity);
        t.setValue(row, 9, row + 1);
        t.setValue(row, 10, trialCal);
        t.setValue(row, 11, trialCap);
        return row + 1;
    }
    int addGroup(const QString& id)
    {
        GridTable& t = s.GroupTable;
        const int row = t.rowCount();
        t.appendRows();
        t.setValue(row, 0, row + 1);
        t.setValue(row, 1, QStringLiteral("Group ") + id);
        t.setValue(row, 2, id);
        return row + 1;
    }
    void map(const QString& res, const QString& group, QVariant pref = 1)
    {
        GridTable& t = s.ResourceGroupTable;
        const int row = t.rowCount();
        t.appendRows();
        t.setValue(row, 1, res);
        t.setValue(row, 2, group);
        t.setValue(row, 3, pref);
        t.setValue(row, 4, 0);
        t.setValue(row, 5, 0);
    }
};

struct ShopFixture : Shop, ::testing::Test
{
};
