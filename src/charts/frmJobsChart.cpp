/*
 * Controls the Gantt chart window: it builds a GanttChartView, wires its check boxes, scroll bars,
 * slider, buttons and three canvases to handlers, and keeps the time frame, draw options, colours
 * and rows_ that each drawing reads through scene(). Drawings go through DrawGanttChart or
 * DrawGanttChartFullView, which load the window first when it is closed and then move the finished
 * pictures into the three canvases. Controls set from code are wrapped in QSignalBlocker so that
 * their handlers do not draw a second time. The load builds the rows and enables resizing, and
 * each later resize lays the window out and draws.
 */
#include "charts/frmJobsChart.h"

#include "charts/GanttChartView.h"
#include "charts/SequencePriorities.h"
#include "common/LocateList.h"
#include "common/ProgramState.h"
#include "gui/ChartCanvas.h"
#include "gui/WindowRegistry.h"
#include "measures/ScheduleMeasures.h"
#include "output/frmCompareDeliveryTimes.h"
#include "shell/frmFileInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

frmJobsChart::frmJobsChart(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

int frmJobsChart::jobIndexInSearch() const
{
    // The value lives in ProgramState, not in this window, so it survives the window being
    // unloaded.
    return state().JobIndex_in_Search;
}

void frmJobsChart::setJobIndexInSearch(int job)
{
    state().JobIndex_in_Search = job;
}

QWidget* frmJobsChart::createView()
{
    ui_ = new GanttChartView;
    connectControls();
    return ui_;
}

void frmJobsChart::connectControls()
{
    GanttChartView* v = ui_;
    // Form_Resize does nothing until a load has built the rows and set blnResize.
    v->setResizeRule([this] { Form_Resize(); });
    connect(v->chkFullView, &QCheckBox::toggled, this, &frmJobsChart::chkFullView_Click);
    // Each box writes its GanttDrawOptions member through the pointer-to-member and then redraws
    // whichever view "Full View" selects; a null member only redraws.
    auto redrawOn = [this](QCheckBox* box, bool GanttDrawOptions::*option) {
        connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
            if (option)
                drawOptions.*option = on;
            RedrawGanttChart();
        });
    };
    redrawOn(v->chkDueDates, &GanttDrawOptions::dueDates);
    redrawOn(v->chkJobFlowTimes, &GanttDrawOptions::leadTimes);
    redrawOn(v->chkDottedLines, &GanttDrawOptions::dayLines);
    redrawOn(v->chkShowOffTimes, nullptr); // off times are not drawn on this chart
    // This calls DrawGanttChart rather than RedrawGanttChart, so toggling "Labels" in the full
    // view falls back to the normal view and unticks "Full View".
    connect(v->chkShowWCLabels, &QCheckBox::toggled, this, [this] { DrawGanttChart(); });
    // Read at the next drawing.
    connect(v->chkEarlyFinish, &QCheckBox::toggled, this, [this](bool on) { drawOptions.earlyFinish = on; });
    connect(v->hScrInitTime, &QScrollBar::valueChanged, this, &frmJobsChart::hScrInitTime_Change);
    connect(v->sldTimeScale, &QSlider::valueChanged, this, &frmJobsChart::sldTimeScale_Change);
    connect(v->vScroll1, &QScrollBar::valueChanged, this, &frmJobsChart::vScroll1_Change);
    connect(v->cmdLocateJob, &QPushButton::clicked, this, &frmJobsChart::cmdLocateJob_Click);
    connect(v->cmdShowCompTimeChanges, &QPushButton::clicked, this,
            &frmJobsChart::cmdShowCompTimeChanges_Click);
    connect(v->cmdReprioritizeJobs, &QPushButton::clicked, this, &frmJobsChart::ReprioritizeJobsFromChart);
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(v->picJobs, &ChartCanvas::mousePressed, this,
            [this](QPointF at, Qt::MouseButton button) { picJobs_MouseDown(at, button); });
    connect(v->picJobs, &ChartCanvas::mouseMoved, this,
            [this](QPointF at, Qt::MouseButtons buttons) { picJobs_MouseMove(at, buttons); });
    connect(v->picJobs, &ChartCanvas::mouseReleased, this, [this] { picJobs_MouseUp(); });
    connect(v->picOprs, &ChartCanvas::mousePressed, this,
            [this](QPointF at, Qt::MouseButton button) { picOprs_MouseDown(at, button); });
    connect(v->picOprs, &ChartCanvas::mouseMoved, this,
            [this](QPointF at, Qt::MouseButtons buttons) { picOprs_MouseMove(at, buttons); });
    connect(v->picOprs, &ChartCanvas::mouseReleased, this, [this] { picOprs_MouseUp(); });
    connect(v->PicGanttChart, &ChartCanvas::mousePressed, this,
            [this](QPointF at, Qt::MouseButton button) { PicGanttChart_MouseDown(at, button); });
    connect(v->PicGanttChart, &ChartCanvas::mouseMoved, this,
            [this](QPointF at, Qt::MouseButtons buttons) { PicGanttChart_MouseMove(at, buttons); });
    connect(v->PicGanttChart, &ChartCanvas::mouseReleased, this,
            [this](QPointF at, Qt::MouseButton button) { PicGanttChart_MouseUp(at, button); });
    connect(v->cmdUndoDrag, &QPushButton::clicked, this, &frmJobsChart::cmdUndoDrag_Click);
    connect(v->cmdReduceWIP, &QPushButton::clicked, this, &frmJobsChart::cmdReduceWIP_Click);
}

namespace {
// A null slider yields a default SliderPosition instead of being dereferenced.
SliderPosition sliderOf(const QSlider* slider)
{
    if (!slider)
        return SliderPosition{};
    return SliderPosition{double(slider->value()), double(slider->minimum()), double(slider->maximum())};
}
} // namespace

// AvePieceInv computed afresh and shown as "###0.00".
void frmJobsChart::showAverageInventory()
{
    // AvePieceInv is recomputed into the state before it is read; for example, 3.14159 shows as
    // "3.14".
    ComputeAverageWIP(state());
    if (ui_)
        ui_->lblAvePieceInv->setText(QString::number(double(state().AvePieceInv), 'f', 2));
}

// The load draws nothing: the first resize lays the window out and draws. The
// controls start as designed; the members keep what they held.
void frmJobsChart::onLoaded()
{
    ProgramState& s = state();
    placeWindow(ui_, 200, 20, 17000, 9000);
    ::CopyJobSeq(rows_, s);
    // This stays false while the window is placed, so resizes during the load do not draw rows
    // that are not yet built.
    blnResize = false;
    drawOptions = GanttDrawOptions{};
    fullView = false;
    {
        // The signal is blocked so that setting the box does not run DrawGanttChart before the
        // rows exist.
        const QSignalBlocker quiet(ui_->chkShowWCLabels);
        ui_->chkShowWCLabels->setChecked(s.ShowBarLabels != 0);
    }
    colours = GanttColours{};
    showAverageInventory();
    frame.layOut(ui_->PicGanttChart->widthTwips(), ui_->PicGanttChart->heightTwips(),
                 sliderOf(ui_->sldTimeScale), ganttChartFrame());
    // When building fails, blnResize stays false, and no later resize lays the window out or
    // draws.
    if (!BuildJobRowList())
        return;
    setRowScrollMaximum();
    blnResize = true;
}

bool frmJobsChart::BuildJobRowList()
{
    return ::BuildJobRowList(rows_, state());
}

void frmJobsChart::setRowScrollMaximum()
{
    if (!ui_)
        return;
    // The handler would redraw when the value has to follow; the callers draw.
    const QSignalBlocker quiet(ui_->vScroll1);
    // The maximum is at least 1 even with zero rows. A value clamped by the new maximum does not
    // reach vScroll1_Change.
    ui_->vScroll1->setMaximum(std::max(rows_.RowCount, 1));
}

void frmJobsChart::Form_Resize()
{
    QWidget* outer = outerWidget();
    // A minimized window is skipped, because its size is not the one to lay out for.
    if (!blnResize || !ui_ || (outer && outer->isMinimized()))
        return;
    try {
        // Any exception from the layout or the drawing is swallowed here, so a resize never
        // propagates it.
        ArrangeChartLayout();
    } catch (...) {
        // A layout that fails leaves the window as it stands.
    }
}

// The chart area takes the new size; "Labels" returns to ShowBarLabels, "Full View" to
// the value last clicked, and one drawing shows the result.
void frmJobsChart::ArrangeChartLayout()
{
    const QSizeF window = ui_->windowTwips();
    ui_->applyLayout(arrangeGanttLayout(ui_->layoutTwips(), window.width(), window.height()));
    {
        const QSignalBlocker quiet(ui_->chkShowWCLabels);
        ui_->chkShowWCLabels->setChecked(state().ShowBarLabels != 0);
    }
    frame.layOut(ui_->PicGanttChart->widthTwips(), ui_->PicGanttChart->heightTwips(),
                 sliderOf(ui_->sldTimeScale), ganttChartFrame());
    // FullViewFlag is the last clicked state. restore is false because RedrawGanttChart follows at
    // once.
    setFullViewQuietly(FullViewFlag, false);
    RedrawGanttChart();
}

void frmJobsChart::setFullViewQuietly(bool on, bool restore)
{
    // was lets the remembered view be restored only on a change from full to normal, not when the
    // view was already normal.
    const bool was = fullView;
    fullView = on;
    FullViewFlag = on;
    if (ui_) {
        const QSignalBlocker quiet(ui_->chkFullView);
        ui_->chkFullView->setChecked(on);
    }
    if (was && !on && restore)
        Current_GanttChartSettings();
}

void frmJobsChart::chkFullView_Click(bool on)
{
    // A click sets both flags. Clearing the box brings back the remembered normal view before
    // drawing it.
    fullView = on;
    FullViewFlag = on;
    if (on) {
        DrawGanttChartFullView();
    } else {
        Current_GanttChartSettings();
        DrawGanttChart();
    }
}

void frmJobsChart::hScrInitTime_Change(int value)
{
    // In the full view the time scroll bar is ignored, and InitTime keeps its value.
    if (fullView)
        return;
    // The scroll value counts hours: 5 gives InitTime 18000 seconds.
    frame.InitTime = std::int64_t(value) * 3600;
    DrawGanttChart();
}

// Leaving the full view brings back the remembered normal view, its scale too, which
// then replaces the one just taken from the slider.
void frmJobsChart::sldTimeScale_Change(int)
{
    SetTimeScaleFromSlider(frame.TimeScale, sliderOf(ui_->sldTimeScale), frame.ChartWidth, ganttSliderMap());
    setFullViewQuietly(false, true);
    DrawGanttChart();
}

void frmJobsChart::vScroll1_Change(int value)
{
    // FirstRow is set after the restore, so the scrolled row overrides the one in the remembered
    // view.
    setFullViewQuietly(false, true);
    frame.FirstRow = value;
    DrawGanttChart();
}

void frmJobsChart::cmdLocateJob_Click()
{
    ProgramState& s = state();
    try {
        s.LocateItemType = LocateKind::Jobs;
        // Closed without a choice, the list hands back item 1.
        const int job = LocatedItem(s.dialogs().pickItem(Window::frmLocateJob));
        s.JobIndex_in_Search = job;
        // shownPositionOf gives 0 when the job is not among the shown rows. In that case no rows
        // are counted and the chart stays as it is.
        JobLoc_in_Search = shownPositionOf(rows_, job);
        // before is optional. With 4 rows before the job, the scroll value becomes 5, which puts
        // the job on the first row shown.
        const auto before = JobLoc_in_Search > 0 ? rowsBeforePosition(rows_, s, JobLoc_in_Search) : 0;
        if (!before || !ui_)
            return;
        // Moves the rows (and redraws) only when the first row changes.
        ui_->vScroll1->setValue(*before + 1);
    } catch (...) {
        // Ends silently.
    }
}

void frmJobsChart::cmdShowCompTimeChanges_Click()
{
    // The comparison is refused while the chart is ordered by priority.
    if (ui_->chkJobSeq->isChecked()) {
        state().dialogs().messageBox(QStringLiteral("Uncheck the box 'By Priority' and try again."));
        return;
    }
    // Compared with the schedule before the last drag.
    if (auto* compare = registry().tryGet<frmCompareDeliveryTimes>())
        compare->SelectPurpose = 0;
    registry().show(Window::frmCompareDeliveryTimes);
}

void frmJobsChart::CopyJobSeq()
{
    // Loading first gives rows_ a window to belong to before the sequence is copied.
    if (!isLoaded())
        load();
    ::CopyJobSeq(rows_, state());
}

bool frmJobsChart::UpdateJobOpnList(int)
{
    if (!isLoaded())
        load();
    // The rebuild uses the drag fields, so the dragged job can come first and stay expanded.
    // FirstRow is passed along with them.
    const bool built = ::UpdateJobOpnList(rows_, state(), jobDragged, selJobExpanded, frame.FirstRow);
    // The row scroll range follows the new row count even when the build reports failure.
    setRowScrollMaximum();
    return built;
}

void frmJobsChart::ToggleJobOperationRows(double y)
{
    // rowAtY maps the y of the press to a row from the row height and the first row shown, and
    // gives none outside the rows.
    const auto r = rowAtY(y, frame.RowHeight, frame.FirstRow, rows_.RowCount);
    if (!r || !toggleJobRows(rows_, state(), *r))
        return;
    setRowScrollMaximum();
    DrawGanttChart();
}

void frmJobsChart::ReprioritizeJobsFromChart()
{
    ProgramState& s = state();
    // When no priorities are written, the Data Input window is neither sorted nor shown.
    if (!writeSequencePriorities(s.JobTable, s))
        return;
    auto* input = registry().tryGet<frmFileInput>();
    if (!input)
        return;
    input->SortJobsByPriority();
    // Loading the Data Input window would read the input afresh over the new
    // priorities: only an open one is brought forward.
    if (input->isLoaded())
        input->show();
}

GanttScene frmJobsChart::scene() const
{
    // The scene is built afresh for each drawing, so current canvas widths and the searched job
    // are always used.
    return GanttScene{state(),
                      rows_,
                      drawOptions,
                      colours,
                      ui_->picJobs->widthTwips(),
                      ui_->picOprs->widthTwips(),
                      ui_->PicGanttChart->widthTwips(),
                      ui_->PicGanttChart->heightTwips(),
                      state().JobIndex_in_Search};
}

void frmJobsChart::DrawGanttChart()
{
    if (!isLoaded())
        load();
    drawNormalNow();
}

void frmJobsChart::DrawGanttChartFullView()
{
    if (!isLoaded())
        load();
    GanttPictures pictures;
    drawGanttFullView(pictures, frame, scene());
    showPictures(pictures);
}

void frmJobsChart::RedrawGanttChart()
{
    if (fullView)
        DrawGanttChartFullView();
    else
        DrawGanttChart();
}

// The drawing ends by setting both scroll bars to the view drawn and unticking "Full
// View", none of which draws again.
void frmJobsChart::drawNormalNow()
{
    GanttChartView* v = ui_;
    v->lnMark->place(v->lnMark->xTwips(), v->PicGanttChart->heightTwips(), 0.0);
    GanttPictures pictures;
    const bool drawn = drawGanttNormalView(pictures, frame, scene());
    showPictures(pictures);
    // After a failed drawing its pictures are still shown, but the scroll bars and "Full View" are
    // left as they were.
    if (!drawn) {
        state().dialogs().messageBox(QStringLiteral("Error in Gantt Chart"));
        return;
    }
    {
        const QSignalBlocker quietTime(v->hScrInitTime);
        // InitTime is shown in whole hours under the default rounding mode; for example, 9000 s is
        // 2.5 h, which rounds to 2.
        v->hScrInitTime->setMaximum(32000);
        v->hScrInitTime->setValue(int(std::nearbyint(double(frame.InitTime) / 3600.0)));
    }
    {
        const QSignalBlocker quietRows(v->vScroll1);
        v->vScroll1->setValue(frame.FirstRow);
    }
    // No restore here, because this drawing is itself the normal view.
    setFullViewQuietly(false, false);
}

void frmJobsChart::showPictures(GanttPictures& pictures)
{
    // An empty caption leaves the window title unchanged.
    if (!pictures.caption.isEmpty())
        ui_->setWindowTitle(pictures.caption);
    ui_->picJobs->setDrawing(std::move(pictures.jobs));
    ui_->picOprs->setDrawing(std::move(pictures.oprs));
    ui_->PicGanttChart->setDrawing(std::move(pictures.chart));
}
