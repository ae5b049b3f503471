#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/ProgramState.h"
#include "output/OutputWindows.h"
#include "shell/GuiUiService.h"
#include "shell/ShellWindows.h"
#include "shell/WindowRegistry.h"
#include "shell/mdifrmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramState state;
    WindowRegistry registry;
    GuiUiService ui(registry);
    state.setUi(ui);
    registerShellWindows(registry, state, defaultShellServices());
    registerOutputWindows(registry, state);
    registerChartWindows(registry, state);
    registerAnalysisWindows(registry, state);

    auto* main = registry.get<mdifrmMain>(QStringLiteral("mdifrmMain"));
    QObject::connect(main, &WindowController::unloaded, &app, &QCoreApplication::quit);
    main->load()->showMaximized();
    return app.exec();
}
