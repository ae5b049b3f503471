#pragma once
// Reduce WIP over the last schedule: the toolbar's command, and the one road every
// caller (the toolbar, the Gantt chart's own button, the harness) takes to a method.
class QElapsedTimer;
struct ProgramState;

// Method 2 from the toolbar may pull a job forward in the sequence; from the Gantt
// chart it keeps the sequence the chart shows.
enum class WipReductionForm { Toolbar, Chart };

// Runs method 1 or 2 (any other number does nothing and gives false). The plan a
// successful method leaves is the one shown from then on: like the Schedule run, it
// warns when that plan puts work after the planning horizon. Given a clock, the status
// bar shows the run's time and makespan before the warning, so that the time does not
// count the wait for its OK. False when the method failed (it said why).
bool ReduceWipByMethod(ProgramState& state, int method, WipReductionForm form,
                       const QElapsedTimer* clock = nullptr);

// "Generate schedule first." without a schedule; otherwise the method
// WIPReductionMethod names, the timing panels, the output window closed and the reduced
// schedule listed as it lists it (the tables every writer reads), and the resource chart
// drawn again from the reduced schedule.
void ReduceWIP(ProgramState& state);
