/*
 * Carries each window request to its window, looking it up in the registry. Every request except
 * show and unload does nothing when tryGet finds no registered window. showProgressInMainWindow
 * installs a progress display on the dialogs that sends progress to the main window.
 */
#include "shell/GuiWindowRequests.h"

#include "charts/frmJobsChart.h"
#include "charts/frmMachineChart.h"
#include "gui/GuiDialogs.h"
#include "gui/WindowRegistry.h"
#include "output/frmJobSchedule.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"

void GuiWindowRequests::show(Window window)
{
    registry_.show(window);
}

void GuiWindowRequests::unload(Window window)
{
    registry_.unload(window);
}

void GuiWindowRequests::setStatusPanel(int panel, const QString& text)
{
    if (auto* main = registry_.tryGet<mdifrmMain>())
        main->setStatusPanel(panel, text);
}

void GuiWindowRequests::showChangeoverTimesMenu()
{
    if (auto* main = registry_.tryGet<mdifrmMain>())
        main->showChangeoverTimesMenu();
}

void GuiWindowRequests::setInputWaitVisible(bool visible)
{
    if (auto* input = registry_.tryGet<frmFileInput>())
        input->setWaitVisible(visible);
}

void GuiWindowRequests::refreshJobGrid()
{
    if (auto* input = registry_.tryGet<frmFileInput>())
        input->refreshJobGrid();
}

void GuiWindowRequests::copyJobSeq()
{
    if (auto* chart = registry_.tryGet<frmJobsChart>())
        chart->CopyJobSeq();
}

void GuiWindowRequests::updateJobOpnList(int operation)
{
    if (auto* chart = registry_.tryGet<frmJobsChart>())
        chart->UpdateJobOpnList(operation);
}

void GuiWindowRequests::drawGanttChart()
{
    if (auto* chart = registry_.tryGet<frmJobsChart>())
        chart->DrawGanttChart();
}

void GuiWindowRequests::drawResourceChart()
{
    if (auto* chart = registry_.tryGet<frmMachineChart>())
        chart->DrawResourceChart();
}

void GuiWindowRequests::showJobSchedule(int job)
{
    if (auto* schedule = registry_.tryGet<frmJobSchedule>()) {
        // The job index is set before the window is shown so it opens on that job. With no
        // schedule window registered, nothing is shown.
        schedule->JobIndex = job;
        registry_.show(Window::frmJobSchedule);
    }
}

void showProgressInMainWindow(GuiDialogs& dialogs, WindowRegistry& registry)
{
    // The lambda holds the registry by reference, so the registry must outlive the dialogs' use of
    // this display. A negative percent, such as -1, hides the progress; any other value shows it.
    dialogs.setProgressDisplay([&registry](const QString& text, int percent) {
        auto* main = registry.tryGet<mdifrmMain>();
        if (!main)
            return;
        if (percent < 0)
            main->hideProgress();
        else
            main->showProgress(text, percent);
    });
}
