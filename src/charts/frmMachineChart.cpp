#include "charts/frmMachineChart.h"

#include "common/ProgramState.h"
#include "gui/Twips.h"

namespace {
const QColor LabelColumnColour(230, 255, 255);
} // namespace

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
    frame.layOut(PicResChart_->widthTwips(), PicResChart_->heightTwips(), SliderPosition{},
                 resourceChartFrame());
    McIndex_in_Search = 0;
    drawNow();
}

void frmMachineChart::DrawResourceChart()
{
    if (!isLoaded())
        load(); // the load draws
    else
        drawNow();
}

void frmMachineChart::drawNow()
{
    Drawing labels(LabelColumnColour), chart(Qt::white);
    const bool drawn = drawNormalView(labels, chart);
    picResources_->setDrawing(std::move(labels));
    PicResChart_->setDrawing(std::move(chart));
    if (!drawn)
        state().dialogs().messageBox(QStringLiteral("Error in Resource Chart"));
}

// The frame's share of the normal view: the layout values, the axis band with the
// "Resource ID" header, then the view is remembered. Stops at the first failure,
// leaving what was drawn.
bool frmMachineChart::drawNormalView(Drawing& labels, Drawing& chart)
{
    const ProgramState& s = state();
    frame.ChartWidth = PicResChart_->widthTwips();
    frame.ChartHeight = PicResChart_->heightTwips();
    const ChartFrameStyle& style = resourceChartFrame();
    if (!frame.beginNormalView(style))
        return false;
    addAxisHeader(labels, picResources_->widthTwips(), QStringLiteral("Resource ID"), {100, 200});
    if (!InitializeParams(chart, normalViewAxis(frame, s), style.axis))
        return false;
    frame.rememberView();
    return true;
}
