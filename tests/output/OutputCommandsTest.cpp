// The commands of the schedule output window over the schedule of OutputSchedule:
// the orders of the result tables, marking every work order, the prints (through a
// recording printer) and the two summary files.
#include "OutputWindowFixture.h"

#include "common/LinePrinter.h"
#include "output/SimOutputView.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Jobs in the order a result table lists them.
std::vector<int> jobsOf(const GridTable& t)
{
    // Reads column 0 of each row as an int; in these tables it holds the job index.
    std::vector<int> out;
    for (int row = 0; row < t.rowCount(); ++row)
        out.push_back(int(t.number(row, 0)));
    return out;
}

std::vector<int> selectMarks(const GridTable& t)
{
    // Select marks: -1 means marked and 0 unmarked.
    std::vector<int> out;
    for (int row = 0; row < t.rowCount(); ++row)
        out.push_back(int(t.number(row, JobSummaryColumn::Select)));
    return out;
}

struct OutputCommands : OutputWindow
{
    RecordingPrinter printer;

    // The recording printer is lent to the registry before the window is shown, so every print
    // command writes to it.
    void SetUp() override
    {
        OutputWindow::SetUp();
        registry.lendPrinter(&printer);
        window->show();
    }
    SimOutputView& v() const { return *window->ui(); }
    // The worker each printed schedule names in its title, in printing order.
    QStringList printedTitles() const
    {
        // Each recorded document's third line is its title. A document with fewer lines shows as
        // "<short>" so a count mismatch stays visible.
        QStringList out;
        for (const QStringList& doc : printer.documents)
            out << (doc.size() > 2 ? doc[2] : QStringLiteral("<short>"));
        return out;
    }
};

TEST_F(OutputCommands, SortByStartTimeFollowsTheBoxAndARefillListsInListingOrder)
{
    const GridTable& detail = s.DetailScheduleTable;
    // Listing order is 1, 1, 2, 3, 4. Sorting by start places WO-3 between WO-1's two operations:
    // 1, 3, 1, 2, 4.
    const std::vector<int> listing{1, 1, 2, 3, 4};
    const std::vector<int> byStart{1, 3, 1, 2, 4}; // WO-3 starts before WO-1's second operation
    ASSERT_EQ(jobsOf(detail), listing);
    v().chkSort->setChecked(true);
    EXPECT_EQ(jobsOf(detail), byStart);
    EXPECT_EQ(cell(grid("TDBGridDetailSchedule"), 1, DetailScheduleColumn::WorkOrderId),
              QStringLiteral("WO-3"));
    // Refilling the schedule gives listing order even with the box ticked. Only a later tick
    // re-sorts.
    v().cmdShowSchedule->click(); // the box stays ticked, the new listing is in listing order
    EXPECT_TRUE(v().chkSort->isChecked());
    EXPECT_EQ(jobsOf(detail), listing);
    v().chkSort->setChecked(false);
    EXPECT_EQ(jobsOf(detail), listing);
    v().chkSort->setChecked(true);
    EXPECT_EQ(jobsOf(detail), byStart);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(OutputCommands, SelectAllActsOnceAndUndoRestoresTheMarksBeforeIt)
{
    GridTable& t = s.JobSummaryTable;
    ASSERT_EQ(jobsOf(t), (std::vector<int>{1, 2, 3, 4}));
    // WO-2 is marked beforehand, so Select All stores the marks it found, indexed by job with slot
    // 0 unused: {0, 0, 1, 0, 0}.
    t.setValue(1, JobSummaryColumn::Select, -1); // WO-2 marked by the planner
    v().cmdSelectAllJobs->click();
    EXPECT_EQ(selectMarks(t), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(window->jobSelection(), (std::vector<std::uint8_t>{0, 0, 1, 0, 0}));

    t.setValue(0, JobSummaryColumn::Select, 0);
    // Row 0 was unmarked by hand, but the second press neither remarks it nor overwrites the
    // stored marks.
    v().cmdSelectAllJobs->click(); // the second press changes nothing, nor the memory
    EXPECT_EQ(selectMarks(t), (std::vector<int>{0, -1, -1, -1}));
    EXPECT_EQ(window->jobSelection(), (std::vector<std::uint8_t>{0, 0, 1, 0, 0}));

    // Undo writes the stored marks back, so only job 2 stays marked.
    v().cmdUndoSelectAllJobs->click();
    EXPECT_EQ(selectMarks(t), (std::vector<int>{0, -1, 0, 0}));
    t.setValue(2, JobSummaryColumn::Select, -1);
    v().cmdUndoSelectAllJobs->click(); // the second undo does nothing
    EXPECT_EQ(selectMarks(t), (std::vector<int>{0, -1, -1, 0}));

    // The hidden "Sort by Selection": marked work orders first, then back in job order.
    grid("TDBGridSummary").setCurrentRow(3);
    // Marked work orders 2 and 3 come first, then 1 and 4, and the current row returns to 0.
    v().chkSortJobsBySelection->setChecked(true);
    EXPECT_EQ(jobsOf(t), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(grid("TDBGridSummary").currentRow(), 0);
    v().chkSortJobsBySelection->setChecked(false);
    EXPECT_EQ(jobsOf(t), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(OutputCommands, RowsNamingNoJobArePassedOverByTheMarks)
{
    // Row 2 is job 3's row. Each bad value there leaves that row out of both Select All and Undo,
    // while the stored marks keep their five slots.
    GridTable& t = s.JobSummaryTable;
    // Job indices the selection memory has no place for: none, 0, beyond JobCount.
    for (const QVariant& bad : {QVariant(), QVariant(0), QVariant(5), QVariant(-3), QVariant(2.5)}) {
        // Reopened each round so each case starts from a freshly shown window.
        window->unload();
        window->show();
        t.setValue(2, JobSummaryColumn::Job, bad);
        t.setValue(2, JobSummaryColumn::Select, 0);
        v().cmdSelectAllJobs->click();
        EXPECT_EQ(selectMarks(t), (std::vector<int>{-1, -1, 0, -1})) << bad.toString().toStdString();
        EXPECT_EQ(window->jobSelection().size(), 5u);
        v().cmdUndoSelectAllJobs->click();
        EXPECT_EQ(selectMarks(t), (std::vector<int>{0, 0, 0, 0}));
    }
}

TEST_F(OutputCommands, SummaryHeadersSortShareTheOrderWithTheResourceListAndGoToTheFirstRow)
{
    GridView& summary = grid("TDBGridSummary");
    GridView& list = grid("TDBGResourceList");
    // Start times: WO-1 08:00, WO-3 08:20, WO-2 09:00, WO-4 in the evening.
    emit summary.headerClicked(JobSummaryColumn::StartText); // the first click sorts descending
    EXPECT_EQ(jobsOf(s.JobSummaryTable), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(summary.currentRow(), 0);
    EXPECT_EQ(cell(summary, 0, JobSummaryColumn::WorkOrderId), QStringLiteral("WO-4"));

    summary.setCurrentRow(2);
    // Revenue reorders nothing here but still flips the shared direction and sends the current row
    // to 0.
    emit summary.headerClicked(JobSummaryColumn::Revenue); // sorts nothing, still flips and moves
    EXPECT_EQ(jobsOf(s.JobSummaryTable), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(summary.currentRow(), 0);

    // The resource list's next click sorts descending: the order flipped twice.
    for (int r = 0; r < 3; ++r)
        s.UtilizationTable.setValue(r, UtilizationColumn::UtilPct, QString::number(10 * (3 - r)));
    emit list.headerClicked(UtilizationColumn::UtilPct);
    EXPECT_EQ(s.UtilizationTable.number(0, UtilizationColumn::UtilPct), 30);

    // By lateness ascending: WO-3 early, WO-1 on time, WO-2 3 hours, WO-4 1 day 2.5 hours.
    emit summary.headerClicked(JobSummaryColumn::Lateness); // ascending: earliest first
    EXPECT_EQ(jobsOf(s.JobSummaryTable), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_TRUE(o.ui.messages.empty());

    // A real click on a header reaches the same command.
    QHeaderView* header = summary.horizontalHeader();
    const int x = header->sectionViewportPosition(JobSummaryColumn::WorkOrderId) + 5;
    // The direction has flipped again, so Work Order ID sorts descending: 4, 3, 2, 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    EXPECT_EQ(jobsOf(s.JobSummaryTable), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(OutputCommands, PrintJobSummaryAndResourceListAsTheyStand)
{
    v().cmdJobSummary->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    const QStringList summary = printer.documents.back();
    // The printer events show the job summary printed in landscape, with portrait restored after
    // the document ends.
    ASSERT_EQ(summary.size(), 4 + 4); // title, empty, heading, empty, one line per work order
    EXPECT_TRUE(summary[0].contains(QStringLiteral("Job Schedule Summary  -  "))) << summary[0].toStdString();
    EXPECT_EQ(summary[4].left(10), QStringLiteral("1    WO-1 "));
    EXPECT_EQ(printer.events, (QStringList{QStringLiteral("orientation 2"), QStringLiteral("begin"),
                                           QStringLiteral("end"), QStringLiteral("orientation 1")}));

    v().txtSt->setText(QStringLiteral("from here"));
    v().txtFn->setText(QStringLiteral("to there"));
    v().cmdPrintTable->click();
    ASSERT_EQ(printer.documents.size(), 2u);
    const QStringList list = printer.documents.back();
    ASSERT_EQ(list.size(), 4 + 3);
    // The resource list title takes the two boxes' text as typed.
    EXPECT_EQ(list[0], QStringLiteral("           Resource utilization levels during from here - to there"));
    EXPECT_EQ(list[4].left(8), QStringLiteral("1    R1 "));
    EXPECT_EQ(list[6].left(8), QStringLiteral("3    R3 "));
    EXPECT_EQ(printer.orientation(), int(Portrait));
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(OutputCommands, PrintSchedulesOfTheMarkedOrAllResourcesAndEndInPortrait)
{
    // The first-day window runs from the schedule start to midnight of 03/05. The boxes' window
    // runs from 09:00 on 03/04 to noon on 03/06.
    const QString firstDay = s.showDateTime(s.ScheduleStart) + QStringLiteral(" - ") +
                             s.showDateTime(toSerial(2024, 3, 5, 0, 0, 0));
    const QString boxes = s.showDateTime(toSerial(2024, 3, 4, 9, 0, 0)) + QStringLiteral(" - ") +
                          s.showDateTime(toSerial(2024, 3, 6, 12, 0, 0));
    const auto title = [](const char* worker, const QString& window) {
        return QStringLiteral("   Schedule for worker ") + QLatin1String(worker) +
               QStringLiteral(" during ") + window;
    };
    struct Case
    {
        const char* what;
        bool firstDay, selectedOnly;
        std::vector<int> marked; // resources marked in the list
        const char* start;       // txtSt when not for the first day
        int failAtLine;
        QStringList titles;
    };
    const Case cases[] = {
        {"marked, none marked", true, true, {}, "", 0, {}},
        {"marked R2 and R3 (without tasks)", true, true, {2, 3}, "", 0, {title("R2", firstDay)}},
        {"every resource with tasks",
         true,
         false,
         {3},
         "",
         0,
         {title("R1", firstDay), title("R2", firstDay)}},
        {"the boxes' window", false, true, {1}, "03/04/2024 09:00 AM", 0, {title("R1", boxes)}},
        {"a box without a date", false, false, {}, "tomorrow", 0, {}},
        {"the printer fails", true, false, {}, "", 3, {}},
    };
    for (const Case& c : cases) {
        printer = RecordingPrinter();
        printer.failAtLine = c.failAtLine;
        printer.setOrientation(Landscape);
        v().chkFirstDay->setChecked(c.firstDay);
        v().chkSelectedResources->setChecked(c.selectedOnly);
        v().txtSt->setText(QString::fromLatin1(c.start));
        v().txtFn->setText(QStringLiteral(" 03/06/2024 12:00 PM "));
        // Marks each utilization row by the resource number in its Resource column, -1 when listed
        // in the case.
        for (int row = 0; row < 3; ++row) {
            const int r = int(s.UtilizationTable.number(row, UtilizationColumn::Resource));
            const bool marked = std::find(c.marked.begin(), c.marked.end(), r) != c.marked.end();
            s.UtilizationTable.setValue(row, UtilizationColumn::Select, marked ? -1 : 0);
        }
        v().cmdPrintTodaySchedulesForAllRes->click();
        EXPECT_EQ(printedTitles(), c.titles) << c.what;
        // Every case, including the failures, must end in portrait with no document left open.
        EXPECT_EQ(printer.orientation(), int(Portrait)) << c.what;
        EXPECT_FALSE(printer.documentOpen()) << c.what;
    }
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(OutputCommands, HiddenPrintSendsOneEmptyLineInLandscape)
{
    // The button is hidden but still clickable. It prints one empty line and leaves the printer in
    // landscape.
    EXPECT_FALSE(v().cmdPrint->isVisibleTo(view()));
    v().cmdPrint->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents.back(), QStringList{QString()});
    EXPECT_EQ(printer.orientation(), int(Landscape));

    printer.failAtLine = 1; // a failure is passed over: the document still ends
    v().cmdPrint->click();
    EXPECT_EQ(printer.documents.size(), 2u);
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(OutputCommands, SavesWriteTheSummariesInTheProgramsFolderAndSayWhereOnlyOnSuccess)
{
    struct Case
    {
        // A pointer to the view member, so one loop drives both save buttons.
        QPushButton* SimOutputView::*button;
        const char* file;
        const char* header;
        int lines;
        const char *saved, *failed;
    };
    const Case cases[] = {
        {&SimOutputView::cmdSaveJobSummary, "ProjectSummary.csv",
         "Work Order ID,Proj_Type #,Customer,Start Time,Finish Time,Due Date, Early / Late, Lead Time", 5,
         "Summary saved in file ProjectSummary.csv", "Saving job summary NOT successful"},
        {&SimOutputView::cmdSaveResourceSummary, "ResourceSummary.csv",
         "Resource ID, Resource Name,  Sched. Hours, Avail. Hours, Util. %", 4,
         "Resource list saved in file ResourceSummary.csv", "Saving resource summary NOT successful"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        s.setProgramFolder(folder.path());
        o.ui.messages.clear();
        (v().*c.button)->click();
        QFile written(folder.filePath(QLatin1String(c.file)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.file;
        const QStringList lines = QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n"));
        // Lines end with CRLF, so splitting leaves one empty entry after the last. The job summary
        // has 1 + 4 lines and the resource summary 1 + 3.
        ASSERT_EQ(lines.size(), c.lines + 1) << c.file; // the last line ends too
        EXPECT_EQ(lines[0], QLatin1String(c.header));
        EXPECT_EQ(o.ui.messageTexts(), QStringList{QLatin1String(c.saved)});

        // A folder that cannot take the file: the writer's message with the file and the
        // reason, and no "saved".
        const QString missing = folder.filePath(QStringLiteral("missing/deeper"));
        s.setProgramFolder(missing);
        o.ui.messages.clear();
        (v().*c.button)->click();
        EXPECT_EQ(o.ui.messageTexts(),
                  QStringList{QLatin1String(c.failed) + QStringLiteral(": Cannot write ") + missing + u'/' +
                              QLatin1String(c.file) + QStringLiteral(": No such file or directory")})
            << c.file;
    }
}

TEST_F(OutputCommands, CommandsLookWholeOverSmallAndLargeMainWindows)
{
    WindowGrabs grabs;
    window->unload();
    // The output window is reopened inside a loaded main window at two sizes.
    auto& main = registry.add(std::make_unique<mdifrmMain>(s, registry, ShellServices{}));
    main.load();
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        main.view()->resize(size);
        main.view()->show();
        ASSERT_TRUE(registry.show(Window::frmSimOutput));
        v().cmdSelectAllJobs->click();
        emit grid("TDBGridSummary").headerClicked(JobSummaryColumn::StartText);
        QCoreApplication::processEvents();
        // On the summary tab, each command must be visible and at least as wide as its size hint.
        for (QPushButton* b : {v().cmdSelectAllJobs, v().cmdUndoSelectAllJobs, v().cmdJobSummary,
                               v().cmdSaveJobSummary, v().cmdLocateJob}) {
            EXPECT_TRUE(b->isVisibleTo(view())) << b->objectName().toStdString();
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        }
        grabs.save(main.view(), QStringLiteral("frmSimOutput_summary_%1").arg(size.width()));
        v().SSTabSimOutput->setCurrentIndex(0);
        v().chkSort->setChecked(true);
        QCoreApplication::processEvents();
        grabs.save(main.view(), QStringLiteral("frmSimOutput_details_%1").arg(size.width()));
        // Tab 2 holds the resource commands; all five must be visible before the grab.
        v().SSTabSimOutput->setCurrentIndex(2);
        QCoreApplication::processEvents();
        for (QWidget* w :
             {static_cast<QWidget*>(v().cmdSaveResourceSummary), static_cast<QWidget*>(v().cmdPrintTable),
              static_cast<QWidget*>(v().cmdPrintTodaySchedulesForAllRes),
              static_cast<QWidget*>(v().chkFirstDay), static_cast<QWidget*>(v().chkSelectedResources)})
            EXPECT_TRUE(w->isVisibleTo(view())) << w->objectName().toStdString();
        grabs.save(main.view(), QStringLiteral("frmSimOutput_commands_%1").arg(size.width()));
        window->unload();
    }
    main.unload();
}

} // namespace
