#pragma once
// Registers the routing-template editor and the windows both routing editors use: the
// row popup and the routing-name dialog.
class WindowRegistry;
struct ProgramState;

void registerRoutingEditorWindows(WindowRegistry& registry, ProgramState& state);
