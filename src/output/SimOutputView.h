#pragma once
// The widgets of the schedule output window: three tabs (work-order schedule details,
// work-order summary, resource summary), the Exit button and the multi-line box
// outside them. Every control carries its designed name.
#include <QWidget>
#include <array>

class ChartCanvas;
class GridView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class SimOutputView : public QWidget
{
public:
    SimOutputView();

    QTabWidget* SSTabSimOutput;
    QPushButton* cmdClose;
    QPlainTextEdit* txtMultiMcSimOutput;

    // "&WO Schedule Details"
    GridView* TDBGridDetailSchedule;
    QLineEdit* txtNofJobs;
    QCheckBox* chkSort;
    QPushButton* cmdShowSchedule;
    QLineEdit *txtT1, *txtT2;
    QRadioButton *optAA, *optAB, *optAC, *optBB, *optBC, *optCC, *optAll;
    QWidget* windowBar;
    std::array<QLabel*, 6> barLabels; // lbl11, lbl12, lbl13, lbl21, lbl22, lbl23

    // "&WO Schedule Summary"
    GridView* TDBGridSummary;
    QLabel *lblTotalJobs, *lblTotalOperations, *lblMakespan, *lblAveWIP;
    QLineEdit *txtLateJobCount, *txtSchedStTime, *txtSchedFnTime, *txtProdInterval, *txtRev;
    QPushButton *cmdSelectAllJobs, *cmdUndoSelectAllJobs, *cmdLocateJob, *cmdJobSummary, *cmdSaveJobSummary;
    QCheckBox* chkSortJobsBySelection;

    // "Resource Summary"
    GridView *TDBGResourceList, *TDBGridResSchedule;
    ChartCanvas* picUtil;
    QLabel* workerCaption; // "Schedule of Worker: " and the worker's name
    QLineEdit *txtSt, *txtFn, *txtResourceID;
    QPushButton *cmdShowUtilGraph, *cmdComputeMcHours, *cmdSelectAllMachines, *cmdUndoSelectAllMachines,
        *cmdSelectResource, *cmdSaveResourceSummary, *cmdPrintTable, *cmdPrintTodaySchedulesForAllRes,
        *cmdPrint;
    QCheckBox *chkWorkerSchedule, *chkSortResourcesBySelection, *chkFirstDay, *chkSelectedResources;

private:
    QWidget* detailsTab();
    QWidget* summaryTab();
    QWidget* resourcesTab();
};
