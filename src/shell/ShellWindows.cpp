/*
 * Creates one controller for each window of the shell and hands it to the registry, which owns it
 * from then on. The main window and the file input window receive the whole set of services. The
 * options window receives only the document opener. The others need only the state and the
 * registry.
 */
#include "shell/ShellWindows.h"

#include "gui/WindowRegistry.h"
#include "shell/frmAbout.h"
#include "shell/frmCalendar.h"
#include "shell/frmErrorReport.h"
#include "shell/frmFileInput.h"
#include "shell/frmLocateJob.h"
#include "shell/frmOptions.h"
#include "shell/frmPartImage.h"
#include "shell/frmReadme.h"
#include "shell/frmSplashReduceWIP.h"
#include "shell/frmTreeView.h"
#include "shell/mdifrmMain.h"

void registerShellWindows(WindowRegistry& registry, ProgramState& state, const ShellServices& services)
{
    // The order of registration is the order in which loadedChildWindows lists the windows, and
    // the reverse of the order in which the registry destroys them.
    registry.add(std::make_unique<mdifrmMain>(state, registry, services));
    registry.add(std::make_unique<frmFileInput>(state, registry, services));
    registry.add(std::make_unique<frmAbout>(state, registry));
    registry.add(std::make_unique<frmErrorReport>(state, registry));
    registry.add(std::make_unique<frmReadme>(state, registry));
    registry.add(std::make_unique<frmPartImage>(state, registry));
    registry.add(std::make_unique<frmTreeView>(state, registry));
    registry.add(std::make_unique<frmCalendar>(state, registry));
    registry.add(std::make_unique<frmLocateJob>(state, registry));
    registry.add(std::make_unique<frmOptions>(state, registry, services.openDocument));
    registry.add(std::make_unique<frmSplashReduceWIP>(state, registry));
}
