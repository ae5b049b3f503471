#pragma once
// The daily schedule window per resource. Until its drawing is built it keeps the
// size and slider presets of the main window and shows its caption, at the preset
// size; every scheduling run unloads it.
#include "gui/WindowController.h"

class frmResSchedule : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmResSchedule;

    frmResSchedule(ProgramState& state, WindowRegistry& registry);

    // Twips, preset by the main window at start-up.
    double formWidth = 0.0;
    double formHeight = 0.0;
    double sldTimeVal = 0.0;

protected:
    QWidget* createView() override;
};
