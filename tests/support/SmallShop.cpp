/*
 * Describes a small test shop and writes it into a TempDatabase. The shop has nine general
 * options, a Monday-to-Friday calendar and two machines, each in a group of its own. Each order
 * becomes one job with a cutting operation on M1 and a drilling operation on M2. smallShopOrders
 * gives the default five orders, and a test may pass its own list to fillSmallShop instead.
 */
#include "support/SmallShop.h"

#include "support/TempDatabase.h"

std::vector<ShopOrder> smallShopOrders()
{
    // Listed neither by ID nor by due date; WO-C alone carries 0 in select while the others carry
    // -1, and WO-A and WO-B share a due date but differ in priority.
    return {
        {QStringLiteral("WO-D"), -1, 1, QStringLiteral("2027-01-15 16:00:00")},
        {QStringLiteral("WO-B"), -1, 3, QStringLiteral("2027-01-12 16:00:00")},
        {QStringLiteral("WO-C"), 0, 1, QStringLiteral("2027-01-08 16:00:00")},
        {QStringLiteral("WO-A"), -1, 2, QStringLiteral("2027-01-12 16:00:00")},
        {QStringLiteral("WO-E"), -1, 2, QStringLiteral("2027-01-20 16:00:00")},
    };
}

void fillSmallShop(TempDatabase& db, const std::vector<ShopOrder>& orders)
{
    // Month-first dates, minutes, 26 weeks, 30 days, 15 days, dispatch by priority, no
    // material delay, WIP method 1, no fixed quantity.
    const QVariantList options{1, 60, 26, 30, 15, 0, 0, 1, 0};
    // Option numbers run from 1, so option k takes options[k - 1].
    for (int k = 1; k <= options.size(); ++k)
        db.insert(QStringLiteral("General_options"),
                  {QStringLiteral("Option_Num"), QStringLiteral("Option_Value")}, {k, options[k - 1]});
    // Calendar 1 gets days 1 to 5, each from 08:00 to 16:00.
    for (int day = 1; day <= 5; ++day)
        db.insert(QStringLiteral("Calendar"),
                  {QStringLiteral("Cal_Num"), QStringLiteral("Start_day"), QStringLiteral("Start_time"),
                   QStringLiteral("End_Day"), QStringLiteral("End_Time")},
                  {1, day, QStringLiteral("08:00:00"), day, QStringLiteral("16:00:00")});
    // Both machines are on calendar 1 with capacity 1 and sequence number 1.
    for (const char* id : {"M1", "M2"})
        db.insert(QStringLiteral("Resources"),
                  {QStringLiteral("Resource_Name"), QStringLiteral("Resource_ID"), QStringLiteral("Calendar"),
                   QStringLiteral("Capacity"), QStringLiteral("Seq_Num")},
                  {QStringLiteral("Machine ") + QLatin1String(id), QLatin1String(id), 1, 1, 1});
    // Each machine gets a group of its own, named G- plus its ID, with preference 1.
    for (const char* id : {"M1", "M2"}) {
        const QString group = QStringLiteral("G-") + QLatin1String(id);
        db.insert(QStringLiteral("Groups"), {QStringLiteral("Group_Description"), QStringLiteral("Group_ID")},
                  {QStringLiteral("Group of ") + QLatin1String(id), group});
        db.insert(QStringLiteral("Resource_Group"),
                  {QStringLiteral("Resource_ID"), QStringLiteral("Group_ID"), QStringLiteral("Preference")},
                  {QLatin1String(id), group, 1});
    }
    for (const ShopOrder& o : orders) {
        // Every job is released at 2027-01-04 06:00 with quantity 5 and penalty 10; only ID,
        // select, priority and due date vary between orders.
        db.insert(QStringLiteral("Jobs"),
                  {QStringLiteral("Job_Name"), QStringLiteral("Job_ID"), QStringLiteral("Select"),
                   QStringLiteral("Priority"), QStringLiteral("Penalty"), QStringLiteral("Release_Date"),
                   QStringLiteral("Due_Date"), QStringLiteral("Qty")},
                  {QStringLiteral("Order ") + o.id, o.id, o.select, o.priority, 10,
                   QStringLiteral("2027-01-04 06:00:00"), o.due, 5});
        // Task 10 is Cutting on M1 and task 20 is Drilling on M2, each with setup time 10, cycle
        // time 2 and batch size 1.
        int task = 10;
        for (const char* op : {"Cutting", "Drilling"}) {
            db.insert(QStringLiteral("TASKS"),
                      {QStringLiteral("Job_ID"), QStringLiteral("Task_Num"),
                       QStringLiteral("Task_Description"), QStringLiteral("SetupTime"),
                       QStringLiteral("CycleTime"), QStringLiteral("ResRqmts"), QStringLiteral("BatchSize"),
                       QStringLiteral("BatchType")},
                      {o.id, task, QLatin1String(op), 10, 2, task == 10 ? "M1" : "M2", 1, 0});
            task += 10;
        }
    }
}
