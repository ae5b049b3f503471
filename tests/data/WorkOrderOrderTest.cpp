// The work orders and operations come out in Job_ID order (operations then in Task_Num
// order), whatever order the tables store them in and whatever the fields declare: the
// load reads tables stored in that order without a sort, and every case here must give
// what the database's ORDER BY and IN lists give.
#include "InputShopFixture.h"

namespace {

// One stored row; num is the Task_Num of a TASKS row and stays Null for Jobs rows.
struct Row
{
    QVariant id;
    QVariant num = QVariant(); // operations only
};

// One parametrized case: how both Job_ID fields are declared, the rows in the order they are
// inserted, and what the load must produce.
struct OrderCase
{
    const char* name;
    const char* jobsJobId;  // declaration of Jobs.Job_ID
    const char* tasksJobId; // declaration of TASKS.Job_ID
    std::vector<Row> jobs, tasks;
    // loadedJobs lists the IDs in JobTable order and is also what Job_Name must read, because the
    // test stores each ID as the name; a Null task number shows as nothing after the colon.
    QStringList loadedJobs, loadedTasks; // "ID:Task_Num"
    // The index of each loaded work order's first operation in OperationTable, then the end; e.g.
    // {0, 2, 3, 4} gives W1 rows 0 and 1, W3 row 2 and W5 row 3.
    std::vector<int> rowEnds;
};

// Lets gtest name a failing case by its text instead of dumping the struct's bytes.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

// Two IDs whose expected order, FullWidthA before Emoji, is the order of their stored bytes; the
// trailing "1" is a separate literal so that it is not read as a further hex digit of the escape
// before it.
const QString Emoji = QString::fromUtf8("\xf0\x9f\x98\x80"
                                        "1");
const QString FullWidthA = QString::fromUtf8("\xef\xbc\xa1"
                                             "1");

// In the first case W2 has no operations and the operations of W0, W4 and W6 have no Jobs row; all
// of these are left out, so three work orders load. Task numbers follow SQLite's ORDER BY: Null
// first, then numbers, then text, with reals and integers compared as numbers. Under COLLATE
// NOCASE a1 sorts before B1, and an INTEGER Jobs.Job_ID stores "7" as the number 7, which must
// still match the text "7" in TASKS.
const OrderCase Cases[] = {
    {"stored in ID order, with operations of no work order and a work order of none",
     "TEXT NOT NULL",
     "TEXT",
     {{"W1"}, {"W2"}, {"W3"}, {"W5"}},
     {{"W0", 1}, {"W1", 10}, {"W1", 20}, {"W3", 10}, {"W4", 10}, {"W5", 10}, {"W6", 1}},
     {"W1", "W3", "W5"},
     {"W1:10", "W1:20", "W3:10", "W5:10"},
     {0, 2, 3, 4}},
    {"stored out of order",
     "TEXT NOT NULL",
     "TEXT",
     {{"W3"}, {"W1"}},
     {{"W3", 20}, {"W1", 10}, {"W3", 10}},
     {"W1", "W3"},
     {"W1:10", "W3:10", "W3:20"},
     {0, 1, 3}},
    {"task numbers Null, whole, text, in their order",
     "TEXT NOT NULL",
     "TEXT",
     {{"W1"}},
     {{"W1", QVariant()}, {"W1", 5}, {"W1", "x"}},
     {"W1"},
     {"W1:", "W1:5", "W1:x"},
     {0, 3}},
    {"task numbers mixing reals and whole numbers",
     "TEXT NOT NULL",
     "TEXT",
     {{"W1"}},
     {{"W1", 2}, {"W1", 2.5}, {"W1", 3}},
     {"W1"},
     {"W1:2", "W1:2.5", "W1:3"},
     {0, 3}},
    {"a repeated operation key",
     "TEXT NOT NULL",
     "TEXT",
     {{"W1"}},
     {{"W1", 10}, {"W1", 10}},
     {"W1"},
     {"W1:10", "W1:10"},
     {0, 2}},
    {"IDs ordered by bytes, not by characters as read",
     "TEXT NOT NULL",
     "TEXT",
     {{Emoji}, {FullWidthA}},
     {{Emoji, 1}, {FullWidthA, 1}},
     {FullWidthA, Emoji},
     {FullWidthA + ":1", Emoji + ":1"},
     {0, 1, 2}},
    {"IDs compared without regard to case",
     "TEXT NOT NULL COLLATE NOCASE",
     "TEXT COLLATE NOCASE",
     {{"B1"}, {"a1"}},
     {{"B1", 1}, {"a1", 1}},
     {"a1", "B1"},
     {"a1:1", "B1:1"},
     {0, 1, 2}},
    {"a numeric work-order ID matching a text",
     "INTEGER",
     "TEXT",
     {{"7"}, {"8"}},
     {{"7", 1}, {"8", 1}},
     {"7", "8"},
     {"7:1", "8:1"},
     {0, 1, 2}},
};

// A parametrized fixture on the input-shop fixture; each case rebuilds both tables before storing
// its rows.
class WorkOrderOrder : public InputShopTest, public ::testing::WithParamInterface<OrderCase>
{
protected:
    // Both tables afresh with the fields a load reads and the given Job_ID declarations.
    void redeclare(const OrderCase& c)
    {
        // Both tables are dropped and recreated so that each case's Job_ID declaration, with its
        // type and collation, governs sorting and matching.
        db.exec(QStringLiteral("DROP TABLE Jobs"));
        db.exec(QStringLiteral("DROP TABLE TASKS"));
        // Jobs is created without a Revenue field, which is why the load must report
        // HasRevenueColumn as false.
        db.exec(QStringLiteral(
                    "CREATE TABLE Jobs (Job_Name TEXT, Job_ID %1, \"Select\" INTEGER, Priority INTEGER, "
                    "Penalty REAL, Release_Date TEXT, Due_Date TEXT, Qty REAL, Demand REAL, "
                    "Customer_Name TEXT, Job_Type TEXT, Job_Description TEXT, Sales_Order TEXT)")
                    .arg(QLatin1String(c.jobsJobId)));
        db.exec(QStringLiteral("CREATE TABLE TASKS (Job_ID %1, Task_Num INTEGER, Task_Description TEXT, "
                               "SetupTime REAL, CycleTime REAL, QtyForSetup REAL, Preceded_By TEXT, "
                               "External_Preced TEXT, ResRqmts TEXT, BatchSize REAL, BatchType INTEGER, "
                               "ESTime TEXT, SameResource INTEGER)")
                    .arg(QLatin1String(c.tasksJobId)));
    }
};

TEST_P(WorkOrderOrder, LoadsInIdOrderAsTheDatabaseOrdersThem)
{
    const OrderCase& c = GetParam();
    // Every stored operation names M1 as its resource, so M1 is added before the load.
    addResource(QStringLiteral("M1"));
    redeclare(c);
    for (const Row& job : c.jobs)
        db.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID"), QStringLiteral("Job_Name")},
                  {job.id, job.id});
    for (const Row& task : c.tasks)
        db.insert(QStringLiteral("TASKS"),
                  {QStringLiteral("Job_ID"), QStringLiteral("Task_Num"), QStringLiteral("ResRqmts")},
                  {task.id, task.num, QStringLiteral("M1")});
    // On failure, the UI messages are printed joined by '|'.
    ASSERT_TRUE(load()) << ui.messageTexts().join(QLatin1Char('|')).toStdString();
    // Messages other than errors are allowed, but any message beginning with Error fails the case.
    for (const QString& message : ui.messageTexts())
        EXPECT_FALSE(message.startsWith(QLatin1String("Error"))) << message.toStdString();
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), c.loadedJobs);
    EXPECT_EQ(column(s.JobTable, JobColumn::Name), c.loadedJobs);
    QStringList tasks;
    // Each operation is formatted as "ID:Task_Num", the form used by loadedTasks.
    for (int r = 0; r < s.OperationTable.rowCount(); ++r)
        tasks << s.OperationTable.text(r, OperationColumn::JobId) + QLatin1Char(':') +
                     s.OperationTable.text(r, OperationColumn::TaskNum);
    EXPECT_EQ(tasks, c.loadedTasks);
    EXPECT_EQ(s.JobOpRowEnds, c.rowEnds);
    EXPECT_EQ(s.HasRevenueColumn, TruthFalse);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkOrderOrder, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                             // Instances are named by index because the case texts hold spaces and
                             // other characters that a test name cannot hold.
                             return "case" + std::to_string(info.index);
                         });

} // namespace

namespace {

// Every cell of a table as type, null-ness and text, and a date-time as its value.
QStringList cellsOf(const GridTable& t)
{
    // Each cell becomes "row/column type[ null] text", so two reads are compared by type and
    // null-ness as well as by text; an invalid QVariant has no type name and shows "-".
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c) {
            const QVariant v = t.value(r, c);
            // A QDateTime is shown in Qt::ISODate form; every other value is shown through
            // toString.
            const QString shown =
                v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODate) : v.toString();
            out << QStringLiteral("%1/%2 %3%4 %5")
                       .arg(r)
                       .arg(c)
                       .arg(QString::fromLatin1(v.typeName() ? v.typeName() : "-"))
                       .arg(v.isNull() ? QStringLiteral(" null") : QString())
                       .arg(shown);
        }
    return out;
}

using QuickAndOrderedRead = InputShopTest;

// Tables stored in ID order are read as they stand, tables stored otherwise through the
// database's sort: both reads fill the same cells with the same types, Null defaults,
// shared texts, dates that are no dates and numbers stored as text included.
TEST_F(QuickAndOrderedRead, FillTheSameCells)
{
    addResource(QStringLiteral("M1"));
    const QStringList jobFields{"Job_Name",     "Job_ID",          "Select",      "Priority", "Penalty",
                                "Release_Date", "Due_Date",        "Qty",         "Demand",   "Customer_Name",
                                "Job_Type",     "Job_Description", "Sales_Order", "Revenue"};
    // These rows strain the conversion: W1 has a due date of February 30, W2 is Null in almost
    // every field, W3 holds text in number fields and a due date that is not a date, and W4 has no
    // operations, so it is not loaded.
    const std::vector<QVariantList> jobs = {
        {"First", "W1", -1, 3, 12.5, "2027-01-04 06:00:00", "2027-02-30 00:00:00", 5, 0.5, "Acme", "P-1",
         "Part one", "SO-1", 250.5},
        {QVariant(), "W2", QVariant(), QVariant(), QVariant(), QVariant(), "2027-01-20 16:00:00", QVariant(),
         QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {"Third", "W3", 7, "4x", "2", "2027-01-04 06:00:00", "soon", 2.5, 1, "Acme", "P-1", "Part one", "",
         "12 dollars"},
        {"No operations", "W4", -1, 1, 0, QVariant(), QVariant(), 1, 0, "", "", "", "", 0},
    };
    const QStringList taskFields{"Job_ID",      "Task_Num",    "Task_Description", "SetupTime", "CycleTime",
                                 "QtyForSetup", "Preceded_By", "External_Preced",  "ResRqmts",  "BatchSize",
                                 "BatchType",   "ESTime",      "SameResource"};
    // W2's operation holds text in its batch fields and an ESTime that is not a date; W9's
    // operation has no work order and is dropped.
    const std::vector<QVariantList> tasks = {
        {"W1", 10, "Cut", 10, 2, 1, QVariant(), QVariant(), "M1", 1, 0, QVariant(), 0},
        {"W1", 20, "Weld", QVariant(), 0.25, QVariant(), "10", "W3", "M1", QVariant(), QVariant(),
         "2027-01-05 08:00:00", -1},
        {"W2", 10, QVariant(), 5, QVariant(), 0, "", "", "M1", "3 pieces", "1", "not yet", 4},
        {"W3", 5, "Cut", 0, 1, 0, QVariant(), QVariant(), "M1", 2.5, 1, QVariant(), QVariant()},
        {"W3", 7, "Weld", 0, 1, 0, "5", QVariant(), "M1", 1, 0, QVariant(), 0},
        {"W9", 1, "No work order", 0, 1, 0, QVariant(), QVariant(), "M1", 1, 0, QVariant(), 0},
    };
    // With inIdOrder false both tables are inserted in reverse, so neither is stored in ID order
    // and the load must take the sorted path.
    auto store = [&](bool inIdOrder) {
        db.exec(QStringLiteral("DELETE FROM Jobs"));
        db.exec(QStringLiteral("DELETE FROM TASKS"));
        for (std::size_t k = 0; k < jobs.size(); ++k)
            db.insert(QStringLiteral("Jobs"), jobFields, jobs[inIdOrder ? k : jobs.size() - 1 - k]);
        for (std::size_t k = 0; k < tasks.size(); ++k)
            db.insert(QStringLiteral("TASKS"), taskFields, tasks[inIdOrder ? k : tasks.size() - 1 - k]);
    };
    struct Read
    {
        QStringList jobs, operations, locate, messages;
        std::vector<int> rowEnds;
    };
    // The messages are cleared so that each read's list holds only the messages of its own load.
    auto read = [&](bool inIdOrder) {
        store(inIdOrder);
        ui.messages.clear();
        EXPECT_TRUE(load()) << ui.messageTexts().join(QLatin1Char('|')).toStdString();
        return Read{cellsOf(s.JobTable), cellsOf(s.OperationTable), cellsOf(s.JobLocateTable),
                    ui.messageTexts(), s.JobOpRowEnds};
    };
    // Both reads load into the same state, so the second read must replace every cell the first
    // one filled.
    const Read quick = read(true), ordered = read(false);
    EXPECT_EQ(quick.jobs, ordered.jobs);
    EXPECT_EQ(quick.operations, ordered.operations);
    EXPECT_EQ(quick.locate, ordered.locate);
    EXPECT_EQ(quick.messages, ordered.messages);
    EXPECT_EQ(quick.rowEnds, ordered.rowEnds);
    // W1 has two operations, W2 one and W3 two; W4 and W9's operation are absent.
    EXPECT_EQ(quick.rowEnds, (std::vector<int>{0, 2, 3, 5}));
    // The six stored operations, less W9's.
    ASSERT_EQ(s.OperationTable.rowCount(), 5);
    // An operation's Job_ID is its work order's own text.
    EXPECT_EQ(s.OperationTable.value(4, OperationColumn::JobId).toString().constData(),
              s.JobTable.value(2, JobColumn::Id).toString().constData());
}

} // namespace
