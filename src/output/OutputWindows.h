#pragma once
// Registers the windows that show a finished schedule.
class WindowRegistry;
struct ProgramState;

void registerOutputWindows(WindowRegistry& registry, ProgramState& state);
