#include "output/OutputWindows.h"

#include "output/frmSimOutput.h"
#include "shell/WindowRegistry.h"

void registerOutputWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmSimOutput>(state, registry));
}
