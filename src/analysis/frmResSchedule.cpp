#include "analysis/frmResSchedule.h"

#include "charts/ChartPlaceholder.h"

frmResSchedule::frmResSchedule(ProgramState& state, WindowRegistry& registry)
    : WindowController(QStringLiteral("frmResSchedule"), state, registry)
{
}

QWidget* frmResSchedule::createView()
{
    return makeChartPlaceholder(QStringLiteral("Daily Resource Schedule"), formWidth, formHeight);
}
