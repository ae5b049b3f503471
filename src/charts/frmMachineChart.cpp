#include "charts/frmMachineChart.h"

#include "charts/ChartPlaceholder.h"

frmMachineChart::frmMachineChart(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmMachineChart::createView()
{
    return makeChartPlaceholder(QStringLiteral("Resource Schedule Chart"));
}
