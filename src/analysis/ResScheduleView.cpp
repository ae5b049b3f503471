/*
 * Lays out the daily resource schedule window in twips. The constructor creates each control as a
 * child of the canvas, names it after its member and places the fixed top row. layOut then sizes
 * the resource list, the chart box and its scroll bar from the chart width and the window height.
 */
#include "analysis/ResScheduleView.h"

#include "gui/ChartCanvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace {
constexpr double ListLeft = 120.0, ListWidth = 1500.0;

// Returns the control it names, so creating, naming and assigning a control fit in one statement.
template <typename T> T* named(T* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}
} // namespace

ResScheduleView::ResScheduleView(QWidget* parent) : TwipsForm(parent)
{
    setWindowTitle(QStringLiteral("Daily Resource Schedule"));
    QWidget* c = canvas();
    cmdTableView = named(new QPushButton(QStringLiteral("&Table View"), c), "cmdTableView");
    place(cmdTableView, 120, 60, 1300, 345);
    Label1 = named(new QLabel(QStringLiteral("Col. Width"), c), "Label1");
    place(Label1, 1560, 105, 960, 255);
    sldTimeScale = named(new QSlider(Qt::Horizontal, c), "sldTimeScale");
    sldTimeScale->setRange(10, 110);
    sldTimeScale->setSingleStep(1);
    sldTimeScale->setPageStep(10);
    sldTimeScale->setTickInterval(10);
    sldTimeScale->setTickPosition(QSlider::TicksBelow);
    place(sldTimeScale, 2520, 45, 3000, 375);
    chkDottedLines = named(new QCheckBox(QStringLiteral("Hours"), c), "chkDottedLines");
    chkDottedLines->setChecked(true);
    place(chkDottedLines, 5700, 105, 975, 255);
    chkResOrder = named(new QCheckBox(QStringLiteral("Order by Util. %"), c), "chkResOrder");
    chkResOrder->setToolTip(QStringLiteral("Order resources by utilization %"));
    place(chkResOrder, 6840, 105, 1935, 255);
    cmdClose = named(new QPushButton(QStringLiteral("Exit"), c), "cmdClose");
    place(cmdClose, 8940, 60, 900, 345);
    Label2 = named(new QLabel(QStringLiteral("Resources"), c), "Label2");
    place(Label2, ListLeft, 480, ListWidth, 225);
    lstResources = named(new QListWidget(c), "lstResources");
    PicGanttChart = named(new ChartCanvas(c), "PicGanttChart");
    // The mark line is obtained from the chart canvas, so the canvas has to be created first.
    lnMark = PicGanttChart->addMarkLine(QStringLiteral("lnMark"));
    hScrInitTime = named(new QScrollBar(Qt::Horizontal, c), "hScrInitTime");
    // The mark line has no time readout in this window.
    Label4 = named(new QLabel(QStringLiteral("Select Time"), c), "Label4");
    Label4->hide();
    txtSelectTime = named(new QLineEdit(c), "txtSelectTime");
    txtSelectTime->hide();
    // Sets a first layout before the window is resized; a window 6000 twips high leaves a chart
    // box 4260 high.
    layOut(8000, 6000);
}

void ResScheduleView::layOut(double chartWidth, double windowHeight)
{
    const double width = std::max(0.0, chartWidth);
    // The list and the chart take what is left below DailyChartTop after four scroll-bar heights,
    // one of which the scroll bar itself uses. A window shorter than 1740 twips gives height 0
    // rather than a negative height. Example: 6000 - 720 - 1020 = 4260.
    const double height = std::max(0.0, windowHeight - DailyChartTop - 4.0 * DailyScrollBarHeight);
    place(lstResources, ListLeft, DailyChartTop, ListWidth, height);
    place(PicGanttChart, DailyChartLeft, DailyChartTop, width, height);
    // The scroll bar sits flush under the chart box and shares its left edge and its width.
    place(hScrInitTime, DailyChartLeft, DailyChartTop + height, width, DailyScrollBarHeight);
}
