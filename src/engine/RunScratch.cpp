/*
 * Gives the state a new run scratch that its holder frees through deleteScratch.
 */
#include "engine/RunScratch.h"

namespace {

void deleteScratch(RunScratch* scratch)
{
    delete scratch;
}

} // namespace

RunScratch& CreateRunScratch(const ProgramState& state)
{
    state.EngineScratch = RunScratchHolder(new RunScratch, &deleteScratch);
    return *state.EngineScratch;
}
