/*
 * Tests the loading of work orders from the input database into the program's tables. Jobs rows
 * become JobTable and JobLocateTable rows, TASKS rows become OperationTable rows grouped under
 * their work order, and JobOpRowEnds marks where each work order's operations end. Cells that are
 * not numbers or dates give warnings while the load goes on; missing columns and repeated IDs fail
 * the load with an error followed by TakeInputFailed. Most tests use the InputShopTest fixture and
 * its db, s, ui and load(); UnpairedRows loads a DemoShop, and the last test calls
 * ReadJobsAndTasks on in-memory RecordSets.
 */
#include "InputShopFixture.h"

#include "commands/OpenInputCommand.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/InputLoad.h"
#include "data/JobsFromTemplateSaving.h"
#include "data/WorkOrderReader.h"
#include "support/DemoShop.h"

#include <optional>

// A fixture member defined in this file: it runs OpenInputFile on the fixture's program state.
bool InputShopTest::LoadInputFileForTest()
{
    return OpenInputFile(s);
}

namespace {

// The second message of every failed load, after the one that names the cause.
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
    // Each of these rows lacks its partner: W0 has no operations and W9's tasks have no work
    // order.
    addTask(QStringLiteral("W9"), 10); // no work order: not loaded
    ASSERT_TRUE(load());
    EXPECT_EQ(s.InputCollected, TruthTrue);
    // Work orders are sorted by ID, and each one's operations by task number, so W1's 30, 10, 20
    // load as 10, 20, 30.
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W2"}));
    // Entry i + 1 is the end of work order i's operations: W1 owns rows 0 to 2 and W2 rows 3 and
    // 4.
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::JobId), (QStringList{"W1", "W1", "W1", "W2", "W2"}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::TaskNum),
              (QStringList{"10", "20", "30", "10", "20"}));
    EXPECT_EQ(column(s.JobLocateTable, JobLocateColumn::WorkOrderId), (QStringList{"W1", "W2"}));
    EXPECT_EQ(s.JobStartDateTable.rowCount(), 2);
    // JobRecords holds one entry more than there are work orders.
    EXPECT_EQ(s.JobRecords.size(), 3u);
    EXPECT_EQ(s.JobRecords[2].RowIndex, 2);
    EXPECT_EQ(s.HasRevenueColumn, TruthTrue);
    EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Revenue), 250.5);
    EXPECT_TRUE(readsAsDate(s.JobTable.value(0, JobColumn::ReleaseDate), false));
    // The wait label is hidden again once the load has ended.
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
    // "next week" reads as no date, so the cell is Null.
    EXPECT_TRUE(s.JobTable.value(0, JobColumn::ReleaseDate).isNull());
    // A date that is no date is read as none, and named.
    EXPECT_EQ(ui.messageTexts().value(0),
              QStringLiteral("Warning: these dates are no dates; the work orders are read without "
                             "them:\r\nWork order W1, Release_Date: \"next week\""));
    // An empty Customer is an empty string, not Null, while a Null CycleTime stays Null.
    EXPECT_EQ(s.JobTable.value(0, JobColumn::Customer), QVariant(QString()));
    EXPECT_EQ(s.OperationTable.value(0, OperationColumn::TaskDesc), QVariant(QString()));
    EXPECT_TRUE(s.OperationTable.value(0, OperationColumn::CycleTime).isNull());
    EXPECT_DOUBLE_EQ(s.OperationTable.number(0, OperationColumn::BatchSize), 1);
    EXPECT_FALSE(cellIsTrue(s.OperationTable.value(0, OperationColumn::SameResource)));
}

TEST_F(WorkOrders, RevenueIsOptionalButSalesOrderIsNot)
{
    addResource(QStringLiteral("M1"));
    // The drops add up: the second pass runs with both Revenue and Sales_Order gone.
    for (const QString& dropped : {QStringLiteral("Revenue"), QStringLiteral("Sales_Order")}) {
        db.exec(QStringLiteral("DELETE FROM Jobs"));
        db.exec(QStringLiteral("ALTER TABLE Jobs DROP COLUMN ") + dropped);
        db.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID")}, {QStringLiteral("W1")});
        // The task is added on the first pass only; the TASKS rows are never deleted here.
        if (db.count(QStringLiteral("TASKS")) == 0)
            addTask(QStringLiteral("W1"), 1);
        ui.messages.clear();
        const bool loaded = load();
        if (dropped == QLatin1String("Revenue")) {
            ASSERT_TRUE(loaded);
            // Without a Revenue column the load goes on, notes that the column is absent, and
            // gives every revenue 0.
            EXPECT_EQ(s.HasRevenueColumn, TruthFalse);
            EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Revenue), 0);
        } else {
            EXPECT_FALSE(loaded);
            // Sales_Order is required: its absence fails the load and leaves the input not
            // collected.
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
        // The column comes back empty, so the next case starts from a full table.
        db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, column));
    }
}

// The common head of the warning on cells that are not numbers; each case adds the line that names
// its cell.
const QString NoNumbers =
    QStringLiteral("Warning: these values are no numbers; their work orders are not scheduled:\r\n");

// A number cell that is not wholly a number ("1,000" is no thousand, "abc" no 0) is kept
// as it stands and named, with its work order, operation and field, in one warning; the
// load goes on with every work order. A setup time below 0 is taken as 0 and named too.
// An empty or Null cell keeps its meaning without a word.
TEST_F(WorkOrders, NumberCellsThatAreNoNumbersAreNamedAndTheLoadGoesOn)
{
    const QString belowZero =
        QStringLiteral("Warning: these setup times are below 0 and are taken as 0:\r\n");
    struct Case
    {
        const char* table;
        const char* field;
        int column; // the cell's column in JobTable or OperationTable
        QVariant stored;
        QString message;                // empty: no warning
        // Where cell is unset, the loaded cell must equal the stored value: " 1000 " loads as
        // 1000.0, a Null or blank Qty as 1, an empty CycleTime as Null.
        std::optional<QVariant> cell{}; // the cell as loaded, when it is not the stored value
    } cases[] = {
        {"Jobs", "Qty", JobColumn::Qty, QStringLiteral("1,000"), NoNumbers + "Work order W2, Qty: \"1,000\""},
        {"Jobs", "Qty", JobColumn::Qty, QStringLiteral("12 pcs"),
         NoNumbers + "Work order W2, Qty: \"12 pcs\""},
        {"Jobs", "Priority", JobColumn::Priority, QStringLiteral("abc"),
         NoNumbers + "Work order W2, Priority: \"abc\""},
        {"Jobs", "Penalty", JobColumn::Penalty, QStringLiteral("high"),
         NoNumbers + "Work order W2, Penalty: \"high\""},
        {"Jobs", "Demand", JobColumn::DemandRate, QStringLiteral("5/h"),
         NoNumbers + "Work order W2, Demand: \"5/h\""},
        {"TASKS", "Task_Num", OperationColumn::TaskNum, QStringLiteral("20a"),
         NoNumbers + "Work order W2, operation 20a, Task_Num: \"20a\""},
        {"TASKS", "SetupTime", OperationColumn::SetupTime, QStringLiteral("abc"),
         NoNumbers + "Work order W2, operation 20, SetupTime: \"abc\""},
        {"TASKS", "SetupTime", OperationColumn::SetupTime, QStringLiteral("1,5"),
         NoNumbers + "Work order W2, operation 20, SetupTime: \"1,5\""},
        {"TASKS", "CycleTime", OperationColumn::CycleTime, QStringLiteral("2 min"),
         NoNumbers + "Work order W2, operation 20, CycleTime: \"2 min\""},
        {"TASKS", "QtyForSetup", OperationColumn::QtyForSetup, QStringLiteral("five"),
         NoNumbers + "Work order W2, operation 20, QtyForSetup: \"five\""},
        {"TASKS", "BatchSize", OperationColumn::BatchSize, QStringLiteral("10 pcs"),
         NoNumbers + "Work order W2, operation 20, BatchSize: \"10 pcs\""},
        {"TASKS", "BatchType", OperationColumn::BatchType, QStringLiteral("two"),
         NoNumbers + "Work order W2, operation 20, BatchType: \"two\""},
        {"TASKS", "SetupTime", OperationColumn::SetupTime, -30,
         belowZero + "Work order W2, operation 20, SetupTime: \"-30\""},
        {"Jobs", "Qty", JobColumn::Qty, QStringLiteral(" 1000 "), QString(), 1000.0},
        {"Jobs", "Qty", JobColumn::Qty, QVariant(), QString(), 1},
        {"Jobs", "Qty", JobColumn::Qty, QStringLiteral(" "), QString(), 1},
        {"Jobs", "Priority", JobColumn::Priority, QStringLiteral(""), QString(), 1},
        {"TASKS", "SetupTime", OperationColumn::SetupTime, QVariant(), QString(), 0},
        {"TASKS", "CycleTime", OperationColumn::CycleTime, QStringLiteral(""), QString(), QVariant()},
        {"TASKS", "CycleTime", OperationColumn::CycleTime, QStringLiteral(" 1.5 "), QString(), 1.5},
        {"TASKS", "BatchSize", OperationColumn::BatchSize, QStringLiteral(" "), QString(), 1},
    };
    addMappedMachine();
    for (const char* id : {"W1", "W2", "W3"})
        addJob(QString::fromLatin1(id));
    addTask(QStringLiteral("W1"), 10);
    addTask(QStringLiteral("W2"), 10);
    addTask(QStringLiteral("W2"), 20);
    addTask(QStringLiteral("W3"), 10);
    for (const Case& c : cases) {
        // Each case starts from the same good values, so only the one cell it sets differs.
        db.exec(QStringLiteral("UPDATE Jobs SET Qty = 5, Priority = 2, Penalty = 10, Demand = 0"));
        // TASKS rowid 3 is W2's second operation, task 20: tasks were added W1 10, W2 10, W2 20,
        // W3 10.
        db.exec(
            QStringLiteral("UPDATE TASKS SET Task_Num = 20, SetupTime = 10, CycleTime = 2, QtyForSetup = 0, "
                           "BatchSize = 1, BatchType = 0 WHERE Job_ID = 'W2' AND rowid = 3"));
        const bool onJob = QLatin1String(c.table) == QLatin1String("Jobs");
        // The value is bound, so text, Null and integers are stored with their own types.
        db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3")
                    .arg(QLatin1String(c.table), QLatin1String(c.field),
                         onJob ? QStringLiteral("Job_ID = 'W2'") : QStringLiteral("rowid = 3")),
                {c.stored});
        ui.messages.clear();
        const std::string name = std::string(c.field) + " " + c.stored.toString().toStdString();
        ASSERT_TRUE(load()) << name << ui.messageTexts().join(u'|').toStdString();
        // A bad cell gives exactly one warning; a good or empty cell gives none.
        EXPECT_EQ(ui.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << name << ui.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W2", "W3"})) << name;
        // Every case loads all three work orders: W1 owns row 0, W2 rows 1 and 2, W3 row 3.
        EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 1, 3, 4})) << name;
        // JobTable row 1 is W2 and OperationTable row 2 is its task 20, the cell under test.
        const QVariant loaded = onJob ? s.JobTable.value(1, c.column) : s.OperationTable.value(2, c.column);
        const QVariant expected = c.cell.value_or(c.stored);
        // Null-ness is compared first; the text is compared only where a value exists.
        EXPECT_EQ(loaded.isNull(), expected.isNull()) << name;
        if (!expected.isNull()) {
            EXPECT_EQ(cellText(loaded), cellText(expected)) << name;
        }
    }
}

// A row without a Job_ID, in Jobs or in TASKS, is not loaded: one warning lists the rows
// left out by their place in the table (a Job_ID of blanks is none), and names the
// operations that lost their work order so; every other work order loads, whether the
// tables stand in ID order or not.
TEST_F(WorkOrders, RowsWithoutAJobIdAreLeftOutAndNamed)
{
    // Some databases allow an empty Job_ID.
    db.exec(QStringLiteral("CREATE TABLE JobsAsGiven AS SELECT * FROM Jobs"));
    // CREATE TABLE AS SELECT copies the columns without their constraints, so Job_ID may then hold
    // Null or empty text.
    db.exec(QStringLiteral("DROP TABLE Jobs"));
    db.exec(QStringLiteral("ALTER TABLE JobsAsGiven RENAME TO Jobs"));
    addMappedMachine();
    const QString leftOut = QStringLiteral("Warning: these rows have no Job_ID and are not loaded:\r\n");
    const QString ofW2 = QStringLiteral("\r\n\r\nWarning: 2 operations name a work order that Jobs does not "
                                        "hold and are not loaded:\r\n\"W2\" (2 operations)");
    for (const bool idOrder : {true, false}) {
        db.exec(QStringLiteral("DELETE FROM Jobs"));
        db.exec(QStringLiteral("DELETE FROM TASKS"));
        // The first rows go again: a row's place is not its rowid.
        addJob(QStringLiteral("W0"));
        addTask(QStringLiteral("W0"), 10);
        for (const char* id : {"W1", "W2", "W3"})
            addJob(QString::fromLatin1(idOrder || id[1] == '2' ? id : id[1] == '1' ? "W3" : "W1"));
        for (const char* id : {"W1", "W2", "W3"}) {
            addTask(QString::fromLatin1(id), 10);
            addTask(QString::fromLatin1(id), 20);
        }
        db.exec(QStringLiteral("DELETE FROM Jobs WHERE Job_ID = 'W0'"));
        db.exec(QStringLiteral("DELETE FROM TASKS WHERE Job_ID = 'W0'"));
        const struct
        {
            QVariant job, task;
            QString message;
            QStringList jobs, operations;
        } cases[] = {
            {QVariant(),
             QStringLiteral("W3"),
             leftOut + "Jobs row 2" + ofW2,
             {"W1", "W3"},
             {"W1", "W1", "W3", "W3"}},
            {QStringLiteral(""),
             QStringLiteral(""),
             leftOut + "Jobs row 2\r\nTASKS row 6" + ofW2,
             {"W1", "W3"},
             {"W1", "W1", "W3"}},
            {QStringLiteral(" \t"),
             QVariant(),
             leftOut + "Jobs row 2\r\nTASKS row 6" + ofW2,
             {"W1", "W3"},
             {"W1", "W1", "W3"}},
            {QStringLiteral("W2"),
             QStringLiteral(" "),
             leftOut + "TASKS row 6",
             {"W1", "W2", "W3"},
             {"W1", "W1", "W2", "W2", "W3"}},
        };
        for (const auto& c : cases) {
            // The W2 row is found by Job_Name, which stays "Order W2" whatever its Job_ID becomes.
            db.exec(QStringLiteral("UPDATE Jobs SET Job_ID = ? WHERE Job_Name = 'Order W2'"), {c.job});
            db.exec(QStringLiteral("UPDATE TASKS SET Job_ID = ? WHERE rowid = 7"), {c.task});
            ui.messages.clear();
            const std::string name = c.message.toStdString() + (idOrder ? " in ID order" : "");
            ASSERT_TRUE(load()) << name << ui.messageTexts().join(u'|').toStdString();
            EXPECT_EQ(ui.messageTexts(), QStringList{c.message}) << name;
            EXPECT_EQ(column(s.JobTable, JobColumn::Id), c.jobs) << name;
            EXPECT_EQ(column(s.OperationTable, OperationColumn::JobId), c.operations) << name;
            // Rows left out give warnings only; the input still counts as collected.
            EXPECT_EQ(s.InputCollected, TruthTrue);
        }
        db.exec(QStringLiteral("UPDATE TASKS SET Job_ID = 'W3' WHERE rowid = 7"));
    }
}

// Operations whose Job_ID names a work order that Jobs does not hold, and work orders
// without operations, are not loaded ("WO-1005 " and "wo-1005" are work orders of their
// own, not WO-1005): one warning counts both and quotes their IDs, so that a trailing
// blank shows, whether the tables stand in ID order or a save of WO-1001 wrote its row
// last. The demo shop as written, and with the project rows of Create Jobs (TASKS rows
// keyed by Project_ID alone), loads without a word.
TEST(UnpairedRows, AreCountedAndNamedByTheirQuotedIds)
{
    const QString withoutWorkOrder = QStringLiteral(
        "Warning: %1 name a work order that Jobs does not hold and are not loaded:\r\n\"%2\" (%1)");
    const QString withoutOperations =
        QStringLiteral("\r\n\r\nWarning: 1 work order has no operations and is not loaded:\r\n\"%1\"");
    const struct
    {
        const char* name;
        QString damage; // a statement run on the shop
        bool projectRows;
        QString message;
        int workOrders, operations, ofWo1005;
    } cases[] = {
        {"operations 40 and 50 of WO-1005 with a trailing blank",
         "UPDATE TASKS SET Job_ID = 'WO-1005 ' WHERE Job_ID = 'WO-1005' AND Task_Num >= 40", false,
         withoutWorkOrder.arg("2 operations", "WO-1005 "), 48, 245, 3},
        {"the Jobs row WO-1005 with a trailing blank",
         "UPDATE Jobs SET Job_ID = 'WO-1005 ' WHERE Job_ID = 'WO-1005'", false,
         withoutWorkOrder.arg("5 operations", "WO-1005") + withoutOperations.arg("WO-1005 "), 47, 242, 0},
        {"the Jobs row wo-1005", "UPDATE Jobs SET Job_ID = 'wo-1005' WHERE Job_ID = 'WO-1005'", false,
         withoutWorkOrder.arg("5 operations", "WO-1005") + withoutOperations.arg("wo-1005"), 47, 242, 0},
        {"one operation of WO-1005 in lower case",
         "UPDATE TASKS SET Job_ID = 'wo-1005' WHERE Job_ID = 'WO-1005' AND Task_Num = 50", false,
         QStringLiteral("Warning: 1 operation names a work order that Jobs does not hold and is not "
                        "loaded:\r\n\"wo-1005\" (1 operation)"),
         48, 246, 4},
        {"the demo shop as written", QString(), false, QString(), 48, 247, 5},
        {"the project rows of WO-1005", QString(), true, QString(), 48, 247, 5},
    };
    auto ids = [](const GridTable& t, int c) {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, c);
        return out;
    };
    for (const bool savedLast : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (savedLast ? ", WO-1001 saved last" : "");
            // A fresh DemoShop for every case, so no damage carries over.
            DemoShop shop;
            if (!c.damage.isEmpty())
                shop.db.exec(c.damage);
            if (c.projectRows) {
                ASSERT_TRUE(shop.load()) << name;
                const auto row = ids(shop.s.JobTable, JobColumn::Id).indexOf(QStringLiteral("WO-1005"));
                // The project rows are written after a first load, and that load's messages are
                // cleared, so only the second load is checked.
                ASSERT_TRUE(WriteNewJobProjectRecords(shop.s, *shop.s.InputDbConnection, int(row))) << name;
                shop.ui.messages.clear();
            }
            if (savedLast) {
                // Copying WO-1001's row to the end and deleting the original moves its row to the
                // end of Jobs.
                shop.db.exec(QStringLiteral("INSERT INTO Jobs SELECT * FROM Jobs WHERE Job_ID = 'WO-1001'"));
                shop.db.exec(QStringLiteral("DELETE FROM Jobs WHERE rowid = "
                                            "(SELECT min(rowid) FROM Jobs WHERE Job_ID = 'WO-1001')"));
            }
            ASSERT_TRUE(shop.load()) << name;
            // One message, or none.
            EXPECT_EQ(shop.ui.messageTexts().join(u'|').toStdString(), c.message.toStdString()) << name;
            const ProgramState& s = shop.s;
            EXPECT_EQ(s.JobTable.rowCount(), c.workOrders) << name;
            EXPECT_EQ(s.OperationTable.rowCount(), c.operations) << name;
            EXPECT_EQ(ids(s.OperationTable, OperationColumn::JobId).count(QStringLiteral("WO-1005")),
                      c.ofWo1005)
                << name;
        }
    }
}

// A value a message quotes is cut to a readable length, however long the cell.
TEST_F(WorkOrders, AHugeCellIsQuotedCut)
{
    addMappedMachine();
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 10);
    // 1 << 20 ones and an 'x' make 1048577 characters; the warning quotes the first 40, then "..."
    // and the full length.
    db.exec(QStringLiteral("UPDATE Jobs SET Qty = ?"), {QString(1 << 20, u'1') + u'x'});
    ASSERT_TRUE(load());
    EXPECT_EQ(ui.messageTexts(), QStringList{NoNumbers + "Work order W1, Qty: \"" + QString(40, u'1') +
                                             "...\" (1048577 characters)"});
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
    // A repeated ID fails the load and leaves the input not collected.
    EXPECT_EQ(ui.messageTexts(), (QStringList{"Error: Duplicate Work Order ID W2", TakeInputFailed}));
    EXPECT_EQ(s.InputCollected, TruthFalse);
}

// Two IDs that differ in a letter of a legacy code page ("WO-Ä1004" and "WO-Ö1004": 0xC4
// and 0xD6, which are no UTF-8 there) read as they were typed, and are two work orders.
// An ID stored in UTF-8 and its twin in a legacy code page ("WO-Ä1004" as C3 84 and as C4;
// "WO" en dash "1004" as E2 80 93 and as a lone 96) read alike: the load refuses them as one
// ID twice and names the two stored forms, saying why they read alike.
TEST_F(WorkOrders, TwoIdsThatReadAlikeAreNamedWithTheirBytes)
{
    const struct
    {
        const char* first;
        const char* second;
        QString shown; // the ID both read as; empty where they read as two
    } cases[] = {
        {"574f2dc431303034", "574f2dd631303034", QString()},
        {"574f2dc38431303034", "574f2dc431303034", QStringLiteral("WO-\u00C41004")},
        {"574fe2809331303034", "574f9631303034", QStringLiteral("WO\u20131004")},
    };
    addResource(QStringLiteral("M1"));
    for (const char* id : {"W1", "W2", "W3"}) {
        addJob(QString::fromLatin1(id));
        addTask(QString::fromLatin1(id), 1);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ui.messages.clear();
        // Both tables are changed, so each operation still names its work order.
        for (const char* table : {"Jobs", "TASKS"}) {
            db.exec(QStringLiteral("UPDATE %1 SET Job_ID = CAST(x'%2' AS TEXT) WHERE Job_ID = 'W2'")
                        .arg(QLatin1String(table), QLatin1String(c.first)));
            db.exec(QStringLiteral("UPDATE %1 SET Job_ID = CAST(x'%2' AS TEXT) WHERE Job_ID = 'W3'")
                        .arg(QLatin1String(table), QLatin1String(c.second)));
        }
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(load());
            EXPECT_FALSE(ui.messageTexts().join(u'\n').contains(QStringLiteral("Duplicate")));
            EXPECT_EQ(s.JobTable.rowCount(), 3);
            // Where the two read as distinct, they load as the IDs of rows 1 and 2.
            EXPECT_EQ(s.JobTable.text(1, JobColumn::Id), QStringLiteral("WO-\u00C41004"));
            EXPECT_EQ(s.JobTable.text(2, JobColumn::Id), QStringLiteral("WO-\u00D61004"));
        } else {
            EXPECT_FALSE(load());
            // The error names the shared reading, then the Jobs rows 2 and 3 with their bytes as
            // upper-case hex.
            const QString named =
                QStringLiteral("Error: Duplicate Work Order ID ") + c.shown +
                QStringLiteral("\r\nThese Job_IDs are stored as different bytes that read alike, the "
                               "bytes of one in UTF-8 and of the other in a legacy code page:\r\nJobs row "
                               "2: %1\r\nJobs row 3: %2")
                    .arg(QString::fromLatin1(c.first).toUpper(), QString::fromLatin1(c.second).toUpper());
            EXPECT_EQ(ui.messageTexts().join(u'\n').toStdString(),
                      (named + u'\n' + TakeInputFailed).toStdString());
            EXPECT_EQ(s.InputCollected, TruthFalse);
        }
        // Rowids 1 to 3 were inserted as W1 to W3 in both tables, so this restores the IDs for the
        // next case.
        for (const char* table : {"Jobs", "TASKS"})
            db.exec(QStringLiteral("UPDATE %1 SET Job_ID = 'W' || rowid").arg(QLatin1String(table)));
    }
}

// Every ID is checked before a missing field fails the read, so that a repeated ID is
// always named.
TEST_F(WorkOrders, ARepeatedIdIsNamedEvenWhenAFieldIsMissing)
{
    addResource(QStringLiteral("M1"));
    // Job_Description is gone, yet the repeated ID is named before the missing field could fail
    // the read.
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
    // Loading the same input twice gives every cell as before.
    EXPECT_EQ(cells(s.JobTable), jobs);
    EXPECT_EQ(cells(s.OperationTable), operations);

    // W2 loses both of its operations and W3 its task 20, so W2 drops out of the load.
    db.exec(QStringLiteral("DELETE FROM TASKS WHERE Job_ID = 'W2' OR (Job_ID = 'W3' AND Task_Num = 20)"));
    ASSERT_TRUE(load());
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W3"}));
    EXPECT_EQ(column(s.JobLocateTable, JobLocateColumn::WorkOrderId), (QStringList{"W1", "W3"}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::JobId), (QStringList{"W1", "W1", "W3"}));
    // W1 owns rows 0 and 1 and W3 row 2.
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 2, 3}));

    addJob(QStringLiteral("W4"));
    addTask(QStringLiteral("W4"), 10);
    // W2 comes back with one operation, and W4 is new with one.
    addTask(QStringLiteral("W2"), 10);
    ASSERT_TRUE(load());
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W2", "W3", "W4"}));
    // The operations go W1 10, W1 20, W2 10, W3 10, W4 10.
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
    // With no work orders JobOpRowEnds keeps just its leading 0.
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
        // Values stand in the order of jobFields; Null dates and empty texts keep the row minimal.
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
    // W1 owns row 0 and W2 rows 1 and 2.
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(ui.messages.empty());

    // An operation whose work order is missing makes the read fail with one message that names W3.
    EXPECT_FALSE(ReadJobsAndTasks(s, jobs, RecordSet(taskFields, {task("W1"), task("W3")})));
    EXPECT_EQ(ui.messageTexts().size(), 1);
    EXPECT_TRUE(ui.lastMessage().contains(QStringLiteral(" W3 "))) << ui.lastMessage().toStdString();

    ui.messages.clear();
    // A work order without operations makes the read fail with a message ending in its ID.
    EXPECT_FALSE(ReadJobsAndTasks(s, jobs, RecordSet(taskFields, {task("W1")})));
    EXPECT_TRUE(ui.lastMessage().endsWith(QStringLiteral(" W2"))) << ui.lastMessage().toStdString();
}

} // namespace
