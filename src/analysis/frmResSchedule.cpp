#include "analysis/frmResSchedule.h"

#include "charts/ChartPlaceholder.h"

frmResSchedule::frmResSchedule(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmResSchedule::createView()
{
    return makeChartPlaceholder(QStringLiteral("Daily Resource Schedule"), formWidth, formHeight);
}
