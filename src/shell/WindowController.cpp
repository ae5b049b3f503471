/*
 * Base of a single-instance window. load builds the view once through createView, puts it in a
 * document-area frame for child windows, applies the stored control states, and then calls
 * onLoaded and emits loaded. unload asks queryUnload, calls onUnloading, hides the outer widget,
 * schedules its deletion and forgets the stored control states. The close box goes through
 * WindowCloseFilter into unload, so it takes the same path. setControlVisible and setControlText
 * store values by control name and apply them at once, or at the next load.
 */
#include "shell/WindowController.h"

#include "shell/WindowRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

// Routes the close box of a view through the controller, so that the window's own
// question is asked and the controller forgets the view.
class WindowCloseFilter : public QObject
{
public:
    explicit WindowCloseFilter(WindowController& controller) : QObject(&controller), controller_(controller)
    {
    }

protected:
    // While unload is running, a close event passes through unchanged. Otherwise the event is
    // ignored and turned into an unload, so a queryUnload that refuses keeps the window open.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || controller_.unloading_)
            return QObject::eventFilter(watched, event);
        event->ignore();
        controller_.closeRequestedByView();
        return true;
    }

private:
    WindowController& controller_;
};

WindowController::WindowController(const QString& name, ProgramState& state, WindowRegistry& registry)
    : state_(state), registry_(registry)
{
    setObjectName(name);
}

WindowController::~WindowController()
{
    // The frame owns the view as a child, so deleting the frame deletes the view too. A QPointer
    // whose object is already gone reads as null, so nothing is deleted twice.
    if (frame_)
        delete frame_.data();
    else if (view_)
        delete view_.data();
}

QWidget* WindowController::load()
{
    // A loaded window is returned as it is, so createView runs only once between a load and an
    // unload.
    if (view_)
        return view_;
    QWidget* view = createView();
    view->setObjectName(name());
    // The filter's parent is the controller, so it is deleted with the controller.
    view->installEventFilter(new WindowCloseFilter(*this));
    view_ = view;
    if (isChildWindow() && registry_.documentArea()) {
        // The frame keeps the size the window gave itself, plus its own border.
        const bool sized = view->testAttribute(Qt::WA_Resized);
        const QSize wanted = view->size();
        QMdiSubWindow* frame = registry_.documentArea()->addSubWindow(view);
        // Without this, closing the frame would delete it outside unload; the controller decides
        // when the frame goes.
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        if (sized) {
            frame->ensurePolished();
            const QMargins m = frame->contentsMargins();
            const QMargins lm = frame->layout() ? frame->layout()->contentsMargins() : QMargins();
            // The view's size is grown by the frame's margins and by its layout's margins, so the
            // frame's inside comes out at exactly the size the view chose.
            frame->resize(wanted.grownBy(m).grownBy(lm));
        }
        frame_ = frame;
    }
    // The stored states are applied before onLoaded, so a subclass's onLoaded already sees them.
    applyPendingControls();
    onLoaded();
    emit loaded();
    return view_;
}

void WindowController::show()
{
    QWidget* view = load();
    if (!view)
        return;
    QWidget* outer = frame_ ? frame_.data() : view;
    // A minimized frame is restored rather than only shown.
    if (outer->isMinimized())
        outer->showNormal();
    else
        outer->show();
    view->show();
    if (frame_ && registry_.documentArea())
        registry_.documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frame_.data()));
    outer->raise();
    outer->activateWindow();
    view->setFocus();
}

bool WindowController::unload()
{
    // unloading_ stops a second unload from starting inside the first one; a window that is not
    // loaded counts as unloaded.
    if (!view_ || unloading_)
        return true;
    if (!queryUnload())
        return false;
    unloading_ = true;
    onUnloading();
    QWidget* outer = frame_ ? frame_.data() : view_.data();
    // The pointers are cleared before deletion, so isLoaded reports false and the next load builds
    // a new view.
    view_ = nullptr;
    frame_ = nullptr;
    outer->hide();
    // deleteLater is used because unload can be called from the view's own handlers, such as a
    // button's clicked signal.
    outer->deleteLater();
    // A window loaded again starts from its designed controls.
    controlVisible_.clear();
    controlText_.clear();
    unloading_ = false;
    emit unloaded();
    return true;
}

bool WindowController::closeRequestedByView()
{
    return unload();
}

// By default the controller knows no methods; false tells the caller that the call was not
// handled.
bool WindowController::callMethod(const QString&, int)
{
    return false;
}

void WindowController::setControlVisible(const QString& control, bool visible)
{
    controlVisible_[control] = visible;
    // The value is stored even when no view exists, and it is applied when the window is next
    // loaded.
    applyPendingControls();
}

void WindowController::setControlText(const QString& control, const QString& text)
{
    controlText_[control] = text;
    applyPendingControls();
}

void WindowController::applyPendingControls()
{
    if (!view_)
        return;
    for (auto it = controlVisible_.cbegin(); it != controlVisible_.cend(); ++it) {
        // A widget of that name is tried before an action; a name that matches neither is ignored.
        if (auto* w = view_->findChild<QWidget*>(it.key()))
            w->setVisible(it.value());
        else if (auto* a = view_->findChild<QAction*>(it.key()))
            a->setVisible(it.value());
    }
    for (auto it = controlText_.cbegin(); it != controlText_.cend(); ++it) {
        // Labels are tried first, then line edits, buttons and actions; the text goes to the first
        // kind that has a child of that name.
        if (auto* label = view_->findChild<QLabel*>(it.key()))
            label->setText(it.value());
        else if (auto* edit = view_->findChild<QLineEdit*>(it.key()))
            edit->setText(it.value());
        else if (auto* button = view_->findChild<QAbstractButton*>(it.key()))
            button->setText(it.value());
        else if (auto* a = view_->findChild<QAction*>(it.key()))
            a->setText(it.value());
    }
}
