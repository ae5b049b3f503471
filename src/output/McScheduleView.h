#pragma once
// The widgets of the resource schedule window: the step buttons, the time window and
// its check boxes, the command buttons, then the grid's caption and the grid. Every
// control carries its designed name.
#include "shell/TwipsForm.h"

class GridView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class McScheduleView : public TwipsForm
{
public:
    McScheduleView();

    QPushButton *cmdPreviousResource, *cmdNextResource, *cmdPrint, *cmdClose;
    QCheckBox *chkSummary, *chkFirstDay;
    QLineEdit *txtSt, *txtFn;
    QLabel* gridCaption; // "Schedule of Res.:  " and the resource
    GridView* TDBGridResSchedule;

    // The grid follows a window wider than 5000 or higher than 8000 twips.
    void applyResizeRule();
};
