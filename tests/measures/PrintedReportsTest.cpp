// The printed reports laid out on the recording printer.
#include "measures/PrintedReports.h"
#include "common/LinePrinter.h"
#include "measures/JobSummary.h"
#include "measures/ScheduleListing.h"
#include "support/PlacedLine.h"
#include "support/ReportSchedule.h"

namespace {

// The line with each text at its column.
constexpr auto at = placedLine;

// Uses the fixture's s, f, r1, wo1 and wo2. The recording printer logs each call in events and
// keeps each finished document as a list of lines.
class PrintedReports : public ReportSchedule
{
protected:
    RecordingPrinter printer;

    QString T(DateSerial d) const { return s.showDateTime(d); }
    // Rows of the utilisation table: n resources named R<k>.
    GridTable resources(int n) const
    {
        // Only the ID and name columns are filled.
        GridTable t(n, UtilizationColumn::Count);
        for (int r = 0; r < n; ++r) {
            t.setValue(r, UtilizationColumn::ResourceId, QStringLiteral("R%1").arg(r + 1));
            t.setValue(r, UtilizationColumn::Name, QStringLiteral("Name %1").arg(r + 1));
        }
        return t;
    }
    QStringList printed() const
    {
        // The last finished document, or an empty list when none was kept.
        return printer.documents.empty() ? QStringList() : printer.documents.back();
    }
};

TEST_F(PrintedReports, ResourceScheduleListsTheTasksInTheWindow)
{
    const DateSerial from = s.ScheduleStart, to = s.ScheduleStart + 1.0;
    ASSERT_TRUE(PrintResourceSchedule(s, printer, r1, from, to));
    // The report turns landscape (2), sets its font, prints, then returns to portrait (1).
    EXPECT_EQ(printer.events,
              (QStringList{"orientation 2", "font Arial 8", "begin", "end", "orientation 1"}));
    const QStringList lines = printed();
    // Two blank lines, the title, a blank, the heading and a 282-dash rule come before r1's two
    // task rows.
    ASSERT_EQ(lines.size(), 6 + 2);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"", ""}));
    EXPECT_EQ(lines[2],
              QStringLiteral("   Schedule for worker R1 during ") + T(from) + QStringLiteral(" - ") + T(to));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], at({{1, "       #"},
                            {11, "Job ID"},
                            {24, "Customer Name"},
                            {51, "Part #"},
                            {73, "  Operation Desc."},
                            {95, "     Setup Start"},
                            {117, " Oper. Start"},
                            {139, " Oper. Finish"},
                            {161, "   Due date"}}));
    EXPECT_EQ(lines[5], QString(282, u'-'));
    const GridTable& t = s.ResourceScheduleTable;
    ASSERT_EQ(t.rowCount(), 2);
    // Fields are filled to their widths: customer 25, part 18, operation 20.
    EXPECT_EQ(lines[6], at({{1, "    1"},
                            {11, "WO-1"},
                            {24, QStringLiteral("Customer 1").leftJustified(25)},
                            {51, QStringLiteral("P-1").leftJustified(18)},
                            {73, QStringLiteral("  ") + QStringLiteral("10 - Drill").leftJustified(20)},
                            {95, "Setup"},
                            {117, t.text(0, ResourceScheduleColumn::StartText)},
                            {139, t.text(0, ResourceScheduleColumn::FinishText)},
                            {161, t.text(0, ResourceScheduleColumn::DueText)}}));
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("    2     WO-1")));
}

TEST_F(PrintedReports, ResourceScheduleEdges)
{
    // Before the start: the window starts at second 0, the title keeps the dates given.
    const DateSerial early = s.ScheduleStart - 2.0;
    // A window before the start is clamped to second 0. No task starts there, so only the six
    // heading lines print, and the title keeps the given dates.
    ASSERT_TRUE(PrintResourceSchedule(s, printer, r1, early, early + 1.0));
    ASSERT_EQ(printed().size(), 6) << "no task starts at second 0: title, heading and rule";
    EXPECT_TRUE(printed()[2].endsWith(T(early) + QStringLiteral(" - ") + T(early + 1.0)));

    // No such resource: nothing printed, the orientation untouched.
    printer.events.clear();
    printer.setOrientation(Landscape);
    // Resources 0, 3 and -1 do not exist. Each call fails before touching the printer, so the only
    // event is the orientation set above.
    for (int bad : {0, 3, -1})
        EXPECT_FALSE(PrintResourceSchedule(s, printer, bad, s.ScheduleStart, s.ScheduleStart + 1.0)) << bad;
    EXPECT_EQ(printer.events, QStringList{"orientation 2"});
    EXPECT_EQ(printer.orientation(), Landscape);
}

TEST_F(PrintedReports, LongTextsAreCutAndShortOnesFilled)
{
    f.job(wo1).CustomerName = QStringLiteral("A customer of thirty chars!!!!");
    ASSERT_EQ(f.job(wo1).CustomerName.size(), 30);
    ASSERT_TRUE(PrintResourceSchedule(s, printer, r1, s.ScheduleStart, s.ScheduleStart + 1.0));
    // Columns are 1-based, so column 24 is index 23. The 30-character customer keeps 25
    // characters, two spaces follow, and the part number starts at column 51.
    EXPECT_EQ(printed()[6].mid(23, 28), QStringLiteral("A customer of thirty char  P"));
}

TEST_F(PrintedReports, AFailureDiscardsTheDocumentAndTurnsBackToPortrait)
{
    // The fifth line fails: the document is aborted and not kept, and the orientation returns to
    // portrait.
    printer.failAtLine = 5;
    EXPECT_FALSE(PrintResourceSchedule(s, printer, r1, s.ScheduleStart, s.ScheduleStart + 1.0));
    EXPECT_EQ(printer.events.mid(printer.events.size() - 2), (QStringList{"abort", "orientation 1"}));
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_FALSE(printer.documentOpen());
    // The still-failing printer refuses the summary, and neither report leaves a document open.
    EXPECT_FALSE(PrintJobSummary(s, printer));
    EXPECT_EQ(printer.orientation(), Portrait);
    EXPECT_TRUE(PrintResourceUtilization(printer, resources(9), "a", "b").isEmpty());
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_FALSE(printer.documentOpen());
}

TEST_F(PrintedReports, EveryFifthRowIsFollowedByARule)
{
    // There are four heading lines, one line per row, and a 135-dash rule after every fifth row:
    // 10 rows give 4 + 10 + 2 = 16.
    const std::pair<int, int> cases[] = {{0, 4}, {4, 8}, {5, 10}, {6, 11}, {10, 16}}; // rows, lines
    for (const auto& [rows, lines] : cases) {
        ASSERT_TRUE(PrintResourceUtilization(printer, resources(rows), "x", "y").isEmpty());
        const QStringList doc = printed();
        EXPECT_EQ(doc.size(), lines) << rows;
        EXPECT_EQ(doc.count(QString(135, u'-')), rows / 5) << rows;
    }
    const QStringList doc = printed();
    EXPECT_EQ(doc[0], QStringLiteral("           Resource utilization levels during x - y"));
    EXPECT_EQ(doc[2], at({{1, " #"},
                          {6, "Res. ID"},
                          {21, "Res.Description; "},
                          {65, "Used Hrs"},
                          {77, "Avail. Hrs"},
                          {90, "Util. %"}}));
    EXPECT_EQ(
        doc[4],
        at({{1, "1"}, {6, "R1"}, {21, QStringLiteral("  ") + QStringLiteral("Name 1").leftJustified(40)}}));
    EXPECT_EQ(doc[9], QString(135, u'-'));
    // The list keeps the printer's orientation and font.
    EXPECT_FALSE(printer.events.contains(QStringLiteral("orientation 2")));
}

TEST_F(PrintedReports, JobSummaryListsEveryWorkOrder)
{
    f.job(wo2).JobID = QStringLiteral("A work order ID of 30 letters");
    CreateJobSummaryTable(s);
    ListingTotals totals;
    // The summary prints what FillScheduleTables put in JobSummaryTable, so the table is created
    // and filled first.
    ASSERT_TRUE(FillScheduleTables(s, WholeScheduleWindow(s), totals));
    ASSERT_TRUE(PrintJobSummary(s, printer));
    // Unlike the resource schedule, no font is set.
    EXPECT_EQ(printer.events, (QStringList{"orientation 2", "begin", "end", "orientation 1"}));
    const QStringList doc = printed();
    // The title at column 81 ends with the weekday of the start time.
    EXPECT_EQ(doc[0], at({{81, QStringLiteral("Job Schedule Summary  -  ") + ScheduleTimeText(s, 0.0)}}));
    EXPECT_TRUE(doc[0].endsWith(QStringLiteral(" Mon")));
    EXPECT_EQ(doc[2], at({{1, " #"},
                          {6, "Job ID"},
                          {31, "Part Number; "},
                          {51, "Customer"},
                          {81, "Start Time"},
                          {111, "Finish Time"},
                          {141, "Due date"},
                          {171, "Early / Late"}}));
    const GridTable& t = s.JobSummaryTable;
    ASSERT_EQ(t.rowCount(), 2);
    int wide = -1;
    for (int r = 0; r < 2; ++r)
        if (t.text(r, JobSummaryColumn::WorkOrderId) == f.job(wo2).JobID)
            wide = r;
    ASSERT_GE(wide, 0);
    // The wide ID runs past column 31: the part number starts that column of the next line.
    const int line = 4 + wide;
    // The 30-letter ID fills columns 6 to 35, past column 31. The row therefore continues on the
    // next line with the part number at column 31, and two rows take three lines.
    EXPECT_EQ(doc[line], at({{1, QString::number(wide + 1)}, {6, f.job(wo2).JobID}}));
    EXPECT_TRUE(doc[line + 1].startsWith(at({{31, "P-2"}})));
    EXPECT_EQ(doc.size(), 4 + 3);
}

} // namespace
