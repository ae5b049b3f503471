#pragma once
// The resource chart window. Until its drawing is built it keeps the resource the
// search stands on and shows its caption; every scheduling run unloads it.
#include "gui/WindowController.h"

class frmMachineChart : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmMachineChart;

    frmMachineChart(ProgramState& state, WindowRegistry& registry);

    // The resource found by Locate; 0 = none.
    int McIndex_in_Search = 0;

    // Redraws the chart from the records; the stand-in has no drawing yet.
    void DrawResourceChart() {}

protected:
    QWidget* createView() override;
};
