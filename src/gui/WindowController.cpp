#include "gui/WindowController.h"

#include "common/ProgramState.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

// Routes the close box of a view through the controller, so that the window's own
// question is asked and the controller forgets the view.
class WindowCloseFilter : public QObject
{
public:
    explicit WindowCloseFilter(WindowController& controller) : QObject(&controller), controller_(controller)
    {
    }

protected:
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

WindowController::WindowController(Window id, ProgramState& state, WindowRegistry& registry)
    : id_(id), state_(state), registry_(registry)
{
    setObjectName(windowName(id));
}

WindowController::~WindowController()
{
    delete letGoOfView();
}

QWidget* WindowController::forgetView()
{
    QWidget* outer = outerWidget();
    view_ = nullptr;
    frame_ = nullptr;
    disconnect(ownerGone_);
    return outer;
}

void WindowController::detachFrom(QWidget& outer)
{
    QObjectList parts = outer.findChildren<QObject*>();
    parts.prepend(&outer);
    for (QObject* part : parts) {
        part->removeEventFilter(this);
        part->disconnect(this);
    }
}

QWidget* WindowController::letGoOfView()
{
    QWidget* outer = forgetView();
    if (outer)
        detachFrom(*outer);
    return outer;
}

QWidget* WindowController::load()
{
    if (view_)
        return view_;
    QWidget* view = createView();
    view->setObjectName(name());
    view->installEventFilter(new WindowCloseFilter(*this));
    view_ = view;
    // Entries a grid refuses are reported through the program's dialogs.
    for (GridView* grid : view->findChildren<GridView*>())
        grid->setDialogs(&state_.dialogs());
    if (isModal())
        makeModal(*view);
    else if (isChildWindow() && registry_.documentArea())
        frame_ = placeInDocumentArea(view);
    fitIntoDocumentArea();
    if (QWidget* owner = outerWidget()->parentWidget())
        ownerGone_ = connect(owner, &QObject::destroyed, this, [this] { letGoOfView(); });
    onLoaded();
    // The window's own load handling may have placed it anew.
    fitIntoDocumentArea();
    emit loaded();
    return view_;
}

void WindowController::makeModal(QWidget& view)
{
    // A dialog over the main window centres on it and blocks every other window.
    QWidget* owner = registry_.documentArea() ? registry_.documentArea()->window() : nullptr;
    view.setParent(owner, view.windowFlags() | Qt::Dialog);
    view.setWindowModality(Qt::ApplicationModal);
}

void WindowController::centreOnOwner(QWidget& view)
{
    if (!view.testAttribute(Qt::WA_Resized))
        view.adjustSize();
    QWidget* owner = view.parentWidget() ? view.parentWidget()->window() : nullptr;
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    const QRect area = owner ? owner->frameGeometry() : free;
    if (!area.isValid())
        return;
    // Before it first shows, a window knows no border yet: take the main window's.
    QSize outer = view.frameGeometry().size();
    if (owner && outer == view.size())
        outer += owner->frameGeometry().size() - owner->size();
    QRect place(QPoint(0, 0), outer);
    place.moveCenter(area.center());
    if (free.isValid()) {
        // Onto the screen as far as it fits; one wider or higher than the screen shows its
        // left part and its title bar.
        place.moveLeft(std::max(free.left(), std::min(place.left(), free.right() + 1 - place.width())));
        place.moveTop(std::max(free.top(), std::min(place.top(), free.bottom() + 1 - place.height())));
    }
    view.move(place.topLeft());
}

QWidget* WindowController::placeInDocumentArea(QWidget* view)
{
    // The frame keeps the size the window gave itself (or would like), plus its own
    // border. A view that does not scroll its contents itself sits in a scroll area, so
    // that a window reduced below what its controls need scrolls them.
    const QSize wanted = view->testAttribute(Qt::WA_Resized) ? view->size() : view->sizeHint();
    QWidget* content = view;
    if (!qobject_cast<QAbstractScrollArea*>(view)) {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWindowTitle(view->windowTitle());
        connect(view, &QWidget::windowTitleChanged, scroll, &QWidget::setWindowTitle);
        scroll->setWidget(view);
        // The frame's close box closes the scroll area: route it through the controller too.
        scroll->installEventFilter(new WindowCloseFilter(*this));
        content = scroll;
    }
    QMdiSubWindow* frame = registry_.documentArea()->addSubWindow(content);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->ensurePolished();
    const QMargins m = frame->contentsMargins();
    const QMargins lm = frame->layout() ? frame->layout()->contentsMargins() : QMargins();
    frame->resize(wanted.grownBy(m).grownBy(lm));
    return frame;
}

void WindowController::fitIntoDocumentArea()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(frame_.data());
    QMdiArea* area = registry_.documentArea();
    if (!frame || !area || !area->window()->isVisible() || frame->isMinimized() || frame->isMaximized())
        return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty())
        return;
    QRect g = frame->geometry();
    g.setWidth(std::min(g.width(), room.width()));
    g.setHeight(std::min(g.height(), room.height()));
    g.moveLeft(std::clamp(g.left(), 0, room.width() - g.width()));
    g.moveTop(std::clamp(g.top(), 0, room.height() - g.height()));
    if (g != frame->geometry())
        frame->setGeometry(g);
}

void WindowController::show()
{
    if (isModal())
        registry_.runModal(*this);
    else
        showView();
}

void WindowController::showView()
{
    QWidget* view = load();
    if (!view)
        return;
    QWidget* outer = frame_ ? frame_.data() : view;
    if (isModal() && !view->isVisible())
        centreOnOwner(*view);
    if (outer->isMinimized())
        outer->showNormal();
    else
        outer->show();
    view->show();
    if (frame_ && registry_.documentArea())
        registry_.documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frame_.data()));
    fitIntoDocumentArea();
    outer->raise();
    outer->activateWindow();
    view->setFocus();
}

bool WindowController::unload()
{
    if (!view_ || unloading_)
        return true;
    if (!queryUnload())
        return false;
    unloading_ = true;
    onUnloading();
    // The window's handlers see its view hide; none runs after that.
    QWidget* outer = forgetView();
    outer->hide();
    detachFrom(*outer);
    outer->deleteLater();
    unloading_ = false;
    emit unloaded();
    return true;
}

bool WindowController::closeRequestedByView()
{
    return unload();
}
