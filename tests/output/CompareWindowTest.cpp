// The completion-time comparison window opened offscreen from the main window's
// Compare command over a finished schedule; its controls are found by their names.
#include "OutputFixture.h"

#include "commands/ScheduleCommand.h"
#include "common/TableColumns.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "output/frmCompareDeliveryTimes.h"
#include "shell/mdifrmMain.h"
#include "support/DemoShop.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
namespace Col = CompareColumn;

// Each test opens the compare window over the finished schedule in OutputSchedule. s is that
// schedule's ProgramState, and the registry owns both windows.
struct CompareWindow : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    WindowRegistry registry;
    mdifrmMain* main = nullptr;
    frmCompareDeliveryTimes* window = nullptr;

    void SetUp() override
    {
        // The modal runner shows windows without blocking, so the modal compare window can be
        // inspected while open.
        registry.setModalRunner(showWithoutWaiting);
        registerOutputWindows(registry, s);
        window = &registry.get<frmCompareDeliveryTimes>();
        main = &registry.add(std::make_unique<mdifrmMain>(s, registry, ShellServices{}));
        main->load();
        main->view()->resize(1200, 800);
        main->view()->show();
        // The run before: WO-1 finished a day later, WO-2 at the same time (it has no due
        // date, so its due date is the start), WO-3 30 seconds earlier, WO-4 (now done
        // at 200000 s, after its due date) 1.5 days earlier.
        o.f.job(4).CompletionTime = 200000;
        // Order k's earlier completion goes into row k - 1 of JobStartDateTable, and earlier[0] is
        // unused. Against the new completions, WO-1 gains 86400 s, WO-3 loses 30 s and WO-4 loses
        // 129600 s, which is 1.5 days.
        s.JobStartDateTable = GridTable(4, JobStartDateColumn::Count);
        const double earlier[] = {0, 7200 + 86400.0, 10800, 9000 - 30.0, 200000 - 129600.0};
        for (int k = 1; k <= 4; ++k) {
            o.f.job(k).RowIndex = k;
            s.JobStartDateTable.setValue(k - 1, JobStartDateColumn::StartDate,
                                         fromSerial(s.atSeconds(std::int64_t(earlier[k]))));
        }
        // Previous and current average WIP give an improvement of 10 - 12 = -2.00, which is -2 /
        // 10 = -20.00 %.
        s.PrevAvePieceInv = 10.0f;
        s.AvePieceInv = 12.0f;
    }
    void TearDown() override
    {
        // The compare window is unloaded before the main window. Posted deferred deletions are
        // then flushed so the widgets go while the fixture still exists.
        registry.unload(Window::frmCompareDeliveryTimes);
        main->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T> T* control(const char* name) const
    {
        // A window that was never built has no view. A missing control is reported by its name and
        // comes back null.
        T* w = window->view() ? window->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void openFromMenu()
    {
        // SelectPurpose starts at 0, and after the Compare command the tests expect 1.
        window->SelectPurpose = 0;
        main->view()->findChild<QAction*>(QStringLiteral("mnuCompare"))->trigger();
        ASSERT_TRUE(window->isLoaded());
    }
    GridView& grid() const { return *control<GridView>("TDBGcompare"); }
    QStringList ids() const
    {
        QStringList list;
        for (int r = 0; r < window->rows().rowCount(); ++r)
            list << window->rows().text(r, Col::WorkOrderId);
        return list;
    }
    int rowOf(const char* id) const { return int(ids().indexOf(QLatin1String(id))); }
    // Only pure red (255, 0, 0) together with a bold font counts. A cell with no foreground is not
    // red.
    bool redBold(int row, int column) const
    {
        const GridModel& m = grid().gridModel();
        const QModelIndex i = m.index(row, column);
        const QVariant colour = m.data(i, Qt::ForegroundRole);
        return colour.isValid() && colour.value<QColor>() == QColor(255, 0, 0) &&
               m.data(i, Qt::FontRole).value<QFont>().bold();
    }
};

TEST_F(CompareWindow, OpensFromCompareOnTheLastRun)
{
    WindowGrabs grabs;
    openFromMenu();
    EXPECT_EQ(window->SelectPurpose, 1);
    EXPECT_EQ(window->view()->windowTitle(), QStringLiteral("Changes in Order Completion Times"));
    EXPECT_TRUE(window->view()->isModal());

    // Sorted by the earlier completion.
    EXPECT_EQ(ids(), (QStringList{"WO-3", "WO-2", "WO-4", "WO-1"}));
    // The row order follows earlier completions of 8970, 10800, 70400 and 93600 s. The three value
    // columns keep captions but stay hidden.
    QStringList captions;
    for (int c = 0; c < Col::Count; ++c)
        captions << grid().gridModel().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(captions,
              (QStringList{"WO #", "Prev Comp Time", "New Comp Time", "Improvement", "Prev Comp Time (Value)",
                           "New Comp Time (Value)", "Earliness_Value", "Improvement  %", "Due Date"}));
    for (int c : {Col::Previous, Col::New, Col::Earliness})
        EXPECT_TRUE(grid().isColumnHidden(c)) << c;
    EXPECT_EQ(grid().columnWidth(Col::PreviousText), grid().designedWidth(Col::PreviousText));

    EXPECT_EQ(control<QLineEdit>("txtPrevWIP")->text(), QStringLiteral("10.00"));
    EXPECT_EQ(control<QLineEdit>("txtCurAveWIP")->text(), QStringLiteral("12.00"));
    EXPECT_EQ(control<QLineEdit>("txtImprovement")->text(), QStringLiteral("-2.00"));
    EXPECT_EQ(control<QLineEdit>("txtWIPpercentage")->text(), QStringLiteral("-20.00"));
    EXPECT_TRUE(control<QLineEdit>("txtImprovement")->font().bold());

    // Later by 1.5 days, and by 30 seconds: red and bold; earlier: black; on time after
    // the due date: only the due date is red.
    const int wo1 = rowOf("WO-1"), wo2 = rowOf("WO-2"), wo3 = rowOf("WO-3"), wo4 = rowOf("WO-4");
    // WO-4 lost 129600 s and shows "- 1 days 12.00 hrs" with a negative percent. WO-3's 30-second
    // loss shows as "     0" yet is red. WO-1's one-day gain shows as "1 days .00 hrs" in black,
    // and WO-2 has only its due date in red.
    EXPECT_EQ(grid().gridModel().cellDisplayText(wo4, Col::Improvement),
              QStringLiteral("- 1 days 12.00 hrs"));
    EXPECT_TRUE(redBold(wo4, Col::Improvement) && redBold(wo4, Col::Percent) && redBold(wo4, Col::DueText));
    EXPECT_LT(window->rows().number(wo4, Col::Percent), 0.0);
    EXPECT_EQ(grid().gridModel().cellDisplayText(wo3, Col::Improvement), QStringLiteral("     0"));
    EXPECT_TRUE(redBold(wo3, Col::Improvement));
    EXPECT_EQ(grid().gridModel().cellDisplayText(wo1, Col::Improvement), QStringLiteral("1 days .00 hrs"));
    EXPECT_FALSE(redBold(wo1, Col::Improvement) || redBold(wo1, Col::Percent) || redBold(wo1, Col::DueText));
    EXPECT_FALSE(redBold(wo2, Col::Improvement));
    EXPECT_TRUE(redBold(wo2, Col::DueText));

    // The image is saved before Close, and Close must unload the window.
    grabs.save(window->view(), QStringLiteral("frmCompareDeliveryTimes"));
    control<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(window->isLoaded());
}

TEST_F(CompareWindow, HeaderClicksSortOneWayThenTheOther)
{
    openFromMenu();
    GridView& g = grid();
    // The first click on a column sorts ascending, and the next click on the same column sorts
    // descending.
    emit g.headerClicked(Col::WorkOrderId);
    EXPECT_EQ(ids(), (QStringList{"WO-1", "WO-2", "WO-3", "WO-4"}));
    emit g.headerClicked(Col::WorkOrderId);
    EXPECT_EQ(ids(), (QStringList{"WO-4", "WO-3", "WO-2", "WO-1"}));
    // Improvements are -129600, -30, 0 and +86400 s for WO-4, WO-3, WO-2 and WO-1.
    emit g.headerClicked(Col::Improvement); // by how much earlier, least first
    EXPECT_EQ(ids(), (QStringList{"WO-4", "WO-3", "WO-2", "WO-1"}));
    // "Due Date" sorts nothing, but its next click would be descending.
    emit g.headerClicked(Col::DueText);
    EXPECT_EQ(ids(), (QStringList{"WO-4", "WO-3", "WO-2", "WO-1"}));
    EXPECT_EQ(g.currentRow(), 0);
}

TEST_F(CompareWindow, ThePlanComparisonAndBack)
{
    openFromMenu();
    o.ui.messages.clear();
    // With no previous plan, checking the box reports it, empties the grid, shows a previous WIP
    // of 0.00 and leaves the percentage blank.
    control<QCheckBox>("chkCompPrevPlan")->setChecked(true);
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("There is no previous production plan."));
    EXPECT_EQ(window->rows().rowCount(), 0);
    EXPECT_EQ(control<QLineEdit>("txtPrevWIP")->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(control<QLineEdit>("txtWIPpercentage")->text().isEmpty());

    // A plan that knew WO-2 and an order that is gone.
    s.prevAvePieceCnt = 12.0f;
    // prevAvePieceCnt equals AvePieceInv at 12, so the improvement below is 0.00. Both plan rows
    // complete one hour after the schedule start.
    s.PrevPlanCompletionTable = GridTable(2, PrevPlanCompletionColumn::Count);
    s.PrevPlanCompletionTable.setValue(0, PrevPlanCompletionColumn::WorkOrderId, QStringLiteral("WO-9"));
    s.PrevPlanCompletionTable.setValue(1, PrevPlanCompletionColumn::WorkOrderId, QStringLiteral("WO-2"));
    for (int r = 0; r < 2; ++r)
        s.PrevPlanCompletionTable.setValue(r, PrevPlanCompletionColumn::Completion,
                                           fromSerial(s.atSeconds(3600)));
    o.ui.messages.clear();
    // Unchecking brings back all four orders. Checking again keeps only WO-2, because WO-9 is not
    // in the schedule, with no message and an empty due date.
    control<QCheckBox>("chkCompPrevPlan")->setChecked(false);
    EXPECT_EQ(window->rows().rowCount(), 4);
    control<QCheckBox>("chkCompPrevPlan")->setChecked(true);
    EXPECT_TRUE(o.ui.messages.empty());
    EXPECT_EQ(ids(), QStringList{"WO-2"});
    EXPECT_TRUE(grid().gridModel().cellDisplayText(0, Col::DueText).isEmpty());
    EXPECT_EQ(control<QLineEdit>("txtImprovement")->text(), QStringLiteral("0.00"));
}

TEST_F(CompareWindow, NothingToCompareRightAfterTheFirstRun)
{
    // When every earlier completion equals the schedule start, the grid stays empty while the
    // current WIP still shows.
    for (int k = 1; k <= 4; ++k)
        s.JobStartDateTable.setValue(k - 1, JobStartDateColumn::StartDate, fromSerial(s.ScheduleStart));
    openFromMenu();
    EXPECT_EQ(window->rows().rowCount(), 0);
    EXPECT_EQ(control<QLineEdit>("txtCurAveWIP")->text(), QStringLiteral("12.00"));

    // From the chart after a run without a drag.
    registry.unload(Window::frmCompareDeliveryTimes);
    // Opened again with SelectPurpose 0 and five zero entries in LastCompletionDates, the window
    // still shows no rows.
    s.LastCompletionDates.assign(5, 0.0);
    window->SelectPurpose = 0;
    registry.show(Window::frmCompareDeliveryTimes);
    EXPECT_EQ(window->rows().rowCount(), 0);
}

// The demo shop scheduled, then scheduled again a week later: "Com&pare" shows no change
// for the orders whose completion did not move.
TEST(CompareWindowAfterTwoRuns, AnUnmovedCompletionShowsNoChange)
{
    WindowGrabs grabs;
    DemoShop d;
    ASSERT_TRUE(d.load());
    // Two runs of the demo shop from different start texts. WO-1016 completes at the same time in
    // both runs, so its improvement shows as "     0".
    ASSERT_EQ(RunScheduleCommand(d.s), ScheduleCommandResult::Scheduled);
    d.s.StartTimeText = QStringLiteral(" 01/11/27 06:00 AM ");
    ASSERT_EQ(RunScheduleCommand(d.s), ScheduleCommandResult::Scheduled);

    WindowRegistry registry;
    registry.setModalRunner(showWithoutWaiting);
    registerOutputWindows(registry, d.s);
    auto& window = registry.get<frmCompareDeliveryTimes>();
    auto& main = registry.add(std::make_unique<mdifrmMain>(d.s, registry, ShellServices{}));
    main.load();
    main.view()->findChild<QAction*>(QStringLiteral("mnuCompare"))->trigger();
    ASSERT_TRUE(window.isLoaded());
    const GridModel& grid = window.view()->findChild<GridView*>(QStringLiteral("TDBGcompare"))->gridModel();
    int row = -1;
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.cellDisplayText(r, Col::WorkOrderId) == QStringLiteral("WO-1016"))
            row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(grid.cellDisplayText(row, Col::PreviousText), QStringLiteral(" 01/18/27 09:21 AM Mon"));
    EXPECT_EQ(grid.cellDisplayText(row, Col::NewText), QStringLiteral(" 01/18/27 09:21 AM Mon"));
    EXPECT_EQ(grid.cellDisplayText(row, Col::Improvement), QStringLiteral("     0"));
    grabs.save(window.view(), QStringLiteral("frmCompareDeliveryTimesTwoRuns"));

    // The same order as the fixture's teardown: the compare window, then the main window, then the
    // deferred deletions.
    registry.unload(Window::frmCompareDeliveryTimes);
    main.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
