#pragma once
// The resource utilisation chart window. Until its drawing is built it keeps the
// resource the search stands on and shows its caption; every scheduling run unloads
// it.
#include "shell/WindowController.h"

class frmResUtilization : public WindowController
{
    Q_OBJECT
    Q_PROPERTY(int McIndex_in_Search MEMBER McIndex_in_Search)
public:
    frmResUtilization(ProgramState& state, WindowRegistry& registry);

    // The resource found by Locate; 0 = none.
    int McIndex_in_Search = 0;

    // Draws the chart over the last schedule.
    void DrawResUtilization();

    bool callMethod(const QString& method, int argument) override;

protected:
    QWidget* createView() override;
};
