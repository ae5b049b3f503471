#include "shell/ShellWindows.h"

#include "gui/WindowRegistry.h"
#include "shell/frmCalendar.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"

void registerShellWindows(WindowRegistry& registry, ProgramState& state, const ShellServices& services)
{
    registry.add(std::make_unique<mdifrmMain>(state, registry, services));
    registry.add(std::make_unique<frmFileInput>(state, registry, services));
    registry.add(std::make_unique<frmCalendar>(state, registry));
}
