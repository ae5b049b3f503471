#include "charts/frmMachineChart.h"

#include "common/ProgramState.h"
#include "gui/Twips.h"

frmMachineChart::frmMachineChart(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmMachineChart::createView()
{
    auto* view = new QWidget;
    view->setWindowTitle(QStringLiteral("Resource Schedule Chart"));
    view->resize(twipsToPixels(15855), twipsToPixels(7545));
    picResources_ = addChartCanvas(view, QStringLiteral("picResources"), 0, 720, 2100, 5010);
    PicResChart_ = addChartCanvas(view, QStringLiteral("PicResChart"), 2140, 720, 9630, 5010);
    lnMark_ = PicResChart_->addMarkLine(QStringLiteral("lnMark"));
    return view;
}

void frmMachineChart::onLoaded()
{
    jobPalette_ = BuildJobColourPalette();
    rowOrders_.clear();
    frame.layOut(PicResChart_->widthTwips(), PicResChart_->heightTwips(), SliderPosition{},
                 resourceChartFrame());
    McIndex_in_Search = 0;
    drawNow();
}

void frmMachineChart::onUnloading()
{
    rowOrders_.clear();
}

void frmMachineChart::DrawResourceChart()
{
    if (!isLoaded())
        show(); // the load draws
    else
        drawNow();
}

ResourceChartSource frmMachineChart::source()
{
    return ResourceChartSource{state(), jobPalette_, rowOrders_, options_};
}

void frmMachineChart::takeChartSize()
{
    frame.ChartWidth = PicResChart_->widthTwips();
    frame.ChartHeight = PicResChart_->heightTwips();
}

// The normal view; a drawing that stops at a fault leaves what it drew and keeps the
// view remembered before.
void frmMachineChart::drawNow()
{
    view()->setWindowTitle(resourceChartCaption(state()));
    takeChartSize();
    ResourceChartPictures pictures;
    const bool drawn = drawResourceChartNormalView(pictures, frame, picResources_->widthTwips(),
                                                   McIndex_in_Search, source());
    picResources_->setDrawing(std::move(pictures.labels));
    PicResChart_->setDrawing(std::move(pictures.chart));
    if (drawn)
        frame.rememberView();
    else
        state().dialogs().messageBox(QStringLiteral("Error in Resource Chart"));
}

void frmMachineChart::DrawResourceChartFullView()
{
    load();
    takeChartSize();
    ResourceChartPictures pictures;
    const ResourceChartFullViewResult result =
        drawResourceChartFullView(pictures, frame, picResources_->widthTwips(), source());
    picResources_->setDrawing(std::move(pictures.labels));
    PicResChart_->setDrawing(std::move(pictures.chart));
    if (result.showWindow)
        show();
    if (!result.drawn)
        state().dialogs().messageBox(QStringLiteral("Error in Resource Chart"));
}
