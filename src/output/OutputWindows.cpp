/*
 * Creates one instance of each of the eight output windows, each given the shared program state
 * and the registry itself, and hands each to the registry.
 */
#include "output/OutputWindows.h"

#include "gui/WindowRegistry.h"
#include "output/frmCompareDeliveryTimes.h"
#include "output/frmCurrentOps.h"
#include "output/frmGroupSchedule.h"
#include "output/frmJobSchedule.h"
#include "output/frmMcSchedule.h"
#include "output/frmOperationDelays.h"
#include "output/frmSaveOptions.h"
#include "output/frmSimOutput.h"

void registerOutputWindows(WindowRegistry& registry, ProgramState& state)
{
    // Each window is passed as a unique_ptr, so the registry takes it over; windows are added in
    // the order listed here.
    registry.add(std::make_unique<frmSimOutput>(state, registry));
    registry.add(std::make_unique<frmSaveOptions>(state, registry));
    registry.add(std::make_unique<frmJobSchedule>(state, registry));
    registry.add(std::make_unique<frmMcSchedule>(state, registry));
    registry.add(std::make_unique<frmCompareDeliveryTimes>(state, registry));
    registry.add(std::make_unique<frmGroupSchedule>(state, registry));
    registry.add(std::make_unique<frmCurrentOps>(state, registry));
    registry.add(std::make_unique<frmOperationDelays>(state, registry));
}
