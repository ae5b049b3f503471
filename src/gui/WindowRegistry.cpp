/*
 * Keeps each window's controller in two places: an owning vector in registration order and an
 * array indexed by the window's id for lookup. Registering a window again removes and destroys the
 * earlier controller. Showing, unloading and asking whether a window is loaded all go through that
 * lookup and answer false for an unregistered window. A watcher on the document area's viewport
 * refits the loaded child windows on every show or resize. A modal window is shown through the
 * runner that was set, or else through waitUntilUnloaded.
 */
#include "gui/WindowRegistry.h"

#include "gui/GuiDialogs.h"
#include "gui/SystemPrinter.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>

namespace {
// Refits the child windows whenever the document area shows or changes size.
class DocumentAreaWatcher : public QObject
{
public:
    DocumentAreaWatcher(QObject* parent, const WindowRegistry& registry)
        : QObject(parent), registry_(registry)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            for (WindowController* c : registry_.loadedChildWindows())
                c->fitIntoDocumentArea();
        return QObject::eventFilter(watched, event);
    }

private:
    const WindowRegistry& registry_;
};
} // namespace

WindowRegistry::WindowRegistry() = default;

WindowRegistry::~WindowRegistry()
{
    // The watcher holds a reference to this registry and lives on the viewport, which can outlive
    // it; deleting it first means no later resize reaches a destroyed registry.
    if (area_)
        delete area_->viewport()->findChild<DocumentAreaWatcher*>(QString(), Qt::FindDirectChildrenOnly);
    // Views go before the controllers that own their handlers.
    for (auto it = controllers_.rbegin(); it != controllers_.rend(); ++it)
        it->reset();
}

void WindowRegistry::place(std::unique_ptr<WindowController> controller)
{
    // A reference into the lookup array, so the assignment below updates the index in place; the
    // window's id must be below WindowCount.
    WindowController*& slot = byWindow_[std::size_t(controller->id())];
    if (slot) {
        // A non-null slot always points at a controller in the vector, so the search finds it and
        // the erase destroys the replaced controller.
        auto old = std::find_if(controllers_.begin(), controllers_.end(),
                                [slot](const auto& c) { return c.get() == slot; });
        controllers_.erase(old);
    }
    slot = controller.get();
    controllers_.push_back(std::move(controller));
}

void WindowRegistry::setDocumentArea(QMdiArea* area)
{
    area_ = area;
    // Checked so that calling this again with the same area adds no second watcher. A null area
    // only clears the pointer and leaves any watcher where it was.
    if (area && !area->viewport()->findChild<DocumentAreaWatcher*>(QString(), Qt::FindDirectChildrenOnly))
        area->viewport()->installEventFilter(new DocumentAreaWatcher(area->viewport(), *this));
}

bool WindowRegistry::show(Window window)
{
    WindowController* c = find(window);
    if (!c)
        return false;
    c->show();
    return true;
}

void WindowRegistry::runModal(WindowController& window)
{
    if (modalRunner_)
        modalRunner_(window);
    else
        waitUntilUnloaded(window);
}

void waitUntilUnloaded(WindowController& window)
{
    // The window in front when the modal one opens is in front again when it closes.
    const QPointer<QWidget> asking = QApplication::activeWindow();
    // Connected before showing, so an unload during its load handling is seen. The isLoaded test
    // skips exec in that case, because a quit that came before exec would be lost and the loop
    // would never end.
    QEventLoop loop;
    QObject::connect(&window, &WindowController::unloaded, &loop, &QEventLoop::quit);
    window.showView();
    if (window.isLoaded())
        loop.exec();
    giveActivationBack(asking);
}

void showWithoutWaiting(WindowController& window)
{
    window.showView();
}

bool WindowRegistry::unload(Window window)
{
    WindowController* c = find(window);
    return c ? c->unload() : false;
}

bool WindowRegistry::isLoaded(Window window) const
{
    WindowController* c = find(window);
    return c && c->isLoaded();
}

// A replaced window is pushed to the end, so it counts as registered last.
std::vector<WindowController*> WindowRegistry::loadedChildWindows() const
{
    std::vector<WindowController*> out;
    for (const auto& c : controllers_)
        if (c->isChildWindow() && c->isLoaded())
            out.push_back(c.get());
    return out;
}

LinePrinter& WindowRegistry::printer()
{
    // A lent printer wins even when the system printer already exists; that printer stays kept for
    // when the lent one is taken back.
    if (lentPrinter_)
        return *lentPrinter_;
    if (!systemPrinter_)
        systemPrinter_ = std::make_unique<SystemPrinter>();
    return *systemPrinter_;
}
