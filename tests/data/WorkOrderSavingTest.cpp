/*
 * Tests SaveAllWorkOrders, which writes the state's JobTable and OperationTable to the Jobs and
 * TASKS tables of the input database. The tests cover how each cell is converted and that blank
 * cells leave their fields Null. A date that does not exist, or a number cell holding text,
 * refuses the whole save with one message and leaves the previous rows in place with no
 * transaction open. A recorded ID that the grids no longer hold loses its rows, while a work order
 * in the grids updates the row of its own ID, keeps fields the grids lack and leaves the rows of
 * unrecorded IDs alone. SaveAllJobsAndTasks on its own writes inside a transaction the caller
 * opened.
 */
#include "data/WorkOrderSaving.h"

#include "WriterFixture.h"
#include "common/DateTime.h"

#include <QDateTime>

namespace {

// Converts UTF-8 text to a QString; the short name keeps the many literals brief.
QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

// Uses the writer fixture's state s, temporary database temp and fake ui; adds rows to the grids
// and seeds stored rows.
class SaveAllTest : public WriterTest
{
protected:
    // A work order with every column filled.
    int addJob(const QString& id)
    {
        GridTable& t = s.JobTable;
        // The new row's index, read before appending; it is also the return value.
        const int r = t.rowCount();
        t.appendRows();
        // Twenty values, one per JobColumn in column order; the loop reads cells[c] for every
        // column, so the list must match JobColumn::Count.
        const QVariantList cells{
            r + 1,      s_("Name ") + id, id,        -1,          2.0,        7.0,  1,
            QVariant(), QVariant(),       12.0,      3.5,         r + 1,      1,    s_(""),
            s_(""),     s_("Acme"),       s_("P-1"), s_("Plate"), s_("SO-9"), 250.0};
        for (int c = 0; c < JobColumn::Count; ++c)
            t.setValue(r, c, cells[c]);
        return r;
    }
    int addTask(const QString& id, int num)
    {
        GridTable& t = s.OperationTable;
        const int r = t.rowCount();
        t.appendRows();
        // Fourteen values, one per OperationColumn; the padded predecessors " 10 " are stored
        // trimmed as "10".
        const QVariantList cells{id,       num,      s_("Cut"), 1.5, 0.25,       2.0, s_(" 10 "),
                                 s_("W9"), s_("M1"), 4.0,       1.0, QVariant(), -1,  QVariant()};
        for (int c = 0; c < OperationColumn::Count; ++c)
            t.setValue(r, c, cells[c]);
        return r;
    }
    // A work order as a load gave it.
    void seedPreviousContents()
    {
        temp.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID")}, {s_("OLD")});
        temp.insert(QStringLiteral("TASKS"), {QStringLiteral("Job_ID"), QStringLiteral("Task_Num")},
                    {s_("OLD"), 10});
        // Recording OLD as loaded lets a full save delete its rows when the grids no longer hold
        // it.
        s.StoredWorkOrderIds = {s_("OLD")};
    }
    void expectPreviousContents()
    {
        // After a refused save, OLD's one Jobs row and its one TASKS row must be all that remains.
        RecordSet jobs = rows(QStringLiteral("SELECT Job_ID FROM Jobs"));
        ASSERT_EQ(jobs.rowCount(), 1);
        EXPECT_EQ(jobs.value(0, 0).toString(), s_("OLD"));
        EXPECT_EQ(temp.count(QStringLiteral("TASKS")), 1);
    }
};

TEST_F(SaveAllTest, WritesEveryFieldTheTablesHold)
{
    // OLD is recorded as loaded and absent from the grids, so after the save W1 is the only Jobs
    // row.
    seedPreviousContents();
    int r = addJob(s_("W1"));
    // Padded text in month/day/year 12-hour form, stored trimmed as "2024-03-08 14:30:00"; the due
    // date is given as a QDateTime.
    s.JobTable.setValue(r, JobColumn::ReleaseDate, s_(" 03/08/24 02:30 PM "));
    s.JobTable.setValue(r, JobColumn::DueDate, QVariant(QDateTime(QDate(2024, 4, 1), QTime(8, 0))));
    addTask(s_("W1"), 10);

    ASSERT_TRUE(SaveAllWorkOrders(s));
    // A successful save shows no message.
    EXPECT_TRUE(ui.messages.empty());

    RecordSet jobs = rows(QStringLiteral("SELECT * FROM Jobs"));
    ASSERT_EQ(jobs.rowCount(), 1);
    auto job = [&](const char* f) { return jobs.value(0, s_(f)); };
    EXPECT_EQ(job("Job_ID").toString(), s_("W1"));
    EXPECT_EQ(job("Job_Name").toString(), s_("Name W1"));
    EXPECT_EQ(job("Select").toInt(), -1);
    EXPECT_EQ(job("Priority").toInt(), 2);
    EXPECT_EQ(job("Penalty").toDouble(), 7.0) << "the penalty column, not the old penalty";
    EXPECT_EQ(job("Release_Date").toString(), s_("2024-03-08 14:30:00"));
    EXPECT_EQ(job("Due_Date").toString(), s_("2024-04-01 08:00:00"));
    EXPECT_EQ(job("Qty").toDouble(), 12.0);
    EXPECT_EQ(job("Demand").toDouble(), 3.5);
    EXPECT_EQ(job("Customer_Name").toString(), s_("Acme"));
    EXPECT_EQ(job("Job_Type").toString(), s_("P-1"));
    EXPECT_EQ(job("Job_Description").toString(), s_("Plate"));
    EXPECT_EQ(job("Sales_Order").toString(), s_("SO-9"));
    EXPECT_EQ(job("Revenue").toDouble(), 250.0);

    RecordSet tasks = rows(QStringLiteral("SELECT * FROM TASKS"));
    ASSERT_EQ(tasks.rowCount(), 1);
    auto task = [&](const char* f) { return tasks.value(0, s_(f)); };
    EXPECT_EQ(task("Job_ID").toString(), s_("W1"));
    EXPECT_EQ(task("Task_Num").toInt(), 10);
    EXPECT_EQ(task("Task_Description").toString(), s_("Cut"));
    EXPECT_EQ(task("SetupTime").toDouble(), 1.5);
    EXPECT_EQ(task("CycleTime").toDouble(), 0.25);
    EXPECT_EQ(task("QtyForSetup").toDouble(), 2.0);
    EXPECT_EQ(task("Preceded_By").toString(), s_("10"));
    EXPECT_EQ(task("External_Preced").toString(), s_("W9"));
    EXPECT_EQ(task("ResRqmts").toString(), s_("M1"));
    EXPECT_EQ(task("BatchSize").toInt(), 4);
    EXPECT_EQ(task("BatchType").toInt(), 1);
    EXPECT_TRUE(task("ESTime").isNull());
    EXPECT_EQ(task("SameResource").toInt(), -1);
}

TEST_F(SaveAllTest, TimesAreWrittenAsTheDecimalsTheyShow)
{
    addJob(s_("W1"));
    // As typed, and as held in single precision after a load (1.71 as 1.71000003814697).
    const double typed[] = {1.71, 0.48, 2.3};
    const double held[] = {double(1.71f), double(0.48f), double(2.3f)};
    const int columns[] = {OperationColumn::SetupTime, OperationColumn::CycleTime,
                           OperationColumn::QtyForSetup};
    // Both rows must read back exactly as typed, so a value held in single precision is written as
    // the shorter decimal it shows.
    for (const double* values : {typed, held}) {
        // Task numbers 10 and then 20, taken from the row count before each append.
        const int r = addTask(s_("W1"), 10 * (s.OperationTable.rowCount() + 1));
        for (int k = 0; k < 3; ++k)
            s.OperationTable.setValue(r, columns[k], values[k]);
    }
    ASSERT_TRUE(SaveAllWorkOrders(s));
    RecordSet tasks = rows(QStringLiteral("SELECT SetupTime, CycleTime, QtyForSetup FROM TASKS"));
    ASSERT_EQ(tasks.rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(tasks.value(r, k).toDouble(), typed[k]) << r << "," << k;
}

TEST_F(SaveAllTest, BlankCellsLeaveFieldsUnsetAndSelectionIsAnyNonZeroValue)
{
    // These are stored as -1, -1, 0, -1, 0: any non-zero value, true included, becomes -1, and
    // zero and Null become 0.
    const QVariantList selects{-1, 1, 0, true, QVariant()};
    for (int i = 0; i < selects.size(); ++i) {
        int r = addJob(s_("W%1").arg(i));
        s.JobTable.setValue(r, JobColumn::Select, selects[i]);
        // A release date of spaces counts as blank; the due date is already Null from addJob.
        s.JobTable.setValue(r, JobColumn::ReleaseDate, s_("   "));
    }
    int t = addTask(s_("W0"), 10);
    s.OperationTable.setValue(t, OperationColumn::Predecessors, s_("   "));
    s.OperationTable.setValue(t, OperationColumn::ResRqmt, QVariant());
    s.OperationTable.setValue(t, OperationColumn::ESTime, s_(" "));
    // false is stored as 0, not left Null.
    s.OperationTable.setValue(t, OperationColumn::SameResource, false);

    ASSERT_TRUE(SaveAllWorkOrders(s));
    RecordSet jobs =
        rows(QStringLiteral("SELECT \"Select\", Release_Date, Due_Date FROM Jobs ORDER BY rowid"));
    const int want[] = {-1, -1, 0, -1, 0};
    ASSERT_EQ(jobs.rowCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(jobs.value(i, 0).toInt(), want[i]) << i;
        EXPECT_TRUE(jobs.value(i, 1).isNull());
        EXPECT_TRUE(jobs.value(i, 2).isNull());
    }
    RecordSet tasks = rows(QStringLiteral("SELECT Preceded_By, ResRqmts, ESTime, SameResource FROM TASKS"));
    EXPECT_TRUE(tasks.value(0, 0).isNull());
    EXPECT_TRUE(tasks.value(0, 1).isNull());
    EXPECT_TRUE(tasks.value(0, 2).isNull());
    EXPECT_EQ(tasks.value(0, 3).toInt(), 0);
}

TEST_F(SaveAllTest, BatchSizesRoundHalfToEvenAndBatchTypesStayInRange)
{
    struct Case
    {
        QVariant size, type;
        int wantSize, wantType;
    };
    // The fields are size, type, stored size and stored type. A size that is Null, zero or
    // negative becomes 1, sizes round half to even (2.5 to 2, 3.5 to 4), and the padded text " 6 "
    // reads as 6. Types round the same way (1.5 to 2), a type outside 0 to 2 becomes 0, and every
    // stored size of 1 takes type 0.
    const std::vector<Case> cases{{0, 1, 1, 0},   {-3, 1, 1, 0},  {QVariant(), 2, 1, 0},
                                  {2.5, 2, 2, 2}, {3.5, 1, 4, 1}, {s_(" 6 "), 3, 6, 0},
                                  {5, -1, 5, 0},  {1, 2, 1, 0},   {5, 1.5, 5, 2}};
    addJob(s_("W1"));
    for (size_t i = 0; i < cases.size(); ++i) {
        int r = addTask(s_("W1"), int(10 * (i + 1)));
        s.OperationTable.setValue(r, OperationColumn::BatchSize, cases[i].size);
        s.OperationTable.setValue(r, OperationColumn::BatchType, cases[i].type);
    }
    ASSERT_TRUE(SaveAllWorkOrders(s));
    RecordSet tasks = rows(QStringLiteral("SELECT BatchSize, BatchType FROM TASKS ORDER BY Task_Num"));
    ASSERT_EQ(tasks.rowCount(), int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(tasks.value(int(i), 0).toInt(), cases[i].wantSize) << "case " << i;
        EXPECT_EQ(tasks.value(int(i), 1).toInt(), cases[i].wantType) << "case " << i;
    }
}

TEST_F(SaveAllTest, ADateThatIsNoDateIsRefusedAndBothTablesStayAsTheyWere)
{
    struct Case
    {
        int table; // 0 JobTable, 1 OperationTable
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {0, JobColumn::ReleaseDate, "02/31/24", "Error in project release date in row 2"},
        {0, JobColumn::DueDate, "next week", "Error in project due date in row 2"},
        {1, OperationColumn::ESTime, "13/13/24", "Date in row 2 of Routing Info table is wrong"},
    };
    // Messages number rows from 1, so grid row 1, the second work order or operation, is "row 2";
    // February 31 and month 13 are dates that do not exist.
    for (const Case& c : cases) {
        // Grids and tables are reset on each pass so that no case sees another case's rows.
        s.JobTable.redim(0, JobColumn::Count);
        s.OperationTable.redim(0, OperationColumn::Count);
        temp.exec(QStringLiteral("DELETE FROM Jobs"));
        temp.exec(QStringLiteral("DELETE FROM TASKS"));
        seedPreviousContents();
        addJob(s_("W1"));
        addJob(s_("W2"));
        addTask(s_("W1"), 10);
        addTask(s_("W2"), 10);
        (c.table == 0 ? s.JobTable : s.OperationTable).setValue(1, c.column, s_(c.text));
        ui.messages.clear();

        // The save returns false and shows exactly one message.
        EXPECT_FALSE(SaveAllWorkOrders(s)) << c.message;
        EXPECT_EQ(ui.messageTexts(), QStringList{s_(c.message)});
        expectPreviousContents();
        // No transaction is left open after the refusal.
        EXPECT_EQ(db().transactionDepth(), 0);
    }
}

// A number cell that holds a text which is no number comes from a stored table (the
// grids refuse such typing): the load keeps it as it stands and names it. Saving all would
// write it as a number it is not ("1,000" as 1) or fail without a word; it names the cells
// and writes nothing.
TEST_F(SaveAllTest, ANumberCellHoldingTextIsNamedAndNothingIsWritten)
{
    struct Case
    {
        bool job;
        int column;
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {true, JobColumn::Qty, "1,000", "Work order W1, Qty: \"1,000\""},
        {true, JobColumn::Priority, "high", "Work order W1, Priority: \"high\""},
        {true, JobColumn::Penalty, "12 pcs", "Work order W1, Penalty: \"12 pcs\""},
        {true, JobColumn::DemandRate, "5/h", "Work order W1, Demand: \"5/h\""},
        {true, JobColumn::Revenue, "lots", "Work order W1, Revenue: \"lots\""},
        {false, OperationColumn::SetupTime, "2 min", "Work order W1, operation 10, SetupTime: \"2 min\""},
        {false, OperationColumn::CycleTime, "1,5", "Work order W1, operation 10, CycleTime: \"1,5\""},
        {false, OperationColumn::QtyForSetup, "abc", "Work order W1, operation 10, QtyForSetup: \"abc\""},
        {false, OperationColumn::BatchSize, "abc", "Work order W1, operation 10, BatchSize: \"abc\""},
        {false, OperationColumn::BatchType, "x", "Work order W1, operation 10, BatchType: \"x\""},
        {false, OperationColumn::TaskNum, "10 a", "Work order W1, operation 10 a, Task_Num: \"10 a\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        s.JobTable.redim(0, JobColumn::Count, false);
        s.OperationTable.redim(0, OperationColumn::Count, false);
        temp.exec(QStringLiteral("DELETE FROM Jobs"));
        temp.exec(QStringLiteral("DELETE FROM TASKS"));
        seedPreviousContents();
        const int job = addJob(s_("W1"));
        const int task = addTask(s_("W1"), 10);
        if (c.job)
            s.JobTable.setValue(job, c.column, s_(c.text));
        else
            s.OperationTable.setValue(task, c.column, s_(c.text));
        ui.messages.clear();

        EXPECT_FALSE(SaveAllWorkOrders(s));
        // A heading is followed by one line for each offending cell, naming the work order, the
        // operation for TASKS fields, the field and the text in quotes; a bad Task_Num names its
        // operation by that same text.
        EXPECT_EQ(ui.messageTexts(),
                  QStringList{s_("Error: these cells hold no number; nothing was saved:\r\n") + s_(c.line)});
        expectPreviousContents();
        EXPECT_EQ(db().transactionDepth(), 0);
    }
}

// A batch size beyond the 16-bit field the layout once had is stored as it stands.
TEST_F(SaveAllTest, ABatchSizeBeyondSixteenBitsIsStoredAsItStands)
{
    seedPreviousContents();
    int r = addJob(s_("W1"));
    s.JobTable.setValue(r, JobColumn::Priority, 1);
    int t = addTask(s_("W1"), 10);
    // Read back as 40000.0, with batch type 2 kept.
    s.OperationTable.setValue(t, OperationColumn::BatchSize, 40000);
    s.OperationTable.setValue(t, OperationColumn::BatchType, 2);
    // On failure, the messages are printed joined by '|'.
    ASSERT_TRUE(SaveAllWorkOrders(s)) << ui.messageTexts().join(u'|').toStdString();
    const RecordSet tasks = rows(s_("SELECT BatchSize, BatchType FROM TASKS"));
    ASSERT_EQ(tasks.rowCount(), 1);
    EXPECT_EQ(tasks.value(0, 0).toDouble(), 40000.0);
    EXPECT_EQ(tasks.value(0, 1).toInt(), 2);
}

TEST_F(SaveAllTest, EmptyTablesEmptyTheDatabaseTables)
{
    seedPreviousContents();
    // With empty grids and OLD recorded, OLD's rows are deleted and nothing is written, so both
    // tables end up empty.
    ASSERT_TRUE(SaveAllWorkOrders(s));
    EXPECT_EQ(temp.count(QStringLiteral("Jobs")), 0);
    EXPECT_EQ(temp.count(QStringLiteral("TASKS")), 0);
}

// Work orders that no load gave (from the CSV files, or made in the session) replace the
// rows of their own IDs only: every other stored row stays, and a planner's own column
// keeps its value in the row replaced.
TEST_F(SaveAllTest, WorkOrdersNoLoadGaveReplaceOnlyTheRowsOfTheirIds)
{
    // Notes is a field that the grids have no column for.
    temp.exec(QStringLiteral("ALTER TABLE Jobs ADD COLUMN Notes TEXT"));
    const QStringList fields{QStringLiteral("Job_ID"), QStringLiteral("Notes")};
    // W1 is stored but not recorded as loaded, and OTHER is a row the grids do not hold.
    temp.insert(QStringLiteral("Jobs"), fields, {s_("W1"), s_("mine")});
    temp.insert(QStringLiteral("Jobs"), fields, {s_("OTHER"), s_("theirs")});
    temp.insert(QStringLiteral("TASKS"), {QStringLiteral("Job_ID"), QStringLiteral("Task_Num")},
                {s_("OTHER"), 10});
    addJob(s_("W1"));
    addTask(s_("W1"), 10);

    ASSERT_TRUE(SaveAllWorkOrders(s));
    RecordSet jobs = rows(QStringLiteral("SELECT Job_ID, Notes, Qty FROM Jobs ORDER BY Job_ID"));
    ASSERT_EQ(jobs.rowCount(), 2);
    // OTHER sorts before W1 and keeps "theirs".
    EXPECT_EQ(jobs.value(0, 1).toString(), s_("theirs"));
    EXPECT_EQ(jobs.value(1, 0).toString(), s_("W1"));
    // W1's row is updated in place: Notes is kept and Qty is now the grid's 12.
    EXPECT_EQ(jobs.value(1, 1).toString(), s_("mine"));
    EXPECT_EQ(jobs.value(1, 2).toDouble(), 12.0);
    // OTHER's operation plus W1's one operation.
    EXPECT_EQ(temp.count(QStringLiteral("TASKS")), 2);
    // After the save, only W1 is recorded.
    EXPECT_EQ(s.StoredWorkOrderIds, QSet<QString>{s_("W1")});
}

// An ID that the Job_ID field holds as a number (a field of no type, or a number field) is
// the same work order as its text: its row is replaced once and keeps the planner's column.
TEST_F(SaveAllTest, AnIdStoredAsANumberIsReplacedOnceAndKeepsItsColumns)
{
    // The Job_ID field is declared as text, as integer and with no type.
    for (const char* type : {"TEXT", "INTEGER", ""}) {
        SCOPED_TRACE(type);
        temp.exec(QStringLiteral("DROP TABLE Jobs"));
        temp.exec(QStringLiteral(
                      "CREATE TABLE Jobs (Job_Name TEXT, Job_ID %1, \"Select\" INTEGER, Priority "
                      "INTEGER, Penalty REAL, Release_Date TEXT, Due_Date TEXT, Qty REAL, Demand REAL, "
                      "Customer_Name TEXT, Job_Type TEXT, Job_Description TEXT, Sales_Order TEXT, Notes)")
                      .arg(QLatin1String(type)));
        // 1001 is inserted as a number: a TEXT field stores it as the text "1001", while the other
        // two declarations keep it an integer.
        temp.exec(QStringLiteral("INSERT INTO Jobs (Job_ID, Notes) VALUES (1001, 'mine')"));
        s.JobTable.redim(0, JobColumn::Count);
        const int r = addJob(s_("1001"));
        // For the typed declarations the grid's ID is the number 1001; with no type it stays the
        // text "1001".
        if (*type)
            s.JobTable.setValue(r, JobColumn::Id, QVariant(qlonglong(1001)));
        s.StoredWorkOrderIds = {s_("1001")};

        ASSERT_TRUE(SaveAllWorkOrders(s));
        RecordSet jobs = rows(QStringLiteral("SELECT Notes, Qty FROM Jobs"));
        // One row, not two: the number and the text are the same work order.
        ASSERT_EQ(jobs.rowCount(), 1);
        EXPECT_EQ(jobs.value(0, 0).toString(), s_("mine"));
        EXPECT_EQ(jobs.value(0, 1).toDouble(), 12.0);
    }
}

TEST_F(SaveAllTest, ATableWithoutRevenueIsSavedAndWithoutAConnectionNothingIs)
{
    // The grid still holds a revenue of 250, yet the save succeeds without that field.
    temp.exec(QStringLiteral("ALTER TABLE Jobs DROP COLUMN Revenue"));
    addJob(s_("W1"));
    addTask(s_("W1"), 10);
    ASSERT_TRUE(SaveAllWorkOrders(s));
    EXPECT_EQ(temp.count(QStringLiteral("Jobs")), 1);

    // With no connection at all, the save returns false.
    s.InputDbConnection.reset();
    EXPECT_FALSE(SaveAllWorkOrders(s));
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Data not saved to file\r\nNo input database is open")});
}

TEST_F(SaveAllTest, TheRoutineAloneLeavesTheCallersTransactionOpen)
{
    addJob(s_("W1"));
    // The caller opens its transaction first.
    ASSERT_TRUE(db().begin());
    ASSERT_TRUE(SaveAllJobsAndTasks(s));
    // The routine neither commits nor rolls back, so the depth stays 1.
    EXPECT_EQ(db().transactionDepth(), 1);
    db().rollback();
    // Rolling back the caller's transaction removes W1's row, which shows that the routine wrote
    // inside it.
    EXPECT_EQ(temp.count(QStringLiteral("Jobs")), 0);
}

} // namespace
