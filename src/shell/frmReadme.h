#pragma once
// The tips window: a short guide to the program in a window of its own. The guide is
// built on the first opening and kept for the rest of the run.
#include "gui/WindowController.h"

#include <QPointer>

class TwipsForm;
class QPlainTextEdit;

class frmReadme : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmReadme;

    frmReadme(ProgramState& state, WindowRegistry& registry);

    bool isChildWindow() const override { return false; }

    // The guide text; the window fills it when it opens and finds it empty.
    QString strReadme;
    // Puts the guide into strReadme.
    void FillTipsText();

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void applySizeRule();

    QPointer<TwipsForm> form_;
    QPointer<QPlainTextEdit> text_;
};
