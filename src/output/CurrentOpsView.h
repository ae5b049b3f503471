#pragma once
// The widgets of the operations-in-process window: the command buttons above the grid.
// Every control carries its designed name.
#include "shell/TwipsForm.h"

class GridView;
class QPushButton;

class CurrentOpsView : public TwipsForm
{
public:
    CurrentOpsView();

    static constexpr double DesignedWidth = 12000, DesignedHeight = 6600; // twips

    QPushButton *cmdSaveSched, *cmdPrint, *cmdClose;
    GridView* TDBGridCurrentOps;

    // Wider than 3000 twips the grid takes the window's width less 250 twips; it always
    // reaches down to 600 twips above the bottom.
    void applyResizeRule();
};
