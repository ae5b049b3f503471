#include "analysis/frmResUtilization.h"

#include "charts/ChartPlaceholder.h"

frmResUtilization::frmResUtilization(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

void frmResUtilization::DrawResUtilization()
{
    load();
    if (QWidget* v = view())
        v->update();
}

QWidget* frmResUtilization::createView()
{
    return makeChartPlaceholder(QStringLiteral("Resource Utilization"));
}
