/*
 * Creates one controller for each of the five planning windows and hands its ownership to the
 * registry; each controller gets the shared program state and the registry itself.
 */
#include "planning/PlanningWindows.h"

#include "gui/WindowRegistry.h"
#include "planning/frmPlan.h"
#include "planning/frmPlanBlockChanges.h"
#include "planning/frmPlanByQty.h"
#include "planning/frmSetupTimes.h"
#include "planning/frmStages.h"

void registerPlanningWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmPlanByQty>(state, registry));
    registry.add(std::make_unique<frmPlan>(state, registry));
    registry.add(std::make_unique<frmPlanBlockChanges>(state, registry));
    registry.add(std::make_unique<frmSetupTimes>(state, registry));
    registry.add(std::make_unique<frmStages>(state, registry));
}
