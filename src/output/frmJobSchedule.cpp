/*
 * Shows one work order's schedule in a grid bound to the window's own table_. onLoaded styles the
 * grid, fills it through FillJobScheduleGrid and then finds JobIndex's place in JobDisplayOrder.
 * The "<" and ">" buttons go through stepTo, which changes position_ and JobIndex together and
 * then reruns fillJobDetails before the grid is refilled. cellStyle is asked per cell and colours
 * the header row given by JobScheduleHeaderRow and the delay line. blnOpenStatus is set only at
 * the very end of the load and cleared on unload, and frmMcSchedule tests it before opening a work
 * order.
 */
#include "output/frmJobSchedule.h"

#include "common/ProgramState.h"
#include "editors/jobs/frmEditJob.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "measures/JobDetails.h"
#include "model/WorkOrderTables.h"
#include "output/JobSchedulePrint.h"
#include "output/JobScheduleTable.h"
#include "output/ScheduleGrids.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {
const QColor HeaderBlue{0, 0, 255};
const QColor DelayRed{255, 0, 0};
} // namespace

frmJobSchedule::frmJobSchedule(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmJobSchedule::~frmJobSchedule() = default;

QWidget* frmJobSchedule::createView()
{
    auto* v = new JobScheduleView;
    ui_ = v;
    connect(v->cmdPreviousJob, &QPushButton::clicked, this, &frmJobSchedule::cmdPreviousJob_Click);
    connect(v->cmdNextJob, &QPushButton::clicked, this, &frmJobSchedule::cmdNextJob_Click);
    connect(v->cmdJobInfo, &QPushButton::clicked, this, &frmJobSchedule::cmdJobInfo_Click);
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(v->cmdPrint, &QPushButton::clicked, this, &frmJobSchedule::cmdPrint_Click);
    return v;
}

void frmJobSchedule::onLoaded()
{
    GridView& grid = *ui_->TDBGJobSchedule;
    // One row and JobScheduleColumn::Count columns, so the grid.column lookups below find every
    // column before the first fill.
    table_ = GridTable(1, JobScheduleColumn::Count);
    grid.bind(&table_);
    // The style is computed from row and column on each call, so it follows whatever rows the
    // latest fill wrote.
    grid.gridModel().setCellStyle([this](int row, int column) { return cellStyle(row, column); });
    grid.gridModel().setEvenRowColor(EvenRowWhite);
    if (GridColumn* caption = grid.column(JobScheduleColumn::Operation)) {
        caption->locked = true;
        caption->widthTwips = 2000;
    }
    // The values, resources and times show whole.
    for (int c : {JobScheduleColumn::Resources, JobScheduleColumn::StartText, JobScheduleColumn::FinishText})
        if (GridColumn* col = grid.column(c))
            col->typicalText = typicalScheduleTime(state());
    // The table's own header row names the operation columns; the grid has no captions.
    grid.horizontalHeader()->hide();
    if (GridColumn* delay = grid.column(JobScheduleColumn::Delay))
        delay->hidden = true;
    // The other cells may be typed over, as the designed grid allows; the table is
    // rebuilt on every fill, so nothing of the schedule changes.
    grid.setDialogs(&state().dialogs());
    grid.applyColumns();
    // The fill comes after applyColumns, so the first rows appear with the column setup already
    // applied.
    FillJobScheduleGrid();

    // Element 0 is not a display position, so the search starts at 1. When JobIndex is not listed,
    // position_ stays 0: "<" then does nothing because 0 > 1 is false, while ">" steps to position
    // 1.
    const std::vector<int>& order = state().JobDisplayOrder;
    position_ = 0;
    for (int i = 1; i < int(order.size()); ++i)
        if (order[std::size_t(i)] == JobIndex) {
            position_ = i;
            break;
        }
    // Set last, so a failed fill above still leaves the window marked open only once the load has
    // ended.
    blnOpenStatus = true;
}

void frmJobSchedule::onUnloading()
{
    blnOpenStatus = false;
}

void frmJobSchedule::FillJobScheduleGrid()
{
    const ProgramState& s = state();
    // Without a view, or when the table cannot be filled, the caption and grid keep what they
    // showed before.
    if (!ui_ || !FillJobScheduleTable(s, JobIndex, table_))
        return;
    GridView& grid = *ui_->TDBGJobSchedule;
    // JobIndex indexes JobRecords directly; the caption reads "Schedule of WO " followed by that
    // record's JobID.
    ui_->gridCaption->setText(QStringLiteral("Schedule of WO ") + s.JobRecords[std::size_t(JobIndex)].JobID);
    grid.bind(&table_);
    grid.refresh();
    // Every refill puts the cursor back on the first row.
    grid.setCurrentRow(0);
}

void frmJobSchedule::ShowJobInfo()
{
    // The grid is refilled only when fillJobDetails succeeds for the job.
    if (fillJobDetails(state(), JobIndex))
        FillJobScheduleGrid();
}

void frmJobSchedule::cmdPreviousJob_Click()
{
    // Position 1 is the first display position, so "<" stops there.
    if (position_ > 1)
        stepTo(position_ - 1);
}

void frmJobSchedule::cmdNextJob_Click()
{
    // The last position is size - 1. For example, with a JobDisplayOrder of size 6, ">" moves
    // through positions 1 to 5 and stops at 5.
    if (position_ < int(state().JobDisplayOrder.size()) - 1)
        stepTo(position_ + 1);
}

void frmJobSchedule::stepTo(int position)
{
    const ProgramState& s = state();
    // Both callers keep position within 1 .. size - 1, so this index stays in range.
    const int job = s.JobDisplayOrder[std::size_t(position)];
    // A display order that names no job moves nowhere.
    if (job < 1 || job > s.JobCount)
        return;
    // position_ and JobIndex change only after the job is checked, so a refused step leaves both
    // as they were.
    position_ = position;
    JobIndex = job;
    ShowJobInfo();
}

void frmJobSchedule::cmdJobInfo_Click()
{
    // The editor opens afresh, modal, on this work order by its number (Row Index); a
    // job or number that names no loaded work order opens nothing.
    const ProgramState& s = state();
    if (!s.validJob(JobIndex))
        return;
    const int rowIndex = s.JobRecords[std::size_t(JobIndex)].RowIndex;
    // A negative jobRowOfNumber means that no row of JobTable carries this number.
    if (rowIndex < 1 || jobRowOfNumber(s.JobTable, rowIndex) < 0)
        return;
    if (auto* editor = registry().tryGet<frmEditJob>())
        editor->showWorkOrder(rowIndex);
}

bool frmJobSchedule::cmdPrint_Click()
{
    // A failure ends silently, the printer back in portrait.
    return PrintJobSchedule(state(), registry().printer(), JobIndex, table_);
}

CellStyle frmJobSchedule::cellStyle(int row, int column) const
{
    const ProgramState& s = state();
    CellStyle style;
    // The header test comes first, so the header row is blue and bold whatever its column.
    const int header = JobScheduleHeaderRow(s);
    if (row == header) {
        style.foreground = HeaderBlue;
        style.bold = true;
    } else if (column == JobScheduleColumn::Resources && row == JobDetailRow::WorkOrderId) {
        style.bold = true;
    } else if (column == JobScheduleColumn::Resources && row == JobDetailRow::Delay && row < header &&
               s.JobDetailTable.text(JobDetailRow::Delay, JobDetailColumn::Caption) ==
                   QLatin1String("Delay")) {
        style.foreground = DelayRed;
        style.bold = true;
    }
    return style;
}
