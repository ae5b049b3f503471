#pragma once
// Registers the analysis chart windows.
class WindowRegistry;
struct ProgramState;

void registerAnalysisWindows(WindowRegistry& registry, ProgramState& state);
