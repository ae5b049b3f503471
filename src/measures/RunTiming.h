#pragma once
// The status bar's account of a run: its time in panel 4 ("###0.00" then " Sec.") and
// the makespan in hours in panel 6.
#include <QElapsedTimer>

struct ProgramState;

// Panel 4: the seconds since `clock` started.
void ShowRunSeconds(ProgramState& s, const QElapsedTimer& clock);
// Panels 4 and 6.
void ShowRunTiming(ProgramState& s, const QElapsedTimer& clock);
