#pragma once
// Sequence-dependent setup times (SeqDepTimes) into SeqDepSetupTable and
// SetupTaskNames, and two commands that change the loaded work orders.
#include <QVariant>

struct ProgramState;

// True when setup times were read; shows the Changeover Times menu then. Without the
// table or a usable task false and no message; "Error in opening setup dependent
// data" when a field is missing or a value cannot be read.
bool ReadSequenceDependentTimes(ProgramState& s);
// Whether the load reads a stored setup time: one with a task, a part number, a preceding
// part number and a time that is above 0 in single precision.
bool SetupTimeRowIsRead(const QVariant& task, const QVariant& part, const QVariant& before,
                        const QVariant& duration);
// Test aid: random setup times 0..49 and, one time in ten, no setup and cycle time.
void RandomizeTaskTimes(ProgramState& s);
// Copies the release and due dates of JobDateOverrideTable into the matching work
// orders of JobTable (first row with an equal Work Order ID).
void ApplyJobDateOverrides(ProgramState& s);
