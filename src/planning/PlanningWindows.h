#pragma once
// Registers the production planning windows.
class WindowRegistry;
struct ProgramState;

void registerPlanningWindows(WindowRegistry& registry, ProgramState& state);
