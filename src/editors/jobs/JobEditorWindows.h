#pragma once
// Registers the work-order editing windows.
class WindowRegistry;
struct ProgramState;

void registerJobEditorWindows(WindowRegistry& registry, ProgramState& state);
