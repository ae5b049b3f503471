#include "common/ProgramState.h"
#include "shell/GridLayout.h"

std::vector<GridLayoutEntry> gridLayoutEntries(const ProgramState&, int)
{
    return {};
}
