#pragma once
// The daily schedule window per resource. Until its drawing is built it keeps the
// size and slider presets of the main window and shows its caption, at the preset
// size; every scheduling run unloads it.
#include "shell/WindowController.h"

class frmResSchedule : public WindowController
{
    Q_OBJECT
    Q_PROPERTY(double formWidth MEMBER formWidth)
    Q_PROPERTY(double formHeight MEMBER formHeight)
    Q_PROPERTY(double sldTimeVal MEMBER sldTimeVal)
public:
    frmResSchedule(ProgramState& state, WindowRegistry& registry);

    // Twips, preset by the main window at start-up.
    double formWidth = 0.0;
    double formHeight = 0.0;
    double sldTimeVal = 0.0;

protected:
    QWidget* createView() override;
};
