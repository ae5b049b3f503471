#include "charts/frmJobsChart.h"

#include "charts/CalendarMarks.h"
#include "common/ProgramState.h"
#include "gui/Twips.h"

namespace {
const QString Caption = QStringLiteral("Gantt Chart");
} // namespace

// What one drawing paints on the three picture boxes.
struct frmJobsChart::Pictures
{
    Drawing jobs{Qt::white}, oprs{Qt::white}, chart{Qt::white};
};

frmJobsChart::frmJobsChart(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

int frmJobsChart::jobIndexInSearch() const
{
    return state().JobIndex_in_Search;
}

void frmJobsChart::setJobIndexInSearch(int job)
{
    state().JobIndex_in_Search = job;
}

QWidget* frmJobsChart::createView()
{
    auto* view = new QWidget;
    view->setWindowTitle(Caption);
    view->resize(twipsToPixels(15900), twipsToPixels(7935));
    picJobs_ = addChartCanvas(view, QStringLiteral("picJobs"), 55, 1440, 1455, 4770);
    picOprs_ = addChartCanvas(view, QStringLiteral("picOprs"), 1560, 1440, 2055, 4770);
    PicGanttChart_ = addChartCanvas(view, QStringLiteral("PicGanttChart"), 3675, 1440, 8325, 4770);
    lnMark_ = PicGanttChart_->addMarkLine(QStringLiteral("lnMark"));
    imgJobFlow_ = PicGanttChart_->addDragFrame(QStringLiteral("imgJobFlow"));
    return view;
}

void frmJobsChart::onLoaded()
{
    jobPalette_ = BuildJobColourPalette();
    frame.layOut(PicGanttChart_->widthTwips(), PicGanttChart_->heightTwips(), SliderPosition{},
                 ganttChartFrame());
    drawNow();
}

void frmJobsChart::DrawGanttChart()
{
    if (!isLoaded())
        load(); // the load draws
    else
        drawNow();
}

void frmJobsChart::drawNow()
{
    Pictures pictures;
    const bool drawn = drawNormalView(pictures);
    picJobs_->setDrawing(std::move(pictures.jobs));
    picOprs_->setDrawing(std::move(pictures.oprs));
    PicGanttChart_->setDrawing(std::move(pictures.chart));
    if (!drawn)
        state().dialogs().messageBox(QStringLiteral("Error in Gantt Chart"));
}

// The frame's share of the normal view: the weekend bands beneath the rows, then the
// axis band with its header texts, then the view is remembered. Stops at the first
// failure, leaving what was drawn.
bool frmJobsChart::drawNormalView(Pictures& pictures)
{
    const ProgramState& s = state();
    frame.ChartWidth = PicGanttChart_->widthTwips();
    frame.ChartHeight = PicGanttChart_->heightTwips();
    lnMark_->place(lnMark_->xTwips(), frame.ChartHeight, 0.0);
    const ChartFrameStyle& style = ganttChartFrame();
    if (!frame.beginNormalView(style))
        return false;
    const auto bands = weekendBands(s.FirstWeekendStart, frame.viewShown(false), frame.ChartWidth);
    if (!bands)
        return false;
    addWeekendBands(pictures.chart, *bands, frame.RowsTop, frame.ChartHeight);

    if (axisKindFor(style.axis, s.TimeUnitSeconds) == AxisKind::Hours) {
        addAxisHeader(pictures.jobs, picJobs_->widthTwips(), QStringLiteral("Jobs"), {300, 200});
        addAxisHeader(pictures.oprs, picOprs_->widthTwips(), QStringLiteral("Part # / Operations"),
                      {300, 200});
    }
    if (!InitializeParams(pictures.chart, normalViewAxis(frame, s), style.axis))
        return false;
    frame.rememberView();
    return true;
}
