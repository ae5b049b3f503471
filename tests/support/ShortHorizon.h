#pragma once
// The demo shop planned over four weeks from 01/04/27 06:00 AM (they end 02/08/27): its
// Schedule run fits them, and WIP reduction method 2 lengthens the plan beyond them.
#include <QString>

struct ProgramState;
class TempDatabase;

// Sets the horizon option in the shop's database, before the input is loaded.
void setFourWeekHorizon(TempDatabase& db);
// The operations that finish after the horizon.
int operationsAfterHorizon(const ProgramState& s);
// The warning a run gives for that many operations after the four weeks.
QString fourWeekHorizonWarning(int operations);
