// The reports over a schedule made by the Schedule command on the small shop.
#include "commands/OpenInputCommand.h"
#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "data/CsvReader.h"
#include "data/ProductionPlanCsv.h"
#include "data/ReportSheets.h"
#include "data/TextScheduleReports.h"
#include "data/Workbook.h"
#include "data/WorkbookWriter.h"
#include "support/FakeUi.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Loads the small shop from a temporary database, points the program folder at a temporary
// directory so the reports are written there, and makes one schedule. The UI is attached first so
// that load and run messages are caught, and the start time is set before the input is opened,
// which reads it.
class ReportsAfterSchedule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ui.attachTo(s);
        s.StartTimeText = SmallShopStart;
        fillSmallShop(db);
        ASSERT_TRUE(db.openIn(s));
        ASSERT_TRUE(OpenInputFile(s)) << ui.messageTexts().join(u'|').toStdString();
        s.setProgramFolder(folder.path());
        // A stale task type is left before the run; the first test expects the run to reset the
        // list to one empty entry.
        s.TaskTypes << QStringLiteral("left from before");
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    }
    // Every report file is looked up inside the temporary folder the fixture set as the program
    // folder.
    QString path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)); }

    TempDatabase db;
    ProgramState s;
    FakeUi ui;
    // QTemporaryDir deletes the folder and the reports in it when the fixture is destroyed.
    QTemporaryDir folder;
};

// Schedule.out is expected to hold just the header of the first job in display order, followed by
// a blank line: two CRLFs in all.
TEST_F(ReportsAfterSchedule, ScheduleOutHoldsOnlyTheFirstJobsHeader)
{
    EXPECT_EQ(s.TaskTypes, QStringList{QString()});
    ASSERT_TRUE(WriteScheduleOutFile(s));
    QFile file(path("Schedule.out"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // JobDisplayOrder is read from index 1: the first displayed job sits there.
    const QString first = s.JobRecords[size_t(s.JobDisplayOrder[1])].JobID;
    EXPECT_TRUE(text.startsWith(QByteArray("Job: ") + first.toUtf8() + "  ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" \r\n\r\n")) << text.toStdString();
    EXPECT_EQ(text.count("\r\n"), 2);
}

// The writer lives in its own block, so it is closed and gone before the same file is opened for
// reading.
TEST_F(ReportsAfterSchedule, TheMachineSheetsHoldOnlyTheirHeadings)
{
    {
        WorkbookWriter writer(path("report.xlsx"));
        ASSERT_TRUE(WriteReportSheets(s, ReportWindow{}, writer));
        ASSERT_TRUE(writer.close());
    }
    Workbook book;
    ASSERT_TRUE(book.open(path("report.xlsx"))) << book.error().toStdString();
    const auto machines = book.sheet(QStringLiteral("Mc_Schedule"));
    const auto util = book.sheet(QStringLiteral("Mc_Util"));
    ASSERT_TRUE(machines && util);
    // Heading rows only: two on the machine schedule sheet and three on the utilization sheet,
    // with no rows below them.
    EXPECT_EQ(machines->usedRange().lastRow, 2);
    EXPECT_EQ(util->usedRange().lastRow, 3);
    // None of the seven utilization columns has a width set.
    for (int c = 1; c <= 7; ++c)
        EXPECT_FALSE(util->columnWidth(c)) << c;
    // The workers are listed whether chosen or not.
    const auto workers = book.sheet(QStringLiteral("Worker_Util"));
    ASSERT_TRUE(workers);
    // The three heading rows plus one row per resource.
    EXPECT_EQ(workers->usedRange().lastRow, 3 + s.ResourceCount);
}

// The counting loop takes a plan line to be each run of consecutive rows with the same job,
// operation and resource, so it relies on those rows being grouped together.
TEST_F(ReportsAfterSchedule, TheRecordedPlanGivesALinePerOperationAndResource)
{
    const GridTable& plan = s.ProductionPlanTable;
    ASSERT_GT(plan.rowCount(), 0);
    int groups = 0;
    double units = 0;
    for (int r = 0; r < plan.rowCount(); ++r) {
        const bool starts =
            r == 0 ||
            plan.number(r, ProductionPlanColumn::Job) != plan.number(r - 1, ProductionPlanColumn::Job) ||
            plan.number(r, ProductionPlanColumn::Op) != plan.number(r - 1, ProductionPlanColumn::Op) ||
            plan.number(r, ProductionPlanColumn::Resource) !=
                plan.number(r - 1, ProductionPlanColumn::Resource);
        groups += starts ? 1 : 0;
        units += plan.number(r, ProductionPlanColumn::Units);
    }
    // DayCount stays 0 until a plan is saved; saving sets it from the plan's days.
    ASSERT_EQ(s.DayCount, 0);
    // true writes the pivot file and false the normal one, in the order the two messages show.
    SaveProductionPlan(s, true);
    SaveProductionPlan(s, false);
    EXPECT_EQ(ui.messageTexts(), (QStringList{"Open the file 'ProdPlanPivot.csv' for production plan.",
                                              "Open the file 'ProdPlanNormal.csv' for production plan."}));
    ASSERT_GT(s.DayCount, 0);
    const auto pivot = readCsvFile(path("ProdPlanPivot.csv"));
    const auto normal = readCsvFile(path("ProdPlanNormal.csv"));
    ASSERT_TRUE(pivot && normal);
    // Seven leading columns, one per day, and one more.
    EXPECT_EQ(pivot->header.size(), 7 + s.DayCount + 1);
    ASSERT_EQ(int(pivot->rows.size()), groups);
    ASSERT_EQ(int(normal->rows.size()), groups);
    // The days of every line add up to its total, and all lines to the recorded units.
    double pivotUnits = 0;
    for (const QStringList& line : pivot->rows) {
        double days = 0;
        // Day k sits in column 6 + k and the line total in column 6; the compare is exact, so the
        // days must add up to the total exactly.
        for (int k = 1; k <= s.DayCount; ++k)
            days += line.value(6 + k).toDouble();
        EXPECT_EQ(days, line.value(6).toDouble()) << line.join(u',').toStdString();
        pivotUnits += days;
    }
    EXPECT_EQ(pivotUnits, units);
}

} // namespace
