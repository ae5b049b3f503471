#pragma once
#include "engine/RunScratch.h"

// Clears the recorded and definitive run flags (and the exact measure of the work in
// process) on every way out of a run, failures included, so a failed run never leaves
// the next one recording or moving setups.
class RunFlagsReset
{
public:
    explicit RunFlagsReset(ProgramState& state) : scratch_(Scratch(state)) {}
    ~RunFlagsReset() { clear(); }
    RunFlagsReset(const RunFlagsReset&) = delete;
    RunFlagsReset& operator=(const RunFlagsReset&) = delete;

    void clear()
    {
        scratch_.RecordMode = TruthFalse;
        scratch_.FinalRunInProgress = TruthFalse;
        scratch_.ExactJobWIP = false;
    }

private:
    RunScratch& scratch_;
};
