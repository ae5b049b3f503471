#include "charts/ChartWindows.h"

#include "charts/frmJobsChart.h"
#include "charts/frmMachineChart.h"
#include "shell/WindowRegistry.h"

void registerChartWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmJobsChart>(state, registry));
    registry.add(std::make_unique<frmMachineChart>(state, registry));
}
