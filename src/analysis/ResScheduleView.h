#pragma once
// The controls of the daily schedule window: the commands and the column-width slider
// along the top, the resource list at the left, the chart box beside it with its scroll
// bar underneath, and the hidden time readout.
#include "shell/TwipsForm.h"

class ChartCanvas;
class ChartMarkLine;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSlider;

// The chart box's left and top, and the scroll bar's height (twips).
inline constexpr double DailyChartLeft = 1740.0, DailyChartTop = 720.0, DailyScrollBarHeight = 255.0;

class ResScheduleView : public TwipsForm
{
    Q_OBJECT
public:
    explicit ResScheduleView(QWidget* parent = nullptr);

    // The chart box `chartWidth` wide in a window `windowHeight` twips high: as high as
    // the window leaves above four scroll-bar heights, the list as high, the scroll bar
    // under the chart.
    void layOut(double chartWidth, double windowHeight);

    QPushButton* cmdTableView;
    QLabel* Label1;
    QSlider* sldTimeScale;
    QCheckBox* chkDottedLines;
    QCheckBox* chkResOrder;
    QPushButton* cmdClose;
    QLabel* Label2;
    QListWidget* lstResources;
    ChartCanvas* PicGanttChart;
    ChartMarkLine* lnMark;
    QScrollBar* hScrInitTime;
    QLabel* Label4;
    QLineEdit* txtSelectTime;
};
