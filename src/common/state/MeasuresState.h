#pragma once
// Measures of the last run and the result tables that views, reports and exports share.
#include "common/GridTable.h"

#include <cstdint>

struct MeasuresState
{
    std::int32_t Makespan = 0;  // seconds
    float TotalFlowTime = 0.0f; // seconds
    float AvePieceInv = 0.0f;
    float PrevAvePieceInv = 0.0f; // AvePieceInv of the run before
};
