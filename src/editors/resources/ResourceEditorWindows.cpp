/*
 * Creates a controller for each of the five resource and calendar windows, gives each the shared
 * program state and the registry, and passes its ownership to the registry in this order.
 */
#include "editors/resources/ResourceEditorWindows.h"

#include "editors/resources/frmCalExceptionsWrkr.h"
#include "editors/resources/frmDesignResCalendar.h"
#include "editors/resources/frmJobResChanges.h"
#include "editors/resources/frmResources.h"
#include "editors/resources/frmWcMcSelection.h"
#include "gui/WindowRegistry.h"

void registerResourceEditorWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmDesignResCalendar>(state, registry));
    registry.add(std::make_unique<frmCalExceptionsWrkr>(state, registry));
    registry.add(std::make_unique<frmResources>(state, registry));
    registry.add(std::make_unique<frmJobResChanges>(state, registry));
    registry.add(std::make_unique<frmWcMcSelection>(state, registry));
}
