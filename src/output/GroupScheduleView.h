#pragma once
// The widgets of the group schedule window: the list of groups on the left, the
// selected group's grid with its caption beside it, and the command buttons above.
// Every control carries its designed name.
#include "shell/TwipsForm.h"

class GridView;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class GroupScheduleView : public TwipsForm
{
public:
    GroupScheduleView();

    static constexpr double DesignedWidth = 14400, DesignedHeight = 7200; // twips

    QLabel* Label1;
    QListWidget* lstWC;
    QLabel* gridCaption; // "Schedule for group:  " and the group's ID
    GridView* TDBGridWcSchedule;
    QPushButton *cmdSaveSched, *cmdClose, *cmdSaveChanges, *cmdPrint, *cmdPreviousResource, *cmdNextResource;
    QCheckBox* chkFirstDay;

    // A window wider than the list's right edge plus 3000 twips gives the grid the
    // rest of its width; grid and list always reach down to 600 twips above the bottom.
    void applyResizeRule();
};
