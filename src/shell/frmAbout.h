#pragma once
// The About box: the program's name, purpose, version and a short description, with a
// notice. A child window of fixed size; OK, Enter and Escape close it.
#include "gui/WindowController.h"

class frmAbout : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmAbout;

    frmAbout(ProgramState& state, WindowRegistry& registry);

    // The description, as the box shows it.
    static QString descriptionText();

protected:
    QWidget* createView() override;
    void onLoaded() override;
};
