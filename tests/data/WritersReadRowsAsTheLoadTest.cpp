// Every writer of Jobs and TASKS ("Save All", the work-order editor's "&Save to File",
// "Delete from File" and the Data Input window's "&Save to file") over copies of the demo shop whose IDs are
// stored in the forms another program leaves: numbers in INTEGER and REAL fields, a text in one table and a
// number in the other, IDs that read as one number but are two work orders for the load, IDs with a trailing
// blank, IDs and operation numbers stored as bytes, texts that are no UTF-8, two operations of one number
// stored in two forms. The load reads every row whose Job_ID names a work order that both tables hold. A
// stored row is replaced, deleted or paired exactly when the load reads it as that work order or operation:
// every other row, and every cell of a column the writer does not write, stays byte for byte (hex() and
// typeof()), and so does a written text the planner left as the load read it; every edit is stored; the next
// load reads what the tables held, each work order and operation once.
#include "StoredWorkOrderRows.h"
#include "commands/OpenInputCommand.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/WorkOrderCommit.h"
#include "data/WorkOrderDeletion.h"
#include "data/WorkOrderEditSaving.h"
#include "data/WorkOrderFileSaving.h"
#include "data/WorkOrderSaving.h"
#include "model/WorkOrderTables.h"
#include "support/DemoShop.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace {

const QString TasksAsReal = QStringLiteral(
    "ALTER TABLE TASKS RENAME TO T0; CREATE TABLE TASKS (Job_ID REAL, Task_Num INTEGER, Task_Description "
    "TEXT, SetupTime REAL, CycleTime REAL, QtyForSetup REAL, Preceded_By TEXT, External_Preced TEXT, "
    "ResRqmts TEXT, BatchSize REAL, BatchType INTEGER, ESTime TEXT, SameResource INTEGER, Project_ID TEXT, "
    "Duration REAL, Unit_Run_Time REAL, Initial_Duration REAL, Milestone INTEGER, Outline_Level INTEGER); "
    "INSERT INTO TASKS SELECT * FROM T0; DROP TABLE T0");
const QString JobsAsReal = QStringLiteral(
    "ALTER TABLE Jobs RENAME TO J0; CREATE TABLE Jobs (Job_Name TEXT, Job_ID REAL NOT NULL, \"Select\" "
    "INTEGER DEFAULT -1, Priority INTEGER, Penalty REAL, Release_Date TEXT, Due_Date TEXT, Qty REAL, "
    "Demand REAL, Customer_Name TEXT, Job_Type TEXT, Job_Description TEXT, Sales_Order TEXT, Revenue REAL); "
    "INSERT INTO Jobs SELECT * FROM J0; DROP TABLE J0");

// Both tables with a Job_ID of no declared type, which keeps a number as a number.
const QString IdsUntyped = QStringLiteral(
    "ALTER TABLE TASKS RENAME TO T0; CREATE TABLE TASKS (Job_ID, Task_Num INTEGER, Task_Description "
    "TEXT, SetupTime REAL, CycleTime REAL, QtyForSetup REAL, Preceded_By TEXT, External_Preced TEXT, "
    "ResRqmts TEXT, BatchSize REAL, BatchType INTEGER, ESTime TEXT, SameResource INTEGER, Project_ID TEXT, "
    "Duration REAL, Unit_Run_Time REAL, Initial_Duration REAL, Milestone INTEGER, Outline_Level INTEGER); "
    "INSERT INTO TASKS SELECT * FROM T0; DROP TABLE T0; "
    "ALTER TABLE Jobs RENAME TO J0; CREATE TABLE Jobs (Job_Name TEXT, Job_ID NOT NULL, \"Select\" "
    "INTEGER DEFAULT -1, Priority INTEGER, Penalty REAL, Release_Date TEXT, Due_Date TEXT, Qty REAL, "
    "Demand REAL, Customer_Name TEXT, Job_Type TEXT, Job_Description TEXT, Sales_Order TEXT, Revenue REAL); "
    "INSERT INTO Jobs SELECT * FROM J0; DROP TABLE J0");

// Both tables with a Job_ID declared INTEGER, which keeps a text that is no number a text.
const QString IdsInteger =
    QString(IdsUntyped)
        .replace(QStringLiteral("(Job_ID,"), QStringLiteral("(Job_ID INTEGER,"))
        .replace(QStringLiteral("Job_ID NOT NULL"), QStringLiteral("Job_ID INTEGER NOT NULL"));

// TASKS with a Task_Num of no declared type.
const QString OperationNumbersUntyped =
    QString(TasksAsReal)
        .replace(QStringLiteral("Job_ID REAL"), QStringLiteral("Job_ID TEXT"))
        .replace(QStringLiteral("Task_Num INTEGER"), QStringLiteral("Task_Num"));

// A second operation 20 of WO-1001 after every other row, the stored one holding `first` as
// its number and the new one `second`.
QString twoOperations20(const char* first, const char* second)
{
    return QStringLiteral(
               "INSERT INTO TASKS SELECT Job_ID, %2, 'second 20', SetupTime, CycleTime, QtyForSetup, "
               "Preceded_By, External_Preced, ResRqmts, BatchSize, BatchType, ESTime, SameResource, "
               "Project_ID, Duration, Unit_Run_Time, Initial_Duration, Milestone, Outline_Level FROM TASKS "
               "WHERE Job_ID = 'WO-1001' AND Task_Num = 20; "
               "UPDATE TASKS SET Task_Num = %1 WHERE rowid = (SELECT min(rowid) FROM TASKS WHERE "
               "Job_ID = 'WO-1001' AND Task_Num = 20)")
        .arg(QLatin1String(first), QLatin1String(second));
}

// "WO-\xC4" "1004" in a legacy code page: a text whose bytes are no UTF-8, read as
// Windows-1252 ("WO-Ä1004").
const char* const NoUtf8Id = "CAST(x'574f2dc431303034' AS TEXT)";
const char* const NoUtf8IdAsRead = "WO-\xC3\x84"
                                   "1004";

// "WO" en dash "1004" in a legacy code page: a lone byte 0x96, read as the en dash U+2013.
const char* const LegacyDashId = "CAST(x'574f9631303034' AS TEXT)";
const char* const LegacyDashIdAsRead = "WO\xE2\x80\x93"
                                       "1004";

// Renames a work order in both tables.
QString renamed(const char* from, const char* to)
{
    return QStringLiteral("UPDATE Jobs SET Job_ID = %2 WHERE Job_ID = '%1'; "
                          "UPDATE TASKS SET Job_ID = %2 WHERE Job_ID = '%1'")
        .arg(QLatin1String(from), QLatin1String(to));
}

// A planner's own columns, each cell telling its row apart.
const QString PlannersColumns =
    QStringLiteral("ALTER TABLE Jobs ADD COLUMN Notes TEXT; UPDATE Jobs SET Notes = 'note ' || rowid; "
                   "ALTER TABLE TASKS ADD COLUMN Tooling TEXT; UPDATE TASKS SET Tooling = 'tool ' || rowid");

const QString BytesNamed = QStringLiteral("Warning: these rows have a Job_ID of bytes, not text, and are "
                                          "not loaded:\r\n");

struct Damage
{
    const char* name;
    QString statements;
    const char* workOrder; // the work order each writer acts on, as the load names it (UTF-8)
    QString loadMessage;
    // A further check of the database after a save that kept `workOrder`.
    std::function<void(InputDatabase&)> afterSave;
    QString afterColumns = {}; // run once the planner's columns are there
};

QVariant single(InputDatabase& db, const QString& sql)
{
    const auto rs = db.select(sql);
    return rs && rs->rowCount() == 1 ? rs->value(0, 0) : QVariant(QStringLiteral("no row"));
}

// The work order of an ID that is no UTF-8, saved unchanged, keeps the ID's bytes: once in
// Jobs, with its eight operations.
std::function<void(InputDatabase&)> idStaysAsStored(const char* storedId)
{
    return [storedId](InputDatabase& db) {
        const QString count = QStringLiteral("SELECT count(*) FROM %1 WHERE Job_ID = %2");
        EXPECT_EQ(single(db, count.arg(QStringLiteral("Jobs"), QLatin1String(storedId))).toInt(), 1);
        EXPECT_EQ(single(db, count.arg(QStringLiteral("TASKS"), QLatin1String(storedId))).toInt(), 8);
    };
}

// A customer's name and an operation's description of WO-1010 stored as `bytes` (hex), a
// text that is no UTF-8, kept byte for byte by every save that leaves them as read.
Damage writtenTextsOfBytes(const char* name, const char* bytes)
{
    const QString hex = QString::fromLatin1(bytes).toUpper() + QStringLiteral("text");
    return {name,
            QStringLiteral("UPDATE Jobs SET Customer_Name = CAST(x'%1' AS TEXT) WHERE Job_ID = 'WO-1010'; "
                           "UPDATE TASKS SET Task_Description = CAST(x'%1' AS TEXT) WHERE Job_ID = "
                           "'WO-1010' AND Task_Num = 20")
                .arg(QLatin1String(bytes)),
            "WO-1010",
            {},
            [hex](InputDatabase& db) {
                EXPECT_EQ(single(db, QStringLiteral("SELECT hex(Customer_Name) || typeof(Customer_Name) FROM "
                                                    "Jobs WHERE Job_ID = 'WO-1010'")),
                          QVariant(hex));
                EXPECT_EQ(
                    single(db, QStringLiteral("SELECT hex(Task_Description) || typeof(Task_Description) "
                                              "FROM TASKS WHERE Job_ID = 'WO-1010' AND Task_Num = 20")),
                    QVariant(hex));
            }};
}

// A planner's note of WO-1009 stored as `bytes` (hex), a text that is no UTF-8.
Damage keptTextOfBytes(const char* name, const char* bytes)
{
    const QString hex = QString::fromLatin1(bytes).toUpper() + QStringLiteral("text");
    return {name,
            {},
            "WO-1009",
            {},
            [hex](InputDatabase& db) {
                EXPECT_EQ(single(db, QStringLiteral("SELECT hex(Notes) || typeof(Notes) FROM Jobs "
                                                    "WHERE Job_ID = 'WO-1009'")),
                          QVariant(hex));
            },
            QStringLiteral("UPDATE Jobs SET Notes = CAST(x'%1' AS TEXT) WHERE Job_ID = 'WO-1009'")
                .arg(QLatin1String(bytes))};
}

// The work orders after WO-1012 gone: a shop of few work orders, whose writers look for
// the rows of their IDs rather than read every row.
const QString FewWorkOrders =
    QStringLiteral("DELETE FROM TASKS WHERE Job_ID > 'WO-1012'; DELETE FROM Jobs WHERE Job_ID > 'WO-1012'; ");

const Damage Damages[] = {
    {"RealIdOfOperations", TasksAsReal + u';' + renamed("WO-1005", "1005"), "1005", {}, {}},
    {"RealIdOfWorkOrders", JobsAsReal + u';' + renamed("WO-1005", "1005"), "1005", {}, {}},
    {"RealIdsInBothTables",
     TasksAsReal + u';' + JobsAsReal + u';' + renamed("WO-1005", "1005"),
     "1005",
     {},
     {}},
    {"IntegerIdsInFieldsOfNoType",
     IdsUntyped + u';' + renamed("WO-1005", "1005") + u';' + renamed("WO-1006", "'1006'") + u';' +
         renamed("WO-1007", "1007.0"),
     "1005",
     {},
     {}},
    {"SevenAnd007", renamed("WO-1005", "'7'") + u';' + renamed("WO-1006", "'007'"), "7", {}, {}},
    {"TwoThousandTwentyFourPointOneAndPointTen",
     renamed("WO-1005", "'2024.10'") + u';' + renamed("WO-1006", "'2024.1'"),
     "2024.10",
     {},
     {}},
    {"TrailingBlank", renamed("WO-1005", "'1005 '") + u';' + renamed("WO-1006", "'1005'"), "1005 ", {}, {}},
    {"IdOfBytes",
     renamed("WO-1004", "x'00ff10'"),
     "WO-1002",
     BytesNamed + QStringLiteral("Jobs row 4\r\nTASKS row 15\r\nTASKS row 16\r\nTASKS row 17\r\nTASKS row "
                                 "18\r\nTASKS row 19\r\nTASKS row 20\r\nTASKS row 21\r\nTASKS row 22"),
     {}},
    {"OperationWhoseIdIsTheBytesOfALoadedId",
     QStringLiteral("INSERT INTO TASKS SELECT CAST(Job_ID AS BLOB), 99, 'blob op', SetupTime, CycleTime, "
                    "QtyForSetup, Preceded_By, External_Preced, ResRqmts, BatchSize, BatchType, ESTime, "
                    "SameResource, Project_ID, Duration, Unit_Run_Time, Initial_Duration, Milestone, "
                    "Outline_Level FROM TASKS WHERE Job_ID = 'WO-1005' AND Task_Num = 10"),
     "WO-1005",
     {},
     {}},
    {"IdOfBytesThatSpellAText", renamed("WO-1004", "CAST('WO-1004' AS BLOB)"), "WO-1004", {}, {}},
    {"NineAndTenInIntegerFields",
     IdsInteger + u';' + renamed("WO-1009", "9") + u';' + renamed("WO-1010", "10"),
     "10",
     {},
     {}},
    {"IdOfATextThatIsNoUtf8", renamed("WO-1004", NoUtf8Id), NoUtf8IdAsRead, {}, idStaysAsStored(NoUtf8Id)},
    {"IdOfATextThatIsNoUtf8AmongFewWorkOrders",
     FewWorkOrders + renamed("WO-1004", NoUtf8Id),
     NoUtf8IdAsRead,
     {},
     idStaysAsStored(NoUtf8Id)},
    {"IdOfALegacyDash",
     renamed("WO-1004", LegacyDashId),
     LegacyDashIdAsRead,
     {},
     idStaysAsStored(LegacyDashId)},
    // The work order of the legacy ID in Jobs and of its UTF-8 (E2 80 93) in TASKS: one to the
    // load, each table keeping its own form.
    {"IdOfALegacyDashInJobsAndInUtf8InTasks",
     renamed("WO-1004", "CAST(x'574fe2809331303034' AS TEXT)") +
         QStringLiteral("; UPDATE Jobs SET Job_ID = %1 WHERE Job_ID = CAST(x'574fe2809331303034' AS TEXT)")
             .arg(QLatin1String(LegacyDashId)),
     LegacyDashIdAsRead,
     {},
     [](InputDatabase& db) {
         EXPECT_EQ(single(db, QStringLiteral("SELECT count(*) FROM Jobs WHERE Job_ID = %1")
                                  .arg(QLatin1String(LegacyDashId)))
                       .toInt(),
                   1);
         EXPECT_EQ(single(db, QStringLiteral("SELECT count(*) FROM TASKS WHERE Job_ID = "
                                             "CAST(x'574fe2809331303034' AS TEXT)"))
                       .toInt(),
                   8);
     }},
    {"IdOfALegacyDashAmongFewWorkOrders",
     FewWorkOrders + renamed("WO-1004", LegacyDashId),
     LegacyDashIdAsRead,
     {},
     idStaysAsStored(LegacyDashId)},
    {"TextInWorkOrdersNumberInOperations",
     IdsUntyped + QStringLiteral("; UPDATE Jobs SET Job_ID = '1005' WHERE Job_ID = 'WO-1005'; "
                                 "UPDATE TASKS SET Job_ID = 1005 WHERE Job_ID = 'WO-1005'"),
     "1005",
     {},
     {}},
    {"FourTextsAndARealOfOneWorkOrder",
     IdsUntyped + u';' + renamed("WO-1005", "'1005'") +
         QStringLiteral("; UPDATE TASKS SET Job_ID = 1005.0 WHERE Job_ID = '1005' AND Task_Num = 50"),
     "1005",
     {},
     {}},
    {"OneOperationNumberAsBytesAndAsANumber", twoOperations20("x'3230'", "20"), "WO-1001", {}, {}},
    {"OneOperationNumberAsTextAndAsAReal",
     OperationNumbersUntyped + u';' + twoOperations20("'20'", "20.0"),
     "WO-1001",
     {},
     {}},
    // "Müller" in Latin-1 and "O’Brien" with the apostrophe of a legacy code page (a lone
    // 0x92), both read as Windows-1252.
    writtenTextsOfBytes("WrittenTextsThatAreNoUtf8", "4dfc6c6c6572"),
    writtenTextsOfBytes("WrittenTextsOfALegacyApostrophe", "4f92427269656e"),
    {"OperationNumberOfBytes",
     QStringLiteral("UPDATE TASKS SET Task_Num = x'3230' WHERE Job_ID = 'WO-1001' AND Task_Num = 20"),
     "WO-1001",
     {},
     {}},
    {"RevenueInSmallLetters",
     QStringLiteral("ALTER TABLE Jobs RENAME COLUMN Revenue TO revenue"),
     "WO-1009",
     {},
     [](InputDatabase& db) {
         const QString revenues = QStringLiteral(
             "SELECT group_concat(h, ',') FROM (SELECT hex(revenue) h FROM %1 ORDER BY Job_ID)");
         EXPECT_EQ(single(db, revenues.arg(QStringLiteral("Jobs"))),
                   single(db, revenues.arg(QStringLiteral("J"))));
     }},
    keptTextOfBytes("KeptTextThatIsNoUtf8", "41ff42"),
    // "Note" and a legacy degree sign (a lone 0xB0).
    keptTextOfBytes("KeptTextOfALegacyDegreeSign", "4e6f7465b0"),
    {"BatchSizeBeyondSixteenBits",
     QStringLiteral("UPDATE TASKS SET BatchSize = 40000 WHERE Job_ID = 'WO-1007' AND Task_Num = 20"),
     "WO-1007",
     {},
     [](InputDatabase& db) {
         EXPECT_EQ(single(db, QStringLiteral("SELECT BatchSize FROM TASKS WHERE Job_ID = 'WO-1007' "
                                             "AND Task_Num = 20"))
                       .toDouble(),
                   40000.0);
     }},
};

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

enum class Writer { SaveAll, EditorSave, DeleteFromFile, BasicInfo };

struct Case
{
    Damage damage;
    Writer writer;
};

std::string caseName(const Case& c)
{
    static const char* const writers[] = {"SaveAll", "EditorSave", "DeleteFromFile", "BasicInfo"};
    return std::string(c.damage.name) + '_' + writers[int(c.writer)];
}

void PrintTo(const Case& c, std::ostream* os)
{
    *os << caseName(c);
}

const QStringList UnwrittenJobColumns{QStringLiteral("Notes")};
const QStringList UnwrittenTaskColumns{QStringLiteral("Tooling"),          QStringLiteral("Project_ID"),
                                       QStringLiteral("Duration"),         QStringLiteral("Unit_Run_Time"),
                                       QStringLiteral("Initial_Duration"), QStringLiteral("Milestone"),
                                       QStringLiteral("Outline_Level")};

class WritersReadRowsAsTheLoad : public ::testing::TestWithParam<Case>
{
protected:
    DemoShop shop;
    ProgramState& s = shop.s;

    void SetUp() override
    {
        const Damage& d = GetParam().damage;
        for (const QString& sql : (d.statements + u';' + PlannersColumns + u';' + d.afterColumns).split(u';'))
            if (!sql.trimmed().isEmpty())
                shop.db.exec(sql);
        // The values before the save, for the checks that compare with them.
        shop.db.exec(QStringLiteral("CREATE TABLE J AS SELECT * FROM Jobs"));
        ASSERT_TRUE(shop.load());
        EXPECT_EQ(shop.ui.messageTexts().join(u'\n').toStdString(), d.loadMessage.toStdString());
        shop.ui.messages.clear();
        // The load reads every row whose Job_ID names a work order both tables hold.
        const StoredShop stored = storedShop(db());
        EXPECT_EQ(sorted(workOrderIds(s)), stored.workOrders);
        EXPECT_EQ(heldOperations(s), stored.operations);
    }
    InputDatabase& db() { return *s.InputDbConnection; }
};

TEST_P(WritersReadRowsAsTheLoad, EveryRowNotWrittenStaysAndTheNextLoadReadsWhatWasHeld)
{
    const Case& c = GetParam();
    const QString id = QString::fromUtf8(c.damage.workOrder);
    ASSERT_GE(rowOf(s, id), 0) << "the load reads the work order " << c.damage.workOrder;
    const QSet<QString> loaded = workOrderIds(s);
    const bool all = c.writer == Writer::SaveAll || c.writer == Writer::BasicInfo;
    // Every work order's priority is edited in the grid (no stored one is 9).
    if (all)
        for (int r = 0; r < s.JobTable.rowCount(); ++r)
            s.JobTable.setValue(r, JobColumn::Priority, 9.0);
    const QSet<QString> owned = all ? loaded : QSet<QString>{id};
    const StoredTable jobs = storedTable(db(), QStringLiteral("Jobs"), UnwrittenJobColumns, owned);
    const StoredTable tasks = storedTable(db(), QStringLiteral("TASKS"), UnwrittenTaskColumns, owned);

    bool saved = false;
    switch (c.writer) {
    case Writer::SaveAll:
        saved = SaveAllWorkOrders(s);
        break;
    case Writer::EditorSave:
        saved = saveInEditor(s, id, 9);
        break;
    case Writer::DeleteFromFile:
        saved = DeleteJobsFromAccess(s, {id});
        replaceInputTables(s, tablesWithoutJobs(s, {id}, 0.0));
        break;
    case Writer::BasicInfo:
        SaveJobBasicInfo(s);
        saved = shop.ui.messageTexts() ==
                QStringList{QStringLiteral("Project Basic Info saved to Access file successfully")};
        break;
    }
    ASSERT_TRUE(saved) << shop.ui.messageTexts().join(u'\n').toStdString();
    const QSet<QString> held = workOrderIds(s);
    const QStringList operations = heldOperations(s);

    const StoredTable jobsAfter = storedTable(db(), QStringLiteral("Jobs"), UnwrittenJobColumns, owned);
    const StoredTable tasksAfter = storedTable(db(), QStringLiteral("TASKS"), UnwrittenTaskColumns, owned);
    EXPECT_EQ(jobsAfter.otherRows, jobs.otherRows);
    EXPECT_EQ(tasksAfter.otherRows, tasks.otherRows);
    EXPECT_EQ(jobsAfter.ownedCells, cellsOf(jobs.ownedCells, held));
    EXPECT_EQ(tasksAfter.ownedCells, cellsOf(tasks.ownedCells, held));
    if (c.writer != Writer::DeleteFromFile) {
        EXPECT_EQ(single(db(), QStringLiteral("SELECT count(*) FROM Jobs WHERE Priority = 9")).toInt(),
                  all ? loaded.size() : 1);
        if (c.damage.afterSave)
            c.damage.afterSave(db());
    }

    // The next load reads what the tables held, each work order and operation once.
    shop.ui.messages.clear();
    ASSERT_TRUE(OpenInputFile(s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    // The rows kept stand elsewhere in the tables now.
    const QRegularExpression place(QStringLiteral("row [0-9]+"));
    EXPECT_EQ(shop.ui.messageTexts().join(u'\n').replace(place, QStringLiteral("row #")).toStdString(),
              QString(c.damage.loadMessage).replace(place, QStringLiteral("row #")).toStdString());
    EXPECT_EQ(sorted(workOrderIds(s)), sorted(held));
    EXPECT_EQ(heldOperations(s), operations);
}

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const Damage& d : Damages)
        for (Writer w : {Writer::SaveAll, Writer::EditorSave, Writer::DeleteFromFile, Writer::BasicInfo})
            out.push_back({d, w});
    return out;
}

INSTANTIATE_TEST_SUITE_P(DemoShop, WritersReadRowsAsTheLoad, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

// Operations stand in the order of the numbers the load reads, whatever form a number is
// stored in: an operation number stored as the bytes of "20" comes between 10 and 30.
TEST(OperationOrder, ByTheNumberTheLoadReads)
{
    DemoShop shop;
    shop.db.exec(
        QStringLiteral("UPDATE TASKS SET Task_Num = x'3230' WHERE Job_ID = 'WO-1001' AND Task_Num = 20"));
    ASSERT_TRUE(shop.load());
    const ProgramState& s = shop.s;
    QStringList numbers;
    for (int r = s.JobOpRowEnds[0]; r < s.JobOpRowEnds[1]; ++r)
        numbers << s.OperationTable.text(r, OperationColumn::TaskNum);
    EXPECT_EQ(numbers.join(u','), QStringLiteral("10,20,30,40,50"));
}

} // namespace

// Work orders read from jobs.csv and tasks.csv are, once saved, the database's work orders:
// "Save All" replaces every row a load from the database would read as a work order or an
// operation with the files' work orders, keeps the rows no such load reads (project rows,
// rows without a Job_ID, a work order without operations) byte for byte, and carries a
// planner's own columns to the work orders in both.
TEST(CsvWorkOrders, SavedTheyReplaceTheWorkOrdersOfTheDatabase)
{
    DemoShop shop;
    ProgramState& s = shop.s;
    for (const QString& sql : PlannersColumns.split(u';'))
        shop.db.exec(sql);
    shop.db.exec(
        QStringLiteral("INSERT INTO Jobs (Job_ID, Job_Name, Notes) VALUES ('WO-LONE', 'lone', 'lone')"));
    shop.db.exec(
        QStringLiteral("INSERT INTO TASKS (Project_ID, Task_Num, Tooling) VALUES ('NEW-1', 10, 'p')"));
    shop.db.exec(QStringLiteral("UPDATE General_options SET Option_Value = 1 WHERE Option_Num = 12"));
    writeFile(
        shop.db.folder() + QStringLiteral("/jobs.csv"),
        "Job_Name,Job_ID,Select,Priority,Penalty,Release_Date,Due_Date,Qty,Demand,Customer_Name,Job_Type,"
        "Job_Description,Sales_Order\r\n"
        "First,WO-1001,1,7,0,,01/20/27,5,,,P-1,,\r\n"
        "Second,WO-1002,1,2,0,,01/21/27,3,,,P-2,,\r\n"
        "New,CSV-1,1,1,0,,01/22/27,1,,,P-3,,\r\n");
    writeFile(shop.db.folder() + QStringLiteral("/tasks.csv"),
              "Job_ID,Task_Num,Task_Description,SetupTime,CycleTime,QtyForSetup,Preceded_By,External_Preced,"
              "ResRqmts,BatchSize,BatchType,ESTime,SameResource\r\n"
              "WO-1001,10,Cut,1,2,0,,,,1,0,,0\r\nWO-1001,20,Mill,1,2,0,10,,,1,0,,0\r\n"
              "WO-1002,10,Cut,1,2,0,,,,1,0,,0\r\nCSV-1,10,Cut,1,2,0,,,,1,0,,0\r\n");
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(sorted(workOrderIds(s)), (QStringList{"CSV-1", "WO-1001", "WO-1002"}));
    const QStringList operations = heldOperations(s);
    InputDatabase& db = *s.InputDbConnection;
    const QSet<QString> inBoth{QStringLiteral("WO-1001"), QStringLiteral("WO-1002")};
    const QSet<QString> fromDatabase = [&] {
        QSet<QString> ids;
        for (int k = 1; k <= 48; ++k)
            ids.insert(QStringLiteral("WO-%1").arg(1000 + k));
        return ids;
    }();
    const StoredTable jobs = storedTable(db, QStringLiteral("Jobs"), UnwrittenJobColumns, fromDatabase);
    const StoredTable tasks = storedTable(db, QStringLiteral("TASKS"), UnwrittenTaskColumns, fromDatabase);

    ASSERT_TRUE(SaveAllWorkOrders(s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    const StoredTable jobsAfter = storedTable(db, QStringLiteral("Jobs"), UnwrittenJobColumns, fromDatabase);
    const StoredTable tasksAfter =
        storedTable(db, QStringLiteral("TASKS"), UnwrittenTaskColumns, fromDatabase);
    EXPECT_EQ(jobsAfter.otherRows.size(), jobs.otherRows.size() + 1); // CSV-1 is new
    for (const auto& [rowid, cells] : jobs.otherRows)
        EXPECT_EQ(jobsAfter.otherRows.count(rowid), 1u) << cells.toStdString();
    EXPECT_EQ(tasksAfter.otherRows.size(), tasks.otherRows.size() + 1);
    for (const auto& [rowid, cells] : tasks.otherRows)
        EXPECT_EQ(tasksAfter.otherRows.at(rowid), cells);
    // WO-1002 has one operation of the database's five left: the first keeps its tooling.
    std::map<QString, QString> expectedTasks = cellsOf(tasks.ownedCells, inBoth);
    for (auto it = expectedTasks.begin(); it != expectedTasks.end();)
        it = tasksAfter.ownedCells.count(it->first) ? std::next(it) : expectedTasks.erase(it);
    EXPECT_EQ(jobsAfter.ownedCells, cellsOf(jobs.ownedCells, inBoth));
    EXPECT_EQ(tasksAfter.ownedCells, expectedTasks);
    EXPECT_EQ(tasksAfter.ownedCells.size(), 3u);

    // The database now holds the files' work orders.
    shop.db.exec(QStringLiteral("UPDATE General_options SET Option_Value = 0 WHERE Option_Num = 12"));
    shop.ui.messages.clear();
    ASSERT_TRUE(OpenInputFile(s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(sorted(workOrderIds(s)), (QStringList{"CSV-1", "WO-1001", "WO-1002"}));
    EXPECT_EQ(heldOperations(s), operations);
}

// An operation added to a work order whose ID another tool stored in a legacy code page is
// written under the ID's stored bytes, as the work order's other rows keep it: "&Save to
// File" of the editor and "Save All" leave every row of the work order under one ID.
TEST(LegacyIds, AnOperationAddedToTheWorkOrderTakesTheIdsStoredBytes)
{
    for (bool inEditor : {true, false}) {
        SCOPED_TRACE(inEditor ? "the editor's save" : "Save All");
        DemoShop shop;
        ProgramState& s = shop.s;
        for (const QString& sql : renamed("WO-1004", LegacyDashId).split(QStringLiteral("; ")))
            shop.db.exec(sql);
        ASSERT_TRUE(shop.load());
        const QString id = QString::fromUtf8(LegacyDashIdAsRead);
        const int row = rowOf(s, id);
        ASSERT_GE(row, 0);
        const int number = int(leadingNumber(s.JobTable.value(row, JobColumn::RowIndex)));
        GridTable header = jobHeaderTable(s), routing;
        ASSERT_TRUE(fillJobHeader(header, s.JobTable, row) && readRouting(s, number, row, routing));
        const int added = routing.rowCount();
        routing.appendRows();
        for (int c = 0; c < routing.columnCount(); ++c)
            routing.setValue(added, c, routing.value(added - 1, c));
        routing.setValue(added, OperationColumn::TaskNum, 90);
        WorkOrderEdit edit(header, routing);
        edit.currentJobNum = number;
        edit.currentJobId = id;
        ASSERT_TRUE(ValidateAndCommitJob(s, edit)) << shop.ui.messageTexts().join(u'\n').toStdString();
        ASSERT_TRUE(inEditor ? SaveToAccessFile(s, header, routing) : SaveAllWorkOrders(s))
            << shop.ui.messageTexts().join(u'\n').toStdString();
        const auto rows = [&](const char* table) {
            return single(
                       *s.InputDbConnection,
                       QStringLiteral("SELECT group_concat(DISTINCT hex(Job_ID)) || ' ' || count(*) FROM %1 "
                                      "WHERE Job_ID LIKE 'WO_1004'")
                           .arg(QLatin1String(table)))
                .toString();
        };
        EXPECT_EQ(rows("Jobs").toStdString(), "574F9631303034 1");
        EXPECT_EQ(rows("TASKS").toStdString(), "574F9631303034 9");
    }
}
