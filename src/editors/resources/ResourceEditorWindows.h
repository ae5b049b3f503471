#pragma once
// Registers the windows of resource and calendar editing.
class WindowRegistry;
struct ProgramState;

void registerResourceEditorWindows(WindowRegistry& registry, ProgramState& state);
