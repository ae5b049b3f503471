#include "commands/ReduceWipCommand.h"

#include "commands/HorizonWarning.h"
#include "common/ProgramState.h"
#include "engine/WipReduction.h"
#include "measures/RunTiming.h"
#include "measures/ScheduleMeasures.h"

bool ReduceWipByMethod(ProgramState& state, int method, WipReductionForm form, const QElapsedTimer* clock)
{
    bool reduced = false;
    if (method == 1)
        reduced = ReduceWIPMethod1(state);
    else if (method == 2)
        reduced =
            form == WipReductionForm::Toolbar ? ReduceWIPMethod2(state) : ReduceWIPMethod2FromChart(state);
    if (clock)
        ShowRunTiming(state, *clock);
    if (reduced)
        WarnWorkBeyondHorizon(state);
    return reduced;
}

void ReduceWIP(ProgramState& state)
{
    if (!isTrue(state.ScheduleAvailable)) {
        state.dialogs().messageBox(QStringLiteral("Generate schedule first."));
        return;
    }
    QElapsedTimer clock;
    clock.start();
    ReduceWipByMethod(state, state.WIPReductionMethod, WipReductionForm::Toolbar, &clock);
    for (Window window : {Window::frmSimOutput, Window::frmJobsChart, Window::frmMachineChart})
        state.windows().unload(window);
    ComputeAverageWIP(state);
    state.windows().drawResourceChart();
}
