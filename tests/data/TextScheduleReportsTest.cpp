// test.out and Schedule.out written into the program folder and read back.
#include "support/ReportSchedule.h"

#include "data/TextScheduleReports.h"

#include <QDir>
#include <QFile>

namespace {

class TextScheduleReports : public ReportSchedule
{
protected:
    // Appends a job whose operations all run from `start` to `start` + 10.
    int addJob(const QString& id, int operations)
    {
        // The new job has no operations yet; each pass of the loop below appends one, so a count
        // of zero leaves it empty, as later tests need.
        const int job = f.addJob(id, 0, 0, 0);
        for (int k = 1; k <= operations; ++k) {
            OperationSpec op;
            op.OpStart = op.OpFinish = 7;
            f.addOperation(job, op);
        }
        return job;
    }
};

// Each job gives one line: P and its ID, then resource-(start,finish) for each of its operations,
// ended by CRLF.
TEST_F(TextScheduleReports, TestOutListsEveryJobAsAFlowLine)
{
    ASSERT_TRUE(WriteTestOutFile(s));
    // Operation j is named after the j-th resource, whatever resource worked it.
    EXPECT_EQ(read(QStringLiteral("test.out")), QByteArray("PWO-1:  R1-(601,5401)  R2-(5402,5432)  \r\n"
                                                           "PWO-2:  R1-(100,3700)  \r\n"));
}

TEST_F(TextScheduleReports, TestOutStopsBeforeAJobWithMoreOperationsThanResources)
{
    // The order matters: WO-3 has no operations, WO-4 has three and WO-5 has one, so the report's
    // stop at WO-4 also hides WO-5.
    addJob(QStringLiteral("WO-3"), 0);
    addJob(QStringLiteral("WO-4"), 3);
    addJob(QStringLiteral("WO-5"), 1);
    // A negative start is printed unchanged, as the expected -5 shows.
    f.op(wo1, 1).OpStart = -5;
    ASSERT_TRUE(WriteTestOutFile(s));
    // WO-3 still gets its line with no operations in it, while WO-4 and everything after it are
    // missing.
    EXPECT_EQ(read(QStringLiteral("test.out")), QByteArray("PWO-1:  R1-(-5,5401)  R2-(5402,5432)  \r\n"
                                                           "PWO-2:  R1-(100,3700)  \r\n"
                                                           "PWO-3:  \r\n"));
}

TEST_F(TextScheduleReports, ScheduleOutListsTheJobsInDisplayOrder)
{
    // Entry 0 stays empty; task type 1 reads as Machining in each operation line.
    s.TaskTypes = QStringList{QString(), QStringLiteral("Machining")};
    // Jobs follow JobDisplayOrder, so WO-2 comes before WO-1; each operation line shows its type
    // and three times, and the file ends with one extra empty line.
    ASSERT_TRUE(WriteScheduleOutFile(s));
    // WO-2 has no setup time: its header starts with its processing.
    EXPECT_EQ(
        read(QStringLiteral("Schedule.out")),
        QByteArray(
            "Job: WO-2   03/04/24 08:01 AM  --  03/04/24 09:01 AM \r\n"
            "\r\n"
            "   Machining  :     03/04/24 08:00 AM   --   03/04/24 08:01 AM   --   03/04/24 09:01 AM \r\n"
            "\r\n"
            "Job: WO-1   03/04/24 08:00 AM  --  03/04/24 09:30 AM \r\n"
            "\r\n"
            "   Machining  :     03/04/24 08:00 AM   --   03/04/24 08:10 AM   --   03/04/24 09:30 AM \r\n"
            "   Machining  :     03/04/24 08:00 AM   --   03/04/24 09:30 AM   --   03/04/24 09:30 AM \r\n"
            "\r\n"
            "\r\n"));
}

TEST_F(TextScheduleReports, ScheduleOutStopsAtTheFirstOperationWithoutATaskType)
{
    // As every Schedule command leaves it: only the empty entry.
    ASSERT_TRUE(WriteScheduleOutFile(s));
    // WO-2's first operation has no named type, so only its header and empty line are written and
    // WO-1 never appears.
    EXPECT_EQ(read(QStringLiteral("Schedule.out")),
              QByteArray("Job: WO-2   03/04/24 08:01 AM  --  03/04/24 09:01 AM \r\n\r\n"));

    s.TaskTypes = QStringList{QString(), QStringLiteral("Machining")};
    // This leaves WO-1's second operation without a named type, so the file ends right after its
    // first operation line.
    f.job(wo1).OpList[2] = 2;
    ASSERT_TRUE(WriteScheduleOutFile(s));
    const QByteArray text = read(QStringLiteral("Schedule.out"));
    EXPECT_TRUE(text.endsWith("Job: WO-1   03/04/24 08:00 AM  --  03/04/24 09:30 AM \r\n\r\n"
                              "   Machining  :     03/04/24 08:00 AM   --   03/04/24 08:10 AM   --   "
                              "03/04/24 09:30 AM \r\n"))
        << text.toStdString();
}

TEST_F(TextScheduleReports, ScheduleOutStopsBeforeAJobWithoutOperations)
{
    s.TaskTypes = QStringList{QString(), QStringLiteral("Machining")};
    const int empty = addJob(QStringLiteral("WO-3"), 0);
    // WO-2 comes before the job without operations and WO-1 after it, so stopping at WO-3 leaves
    // WO-1 out too.
    s.JobDisplayOrder = {3, 2, empty, 1};
    ASSERT_TRUE(WriteScheduleOutFile(s));
    const QByteArray text = read(QStringLiteral("Schedule.out"));
    EXPECT_TRUE(text.startsWith("Job: WO-2 ")) << text.toStdString();
    EXPECT_FALSE(text.contains("WO-3"));
    EXPECT_FALSE(text.contains("WO-1"));
    EXPECT_TRUE(text.endsWith("09:01 AM \r\n\r\n")) << "no closing empty line after a stop";
}

TEST_F(TextScheduleReports, WithoutJobsTestOutIsEmptyAndScheduleOutOneEmptyLine)
{
    // An earlier report is written first, so the test shows that a save with no jobs truncates
    // test.out instead of leaving it as it was.
    QFile old(file(QStringLiteral("test.out")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier report\r\n");
    old.close();
    s.JobCount = 0;
    ASSERT_TRUE(WriteTestOutFile(s));
    ASSERT_TRUE(WriteScheduleOutFile(s));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("test.out"))));
    EXPECT_EQ(read(QStringLiteral("test.out")), QByteArray());
    // With no jobs, Schedule.out holds only its closing empty line.
    EXPECT_EQ(read(QStringLiteral("Schedule.out")), QByteArray("\r\n"));
}

TEST_F(TextScheduleReports, AFolderThatCannotBeWrittenFailsWithoutAMessage)
{
    // The folder does not exist, so neither file can be opened; both writers return false and show
    // the user nothing.
    s.setProgramFolder(file(QStringLiteral("missing/folder")));
    EXPECT_FALSE(WriteTestOutFile(s));
    EXPECT_FALSE(WriteScheduleOutFile(s));
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
