#pragma once
// The resources' time state at the start of a run: busy-until times, calendar
// pointers and empty task lists large enough for the run.
#include "common/records/CalendarRecords.h"

#include <cstdint>

struct ProgramState;
struct ResourceRecord;

// Resets every resource's busy-until time and every calendar pointer for a run that
// starts at RunStartTime. Reports "Error in Mc busy time initialization" when a
// resource names no calendar; the run goes on.
void InitMcBusyTime(ProgramState& state);
bool InitCalendarPointers(ProgramState& state);
// Empties every resource's task lists for the run (capacity is kept between runs).
bool DefineWorkerOperations(ProgramState& state);
// Points every resource at its expanded calendar's list and that calendar's pointer.
void AttachResourceCalendars(ProgramState& state);

// All of the above for a run from time 1: false after "Error in defining worker
// operations" when the task lists cannot be prepared.
bool ResetResourcesForRun(ProgramState& state);

// The breakpoint list a resource walks; nullptr when its calendar index names none.
const BreakpointList* ResourceCalendar(const ProgramState& state, const ResourceRecord& r);

// Makes every task list of the resource hold index `last` (growing them by doubling).
void ReserveTasks(ResourceRecord& r, int last);
// Asks the processor for the lines the next AppendTask on r writes: a resource of a large
// shop is seldom in cache when work comes to it.
void PrefetchTaskEnd(const ResourceRecord& r);
// Appends one task to a resource's task lists (growing them if the run's sizing fell
// short) and returns its index.
int AppendTask(ResourceRecord& r, int job, int op, double duration, std::uint8_t kind, std::int64_t start,
               std::int64_t finish);
