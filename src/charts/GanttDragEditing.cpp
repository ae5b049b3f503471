// Editing the schedule on the Gantt chart with the mouse: a job bar dropped elsewhere
// gives the job a new place in the sequence and the engine schedules again; an
// operation bar dropped elsewhere records a new earliest start; a click on a bar, or a
// bar dropped where it stood, changes nothing; the right button holds a time mark;
// "Undo Drag" takes the last edit back.
#include "charts/GanttBarGrab.h"
#include "charts/GanttChartView.h"
#include "charts/frmJobsChart.h"
#include "charts/frmMachineChart.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "engine/GanttEdit.h"
#include "gui/ChartCanvas.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "measures/ScheduleMeasures.h"
#include "output/frmSimOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRect>

namespace {
// Where `job` stands in JobSequence; 0 when it is not there.
int sequencePlaceOf(const ProgramState& s, int job)
{
    for (int p = 1; p <= s.JobCount && p < int(s.JobSequence.size()); ++p)
        if (s.JobSequence[std::size_t(p)] == job)
            return p;
    return 0;
}
} // namespace

// Drags act on the normal view only, and not while the chart stands by priority.
bool frmJobsChart::dragRefused() const
{
    return fullView || (ui_ && ui_->chkJobSeq->isChecked());
}

void frmJobsChart::showTimeAt(double x)
{
    const auto text = TimeTextAtX(x, frame.viewShown(fullView), state());
    ui_->txtSelectTime->setText(text.value_or(QString()));
}

void frmJobsChart::PicGanttChart_MouseDown(QPointF at, Qt::MouseButton button)
{
    if (!ui_)
        return;
    try {
        if (button == Qt::RightButton) {
            ui_->lnMark->place(at.x(), 0.0, frame.ChartHeight);
            ui_->lnMark->show();
            TimeMarkActive = true;
            showTimeAt(at.x());
        } else if (button == Qt::LeftButton && !dragRefused()) {
            grabBar(at.x(), at.y());
        }
    } catch (...) {
        // A failing press ends silently.
    }
}

void frmJobsChart::grabBar(double x, double y)
{
    selJobExpanded = 0;
    const auto grab = grabBarAt(x, y, frame, rows_, state());
    if (!grab)
        return;
    GrabOffset = x - grab->left;
    pressedAt_ = QPointF(x, y);
    dragUnderway_ = false;
    ui_->imgJobFlow->place(grab->left, grab->top, grab->right - grab->left, grab->bottom - grab->top);
    ui_->imgJobFlow->show();
    ui_->lnMark->place(grab->left, 0.0, frame.ChartHeight);
    ui_->lnMark->show();
    SelectedJobPos = grab->jobPos;
    const auto p = std::size_t(grab->jobPos);
    selJobExpanded = p < rows_.JobExpanded.size() && rows_.JobExpanded[p] == 1 ? 1 : 0;
    if (grab->opIndex == 0) {
        JobDragActive = true;
    } else {
        OperationDragActive = true;
        SelectedOperation = grab->opIndex;
    }
}

void frmJobsChart::PicGanttChart_MouseMove(QPointF at, Qt::MouseButtons buttons)
{
    if (!ui_)
        return;
    if (buttons == Qt::NoButton) {
        ui_->PicGanttChart->unsetCursor();
        return;
    }
    if (TimeMarkActive) {
        ui_->lnMark->moveToX(at.x());
        showTimeAt(at.x());
        return;
    }
    if (dragRefused() || !(JobDragActive || OperationDragActive) || stillAClick(at))
        return;
    dragUnderway_ = true;
    // The frame slides with the pointer; the line marks the bar's new start.
    const double left = at.x() - GrabOffset;
    ui_->lnMark->moveToX(left);
    const QRect r = ui_->imgJobFlow->geometry();
    ui_->imgJobFlow->move(twipsToPixels(left), r.top());
}

void frmJobsChart::PicGanttChart_MouseUp(QPointF at, Qt::MouseButton button)
{
    if (!ui_)
        return;
    if (button == Qt::RightButton) {
        ui_->lnMark->hide();
        TimeMarkActive = false;
        ui_->txtSelectTime->clear();
        return;
    }
    if (button != Qt::LeftButton || dragRefused())
        return;
    try {
        // A position the shown list no longer backs grabs nothing.
        if (SelectedJobPos < 1 || SelectedJobPos > rows_.ChartJobCount ||
            SelectedJobPos >= int(rows_.ShownJobs.size())) {
            endDrag();
            return;
        }
        jobDragged = rows_.ShownJobs[std::size_t(SelectedJobPos)];
        if (!(JobDragActive || OperationDragActive))
            return;
        if (stillAClick(at))
            endDrag();
        else if (JobDragActive)
            dropJob(at.x());
        else
            dropOperation(at.x());
    } catch (...) {
        // A failing release ends silently with what it changed so far.
    }
}

// A grabbed bar whose pointer has not yet gone the platform's drag distance from the
// press: a press and release there is a click on the bar, which moves nothing.
bool frmJobsChart::stillAClick(QPointF at) const
{
    return !dragUnderway_ && !reachesDragDistance(pressedAt_, at, QApplication::startDragDistance());
}

void frmJobsChart::endDrag()
{
    JobDragActive = OperationDragActive = false;
    dragUnderway_ = false;
    ui_->imgJobFlow->hide();
    ui_->lnMark->hide();
}

// A drop whose new start, to the second the chart tells from the drop, is the start the
// bar had is no move (neither is a drop of an operation bar below): the order keeps its
// place, nothing is re-run or written, the schedule stays available and the last edit
// stays the one "Undo Drag" takes back.
void frmJobsChart::dropJob(double x)
{
    endDrag();
    ProgramState& s = state();
    if (!isScheduledJob(s, jobDragged))
        return;
    const TimeView view = frame.viewShown(false);
    SelectedJobInductionTimeIncr = dragShiftSeconds(
        x - GrabOffset, view.xAt(s.JobRecords[std::size_t(jobDragged)].StartTime), frame.TwipsPerSecond);
    if (SelectedJobInductionTimeIncr == 0)
        return;
    selJobNum = 0;
    const Truth available = s.ScheduleAvailable;
    s.ScheduleAvailable = TruthFalse;
    const int placeBefore = sequencePlaceOf(s, jobDragged);
    // The engine redraws the chart from the new schedule when it re-plans. A failed
    // re-run leaves half-written records that no view may show.
    const SequenceMove moved = MoveJobInSequence(s, SelectedJobPos, SelectedJobInductionTimeIncr);
    if (moved == SequenceMove::RunFailed)
        return;
    if (moved == SequenceMove::Rescheduled) {
        showNewSchedule();
    } else {
        // A job that keeps its place in the sequence leaves the schedule as it was: the
        // one shown stays available to show and save, the last edit to undo.
        s.ScheduleAvailable = available;
    }
    showAverageInventory();
    // A job still in its place (also one re-run in the same order) changes no work order:
    // its row keeps what the planner typed, an empty Release Date included.
    if (sequencePlaceOf(s, jobDragged) != placeBefore)
        writeReleaseDate(jobDragged);
    reopenResourceChart(false);
}

void frmJobsChart::dropOperation(double x)
{
    endDrag();
    ProgramState& s = state();
    if (!isScheduledJob(s, jobDragged))
        return;
    const JobRecord& job = s.JobRecords[std::size_t(jobDragged)];
    const auto listed = listedOperations(job);
    if (!listed || SelectedOperation < 1 || SelectedOperation > *listed)
        return;
    const TimeView view = frame.viewShown(false);
    SelectedOperESTimeIncr =
        dragShiftSeconds(x - GrabOffset, view.xAt(double(job.Ops[std::size_t(SelectedOperation)].SetupStart)),
                         frame.TwipsPerSecond);
    if (SelectedOperESTimeIncr == 0)
        return;
    selJobNum = 0;
    s.ScheduleAvailable = TruthFalse;
    MoveOperation(s, SelectedJobPos, SelectedOperation, SelectedOperESTimeIncr);
}

// The job's Release Date in its own row of JobTable, found by its Row Index.
void frmJobsChart::writeReleaseDate(int job)
{
    ProgramState& s = state();
    const JobRecord& jr = s.JobRecords[std::size_t(job)];
    GridTable& table = s.JobTable;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!table.inBounds(row, JobColumn::ReleaseDate) ||
            table.number(row, JobColumn::RowIndex) != jr.RowIndex)
            continue;
        table.setValue(row, JobColumn::ReleaseDate,
                       s.showDateTime(s.ScheduleStart + double(jr.ReleaseTime) / 86400.0));
        s.windows().refreshJobGrid();
        return;
    }
}

// The resource chart drawn afresh from the new schedule: after a drop it opens in its
// full view on its own, after an undo it is told to.
void frmJobsChart::reopenResourceChart(bool fullView)
{
    auto* machines = registry().tryGet<frmMachineChart>();
    if (!machines)
        return;
    registry().unload(Window::frmMachineChart);
    machines->McIndex_in_Search = 0;
    if (fullView) {
        registry().show(Window::frmMachineChart);
        machines->DrawResourceChartFullView();
        return;
    }
    machines->blnFromJobChart = true;
    registry().show(Window::frmMachineChart);
    machines->blnFromJobChart = false;
}

// A re-plan from the chart is the schedule from now on: the status bar's makespan and
// the schedule output window show it, as after a Schedule run, and the tables the saved
// files are written from list it even while that window is closed.
void frmJobsChart::showNewSchedule()
{
    ProgramState& s = state();
    s.windows().setStatusPanel(6, MakespanHoursText(s.Makespan));
    registry().get<frmSimOutput>().ListNewSchedule();
}

void frmJobsChart::cmdUndoDrag_Click()
{
    ProgramState& s = state();
    if (ui_ && ui_->chkJobSeq->isChecked()) {
        s.dialogs().messageBox(QStringLiteral("Uncheck the box 'By Priority' and try again."));
        return;
    }
    try {
        {
            // The hourglass goes on every way out.
            BusyScope busy(s.dialogs());
            if (isTrue(s.DragUndoAvailable)) {
                // Until the re-run succeeds the records are not a whole schedule.
                s.ScheduleAvailable = TruthFalse;
                const bool undone = UndoJobMove(s, selJobNum);
                selJobNum = 0;
                if (!undone)
                    return;
                showNewSchedule();
                reopenResourceChart(true);
            }
        }
        showAverageInventory();
    } catch (...) {
        // Ends without a message; the pointer is already back.
    }
}
