#pragma once
// A small shop for model-build tests: two weekly calendars and resource, group and
// mapping rows written the way the input readers fill the tables.
#include "CalendarFixtures.h"
#include "common/ProgramState.h"
#include "support/FakeUiService.h"

#include <QVariant>
#include <gtest/gtest.h>

struct Shop
{
    FakeUiService ui;
    ProgramState s;
    DateSerial start = toSerial(2024, 3, 4, 8); // Monday 08:00
    std::vector<CalendarShiftRow> calendarTable;

    Shop()
    {
        s.setUi(ui);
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
    }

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
