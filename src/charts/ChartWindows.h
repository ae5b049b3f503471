#pragma once
// Registers the Gantt chart and the resource chart windows.
class WindowRegistry;
struct ProgramState;

void registerChartWindows(WindowRegistry& registry, ProgramState& state);
