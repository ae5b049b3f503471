#include "analysis/frmResUtilization.h"

#include "charts/ChartPlaceholder.h"

frmResUtilization::frmResUtilization(ProgramState& state, WindowRegistry& registry)
    : WindowController(QStringLiteral("frmResUtilization"), state, registry)
{
}

void frmResUtilization::DrawResUtilization()
{
    load();
    if (QWidget* v = view())
        v->update();
}

bool frmResUtilization::callMethod(const QString& method, int argument)
{
    if (method == QLatin1String("DrawResUtilization")) {
        DrawResUtilization();
        return true;
    }
    return WindowController::callMethod(method, argument);
}

QWidget* frmResUtilization::createView()
{
    return makeChartPlaceholder(QStringLiteral("Resource Utilization"));
}
