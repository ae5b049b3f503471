// The CSV files of a finished schedule, written into a temporary folder and read back
// with the project's CSV reader.
#include "data/CsvReader.h"
#include "data/ScheduleCsvExport.h"
#include "data/ScheduleCsvWriters.h"
#include "measures/ResourceSchedule.h"
#include "measures/ScheduleListing.h"
#include "measures/ScheduleMeasures.h"
#include "support/FakeUi.h"
#include "support/FileSizeLimit.h"
#include "support/ScheduleFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Two work orders on two machines and an idle worker; the run starts on Monday
// 2024-03-04 at 08:00. M1 carries setup, batch, batch of the other order, setup,
// batch; M2 one batch.
class ScheduleCsvTest : public ::testing::Test
{
protected:
    // Records every message, progress text and busy depth that the writers report; attached to s
    // in SetUp before any writer runs.
    FakeUi ui;
    ProgramState s;
    // Declared after s, so s already exists when the fixture is built on it.
    ScheduleFixture f{s};
    // Each test writes into its own temporary folder, which is removed with the fixture.
    QTemporaryDir dir;
    // Resource and job indexes handed back by the fixture in SetUp.
    int m1 = 0, m2 = 0, w1 = 0, a = 0, b = 0;

    void SetUp() override
    {
        // Without a valid folder every path below would point nowhere, so the test stops here.
        ASSERT_TRUE(dir.isValid());
        ui.attachTo(s);
        // Every offset below is in seconds from this start, so 601 shows as 08:10 AM and 7199 as
        // 09:59 AM, with the seconds dropped.
        f.startAt(toSerial(2024, 3, 4, 8, 0));
        m1 = f.addResource(QStringLiteral("M1"));
        m2 = f.addResource(QStringLiteral("M2"));
        w1 = f.addResource(QStringLiteral("W1"));

        // WO-1's last number, 86400, shows as a due date one day on, 03/05/24 08:00 AM; WO-2's 0
        // shows as the start itself.
        a = f.addJob(QStringLiteral("WO-1"), 1, 7199, 86400);
        // A comma and quotes in the customer name and a comma in the part number test quoting on
        // write and on read-back.
        f.job(a).CustomerName = QStringLiteral("Acme, \"Best\" Ltd");
        f.job(a).PartNumber = QStringLiteral("P,1");
        // Run time 90 prints as 1.50 and setup quantity 5.0 as 5.00; setup starts at 1 and
        // processing at 601.
        operation(a, 10, "Cut", 1, 601, 1799, m1, 90, 5.0f);
        operation(a, 20, "Drill, deep", 3001, 3601, 7199, m1, 3600, 2.5f);
        operation(a, 20, "Drill", 0, 5000, 6000, m2, 60, 3.0f); // repeats the task number
        // WO-2's single batch runs on M1 between WO-1's two operations there.
        b = f.addJob(QStringLiteral("WO-2"), 1801, 2999, 0);
        f.job(b).PartNumber = QStringLiteral("P-2");
        operation(b, 10, "Saw", 0, 1801, 2999, m1, 1200, 0.0f);

        // M1's tasks in time order; those given TaskKindSetup are setups, the others batches.
        f.addTask(m1, a, 1, 1, 600, TaskKindSetup);
        f.addTask(m1, a, 1, 601, 1799);
        f.addTask(m1, b, 1, 1800, 2999);
        f.addTask(m1, a, 2, 3001, 3600, TaskKindSetup);
        f.addTask(m1, a, 2, 3601, 7199);
        f.addTask(m2, a, 3, 5000, 6000);
        ComputeScheduleMeasures(s);
        f.finishRun();
    }

    void operation(int job, int task, const char* text, std::int64_t setupStart, std::int64_t start,
                   std::int64_t finish, int resource, std::int64_t runTime, float qtyForSetup)
    {
        // Each operation has one eligible resource, and its ResourcesUsed text is that resource's
        // ID, so the files show "M1" or "M2".
        OperationSpec wanted = timedOperation(task, text, setupStart, start, finish, {resource});
        wanted.ResourcesUsed = f.resource(resource).ResID;
        const int op = f.addOperation(job, wanted);
        // Run time and setup quantity are set on the stored record after it is added.
        f.op(job, op).RunTime = runTime;
        f.op(job, op).QtyForSetup = qtyForSetup;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // The file's lines; every line must end in CR LF.
    static QStringList lines(const QString& file)
    {
        QFile in(file);
        // A missing file gives one "<missing>" line, so equality checks fail with a readable
        // value.
        if (!in.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        const QString text = QString::fromUtf8(in.readAll());
        // Every file must end in CR LF; the split then leaves an empty last element, which
        // removeLast drops.
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << file.toStdString();
        QStringList out = text.split(QStringLiteral("\r\n"));
        out.removeLast();
        // A lone CR or LF inside a line would mean a record broken across lines.
        for (const QString& line : out)
            EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << line.toStdString();
        return out;
    }

    // Every record read back has exactly the header's number of fields.
    static std::vector<QStringList> records(const QString& file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        auto recs = parseCsvRecords(QString::fromUtf8(in.readAll()));
        for (const QStringList& r : recs)
            EXPECT_EQ(r.size(), recs.front().size()) << r.join(u'|').toStdString();
        return recs;
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile out(path(name));
        // An ASSERT in a void helper ends only this helper; the calling test goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray fileBytes(const QString& name) const
    {
        QFile in(path(name));
        // A missing file reads as "<missing>", which never equals the expected bytes.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    void listWholeSchedule()
    {
        ListingTotals totals;
        // Fills the listed tables, JobSummaryTable among them, from which the order summary is
        // written; tests that write that file call this first.
        ASSERT_TRUE(FillScheduleTables(s, WholeScheduleWindow(s), totals));
    }
};

TEST_F(ScheduleCsvTest, OrderSummaryCutsTheWeekdayAndKeepsAwkwardTextsIntact)
{
    listWholeSchedule();
    // Row 1 is the second order; its ID gains a comma, so it must come back quoted.
    s.JobSummaryTable.setValue(1, JobSummaryColumn::WorkOrderId,
                               QStringLiteral("WO,2")); // a work order ID with a comma
    ASSERT_TRUE(SaveProjectSummary(s, path("summary.csv")));
    const QStringList text = lines(path("summary.csv"));
    // The header and one line per listed order.
    ASSERT_EQ(text.size(), 3);
    EXPECT_EQ(text[0], QStringLiteral("Work Order ID,Proj_Type #,Customer,Start Time,Finish Time,Due Date, "
                                      "Early / Late, Lead Time"));
    // Quotes inside a quoted field are doubled, and the dates lose their last four characters but
    // keep a leading space. Only the start of the lateness text is fixed.
    EXPECT_TRUE(text[1].startsWith(QStringLiteral("WO-1,\"P,1\",\"Acme, \"\"Best\"\" Ltd\", 03/04/24 08:00 "
                                                  "AM, 03/04/24 09:59 AM, 03/05/24 08:00 AM,Er: ")))
        << text[1].toStdString();

    // Read back with the project's reader, every awkward text returns as stored, and lead time and
    // lateness match the table cells.
    const auto table = readCsvFile(path("summary.csv"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->field(0, QStringLiteral("Customer")), QStringLiteral("Acme, \"Best\" Ltd"));
    EXPECT_EQ(table->field(0, QStringLiteral("Proj_Type #")), QStringLiteral("P,1"));
    EXPECT_EQ(table->field(0, QStringLiteral("Lead Time")),
              s.JobSummaryTable.text(0, JobSummaryColumn::LeadTimeDays));
    EXPECT_EQ(table->field(1, QStringLiteral("Work Order ID")), QStringLiteral("WO,2"));
    EXPECT_EQ(table->field(1, QStringLiteral("Early / Late")),
              s.JobSummaryTable.text(1, JobSummaryColumn::Lateness));
    records(path("summary.csv"));
    // A successful save shows no message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScheduleCsvTest, OrderSchedulesOneLinePerOperation)
{
    ASSERT_TRUE(SaveProjectSchedules(s, path("orders.csv")));
    // The deep drill starts at its setup start, 3001 → 08:50, finishes at 7199 → 09:59, and its
    // run time 3600 prints 60.00. The later Drill has no setup, so 5000 gives 09:23. WO-2 comes
    // last, though its work runs earlier, and its zero setup quantity leaves the field empty.
    EXPECT_EQ(lines(path("orders.csv")),
              (QStringList{
                  "ProjectID, Seq #, Operation, Start Time,Finish Time, Hours Scheduled, Initial Duration, "
                  "Resouce Used",
                  "WO-1,10,\"10 - Cut\",Mar 4 2024 08:00 AM,Mar 4 2024 08:29 AM,1.50,5.00,\"M1\"",
                  "WO-1,20,\"20 - Drill, deep\",Mar 4 2024 08:50 AM,Mar 4 2024 09:59 AM,60.00,2.50,\"M1\"",
                  // No setup recorded: the processing start; a repeated task number: no duration.
                  "WO-1,20,\"20 - Drill\",Mar 4 2024 09:23 AM,Mar 4 2024 09:40 AM,1.00,,\"M2\"",
                  "WO-2,10,\"10 - Saw\",Mar 4 2024 08:30 AM,Mar 4 2024 08:49 AM,20.00,,\"M1\""}));
    records(path("orders.csv"));
}

TEST_F(ScheduleCsvTest, ActualHoursOnlyWhileAResourceWithTasksHasAnotherTimeFactor)
{
    // W1 has no tasks, so its factor does not turn the column on.
    f.resource(w1).TimeFactor = 1.5f; // no tasks: does not count
    ComputeHasActualHoursColumn(s);
    EXPECT_EQ(s.HasActualHoursColumn, TruthFalse);

    // M2 has a task, so its factor does.
    f.resource(m2).TimeFactor = 1.5f;
    ComputeHasActualHoursColumn(s);
    ASSERT_EQ(s.HasActualHoursColumn, TruthTrue);
    // Putting M1 in the group schedule gives the group file rows to check.
    f.resource(m1).InGroupSchedule = TruthTrue;
    ASSERT_TRUE(SaveProjectSchedules(s, path("orders.csv")));
    ASSERT_TRUE(SaveGroupSchedules(s, path("groups.csv"), QString()));
    const QStringList orders = lines(path("orders.csv"));
    EXPECT_EQ(orders[0],
              QStringLiteral("ProjectID, Seq #, Operation, Start Time,Finish Time, Hours Scheduled, "
                             "Actual Hours, Initial Duration, Resouce Used"));
    EXPECT_EQ(
        orders[1],
        QStringLiteral("WO-1,10,\"10 - Cut\",Mar 4 2024 08:00 AM,Mar 4 2024 08:29 AM,1.50,1.50,5.00,\"M1\""));
    EXPECT_EQ(lines(path("groups.csv"))[0],
              QStringLiteral("Group ID, Job ID, Operation,  Start Time, Finish Time, Hours Scheduled, Actual "
                             "Hours, Initial Duration, Resources, Due Date"));
    records(path("orders.csv"));
    records(path("groups.csv"));

    // Operation 2 of WO-1 gives 3600, its run time. An operation past the job's last, job 0, or
    // job 3 of two all give 0.
    EXPECT_EQ(OperationActualTime(s, a, 2), 3600.0f);
    EXPECT_EQ(OperationActualTime(s, a, 4), 0.0f);
    EXPECT_EQ(OperationActualTime(s, 0, 1), 0.0f);
    EXPECT_EQ(OperationActualTime(s, 3, 1), 0.0f);
}

TEST_F(ScheduleCsvTest, ResourceSchedulesMergeRunsAndSkipIdleResources)
{
    ASSERT_TRUE(SaveResourceSchedules(s, path("resources.csv")));
    // M1's setup from 1 to 600 is a row of its own, 08:00 to 08:10. The batch from 601 and WO-2's
    // batch after it merge into one WO-1 row ending 08:49. Idle W1 has no line. The last column is
    // the operation's run time, so 90 → 1.50.
    EXPECT_EQ(
        lines(path("resources.csv")),
        (QStringList{
            "Resource ID, Work Order ID, Proj_Type, Oper. Desc.,Start Time,Finish Time, Min/Hours Scheduled",
            "M1,WO-1,\"P,1\",\"10 - Cut\", 03/04/24 08:00 AM ,  03/04/24 08:10 AM ,1.50",
            // The batch of WO-2 merges into the run of WO-1's batch.
            "M1,WO-1,\"P,1\",\"10 - Cut\", 03/04/24 08:10 AM ,  03/04/24 08:49 AM ,1.50",
            "M1,WO-1,\"P,1\",\"20 - Drill, deep\", 03/04/24 08:50 AM ,  03/04/24 09:00 AM ,60.00",
            "M1,WO-1,\"P,1\",\"20 - Drill, deep\", 03/04/24 09:00 AM ,  03/04/24 09:59 AM ,60.00",
            "M2,WO-1,\"P,1\",\"20 - Drill\", 03/04/24 09:23 AM ,  03/04/24 09:40 AM ,1.00"}));
    records(path("resources.csv"));

    // A resource whose build fails is left out; the rest is written.
    f.resource(m1).TaskJob[3] = 9;
    ASSERT_TRUE(SaveResourceSchedules(s, path("resources.csv")));
    EXPECT_EQ(lines(path("resources.csv")).size(), 2);

    // A schedule without any task: the header alone.
    for (int r : {m1, m2})
        f.resource(r).TaskJob[0] = 0;
    ASSERT_TRUE(SaveResourceSchedules(s, path("resources.csv")));
    EXPECT_EQ(lines(path("resources.csv")).size(), 1);
    // Neither a skipped resource nor a header-only file shows a message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScheduleCsvTest, ResourceSchedulesLeaveTheListedResourceAsItWas)
{
    // The resource schedule window shows M1's merged rows; the file lists every resource.
    ASSERT_TRUE(ListResourceSchedule(s, m1, s.ScheduleStart, s.atSeconds(s.Makespan), true));
    const int rows = s.ResourceScheduleWorkTable.rowCount();
    ASSERT_EQ(rows, 4);
    // The file still lists five rows: M1's four and M2's one.
    ASSERT_TRUE(SaveResourceSchedules(s, path("resources.csv")));
    EXPECT_EQ(lines(path("resources.csv")).size(), 6);
    // The window's work table and its shown table keep their rows and texts after the file is
    // written.
    ASSERT_EQ(s.ResourceScheduleWorkTable.rowCount(), rows);
    EXPECT_EQ(s.ResourceScheduleWorkTable.text(1, ResourceScheduleColumn::Operation),
              QStringLiteral("10 - Cut"));
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 5);
}

TEST_F(ScheduleCsvTest, GroupSchedulesBuildTheTableAndFilterByGroup)
{
    f.resource(m1).InGroupSchedule = TruthTrue;
    f.resource(m2).InGroupSchedule = TruthTrue;
    // The group table is empty here, so the writer builds it; an empty group name writes every
    // group.
    ASSERT_TRUE(SaveGroupSchedules(s, path("groups.csv"), QString()));
    const QStringList all = lines(path("groups.csv"));
    // The header plus four rows.
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0],
              QStringLiteral("Group ID, Job ID, Operation,  Start Time, Finish Time, Hours Scheduled, "
                             "Initial Duration, Resources, Due Date"));
    // The group row starts at the batch, 601 → 08:10, not at the setup; the operation text carries
    // the task number twice, and the due date ends the line.
    EXPECT_EQ(all[1],
              QStringLiteral("M1,WO-1,\"10 - 10 - Cut\", 03/04/24 08:10 AM , 03/04/24 08:29 AM ,1.50,5.00,"
                             "\"M1\", 03/05/24 08:00 AM "));
    // WO-2's zero setup quantity empties its Initial Duration field, and its due 0 shows as the
    // start, 08:00.
    EXPECT_EQ(all[2],
              QStringLiteral("M1,WO-2,\"10 - 10 - Saw\", 03/04/24 08:30 AM , 03/04/24 08:49 AM ,20.00,,"
                             "\"M1\", 03/04/24 08:00 AM "));
    records(path("groups.csv"));

    ASSERT_TRUE(SaveGroupSchedules(s, path("M2-Schedule.csv"), QStringLiteral("M2")));
    const QStringList m2Lines = lines(path("M2-Schedule.csv"));
    ASSERT_EQ(m2Lines.size(), 2);
    EXPECT_TRUE(m2Lines[1].startsWith(QStringLiteral("M2,WO-1,\"20 - 20 - Drill\",")));
    // Group names match exactly: m2 selects nothing, which leaves the header alone.
    ASSERT_TRUE(SaveGroupSchedules(s, path("none.csv"), QStringLiteral("m2"))); // exact match only
    EXPECT_EQ(lines(path("none.csv")).size(), 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScheduleCsvTest, AFailingWriterShowsItsMessageAndLeavesTheOldFile)
{
    // Old contents that none of the failing saves below may touch.
    writeFile(QStringLiteral("old.csv"), "old contents\r\n");
    // Two rows of five columns replace the utilization table, so the summary writer fails.
    s.UtilizationTable = GridTable(2, 5); // a table without the hour columns
    EXPECT_FALSE(SaveResourceSummary(s, path("old.csv")));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Saving resource summary NOT successful"));

    f.resource(m1).InGroupSchedule = TruthTrue;
    // Builds the group table, so the next save reads the changed row instead of rebuilding the
    // table.
    ASSERT_TRUE(SaveGroupSchedules(s, path("groups.csv"), QString()));
    s.GroupScheduleTable.setValue(1, GroupScheduleColumn::Job, 42); // a job index that no record has
    EXPECT_FALSE(SaveGroupSchedules(s, path("old.csv"), QString()));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Saving group schedules NOT successful"));

    // OpList[0] now counts more operations than WO-1 has, so the order file fails.
    f.job(a).OpList[0] = 7; // more operations than the job holds
    EXPECT_FALSE(SaveProjectSchedules(s, path("old.csv")));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Saving project schedules NOT successful"));

    s.JobSummaryTable = GridTable(1, 10);
    EXPECT_FALSE(SaveProjectSummary(s, path("old.csv")));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Saving job summary NOT successful"));
    // Four failed saves leave the old file byte for byte.
    EXPECT_EQ(fileBytes(QStringLiteral("old.csv")), QByteArray("old contents\r\n"));

    // A file that cannot be created: the system's reason follows.
    EXPECT_FALSE(SaveResourceSchedules(s, path("no/such/folder.csv")));
    // The message adds ": " and the system's reason, so it is longer than the prefix alone.
    EXPECT_TRUE(ui.lastMessage().startsWith(QStringLiteral("Saving resource schedules NOT successful: ")))
        << ui.lastMessage().toStdString();
    EXPECT_GT(ui.lastMessage().size(), QStringLiteral("Saving resource schedules NOT successful: ").size());
    // Five messages: four failing writers and the missing folder; the successful group save showed
    // none.
    EXPECT_EQ(ui.messages.size(), 5u);
}

TEST_F(ScheduleCsvTest, ResourceSummaryFollowsTheTablesOrder)
{
    s.UtilizationTable = GridTable(2, UtilizationColumn::Count);
    // The table is filled with the higher ID first, M2 before M1.
    const QStringList rows[2] = {{"2", "2", "0", "M2", "Press, big", "1.00", "8.00", "12.50"},
                                 {"1", "1", "0", "M1", "Lathe", "2.00", "8.00", "25.00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < UtilizationColumn::Count; ++c)
            s.UtilizationTable.setValue(r, c, rows[r][c]);
    ASSERT_TRUE(SaveResourceSummary(s, path("res.csv")));
    // Lines keep the table's order; the leading 2, 2, 0 of each row reach no field, and the name
    // with a comma is quoted.
    EXPECT_EQ(lines(path("res.csv")),
              (QStringList{"Resource ID, Resource Name,  Sched. Hours, Avail. Hours, Util. %",
                           "M2,\"Press, big\",1.00,8.00,12.50", "M1,\"Lathe\",2.00,8.00,25.00"}));
}

// The Save command's file names and folder.
TEST_F(ScheduleCsvTest, SaveWritesTheSummaryAndTheChosenFilesIntoItsFolder)
{
    listWholeSchedule();
    QString folder = QStringLiteral("stale");
    // Spaces around the name are trimmed and its odd-cased extension kept. The summary takes this
    // name, and the other four files take fixed names beside it.
    ASSERT_TRUE(SaveOutputInMultipleCSVfiles(s, QStringLiteral("  ") + path("Plan.CsV") + QStringLiteral(" "),
                                             ScheduleCsvChoice{}, &folder));
    // The folder out parameter is overwritten with the folder actually used.
    EXPECT_EQ(folder, dir.path());
    const QStringList written = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, (QStringList{"GroupSchedules.csv", "OrderSchedules.csv", "Plan.CsV",
                                    "ResourceSchedules.csv", "ResourceSummary.csv"}));
    EXPECT_TRUE(ui.messages.empty());

    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // With all four choices off, only the summary is written; a name that does not end in .csv
    // gets .csv appended.
    ASSERT_TRUE(SaveOutputInMultipleCSVfiles(s, path("sub/plan.txt"),
                                             ScheduleCsvChoice{false, false, false, false}, &folder));
    EXPECT_EQ(folder, path("sub"));
    EXPECT_EQ(QDir(path("sub")).entryList(QDir::Files), QStringList{"plan.txt.csv"});
}

TEST_F(ScheduleCsvTest, SaveRefusesNamesWithoutAFile)
{
    QString folder = QStringLiteral("stale");
    // A blank name is refused and the folder out parameter is cleared.
    EXPECT_FALSE(SaveOutputInMultipleCSVfiles(s, QStringLiteral("   "), ScheduleCsvChoice{}, &folder));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Saving cancelled due to file issue"));
    EXPECT_EQ(folder, QString());
    // A bare name with no folder is refused with a different message, and nothing is created in
    // the working folder.
    EXPECT_FALSE(SaveOutputInMultipleCSVfiles(s, QStringLiteral("plan.csv"), ScheduleCsvChoice{}, &folder));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Saving NOT successful"));
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_FALSE(QFile::exists(QStringLiteral("plan.csv")));
}

// The five files of a Save, with the writer's message for each.
const std::pair<const char*, const char*> SavedFiles[] = {
    {"OrderScheduleSummary.csv", "Saving job summary NOT successful"},
    {"ResourceSummary.csv", "Saving resource summary NOT successful"},
    {"OrderSchedules.csv", "Saving project schedules NOT successful"},
    {"ResourceSchedules.csv", "Saving resource schedules NOT successful"},
    {"GroupSchedules.csv", "Saving group schedules NOT successful"},
};

// A Save that cannot write every file whole replaces none of them: the folder keeps the
// files of one schedule. Each file that did not fit says why; the later files are still
// tried, so that every failure is named.
TEST_F(ScheduleCsvTest, ASaveThatCannotWriteEveryFileLeavesEveryOldFile)
{
    listWholeSchedule();
    f.resource(m1).InGroupSchedule = TruthTrue;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sizes")));
    // A first Save into a separate folder measures each file's full size for this schedule, under
    // the same five names.
    ASSERT_TRUE(SaveOutputInMultipleCSVfiles(s, path("sizes/OrderScheduleSummary.csv"), ScheduleCsvChoice{}));
    std::map<QString, qint64> sizes;
    for (const auto& [name, failure] : SavedFiles)
        sizes[QLatin1String(name)] = QFileInfo(path(QStringLiteral("sizes/") + QLatin1String(name))).size();
    // Old files whose bytes every failing save must leave in place.
    for (const auto& [name, failure] : SavedFiles)
        writeFile(QLatin1String(name), QByteArray("old ") + name + "\r\n");

    // The disk fills just before each file's last byte in turn: that file and every
    // larger one fail.
    for (const auto& [limited, unused] : SavedFiles) {
        // With file sizes of 300 and 500 bytes, a limit of 299 fails both files, and one of 499
        // fails only the 500-byte file.
        const qint64 limit = sizes[QLatin1String(limited)] - 1;
        ui.messages.clear();
        {
            // The limit lasts only for this block, so the checks below and the next round run
            // without it.
            FileSizeLimit disk(limit);
            EXPECT_FALSE(
                SaveOutputInMultipleCSVfiles(s, path("OrderScheduleSummary.csv"), ScheduleCsvChoice{}))
                << limited;
        }
        QStringList expected;
        for (const auto& [name, failure] : SavedFiles)
            if (sizes[QLatin1String(name)] > limit)
                expected << QLatin1String(failure) + QStringLiteral(": ") + FileSizeLimit::reason();
        EXPECT_EQ(ui.messageTexts(), expected) << limited;
        for (const auto& [name, failure] : SavedFiles)
            EXPECT_EQ(fileBytes(QLatin1String(name)), QByteArray("old ") + name + "\r\n") << limited;
        // The five old files remain and no temporary; the sizes folder is not a file, so it is not
        // counted.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5) << limited; // no temporary left
        // Busy state and progress are closed even after a failure.
        EXPECT_EQ(ui.busyDepth, 0);
        EXPECT_FALSE(ui.progressShown);
    }

    // With room again, all five are replaced.
    ui.messages.clear();
    ASSERT_TRUE(SaveOutputInMultipleCSVfiles(s, path("OrderScheduleSummary.csv"), ScheduleCsvChoice{}));
    EXPECT_TRUE(ui.messages.empty());
    for (const auto& [name, failure] : SavedFiles)
        EXPECT_EQ(fileBytes(QLatin1String(name)).size(), sizes[QLatin1String(name)]) << name;
    // Progress reached 100 for the resource schedules file.
    EXPECT_TRUE(ui.progress.contains(QStringLiteral("ResourceSchedules.csv 100")));
}

TEST_F(ScheduleCsvTest, AFileThatCannotBeReplacedLeavesEveryOldFile)
{
    listWholeSchedule();
    for (const auto& [name, failure] : SavedFiles)
        writeFile(QLatin1String(name), QByteArray("old ") + name + "\r\n");
    ASSERT_TRUE(QFile::remove(path("ResourceSummary.csv")));
    // A folder with the file's name cannot be overwritten by a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ResourceSummary.csv"))); // cannot be replaced
    EXPECT_FALSE(SaveOutputInMultipleCSVfiles(s, path("OrderScheduleSummary.csv"), ScheduleCsvChoice{}));
    // Only that file fails, with the system's reason, and the other four old files stay.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.lastMessage().startsWith(QStringLiteral("Saving resource summary NOT successful: ")))
        << ui.lastMessage().toStdString();
    EXPECT_GT(ui.lastMessage().size(), QStringLiteral("Saving resource summary NOT successful: ").size());
    for (const char* name :
         {"OrderScheduleSummary.csv", "OrderSchedules.csv", "ResourceSchedules.csv", "GroupSchedules.csv"})
        EXPECT_EQ(fileBytes(QLatin1String(name)), QByteArray("old ") + name + "\r\n") << name;
    // Four files: the directory is not counted, and no temporary remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4); // no temporary left
    EXPECT_EQ(ui.busyDepth, 0);
}

// A Save into a folder whose files cannot be made names, after each writer's words, the
// file that failed and the system's reason, as the message of a file that may not be
// written does; nothing is written.
TEST_F(ScheduleCsvTest, AFileThatCannotBeMadeIsNamedInItsMessage)
{
    listWholeSchedule();
    struct Case
    {
        const char* name;
        const char* folder;
        bool readOnly;
    };
    for (const Case& c : {Case{"AFolderThatIsNotThere", "missing", false},
                          Case{"AFolderThatMayNotBeWritten", "closed", true}}) {
        const QString folder = path(QLatin1String(c.folder));
        if (c.readOnly) {
            ASSERT_TRUE(QDir().mkpath(folder));
            // Read and enter only, no write.
            ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            // If a probe file can still be written, permissions are not enforced, so this case is
            // skipped.
            if (QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
                continue; // the superuser writes anyway
        }
        ui.messages.clear();
        EXPECT_FALSE(SaveOutputInMultipleCSVfiles(s, folder + QStringLiteral("/OrderScheduleSummary.csv"),
                                                  ScheduleCsvChoice{}))
            << c.name;
        // Every writer is tried and fails, with one message each, in the order of SavedFiles.
        ASSERT_EQ(ui.messages.size(), std::size(SavedFiles)) << c.name;
        for (std::size_t k = 0; k < std::size(SavedFiles); ++k) {
            // Each message is the writer's words, ": Cannot write ", the file's full path, ": "
            // and a nonempty reason.
            const QString named = QLatin1String(SavedFiles[k].second) + QStringLiteral(": Cannot write ") +
                                  QDir(folder).filePath(QLatin1String(SavedFiles[k].first)) +
                                  QStringLiteral(": ");
            EXPECT_TRUE(ui.messages[k].text.startsWith(named))
                << c.name << ": " << ui.messages[k].text.toStdString();
            EXPECT_GT(ui.messages[k].text.size(), named.size()) << c.name;
        }
        // Gives write permission back so the folder can be listed and the temporary directory
        // removed; for the missing folder this does nothing.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

// A Save writes its five files and keeps every other file of the folder, whatever its
// name: a planner's copies of the files beside them, named after them with a dot and six
// letters as a Save's own temporaries are, outlive Save after Save byte for byte.
TEST_F(ScheduleCsvTest, APlannersCopiesOfTheFilesOutliveEverySave)
{
    listWholeSchedule();
    ASSERT_TRUE(SaveOutputInMultipleCSVfiles(s, path("Plan.csv"), ScheduleCsvChoice{}));
    // Copies named after the Save's files: some differ from them only in the case of the suffix or
    // of the name, and one has the form of a Save's own temporary.
    const std::pair<const char*, const char*> copies[] = {
        {"OrderSchedules.csv.backup", "OrderSchedules.csv"},
        {"OrderSchedules.csv.friday", "OrderSchedules.csv"},
        {"ResourceSummary.csv.Monday", "ResourceSummary.csv"},
        {"orderschedules.csv.BACKUP", "OrderSchedules.csv"},
        {"Plan.csv.Before", "Plan.csv"},
        {"GroupSchedules.csv.AQYgvM", "GroupSchedules.csv"},
    };
    std::map<QString, QByteArray> kept;
    for (const auto& [copy, of] : copies) {
        ASSERT_TRUE(QFile::copy(path(QLatin1String(of)), path(QLatin1String(copy)))) << copy;
        kept[QLatin1String(copy)] = fileBytes(QLatin1String(copy));
    }
    // Two more Saves into the same folder.
    for (int save = 1; save <= 2; ++save)
        ASSERT_TRUE(SaveOutputInMultipleCSVfiles(s, path("Plan.csv"), ScheduleCsvChoice{})) << save;
    EXPECT_TRUE(ui.messages.empty());
    // Each copy keeps its bytes.
    for (const auto& [copy, bytes] : kept)
        EXPECT_EQ(fileBytes(copy), bytes) << copy.toStdString();
    QStringList expected{"GroupSchedules.csv", "OrderSchedules.csv", "Plan.csv", "ResourceSchedules.csv",
                         "ResourceSummary.csv"};
    for (const auto& [copy, bytes] : kept)
        expected << copy;
    expected.sort();
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    // Joined as strings so a failure shows both whole listings: the five Save files and the six
    // copies, nothing else.
    EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

} // namespace
