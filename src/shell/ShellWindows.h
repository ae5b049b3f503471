#pragma once
// Registers the windows of the application shell.
#include "shell/ShellServices.h"

class WindowRegistry;
struct ProgramState;

void registerShellWindows(WindowRegistry& registry, ProgramState& state, const ShellServices& services);
