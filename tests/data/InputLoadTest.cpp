#include "InputShopFixture.h"

#include "commands/OpenInputCommand.h"
#include "data/InputDatabase.h"
#include "data/InputLoad.h"
#include "data/WorkOrderReader.h"

bool InputShopTest::LoadInputFileForTest()
{
    return OpenInputFile(s);
}

namespace {

const QString TakeInputFailed = QStringLiteral("Failed to take input");

using WorkOrders = InputShopTest;

TEST_F(WorkOrders, LoadInIdOrderWithTheirOperationRows)
{
    addResource(QStringLiteral("M1"));
    addJob(QStringLiteral("W2"));
    addJob(QStringLiteral("W1"));
    addJob(QStringLiteral("W0")); // no operations: not loaded
    addTask(QStringLiteral("W2"), 20);
    addTask(QStringLiteral("W2"), 10);
    for (int n : {30, 10, 20})
        addTask(QStringLiteral("W1"), n);
    addTask(QStringLiteral("W9"), 10); // no work order: not loaded
    ASSERT_TRUE(load());
    EXPECT_EQ(s.InputCollected, TruthTrue);
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W2"}));
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::JobId), (QStringList{"W1", "W1", "W1", "W2", "W2"}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::TaskNum),
              (QStringList{"10", "20", "30", "10", "20"}));
    EXPECT_EQ(column(s.JobLocateTable, JobLocateColumn::WorkOrderId), (QStringList{"W1", "W2"}));
    EXPECT_EQ(s.JobStartDateTable.rowCount(), 2);
    EXPECT_EQ(s.JobRecords.size(), 3u);
    EXPECT_EQ(s.JobRecords[2].RowIndex, 2);
    EXPECT_EQ(s.HasRevenueColumn, TruthTrue);
    EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Revenue), 250.5);
    EXPECT_TRUE(readsAsDate(s.JobTable.value(0, JobColumn::ReleaseDate), false));
    EXPECT_EQ(ui.controlVisible.value(QStringLiteral("frmFileInput.lblWait")), false);
    // The load reads through mapped pages and lets go of them when it is done.
    ASSERT_TRUE(s.InputDbConnection);
    EXPECT_EQ(s.InputDbConnection->selectOrThrow(QStringLiteral("PRAGMA mmap_size")).value(0, 0).toLongLong(),
              0);
}

TEST_F(WorkOrders, NullFieldsTakeTheirDefaults)
{
    addResource(QStringLiteral("M1"));
    db.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID"), QStringLiteral("Release_Date")},
              {QStringLiteral("W1"), QStringLiteral("next week")});
    db.insert(QStringLiteral("TASKS"), {QStringLiteral("Job_ID"), QStringLiteral("Task_Num")},
              {QStringLiteral("W1"), 1});
    ASSERT_TRUE(load());
    EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Priority), 1);
    EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Penalty), 0);
    EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Qty), 1);
    EXPECT_TRUE(s.JobTable.value(0, JobColumn::ReleaseDate).isNull());
    // A date that is no date is read as none, and named.
    EXPECT_EQ(ui.messageTexts().value(0),
              QStringLiteral("Warning: these dates are no dates; the work orders are read without "
                             "them:\r\nWork order W1, Release_Date: \"next week\""));
    EXPECT_EQ(s.JobTable.value(0, JobColumn::Customer), QVariant(QString()));
    EXPECT_EQ(s.OperationTable.value(0, OperationColumn::TaskDesc), QVariant(QString()));
    EXPECT_TRUE(s.OperationTable.value(0, OperationColumn::CycleTime).isNull());
    EXPECT_DOUBLE_EQ(s.OperationTable.number(0, OperationColumn::BatchSize), 1);
    EXPECT_FALSE(cellIsTrue(s.OperationTable.value(0, OperationColumn::SameResource)));
}

TEST_F(WorkOrders, RevenueIsOptionalButSalesOrderIsNot)
{
    addResource(QStringLiteral("M1"));
    for (const QString& dropped : {QStringLiteral("Revenue"), QStringLiteral("Sales_Order")}) {
        db.exec(QStringLiteral("DELETE FROM Jobs"));
        db.exec(QStringLiteral("ALTER TABLE Jobs DROP COLUMN ") + dropped);
        db.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID")}, {QStringLiteral("W1")});
        if (db.count(QStringLiteral("TASKS")) == 0)
            addTask(QStringLiteral("W1"), 1);
        ui.messages.clear();
        const bool loaded = load();
        if (dropped == QLatin1String("Revenue")) {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(s.HasRevenueColumn, TruthFalse);
            EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Revenue), 0);
        } else {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(ui.messageTexts(),
                      (QStringList{"Error: The table Jobs has no column Sales_Order", TakeInputFailed}));
            EXPECT_EQ(s.InputCollected, TruthFalse);
        }
    }
}

// A missing column fails the load naming the table and the column, also when the
// database cannot even select the rows without it.
TEST_F(WorkOrders, AMissingColumnIsNamedWithItsTable)
{
    struct Case
    {
        const char* table;
        const char* column;
        QStringList messages;
    } cases[] = {
        {"TASKS", "SameResource", {"Error: The table TASKS has no column SameResource", TakeInputFailed}},
        {"TASKS",
         "Task_Num",
         {"Error in opening Access input file\r\nThe table TASKS has no column Task_Num.", TakeInputFailed}},
        {"Jobs",
         "Job_ID",
         {"Error in opening Access input file\r\nThe table Jobs has no column Job_ID.", TakeInputFailed}},
    };
    addResource(QStringLiteral("M1"));
    for (const Case& c : cases) {
        db.exec(QStringLiteral("DELETE FROM Jobs"));
        db.exec(QStringLiteral("DELETE FROM TASKS"));
        addJob(QStringLiteral("W1"));
        addTask(QStringLiteral("W1"), 1);
        const QString table = QLatin1String(c.table), column = QLatin1String(c.column);
        db.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
        ui.messages.clear();
        EXPECT_FALSE(load()) << c.column;
        EXPECT_EQ(ui.messageTexts(), c.messages) << c.column;
        db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, column));
    }
}

// Setup and cycle times are numbers of 0 or more: a text, a number with something after
// it, or a negative time fails the load naming the work order, the operation and the
// field; an empty time keeps its designed meaning.
TEST_F(WorkOrders, TimesThatAreNoNumbersOrNegativeFailTheLoadByName)
{
    struct Case
    {
        const char* field;
        QVariant stored;
        QString why; // empty: the load succeeds
    } cases[] = {
        {"SetupTime", QStringLiteral("abc"), QStringLiteral("SetupTime: \"abc\" is not a number")},
        {"SetupTime", -30, QStringLiteral("SetupTime: \"-30\" is negative")},
        {"SetupTime", QStringLiteral("1,5"), QStringLiteral("SetupTime: \"1,5\" is not a number")},
        {"CycleTime", QStringLiteral("abc"), QStringLiteral("CycleTime: \"abc\" is not a number")},
        {"CycleTime", QStringLiteral("2 min"), QStringLiteral("CycleTime: \"2 min\" is not a number")},
        {"CycleTime", -2, QStringLiteral("CycleTime: \"-2\" is negative")},
        {"SetupTime", QVariant(), QString()},
        {"CycleTime", QVariant(), QString()},
        {"CycleTime", QStringLiteral(""), QString()},
        {"CycleTime", QStringLiteral(" 1.5 "), QString()},
        {"SetupTime", 0, QString()},
    };
    addResource(QStringLiteral("M1"));
    addJob(QStringLiteral("W1"));
    addJob(QStringLiteral("W2"));
    addTask(QStringLiteral("W1"), 10);
    addTask(QStringLiteral("W2"), 10);
    addTask(QStringLiteral("W2"), 20);
    for (const Case& c : cases) {
        db.exec(QStringLiteral("UPDATE TASKS SET SetupTime = 10, CycleTime = 2"));
        db.exec(QStringLiteral("UPDATE TASKS SET %1 = ? WHERE Job_ID = 'W2' AND Task_Num = 20")
                    .arg(QLatin1String(c.field)),
                {c.stored});
        ui.messages.clear();
        const bool loaded = load();
        const std::string name = std::string(c.field) + " " + c.stored.toString().toStdString();
        if (c.why.isEmpty()) {
            EXPECT_TRUE(loaded) << name << ui.messageTexts().join(u'|').toStdString();
            continue;
        }
        EXPECT_FALSE(loaded) << name;
        EXPECT_EQ(
            ui.messageTexts(),
            (QStringList{QStringLiteral("Error: Work order W2, operation 20, ") + c.why, TakeInputFailed}))
            << name;
        EXPECT_EQ(s.InputCollected, TruthFalse);
    }
}

// A work order needs an ID, and a quantity that is a number: either fault fails the load,
// naming where it stands.
TEST_F(WorkOrders, AWorkOrderWithoutIdOrWithAQuantityThatIsNoNumberFailsTheLoad)
{
    // Some databases allow an empty Job_ID.
    db.exec(QStringLiteral("CREATE TABLE JobsAsGiven AS SELECT * FROM Jobs"));
    db.exec(QStringLiteral("DROP TABLE Jobs"));
    db.exec(QStringLiteral("ALTER TABLE JobsAsGiven RENAME TO Jobs"));
    addResource(QStringLiteral("M1"));
    addJob(QStringLiteral("W1"));
    addJob(QStringLiteral("W2"));
    addTask(QStringLiteral("W1"), 10);
    addTask(QStringLiteral("W2"), 10);
    const struct
    {
        const char* set;
        QVariant value;
        QString message;
    } cases[] = {
        {"Job_ID", QVariant(), QStringLiteral("Error: Jobs row 2, Job_ID: no value")},
        {"Job_ID", QStringLiteral(" "), QStringLiteral("Error: Jobs row 2, Job_ID: no value")},
        {"Qty", QStringLiteral("1,000"),
         QStringLiteral("Error: Work order W2, Qty: \"1,000\" is not a number")},
    };
    for (const auto& c : cases) {
        db.exec(QStringLiteral("UPDATE Jobs SET Job_ID = 'W2', Qty = 5 WHERE rowid = 2"));
        db.exec(QStringLiteral("UPDATE Jobs SET %1 = ? WHERE rowid = 2").arg(QLatin1String(c.set)),
                {c.value});
        ui.messages.clear();
        EXPECT_FALSE(load()) << c.set;
        EXPECT_EQ(ui.messageTexts(), (QStringList{c.message, TakeInputFailed})) << c.set;
    }
    db.exec(QStringLiteral("UPDATE Jobs SET Job_ID = 'W2', Qty = ' 1000 ' WHERE rowid = 2"));
    ASSERT_TRUE(load()) << ui.lastMessage().toStdString();
    EXPECT_DOUBLE_EQ(s.JobTable.number(1, JobColumn::Qty), 1000);
}

TEST_F(WorkOrders, ARepeatedWorkOrderIdFailsTheLoadNamingIt)
{
    addResource(QStringLiteral("M1"));
    addJob(QStringLiteral("W1"));
    addJob(QStringLiteral("W2"));
    addJob(QStringLiteral("W2"));
    addTask(QStringLiteral("W1"), 1);
    addTask(QStringLiteral("W2"), 1);
    EXPECT_FALSE(load());
    EXPECT_EQ(ui.messageTexts(), (QStringList{"Error: Duplicate Work Order ID W2", TakeInputFailed}));
    EXPECT_EQ(s.InputCollected, TruthFalse);
}

// Every ID is checked before a missing field fails the read, so that a repeated ID is
// always named.
TEST_F(WorkOrders, ARepeatedIdIsNamedEvenWhenAFieldIsMissing)
{
    addResource(QStringLiteral("M1"));
    db.exec(QStringLiteral("ALTER TABLE Jobs DROP COLUMN Job_Description"));
    for (const char* id : {"W1", "W2", "W2"})
        addJob(QString::fromLatin1(id));
    addTask(QStringLiteral("W1"), 1);
    addTask(QStringLiteral("W2"), 1);
    EXPECT_FALSE(load());
    EXPECT_EQ(ui.messageTexts(), (QStringList{"Error: Duplicate Work Order ID W2", TakeInputFailed}));
}

// A second load into the same program state holds exactly the input read last, whether
// the tables grew or shrank since.
TEST_F(WorkOrders, ALoadReplacesTheTablesOfTheLoadBefore)
{
    auto cells = [](const GridTable& t) {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            for (int c = 0; c < t.columnCount(); ++c)
                out << QStringLiteral("%1/%2:%3").arg(r).arg(c).arg(t.text(r, c));
        return out;
    };
    addResource(QStringLiteral("M1"));
    for (const char* id : {"W1", "W2", "W3"}) {
        addJob(QString::fromLatin1(id));
        addTask(QString::fromLatin1(id), 10);
        addTask(QString::fromLatin1(id), 20);
    }
    ASSERT_TRUE(load());
    const QStringList jobs = cells(s.JobTable), operations = cells(s.OperationTable);
    ASSERT_TRUE(load());
    EXPECT_EQ(cells(s.JobTable), jobs);
    EXPECT_EQ(cells(s.OperationTable), operations);

    db.exec(QStringLiteral("DELETE FROM TASKS WHERE Job_ID = 'W2' OR (Job_ID = 'W3' AND Task_Num = 20)"));
    ASSERT_TRUE(load());
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W3"}));
    EXPECT_EQ(column(s.JobLocateTable, JobLocateColumn::WorkOrderId), (QStringList{"W1", "W3"}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::JobId), (QStringList{"W1", "W1", "W3"}));
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 2, 3}));

    addJob(QStringLiteral("W4"));
    addTask(QStringLiteral("W4"), 10);
    addTask(QStringLiteral("W2"), 10);
    ASSERT_TRUE(load());
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W2", "W3", "W4"}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::TaskDesc),
              (QStringList{"Op 10", "Op 20", "Op 10", "Op 10", "Op 10"}));
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 2, 3, 4, 5}));
}

TEST_F(WorkOrders, NoWorkOrderWithOperationsStillLoads)
{
    addResource(QStringLiteral("M1"));
    addJob(QStringLiteral("W1"));
    ASSERT_TRUE(load());
    EXPECT_EQ(s.JobTable.rowCount(), 0);
    EXPECT_EQ(s.OperationTable.rowCount(), 0);
    EXPECT_EQ(s.JobOpRowEnds, std::vector<int>{0});
    EXPECT_EQ(s.JobStartDateTable.rowCount(), 0);
    EXPECT_EQ(s.InputCollected, TruthTrue);
}

TEST_F(WorkOrders, OperationsBelongToTheWorkOrderOfTheirId)
{
    const QStringList jobFields{"Job_Name",     "Job_ID",          "Select",     "Priority", "Penalty",
                                "Release_Date", "Due_Date",        "Qty",        "Demand",   "Customer_Name",
                                "Job_Type",     "Job_Description", "Sales_Order"};
    auto job = [](const QString& id) {
        return QVector<QVariant>{id, id, -1, 1, 0, QVariant(), QVariant(), 1, 0, "", "", "", ""};
    };
    const QStringList taskFields{"Job_ID",      "Task_Num",    "Task_Description", "SetupTime", "CycleTime",
                                 "QtyForSetup", "Preceded_By", "External_Preced",  "ResRqmts",  "BatchSize",
                                 "BatchType",   "ESTime",      "SameResource"};
    auto task = [](const QString& id) {
        return QVector<QVariant>{id, 1, "", 0, 1, 0, "", "", "", 1, 0, QVariant(), 0};
    };
    const RecordSet jobs(jobFields, {job("W1"), job("W2")});
    EXPECT_TRUE(ReadJobsAndTasks(s, jobs, RecordSet(taskFields, {task("W1"), task("W2"), task("W2")})));
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_FALSE(ReadJobsAndTasks(s, jobs, RecordSet(taskFields, {task("W1"), task("W3")})));
    EXPECT_EQ(ui.messageTexts().size(), 1);
    EXPECT_TRUE(ui.lastMessage().contains(QStringLiteral(" W3 "))) << ui.lastMessage().toStdString();

    ui.messages.clear();
    EXPECT_FALSE(ReadJobsAndTasks(s, jobs, RecordSet(taskFields, {task("W1")})));
    EXPECT_TRUE(ui.lastMessage().endsWith(QStringLiteral(" W2"))) << ui.lastMessage().toStdString();
}

} // namespace
