#include "output/OutputWindows.h"

#include "output/frmSimOutput.h"
#include "gui/WindowRegistry.h"

void registerOutputWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmSimOutput>(state, registry));
}
