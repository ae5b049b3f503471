#pragma once
// Every window is a single instance, reached through this registry by its controller
// type (`registry.get<frmEditJob>()`) or by its name in the window list.
#include "gui/WindowController.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QMdiArea>

class LinePrinter;

class WindowRegistry
{
public:
    WindowRegistry();
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Registers a window's controller; the registry owns it. A window registered
    // again replaces the earlier controller.
    template <typename T> T& add(std::unique_ptr<T> controller)
    {
        T& ref = *controller;
        place(std::move(controller));
        return ref;
    }
    // The controller of a window, nullptr while none is registered.
    WindowController* find(Window window) const { return byWindow_[std::size_t(window)]; }
    // The controller of a registered window by its type. Reaching a window that was
    // never registered is a programming error.
    template <typename T> T& get() const
    {
        auto* c = dynamic_cast<T*>(find(T::Id));
        if (!c)
            throw std::logic_error("window not registered: " + windowName(T::Id).toStdString());
        return *c;
    }

    // The controller by its type, nullptr while none is registered (tests register
    // only the windows they drive).
    template <typename T> T* tryGet() const { return dynamic_cast<T*>(find(T::Id)); }

    // False when the window is not registered (windows not built yet answer nothing).
    bool show(Window window);
    bool unload(Window window);
    bool isLoaded(Window window) const;

    // How a modal window is shown. The runner shows it (WindowController::showView) and
    // decides whether to wait: the program's runner, the default, returns only once the
    // window has unloaded, so that the caller then reads the window's results; tests set
    // showWithoutWaiting, drive the window by its controls and read the results after.
    using ModalRunner = std::function<void(WindowController&)>;
    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }
    // Shows a modal window through the runner (WindowController::show calls it).
    void runModal(WindowController& window);

    // Where child windows are placed; without one they become top-level widgets. When
    // the area shows or changes size, the loaded child windows are kept inside it.
    void setDocumentArea(QMdiArea* area);
    QMdiArea* documentArea() const { return area_; }

    // The loaded child windows, in registration order.
    std::vector<WindowController*> loadedChildWindows() const;

    // The printer the windows' reports go to: the system's default printer, made at the
    // first print and kept, so that its orientation carries from one report to the
    // next as the reports expect. Tests lend a recording printer (nullptr: the system's
    // again); the registry does not own a lent printer.
    LinePrinter& printer();
    void lendPrinter(LinePrinter* printer) { lentPrinter_ = printer; }

private:
    void place(std::unique_ptr<WindowController> controller);

    std::vector<std::unique_ptr<WindowController>> controllers_;
    std::array<WindowController*, WindowCount> byWindow_{};
    QPointer<QMdiArea> area_;
    ModalRunner modalRunner_;
    std::unique_ptr<LinePrinter> systemPrinter_;
    LinePrinter* lentPrinter_ = nullptr;
};

// The program's modal runner: shows the window and runs a local event loop until it
// unloads (at once when its load already closed it).
void waitUntilUnloaded(WindowController& window);
// The runner of tests: shows the window and returns at once, so that nothing blocks.
void showWithoutWaiting(WindowController& window);
