// The schedule output window opened offscreen on a schedule built in code.
#include "OutputWindowFixture.h"

#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "measures/JobSummary.h"
#include "output/SimOutputView.h"
#include "output/WindowBar.h"
#include "output/frmSimOutput.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Showing through the registry loads the window, which lists the whole schedule and selects tab
// index 1.
TEST_F(OutputWindow, LoadListsTheWholeScheduleOnTheSummaryTab)
{
    ASSERT_TRUE(registry.show(Window::frmSimOutput));
    ASSERT_TRUE(window->isLoaded());
    EXPECT_EQ(view()->objectName(), QStringLiteral("frmSimOutput"));
    EXPECT_EQ(view()->windowTitle(), QStringLiteral("Schedule Output"));
    EXPECT_EQ(control<QTabWidget>("SSTabSimOutput")->currentIndex(), 1);

    EXPECT_EQ(text("lblTotalJobs"), QStringLiteral("Orders: 4"));
    EXPECT_EQ(text("lblTotalOperations"), QStringLiteral(" Operations: 5"));
    // Makespan is 100000 s / 3600 = 27.777 hours, printed as 27.78.
    EXPECT_EQ(text("lblMakespan"), QStringLiteral("Makespan: 27.78 hrs."));
    EXPECT_EQ(text("lblAveWIP"), QStringLiteral("Ave Inv: 1.00"));
    EXPECT_EQ(text("txtNofJobs"), QStringLiteral("4"));
    EXPECT_EQ(text("txtLateJobCount"), QStringLiteral("3"));
    EXPECT_EQ(text("txtRev"), QStringLiteral("350.50"));
    EXPECT_EQ(text("txtProdInterval"), QString());
    // The schedule's start and end in the boxes, with four-digit years.
    for (const char* box : {"txtSchedStTime", "txtT1", "txtSt"})
        EXPECT_EQ(text(box), QStringLiteral(" 03/04/2024 08:00 AM ")) << box;
    // The finish is 100000 s after Monday 08:00, that is Tuesday 11:46, shown here with a
    // four-digit year.
    for (const char* box : {"txtSchedFnTime", "txtT2", "txtFn"})
        EXPECT_EQ(text(box), QStringLiteral(" 03/05/2024 11:46 AM ")) << box;
    EXPECT_EQ(window->jobSelection().size(), 5u);
    EXPECT_GT(s.DayCount, 0);
}

TEST_F(OutputWindow, DetailGridShowsOperationsWithItsKeysHiddenAndLocked)
{
    window->show();
    const GridView& detail = grid("TDBGridDetailSchedule");
    ASSERT_EQ(detail.gridModel().rowCount(), 5);
    EXPECT_EQ(detail.gridModel().headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Resources Used"));
    EXPECT_EQ(cell(detail, 1, 2), QStringLiteral("20 - 20 - Mill"));
    EXPECT_EQ(cell(detail, 1, 3), QStringLiteral("R1,R2"));
    EXPECT_EQ(cell(detail, 1, 4), QStringLiteral(" 03/04/24 09:00 AM Mon"));
    // Columns 0 and 7 to 9 are hidden; the rest stay visible.
    for (int c : {0, 7, 8, 9})
        EXPECT_TRUE(detail.isColumnHidden(c)) << c;
    for (int c : {1, 2, 3, 4, 5, 6, 10})
        EXPECT_FALSE(detail.isColumnHidden(c)) << c;
    for (int c : {0, 1, 6, 7, 8, 9})
        EXPECT_FALSE(editable(detail, c)) << c;
    // 2000 twips, scaled by the font, and wide enough for a whole schedule time.
    EXPECT_EQ(detail.columnWidth(4), detail.designedWidth(4));
    EXPECT_GE(detail.columnWidth(4), 2000 / 15);
    // The first row's start text must fit, so font scaling never cuts a schedule time short.
    EXPECT_GE(detail.columnWidth(4), detail.fontMetrics().horizontalAdvance(cell(detail, 0, 4)));
}

TEST_F(OutputWindow, SummaryGridColoursOnlyTrulyLateOrdersRed)
{
    window->show();
    const GridView& summary = grid("TDBGridSummary");
    const GridModel& m = summary.gridModel();
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(cell(summary, 0, 8), QStringLiteral("Lt: 0 days .00 hours"));
    // Both lambdas read column 8, the lateness column, through the model's foreground and font
    // roles.
    auto colour = [&](int row) { return m.data(m.index(row, 8), Qt::ForegroundRole).value<QColor>(); };
    auto bold = [&](int row) { return m.data(m.index(row, 8), Qt::FontRole).value<QFont>().bold(); };
    // On time: counted late, but black; no due date and 1 day late: red and bold.
    EXPECT_EQ(colour(0), QColor(Qt::black));
    EXPECT_FALSE(bold(0));
    EXPECT_EQ(colour(1), QColor(255, 0, 0));
    EXPECT_TRUE(bold(1));
    EXPECT_EQ(colour(2), QColor(Qt::black));
    EXPECT_EQ(colour(3), QColor(255, 0, 0));
    // Only the lateness column is styled.
    EXPECT_FALSE(m.data(m.index(1, 2), Qt::ForegroundRole).isValid());

    // Columns 9 to 14 of the summary grid are hidden.
    for (int c = 9; c <= 14; ++c)
        EXPECT_TRUE(summary.isColumnHidden(c)) << c;
    for (int c : {0, 2, 3, 4, 5, 6, 7})
        EXPECT_FALSE(editable(summary, c)) << c;
    // The selection mark is a check box storing -1/0.
    EXPECT_TRUE(summary.gridModel().flags(summary.gridModel().index(0, 1)).testFlag(Qt::ItemIsUserCheckable));
}

TEST_F(OutputWindow, ResourceListIsInResourceOrderWithIdleResourcesGrey)
{
    window->show();
    const GridView& list = grid("TDBGResourceList");
    const GridModel& m = list.gridModel();
    ASSERT_EQ(m.rowCount(), 3);
    // Rows run R1, R2, R3 by resource number.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(s.UtilizationTable.number(r, UtilizationColumn::Resource), r + 1);
    EXPECT_EQ(m.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("% Util"));
    // The third resource is idle and shows grey in column 3; a busy resource stays black.
    EXPECT_EQ(m.data(m.index(2, 3), Qt::ForegroundRole).value<QColor>(), QColor(150, 150, 150));
    EXPECT_EQ(m.data(m.index(0, 4), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    for (int c : {0, 1, 3, 4})
        EXPECT_FALSE(editable(list, c)) << c;
    // The hours of the whole schedule were computed at load.
    EXPECT_FALSE(s.UtilizationTable.text(0, UtilizationColumn::UsedHours).isEmpty());
    EXPECT_EQ(window->resourceSelection().size(), 4u);

    // A row naming no resource gets the plain style rather than reading past the records.
    s.UtilizationTable.setValue(1, UtilizationColumn::Resource, 42);
    EXPECT_FALSE(m.data(m.index(1, 3), Qt::ForegroundRole).isValid());
}

TEST_F(OutputWindow, WindowBarIsGreenAndSpansTheWholeHorizonAtLoad)
{
    window->show();
    const auto& labels = window->ui()->barLabels;
    for (QLabel* l : labels)
        EXPECT_EQ(l->palette().color(QPalette::Window), WindowBarGreen) << l->objectName().toStdString();
    EXPECT_EQ(labels[0]->width(), 0);         // before T1 = S
    // 2400 twips at 15 twips per pixel gives 160 pixels for the whole horizon.
    EXPECT_EQ(labels[1]->width(), 2400 / 15); // T1 to T2 = the horizon
    EXPECT_EQ(labels[2]->width(), 0);         // after T2 = E
    // Label 4 lines up with label 1 in x and width, keeping its own y and height.
    EXPECT_EQ(labels[4]->geometry(),
              QRect(labels[1]->x(), labels[4]->y(), labels[1]->width(), labels[4]->height()));
}

TEST_F(OutputWindow, FillingAnEmptyWindowStillWritesTheLabels)
{
    window->show();
    const DateSerial before = s.ScheduleStart - 1.0;
    // A window ending a day before the start lists nothing. The makespan and inventory labels
    // still show the whole schedule's values.
    window->FillTDBGrids(before, before, before, before);
    EXPECT_EQ(grid("TDBGridDetailSchedule").gridModel().rowCount(), 0);
    EXPECT_EQ(grid("TDBGridSummary").gridModel().rowCount(), 0);
    EXPECT_EQ(text("txtNofJobs"), QStringLiteral("0"));
    EXPECT_EQ(text("txtLateJobCount"), QStringLiteral("0"));
    EXPECT_EQ(text("lblMakespan"), QStringLiteral("Makespan: 27.78 hrs."));
    EXPECT_EQ(text("lblAveWIP"), QStringLiteral("Ave Inv: 1.00"));
}

TEST_F(OutputWindow, TablesOutliveTheWindowAndAreCreatedAnewOnTheNextLoad)
{
    window->show();
    // Closing unloads the window, but the tables live in the program state and keep their rows.
    control<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(window->isLoaded());
    EXPECT_EQ(s.DetailScheduleTable.rowCount(), 5);
    EXPECT_EQ(s.JobSummaryTable.rowCount(), 4);

    // Marking row 0 as selected (-1) shows whether the next load rebuilds the table: the rebuilt
    // row reads 0 again.
    s.JobSummaryTable.setValue(0, JobSummaryColumn::Select, -1);
    // Reading the hours window of a closed window loads it, which lists afresh.
    EXPECT_EQ(window->txtSt(), QStringLiteral(" 03/04/2024 08:00 AM "));
    EXPECT_TRUE(window->isLoaded());
    EXPECT_EQ(s.JobSummaryTable.number(0, JobSummaryColumn::Select), 0);
}

TEST_F(OutputWindow, BadHoursWindowIsReportedAndTheListingGoesOn)
{
    window->show();
    // "soon" is no date, so the end date is rejected.
    control<QLineEdit>("txtFn")->setText(QStringLiteral("soon"));
    EXPECT_FALSE(window->ComputeResourceHours());
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Error: End date is not correct"));
    // With both boxes now bad, the start-date error is reported, so the start is checked first.
    control<QLineEdit>("txtSt")->setText(QString());
    EXPECT_FALSE(window->ComputeResourceHours());
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Error: Start date is not correct"));
}

TEST_F(OutputWindow, OpensAsAChildWindowNearTheTopLeftOfTheDocumentArea)
{
    // A local document area makes the window open as a sub-window. It is unloaded and detached
    // below before the area is destroyed at the end of the test.
    QMdiArea area;
    area.resize(1200, 800);
    registry.setDocumentArea(&area);
    window->show();
    auto* frame = qobject_cast<QMdiSubWindow*>(window->outerWidget());
    ASSERT_NE(frame, nullptr);
    // Integer division gives 200/15 = 13 pixels from the left and 20/15 = 1 pixel from the top.
    EXPECT_EQ(frame->pos(), QPoint(200 / 15, 1)); // left 200 and top 20 twips
    window->unload();
    registry.setDocumentArea(nullptr);
}

TEST_F(OutputWindow, DayFirstDatesGiveDayFirstBoxes)
{
    // Day-first order swaps day and month in the boxes, giving 05/03 for the 3 May finish, and no
    // message is raised.
    s.setDayFirst(true);
    window->show();
    EXPECT_EQ(text("txtSchedFnTime"), QStringLiteral(" 05/03/2024 11:46 AM "));
    EXPECT_TRUE(o.ui.messages.empty());
}

} // namespace
