// The Gantt chart's own Reduce WIP button (kept hidden, as designed): method 1, or method
// 2 in the chart's form once the planner agrees, over the schedule the chart shows.
#include "charts/frmJobsChart.h"

#include "commands/ReduceWipCommand.h"
#include "common/ProgramState.h"
#include "gui/WindowRegistry.h"

void frmJobsChart::cmdReduceWIP_Click()
{
    ProgramState& s = state();
    if (!isTrue(s.ScheduleAvailable))
        return;
    const int method = s.WIPReductionMethod;
    if (method == 2 && !s.dialogs().askYesNo(QStringLiteral("Reduce WIP by Method 2?")))
        return;
    if (!ReduceWipByMethod(s, method, WipReductionForm::Chart))
        return;
    // The reduced plan is the one shown from now on: here, in the output window and on
    // an open resource chart.
    showNewSchedule();
    showAverageInventory();
    CopyJobSeq();
    if (BuildJobRowList())
        setRowScrollMaximum();
    RedrawGanttChart();
    if (registry().isLoaded(Window::frmMachineChart))
        reopenResourceChart(false);
}
