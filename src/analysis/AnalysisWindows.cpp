/*
 * Creates one instance of each of the five analysis windows, giving each the shared program state
 * and the registry, and hands their ownership to the registry.
 */
#include "analysis/AnalysisWindows.h"

#include "analysis/frmResSchedule.h"
#include "analysis/frmResUtilization.h"
#include "analysis/frmResourceYield.h"
#include "analysis/frmRevenue.h"
#include "analysis/frmWaitingTimes.h"
#include "gui/WindowRegistry.h"

void registerAnalysisWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmResSchedule>(state, registry));
    registry.add(std::make_unique<frmResUtilization>(state, registry));
    registry.add(std::make_unique<frmResourceYield>(state, registry));
    registry.add(std::make_unique<frmWaitingTimes>(state, registry));
    registry.add(std::make_unique<frmRevenue>(state, registry));
}
