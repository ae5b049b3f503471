#pragma once
#include "common/ProgramState.h"

// Clears the recorded and definitive run flags on every way out of a run, failures
// included, so a failed run never leaves the next one recording or moving setups.
class RunFlagsReset
{
public:
    explicit RunFlagsReset(ProgramState& state) : state_(state) {}
    ~RunFlagsReset()
    {
        state_.RecordMode = TruthFalse;
        state_.FinalRunInProgress = TruthFalse;
    }
    RunFlagsReset(const RunFlagsReset&) = delete;
    RunFlagsReset& operator=(const RunFlagsReset&) = delete;

private:
    ProgramState& state_;
};
