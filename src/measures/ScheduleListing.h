#pragma once
// The listing of the schedule output window: which work orders a time window lists,
// how a schedule time reads in the result tables, and the refill of both result
// tables (DetailScheduleTable and JobSummaryTable) for one window.
#include "common/DateTime.h"

#include <QString>
#include <cstdint>

struct ProgramState;
struct JobRecord;

// A time window in whole seconds after ScheduleStart, every bound inclusive: a work
// order is listed when its start lies in [StartMin, StartMax] and its completion in
// [FinishMin, FinishMax].
struct ListingWindow
{
    std::int64_t StartMin = 0;
    std::int64_t StartMax = 0;
    std::int64_t FinishMin = 0;
    std::int64_t FinishMax = 0;
};

// The window for four date-times (start from, start to, finish from, finish to), each
// taken to the nearest whole second after ScheduleStart.
ListingWindow MakeListingWindow(const ProgramState& s, DateSerial startFrom, DateSerial startTo,
                                DateSerial finishFrom, DateSerial finishTo);
// The whole schedule, ScheduleStart to ScheduleStart + Makespan.
ListingWindow WholeScheduleWindow(const ProgramState& s);
bool IsListed(const JobRecord& job, const ListingWindow& window);

// A schedule time (seconds after ScheduleStart) as the result tables show it: the
// date-time in DateTimeFormat, then directly the three-letter weekday
// (" 03/04/24 08:00 AM Mon").
QString ScheduleTimeText(const ProgramState& s, double seconds);

// What one refill listed.
struct ListingTotals
{
    int ListedJobs = 0;
    int LateJobs = 0;     // listed work orders completed at or after their due time
    float Revenue = 0.0f; // total revenue of the listed work orders
};

// Rebuilds every operation's ResourcesUsed, refills both result tables for the window
// and recomputes the average work in process. On a bad record it reports
// "Error in output generation" and returns false; the rows written until then stay.
bool FillScheduleTables(ProgramState& s, const ListingWindow& window, ListingTotals& totals);

// The whole schedule listed as the schedule output window lists it when it opens, without
// the window: both result tables made anew and filled (every operation's ResourcesUsed
// with them), the utilisation table in resource order for the window's hours boxes (the
// schedule's start and end to the minute they show), the machine list in resource order,
// the average work in process and the day count. A command that changes the schedule
// while that window is closed lists it so, so that no writer or window reads a table left
// behind by the schedule before. The listing's totals go to totals when asked. False,
// after "Error in output generation", when the listing failed.
bool ListWholeSchedule(ProgramState& s, ListingTotals* totals = nullptr);
