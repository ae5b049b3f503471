#pragma once
// Carries the core's window requests to the windows of the registry. A window not
// registered answers nothing.
#include "common/WindowRequests.h"

class GuiDialogs;
class WindowRegistry;

class GuiWindowRequests : public WindowRequests
{
public:
    explicit GuiWindowRequests(WindowRegistry& registry) : registry_(registry) {}

    void show(Window window) override;
    void unload(Window window) override;
    void setStatusPanel(int panel, const QString& text) override;
    void showChangeoverTimesMenu() override;
    void setInputWaitVisible(bool visible) override;
    void refreshJobGrid() override;
    void copyJobSeq() override;
    void updateJobOpnList(int operation) override;
    void drawGanttChart() override;
    void drawResourceChart() override;
    void showJobSchedule(int job) override;

private:
    WindowRegistry& registry_;
};

// Progress of long work shows in the main window's status bar.
void showProgressInMainWindow(GuiDialogs& dialogs, WindowRegistry& registry);
