#pragma once
// Used and available hours of the resources in a time window, the utilisation table
// the schedule output window shows, and the resources ranked by utilisation.
#include "common/DateTime.h"

#include <cstdint>

struct ProgramState;

// Level-weighted working seconds of the resource's effective calendar from `from` to
// `to`, rounded to whole seconds after every segment; 0 when to < from, for a bad
// resource, or for a window beyond the calendar's last breakpoint.
std::int64_t CalendarWorkingTime(const ProgramState& s, int resource, std::int64_t from, std::int64_t to);

// Hours one resource worked and had available between two instants. A task on an
// operation worked unit by unit (BatchSize <= 1) counts its booked duration spread over
// the working time of its span; a batch task counts its working time in full. The
// outputs stay as the caller set them when the resource or a task is bad.
void ComputeResourceUtilization(const ProgramState& s, int resource, std::int64_t from, std::int64_t to,
                                double& usedHours, double& availHours);

// Fills columns 5 to 7 of every UtilizationTable row for the window (clipped to 0 ..
// Makespan), sets each listed resource's UtilPct and ranks the resources. False and
// nothing changed for a reversed window; false on a bad row, keeping the rows done.
bool UpdateUtilizationTable(ProgramState& s, DateSerial fromDate, DateSerial toDate);

// The same over the whole schedule, from ScheduleStart to the makespan.
bool UpdateUtilizationTableForSchedule(ProgramState& s);

// ResourceUtilOrder (highest UtilPct first, equal ones by ResID) and its inverse
// ResourceRankPos, both 1 .. ResourceCount.
bool RankResourcesByUtilization(ProgramState& s);

// The snap the hour figures take: within 0.021 above or 0.022 below a whole number
// they become it (7.98 -> 8, 8.02 -> 8, 8.03 stays).
double SnapHours(double hours);
