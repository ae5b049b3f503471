/*
 * Owns the controllers in registration order and finds them by name through a linear search; if
 * two controllers share a name, the first one registered wins. show, unload and isLoaded hand the
 * call on to the found controller and answer false for a name that is not registered.
 */
#include "shell/WindowRegistry.h"

WindowRegistry::~WindowRegistry()
{
    // Views go before the controllers that own their handlers.
    for (auto it = controllers_.rbegin(); it != controllers_.rend(); ++it)
        it->reset();
}

WindowController* WindowRegistry::find(const QString& name) const
{
    for (const auto& c : controllers_)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

bool WindowRegistry::show(const QString& name)
{
    WindowController* c = find(name);
    if (!c)
        return false;
    c->show();
    return true;
}

bool WindowRegistry::unload(const QString& name)
{
    WindowController* c = find(name);
    // The answer is false for an unknown name, or false when the window's queryUnload refuses.
    return c ? c->unload() : false;
}

bool WindowRegistry::isLoaded(const QString& name) const
{
    WindowController* c = find(name);
    return c && c->isLoaded();
}

std::vector<WindowController*> WindowRegistry::loadedChildWindows() const
{
    std::vector<WindowController*> out;
    for (const auto& c : controllers_)
        if (c->isChildWindow() && c->isLoaded())
            out.push_back(c.get());
    return out;
}
