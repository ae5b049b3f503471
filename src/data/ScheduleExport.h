#pragma once
// Writes a finished schedule into the input database: Misc (the schedule start and the
// total flow time), Scheduled_Orders (one row per job), Scheduled_Routings (one row per
// operation) and Scheduled_Groups (one row per row of the group schedule table). The
// whole export is one transaction, so a failure part-way leaves the previous export in
// place, and times are written from their exact seconds.
#include <QString>
#include <optional>

struct ProgramState;
struct OperationRecord;

// The required resources of an operation, items joined by "," with no blank: each the
// resource index (or, byId, its ResID), followed by ";" and the quantity unless that is
// 0 or 1 ("3,5;2", "M1,M2;2"). Empty when there is none; nullopt when an index or the
// quantity list does not fit the records.
std::optional<QString> requiredResourceList(const ProgramState& s, const OperationRecord& op, bool byId);

// The export itself; true once all four tables were written and committed.
bool ExportScheduleToAccess(ProgramState& s);

// Runs the export under the busy pointer, after one pass over pending window events.
bool SaveOutputInAccess(ProgramState& s);

// The "&Save Output in Access" command: "Schedule not available" without a schedule,
// "Function unavailable in this version" when the database has no Scheduled_Orders
// table, then "Schedule saved successfully" or "Failed to save schedule".
void SaveOutputInAccessCommand(ProgramState& s);
