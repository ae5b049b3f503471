#pragma once
// The Gantt chart window's controls at their design places: the command buttons, the
// check boxes that choose what the chart shows, the average inventory, the time-scale
// slider, the three picture boxes with the row and time scroll bars, and the two
// hidden splitter bars of the label columns. The controller lays them out on a resize.
#include "charts/GanttLayout.h"
#include "shell/TwipsForm.h"

class ChartCanvas;
class ChartDragFrame;
class ChartMarkLine;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTableWidget;

class GanttChartView : public TwipsForm
{
    Q_OBJECT
public:
    explicit GanttChartView(QWidget* parent = nullptr);

    QPushButton *cmdLocateJob, *cmdShowCompTimeChanges, *cmdUndoDrag, *cmdClose, *cmdReduceWIP,
        *cmdReprioritizeJobs;
    QLineEdit* txtSelectTime;
    QCheckBox *chkJobInfo, *chkFullView, *chkShowWCLabels, *chkDueDates, *chkJobFlowTimes, *chkShowOffTimes,
        *chkDottedLines, *chkEarlyFinish, *chkJobSeq;
    QLabel *Label1, *lblAvePieceInv, *Label10;
    QSlider* sldTimeScale;
    QTableWidget* msfgLegend;
    ChartCanvas *picJobs, *picOprs, *PicGanttChart;
    ChartMarkLine* lnMark;
    ChartDragFrame* imgJobFlow;
    QScrollBar *vScroll1, *hScrInitTime;
    QWidget *pic1, *pic2;

    // The places of the picture boxes, slider, scroll bars and splitters (twips, as
    // laid out: the widgets stand at them rounded to whole pixels).
    const GanttChartLayout& layoutTwips() const { return layout_; }
    void applyLayout(const GanttChartLayout& layout);

private:
    GanttChartLayout layout_;
};
