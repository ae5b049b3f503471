/*
 * Writes the elapsed run time and the makespan text to fixed status bar panels.
 */
#include "measures/RunTiming.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "measures/ScheduleMeasures.h"

void ShowRunSeconds(ProgramState& s, const QElapsedTimer& clock)
{
    // Dividing nanoseconds by 1e9 keeps the fractional seconds that the two-decimal format shows.
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    s.windows().setStatusPanel(4, formatNumber(seconds, QStringLiteral("###0.00")) + QStringLiteral(" Sec."));
}

void ShowRunTiming(ProgramState& s, const QElapsedTimer& clock)
{
    ShowRunSeconds(s, clock);
    s.windows().setStatusPanel(6, MakespanHoursText(s.Makespan));
}
