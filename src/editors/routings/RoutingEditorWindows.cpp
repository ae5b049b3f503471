/*
 * Creates the row popup, the routing-name dialog and the routing-template editor, one each, and
 * hands each to the window registry through its unique_ptr.
 */
#include "editors/routings/RoutingEditorWindows.h"

#include "editors/routings/frmRoutingName.h"
#include "editors/routings/frmRoutings.h"
#include "editors/routings/frmSplash.h"
#include "gui/WindowRegistry.h"

void registerRoutingEditorWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmSplash>(state, registry));
    registry.add(std::make_unique<frmRoutingName>(state, registry));
    registry.add(std::make_unique<frmRoutings>(state, registry));
}
