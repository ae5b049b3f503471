#pragma once
// Sentinel times of a run, in seconds after ScheduleStart.
#include <cstdint>

// Induction of a job held for linked predecessors; start of a job with no timed
// operation; starting value of the smallest-busy-until and earliest-finish searches.
inline constexpr std::int64_t NeverTime = 2001999999;
// Busy-until of a resource on the never-available calendar at run start.
inline constexpr std::int64_t NeverAvailableBusyUntil = 1999999999;
// Starting value of the dispatch rule's search for the earliest release.
inline constexpr std::int64_t ReleaseSearchStart = 999999999;
// Completion of a job with no timed operation.
inline constexpr double NoCompletionTime = -10000.0;
