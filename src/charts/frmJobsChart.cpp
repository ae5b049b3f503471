#include "charts/frmJobsChart.h"

#include "charts/SequencePriorities.h"
#include "common/ProgramState.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "shell/frmFileInput.h"

namespace {
const QString Caption = QStringLiteral("Gantt Chart");
} // namespace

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

// The rows come from the sequence of the schedule shown; the first layout draws,
// unless the rows could not be built.
void frmJobsChart::onLoaded()
{
    ::CopyJobSeq(rows_, state());
    colours = GanttColours{};
    frame.layOut(PicGanttChart_->widthTwips(), PicGanttChart_->heightTwips(), SliderPosition{},
                 ganttChartFrame());
    if (BuildJobRowList())
        drawNormalNow();
}

bool frmJobsChart::BuildJobRowList()
{
    return ::BuildJobRowList(rows_, state());
}

void frmJobsChart::CopyJobSeq()
{
    if (!isLoaded())
        load();
    ::CopyJobSeq(rows_, state());
}

bool frmJobsChart::UpdateJobOpnList(int)
{
    if (!isLoaded())
        load();
    return ::UpdateJobOpnList(rows_, state(), jobDragged, selJobExpanded, frame.FirstRow);
}

void frmJobsChart::ToggleJobOperationRows(double y)
{
    const auto r = rowAtY(y, frame.RowHeight, frame.FirstRow, rows_.RowCount);
    if (r && toggleJobRows(rows_, state(), *r))
        DrawGanttChart();
}

void frmJobsChart::ReprioritizeJobsFromChart()
{
    ProgramState& s = state();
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
    return GanttScene{state(),
                      rows_,
                      drawOptions,
                      colours,
                      picJobs_->widthTwips(),
                      picOprs_->widthTwips(),
                      PicGanttChart_->widthTwips(),
                      PicGanttChart_->heightTwips(),
                      state().JobIndex_in_Search};
}

void frmJobsChart::DrawGanttChart()
{
    if (!isLoaded())
        load(); // the load draws
    else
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

void frmJobsChart::drawNormalNow()
{
    lnMark_->place(lnMark_->xTwips(), PicGanttChart_->heightTwips(), 0.0);
    GanttPictures pictures;
    const bool drawn = drawGanttNormalView(pictures, frame, scene());
    showPictures(pictures);
    if (drawn)
        fullView = false;
    else
        state().dialogs().messageBox(QStringLiteral("Error in Gantt Chart"));
}

void frmJobsChart::showPictures(GanttPictures& pictures)
{
    if (!pictures.caption.isEmpty())
        view()->setWindowTitle(pictures.caption);
    picJobs_->setDrawing(std::move(pictures.jobs));
    picOprs_->setDrawing(std::move(pictures.oprs));
    PicGanttChart_->setDrawing(std::move(pictures.chart));
}
