#pragma once
// Opening the input: the remembered input database (or the CSV work-order files, as the
// options ask) read into every input table, with the calendars laid out from the
// Data Input window's start time.
struct ProgramState;

// The start-time text is read once here; a text that is no date leaves the resources
// unbuilt, so the load fails. False after the failing step's message. The load shows as
// a step of progress under the busy pointer.
bool OpenInputFile(ProgramState& s);
