#pragma once
// The error list: the editors show the errors a validation found in it, in a scrolling
// text box. A child window; each new list replaces the one open before.
#include "gui/WindowController.h"

#include <QPointer>

class TwipsForm;
class QPlainTextEdit;

class frmErrorReport : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmErrorReport;

    frmErrorReport(ProgramState& state, WindowRegistry& registry);

    // The error list to show; the text box takes it when the window opens.
    QString strErrors;

    // For the editors: closes an open list, then opens a new one under the caption with
    // the errors, without waiting.
    void showErrors(const QString& caption, const QString& errors);

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void applyHeightRule();

    QPointer<TwipsForm> form_;
    QPointer<QPlainTextEdit> text_;
    QString caption_;
};
