#pragma once
// Day buckets of a finished schedule and the seconds each resource had available and
// was in use on each of them. Day k ends at DayEnds(k) seconds after ScheduleStart.
#include <cstdint>
#include <vector>

struct ProgramState;
struct ResourceRecord;

// DayCount := the day buckets from ScheduleStart to the makespan: the whole days after
// the first midnight plus 2 (1 when the schedule ends before the first midnight, and
// at least 1 when no job was measured). False, DayCount unchanged, when the day table
// does not reach that far.
bool ComputeDayCount(ProgramState& s);

// Rebuilds DailyAvailHours and DailyUsedHours (1 .. DayCount) of every machine record
// and every resource record. False when DayCount is 0 or beyond the day table, or on a
// bad record, leaving the records already done filled.
bool ComputeDailyUtilization(ProgramState& s);

// Fills one record's daily arrays, which hold zeros for 1 .. DayCount: available are
// the seconds its normal calendar marks fully working times NormalCapacity; used the
// seconds its tasks run, measured on its effective calendar. False on a bad calendar.
bool ComputeResourceDailyHours(const ProgramState& s, ResourceRecord& record);

// The seconds from `from` to `to` (the first one counted) lying in segments of a level
// above 0, searching the breakpoints from `startIndex`; 0 when to < from or the
// calendar ends before `from`.
std::int64_t CalendarDayWorkingTime(const ProgramState& s, int calendar, std::int64_t from, std::int64_t to,
                                    int startIndex = 1);

// A resource group's daily figures: the sums over its member resources of their
// DailyUsedHours and DailyAvailHours (1 .. DayCount). False for a bad group or when a
// member's arrays were not computed.
bool SumGroupDailyHours(const ProgramState& s, int group, std::vector<double>& used,
                        std::vector<double>& avail);
