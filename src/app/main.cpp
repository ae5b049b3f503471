#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/ProgramState.h"
#include "editors/jobs/JobEditorWindows.h"
#include "editors/resources/ResourceEditorWindows.h"
#include "gui/GuiDialogs.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"
#include "shell/GuiWindowRequests.h"
#include "shell/ShellWindows.h"
#include "shell/frmCalendar.h"
#include "shell/frmLocateJob.h"
#include "shell/mdifrmMain.h"

#include <QApplication>

// Starts the program: one ProgramState, the window registry and the GUI dialogs live for the whole
// run. The state gets its dialogs and window requests, every window group is registered, the
// calendar and locate pickers are hooked in, and the main window is shown maximized. Unloading the
// main window quits the event loop.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramState state;
    WindowRegistry registry;
    GuiDialogs dialogs;
    GuiWindowRequests windows(registry);
    state.setDialogs(dialogs);
    state.setWindows(windows);
    showProgressInMainWindow(dialogs, registry);
    registerShellWindows(registry, state, defaultShellServices());
    registerOutputWindows(registry, state);
    registerChartWindows(registry, state);
    registerAnalysisWindows(registry, state);
    registerPlanningWindows(registry, state);
    registerResourceEditorWindows(registry, state);
    registerJobEditorWindows(registry, state);
    // These picker hooks are set up after every window group is registered.
    pickDatesWithCalendar(dialogs, registry);
    pickItemsWithLocateList(dialogs, registry);

    auto& main = registry.get<mdifrmMain>();
    QObject::connect(&main, &WindowController::unloaded, &app, &QCoreApplication::quit);
    main.load()->showMaximized();
    return app.exec();
}
