/*
 * A gtest fixture that gives each input-load test its own temporary database and a program state
 * wired to a fake UI. SetUp fills the option and calendar tables, and the add helpers each insert
 * one row into a single table. Tests combine these helpers to build a shop, then call load(),
 * which opens the database into the state and then runs the load. If the open fails, the load step
 * is skipped.
 */
#pragma once
// A small input database for the input-load tests: nine option rows, one day-shift
// calendar, and helpers to add work orders, operations and resources.
#include "common/ProgramState.h"
#include "support/FakeUi.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

class InputShopTest : public ::testing::Test
{
protected:
    // Temporary database that every helper writes into; load() opens it into s.
    TempDatabase db;
    // Program state that the load fills and the tests inspect.
    ProgramState s;
    // Stands in for the UI, so messages raised during a load can be checked.
    FakeUi ui;

    void SetUp() override
    {
        // Attached first, so anything SetUp or a load reports reaches ui.
        ui.attachTo(s);
        // Kept with its surrounding spaces, so the load sees the start time exactly as written
        // here.
        s.StartTimeText = QStringLiteral(" 01/04/27 06:00 AM ");
        // Option k takes entry k-1 of the list. For example, option 2 gets 60 and option 5 gets
        // 15.
        for (int k = 1; k <= 9; ++k)
            db.insert(QStringLiteral("General_options"),
                      {QStringLiteral("Option_Num"), QStringLiteral("Option_Value")},
                      {k, QVariantList{1, 60, 26, 30, 15, 0, 0, 1, 0}[k - 1]});
        // Calendar 1 gets one row for each of days 1 to 5, each opening at 08:00 and closing at
        // 16:00 on the same day.
        for (int d = 1; d <= 5; ++d)
            db.insert(QStringLiteral("Calendar"),
                      {QStringLiteral("Cal_Num"), QStringLiteral("Start_day"), QStringLiteral("Start_time"),
                       QStringLiteral("End_Day"), QStringLiteral("End_Time")},
                      {1, d, QStringLiteral("08:00:00"), d, QStringLiteral("16:00:00")});
    }

    // Priority and release are QVariants so a test can store null or text. The default release is
    // 06:00 on the day named by StartTimeText. Every job is written with Select -1, penalty 10,
    // quantity 5 and fixed customer, type, sales order and revenue.
    void addJob(const QString& id, const QVariant& priority = 2,
                const QVariant& release = "2027-01-04 06:00:00")
    {
        db.insert(QStringLiteral("Jobs"),
                  {QStringLiteral("Job_Name"), QStringLiteral("Job_ID"), QStringLiteral("Select"),
                   QStringLiteral("Priority"), QStringLiteral("Penalty"), QStringLiteral("Release_Date"),
                   QStringLiteral("Due_Date"), QStringLiteral("Qty"), QStringLiteral("Customer_Name"),
                   QStringLiteral("Job_Type"), QStringLiteral("Sales_Order"), QStringLiteral("Revenue")},
                  {QStringLiteral("Order ") + id, id, -1, priority, 10, release,
                   QStringLiteral("2027-01-20 16:00:00"), 5, QStringLiteral("Acme"), QStringLiteral("P-1"),
                   QStringLiteral("SO-1"), 250.5});
    }
    // Adds operation num of job id with setup 10, cycle 2, batch size 1 and batch type 0. The
    // requirement defaults to "M1", the ID that addMappedMachine gives its resource.
    void addTask(const QString& id, int num, const QString& requirement = QStringLiteral("M1"))
    {
        db.insert(QStringLiteral("TASKS"),
                  {QStringLiteral("Job_ID"), QStringLiteral("Task_Num"), QStringLiteral("Task_Description"),
                   QStringLiteral("SetupTime"), QStringLiteral("CycleTime"), QStringLiteral("ResRqmts"),
                   QStringLiteral("BatchSize"), QStringLiteral("BatchType")},
                  {id, num, QStringLiteral("Op %1").arg(num), 10, 2, requirement, 1, 0});
    }
    // Capacity and calendar are QVariants so odd values can be stored. The default calendar 1 is
    // the one SetUp creates.
    void addResource(const QString& id, int seq = 1, const QVariant& capacity = 1,
                     const QVariant& calendar = 1)
    {
        db.insert(QStringLiteral("Resources"),
                  {QStringLiteral("Resource_Name"), QStringLiteral("Resource_ID"), QStringLiteral("Calendar"),
                   QStringLiteral("Capacity"), QStringLiteral("Seq_Num")},
                  {QStringLiteral("Machine ") + id, id, calendar, capacity, seq});
    }
    void addGroup(const QString& id)
    {
        db.insert(QStringLiteral("Groups"), {QStringLiteral("Group_Description"), QStringLiteral("Group_ID")},
                  {QStringLiteral("Group ") + id, id});
    }
    // The resource is a QVariant so a mapping can name a null or non-text resource.
    void addMapping(const QVariant& resource, const QString& group, const QVariant& pref)
    {
        db.insert(QStringLiteral("Resource_Group"),
                  {QStringLiteral("Resource_ID"), QStringLiteral("Group_ID"), QStringLiteral("Preference")},
                  {resource, group, pref});
    }
    // Resource M1 in group G1: a shop whose load has nothing to say of its resources.
    void addMappedMachine()
    {
        addResource(QStringLiteral("M1"));
        addGroup(QStringLiteral("G1"));
        addMapping(QStringLiteral("M1"), QStringLiteral("G1"), 1);
    }
    // && short-circuits, so LoadInputFileForTest runs only once openIn has succeeded. Either step
    // failing makes load() false.
    bool load() { return db.openIn(s) && LoadInputFileForTest(); }
    bool LoadInputFileForTest();

    // Returns the text of column c for each row in order. A table with no rows gives an empty
    // list.
    QStringList column(const GridTable& t, int c) const
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, c);
        return out;
    }
};
