/*
 * Adds the work-order editor, then the routing editor windows, then the Create Jobs dialog to one
 * registry, all sharing one program state.
 */
#include "editors/jobs/JobEditorWindows.h"

#include "editors/jobs/frmCreateNewJobs.h"
#include "editors/jobs/frmEditJob.h"
#include "editors/routings/RoutingEditorWindows.h"
#include "gui/WindowRegistry.h"

void registerJobEditorWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmEditJob>(state, registry));
    registerRoutingEditorWindows(registry, state);
    registry.add(std::make_unique<frmCreateNewJobs>(state, registry));
}
