#pragma once
// What the core asks of the windows, as typed calls: every window by name, and every
// public window method the core reaches. The GUI carries each call to its window
// through the registry; tests record them; the command-line tools have no windows.
// This header is the one place that spells the windows' names.
#include <QString>
#include <array>

enum class Window {
    mdifrmMain,
    frmFileInput,
    frmSimOutput,
    frmJobsChart,
    frmMachineChart,
    frmResSchedule,
    frmResUtilization,
    frmEditJob,
    frmCalExceptionsWrkr,
    frmGroupSchedule,
    frmSaveOptions,
    frmWaitingTimes,
    frmSetupTimes,
    frmRevenue,
    frmRoutings,
    frmResources,
    frmDesignResCalendar,
    frmPlan,
    frmPlanByQty,
    frmCompareDeliveryTimes,
    frmOptions,
    frmReadme,
    frmAbout,
    frmLocateJob,
    frmPartImage,
    frmJobResChanges,
    frmCalendar,
    frmJobSchedule,
    frmMcSchedule,
    frmErrorReport,
    frmTreeView,
    frmCurrentOps,
    frmOperationDelays,
    frmCreateNewJobs,
    frmSplash,
    frmRoutingName,
    frmWcMcSelection,
    frmSplashReduceWIP,
    frmResourceYield,
    frmPlanBlockChanges,
    frmStages,
};
inline constexpr int WindowCount = int(Window::frmStages) + 1;

// The window's name ("frmSimOutput").
QString windowName(Window window);

// Windows drawn from the last run, closed in this order before the next one.
inline constexpr std::array<Window, 5> RunWindows{Window::frmJobsChart, Window::frmMachineChart,
                                                  Window::frmResSchedule, Window::frmResUtilization,
                                                  Window::frmSimOutput};

class WindowRequests
{
public:
    virtual ~WindowRequests() = default;

    // Loads, shows and focuses a window; unloads one (a window not loaded stays so).
    virtual void show(Window window) = 0;
    virtual void unload(Window window) = 0;

    // mdifrmMain: a status-bar panel (1-based, as the status bar numbers them).
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    // mdifrmMain.mnuChangeoverTimes: shown when the input holds setup times.
    virtual void showChangeoverTimesMenu() = 0;

    // frmFileInput: the wait label while the input loads, and the work-order grid
    // after code changed JobTable.
    virtual void setInputWaitVisible(bool visible) = 0;
    virtual void refreshJobGrid() = 0;

    // frmJobsChart: take the new job sequence, rebuild the rows around a dragged
    // operation's job, draw again.
    virtual void copyJobSeq() = 0;
    virtual void updateJobOpnList(int operation) = 0;
    virtual void drawGanttChart() = 0;

    // frmMachineChart: draw again from the records.
    virtual void drawResourceChart() = 0;

    // frmJobSchedule: shows one job's schedule (its JobIndex) modally.
    virtual void showJobSchedule(int job) = 0;
};

// No windows at all: the command-line tools.
class NoWindows : public WindowRequests
{
public:
    void show(Window) override {}
    void unload(Window) override {}
    void setStatusPanel(int, const QString&) override {}
    void showChangeoverTimesMenu() override {}
    void setInputWaitVisible(bool) override {}
    void refreshJobGrid() override {}
    void copyJobSeq() override {}
    void updateJobOpnList(int) override {}
    void drawGanttChart() override {}
    void drawResourceChart() override {}
    void showJobSchedule(int) override {}
};
