#include "charts/frmJobsChart.h"

#include "charts/ChartPlaceholder.h"
#include "common/ProgramState.h"

frmJobsChart::frmJobsChart(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

int frmJobsChart::jobIndexInSearch() const
{
    return state().JobIndex_in_Search;
}

void frmJobsChart::setJobIndexInSearch(int job)
{
    state().JobIndex_in_Search = job;
}

void frmJobsChart::DrawGanttChart()
{
    load();
    if (QWidget* v = view())
        v->update();
}

QWidget* frmJobsChart::createView()
{
    return makeChartPlaceholder(QStringLiteral("Gantt Chart"));
}
