// The "Resource Summary" tab of the schedule output window over the schedule of
// OutputSchedule (R1 and R2 busy, R3 without work): hours, bars, sorts, selection and
// one worker's schedule.
#include "OutputWindowFixture.h"

#include "common/LocateList.h"
#include "data/InputLoad.h"
#include "gui/ChartCanvas.h"
#include "output/SimOutputView.h"
#include "output/UtilizationBars.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The percent column as the hours leave it, by resource.
void setUtil(ProgramState& s, int resource, const char* pct)
{
    // Matches rows by their Resource column, so it works in whatever order the table stands.
    for (int row = 0; row < s.UtilizationTable.rowCount(); ++row)
        if (s.UtilizationTable.number(row, UtilizationColumn::Resource) == resource)
            s.UtilizationTable.setValue(row, UtilizationColumn::UtilPct, QString::fromLatin1(pct));
}

std::vector<FilledBox> boxes(const Drawing& d)
{
    // Keeps only the filled boxes, in drawing order.
    std::vector<FilledBox> out;
    for (const DrawItem& item : d.items)
        if (const auto* b = std::get_if<FilledBox>(&item))
            out.push_back(*b);
    return out;
}

TEST_F(OutputWindow, BarsStandBesideTheRowsWithWorkInTheTablesOrder)
{
    // Rows in table order: R3 (no work), R2, R1; 100 % fills the 1500-twip picture.
    setUtil(s, o.r1, "100");
    setUtil(s, o.r2, "50");
    setUtil(s, o.r3, "0");
    // Traced: the band is 720 twips high and each row 300. A bar sits 75 twips into its row and is
    // 150 high, so R2 in row 1 spans 720 + 300 + 75 = 1095 to 1245. At 50 %, the split falls at
    // 750 of 1500.
    UtilizationBarsFrame frame{1500, 720 + 3 * 300, 720, 300, 0};
    const std::vector<FilledBox> all = boxes(DrawUtilizationBars(s, frame));
    // The band plus two boxes each for R2 and R1; R3 has no work and draws none.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].a, QPointF(0, 0));
    EXPECT_EQ(all[0].b, QPointF(1500, 720));
    EXPECT_EQ(all[0].colour, QColor(215, 255, 255));
    struct Bar
    {
        QPointF a, b;
        QColor colour;
    };
    const Bar expected[] = {
        {{0, 1095}, {750, 1245}, QColor(0, 255, 0)}, // R2, second row
        {{750, 1095}, {1500, 1245}, QColor(255, 255, 0)},
        {{0, 1395}, {1500, 1545}, QColor(0, 255, 0)}, // R1, third row, full
        {{1500, 1395}, {1500, 1545}, QColor(255, 255, 0)},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(all[i + 1].a, expected[i].a) << i;
        EXPECT_EQ(all[i + 1].b, expected[i].b) << i;
        EXPECT_EQ(all[i + 1].colour, expected[i].colour) << i;
    }

    setUtil(s, o.r2, "120"); // above 100 % the bar runs past the right edge
    // 1.2 × 1500 = 1800.
    EXPECT_EQ(boxes(DrawUtilizationBars(s, frame))[1].b.x(), 1800);
    frame.firstRow = 1; // the list scrolled by one row: R2 stands first
    EXPECT_EQ(boxes(DrawUtilizationBars(s, frame))[1].a.y(), 720 + 75);
    frame.firstRow = 0;
    frame.height = 720 + 300; // only the rows inside the picture are computed
    // 720 + 300 leaves room for row 0 only, which is R3 and draws nothing, so just the band is
    // left.
    EXPECT_EQ(boxes(DrawUtilizationBars(s, frame)).size(), 1u);
    frame.height = 2000;
    s.UtilizationTable.setValue(1, UtilizationColumn::Resource, 42); // names no resource
    // Row 1 now names no resource and draws nothing; the band and R1's two boxes remain.
    EXPECT_EQ(boxes(DrawUtilizationBars(s, frame)).size(), 3u);
}

TEST_F(OutputWindow, ComputeHoursListsAndDrawsAndARevertedWindowChangesNothing)
{
    window->show();
    auto& v = *window->ui();
    EXPECT_TRUE(v.picUtil->drawing().items.empty()); // no bars at load
    // The start comes a day after the end.
    v.txtSt->setText(QStringLiteral("03/05/2024 08:00 AM"));
    v.txtFn->setText(QStringLiteral("03/04/2024 08:00 AM"));
    const GridTable before = s.UtilizationTable;
    v.cmdComputeMcHours->click();
    EXPECT_TRUE(o.ui.messages.empty());
    // The reversed window gives no message and no bars, and leaves every UsedHours cell as it was.
    EXPECT_TRUE(v.picUtil->drawing().items.empty());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(s.UtilizationTable.text(row, UtilizationColumn::UsedHours),
                  before.text(row, UtilizationColumn::UsedHours));

    v.txtSt->setText(QStringLiteral("03/04/2024 08:00 AM"));
    v.txtFn->setText(QStringLiteral("03/04/2024 10:00 AM"));
    v.cmdComputeMcHours->click();
    EXPECT_TRUE(o.ui.messages.empty());
    // R1 worked 2.5 hours in all, at most the two hours of the window in it.
    EXPECT_EQ(before.text(0, UtilizationColumn::UsedHours), QStringLiteral("2.50"));
    // R1's tasks run from 1 to 9000 s; 08:00 to 10:00 covers 0 to 7200 s of them, 2.00 hours.
    EXPECT_EQ(s.UtilizationTable.text(0, UtilizationColumn::UsedHours), QStringLiteral("2.00"));
    EXPECT_FALSE(v.picUtil->drawing().items.empty());
    EXPECT_FALSE(v.picUtil->image().isNull());
}

TEST_F(OutputWindow, HeaderClicksSortTheListAndFlipTheOrder)
{
    window->show();
    setUtil(s, o.r1, "80.5");
    setUtil(s, o.r2, "9.25");
    setUtil(s, o.r3, "0");
    GridView& list = grid("TDBGResourceList");
    const auto order = [this] {
        std::vector<int> out;
        for (int row = 0; row < s.UtilizationTable.rowCount(); ++row)
            out.push_back(int(s.UtilizationTable.number(row, UtilizationColumn::Resource)));
        return out;
    };
    emit list.headerClicked(UtilizationColumn::UtilPct); // highest first
    // 80.5 % for R1, 9.25 % for R2 and 0 % for R3, highest first.
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_FALSE(window->ui()->picUtil->drawing().items.empty());
    emit list.headerClicked(UtilizationColumn::UtilPct); // then the lowest
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1}));
    emit list.headerClicked(UtilizationColumn::Resource); // sorts nothing, flips the order
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1}));
    // The direction flips on each click, even the one that sorted nothing, so this sort by ID is
    // ascending: R1, R2, R3.
    emit list.headerClicked(UtilizationColumn::ResourceId); // ascending again
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3}));
}

TEST_F(OutputWindow, MovingInTheListShowsThatWorkersWholeSchedule)
{
    window->show();
    auto& v = *window->ui();
    // A narrow hours window does not narrow the worker's schedule.
    v.txtSt->setText(QStringLiteral("03/04/2024 08:00 AM"));
    v.txtFn->setText(QStringLiteral("03/04/2024 08:05 AM"));
    GridView& list = grid("TDBGResourceList");
    GridView& worker = grid("TDBGridResSchedule");
    // After show the list stands in resource order, so rows 0, 1 and 2 are R1, R2 and R3.
    list.setCurrentRow(1); // R2: three operations over the whole schedule
    EXPECT_EQ(v.txtResourceID->text(), QStringLiteral("R2"));
    EXPECT_EQ(text("TDBGridResScheduleCaption"), QStringLiteral("Schedule of Worker: R2"));
    EXPECT_EQ(worker.gridModel().table(), &s.ResourceScheduleWorkTable);
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 3); // WO-4's task starts late in the schedule
    ASSERT_GT(worker.gridModel().rowCount(), 0);
    EXPECT_EQ(worker.gridModel().rowCount(), s.ResourceScheduleWorkTable.rowCount());
    EXPECT_TRUE(o.ui.messages.empty());

    BuildOutputColumnTitles(s); // JobDetailTable, as the input load creates it
    const int last = worker.gridModel().rowCount() - 1;
    emit worker.cellDoubleClicked(last, 1); // opens that row's work order
    ASSERT_FALSE(o.ui.windowCalls.isEmpty());
    // The call names the job read from that last row of the work table.
    EXPECT_EQ(o.ui.windowCalls.last(),
              QStringLiteral("frmJobSchedule.Show(%1)")
                  .arg(s.ResourceScheduleWorkTable.number(last, ResourceScheduleColumn::Job)));

    list.setCurrentRow(2); // R3: no work
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("No work scheduled on R3"));
    EXPECT_EQ(text("TDBGridResScheduleCaption"), QStringLiteral("Schedule of Worker: R3"));
    EXPECT_EQ(worker.gridModel().rowCount(), 0);

    // The never-available calendar: only the hidden ID box follows.
    o.f.resource(o.r1).CalIndex = s.NeverAvailableCalendar;
    list.setCurrentRow(0);
    EXPECT_EQ(v.txtResourceID->text(), QStringLiteral("R1"));
    // The caption still names R3 from the step before.
    EXPECT_EQ(text("TDBGridResScheduleCaption"), QStringLiteral("Schedule of Worker: R3"));

    // A row naming no resource moves nothing.
    s.UtilizationTable.setValue(1, UtilizationColumn::Resource, 42);
    list.setCurrentRow(1);
    EXPECT_EQ(v.txtResourceID->text(), QStringLiteral("R1"));
}

TEST_F(OutputWindow, HiddenSelectionCommandsMarkUndoSortAndLocate)
{
    window->show();
    auto& v = *window->ui();
    // The three commands exist but are not visible; the test presses them directly.
    for (QWidget* w :
         {static_cast<QWidget*>(v.cmdSelectAllMachines), static_cast<QWidget*>(v.cmdSelectResource),
          static_cast<QWidget*>(v.chkSortResourcesBySelection)})
        EXPECT_FALSE(w->isVisibleTo(view()));
    const auto marks = [this] {
        std::vector<int> out;
        for (int row = 0; row < 3; ++row)
            out.push_back(int(s.UtilizationTable.number(row, UtilizationColumn::Select)));
        return out;
    };
    // -1 marks a row and 0 leaves it unmarked, as fillUtilizationTable sets.
    s.UtilizationTable.setValue(1, UtilizationColumn::Select, -1); // R2 marked
    v.cmdSelectAllMachines->click();
    EXPECT_EQ(marks(), (std::vector<int>{-1, -1, -1}));
    v.cmdSelectAllMachines->click(); // a second press changes nothing
    // Undo brings back the marks from before select-all, so R2 keeps its mark; a second undo
    // changes nothing.
    v.cmdUndoSelectAllMachines->click();
    EXPECT_EQ(marks(), (std::vector<int>{0, -1, 0}));
    v.cmdUndoSelectAllMachines->click();
    EXPECT_EQ(marks(), (std::vector<int>{0, -1, 0}));

    v.chkSortResourcesBySelection->setChecked(true); // marked first
    EXPECT_EQ(s.UtilizationTable.number(0, UtilizationColumn::Resource), 2);
    v.chkSortResourcesBySelection->setChecked(false);
    // Unticked, the list returns to resource order.
    EXPECT_EQ(s.UtilizationTable.number(0, UtilizationColumn::Resource), 1);

    // A locate table of the three workers; the queued pick answer 3 leads to R3 in list row 2.
    s.WorkerLocateTable = GridTable(3, WorkerLocateColumn::Count);
    for (int r = 1; r <= 3; ++r) {
        s.WorkerLocateTable.setValue(r - 1, WorkerLocateColumn::Row, r);
        s.WorkerLocateTable.setValue(r - 1, WorkerLocateColumn::ResourceId, o.f.resource(r).ResID);
    }
    o.ui.pickAnswers.push_back(3);
    v.cmdSelectResource->click();
    EXPECT_EQ(s.LocateItemType, LocateKind::Workers);
    EXPECT_EQ(grid("TDBGResourceList").currentRow(), 2);
    EXPECT_EQ(v.txtResourceID->text(), QStringLiteral("R3"));
}

TEST_F(OutputWindow, ShowResourceListPutsBothResourceTablesInResourceOrder)
{
    // Two machine rows in reverse order, resource 2 before resource 1.
    s.MachineListTable = GridTable(2, MachineListColumn::Count);
    s.MachineListTable.setValue(0, MachineListColumn::Resource, 2);
    s.MachineListTable.setValue(1, MachineListColumn::Resource, 1);
    window->ShowResourceList();
    EXPECT_EQ(s.MachineListTable.number(0, MachineListColumn::Resource), 1);
    EXPECT_EQ(s.UtilizationTable.number(0, UtilizationColumn::Resource), 1);
}

TEST_F(OutputWindow, ResourceTabLooksWholeOverSmallAndLargeMainWindows)
{
    WindowGrabs grabs;
    auto& main = registry.add(std::make_unique<mdifrmMain>(s, registry, ShellServices{}));
    main.load();
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        main.view()->resize(size);
        main.view()->show();
        ASSERT_TRUE(registry.show(Window::frmSimOutput));
        auto& v = *window->ui();
        // Tab 2 is the resource summary; computing hours and picking R2 draws the bars before the
        // grab.
        v.SSTabSimOutput->setCurrentIndex(2);
        QCoreApplication::processEvents();
        v.cmdComputeMcHours->click();
        grid("TDBGResourceList").setCurrentRow(1);
        QCoreApplication::processEvents();
        EXPECT_GT(v.picUtil->width(), 0);
        EXPECT_EQ(v.picUtil->drawing().items.size(), 5u); // the band and two resources' bars
        grabs.save(main.view(), QStringLiteral("frmSimOutput_resources_%1").arg(size.width()));
        window->unload();
    }
    // main is unloaded here because this fixture has no TearDown that does it.
    main.unload();
}

} // namespace
