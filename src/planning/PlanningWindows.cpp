#include "planning/PlanningWindows.h"

#include "gui/WindowRegistry.h"
#include "planning/frmPlan.h"
#include "planning/frmPlanByQty.h"

void registerPlanningWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmPlanByQty>(state, registry));
    registry.add(std::make_unique<frmPlan>(state, registry));
}
