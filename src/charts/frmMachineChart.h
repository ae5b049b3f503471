#pragma once
// The resource chart window. Until its drawing is built it keeps the resource the
// search stands on and shows its caption; every scheduling run unloads it.
#include "shell/WindowController.h"

class frmMachineChart : public WindowController
{
    Q_OBJECT
    Q_PROPERTY(int McIndex_in_Search MEMBER McIndex_in_Search)
public:
    frmMachineChart(ProgramState& state, WindowRegistry& registry);

    // The resource found by Locate; 0 = none.
    int McIndex_in_Search = 0;

protected:
    QWidget* createView() override;
};
