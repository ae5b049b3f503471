#pragma once
// Resource and group records from ResourceTable, GroupTable and ResourceGroupTable,
// with the weekly calendars reloaded and expanded on the way.
#include "common/DateTime.h"

#include <optional>

struct ProgramState;

// Resolves the mapping's trimmed IDs into record indices (0 when not found), numbers
// the rows, gives an empty Pref. 1, and orders the rows by group, highest preference
// first, then resource. Nothing changes when either table has no rows.
bool ResolveResourceGroupMapping(ProgramState& s);

// Builds ResourceRecords and GroupRecords, reloading and expanding the calendars from
// `start` (availability dates are taken relative to it). On failure shows its message,
// leaves no records (ResourceCount 0), empties ResourceTable and returns false.
bool BuildResourceAndGroupRecords(ProgramState& s, DateSerial start);
// The same when the start may be missing (a start text that was no date): then the
// build fails as for a calendar that cannot be laid out.
bool BuildResourceAndGroupRecords(ProgramState& s, std::optional<DateSerial> start);
