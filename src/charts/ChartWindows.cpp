#include "charts/ChartWindows.h"

#include "charts/frmJobsChart.h"
#include "charts/frmMachineChart.h"
#include "gui/WindowRegistry.h"

// Adds one Gantt chart controller and one resource chart controller to the registry, both bound to
// the same program state.
void registerChartWindows(WindowRegistry& registry, ProgramState& state)
{
    registry.add(std::make_unique<frmJobsChart>(state, registry));
    registry.add(std::make_unique<frmMachineChart>(state, registry));
}
