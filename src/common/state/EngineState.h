#pragma once
// The engine's run state.
struct EngineState
{
};
