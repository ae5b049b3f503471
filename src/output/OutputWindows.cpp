#include "output/OutputWindows.h"

#include "gui/WindowRegistry.h"
#include "output/frmCompareDeliveryTimes.h"
#include "output/frmSaveOptions.h"
#include "output/frmSimOutput.h"

void registerOutputWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmSimOutput>(state, registry));
    registry.add(std::make_unique<frmSaveOptions>(state, registry));
    registry.add(std::make_unique<frmCompareDeliveryTimes>(state, registry));
}
