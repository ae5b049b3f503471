#pragma once
// Registers the resource and calendar editors.
class WindowRegistry;
struct ProgramState;

void registerResourceEditorWindows(WindowRegistry& registry, ProgramState& state);
