// The Gantt chart's label columns: a press in the job-name column expands or
// collapses the job, one in the part-number column opens the job's detail; moving
// shows the row's job or operation as a tool tip; a press at a column's right edge
// drags its splitter, whose release gives the column its new width.
#include "charts/GanttChartView.h"
#include "charts/frmJobsChart.h"
#include "common/ProgramState.h"
#include "editors/jobs/frmEditJob.h"
#include "gui/ChartCanvas.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "measures/JobDetails.h"

#include <QCheckBox>

// In the full view a row stands for a shown job. In the normal view, rowAtY picks the row counting
// from FirstRow, and the row list gives that row's job and operation.
std::optional<frmJobsChart::RowUnder> frmJobsChart::rowUnder(double y) const
{
    const ProgramState& s = state();
    RowUnder under;
    if (fullView) {
        // Row l of the full view is the l-th shown job.
        const auto pos = fullViewPositionAtY(y, frame.RowsTop, frame.RowHeight, rows_.ChartJobCount);
        // fullViewPositionAtY is bounded by ChartJobCount, but ShownJobs may be shorter, so the
        // list's size is checked as well.
        if (!pos || *pos >= int(rows_.ShownJobs.size()))
            return std::nullopt;
        under.job = rows_.ShownJobs[std::size_t(*pos)];
    } else {
        const auto r = rowAtY(y, frame.RowHeight, frame.FirstRow, rows_.RowCount);
        const auto job = r ? rows_.jobOfRow(*r) : std::nullopt;
        if (!job)
            return std::nullopt;
        under.job = *job;
        under.opIndex = rows_.row(*r)->OpIndex;
    }
    // Rows whose job is not scheduled, or whose operation index lies outside 0..opUpper, are
    // rejected. Callers then index JobRecords and Ops with these values directly.
    if (!isScheduledJob(s, under.job) || under.opIndex > s.JobRecords[std::size_t(under.job)].opUpper() ||
        under.opIndex < 0)
        return std::nullopt;
    return under;
}

void frmJobsChart::startSplitter(QWidget* bar, double columnLeft, double x)
{
    // The resize cursor goes on the bar's parent; releaseColumnSplitter unsets it there.
    bar->parentWidget()->setCursor(Qt::SizeHorCursor);
    bar->show();
    bar->raise();
    moveSplitter(bar, columnLeft, x);
}

void frmJobsChart::moveSplitter(QWidget* bar, double columnLeft, double x)
{
    // x is measured within the column, so adding columnLeft (and SplitterOffset) gives the bar's
    // left in form twips. releaseSplitter later reads splitterLeft_, not the pixel-rounded
    // position of the bar.
    splitterLeft_ = columnLeft + x + SplitterOffset;
    bar->move(twipsToPixels(splitterLeft_), bar->y());
}

void frmJobsChart::releaseColumnSplitter(QWidget* bar, bool jobsColumn)
{
    bar->parentWidget()->unsetCursor();
    bar->hide();
    // The new layout replaces the stored one. The chart is then redrawn in whichever view is
    // active, so its contents fit the changed column widths.
    ui_->applyLayout(releaseSplitter(ui_->layoutTwips(), jobsColumn ? LabelColumn::Jobs : LabelColumn::Oprs,
                                     splitterLeft_));
    if (fullView) {
        DrawGanttChartFullView();
    } else {
        Current_GanttChartSettings();
        DrawGanttChart();
    }
}

void frmJobsChart::picJobs_MouseDown(QPointF at, Qt::MouseButton button)
{
    const QRectF column = ui_->layoutTwips().picJobs;
    // A left press within SplitterZone of the column's right edge starts the splitter. Any other
    // press toggles the row, but only in the normal view.
    if (button == Qt::LeftButton && at.x() > column.width() - SplitterZone)
        startSplitter(ui_->pic1, column.left(), at.x());
    else if (!fullView) // the full view's rows expand nothing
        ToggleJobOperationRows(at.y());
}

void frmJobsChart::picJobs_MouseMove(QPointF at, Qt::MouseButtons buttons)
{
    ChartCanvas* box = ui_->picJobs;
    const QRectF column = ui_->layoutTwips().picJobs;
    // With no button held, the edge zone shows only the resize cursor and sets no tool tip.
    if (buttons == Qt::NoButton && at.x() > column.width() - SplitterZone && at.x() < column.width()) {
        box->setCursor(Qt::SizeHorCursor);
        return;
    }
    // A visible pic1 means a splitter drag started in this column, so movement drags the bar
    // instead of updating tool tips.
    if (ui_->pic1->isVisible()) {
        moveSplitter(ui_->pic1, column.left(), at.x());
        return;
    }
    box->unsetCursor();
    // The tip is cleared first, so a row without a scheduled job keeps no stale tip.
    box->setToolTip(QString());
    if (const auto under = rowUnder(at.y()))
        box->setToolTip(QStringLiteral("  Job - ") + state().JobRecords[std::size_t(under->job)].JobID);
}

void frmJobsChart::picJobs_MouseUp()
{
    if (ui_->pic1->isVisible())
        releaseColumnSplitter(ui_->pic1, true);
}

void frmJobsChart::picOprs_MouseDown(QPointF at, Qt::MouseButton button)
{
    const QRectF column = ui_->layoutTwips().picOprs;
    if (button == Qt::LeftButton && at.x() > column.width() - SplitterZone) {
        startSplitter(ui_->pic2, column.left(), at.x());
        return;
    }
    // A press anywhere else in the column opens the detail of the row's job, in either view.
    if (const auto under = rowUnder(at.y()))
        openJobDetail(under->job);
}

void frmJobsChart::picOprs_MouseMove(QPointF at, Qt::MouseButtons buttons)
{
    ChartCanvas* box = ui_->picOprs;
    const QRectF column = ui_->layoutTwips().picOprs;
    if (buttons == Qt::NoButton) {
        // Unlike the job column's test, this edge test also requires y to lie inside the column's
        // height.
        const bool edge = at.x() > column.width() - SplitterZone && at.x() < column.width() && at.y() > 0 &&
                          at.y() < column.height();
        if (edge)
            box->setCursor(Qt::SizeHorCursor);
        else
            box->unsetCursor();
        return;
    }
    if (ui_->pic2->isVisible()) {
        moveSplitter(ui_->pic2, column.left(), at.x());
        return;
    }
    box->unsetCursor();
    box->setToolTip(QString());
    const auto under = rowUnder(at.y());
    if (!under)
        return;
    const ProgramState& s = state();
    const JobRecord& job = s.JobRecords[std::size_t(under->job)];
    if (under->opIndex == 0) {
        box->setToolTip(QStringLiteral("P/N:  ") + job.PartNumber);
        return;
    }
    // At this point rowUnder has limited opIndex to 1..opUpper.
    const OperationRecord& op = job.Ops[std::size_t(under->opIndex)];
    box->setToolTip(op.OpLabel + QStringLiteral(":  ") + s.showDateTime(s.atSeconds(op.SetupStart)) +
                    QStringLiteral(" - ") + s.showDateTime(s.atSeconds(op.OpFinish)));
}

void frmJobsChart::picOprs_MouseUp()
{
    if (ui_->pic2->isVisible())
        releaseColumnSplitter(ui_->pic2, false);
}

// "Job Info" ticked: the work-order editor on the job's work order; else the job's
// schedule details.
void frmJobsChart::openJobDetail(int job)
{
    if (ui_->chkJobInfo->isChecked())
        openWorkOrderEditor(state().JobRecords[std::size_t(job)].RowIndex);
    else
        ShowJobDelayDetails(state(), job);
}

// The editor opens afresh, modal, on the work order with Row Index `rowIndex`.
void frmJobsChart::openWorkOrderEditor(int rowIndex)
{
    // When tryGet finds no editor, nothing opens.
    if (auto* editor = registry().tryGet<frmEditJob>())
        editor->showWorkOrder(rowIndex);
}
