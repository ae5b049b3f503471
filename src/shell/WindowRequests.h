#pragma once
// Carries the core's window requests (show, unload, methods, control states, status
// bar) to the windows of the registry.
#include <QString>

class WindowRegistry;

class WindowRequests
{
public:
    explicit WindowRequests(WindowRegistry& registry) : registry_(registry) {}

    void setStatusPanel(int panel, const QString& text);
    void showProgress(const QString& text, int percent);
    void hideProgress();
    void showWindow(const QString& window);
    void unloadWindow(const QString& window);
    bool callWindow(const QString& window, const QString& method, int argument);
    void setControlVisible(const QString& window, const QString& control, bool visible);
    void setControlText(const QString& window, const QString& control, const QString& text);

private:
    WindowRegistry& registry_;
};
