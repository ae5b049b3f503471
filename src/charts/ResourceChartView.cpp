/*
 * Builds the resource chart window's controls and lays them out in twips. The constructor creates
 * and names each control, puts it at its design place, and then hands the seven size-following
 * ones to placeControls. Later, a width from loadChartWidth (at the load) or layoutChartWidth
 * (after it), together with the window's height, goes through resourceChartPlaces. placeControls
 * then applies the rectangles it returns. The row scroll bar's left edge is derived from the label
 * column's width plus the chart's width.
 */
#include "charts/ResourceChartView.h"

#include "gui/ChartCanvas.h"
#include "gui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr double LabelsLeft = 0.0, LabelsWidth = 2100.0, ChartTop = 720.0, ChartLeft = 2140.0;
constexpr double ScrollBarHeight = 240.0, ScrollBarWidth = 285.0;
constexpr double SliderLeft = 1920.0, SliderTop = 440.0, SliderHeight = 300.0;
constexpr double ButtonTop = 75.0, ButtonHeight = 325.0;
constexpr double LocateLeft = 13320.0, LocateWidth = 1215.0, CloseLeft = 15000.0, CloseWidth = 765.0;
// The buttons never move over the "Show Off Times" box (its caption may need a little
// more than its design width); on the slider's row they stand between it and the chart
// box.
constexpr double ButtonsMinLeft = 10800.0, ButtonGap = 105.0;
constexpr double LowButtonTop = 400.0, LowButtonHeight = 315.0;

template <typename T> T* named(T* control, const char* name)
{
    // Returns the control it names, so creation, naming and assignment stay on one line.
    control->setObjectName(QLatin1String(name));
    return control;
}

// The designed widths suit a smaller font: a caption that needs more room grows, a label
// towards its left (it ends where its control begins), a check box towards its right.
void widenToText(QWidget* control, bool leftwards)
{
    // QRect's right() is left + width - 1. With left 100, width 80 and a need of 120, a label
    // moves its left edge to 60 and keeps its right edge at 179.
    const int need = control->sizeHint().width();
    QRect g = control->geometry();
    if (need <= g.width())
        return;
    if (leftwards)
        g.setLeft(std::max(0, g.right() + 1 - need));
    else
        g.setWidth(need);
    control->setGeometry(g);
}

} // namespace

double loadChartWidth(double windowWidth)
{
    // A window of the design width, 15855 twips, gives 13476.75.
    return std::max(0.0, 0.85 * windowWidth);
}

double layoutChartWidth(double windowWidth)
{
    // For 15855 twips this is 0.95 x (15855 - 2100 - 285) = 12796.5.
    return std::max(0.0, 0.95 * (windowWidth - LabelsLeft - LabelsWidth - ScrollBarWidth));
}

ResourceChartPlaces resourceChartPlaces(double windowHeight, double chartWidth)
{
    const double width = std::max(0.0, chartWidth);
    // Room is left below the chart box for the time scroll bar and three more scroll-bar heights.
    // A window 6690 twips high gives the design height of 5010.
    const double height = std::max(0.0, windowHeight - ChartTop - 4.0 * ScrollBarHeight);
    ResourceChartPlaces p;
    p.PicResChart = QRectF(ChartLeft, ChartTop, width, height);
    p.hScrInitTime = QRectF(ChartLeft, ChartTop + height, width, ScrollBarHeight);
    const double scrollLeft = LabelsLeft + LabelsWidth + width;
    p.vScroll1 = QRectF(scrollLeft, ChartTop, ScrollBarWidth, height);
    p.picResources = QRectF(LabelsLeft, ChartTop, LabelsWidth, height);
    p.sldTimeScale = QRectF(SliderLeft, SliderTop, std::max(0.0, scrollLeft - SliderLeft), SliderHeight);
    // The buttons keep their design places while the window is wide enough, else they end
    // at the row scroll bar's right edge; where that would cover the view boxes they move
    // down to the end of the slider's row and the slider ends before them.
    const double right = scrollLeft + ScrollBarWidth;
    const double gap = CloseLeft - LocateLeft;
    // Locate keeps the design gap of 1680 twips to Close, and the pair stays at its design place
    // only while right is at least 15765.
    double locate = std::min(LocateLeft, right - CloseWidth - gap);
    // Below 10800 the pair would reach the view boxes. For example, with a chart width of 9630,
    // right is 12015 and locate is 9570, so the low placement below is taken.
    if (locate >= ButtonsMinLeft) {
        p.cmdLocateMc = QRectF(locate, ButtonTop, LocateWidth, ButtonHeight);
        p.cmdClose = QRectF(locate + gap, ButtonTop, CloseWidth, ButtonHeight);
        return p;
    }
    // The floor keeps Locate at least 105 twips right of the slider's left edge, so the slider's
    // width is never negative. With right at 12015, close is 11250, locate is 9930 and the slider
    // is 7905 wide.
    const double close = std::max(SliderLeft + LocateWidth + 2 * ButtonGap, right - CloseWidth);
    locate = close - ButtonGap - LocateWidth;
    p.cmdLocateMc = QRectF(locate, LowButtonTop, LocateWidth, LowButtonHeight);
    p.cmdClose = QRectF(close, LowButtonTop, CloseWidth, LowButtonHeight);
    p.sldTimeScale.setWidth(std::max(0.0, locate - ButtonGap - SliderLeft));
    return p;
}

ResourceChartView::ResourceChartView(QWidget* parent) : TwipsForm(parent)
{
    setWindowTitle(QStringLiteral("Resource Schedule Chart"));
    QWidget* c = canvas();
    Label4 = named(new QLabel(QStringLiteral("Selected Time"), c), "Label4");
    place(Label4, 1440, 45, 1095, 255);
    txtSelectTime = named(new QLineEdit(c), "txtSelectTime");
    place(txtSelectTime, 2640, 60, 2050, 285);
    chkFullView = named(new QCheckBox(QStringLiteral("Full View"), c), "chkFullView");
    place(chkFullView, 5160, 60, 975, 255);
    chkShowJobLabels = named(new QCheckBox(QStringLiteral("WO Labels"), c), "chkShowJobLabels");
    place(chkShowJobLabels, 6840, 60, 1215, 225);
    chkShowOffTimes = named(new QCheckBox(QStringLiteral("Show Off Times"), c), "chkShowOffTimes");
    // Checked at design, matching the default of ResourceChartOptions::showOffTimes.
    chkShowOffTimes->setChecked(true);
    place(chkShowOffTimes, 8760, 60, 1575, 255);
    cmdLocateMc = named(new QPushButton(QStringLiteral("&Locate M/c"), c), "cmdLocateMc");
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), c), "cmdClose");
    Label10 = named(new QLabel(QStringLiteral("Time Scale"), c), "Label10");
    place(Label10, 840, 400, 885, 225);
    // Labels are right-aligned and widened leftwards, so their text still ends beside the control
    // on their right.
    for (QLabel* label : {Label4, Label10}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widenToText(label, true);
    }
    for (QCheckBox* box : {chkFullView, chkShowJobLabels, chkShowOffTimes})
        widenToText(box, false);

    sldTimeScale = named(new QSlider(Qt::Horizontal, c), "sldTimeScale");
    sldTimeScale->setRange(0, 5000);
    sldTimeScale->setValue(1500);
    sldTimeScale->setSingleStep(5);
    sldTimeScale->setPageStep(50);
    sldTimeScale->setTickInterval(200);
    sldTimeScale->setTickPosition(QSlider::TicksBelow);

    picResources = named(new ChartCanvas(c), "picResources");
    PicResChart = named(new ChartCanvas(c), "PicResChart");
    lnMark = PicResChart->addMarkLine(QStringLiteral("lnMark"));

    hScrInitTime = named(new QScrollBar(Qt::Horizontal, c), "hScrInitTime");
    vScroll1 = named(new QScrollBar(Qt::Vertical, c), "vScroll1");
    // Rows are numbered from 1, matching LabelRows::firstRow.
    vScroll1->setMinimum(1);

    txtSt = named(new QLineEdit(c), "txtSt");
    place(txtSt, 12240, 1080, 1695, 285);
    txtSt->hide();
    txtFn = named(new QLineEdit(c), "txtFn");
    place(txtFn, 12240, 1560, 1695, 285);
    txtFn->hide();
    msfgLegend = named(new QTableWidget(c), "msfgLegend");
    place(msfgLegend, 12240, 2520, 1935, 855);
    msfgLegend->hide();

    // The design places; the window's load and layout size them anew.
    placeControls(ResourceChartPlaces{QRectF(0, 720, 2100, 5010), QRectF(2140, 720, 9630, 5010),
                                      QRectF(2160, 5730, 9555, 240), QRectF(11760, 720, 285, 4950),
                                      QRectF(1920, 440, 9255, 300), QRectF(13320, 75, 1215, 325),
                                      QRectF(15000, 75, 765, 325)});
    resize(twipsToPixels(15855), twipsToPixels(7545));
}

void ResourceChartView::placeControls(const ResourceChartPlaces& p)
{
    // Only these seven controls follow the window's size; the rest keep the places set in the
    // constructor.
    const auto put = [this](QWidget* w, const QRectF& r) { place(w, r.x(), r.y(), r.width(), r.height()); };
    put(picResources, p.picResources);
    put(PicResChart, p.PicResChart);
    put(hScrInitTime, p.hScrInitTime);
    put(vScroll1, p.vScroll1);
    put(sldTimeScale, p.sldTimeScale);
    put(cmdLocateMc, p.cmdLocateMc);
    put(cmdClose, p.cmdClose);
}
