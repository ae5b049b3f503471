#include "charts/frmMachineChart.h"

#include "charts/ResourceChartPointer.h"
#include "charts/ResourceChartRecords.h"
#include "charts/ResourceChartView.h"
#include "common/LocateList.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "gui/ChartCanvas.h"
#include "gui/WindowRegistry.h"
#include "measures/GroupSchedule.h"
#include "shell/mdifrmMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace {
const QColor LabelColumnBack(230, 255, 255);
constexpr double WindowLeft = 200.0, WindowTop = 200.0;
} // namespace

frmMachineChart::frmMachineChart(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmMachineChart::createView()
{
    auto* v = new ResourceChartView;
    ui_ = v;
    options_ = ResourceChartOptions{};
    fullViewShown_ = false;
    TimeMarkActive = false;
    connectControls(*v);
    return v;
}

void frmMachineChart::connectControls(ResourceChartView& v)
{
    connect(v.chkFullView, &QCheckBox::toggled, this, &frmMachineChart::fullViewToggled);
    connect(v.chkShowJobLabels, &QCheckBox::toggled, this, [this](bool on) {
        options_.showJobLabels = on;
        redrawShownView();
    });
    connect(v.chkShowOffTimes, &QCheckBox::toggled, this, [this](bool on) {
        options_.showOffTimes = on;
        redrawShownView();
    });
    connect(v.hScrInitTime, &QScrollBar::valueChanged, this, &frmMachineChart::timeScrolled);
    connect(v.vScroll1, &QScrollBar::valueChanged, this, &frmMachineChart::rowScrolled);
    connect(v.sldTimeScale, &QSlider::valueChanged, this, &frmMachineChart::sliderMoved);
    connect(v.cmdLocateMc, &QPushButton::clicked, this, &frmMachineChart::cmdLocateMc_Click);
    connect(v.cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(v.PicResChart, &ChartCanvas::mousePressed, this,
            [this](QPointF p, Qt::MouseButton button) { markPressed(p.x(), button); });
    connect(v.PicResChart, &ChartCanvas::mouseMoved, this, [this](QPointF p) { markMoved(p.x()); });
    connect(v.PicResChart, &ChartCanvas::mouseReleased, this,
            [this](QPointF, Qt::MouseButton button) { markReleased(button); });
    connect(v.picResources, &ChartCanvas::mouseMoved, this, [this](QPointF p) { showLabelToolTip(p.y()); });
    connect(v.picResources, &ChartCanvas::mousePressed, this,
            [this](QPointF p) { ShowResourceScheduleAtRow(p.y()); });
    v.setResizeRule([this] {
        QWidget* outer = outerWidget();
        if (blnResize && outer && !outer->isMinimized())
            ArrangeChartLayout();
    });
}

// The load arranges the controls and the time frame and draws nothing: showing the
// window runs the layout, which draws.
void frmMachineChart::onLoaded()
{
    ProgramState& s = state();
    ResourceChartView& v = *ui_;
    jobPalette_ = BuildJobColourPalette();
    rowOrders_.clear();
    blnResize = false;
    placeWindow();
    placeControls(loadChartWidth(v.windowTwips().width()));
    if (sldValue > 0)
        v.sldTimeScale->setValue(sldValue);
    v.txtSt->setText(s.showDateTime(s.ScheduleStart));
    v.txtFn->setText(s.showDateTime(s.atSeconds(s.Makespan)));
    EnsureGroupSchedule(s);
    if (!frame.restoredView)
        frame.startOver(slider(), resourceChartFrame());
    frame.RowsVisible = 25;
    v.vScroll1->setMaximum(std::max(1, s.ResourceCount));
    v.vScroll1->setPageStep(5);
    v.hScrInitTime->setRange(0, 32000);
    v.hScrInitTime->setPageStep(10);
    v.hScrInitTime->setSingleStep(1);
    v.picResources->setDrawing(Drawing{LabelColumnBack});
    McIndex_in_Search = 0;
    v.PicResChart->setDrawing(Drawing{Qt::white});
    blnResize = true;
}

void frmMachineChart::onUnloading()
{
    sldValue = ui_->sldTimeScale->value();
    rowOrders_.clear();
}

// At 200, 200 twips in the document area, 0.95 of the main window's width and 0.75 of
// its height less 200; without a main window at the design size.
void frmMachineChart::placeWindow()
{
    auto* main = registry().tryGet<mdifrmMain>();
    if (!main)
        return;
    ::placeWindow(ui_, WindowLeft, WindowTop, 0.95 * main->widthTwips(),
                  0.75 * (main->heightTwips() - WindowTop));
}

void frmMachineChart::placeControls(double chartWidth)
{
    ui_->placeControls(resourceChartPlaces(ui_->windowTwips().height(), chartWidth));
    frame.ChartWidth = ui_->PicResChart->widthTwips();
    frame.ChartHeight = ui_->PicResChart->heightTwips();
}

SliderPosition frmMachineChart::slider() const
{
    const QSlider* s = ui_->sldTimeScale;
    return SliderPosition{double(s->value()), double(s->minimum()), double(s->maximum())};
}

// Every resize, and the show: the chart box follows the window, "WO Labels" goes back to
// the option, and without a restored view the time 0, the first resource and the
// slider's scale; then the normal view, or the full view when the Gantt chart opens the
// window after a job drag.
void frmMachineChart::ArrangeChartLayout()
{
    if (!ui_)
        return;
    ResourceChartView& v = *ui_;
    placeControls(layoutChartWidth(v.windowTwips().width()));
    v.chkShowJobLabels->setChecked(state().ShowBarLabels != 0);
    frame.ChartWidth = v.PicResChart->widthTwips();
    frame.ChartHeight = v.PicResChart->heightTwips();
    if (!frame.restoredView)
        frame.startOver(slider(), resourceChartFrame());
    if (blnFromJobChart) {
        frame.InitTime = 0;
        frame.FirstRow = 1;
        frame.settings = ChartViewSettings{0, 1, frame.TimeScale};
        v.chkFullView->setChecked(true);
    } else {
        DrawResourceChart();
    }
}

ResourceChartSource frmMachineChart::source()
{
    return ResourceChartSource{state(), jobPalette_, rowOrders_, options_};
}

void frmMachineChart::DrawResourceChart()
{
    if (isLoaded()) {
        drawNow();
        return;
    }
    const int before = normalDrawings_;
    show(); // the layout draws
    if (normalDrawings_ == before && isLoaded())
        drawNow();
}

// The normal view; a drawing that stops at a fault leaves what it drew and keeps the
// view remembered before. One that succeeds puts the time scroll bar on the nearest
// hour and clears "Full View", whose handling may draw once more.
void frmMachineChart::drawNow()
{
    ProgramState& s = state();
    ResourceChartView& v = *ui_;
    v.setWindowTitle(resourceChartCaption(s));
    frame.ChartWidth = v.PicResChart->widthTwips();
    frame.ChartHeight = v.PicResChart->heightTwips();
    ResourceChartPictures pictures;
    const bool drawn = drawResourceChartNormalView(pictures, frame, v.picResources->widthTwips(),
                                                   McIndex_in_Search, source());
    v.picResources->setDrawing(std::move(pictures.labels));
    v.PicResChart->setDrawing(std::move(pictures.chart));
    ++normalDrawings_;
    if (!drawn) {
        s.dialogs().messageBox(QStringLiteral("Error in Resource Chart"));
        return;
    }
    fullViewShown_ = false;
    frame.rememberView();
    const double hour = roundHalfEven(double(frame.InitTime) / 3600.0);
    v.hScrInitTime->setValue(
        int(std::clamp(hour, double(v.hScrInitTime->minimum()), double(v.hScrInitTime->maximum()))));
    if (ui_)
        ui_->chkFullView->setChecked(false);
    frame.restoredView = false;
}

void frmMachineChart::DrawResourceChartFullView()
{
    load();
    const auto draw = [this] {
        ResourceChartView& v = *ui_;
        frame.ChartWidth = v.PicResChart->widthTwips();
        frame.ChartHeight = v.PicResChart->heightTwips();
        ResourceChartPictures pictures;
        const ResourceChartFullViewResult result =
            drawResourceChartFullView(pictures, frame, v.picResources->widthTwips(), source());
        v.picResources->setDrawing(std::move(pictures.labels));
        v.PicResChart->setDrawing(std::move(pictures.chart));
        if (result.showWindow)
            fullViewShown_ = true;
        return result;
    };
    ResourceChartFullViewResult result = draw();
    if (result.showWindow) {
        // Showing a window that was closed lays it out, which draws the normal view.
        const int before = normalDrawings_;
        show();
        if (normalDrawings_ != before && isLoaded())
            result = draw();
    }
    if (!result.drawn)
        state().dialogs().messageBox(QStringLiteral("Error in Resource Chart"));
}

void frmMachineChart::redrawShownView()
{
    if (ui_ && ui_->chkFullView->isChecked())
        DrawResourceChartFullView();
    else
        DrawResourceChart();
}

// Ticked: the full view. Cleared: back to the view the last normal drawing remembered.
void frmMachineChart::fullViewToggled(bool ticked)
{
    if (ticked) {
        BusyScope busy(state().dialogs());
        DrawResourceChartFullView();
        return;
    }
    Current_GanttChartSettings();
    DrawResourceChart();
}

// The scroll position counts whole hours of schedule time.
void frmMachineChart::timeScrolled(int hours)
{
    frame.InitTime = std::int64_t(hours) * 3600;
    DrawResourceChart();
}

void frmMachineChart::rowScrolled(int row)
{
    frame.FirstRow = row;
    DrawResourceChart();
}

void frmMachineChart::sliderMoved()
{
    if (!blnResize)
        return;
    SetTimeScaleFromSlider(frame.TimeScale, slider(), frame.ChartWidth, resourceChartFrame().sliderMap);
    DrawResourceChart();
}

// The Locate list of the resources: the chosen resource becomes the first row, resource
// 1 when nothing was chosen.
void frmMachineChart::cmdLocateMc_Click()
{
    ProgramState& s = state();
    s.LocateItemType = LocateKind::Workers;
    const int found = LocatedItem(s.dialogs().pickItem(Window::frmLocateJob));
    if (!ui_ || found < 1 || found > s.ResourceCount || !chartResource(s, found))
        return;
    McIndex_in_Search = found;
    if (ui_->vScroll1->value() == found)
        DrawResourceChart();
    else
        ui_->vScroll1->setValue(found);
}

namespace {
LabelRows labelRowsShown(const ChartFrame& frame, bool fullView, int resourceCount)
{
    if (fullView)
        return fullViewLabelRows(frame.RowsTop, frame.RowHeight, resourceCount);
    return normalViewLabelRows(frame.RowsTop, frame.RowHeight, frame.RowsVisible, frame.FirstRow,
                               resourceCount);
}
} // namespace

// A press in the label column lists the schedule of the resource in that row over the
// window of txtSt to txtFn (the whole schedule).
void frmMachineChart::ShowResourceScheduleAtRow(double y)
{
    ProgramState& s = state();
    const auto resource = resourceAtClick(y, labelRowsShown(frame, fullViewShown_, s.ResourceCount));
    if (!resource || !ui_)
        return;
    const auto from = parseDateTime(ui_->txtSt->text(), s.DayFirstDates);
    const auto to = parseDateTime(ui_->txtFn->text(), s.DayFirstDates);
    if (!from || !to)
        return;
    if (auto listing = showResourceScheduleList(s, registry(), *resource, *from, *to))
        scheduleListing = std::move(listing);
}

// The utilisation of the resource under the pointer; none in the full view.
void frmMachineChart::showLabelToolTip(double y)
{
    if (!ui_)
        return;
    ui_->picResources->setToolTip(QString());
    if (fullViewShown_)
        return;
    const ProgramState& s = state();
    if (const auto resource = resourceAtPointer(y, labelRowsShown(frame, false, s.ResourceCount)))
        ui_->picResources->setToolTip(utilisationToolTip(s, *resource));
}

// The right button holds a line over the chart with the time under it.
void frmMachineChart::markPressed(double x, Qt::MouseButton button)
{
    if (button != Qt::RightButton || !ui_)
        return;
    ui_->lnMark->place(x, 0.0, frame.ChartHeight);
    ui_->lnMark->show();
    TimeMarkActive = true;
    markMoved(x);
}

void frmMachineChart::markMoved(double x)
{
    if (!TimeMarkActive || !ui_)
        return;
    ui_->lnMark->moveToX(x);
    if (const auto text = TimeTextAtX(x, frame.viewShown(fullViewShown_), state()))
        ui_->txtSelectTime->setText(*text);
}

void frmMachineChart::markReleased(Qt::MouseButton button)
{
    if (button != Qt::RightButton || !ui_)
        return;
    ui_->lnMark->hide();
    TimeMarkActive = false;
    ui_->txtSelectTime->clear();
}
