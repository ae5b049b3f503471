#pragma once
// The routing-name dialog: the planner names the template under which the work-order
// editor's routing is saved, seeing the names of the templates there are.
#include "gui/WindowController.h"

#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;

class frmRoutingName : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmRoutingName;

    frmRoutingName(ProgramState& state, WindowRegistry& registry);
    ~frmRoutingName() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // "&OK": saves under the typed name (asking before replacing a listed template);
    // the dialog stays open while the name is refused.
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    QWidget* createView() override;
    void onLoaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> ui_;
    QLineEdit* txtRtName = nullptr;
    QListWidget* lstRoutings = nullptr;
    bool placed_ = false;
};
