#include "commands/ReduceWipCommand.h"

#include "commands/HorizonWarning.h"
#include "common/ProgramState.h"
#include "engine/WipReduction.h"
#include "measures/RunTiming.h"
#include "measures/ScheduleListing.h"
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
    const bool reduced =
        ReduceWipByMethod(state, state.WIPReductionMethod, WipReductionForm::Toolbar, &clock);
    for (Window window : {Window::frmSimOutput, Window::frmJobsChart, Window::frmMachineChart})
        state.windows().unload(window);
    // The output window is closed now: the reduced schedule is listed as it would list
    // it, so that the saved files, the reports and every window read the reduced plan.
    if (reduced)
        ListWholeSchedule(state);
    ComputeAverageWIP(state);
    state.windows().drawResourceChart();
}
