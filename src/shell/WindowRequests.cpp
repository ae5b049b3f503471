/*
 * Passes requests that address windows by name on to the registry. Status and progress requests go
 * to the main window, found under its fixed name. The other requests go to the named controller. A
 * request is dropped silently when the name is not registered; only callWindow reports a result.
 */
#include "shell/WindowRequests.h"

#include "shell/WindowRegistry.h"
#include "shell/mdifrmMain.h"

namespace {
// Must equal the name the main window's controller is registered under.
const QString MainWindowName = QStringLiteral("mdifrmMain");
}

void WindowRequests::setStatusPanel(int panel, const QString& text)
{
    // get returns null both when the name is missing and when the controller is not an mdifrmMain.
    if (auto* main = registry_.get<mdifrmMain>(MainWindowName))
        main->setStatusPanel(panel, text);
}

void WindowRequests::showProgress(const QString& text, int percent)
{
    if (auto* main = registry_.get<mdifrmMain>(MainWindowName))
        main->showProgress(text, percent);
}

void WindowRequests::hideProgress()
{
    if (auto* main = registry_.get<mdifrmMain>(MainWindowName))
        main->hideProgress();
}

void WindowRequests::showWindow(const QString& window)
{
    // A false answer, meaning no window of that name, is ignored.
    registry_.show(window);
}

void WindowRequests::unloadWindow(const QString& window)
{
    registry_.unload(window);
}

bool WindowRequests::callWindow(const QString& window, const QString& method, int argument)
{
    WindowController* c = registry_.find(window);
    // False both when the window is unknown and when it does not handle the method.
    return c && c->callMethod(method, argument);
}

void WindowRequests::setControlVisible(const QString& window, const QString& control, bool visible)
{
    // The controller stores the state even when its window is not loaded.
    if (WindowController* c = registry_.find(window))
        c->setControlVisible(control, visible);
}

void WindowRequests::setControlText(const QString& window, const QString& control, const QString& text)
{
    if (WindowController* c = registry_.find(window))
        c->setControlText(control, text);
}
