/*
 * Each request overridden below is recorded by FakeUi first and then passed on to the real windows
 * through a GuiWindowRequests built over the given registry. Calls not overridden here, such as
 * messages and progress, stay with FakeUi alone.
 */
#pragma once
// Scripted dialogs, recorded window requests that also reach the real windows of a
// registry, so that GUI tests see what the planner would.
#include "shell/GuiWindowRequests.h"
#include "support/FakeUi.h"

class RoutedFakeUi : public FakeUi
{
public:
    // The fixtures declare their ui member before their registry member, so the registry passed in
    // here is not yet constructed.
    explicit RoutedFakeUi(WindowRegistry& registry) : windows_(registry) {}

    void show(Window window) override
    {
        // Every override keeps this order: FakeUi's record first, then the real window.
        FakeUi::show(window);
        windows_.show(window);
    }
    void unload(Window window) override
    {
        FakeUi::unload(window);
        windows_.unload(window);
    }
    void setStatusPanel(int panel, const QString& text) override
    {
        FakeUi::setStatusPanel(panel, text);
        windows_.setStatusPanel(panel, text);
    }
    void showChangeoverTimesMenu() override
    {
        FakeUi::showChangeoverTimesMenu();
        windows_.showChangeoverTimesMenu();
    }
    void setInputWaitVisible(bool visible) override
    {
        FakeUi::setInputWaitVisible(visible);
        windows_.setInputWaitVisible(visible);
    }
    void refreshJobGrid() override
    {
        FakeUi::refreshJobGrid();
        windows_.refreshJobGrid();
    }
    void copyJobSeq() override
    {
        FakeUi::copyJobSeq();
        windows_.copyJobSeq();
    }
    void updateJobOpnList(int operation) override
    {
        FakeUi::updateJobOpnList(operation);
        windows_.updateJobOpnList(operation);
    }
    void drawGanttChart() override
    {
        FakeUi::drawGanttChart();
        windows_.drawGanttChart();
    }
    void drawResourceChart() override
    {
        FakeUi::drawResourceChart();
        windows_.drawResourceChart();
    }
    void showJobSchedule(int job) override
    {
        FakeUi::showJobSchedule(job);
        windows_.showJobSchedule(job);
    }

private:
    GuiWindowRequests windows_;
};
