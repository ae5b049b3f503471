// One work order in detail: the job detail table, the work-order schedule window and
// how the schedule output window opens them, over the finished schedule of
// OutputSchedule (WO-1 done at its due time, WO-2 without a due date, WO-3 early,
// WO-4 1 day 2.5 hours late).
#include "OutputFixture.h"

#include "common/LocateList.h"
#include "data/InputLoad.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "measures/JobDetails.h"
#include "measures/ScheduleListing.h"
#include "output/JobScheduleTable.h"
#include "output/OutputWindows.h"
#include "output/SimOutputView.h"
#include "output/frmJobSchedule.h"
#include "output/frmSimOutput.h"
#include "shell/RoutedFakeUi.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Fixture for the detail-table tests. It holds the finished schedule o and a reference s to its
// program state. `value` and `caption` read back the Value or Caption cell of a JobDetailTable
// row, with the row named by JobDetailRow.
struct JobDetails : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    // Runs before every test so the detail table has its titled rows. With a zero-row table,
    // fillJobDetails returns false, as BadJobIndexWritesAndOpensNothing checks at its end.
    void SetUp() override { BuildOutputColumnTitles(s); }
    QString value(int row) const { return s.JobDetailTable.text(row, JobDetailColumn::Value); }
    QString caption(int row) const { return s.JobDetailTable.text(row, JobDetailColumn::Caption); }
};

// The sign is dropped, so -900 reads like 900. Whole days come first, then the remaining hours
// with two decimals and no leading zero under one hour. For example, 2*86400+5*3600+1800 leaves
// 19800 s after two days, which is 5.50 hours. 86399 s stays 0 days and prints as 24.00 hours
// rather than carrying into a day.
TEST(DelayDaysText, WholeDaysThenHoursWithTwoDecimals)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 days .00 hours"},     {900, "0 days .25 hours"},
        {-900, "0 days .25 hours"},  {2 * 86400 + 5 * 3600 + 1800, "2 days 5.50 hours"},
        {86400, "1 days .00 hours"}, {86399, "0 days 24.00 hours"}, // 23.9997 hours rounds up in the picture
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(DelayDaysText(seconds), QLatin1String(text)) << seconds;
}

// The Delay row changes its caption between "Delay" and "Early by", and its value is a
// DelayDaysText string.
TEST_F(JobDetails, FillShowsDelayOrEarlinessPerJob)
{
    struct Case
    {
        int job;
        const char* caption;
        const char* value;
    };
    // All four cases fill the same table one after another. The WorkOrderId check therefore also
    // shows that each fill overwrites the previous job's values.
    const Case cases[] = {
        {1, "Delay", "0 days .00 hours"},    // done exactly at its due time
        {2, "Delay", "0 days 3.00 hours"},   // no due date: the whole completion
        {3, "Early by", "0 days .50 hours"}, // 30 minutes early
        {4, "Delay", "1 days 2.50 hours"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fillJobDetails(s, c.job)) << c.job;
        EXPECT_EQ(caption(JobDetailRow::Delay), QLatin1String(c.caption)) << c.job;
        EXPECT_EQ(value(JobDetailRow::Delay), QLatin1String(c.value)) << c.job;
        EXPECT_EQ(value(JobDetailRow::WorkOrderId), s.JobRecords[c.job].JobID);
    }
}

TEST_F(JobDetails, FillWritesEveryAttributeUnderItsCaption)
{
    // Seeds the Demand cell before the fill. The later "kept" expectation shows that
    // fillJobDetails leaves this row alone.
    s.JobDetailTable.setValue(JobDetailRow::Demand, JobDetailColumn::Value, QStringLiteral("kept"));
    // Job 2 gets a priority, description and sales order so the test can see them copied.
    // Customer, part number and revenue come from OutputSchedule.
    JobRecord& j = s.JobRecords[2];
    j.Priority = 7;
    j.PartDescription = QStringLiteral("Bracket");
    j.SalesOrder = QStringLiteral("SO-9");
    ASSERT_TRUE(fillJobDetails(s, 2));
    // Date texts start with a space and end with the weekday. WO-2 has no due date, so Due shows
    // 08:00. Its 3.00-hour delay is the 11:00 completion measured from there.
    EXPECT_EQ(value(JobDetailRow::Start), QStringLiteral(" 03/04/24 09:00 AM Mon"));
    EXPECT_EQ(value(JobDetailRow::Completion), QStringLiteral(" 03/04/24 11:00 AM Mon"));
    EXPECT_EQ(value(JobDetailRow::Due), QStringLiteral(" 03/04/24 08:00 AM Mon"));
    EXPECT_EQ(value(JobDetailRow::Priority), QStringLiteral("7"));
    EXPECT_EQ(value(JobDetailRow::Demand), QStringLiteral("kept"));
    const std::pair<int, const char*> attributes[] = {{JobDetailRow::CustomerName, "Customer 2"},
                                                      {JobDetailRow::PartNumber, "P-2"},
                                                      {JobDetailRow::PartDescription, "Bracket"},
                                                      {JobDetailRow::SalesOrder, "SO-9"},
                                                      {JobDetailRow::Revenue, "200"}};
    for (const auto& [row, text] : attributes)
        EXPECT_EQ(value(row), QLatin1String(text)) << caption(row).toStdString();
    // These captions come from BuildOutputColumnTitles in SetUp, not from the fill.
    EXPECT_EQ(caption(JobDetailRow::CustomerName), QStringLiteral("Customer Name"));
    EXPECT_EQ(caption(JobDetailRow::Revenue), QStringLiteral("Revenue"));
}

TEST_F(JobDetails, TimesTakeTheExactSecondsOnALongHorizon)
{
    // 123456789 seconds (almost four years): single precision would read 123456792.
    JobRecord& j = s.JobRecords[3];
    // Completion and due are whole seconds 61 s apart. 61 / 3600 = 0.0169 hours, which prints as
    // .02.
    j.CompletionTime = 123456789.0;
    j.DueTime = 123456789.0 - 61.0;
    ASSERT_TRUE(fillJobDetails(s, 3));
    // serialAfter adds the exact second count to ScheduleStart. The Completion text must begin
    // with that date-time, so the double value reaches the formatter without losing seconds.
    const DateSerial exact = serialAfter(s.ScheduleStart, 123456789);
    EXPECT_EQ(value(JobDetailRow::Completion), ScheduleTimeText(s, 123456789.0));
    EXPECT_TRUE(value(JobDetailRow::Completion).startsWith(s.showDateTime(exact)));
    EXPECT_EQ(value(JobDetailRow::Delay), QStringLiteral("0 days .02 hours"));
}

TEST_F(JobDetails, BadJobIndexWritesAndOpensNothing)
{
    // With four work orders indexed from 1, the values 0, -1, 5 and 1000 name no job.
    // ShowJobDelayDetails gets the same indices, and the fake UI must record neither a window call
    // nor a shown window for any of them.
    for (int job : {0, -1, 5, 1000}) {
        EXPECT_FALSE(fillJobDetails(s, job)) << job;
        ShowJobDelayDetails(s, job);
    }
    // No fill succeeded, so the first row's value is still empty.
    EXPECT_EQ(value(JobDetailRow::WorkOrderId), QString());
    EXPECT_TRUE(o.ui.windowCalls.isEmpty());
    EXPECT_TRUE(o.ui.shownWindows.isEmpty());
    // Without the twelve rows (no input was loaded) nothing is written either.
    s.JobDetailTable = GridTable(0, JobDetailColumn::Count);
    EXPECT_FALSE(fillJobDetails(s, 1));
}

// By default, showing a job makes one frmJobSchedule.Show call with the job index. With
// JobDetailInScheduleWindow set to 0, the call instead opens frmLocateJob with LocateItemType
// JobDetails and adds no window call.
TEST_F(JobDetails, ShowOpensTheScheduleWindowOrTheLocateList)
{
    ShowJobDelayDetails(s, 3);
    EXPECT_EQ(o.ui.windowCalls, QStringList{QStringLiteral("frmJobSchedule.Show(3)")});
    EXPECT_EQ(o.ui.shownWindows, QStringList{QStringLiteral("frmJobSchedule")});

    s.JobDetailInScheduleWindow = 0;
    ShowJobDelayDetails(s, 4);
    EXPECT_EQ(o.ui.shownWindows.last(), QStringLiteral("frmLocateJob"));
    EXPECT_EQ(s.LocateItemType, LocateKind::JobDetails);
    EXPECT_EQ(o.ui.windowCalls.size(), 1);
    // The locate route still fills the detail table for the chosen job.
    EXPECT_EQ(value(JobDetailRow::WorkOrderId), QStringLiteral("WO-4"));
}

// One ShowGanttChart call records frmJobsChart as shown twice and records a single DrawGanttChart
// call with 0.
TEST_F(JobDetails, GanttChartIsShownDrawnAndShownAgain)
{
    ShowGanttChart(s);
    EXPECT_EQ(o.ui.shownWindows,
              (QStringList{QStringLiteral("frmJobsChart"), QStringLiteral("frmJobsChart")}));
    EXPECT_EQ(o.ui.windowCalls, QStringList{QStringLiteral("frmJobsChart.DrawGanttChart(0)")});
}

// The schedule table is laid out as twelve detail rows, a header row at index 12, then one row per
// operation. WO-1 has two operations, giving 12 + 1 + 2 = 15 rows.
TEST_F(JobDetails, ScheduleTableHasDetailsHeaderAndOperations)
{
    GridTable t;
    ASSERT_TRUE(fillJobDetails(s, 1));
    ASSERT_TRUE(FillJobScheduleTable(s, 1, t));
    ASSERT_EQ(t.rowCount(), 12 + 1 + 2);
    ASSERT_EQ(t.columnCount(), JobScheduleColumn::Count);
    EXPECT_EQ(t.text(0, 0), QStringLiteral("Work Order ID"));
    EXPECT_EQ(t.text(0, 1), QStringLiteral("WO-1"));
    EXPECT_EQ(t.text(2, 0), QStringLiteral("Completion Time"));
    EXPECT_EQ(t.text(11, 0), QStringLiteral("Revenue"));
    const QStringList header{QStringLiteral("Operation"), QStringLiteral("Resources Used"),
                             QStringLiteral("Start Time"), QStringLiteral("Finish Time"),
                             QStringLiteral("Delay (Hrs)")};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(t.text(12, c), header[c]);
    // JobScheduleHeaderRow reports the same index the header was written to.
    EXPECT_EQ(JobScheduleHeaderRow(s), 12);
    // The first operation starts with its setup (1 s after the start); the second has
    // no setup and shows its processing start.
    EXPECT_EQ(t.text(13, 0), QStringLiteral("10 - Drill"));
    // Column 2 is the start and column 3 the finish. The second operation starts at 3601 s, one
    // hour after the first operation's setup start at 1 s.
    EXPECT_EQ(t.text(13, 2), ScheduleTimeText(s, 1));
    EXPECT_EQ(t.text(13, 3), QStringLiteral(" 03/04/24 09:00 AM Mon"));
    EXPECT_EQ(t.text(14, 2), ScheduleTimeText(s, 3601));
    EXPECT_EQ(t.text(14, 4), QStringLiteral("0.00"));
}

TEST_F(JobDetails, ScheduleTableOfAJobWithoutOperationsOrOperationList)
{
    // The 3-row table passed in is resized by a successful fill.
    GridTable t(3, 5);
    s.JobRecords[2].OpList = {0};
    ASSERT_TRUE(FillJobScheduleTable(s, 2, t));
    // An operation list holding only 0 yields no operation rows: 12 + 1 = 13.
    EXPECT_EQ(t.rowCount(), 13); // the details and the header only
    s.JobRecords[2].OpList.clear();
    t = GridTable(3, 5);
    // An empty OpList makes the fill fail and leave t at its three rows. Job 9 is past the four
    // jobs and fails too.
    EXPECT_FALSE(FillJobScheduleTable(s, 2, t));
    EXPECT_EQ(t.rowCount(), 3); // unchanged
    EXPECT_FALSE(FillJobScheduleTable(s, 9, t));
}

// The windows over the schedule, with the output windows registered, modal windows
// shown without waiting, and window requests reaching the real windows.
struct JobScheduleWindow : JobDetails
{
    // The registry owns the real windows. `window` points at its frmJobSchedule and is set in
    // SetUp.
    WindowRegistry registry;
    RoutedFakeUi ui{registry};
    frmJobSchedule* window = nullptr;

    // Order matters here. Column titles are built first, then the fake UI is attached to the
    // state, modal shows are replaced by a non-blocking runner, the output windows are registered,
    // and only then is frmJobSchedule looked up. In JobDisplayOrder, index 0 is not a position:
    // positions 1 to 4 list jobs 3, 1, 4, 2, so job 1 sits at position 2.
    void SetUp() override
    {
        JobDetails::SetUp();
        ui.attachTo(s);
        registry.setModalRunner(showWithoutWaiting);
        registerOutputWindows(registry, s);
        window = &registry.get<frmJobSchedule>();
        s.JobDisplayOrder = {0, 3, 1, 4, 2};
    }
    // Unloads every window a test here may open, then flushes deferred deletes so their widgets
    // are gone before the registry is destroyed.
    void TearDown() override
    {
        for (Window w : {Window::frmJobSchedule, Window::frmSimOutput, Window::mdifrmMain})
            registry.unload(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looks a child up by object name in the window's view. A missing view or widget fails the
    // current test and returns null.
    template <typename T> T* control(const char* name) const
    {
        T* w = window->view() ? window->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    GridView& grid() const { return *control<GridView>("TDBGJobSchedule"); }
    QString cell(int row, int column) const
    {
        const GridModel& m = grid().gridModel();
        return m.data(m.index(row, column), Qt::DisplayRole).toString();
    }
    // Reads any role of a grid cell; `bold` and `colour` use it for FontRole and ForegroundRole.
    QVariant role(int row, int column, int r) const
    {
        const GridModel& m = grid().gridModel();
        return m.data(m.index(row, column), r);
    }
    bool bold(int row, int column) const { return role(row, column, Qt::FontRole).value<QFont>().bold(); }
    QColor colour(int row, int column) const
    {
        return role(row, column, Qt::ForegroundRole).value<QBrush>().color();
    }
    QString caption() const { return control<QLabel>("TDBGJobScheduleCaption")->text(); }
    void click(const char* name) const { control<QPushButton>(name)->click(); }
};

TEST_F(JobScheduleWindow, OpensModallyOnTheJobWithItsDetailsAndOperations)
{
    // Ops[1] is job 1's first operation, so its resources appear in the first operation row, 13.
    s.JobRecords[1].Ops[1].ResourcesUsed = QStringLiteral("R1");
    ShowJobDelayDetails(s, 1);
    ASSERT_TRUE(window->isLoaded());
    EXPECT_EQ(window->JobIndex, 1);
    EXPECT_TRUE(window->blnOpenStatus);
    EXPECT_EQ(window->view()->windowTitle(), QStringLiteral("Work Order Schedule"));
    EXPECT_EQ(window->view()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(caption(), QStringLiteral("Schedule of WO WO-1"));
    EXPECT_EQ(grid().gridModel().rowCount(), 15);
    EXPECT_EQ(grid().currentRow(), 0);
    EXPECT_EQ(cell(4, 0), QStringLiteral("Delay"));
    EXPECT_EQ(cell(13, 1), QStringLiteral("R1"));
    // The Delay column of the schedule table is hidden in this window.
    EXPECT_TRUE(grid().isColumnHidden(JobScheduleColumn::Delay));
    EXPECT_FALSE(grid().gridModel().flags(grid().gridModel().index(0, 0)).testFlag(Qt::ItemIsEditable));
    const std::pair<const char*, const char*> buttons[] = {{"cmdPreviousJob", "<"},
                                                           {"cmdNextJob", ">"},
                                                           {"cmdJobInfo", "&Job Info"},
                                                           {"cmdPrint", "&Print"},
                                                           {"cmdClose", "&Exit"}};
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(control<QPushButton>(name)->text(), QLatin1String(text)) << name;
    EXPECT_EQ(control<QPushButton>("cmdPreviousJob")->toolTip(), QStringLiteral("Previous Job"));
    EXPECT_EQ(control<QPushButton>("cmdNextJob")->toolTip(), QStringLiteral("Next Job"));

    // Closing unloads the window and clears blnOpenStatus, but JobIndex is left as it was.
    click("cmdClose");
    EXPECT_FALSE(window->isLoaded());
    EXPECT_FALSE(window->blnOpenStatus);
    EXPECT_EQ(window->JobIndex, 1); // kept while closed
}

// Header row 12 is blue and bold in the four columns left visible, since Delay is hidden. Of row
// 0, only the value is bold. The delay value is red and bold whenever its caption is "Delay", even
// for job 1's zero delay.
TEST_F(JobScheduleWindow, HeaderIsBlueBoldAndOnlyADelayIsRed)
{
    ShowJobDelayDetails(s, 1); // done at its due time: "Delay", red
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(colour(12, c), QColor(0, 0, 255)) << c;
        EXPECT_TRUE(bold(12, c)) << c;
    }
    EXPECT_TRUE(bold(0, 1));
    EXPECT_FALSE(bold(0, 0));
    EXPECT_EQ(colour(4, 1), QColor(255, 0, 0));
    EXPECT_TRUE(bold(4, 1));
    EXPECT_FALSE(bold(13, 1));
    // Unloaded so the next show starts a fresh window.
    window->unload();

    ShowJobDelayDetails(s, 3); // early: plain
    EXPECT_EQ(cell(4, 0), QStringLiteral("Early by"));
    EXPECT_NE(colour(4, 1), QColor(255, 0, 0));
    EXPECT_FALSE(bold(4, 1));
}

TEST_F(JobScheduleWindow, StepsThroughTheDisplayOrderAndStopsAtItsEnds)
{
    // Job 1 is at position 2. Previous goes to job 3 at position 1, whose single operation gives
    // 12 + 1 + 1 = 14 rows.
    ShowJobDelayDetails(s, 1); // display order 3, 1, 4, 2
    EXPECT_EQ(window->displayPosition(), 2);
    click("cmdPreviousJob");
    EXPECT_EQ(window->JobIndex, 3);
    EXPECT_EQ(caption(), QStringLiteral("Schedule of WO WO-3"));
    EXPECT_EQ(cell(4, 0), QStringLiteral("Early by"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("WO-3"));
    EXPECT_EQ(grid().gridModel().rowCount(), 14);
    click("cmdPreviousJob"); // at position 1: nothing
    EXPECT_EQ(window->JobIndex, 3);
    // Next walks through jobs 1, 4 and 2, then stays on job 2 at position 4. Each step refills
    // JobDetailTable, so its first row ends as WO-2.
    for (int expected : {1, 4, 2, 2}) {
        click("cmdNextJob");
        EXPECT_EQ(window->JobIndex, expected);
    }
    EXPECT_EQ(window->displayPosition(), 4);
    EXPECT_EQ(s.JobDetailTable.text(0, JobDetailColumn::Value), QStringLiteral("WO-2"));
}

// Job 1 is missing from {3, 4}, so it has position 0. Previous then does nothing, and Next moves
// to position 1, job 3.
TEST_F(JobScheduleWindow, AWorkOrderNotInTheDisplayOrderStepsToTheFirst)
{
    s.JobDisplayOrder = {0, 3, 4};
    ShowJobDelayDetails(s, 1);
    EXPECT_EQ(window->displayPosition(), 0);
    click("cmdPreviousJob");
    EXPECT_EQ(window->JobIndex, 1);
    click("cmdNextJob");
    EXPECT_EQ(window->JobIndex, 3);
    EXPECT_EQ(window->displayPosition(), 1);
}

// Job 1 is at position 1, and the next entry, 99, names no job. The window therefore stays on
// WO-1.
TEST_F(JobScheduleWindow, ADisplayOrderNamingNoJobMovesNowhere)
{
    s.JobDisplayOrder = {0, 1, 99};
    ShowJobDelayDetails(s, 1);
    click("cmdNextJob");
    EXPECT_EQ(window->JobIndex, 1);
    EXPECT_EQ(caption(), QStringLiteral("Schedule of WO WO-1"));
}

// Once the view is enlarged, the grid width is the outer frame width in twips minus 250. Its
// height is the outer height minus the grid top minus 600, both converted back to pixels.
TEST_F(JobScheduleWindow, GridFollowsAWindowLargerThan5000Twips)
{
    ShowJobDelayDetails(s, 2);
    QWidget* v = window->view();
    v->resize(900, 640);
    QCoreApplication::processEvents();
    const QSizeF outer = QSizeF(v->frameGeometry().size()) * TwipsPerPixel;
    EXPECT_EQ(grid().width(), twipsToPixels(outer.width() - 250));
    EXPECT_EQ(grid().height(), twipsToPixels(outer.height() - grid().y() * TwipsPerPixel - 600));
    const int width = grid().width();
    // Below the limit the test names, the grid keeps the width from the larger size.
    v->resize(300, 300); // 4500 twips: the grid keeps its size and the window scrolls
    QCoreApplication::processEvents();
    EXPECT_EQ(grid().width(), width);
}

// A double-click reads the job index from column 0 of the clicked table's row and opens the
// schedule window on that job.
TEST_F(JobScheduleWindow, OutputGridsOpenTheDoubleClickedWorkOrder)
{
    ASSERT_TRUE(registry.show(Window::frmSimOutput));
    auto& output = registry.get<frmSimOutput>();
    GridView& detail = *output.ui()->TDBGridDetailSchedule;
    GridView& summary = *output.ui()->TDBGridSummary;
    const int detailRow = 4; // WO-4's operation
    ASSERT_EQ(s.DetailScheduleTable.number(detailRow, 0), 4);
    emit detail.cellDoubleClicked(detailRow, 2);
    EXPECT_EQ(window->JobIndex, 4);
    EXPECT_TRUE(window->isLoaded());
    window->unload();
    emit summary.cellDoubleClicked(1, 3);
    EXPECT_EQ(window->JobIndex, s.JobSummaryTable.number(1, 0));
    window->unload();

    // A row whose job index is no job opens nothing.
    ui.windowCalls.clear();
    // Column 0 gets 99, text and 1.5; row 50 is past the table. None of these may open the window
    // or record a call.
    s.JobSummaryTable.setValue(0, 0, 99);
    s.JobSummaryTable.setValue(1, 0, QStringLiteral("x"));
    s.JobSummaryTable.setValue(2, 0, 1.5);
    for (int row : {0, 1, 2, 50})
        emit summary.cellDoubleClicked(row, 2);
    EXPECT_TRUE(ui.windowCalls.isEmpty());
    EXPECT_FALSE(window->isLoaded());
}

// The locate table lists jobs 1 to 4 with their IDs. A pick answer queued on the fake UI decides
// which job both grids move to.
TEST_F(JobScheduleWindow, LocateJobMovesBothGridsToTheChosenJob)
{
    s.JobIdLocateTable = GridTable(4, JobIdLocateColumn::Count);
    for (int k = 1; k <= 4; ++k) {
        s.JobIdLocateTable.setValue(k - 1, JobIdLocateColumn::Job, k);
        s.JobIdLocateTable.setValue(k - 1, JobIdLocateColumn::JobId, s.JobRecords[k].JobID);
    }
    ASSERT_TRUE(registry.show(Window::frmSimOutput));
    auto& output = registry.get<frmSimOutput>();
    GridView& detail = *output.ui()->TDBGridDetailSchedule;
    GridView& summary = *output.ui()->TDBGridSummary;
    const auto jobAt = [](const GridTable& t, int row) { return int(t.number(row, 0)); };

    // Answer 3: the current rows of the detail and summary grids both come to rest on a row of job
    // 3.
    ui.pickAnswers.push_back(3);
    output.ui()->cmdLocateJob->click();
    EXPECT_EQ(s.LocateItemType, LocateKind::Jobs);
    EXPECT_EQ(ui.pickRequests.last(), QStringLiteral("frmLocateJob"));
    EXPECT_EQ(jobAt(s.DetailScheduleTable, detail.currentRow()), 3);
    EXPECT_EQ(jobAt(s.JobSummaryTable, summary.currentRow()), 3);

    // With no answer queued, both grids go to job 1.
    output.cmdLocateJob_Click(); // nothing chosen: job 1
    EXPECT_EQ(jobAt(s.DetailScheduleTable, detail.currentRow()), 1);
    EXPECT_EQ(jobAt(s.JobSummaryTable, summary.currentRow()), 1);

    // An answer that leads to no job moves nothing.
    ui.pickAnswers.push_back(77);
    output.cmdLocateJob_Click();
    EXPECT_EQ(jobAt(s.DetailScheduleTable, detail.currentRow()), 1);
    EXPECT_EQ(jobAt(s.JobSummaryTable, summary.currentRow()), 1);
}

// Loads a main window and, at each size, opens job 1's schedule over it. It checks that the window
// fits the main width and column 1 has width, then saves a grab and unloads.
TEST_F(JobScheduleWindow, LooksWholeOverSmallAndLargeMainWindows)
{
    WindowGrabs grabs;
    auto& main = registry.add(std::make_unique<mdifrmMain>(s, registry, ShellServices{}));
    main.load();
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        main.view()->resize(size);
        main.view()->show();
        ShowJobDelayDetails(s, 1);
        QCoreApplication::processEvents();
        QWidget* v = window->view();
        EXPECT_LE(v->width(), size.width());
        EXPECT_GT(grid().columnWidth(1), 0);
        grabs.save(v, QStringLiteral("frmJobSchedule_%1").arg(size.width()));
        window->unload();
    }
}

} // namespace
