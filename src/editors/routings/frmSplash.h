#pragma once
// The row popup of the routing grids: append rows, insert rows, delete the selected rows,
// cancel, and save the routing as a template. A right release over either editor's
// routing grid opens a fresh one modally; it acts on the editor that opened it.
#include "gui/WindowController.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class SplashView;
class WindowRegistry;

// The popup's items, as the labels lblOperation_<index> name them.
namespace PopupItem {
inline constexpr int Append = 0, Insert = 1, Delete = 2, Cancel = 3, SaveAsTemplate = 4;
inline constexpr int Count = 5;
} // namespace PopupItem

// The item a pointer at height `yTwips` over the popup's background highlights; `current`
// when the height lies outside every item's band.
int highlightedPopupItem(double yTwips, int current);

class frmSplash : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmSplash;

    frmSplash(ProgramState& state, WindowRegistry& registry);
    ~frmSplash() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // True: the items act on the routing-template editor; false: on the work-order editor.
    // False again whenever the popup unloads.
    bool blnDirectEditRouting = false;

    // Opens a fresh popup over the routing of the template editor (`templateEditor`) or
    // of the work-order editor.
    static void popUp(WindowRegistry& registry, bool templateEditor);

    // Runs an item as a click on its label does; the popup closes unless it failed.
    void chooseItem(int item);
    // The item highlighted (0 until the pointer chose one).
    int hoverIndex() const { return hoverIndex_; }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runItem(int item);
    void highlight(int item);

    QPointer<SplashView> ui_;
    int hoverIndex_ = 0;
};
