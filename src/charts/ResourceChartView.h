#pragma once
// The controls of the resource chart window at their design places (twips): the time
// readout and the view boxes on top, the scale slider, the label column and the chart
// box with their scroll bars, the hidden time-window boxes. The window's layout moves
// and sizes them with the window.
#include "shell/TwipsForm.h"

#include <QRectF>

class ChartCanvas;
class ChartMarkLine;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTableWidget;

// Where the layout puts the controls that follow the window's size.
struct ResourceChartPlaces
{
    QRectF picResources, PicResChart, hScrInitTime, vScroll1, sldTimeScale, cmdLocateMc, cmdClose;
};

// The places for a window `windowHeight` twips high with a chart box
// `chartWidth` wide: the chart box as high as the window leaves above four scroll-bar
// heights, the time scroll bar under it, the row scroll bar at its right and the label
// column as high as it, the slider up to the row scroll bar. The two buttons keep their
// design places while the window is wide enough, otherwise end at the row scroll bar's
// right edge, and in a window too narrow for them beside the view boxes stand at the
// end of the slider's row, which then ends before them. No size is negative.
ResourceChartPlaces resourceChartPlaces(double windowHeight, double chartWidth);
// The chart box's width: at the load 0.85 of the window's width, at every later layout
// 0.95 of what the label column and the row scroll bar leave.
double loadChartWidth(double windowWidth);
double layoutChartWidth(double windowWidth);

class ResourceChartView : public TwipsForm
{
    Q_OBJECT
public:
    explicit ResourceChartView(QWidget* parent = nullptr);

    void placeControls(const ResourceChartPlaces& places);

    QLabel* Label4;
    QLineEdit* txtSelectTime;
    QCheckBox* chkFullView;
    QCheckBox* chkShowJobLabels;
    QCheckBox* chkShowOffTimes;
    QPushButton* cmdLocateMc;
    QPushButton* cmdClose;
    QLabel* Label10;
    QSlider* sldTimeScale;
    ChartCanvas* picResources;
    ChartCanvas* PicResChart;
    ChartMarkLine* lnMark;
    QScrollBar* hScrInitTime;
    QScrollBar* vScroll1;
    QLineEdit* txtSt;
    QLineEdit* txtFn;
    QTableWidget* msfgLegend;
};
