#pragma once
// The resource utilisation chart window. Until its drawing is built it keeps the
// resource the search stands on and shows its caption; every scheduling run unloads
// it.
#include "gui/WindowController.h"

class frmResUtilization : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmResUtilization;

    frmResUtilization(ProgramState& state, WindowRegistry& registry);

    // The resource found by Locate; 0 = none.
    int McIndex_in_Search = 0;

    // Draws the chart over the last schedule.
    void DrawResUtilization();

protected:
    QWidget* createView() override;
};
