#pragma once
// Writes a finished schedule into the input database: Misc (the schedule start and the
// total flow time), Scheduled_Orders (one row per job), Scheduled_Routings (one row per
// operation) and Scheduled_Groups (one row per row of the group schedule table). The
// whole export is one transaction, so a failure part-way leaves the previous export in
// place, and times are written from their exact seconds.
#include <QString>

struct ProgramState;

// The export itself; true once all four tables were written and committed. An operation's
// required resources are written as items joined by "," with no blank: each the resource
// index (or its ID), followed by ";" and the quantity unless that is 0 or 1 ("3,5;2",
// "M1,M2;2"). A table that gets no rows is emptied; its columns are not asked for.
bool ExportScheduleToAccess(ProgramState& s);

// "Failed to save schedule", then on a line of its own the database's reason when it gave
// one: the words for an export that failed, wherever it was asked for.
QString ScheduleNotSavedMessage(const ProgramState& s);

// Runs the export under the busy pointer, after one pass over pending window events.
bool SaveOutputInAccess(ProgramState& s);

// The "&Save Output in Access" command: "Schedule not available" without a schedule,
// "Function unavailable in this version" when the database has no Scheduled_Orders
// table, then "Schedule saved successfully" or "Failed to save schedule".
void SaveOutputInAccessCommand(ProgramState& s);
