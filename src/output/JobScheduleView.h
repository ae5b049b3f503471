#pragma once
// The widgets of the work-order schedule window: the step and command buttons above
// the grid's caption and the grid. Every control carries its designed name.
#include "shell/TwipsForm.h"

class GridView;
class QLabel;
class QPushButton;

class JobScheduleView : public TwipsForm
{
public:
    JobScheduleView();

    QPushButton *cmdPreviousJob, *cmdNextJob, *cmdJobInfo, *cmdPrint, *cmdClose;
    QLabel* gridCaption; // "Schedule of WO " and the work order's ID
    GridView* TDBGJobSchedule;

    // The grid follows a window wider or higher than 5000 twips.
    void applyResizeRule();
};
