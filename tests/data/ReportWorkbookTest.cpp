// The report workbook: real .xlsx files written with the workbook writer and read
// back with the project's reader.
#include "support/FileSizeLimit.h"
#include "support/ReportSchedule.h"

#include "data/ReportSheets.h"
#include "data/ReportWorkbook.h"
#include "data/Workbook.h"
#include "data/WorkbookWriter.h"
#include "measures/ScheduleListing.h"

#include <QDir>
#include <QFile>

namespace {

// The font colour the reader reports for the blue title cells, compared as an unsigned 32-bit
// value.
constexpr std::uint32_t Blue = 0xFF0000FFu;

// Column letters as numbers.
enum : int { A = 1, B, C, D, E, F, G, H, I, J, K, L };

TEST(WorkbookWriter, WritesTextsNumbersStylesAndWidthsThatReadBack)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("book.xlsx"));
    {
        // The writer sits in its own block, so it is gone after close and before the file is read.
        WorkbookWriter book(path);
        SheetWriter* first = book.addSheet(QStringLiteral("First"));
        SheetWriter* second = book.addSheet(QStringLiteral("Second"));
        ASSERT_TRUE(first && second);
        // Sheets are written in any order, rows within a sheet from the top.
        second->text(1, A, QStringLiteral("other"));
        // CellStyle::Title reads back as bold and Blue.
        first->text(1, A, QStringLiteral("Title"), CellStyle::Title);
        // An integer is stored as a number and reads back as the double 12.0.
        first->value(1, B, QVariant(12));
        // A blank cell can carry a style: C1 reads back bold yet empty.
        first->blank(1, C, CellStyle::Bold);
        first->value(2, A, QVariant(QStringLiteral("a longer text")));
        first->number(2, B, 2.5, CellStyle::Bold);
        first->value(2, C, QVariant());
        // Only columns A to C are fitted; D gets a fixed width.
        first->fitColumns(A, C);
        first->setColumnWidth(D, 37);
        ASSERT_TRUE(book.close());
    }
    Workbook book;
    ASSERT_TRUE(book.open(path)) << book.error().toStdString();
    EXPECT_EQ(book.sheetNames(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    auto sheet = book.sheet(QStringLiteral("First"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->value(1, A), QVariant(QStringLiteral("Title")));
    EXPECT_TRUE(sheet->font(1, A).bold);
    EXPECT_EQ(sheet->font(1, A).color, std::optional<std::uint32_t>(Blue));
    EXPECT_EQ(sheet->value(1, B), QVariant(12.0));
    EXPECT_FALSE(sheet->font(1, B).bold);
    EXPECT_TRUE(sheet->font(1, C).bold);
    EXPECT_EQ(sheet->kind(1, C), CellKind::Empty);
    EXPECT_EQ(sheet->value(2, B), QVariant(2.5));
    EXPECT_TRUE(sheet->font(2, B).bold);
    EXPECT_EQ(sheet->kind(2, C), CellKind::Empty);
    // Fitted to the longest text plus one; a column without values keeps the default.
    EXPECT_NEAR(sheet->columnWidth(A).value_or(0), 14, 0.2);
    EXPECT_NEAR(sheet->columnWidth(B).value_or(0), 4, 0.2);
    // Column C holds only a blank and an empty cell, so no width is stored.
    EXPECT_FALSE(sheet->columnWidth(C));
    EXPECT_NEAR(sheet->columnWidth(D).value_or(0), 37, 0.2);
    EXPECT_EQ(book.sheet(QStringLiteral("Second"))->text(1, A), QStringLiteral("other"));
}

TEST(WorkbookWriter, ARowWrittenAboveAnEarlierOneFailsTheWorkbook)
{
    QTemporaryDir dir;
    WorkbookWriter book(QDir(dir.path()).filePath(QStringLiteral("book.xlsx")));
    SheetWriter* sheet = book.addSheet(QStringLiteral("Sheet"));
    ASSERT_TRUE(sheet);
    sheet->text(5, A, QStringLiteral("below"));
    // Writing row 2 after row 5 breaks the top-down order. The writer records the failure, and
    // close reports it.
    sheet->text(2, A, QStringLiteral("above"));
    EXPECT_TRUE(book.failed());
    EXPECT_FALSE(book.close());
}

TEST(WorkbookWriter, ARepeatedSheetNameFailsTheWorkbook)
{
    QTemporaryDir dir;
    WorkbookWriter book(QDir(dir.path()).filePath(QStringLiteral("book.xlsx")));
    EXPECT_TRUE(book.addSheet(QStringLiteral("Summary")));
    // A second sheet of the same name yields no sheet, and the workbook then fails to close.
    EXPECT_FALSE(book.addSheet(QStringLiteral("Summary")));
    EXPECT_FALSE(book.close());
}

TEST(ReportWorkbookPath, WorkbooksAreXlsxFilesOfTheChosenBaseName)
{
    // A final .xls in any case becomes .xlsx, and a final .xlsx in any case stays as given. Any
    // other ending, or none, gets .xlsx appended, so a.xls.txt is not treated as .xls.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/report.xls", "/data/report.xlsx"},     {"/data/report.XLS", "/data/report.xlsx"},
        {"/data/report.xLs", "/data/report.xlsx"},     {"/data/report.xlsx", "/data/report.xlsx"},
        {"/data/report.XLSX", "/data/report.XLSX"},    {"/data/report", "/data/report.xlsx"},
        {"/data/report.csv", "/data/report.csv.xlsx"}, {"/data/a.xls.txt", "/data/a.xls.txt.xlsx"}};
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(ReportWorkbookPath(QString::fromLatin1(chosen)), QString::fromLatin1(saved)) << chosen;
}

class ReportWorkbook : public ReportSchedule
{
protected:
    // Start and end texts keep their spaces. The window runs from second 0 to 86400, one day of
    // the schedule.
    ReportWindow window{QStringLiteral(" 03/04/2024 08:00 AM "), QStringLiteral(" 03/05/2024 08:00 AM "), 0,
                        86400};
    Workbook book;

    // Writes the sheets into report.xlsx and opens it; false when the sheets failed.
    bool write()
    {
        const QString path = file(QStringLiteral("report.xlsx"));
        bool written = false;
        {
            WorkbookWriter writer(path);
            // written records whether the sheets were written, and close must succeed whenever
            // they were.
            written = WriteReportSheets(s, window, writer);
            EXPECT_TRUE(writer.close() || !written);
        }
        // The book is opened only once the writer has closed, and only if the sheets were written.
        if (written) {
            EXPECT_TRUE(book.open(path)) << book.error().toStdString();
        }
        return written;
    }
    Worksheet sheet(const char* name)
    {
        auto found = book.sheet(QLatin1String(name));
        EXPECT_TRUE(found) << name << ": " << book.error().toStdString();
        // A missing sheet gives an empty worksheet after the failed expectation, so the test goes
        // on.
        return found ? *found : Worksheet{};
    }
    QStringList row(const Worksheet& sheet, int r, int last) const
    {
        QStringList texts;
        for (int c = A; c <= last; ++c)
            texts << sheet.text(r, c);
        return texts;
    }
    // T turns seconds from the schedule start into days before showing the date-time. W shows the
    // same offset the way the schedule listing does.
    QString T(double seconds) const { return s.showDateTime(s.ScheduleStart + seconds / 86400.0); }
    QString W(double seconds) const { return ScheduleTimeText(s, seconds); }
};

TEST_F(ReportWorkbook, HoldsTheSixSheetsInTheirOrder)
{
    ASSERT_TRUE(write());
    EXPECT_EQ(book.sheetNames(), (QStringList{"Summary", "Mc_Schedule", "Worker_Schedule", "Mc_Util",
                                              "Worker_Util", "Job_Schedules"}));
}

TEST_F(ReportWorkbook, WithoutResourcesTheWorkerScheduleIsLeftOut)
{
    // With no resources and an empty utilization table, the Worker_Schedule sheet is left out
    // while Worker_Util stays.
    s.ResourceCount = 0;
    s.UtilizationTable = GridTable(0, UtilizationColumn::Count);
    ASSERT_TRUE(write());
    EXPECT_EQ(book.sheetNames(),
              (QStringList{"Summary", "Mc_Schedule", "Mc_Util", "Worker_Util", "Job_Schedules"}));
}

TEST_F(ReportWorkbook, SummaryListsTheOperationsOfTheOutputWindow)
{
    ASSERT_TRUE(write());
    const Worksheet summary = sheet("Summary");
    EXPECT_EQ(row(summary, 1, H),
              (QStringList{"", "", "", "", "Schedule Summary", "During", window.startText, window.endText}));
    for (int c = E; c <= H; ++c) {
        EXPECT_TRUE(summary.font(1, c).bold) << c;
        EXPECT_EQ(summary.font(1, c).color, std::optional<std::uint32_t>(Blue)) << c;
    }
    EXPECT_EQ(row(summary, 2, I), (QStringList{"Opr #", "Job ID", "Part #", "Stage #", "Operation Desc.",
                                               "Mc Used", "Start Time", "Finish Time", "Duration (Hrs)"}));
    for (int c = A; c <= I; ++c)
        EXPECT_TRUE(summary.font(2, c).bold) << c;

    const GridTable& t = s.DetailScheduleTable;
    ASSERT_EQ(t.rowCount(), 3);
    // Two title rows plus three operations make five rows.
    EXPECT_EQ(summary.usedRange().lastRow, 5);
    // The operation number and the stage are numeric cells, read back as doubles.
    EXPECT_EQ(summary.value(3, A), QVariant(1.0));
    EXPECT_EQ(summary.value(3, D), QVariant(10.0));
    EXPECT_EQ(summary.text(3, E), t.text(0, DetailScheduleColumn::Operation));
    EXPECT_EQ(summary.text(3, F), t.text(0, DetailScheduleColumn::ResourcesUsed));
    // Setup start to finish, 5400 s, shown in minutes; the next operation has no setup.
    EXPECT_EQ(row(summary, 3, I).mid(1),
              (QStringList{"WO-1", "P-1", "10", t.text(0, DetailScheduleColumn::Operation), "R1", T(1),
                           T(5401), "90.00"}));
    // Durations are minutes with two decimals. 5400 s gives 90.00; 5432 - 5402 = 30 s gives .50,
    // without a leading zero; 3700 - 50 = 3650 s gives 60.83.
    EXPECT_EQ(row(summary, 4, I).mid(1),
              (QStringList{"WO-1", "P-1", "20", t.text(1, DetailScheduleColumn::Operation), "R2", T(5402),
                           T(5432), ".50"}));
    // A setup that starts after second 0 counts, even without setup time.
    EXPECT_EQ(row(summary, 5, I).mid(1),
              (QStringList{"WO-2", "P-2", "10", t.text(2, DetailScheduleColumn::Operation), "R2", T(50),
                           T(3700), "60.83"}));
    // The duration cell is text, not a number.
    EXPECT_EQ(summary.kind(5, I), CellKind::Text);
    EXPECT_FALSE(summary.font(3, A).bold);
    // Fitted to the longest text of each column: "Schedule Summary" in E.
    EXPECT_NEAR(summary.columnWidth(E).value_or(0), 17, 0.2);
    EXPECT_NEAR(summary.columnWidth(A).value_or(0), 6, 0.2);
}

TEST_F(ReportWorkbook, TheOperationNumberRestartsAtEveryChangeOfWorkOrder)
{
    GridTable& t = s.DetailScheduleTable;
    // WO-1, WO-2, WO-1: the third row counts as WO-1's first operation again.
    const GridTable copy = t;
    // Rows 1 and 2 are swapped column by column through a copy, giving the order WO-1, WO-2, WO-1.
    for (int c = 0; c < t.columnCount(); ++c) {
        t.setValue(1, c, copy.value(2, c));
        t.setValue(2, c, copy.value(1, c));
    }
    ASSERT_TRUE(write());
    const Worksheet summary = sheet("Summary");
    EXPECT_EQ(summary.text(4, B), QStringLiteral("WO-2"));
    EXPECT_EQ(summary.text(5, B), QStringLiteral("WO-1"));
    // The third row is numbered as WO-1's first operation again. Its stage and duration are
    // therefore those of operation 10 (10 and 90.00), not those of the moved row.
    EXPECT_EQ(summary.text(5, D), QStringLiteral("10"));
    EXPECT_EQ(summary.text(5, I), QStringLiteral("90.00"));
}

TEST_F(ReportWorkbook, JobSchedulesHoldsTheTickedWorkOrders)
{
    ASSERT_TRUE(write());
    const Worksheet empty = sheet("Job_Schedules");
    // With nothing ticked the sheet has no cells, yet column C still gets width 2.
    EXPECT_TRUE(empty.usedRange().isEmpty());
    EXPECT_NEAR(empty.columnWidth(C).value_or(0), 2, 0.2);

    // Ticking rows 0 and 1 of the job summary puts WO-1 and WO-2 on the sheet.
    tick(0);
    tick(1);
    ASSERT_TRUE(write());
    const Worksheet jobs = sheet("Job_Schedules");
    EXPECT_EQ(row(jobs, 1, E), (QStringList{"", "", "", "", ""}));
    // WO-1 has a setup: its block starts with it.
    EXPECT_EQ(row(jobs, 2, E), (QStringList{"Job: ", "WO-1", "", W(1), W(5432)}));
    // The job line is bold from A to E; the detail lines below it are not.
    for (int c = A; c <= E; ++c)
        EXPECT_TRUE(jobs.font(2, c).bold) << c;
    EXPECT_EQ(row(jobs, 3, B), (QStringList{"Customer Name", "Customer 1"}));
    EXPECT_EQ(row(jobs, 4, B), (QStringList{"Part Number", "P-1"}));
    EXPECT_EQ(row(jobs, 5, B), (QStringList{"Part Description", "Part 1"}));
    EXPECT_EQ(row(jobs, 6, B), (QStringList{"Sales Order", "SO-1"}));
    EXPECT_FALSE(jobs.font(3, A).bold);
    // Operations name the work-centre machine (the placeholder entry has no ID).
    EXPECT_EQ(row(jobs, 7, E), (QStringList{"10 - Drill", "", "", W(1), W(5401)}));
    EXPECT_EQ(row(jobs, 8, E), (QStringList{"20 - Mill", "", "", W(0), W(5432)}));
    // A blank row separates the blocks, so WO-2's block starts at row 10. Its operation sits at
    // row 15, the last used row.
    EXPECT_EQ(row(jobs, 9, E), (QStringList{"", "", "", "", ""}));
    // WO-2 has no setup time: its block starts with the processing.
    EXPECT_EQ(row(jobs, 10, E), (QStringList{"Job: ", "WO-2", "", W(100), W(3700)}));
    EXPECT_EQ(row(jobs, 15, E), (QStringList{"10 - Cut", "", "", W(50), W(3700)}));
    EXPECT_EQ(jobs.usedRange().lastRow, 15);
    // The schedule time text ends with a weekday.
    EXPECT_TRUE(W(1).endsWith(QStringLiteral(" Mon")));
}

TEST_F(ReportWorkbook, ATickedWorkOrderWithoutOperationsEndsTheReport)
{
    // A work order with no operations, ticked at job summary row 2, makes the whole workbook fail.
    const int empty = f.addJob(QStringLiteral("WO-3"), 0, 0, 0);
    s.JobSummaryTable.appendRows();
    s.JobSummaryTable.setValue(2, JobSummaryColumn::Job, empty);
    tick(2);
    EXPECT_FALSE(write());
}

TEST_F(ReportWorkbook, WorkerScheduleShowsTheChosenResourcesInBlocks)
{
    chooseWorker(r1);
    chooseWorker(r2);
    ASSERT_TRUE(write());
    const Worksheet workers = sheet("Worker_Schedule");
    EXPECT_EQ(row(workers, 1, H),
              (QStringList{"", "", "", "", "Worker schedules", "During", window.startText, window.endText}));
    // The headings keep their padding spaces exactly.
    EXPECT_EQ(row(workers, 2, L),
              (QStringList{"Task_Num", "Job ID", "Customer Name", "Part #", "Operation Desc.",
                           " Setup Start ", " Oper. Start  ", " Oper. Finish  ", "Prev WC", "Next WC",
                           "  Due date ", "Hours Needed"}));
    // Row 3 is blank. Each chosen resource then gets a label row in Blue, followed by its tasks.
    EXPECT_EQ(row(workers, 3, L).join(QString()), QString());
    EXPECT_EQ(row(workers, 4, C), (QStringList{"Worker ", "R1", "  Lathe"}));
    for (int c = A; c <= C; ++c)
        EXPECT_EQ(workers.font(4, c).color, std::optional<std::uint32_t>(Blue)) << c;
    // The due date is one day after the schedule start, since ScheduleStart counts in days.
    const QString due = s.showDateTime(s.ScheduleStart + 1.0);
    // B to K are the resource schedule's columns 1 to 10; L the hours needed in minutes.
    EXPECT_EQ(row(workers, 5, L), (QStringList{"10", "WO-1", "Customer 1", "P-1", "10 - Drill", "Setup", W(1),
                                               W(600), "1", "", due, "120."}));
    // Row 6 is the processing of the same task: no setup text, running from W(601) to W(5401).
    EXPECT_EQ(row(workers, 6, L).mid(5, 3), (QStringList{"", W(601), W(5401)}));
    EXPECT_EQ(row(workers, 7, L).join(QString()), QString());
    EXPECT_EQ(row(workers, 8, C), (QStringList{"Worker ", "R2", "  Mill"}));
    EXPECT_EQ(row(workers, 9, L).mid(0, 2), (QStringList{"20", "WO-1"}));
    // Whole values keep the point, as in 60. and 120., while 1.25 keeps its decimals.
    EXPECT_EQ(workers.text(9, L), QStringLiteral("1.25"));
    EXPECT_EQ(row(workers, 10, L).mid(0, 2), (QStringList{"10", "WO-2"}));
    EXPECT_EQ(workers.text(10, L), QStringLiteral("60."));
    // R2's two tasks are its last rows, so the sheet ends at row 10.
    EXPECT_EQ(workers.usedRange().lastRow, 10);
    EXPECT_TRUE(workers.columnWidth(A));
    EXPECT_TRUE(workers.columnWidth(L));
}

TEST_F(ReportWorkbook, AWindowWithoutTasksLeavesOnlyTheBlockLabels)
{
    // A window of zero length holds no task, so only the title rows and the worker label in row 4
    // remain.
    window.start = window.end = 0;
    chooseWorker(r1);
    ASSERT_TRUE(write());
    const Worksheet workers = sheet("Worker_Schedule");
    EXPECT_EQ(workers.usedRange().lastRow, 4);
    EXPECT_EQ(row(workers, 4, C), (QStringList{"Worker ", "R1", "  Lathe"}));
}

TEST_F(ReportWorkbook, AfterARunTheMachineSheetsHoldOnlyTheirHeadings)
{
    ASSERT_TRUE(write());
    const Worksheet machines = sheet("Mc_Schedule");
    // After a run, Mc_Schedule holds only its title and heading rows.
    EXPECT_EQ(machines.usedRange().lastRow, 2);
    EXPECT_EQ(machines.text(1, E), QStringLiteral("Machine schedules"));

    const Worksheet util = sheet("Mc_Util");
    EXPECT_EQ(util.usedRange().firstRow, 1);
    EXPECT_EQ(util.usedRange().lastRow, 3);
    EXPECT_EQ(util.text(1, B), QStringLiteral("Projected Resource Utilization during ") + window.startText +
                                   QStringLiteral(" - ") + window.endText);
    EXPECT_EQ(row(util, 3, G), (QStringList{"  #  ", " Res ID", "", "Resource Description", "   Used Hrs",
                                            "     Avail. Hrs", "      Util %"}));
    for (int c = A; c <= G; ++c) {
        EXPECT_TRUE(util.font(3, c).bold) << c;
        // No utilization column is given a width.
        EXPECT_FALSE(util.columnWidth(c)) << c;
    }
}

TEST_F(ReportWorkbook, WorkerUtilListsEveryResourceWithFixedWidths)
{
    ASSERT_TRUE(write());
    const Worksheet util = sheet("Worker_Util");
    EXPECT_EQ(util.text(1, B), QStringLiteral("Projected Worker Utilization during ") + window.startText +
                                   QStringLiteral(" - ") + window.endText);
    EXPECT_EQ(row(util, 3, G), (QStringList{"  #  ", "Worker ID", "", "Worker Description", "   Used Hrs",
                                            "     Avail. Hrs", "      Util %"}));
    // Each resource gets its number, its ID, an empty C, its description, used and available hours
    // with two decimals, and utilization with one decimal.
    EXPECT_EQ(row(util, 4, G), (QStringList{"1", "R1", "", "Lathe", "1.00", "8.00", "10.5"}));
    EXPECT_EQ(row(util, 5, G), (QStringList{"2", "R2", "", "Mill", "2.00", "8.00", "20.5"}));
    // The resource number is a numeric cell; the hours are text.
    EXPECT_EQ(util.kind(4, A), CellKind::Number);
    EXPECT_EQ(util.kind(4, E), CellKind::Text);
    // Fixed widths for columns A to G, one each, not fitted to the texts.
    const double widths[] = {4, 7, 1, 37, 10, 12, 10};
    for (int c = A; c <= G; ++c)
        EXPECT_NEAR(util.columnWidth(c).value_or(0), widths[c - A], 0.2) << c;
}

class SaveReport : public ReportSchedule
{
protected:
    ReportWindow window{QStringLiteral("x"), QStringLiteral("y"), 0, 0};

    // Only the files in the test folder, not its subfolders.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }
};

TEST_F(SaveReport, CancellingTheDialogSavesNothing)
{
    // No dialog answer is queued, so the dialog counts as cancelled.
    EXPECT_FALSE(SaveReportWorkbook(s, window));
    EXPECT_EQ(ui.fileDialogRequests, QStringList{QStringLiteral("XLS|save|")});
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Output not saved")});
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(SaveReport, SavesUnderTheChosenNameAsAnXlsxWorkbook)
{
    const std::pair<const char*, const char*> cases[] = {{"report.xls", "report.xlsx"},
                                                         {"REPORT.XLS", "REPORT.xlsx"},
                                                         {"plain", "plain.xlsx"},
                                                         {"kept.xlsx", "kept.xlsx"}};
    // Each chosen name is saved under its .xlsx path, the same one ReportWorkbookPath gives, and
    // the saved workbook holds the report sheets.
    for (const auto& [chosen, saved] : cases) {
        ui.messages.clear();
        ui.fileDialogAnswers.push_back(file(QString::fromLatin1(chosen)));
        EXPECT_TRUE(SaveReportWorkbook(s, window)) << chosen;
        EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("File saved successfully")});
        Workbook book;
        EXPECT_TRUE(book.open(file(QString::fromLatin1(saved)))) << saved;
        EXPECT_TRUE(book.hasSheet(QStringLiteral("Job_Schedules")));
    }
    // Four distinct names leave four files.
    EXPECT_EQ(files().size(), 4);
}

TEST_F(SaveReport, AFailedReportAsksNothingAndLeavesTheEarlierFile)
{
    QFile old(file(QStringLiteral("report.xlsx")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    // The same empty, ticked work order fails the sheets before the dialog is shown, so the queued
    // answer is never used.
    const int empty = f.addJob(QStringLiteral("WO-3"), 0, 0, 0);
    s.JobSummaryTable.appendRows();
    s.JobSummaryTable.setValue(2, JobSummaryColumn::Job, empty);
    tick(2);
    ui.fileDialogAnswers.push_back(file(QStringLiteral("report.xls")));
    EXPECT_FALSE(SaveReportWorkbook(s, window));
    EXPECT_TRUE(ui.fileDialogRequests.isEmpty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(read(QStringLiteral("report.xlsx")), QByteArray("earlier"));
    EXPECT_EQ(ui.busyDepth, 0);
}

// A workbook that cannot be written is not reported as saved: the message names the
// file and the system's reason, and an earlier file keeps its bytes.
TEST_F(SaveReport, AFileThatCannotBeWrittenIsNotReportedAsSavedAndSaysWhy)
{
    // The subfolder does not exist, and the message names the .xlsx path, not the chosen .xls one.
    const QString missing = file(QStringLiteral("missing/report.xlsx"));
    ui.fileDialogAnswers.push_back(file(QStringLiteral("missing/report.xls")));
    EXPECT_FALSE(SaveReportWorkbook(s, window));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Output not saved: Cannot write ") + missing +
                                             QStringLiteral(": No such file or directory")});
    // Nothing is created in the test folder.
    EXPECT_TRUE(files().isEmpty());

    QFile old(file(QStringLiteral("report.xlsx")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    ui.messages.clear();
    ui.fileDialogAnswers.push_back(file(QStringLiteral("report.xls")));
    {
        // With the size limit at 0 the write fails after the dialog has been answered. The limit
        // ends with the block.
        FileSizeLimit disk(0);
        EXPECT_FALSE(SaveReportWorkbook(s, window));
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.lastMessage().startsWith(QStringLiteral("Output not saved: Cannot write ")))
        << ui.lastMessage().toStdString();
    EXPECT_EQ(read(QStringLiteral("report.xlsx")), QByteArray("earlier"));
    // The failed write leaves no other file behind, only the earlier report.xlsx.
    EXPECT_EQ(files(), QStringList{QStringLiteral("report.xlsx")});
    EXPECT_EQ(ui.busyDepth, 0);
}

} // namespace
