/*
 * Tests ReadCsvInputFiles, which reads jobs.csv and tasks.csv from the program folder into the
 * JobTable, OperationTable and JobLocateTable of a ProgramState, and then the whole input load
 * with the CSV option. CsvInputTest points a fresh state at a temporary folder and attaches a
 * FakeUi, whose recorded messages the tests compare word for word. Each test writes both files
 * with writeJobs and writeTasks before it calls the reader. The cases cover sorting by ID and task
 * number, headers matched in any order and letter case, and warnings for rows without a Job_ID,
 * for cells that are no numbers and for bad dates. They also cover the errors for missing files or
 * columns and for files whose work orders do not agree.
 */
#include "data/WorkOrderCsvInput.h"

#include "InputShopFixture.h"
#include "commands/ScheduleCommand.h"
#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/InputLoad.h"
#include "support/FakeUi.h"
#include "support/GoldenDump.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a QString from a UTF-8 literal, so expected messages can be written as plain string
// literals.
QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

// First line of the warning the reader gives for number cells that are not wholly a number; tests
// append the named cell after it, and it ends in CRLF like the reader's other message lines.
const QString NoNumbers =
    QStringLiteral("Warning: these values are no numbers; their work orders are not scheduled:\r\n");

// The thirteen column names jobs.csv must carry; writeJobs puts them on the first line unless a
// test passes another header to drop or add a column.
const char* const JobsHeader =
    "Job_Name,Job_ID,Select,Priority,Penalty,Release_Date,Due_Date,Qty,Demand,Customer_Name,Job_Type,"
    "Job_Description,Sales_Order";
// The thirteen column names tasks.csv must carry, used the same way by writeTasks.
const char* const TasksHeader =
    "Job_ID,Task_Num,Task_Description,SetupTime,CycleTime,QtyForSetup,Preceded_By,"
    "External_Preced,ResRqmts,BatchSize,BatchType,ESTime,SameResource";

class CsvInputTest : public ::testing::Test
{
protected:
    // Each test gets its own empty folder, so files written by one test never reach another.
    QTemporaryDir dir;
    ProgramState s;
    // Collects every message the reader shows, so tests can check both their count and their exact
    // text.
    FakeUi ui;

    // The ui is attached before any read so that every message lands in ui.messages; the program
    // folder is where the reader looks for both files.
    void SetUp() override
    {
        ui.attachTo(s);
        s.setProgramFolder(dir.path());
    }
    // Overwrites the named file in the temporary folder with the given bytes, exactly as passed.
    void write(const char* name, const QByteArray& text)
    {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Writes the header, a CRLF, then the rows; the rows carry their own line ends, and an empty
    // rows argument leaves a file with a header only.
    void writeJobs(const QByteArray& rows, const QByteArray& header = JobsHeader)
    {
        write(JobsCsvFileName, header + "\r\n" + rows);
    }
    void writeTasks(const QByteArray& rows, const QByteArray& header = TasksHeader)
    {
        write(TasksCsvFileName, header + "\r\n" + rows);
    }
    // Gathers the text of column c from every row, so a whole column compares in one EXPECT_EQ.
    QStringList column(const GridTable& t, int c) const
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, c);
        return out;
    }
};

// Jobs are written out of ID order, with a quoted name holding a comma and a customer holding
// doubled quotes; tasks are written out of job and task order.
TEST_F(CsvInputTest, FillsTheTablesAsTheDatabaseWouldInIdAndTaskOrder)
{
    writeJobs("Second,W2,1,2,5,03/08/24 02:30 PM,,4,0.5,Acme,P-2,Plate,SO-2\r\n"
              "\"First, with comma\",W1,-1,1,,,04/01/24,,,\"Say \"\"hi\"\"\",P-1,Bar,\r\n"
              "Third,W3,0,3,0,,,1,,,,,\r\n");
    writeTasks("W2,20,Mill,1,2,0,10,,M1,1,0,,0\r\n"
               "W1,10,Cut,1.5,0.25,2,,,M2,4,1,03/09/24 08:00 AM,True\r\n"
               "W2,10,Turn,1,2,0,,,M1,1,0,,-1\r\n"
               "W3,5,Pack,,,,,,,,,,\r\n");
    ASSERT_TRUE(ReadCsvInputFiles(s));
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();

    // Rows are sorted by Job_ID, and RowIndex numbers them 1 to 3 after the sort, not in file
    // order.
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W2", "W3"}));
    EXPECT_EQ(column(s.JobTable, JobColumn::RowIndex), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(s.JobTable, JobColumn::Name), (QStringList{"First, with comma", "Second", "Third"}));
    // Select "1" and "-1" both load as -1, while "0" stays 0.
    EXPECT_EQ(column(s.JobTable, JobColumn::Select), (QStringList{"-1", "-1", "0"}));
    EXPECT_EQ(column(s.JobTable, JobColumn::Customer), (QStringList{"Say \"hi\"", "Acme", ""}));
    EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Qty), 1) << "a missing quantity defaults to 1";
    EXPECT_DOUBLE_EQ(s.JobTable.number(1, JobColumn::Qty), 4);
    EXPECT_DOUBLE_EQ(s.JobTable.number(1, JobColumn::DemandRate), 0.5);
    // Dates read month first by default, so 03/08/24 02:30 PM is 8 March 2024 at 14:30, and an
    // empty due date stays null.
    EXPECT_EQ(s.readDate(s.JobTable.value(1, JobColumn::ReleaseDate)), toSerial(2024, 3, 8, 14, 30));
    EXPECT_EQ(s.readDate(s.JobTable.value(0, JobColumn::DueDate)), toSerial(2024, 4, 1));
    EXPECT_TRUE(s.JobTable.value(1, JobColumn::DueDate).isNull());
    // Without a Revenue column every revenue is 0 and HasRevenueColumn is false.
    EXPECT_EQ(column(s.JobTable, JobColumn::Revenue), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(s.HasRevenueColumn, TruthFalse);

    // Boundaries into OperationTable: work order j owns rows ends[j] up to ends[j+1]; W1 has row
    // 0, W2 rows 1 and 2, W3 row 3.
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::JobId), (QStringList{"W1", "W2", "W2", "W3"}));
    // Task numbers sort within each work order only: W3's 5 comes last because W3 sorts after W2.
    EXPECT_EQ(column(s.OperationTable, OperationColumn::TaskNum), (QStringList{"10", "10", "20", "5"}));
    EXPECT_EQ(column(s.OperationTable, OperationColumn::TaskDesc),
              (QStringList{"Cut", "Turn", "Mill", "Pack"}));
    EXPECT_DOUBLE_EQ(s.OperationTable.number(0, OperationColumn::CycleTime), 0.25);
    EXPECT_EQ(s.readDate(s.OperationTable.value(0, OperationColumn::ESTime)), toSerial(2024, 3, 9, 8, 0));
    // SameResource "True" and "-1" both load as -1; "0" and an empty cell load as 0.
    EXPECT_EQ(column(s.OperationTable, OperationColumn::SameResource), (QStringList{"-1", "-1", "0", "0"}));
    EXPECT_TRUE(s.OperationTable.value(3, OperationColumn::CycleTime).isNull())
        << "an empty cycle time stays empty";
    EXPECT_EQ(column(s.JobLocateTable, JobLocateColumn::WorkOrderId), (QStringList{"W1", "W2", "W3"}));
    EXPECT_EQ(s.InputCollected, TruthTrue);
}

// A first read with the usual header plus Revenue gives the reference rows; a second state then
// reads the same data in reversed column order.
TEST_F(CsvInputTest, ColumnsInAnotherOrderAndLetterCaseLoadTheSameRows)
{
    writeJobs("Order 1,W1,1,2,0,,,3,,,,,,99.5\r\n", QByteArray(JobsHeader) + ",Revenue");
    writeTasks("W1,10,Cut,1,2,0,,,M1,1,0,,0\r\n");
    ASSERT_TRUE(ReadCsvInputFiles(s));
    // These copies are the reference each cell of the second read must equal.
    GridTable jobs = s.JobTable, ops = s.OperationTable;
    EXPECT_EQ(s.HasRevenueColumn, TruthTrue);
    EXPECT_DOUBLE_EQ(s.JobTable.number(0, JobColumn::Revenue), 99.5);

    // A separate state so the second read starts from empty tables; the ui is re-attached so its
    // messages follow this read.
    ProgramState other;
    ui.attachTo(other);
    other.setProgramFolder(dir.path());
    // The header starts with the UTF-8 byte order mark, uses mixed letter case and LF line ends;
    // the mark must not become part of REVENUE. The two last rows have an empty and a blank
    // Job_ID.
    write(JobsCsvFileName, "\xEF\xBB\xBFREVENUE,qty,job_id,JOB_NAME,Sales_Order,Job_Description,Job_Type,"
                           "Customer_Name,Demand,Due_Date,Release_Date,Penalty,Priority,select\n"
                           "99.5,3,W1,Order 1,,,,,,,,0,2,1\n"
                           ",,,Nameless,,,,,,,,,,\n"
                           ",,, ,,,,,,,,,,\n");
    // The task row whose Job_ID is only spaces counts as having none and is skipped.
    write(TasksCsvFileName, "samereSOURCE,ESTime,BatchType,BatchSize,ResRqmts,External_Preced,Preceded_By,"
                            "QtyForSetup,CycleTime,SetupTime,Task_Description,Task_Num,JOB_ID\n"
                            "0,,0,1,M1,,,0,2,1,Cut,10,W1\n"
                            "0,,0,1,M1,,,0,2,1,Orphan,10,  \n");
    ASSERT_TRUE(ReadCsvInputFiles(other)) << ui.lastMessage().toStdString();
    EXPECT_EQ(other.HasRevenueColumn, TruthTrue);
    ASSERT_EQ(other.JobTable.rowCount(), 1) << "a row without a Job_ID is skipped";
    ASSERT_EQ(other.OperationTable.rowCount(), 1);
    // Every column must match as text, including RowIndex, Select and Revenue.
    for (int c = 0; c < JobColumn::Count; ++c)
        EXPECT_EQ(other.JobTable.text(0, c), jobs.text(0, c)) << "job column " << c;
    for (int c = 0; c < OperationColumn::Count; ++c)
        EXPECT_EQ(other.OperationTable.text(0, c), ops.text(0, c)) << "operation column " << c;
}

// Each case makes the two files disagree: W2 has no tasks, W7's tasks have no work order, W1
// appears twice, and W1's tasks meet an empty jobs file.
TEST_F(CsvInputTest, FilesThatDoNotAgreeFailNamingTheWorkOrder)
{
    struct Case
    {
        QByteArray jobs, tasks;
        const char* id;
    } cases[] = {
        {"A,W1,1,1,0,,,1,,,,,\r\nB,W2,1,1,0,,,1,,,,,\r\n", "W1,10,Cut,1,1,0,,,M1,1,0,,0\r\n", "W2"},
        {"A,W1,1,1,0,,,1,,,,,\r\n", "W1,10,Cut,1,1,0,,,M1,1,0,,0\r\nW7,10,Cut,1,1,0,,,M1,1,0,,0\r\n", "W7"},
        {"A,W1,1,1,0,,,1,,,,,\r\nB,W1,1,1,0,,,1,,,,,\r\n", "W1,10,Cut,1,1,0,,,M1,1,0,,0\r\n", "W1"},
        {"", "W1,10,Cut,1,1,0,,,M1,1,0,,0\r\n", "W1"}, // no work order at all
    };
    for (const Case& c : cases) {
        // The same files are rewritten for each case, so old messages are cleared first.
        ui.messages.clear();
        writeJobs(c.jobs);
        writeTasks(c.tasks);
        EXPECT_FALSE(ReadCsvInputFiles(s)) << c.id;
        // A disagreement gives exactly two messages: one naming the work order and then the
        // general CSV read error.
        ASSERT_EQ(ui.messages.size(), 2u) << c.id;
        EXPECT_TRUE(ui.messages[0].text.contains(QLatin1String(c.id))) << ui.messages[0].text.toStdString();
        EXPECT_EQ(ui.messages[1].text, s_("Error in reading CSV files"));
    }
}

// Files that disagree because a row has no Job_ID: the failure names that row too, since
// it is what left the others without their partner.
TEST_F(CsvInputTest, FilesThatDoNotAgreeNameTheRowsWithoutJobId)
{
    // Text joined after the disagreement error when ID-less rows were dropped; rows count from the
    // first data row after the header.
    const QString leftOut = s_("\r\n\r\nWarning: these rows have no Job_ID and are not loaded:\r\n");
    struct Case
    {
        QByteArray jobs, tasks;
        QString message;
    } cases[] = {
        {"A,,1,1,0,,,1,,,,,\r\nB,W2,1,1,0,,,1,,,,,\r\n",
         "W1,10,Cut,1,1,0,,,M1,1,0,,0\r\nW2,10,Cut,1,1,0,,,M1,1,0,,0\r\n",
         s_("Error: Operations of work order W1 have no work order in their place") + leftOut +
             s_("jobs.csv row 1")},
        {"A,W1,1,1,0,,,1,,,,,\r\n", ",10,Cut,1,1,0,,,M1,1,0,,0\r\n",
         s_("Error: No operations for work order W1") + leftOut + s_("tasks.csv row 1")},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        writeJobs(c.jobs);
        writeTasks(c.tasks);
        EXPECT_FALSE(ReadCsvInputFiles(s)) << c.message.toStdString();
        // The whole message list must match exactly, in order.
        EXPECT_EQ(ui.messageTexts(), (QStringList{c.message, s_("Error in reading CSV files")}));
    }
}

// A jobs.csv row whose Job_ID is empty is not loaded, whatever its other cells hold; the
// good rows around it load in their order, and the row is named.
TEST_F(CsvInputTest, AWorkOrderRowWithoutJobIdIsNotLoaded)
{
    // The ID-less row is data row 2 and is dropped although its other cells are filled; W1 and W2
    // still sort and keep one operation each.
    writeJobs("B,W2,1,1,0,,,2,,,,,\r\n"
              "Nameless,,1,1,0,,,3,,Acme,P-1,Bar,SO-1\r\n"
              "A,W1,1,1,0,,,1,,,,,\r\n");
    writeTasks("W1,10,Cut,1,1,0,,,M1,1,0,,0\r\nW2,10,Cut,1,1,0,,,M1,1,0,,0\r\n");
    ASSERT_TRUE(ReadCsvInputFiles(s)) << ui.lastMessage().toStdString();
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), (QStringList{"W1", "W2"}));
    EXPECT_EQ(column(s.JobTable, JobColumn::Name), (QStringList{"A", "B"}));
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ui.messageTexts(),
              QStringList{s_("Warning: these rows have no Job_ID and are not loaded:\r\njobs.csv row 2")});
}

// The files' values are read as the tables' are: a row without a Job_ID is left out, a
// number cell that is not wholly a number is kept as it stands, a setup time below 0 is
// taken as 0; each is named, and the read goes on.
TEST_F(CsvInputTest, ValuesThatCannotBeUsedAreNamedAndTheReadGoesOn)
{
    // Each case loads with exactly one warning; ids and the operation count show which rows
    // stayed.
    struct Case
    {
        QByteArray jobs, tasks;
        QString named;
        QStringList ids;
    } cases[] = {
        {"A,W1,1,1,0,,,1,,,,,\r\nB, ,1,1,0,,,1,,,,,\r\n",
         "W1,10,Cut,1,1,0,,,M1,1,0,,0\r\n",
         s_("Warning: these rows have no Job_ID and are not loaded:\r\njobs.csv row 2"),
         {"W1"}},
        {"A,W1,1,1,0,,,1,,,,,\r\n",
         "W1,10,Cut,1,1,0,,,M1,1,0,,0\r\n,20,Saw,1,1,0,,,M1,1,0,,0\r\n",
         s_("Warning: these rows have no Job_ID and are not loaded:\r\ntasks.csv row 2"),
         {"W1"}},
        {"A,W1,1,1,0,,,\"1,000\",,,,,\r\n",
         "W1,10,Cut,1,1,0,,,M1,1,0,,0\r\n",
         NoNumbers + s_("Work order W1, Qty: \"1,000\""),
         {"W1"}},
        {"A,W1,1,1,0,,,1,,,,,\r\n",
         "W1,10,Cut,abc,1,0,,,M1,1,0,,0\r\n",
         NoNumbers + s_("Work order W1, operation 10, SetupTime: \"abc\""),
         {"W1"}},
        {"A,W1,1,1,0,,,1,,,,,\r\n",
         "W1,10,Cut,1,\"1,5\",0,,,M1,1,0,,0\r\n",
         NoNumbers + s_("Work order W1, operation 10, CycleTime: \"1,5\""),
         {"W1"}},
        {"A,W1,1,1,0,,,1,,,,,\r\n",
         "W1,10,Cut,-30,1,0,,,M1,1,0,,0\r\n",
         s_("Warning: these setup times are below 0 and are taken as 0:\r\n"
            "Work order W1, operation 10, SetupTime: \"-30\""),
         {"W1"}},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        writeJobs(c.jobs);
        writeTasks(c.tasks);
        EXPECT_TRUE(ReadCsvInputFiles(s)) << c.named.toStdString();
        EXPECT_EQ(ui.messageTexts(), QStringList{c.named});
        EXPECT_EQ(column(s.JobTable, JobColumn::Id), c.ids) << c.named.toStdString();
        // One operation row in every case: in the second case the ID-less task is gone, and
        // elsewhere the row with a bad value stays.
        EXPECT_EQ(s.OperationTable.rowCount(), 1) << c.named.toStdString();
    }
}

// With only tasks.csv present, a single message ends with a line naming jobs.csv and holds a " - "
// somewhere before it.
TEST_F(CsvInputTest, MissingFilesAndColumnsAreReported)
{
    writeTasks("W1,10,Cut,1,1,0,,,M1,1,0,,0\r\n");
    EXPECT_FALSE(ReadCsvInputFiles(s));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.lastMessage().endsWith(s_("\nError in reading the file jobs.csv")));
    EXPECT_TRUE(ui.lastMessage().contains(s_(" - "))) << ui.lastMessage().toStdString();

    ui.messages.clear();
    writeJobs("A,W1,1,1,0,,,1,,,,,\r\n");
    // Removing tasks.csv while jobs.csv exists names tasks.csv in the same way.
    QFile::remove(dir.filePath(QLatin1String(TasksCsvFileName)));
    EXPECT_FALSE(ReadCsvInputFiles(s));
    EXPECT_TRUE(ui.lastMessage().endsWith(s_("\nError in reading the file tasks.csv")));

    ui.messages.clear();
    // The header lacks Sales_Order, and the row has one cell fewer to match.
    writeJobs("A,W1,1,1,0,,,1,,,,\r\n", "Job_Name,Job_ID,Select,Priority,Penalty,Release_Date,Due_Date,Qty,"
                                        "Demand,Customer_Name,Job_Type,Job_Description");
    writeTasks("W1,10,Cut,1,1,0,,,M1,1,0,,0\r\n");
    EXPECT_FALSE(ReadCsvInputFiles(s)) << "Sales_Order is required";
    EXPECT_EQ(ui.messageTexts(), (QStringList{s_("Error: The file jobs.csv has no column Sales_Order"),
                                              s_("Error in reading CSV files")}));

    ui.messages.clear();
    writeJobs("A,W1,1,1,0,,,1,,,,,\r\n");
    // ES_Time is not taken for ESTime: letter case may differ, but underscores must match.
    writeTasks("W1,10,Cut,1,1,0,,,M1,1,0,,\r\n", "Job_ID,Task_Num,Task_Description,SetupTime,CycleTime,"
                                                 "QtyForSetup,Preceded_By,External_Preced,ResRqmts,BatchSize,"
                                                 "BatchType,ES_Time,SameResource");
    EXPECT_FALSE(ReadCsvInputFiles(s)) << "ESTime is required";
    EXPECT_EQ(ui.messageTexts(), (QStringList{s_("Error: The file tasks.csv has no column ESTime"),
                                              s_("Error in reading CSV files")}));

    ui.messages.clear();
    // A folder that does not exist gives only the connection failure message, without the general
    // read error after it.
    s.setProgramFolder(dir.filePath(s_("no-such-folder")));
    EXPECT_FALSE(ReadCsvInputFiles(s));
    EXPECT_EQ(ui.messageTexts(),
              QStringList{s_("Failure to open required connection for reading CSV files")});
}

TEST_F(CsvInputTest, DatesFollowTheDayFirstOption)
{
    // With day-first on, 25/12/24 is 25 December 2024 and 02/01/25 is 2 January 2025, not 1
    // February.
    s.setDayFirst(true);
    writeJobs("A,W1,1,1,0,25/12/24,31/12/24 05:00 PM,1,,,,,\r\n");
    writeTasks("W1,10,Cut,1,1,0,,,M1,1,0,02/01/25,0\r\n");
    ASSERT_TRUE(ReadCsvInputFiles(s));
    EXPECT_EQ(s.readDate(s.JobTable.value(0, JobColumn::ReleaseDate)), toSerial(2024, 12, 25));
    EXPECT_EQ(s.readDate(s.JobTable.value(0, JobColumn::DueDate)), toSerial(2024, 12, 31, 17, 0));
    EXPECT_EQ(s.readDate(s.OperationTable.value(0, OperationColumn::ESTime)), toSerial(2025, 1, 2));
}

TEST_F(CsvInputTest, DatesThatAreNoDatesAreNamed)
{
    // 2027-02-30 names a day February lacks, and "someday" is no date at all.
    writeJobs("A,W1,1,1,0,2027-02-30,2027-03-01,1,,,,,\r\nB,W2,1,1,0,,someday,1,,,,,\r\n");
    writeTasks("W1,10,Cut,1,1,0,,,M1,1,0,,0\r\nW2,10,Cut,1,1,0,,,M1,1,0,,0\r\n");
    // The read still succeeds; only the bad cells become null, W1's valid due date 2027-03-01
    // stays, and both cells are named in one warning.
    ASSERT_TRUE(ReadCsvInputFiles(s));
    EXPECT_TRUE(s.JobTable.value(0, 7).isNull());
    EXPECT_FALSE(s.JobTable.value(0, 8).isNull());
    EXPECT_TRUE(s.JobTable.value(1, 8).isNull());
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral(
                                     "Warning: these dates are no dates; the work orders are read without "
                                     "them:\r\nWork order W1, Release_Date: \"2027-02-30\"\r\n"
                                     "Work order W2, Due_Date: \"someday\"")});
}

// The whole input load with the CSV option: work orders from the files, no setup times.
class CsvInputLoadTest : public InputShopTest
{
protected:
    // Writes General_options 10 and 11 as 0 and 12 as 1; with these, the load below reports
    // JobInputFromCSV as 1.
    void useCsvFiles()
    {
        for (int k = 10; k <= 12; ++k)
            db.insert(QStringLiteral("General_options"),
                      {QStringLiteral("Option_Num"), QStringLiteral("Option_Value")}, {k, k == 12 ? 1 : 0});
    }
    // Writes a file into the program's folder (the database's).
    void put(const char* name, const QByteArray& text)
    {
        QFile f(QDir(db.folder()).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Opens the test database into s, then runs the full load with the start time parsed from s's
    // start text under its day-first setting, passing ReadCsvInputFiles as the reader; if opening
    // fails, the load is not tried.
    bool loadInput()
    {
        return db.openIn(s) &&
               LoadInputFile(s, parseDateTime(s.StartTimeText, s.DayFirstDates), ReadCsvInputFiles);
    }
};

TEST_F(CsvInputLoadTest, TheCsvOptionTakesWorkOrdersFromTheFilesAndNoSetupTimes)
{
    useCsvFiles();
    addResource(QStringLiteral("M1"));
    // DB1 lives only in the database and CSV1 only in the files; only CSV1 may appear after the
    // load.
    addJob(QStringLiteral("DB1"));
    addTask(QStringLiteral("DB1"), 10);
    // A sequence-dependent setup row exists in the database, yet SeqDepSetupTable must stay empty
    // on the CSV road.
    db.insert(QStringLiteral("SeqDepTimes"),
              {QStringLiteral("Task_Description"), QStringLiteral("Prj_Type"), QStringLiteral("Predecessor"),
               QStringLiteral("Duration")},
              {QStringLiteral("Op 10"), QStringLiteral("P-1"), QStringLiteral("P-2"), 5});
    put(JobsCsvFileName, QByteArray(JobsHeader) + "\nFrom file,CSV1,1,1,0,,,2,,,,,\n");
    put(TasksCsvFileName, QByteArray(TasksHeader) + "\nCSV1,10,Cut,1,1,0,,,M1,1,0,,0\n");

    ASSERT_TRUE(loadInput()) << ui.lastMessage().toStdString();
    EXPECT_EQ(s.JobInputFromCSV, 1);
    EXPECT_EQ(column(s.JobTable, JobColumn::Id), QStringList{QStringLiteral("CSV1")});
    EXPECT_EQ(s.SeqDepSetupTable.rowCount(), 0);
    EXPECT_EQ(s.InputCollected, TruthTrue);
}

// On the CSV road too, a work order whose quantity is no number, and a row without a
// Job_ID, are named and left out; the other work orders are scheduled as the same files
// schedule them without those rows.
TEST_F(CsvInputLoadTest, RowsThatCannotBeUsedAreLeftOutOfTheRunOnly)
{
    useCsvFiles();
    addMappedMachine();
    // W1 and W3 load without any message; their run is the reference schedule.
    const QByteArray good = "A,W1,1,1,0,,,4,,,,,\nC,W3,1,2,0,,,3,,,,,\n";
    const QByteArray goodTasks = "W1,10,Cut,5,2,0,,,M1,1,0,,0\nW3,10,Cut,5,3,0,,,M1,1,0,,0\n";
    // Writes both files, loads, schedules and returns the schedule's dump, so two runs compare as
    // text.
    auto schedule = [&](const QByteArray& jobs, const QByteArray& tasks) {
        put(JobsCsvFileName, QByteArray(JobsHeader) + "\n" + jobs);
        put(TasksCsvFileName, QByteArray(TasksHeader) + "\n" + tasks);
        ui.messages.clear();
        EXPECT_TRUE(loadInput()) << ui.lastMessage().toStdString();
        EXPECT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled) << ui.lastMessage().toStdString();
        return dumpSchedule(s);
    };
    const QString alone = schedule(good, goodTasks);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    // W2's quantity is "1,000", and D plus the last task row have no Job_ID; each is data row 4 of
    // its file, since the header is not counted.
    EXPECT_EQ(schedule(good + "B,W2,1,1,0,,,\"1,000\",,,,,\nD,,1,1,0,,,2,,,,,\n",
                       goodTasks + "W2,10,Cut,5,1,0,,,M1,1,0,,0\n,10,Cut,5,1,0,,,M1,1,0,,0\n"),
              alone);
    // The load gives one combined warning (ID-less rows, a blank line, then the number warning),
    // and scheduling adds a second warning that W2 is left out; W2 loads but is not scheduled.
    EXPECT_EQ(
        ui.messageTexts(),
        (QStringList{s_("Warning: these rows have no Job_ID and are not loaded:\r\njobs.csv row 4\r\n"
                        "tasks.csv row 4\r\n\r\n") +
                         NoNumbers + s_("Work order W2, Qty: \"1,000\""),
                     s_("Warning: these selected work orders hold values that are no numbers and are not "
                        "scheduled:\r\nWork order W2, Qty: \"1,000\"")}));
}

} // namespace
