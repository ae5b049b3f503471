#pragma once
// Every window is a single instance, reached by its name through this registry.
#include "shell/WindowController.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include <QMdiArea>

class WindowRegistry
{
public:
    WindowRegistry() = default;
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Registers a window's controller under its name; the registry owns it.
    template <typename T> T& add(std::unique_ptr<T> controller)
    {
        T& ref = *controller;
        controllers_.push_back(std::move(controller));
        return ref;
    }
    WindowController* find(const QString& name) const;
    template <typename T> T* get(const QString& name) const { return dynamic_cast<T*>(find(name)); }

    // False when no window has that name (windows not built yet answer nothing).
    bool show(const QString& name);
    bool unload(const QString& name);
    bool isLoaded(const QString& name) const;

    // Where child windows are placed; without one they become top-level widgets.
    void setDocumentArea(QMdiArea* area) { area_ = area; }
    QMdiArea* documentArea() const { return area_; }

    // The loaded child windows, in registration order.
    std::vector<WindowController*> loadedChildWindows() const;

private:
    std::vector<std::unique_ptr<WindowController>> controllers_;
    QPointer<QMdiArea> area_;
};
