#pragma once
// Program-wide run flags, Integer truth values (-1 true, 0 false).
#include "common/Truth.h"

struct RunFlagsState
{
    Truth InputCollected = TruthFalse;    // the input was loaded
    Truth JobInfoReady = TruthFalse;      // job records were built
    Truth ScheduleAvailable = TruthFalse; // a schedule exists
    Truth CommitInProgress = TruthFalse;  // the Schedule command runs
    Truth ProductionLevelingOn = TruthFalse;
    Truth AskForInputFile = TruthFalse;
};
