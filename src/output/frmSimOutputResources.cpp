// The "Resource Summary" tab of the schedule output window: the hours, the list's
// sorts and selection, the utilisation bars and one worker's schedule.
#include "output/frmSimOutput.h"

#include "common/LocateList.h"
#include "common/ProgramState.h"
#include "common/RowMarks.h"
#include "gui/ChartCanvas.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "measures/ResourceSchedule.h"
#include "output/SimOutputView.h"
#include "output/UtilizationBars.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace {
using Key = GridTable::SortKey;
using Compare = GridTable::Compare;
using Order = GridTable::Order;
} // namespace

// A row names a resource only when its Resource cell is a whole number from 1 to ResourceCount
// that also indexes ResourceRecords: 3.0 gives 3, while 2.5 (int 2 differs from the cell), 0 or an
// out-of-range row give 0.
int frmSimOutput::resourceOfListRow(int row) const
{
    const ProgramState& s = state();
    if (!s.UtilizationTable.inBounds(row, UtilizationColumn::Resource))
        return 0;
    const double cell = s.UtilizationTable.number(row, UtilizationColumn::Resource);
    const int r = int(cell);
    if (cell != r || r < 1 || r > s.ResourceCount || r >= int(s.ResourceRecords.size()))
        return 0;
    return r;
}

void frmSimOutput::cmdComputeMcHours_Click()
{
    // When the hours cannot be computed, the list, the bars and the open charts are all left as
    // they were.
    if (!ComputeResourceHours())
        return;
    ShowResourceList();
    // The bars come after the list is shown because they are placed against the list's header and
    // its top visible row.
    showUtilizationBars();
    // The charts drawn from the old hours are drawn anew when next opened.
    for (Window chart : {Window::frmMachineChart, Window::frmResSchedule, Window::frmResUtilization})
        registry().unload(chart);
}

void frmSimOutput::showUtilizationBars()
{
    load();
    SimOutputView& v = *ui_;
    const GridView& list = *v.TDBGResourceList;
    UtilizationBarsFrame frame;
    // All frame sizes are in twips: the list's pixel sizes are multiplied by TwipsPerPixel to
    // match the picture's widthTwips and heightTwips.
    frame.width = v.picUtil->widthTwips();
    frame.height = v.picUtil->heightTwips();
    // The band stands beside the list's header and each bar beside its row.
    frame.headerHeight = double(list.frameWidth() + list.horizontalHeader()->height()) * TwipsPerPixel;
    frame.rowHeight = double(list.verticalHeader()->defaultSectionSize()) * TwipsPerPixel;
    // A negative rowAt (no row at the top, as in an empty list) counts as row 0.
    frame.firstRow = std::max(list.rowAt(0), 0);
    v.picUtil->setDrawing(DrawUtilizationBars(state(), frame));
    barsShown_ = true;
}

void frmSimOutput::resourceListHeaderClicked(int column)
{
    ProgramState& s = state();
    headerSortOrder_ = std::uint8_t(1 - headerSortOrder_);
    const Order order = headerSortOrder_ == 0 ? Order::Ascending : Order::Descending;
    try {
        using namespace UtilizationColumn;
        // Identifier and name columns compare as text, and columns from Row through UtilPct
        // compare as numbers; any other column sorts nothing but still flips the order, refreshes,
        // moves to row 0 and redraws the bars.
        if (column == ResourceId || column == Name)
            s.UtilizationTable.sort({Key{column, order, Compare::Text}});
        else if (column >= Row && column <= UtilPct)
            s.UtilizationTable.sort({Key{column, order, Compare::Number}});
    } catch (...) {
        s.dialogs().messageBox(QStringLiteral("Sorting failed"));
        return;
    }
    GridView& list = *ui_->TDBGResourceList;
    list.refresh();
    list.setCurrentRow(0);
    showUtilizationBars();
}

void frmSimOutput::resourceRowChanged(int row)
{
    if (loading_ || !ui_)
        return;
    ProgramState& s = state();
    const int r = resourceOfListRow(row);
    if (!r)
        return;
    const ResourceRecord& resource = s.ResourceRecords[std::size_t(r)];
    ui_->txtResourceID->setText(resource.ResID);
    // A resource on NeverAvailableCalendar shows only its ID, and the worker grid keeps what it
    // showed before.
    if (resource.CalIndex == s.NeverAvailableCalendar)
        return;
    // The whole schedule, whatever txtSt and txtFn hold.
    if (!ListResourceSchedule(s, r, s.ScheduleStart, s.atSeconds(s.Makespan), false))
        return;
    // Caption and grid change only when ListResourceSchedule succeeds, so a failure leaves the
    // previous worker shown.
    ui_->workerCaption->setText(QStringLiteral("Schedule of Worker: ") + resource.ResName);
    GridView& worker = *ui_->TDBGridResSchedule;
    worker.bind(&s.ResourceScheduleWorkTable);
    worker.refresh();
}

void frmSimOutput::cmdSelectAllMachines_Click()
{
    // The same guard as for the jobs: -1 keeps a second click from replacing what
    // resourceSelection_ holds.
    if (allResourcesSelected_ == -1)
        return;
    MarkAllRows(state().UtilizationTable, UtilizationColumn::Select, resourceSelection_,
                [this](int row) { return resourceOfListRow(row); });
    if (ui_)
        ui_->TDBGResourceList->refresh();
    allResourcesSelected_ = -1;
}

void frmSimOutput::cmdUndoSelectAllMachines_Click()
{
    if (allResourcesSelected_ == 0)
        return;
    RestoreRowMarks(state().UtilizationTable, UtilizationColumn::Select, resourceSelection_,
                    [this](int row) { return resourceOfListRow(row); });
    if (ui_)
        ui_->TDBGResourceList->refresh();
    allResourcesSelected_ = 0;
}

void frmSimOutput::chkSortResourcesBySelection_Click(bool ticked)
{
    GridTable& t = state().UtilizationTable;
    const Key byResource{UtilizationColumn::Resource, Order::Ascending, Compare::Number};
    // Marked rows hold -1 in Select, so ascending order puts them above 0: marks -1, 0, -1 on
    // resources 4, 2, 7 sort as 4, 7, 2. Unticked, the list returns to resource order.
    if (ticked)
        t.sort({Key{UtilizationColumn::Select, Order::Ascending, Compare::Number}, byResource});
    else
        t.sort({byResource});
    if (!ui_)
        return;
    ui_->TDBGResourceList->refresh();
    if (ticked)
        ui_->TDBGResourceList->setCurrentRow(0);
}

void frmSimOutput::cmdSelectResource_Click()
{
    ProgramState& s = state();
    s.LocateItemType = LocateKind::Workers;
    // LocateItemType is set before the pick, and LocatedItem turns the dialog's answer into the
    // resource number matched below.
    const int item = LocatedItem(s.dialogs().pickItem(Window::frmLocateJob));
    if (!ui_)
        return;
    const GridTable& t = s.UtilizationTable;
    // The first row naming the chosen resource becomes current; when no row names it, the current
    // row and txtResourceID stay as they were.
    for (int row = 0; row < t.rowCount(); ++row)
        if (resourceOfListRow(row) == item) {
            ui_->TDBGResourceList->setCurrentRow(row);
            ui_->txtResourceID->setText(t.text(row, UtilizationColumn::ResourceId));
            return;
        }
}
