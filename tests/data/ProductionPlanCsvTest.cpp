// The production plan files written from a per-day plan built in code and read back
// with the project's CSV reader.
#include "support/ReportSchedule.h"

#include "data/CsvReader.h"
#include "data/ProductionPlanCsv.h"
#include "measures/ProductionPlanArray.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <cmath>

namespace {

// Fixture for the per-day plan writers. SetUp empties the run's plan table, sets three days and
// the quantities of both work orders, and fills DayEnds. plan() appends rows to that table.
// lines() and records() read a written file back, either as raw lines or as parsed CSV records.
class ProductionPlanCsv : public ReportSchedule
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the jobs, resources and start it builds exist before
        // their quantities and day ends are set.
        ReportSchedule::SetUp();
        // Zero rows with every plan column, so each test starts from an empty plan.
        s.ProductionPlanTable.redim(0, ProductionPlanColumn::Count, false);
        s.DayCount = 3;
        f.job(wo1).QtyUnits = 12;
        f.job(wo2).QtyUnits = 50;
        // Day 1 ends at the first midnight, 16 hours after the 08:00 start.
        s.DayEnds.assign(11, 0);
        // Index 0 stays 0, and day k ends at 57600 + (k - 1) * 86400 seconds. That gives 57600,
        // 144000 and 230400 for days 1 to 3, with ten days filled in all, more than DayCount's
        // three.
        for (int k = 1; k <= 10; ++k)
            s.DayEnds[size_t(k)] = 57600 + std::int64_t(k - 1) * 86400;
    }
    // A recorded row: `units` of the job's operation finished on the resource on `day`.
    void plan(int job, int op, int resource, int day, int units)
    {
        DailyPlanRow row;
        row.Job = job;
        row.Op = op;
        row.Resource = resource;
        row.Day = day;
        row.Units = units;
        // Day 3 gives 2 * SecondsPerDay, the midnight that starts the third day.
        row.Finish = std::int64_t(day - 1) * SecondsPerDay; // dated on the day, counted from midnight
        // The date base is the schedule start rounded down to a whole day, and Finish counts from
        // it.
        s.ProductionPlanTable.setDateBase(std::floor(s.ScheduleStart), false);
        s.ProductionPlanTable.append(row);
    }
    QStringList lines(const char* name) const
    {
        QString text = QString::fromUtf8(read(QLatin1String(name)));
        // Every line, the last one too, must end in CRLF. Chopping the final CRLF before splitting
        // keeps split from adding an empty last entry.
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
    std::vector<QStringList> records(const char* name) const
    {
        // Parsed with the project's CSV reader, so a quoted field holding commas or quotes comes
        // back as one field.
        return parseCsvRecords(QString::fromUtf8(read(QLatin1String(name))));
    }
    void writeEarlierFiles()
    {
        // Writes "earlier" into both plan files, so a test can tell whether a failed write left
        // them untouched.
        for (const char* name : {"ProdPlanPivot.csv", "ProdPlanNormal.csv"}) {
            QFile old(file(QLatin1String(name)));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
    }
};

TEST_F(ProductionPlanCsv, PivotHasAColumnPerDayAndALinePerGroupOfRows)
{
    // Both rows of wo1 operation 1 on r1 share one line. Once setGroupTotals has run, its yield is
    // 10 = 4 + 6.
    plan(wo1, 1, r1, 1, 4);
    plan(wo1, 1, r1, 3, 6);
    plan(wo1, 1, r2, 2, 5); // differs only in the resource: a line of its own
    plan(wo2, 1, r2, 2, 7);
    s.ProductionPlanTable.setGroupTotals();
    ASSERT_TRUE(CreateCSVReportPivot(s));
    // Job qty comes from the fixture (12 and 50), and operation 1 shows as Task # 10. An empty day
    // field is a day without units.
    EXPECT_EQ(
        lines("ProdPlanPivot.csv"),
        (QStringList{"JobID,Part #,Task #, Task Name,Res. ID, Job Qty, Yield from Res.,03/04/24,03/05/24,"
                     "03/06/24,",
                     "\"WO-1\",\"P-1\",10,\"10 - Drill\",R1,12,10,4,,6,",
                     "\"WO-1\",\"P-1\",10,\"10 - Drill\",R2,12,5,,5,,",
                     "\"WO-2\",\"P-2\",10,\"10 - Cut\",R2,50,7,,7,,"}));
    // Every line, the header too, has 7 + DayCount fields and ends with a comma.
    for (const QStringList& record : records("ProdPlanPivot.csv"))
        EXPECT_EQ(record.size(), 7 + s.DayCount + 1) << record.join(u'|').toStdString();
}

TEST_F(ProductionPlanCsv, NormalListsAnEntryOfUnitsAndDatePerDay)
{
    plan(wo1, 1, r1, 1, 4);
    plan(wo1, 1, r1, 3, 6);
    plan(wo1, 2, r1, 3, 1); // the next operation on the same resource starts a line
    s.ProductionPlanTable.setGroupTotals();
    ASSERT_TRUE(CreateCSVReportNormalized(s));
    // Each plan entry is "units; date", one per recorded day. So WO-1's first line lists 4 on
    // 03/04/24 and 6 on 03/06/24, with the same yield of 10 as the pivot.
    EXPECT_EQ(lines("ProdPlanNormal.csv"),
              (QStringList{"Job ID,Part #,Task #,Task Desc,Res. ID,Tot Qty,Yield from Res.,Plan",
                           "\"WO-1\",\"P-1\",10,\"10 - Drill\",R1,12,10,4; 03/04/24,6; 03/06/24",
                           "\"WO-1\",\"P-1\",20,\"20 - Mill\",R1,12,1,1; 03/06/24"}));
}

TEST_F(ProductionPlanCsv, ASingleRowGivesOneLineInEachLayout)
{
    // One row on day 2 of three gives, after the six leading fields: yield 0, an empty day 1, 7 on
    // day 2, an empty day 3 and the empty field after the trailing comma.
    plan(wo2, 1, r2, 2, 7);
    ASSERT_TRUE(CreateCSVReportPivot(s));
    ASSERT_TRUE(CreateCSVReportNormalized(s));
    // Without run totals the seventh field is 0.
    EXPECT_EQ(lines("ProdPlanPivot.csv").mid(1),
              QStringList{"\"WO-2\",\"P-2\",10,\"10 - Cut\",R2,50,0,,7,,"});
    EXPECT_EQ(lines("ProdPlanNormal.csv").mid(1),
              QStringList{"\"WO-2\",\"P-2\",10,\"10 - Cut\",R2,50,0,7; 03/05/24"});
}

TEST_F(ProductionPlanCsv, TextsWithQuotesAndCommasParseBack)
{
    // A job ID holding quotes and a comma, and a resource ID holding a comma, must be quoted on
    // writing and come back whole.
    f.job(wo1).JobID = QStringLiteral("WO \"1\", A");
    f.resource(r1).ResID = QStringLiteral("R1,B");
    plan(wo1, 1, r1, 1, 4);
    ASSERT_TRUE(CreateCSVReportPivot(s));
    ASSERT_TRUE(CreateCSVReportNormalized(s));
    for (const char* name : {"ProdPlanPivot.csv", "ProdPlanNormal.csv"}) {
        const auto back = records(name);
        // A header plus one data line. In both layouts field 0 is the job ID and field 4 the
        // resource ID.
        ASSERT_EQ(back.size(), 2u) << name;
        EXPECT_EQ(back[1].value(0), QStringLiteral("WO \"1\", A")) << name;
        EXPECT_EQ(back[1].value(4), QStringLiteral("R1,B")) << name;
    }
}

TEST_F(ProductionPlanCsv, PivotComputesTheDayCountWhenItIsZero)
{
    // With DayCount 0 the pivot writer sets DayCount itself, and the header width follows the new
    // value.
    s.DayCount = 0;
    plan(wo1, 1, r1, 1, 4);
    ASSERT_TRUE(CreateCSVReportPivot(s));
    EXPECT_GE(s.DayCount, 1);
    EXPECT_EQ(records("ProdPlanPivot.csv")[0].size(), 7 + s.DayCount + 1);
}

TEST_F(ProductionPlanCsv, ARowThatNamesNothingFailsAndKeepsTheEarlierFiles)
{
    struct Case
    {
        const char* what;
        int job, op, resource, day;
        bool normalFails; // the normal layout does not read the day number
    };
    // Day 0, and day 4 past DayCount 3, break only the pivot, whose day columns need a day in
    // 1..DayCount. An unknown job, operation or resource, or resource 0, breaks both layouts.
    const Case cases[] = {
        {"day 0", wo1, 1, r1, 0, false},          {"day after the last", wo1, 1, r1, 4, false},
        {"no such job", 9, 1, r1, 1, true},       {"no such operation", wo1, 3, r1, 1, true},
        {"no such resource", wo1, 1, 7, 1, true}, {"resource 0", wo1, 1, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh "earlier" files, because a case whose normal layout succeeds
        // overwrites ProdPlanNormal.csv.
        writeEarlierFiles();
        s.ProductionPlanTable.redim(0, ProductionPlanColumn::Count, false);
        // A valid row comes before the bad one, so a single bad row fails the whole file.
        plan(wo2, 1, r2, 2, 7);
        plan(c.job, c.op, c.resource, c.day, 3);
        EXPECT_FALSE(CreateCSVReportPivot(s));
        EXPECT_EQ(read(QStringLiteral("ProdPlanPivot.csv")), QByteArray("earlier"));
        EXPECT_EQ(CreateCSVReportNormalized(s), !c.normalFails);
        // Only a failing normal write keeps the earlier bytes; a successful one has replaced them.
        if (c.normalFails) {
            EXPECT_EQ(read(QStringLiteral("ProdPlanNormal.csv")), QByteArray("earlier"));
        }
    }
}

TEST_F(ProductionPlanCsv, TheCommandWritesTheChosenLayout)
{
    struct Case
    {
        bool pivot;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {true, "ProdPlanPivot.csv", "Open the file 'ProdPlanPivot.csv' for production plan."},
        {false, "ProdPlanNormal.csv", "Open the file 'ProdPlanNormal.csv' for production plan."}};
    // One plan row, so each written file holds a header and one line.
    plan(wo1, 1, r1, 1, 4);
    for (const Case& c : cases) {
        ui.messages.clear();
        // The flag picks the layout: true writes the pivot, false the normal list. Each call gives
        // exactly one message, naming its file.
        SaveProductionPlan(s, c.pivot);
        EXPECT_EQ(ui.messageTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(lines(c.file).size(), 2);
        // Every busy state the command enters is left again, so the depth is back at 0.
        EXPECT_EQ(ui.busyDepth, 0);
    }
}

TEST_F(ProductionPlanCsv, TheCommandReportsAMissingPlanAndAFailedWriter)
{
    writeEarlierFiles();
    // With an empty plan table neither layout is written, and each call reports that no plan is
    // available.
    SaveProductionPlan(s, true);
    SaveProductionPlan(s, false);
    EXPECT_EQ(ui.messageTexts(),
              (QStringList{"Production plan NOT available", "Production plan NOT available"}));
    EXPECT_EQ(read(QStringLiteral("ProdPlanPivot.csv")), QByteArray("earlier"));
    EXPECT_EQ(read(QStringLiteral("ProdPlanNormal.csv")), QByteArray("earlier"));

    // A writer that fails says why: a file that cannot be made names itself, a full disk
    // gives the system's reason, and the earlier file stays.
    plan(wo1, 1, r1, 1, 4);
    ui.messages.clear();
    {
        // The size limit lasts only until the block ends, so the later write runs without it.
        FileSizeLimit disk(0);
        SaveProductionPlan(s, true);
    }
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error in saving production plan in csv file: ") +
                                             FileSizeLimit::reason()});
    EXPECT_EQ(read(QStringLiteral("ProdPlanPivot.csv")), QByteArray("earlier"));
    ui.messages.clear();
    const QString missing = file(QStringLiteral("missing"));
    // Pointing the program folder at a folder that does not exist makes the normal file impossible
    // to create.
    s.setProgramFolder(missing);
    SaveProductionPlan(s, false);
    ASSERT_EQ(ui.messages.size(), 1u);
    const QString named = QStringLiteral("Error in saving production plan in csv file: Cannot write ") +
                          missing + QStringLiteral("/ProdPlanNormal.csv: ");
    EXPECT_TRUE(ui.lastMessage().startsWith(named)) << ui.lastMessage().toStdString();
    // After the file name comes the system's reason, so the message is longer than the named
    // prefix.
    EXPECT_GT(ui.lastMessage().size(), named.size());
    // The Excel reports also fail while the program folder is missing.
    EXPECT_FALSE(CreateExcelReports(s));
}

// Uses the same set-up, but fills the operations' PlanShares instead of the run's per-day table.
// It reads the rows of ProductionPlanDayTable back as texts.
class ProductionPlanArray : public ProductionPlanCsv
{
protected:
    void share(int job, int op, int resource, int day, int qty)
    {
        OperationRecord& o = f.op(job, op);
        o.PlanShares.push_back(PlanShareRecord{resource, day, qty});
        // PlanShareCount is kept at the index of the last share, that is the share count minus
        // one.
        o.PlanShareCount = int(o.PlanShares.size()) - 1;
    }
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        // Every column of the row, the day columns included, as the table shows them.
        for (int c = 0; c < s.ProductionPlanDayTable.columnCount(); ++c)
            texts << s.ProductionPlanDayTable.text(row, c);
        return texts;
    }
};

TEST_F(ProductionPlanArray, WithoutSharesTheTableHasNoRows)
{
    ASSERT_TRUE(BuildProductionPlanArray(s));
    EXPECT_EQ(s.ProductionPlanDayTable.rowCount(), 0);
    // Even with no rows, the table has the fixed columns plus one per day, as
    // ProductionPlanDayColumn::count gives for DayCount.
    EXPECT_EQ(s.ProductionPlanDayTable.columnCount(), ProductionPlanDayColumn::count(s.DayCount));
    // The build time in seconds.
    ASSERT_EQ(ui.messageTexts().size(), 1);
    bool number = false;
    // The single message must parse as a number.
    ui.messageTexts()[0].toDouble(&number);
    EXPECT_TRUE(number) << ui.messageTexts()[0].toStdString();
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(ProductionPlanArray, ConsecutiveSharesOnOneResourceMakeOneRow)
{
    s.Makespan = 86400; // into the next calendar day: two days
    share(wo1, 1, r1, 1, 4);
    share(wo1, 1, r1, 1, 2); // the same day: the day holds both
    share(wo1, 1, r1, 2, 3);
    share(wo1, 2, r1, 2, 1); // the next operation starts a row
    share(wo2, 1, r2, 1, 5);
    ASSERT_TRUE(BuildProductionPlanArray(s));
    ASSERT_EQ(s.DayCount, 2);
    // Five shares become three rows, because the three shares of WO-1 operation 1 on r1 merge into
    // one.
    ASSERT_EQ(s.ProductionPlanDayTable.rowCount(), 3) << "rows of merged shares are removed";
    // Total 9 = 4 + 2 + 3. Day 1 holds 6 = 4 + 2 and day 2 holds 3.
    EXPECT_EQ(rowTexts(0), (QStringList{"1", "1", "1", "1", "WO-1", "P-1", "10", "10 - Drill", "R1", "12",
                                        "9", "6", "3"}));
    // An operation recorded only on day 2 leaves the day 1 field empty.
    EXPECT_EQ(rowTexts(1),
              (QStringList{"2", "1", "2", "1", "WO-1", "P-1", "20", "20 - Mill", "R1", "12", "1", "", "1"}));
    EXPECT_EQ(rowTexts(2),
              (QStringList{"3", "2", "1", "2", "WO-2", "P-2", "10", "10 - Cut", "R2", "50", "5", "5", ""}));
    // The run's per-day table is not touched.
    EXPECT_TRUE(s.ProductionPlanTable.isEmpty());

    // The older writer reads the day table. It writes texts unquoted, heads the resource column Mc
    // ID, and ends each line with a comma.
    ASSERT_TRUE(CreateCSVReport_OLD(s));
    EXPECT_EQ(
        lines("ProdPlan.csv"),
        (QStringList{"JobID,Part #,Task #, Task Name,Mc ID, Total Qty, Qty from Res.,03/04/24,03/05/24,",
                     "WO-1,P-1,10,10 - Drill,R1,12,9,6,3,", "WO-1,P-1,20,20 - Mill,R1,12,1,,1,",
                     "WO-2,P-2,10,10 - Cut,R2,50,5,5,,"}));
}

TEST_F(ProductionPlanArray, ASharePointingNowhereFailsAndKeepsTheTable)
{
    share(wo1, 1, r1, 1, 4);
    ASSERT_TRUE(BuildProductionPlanArray(s));
    const GridTable before = s.ProductionPlanDayTable;
    // Resources 7 and 0 name no resource; days 0 and 99 fall outside 1..DayCount.
    const std::pair<int, int> bad[] = {{7, 1}, {0, 1}, {r1, 0}, {r1, 99}}; // resource, day
    for (const auto& [resource, day] : bad) {
        ui.messages.clear();
        share(wo2, 1, resource, day, 1);
        // The build fails with one message and keeps the table of the earlier build: one row whose
        // total is still 4.
        EXPECT_FALSE(BuildProductionPlanArray(s));
        EXPECT_EQ(ui.messageTexts(), QStringList{"Error in production plan array"});
        EXPECT_EQ(s.ProductionPlanDayTable.rowCount(), before.rowCount());
        EXPECT_EQ(s.ProductionPlanDayTable.text(0, ProductionPlanDayColumn::Total), QStringLiteral("4"));
        // After the failed build the older CSV writer also fails, and it creates no file.
        EXPECT_FALSE(CreateCSVReport_OLD(s));
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("ProdPlan.csv"))));
        // Removing the bad share lets the next case start again from the single good share.
        f.op(wo2, 1).PlanShares.pop_back();
        f.op(wo2, 1).PlanShareCount = 0;
    }
}

} // namespace
