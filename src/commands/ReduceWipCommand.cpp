#include "commands/ReduceWipCommand.h"

#include "common/ProgramState.h"
#include "engine/WipReduction.h"
#include "measures/RunTiming.h"
#include "measures/ScheduleMeasures.h"

void ReduceWIP(ProgramState& state)
{
    if (!isTrue(state.ScheduleAvailable)) {
        state.dialogs().messageBox(QStringLiteral("Generate schedule first."));
        return;
    }
    QElapsedTimer clock;
    clock.start();
    if (state.WIPReductionMethod == 1)
        ReduceWIPMethod1(state);
    else if (state.WIPReductionMethod == 2)
        ReduceWIPMethod2(state);
    ShowRunTiming(state, clock);
    for (Window window : {Window::frmSimOutput, Window::frmJobsChart, Window::frmMachineChart})
        state.windows().unload(window);
    ComputeAverageWIP(state);
    state.windows().drawResourceChart();
}
