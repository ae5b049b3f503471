#pragma once
// Calendar exceptions laid over the expanded calendars: the shop-wide periods on every
// weekly calendar in place, and each activated worker pattern on clones of its
// resources' calendars, shared by the resources of one source calendar.
#include "common/records/CalendarRecords.h"

#include <cstdint>

struct ProgramState;

// Makes the seconds `start` to `end` (inclusive) carry `level` (1 working, 0 off) in
// `list`, in place. A period ending before it starts, or before second 1, changes
// nothing; one starting before second 1 begins at 1; one ending after the list's last
// entry is cut at that entry, so the list stays ordered.
void OverlayCalendarInterval(BreakpointList& list, std::int64_t start, std::int64_t end, std::uint8_t level);

void ApplyShopExceptions(ProgramState& s);
void GenerateWorkerExceptionCalendars(ProgramState& s, int pattern);
// Gives up earlier clones, applies the shop pattern and every activated worker pattern.
void GenerateNewCalendarForExceptions(ProgramState& s);
