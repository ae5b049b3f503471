#pragma once
// The scheduling model: job, operation, resource, group and calendar records, with the
// established numbering (arrays from 1 sized n+1; element 0 as documented per array).
#include "common/GridTable.h"
#include "common/Truth.h"
#include "common/records/CalendarRecords.h"
#include "common/records/CollectionRecords.h"
#include "common/records/JobRecords.h"
#include "common/records/ResourceRecords.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <vector>

struct ModelState
{
    // Jobs 1 .. JobCount; element 0 carries nothing.
    std::vector<JobRecord> JobRecords{JobRecord{}};
    int JobCount = 0;
    int BaseJobCount = 0;
    std::int64_t TotalOpCount = 0;
    // Work-centre machines read by the reports (same record as a resource).
    std::vector<ResourceRecord> MachineRecords{ResourceRecord{}};
    int MachineCount = 0;
    // Names of the task types an operation's OpList entries point to; every Schedule
    // command leaves only the empty entry 0.
    QStringList TaskTypes{QString()};

    // Job orders, element 0 = JobCount, 1.. = job indices: the record order set before
    // each run, the order the engine takes the jobs in, the order the views list them,
    // and the jobs by ascending due time.
    std::vector<int> BaseJobOrder{0};
    std::vector<int> JobSequence{0};
    std::vector<int> JobDisplayOrder{0};
    std::vector<int> JobsByDueDate{0};

    // Whether `job` names one of the jobs 1 .. JobCount that has a record.
    bool validJob(int job) const
    {
        return job >= 1 && job <= JobCount && job < static_cast<int>(JobRecords.size());
    }
    // The positions of JobSequence a run follows: JobCount, fewer when the sequence or
    // the records fall short.
    int sequenceLength() const
    {
        return std::min(
            {JobCount, static_cast<int>(JobSequence.size()) - 1, static_cast<int>(JobRecords.size()) - 1});
    }
    // Rows 0 .. JobCount-1: column 0 job index, 1 its JobID, 2 empty; sorted by JobID.
    GridTable JobIdLocateTable;

    // Resources 1 .. ResourceCount in ResourceTable row order; 0 after a failed build.
    std::vector<ResourceRecord> ResourceRecords{ResourceRecord{}};
    int ResourceCount = 0;
    int ResourceRowCount = 0;
    std::vector<GroupRecord> GroupRecords{GroupRecord{}};
    int GroupCount = 0;

    // Weekly calendars 1 .. N (N = WeeklyCalendarCount), by ascending Cal_Num.
    std::vector<WeeklyCalendarRecord> WeeklyCalendars{WeeklyCalendarRecord{}};
    int WeeklyCalendarCount = 0;
    // A copy of the weekly calendars that the calendar designer's Restore reads (element
    // 0 unused); nothing fills it, so it holds no calendar.
    std::vector<WeeklyCalendarRecord> SavedWeeklyCalendars{WeeklyCalendarRecord{}};
    // Source of the Calendar table's shift rows, installed by the input database.
    CalendarRowReader CalendarRows;
    // 0 always available, 1..N expanded weekly calendars, N+1 never available,
    // N+2 .. LastExpandedCalendar clones for worker exception patterns.
    std::vector<ExpandedCalendarRecord> ExpandedCalendars{constantCalendar(1.0f), constantCalendar(0.0f)};
    int NeverAvailableCalendar = 1;
    int LastExpandedCalendar = 1;

    // Day boundaries in seconds after ScheduleStart, elements 0 .. DayEndCount.
    std::vector<std::int64_t> DayEnds{0};
    // Seconds from ScheduleStart to the next midnight (0 when it is a midnight), and to
    // the start of the weekend (Saturday 00:00) of the start's week; negative when the
    // start lies in the weekend already.
    std::int64_t FirstMidnight = 0;
    std::int64_t FirstWeekendStart = 0;

    // Calendar-exception patterns: element 0 the shop-wide pattern, 1 ..
    // ExceptionPatternCount the worker patterns.
    std::vector<ExceptionPatternRecord> ExceptionPatterns{
        ExceptionPatternRecord{QStringLiteral("Pattern 0")}};
    int ExceptionPatternCount = 0;

    // Part-number collections (element 0 unused) and their due-date windows.
    std::vector<PartCollectionRecord> PartCollections{PartCollectionRecord{}};
    std::vector<PartCollectionRecord> SplitPartCollections{PartCollectionRecord{}};
    std::vector<int> CollectionsByDueTime{0};      // [0] = count
    std::vector<int> SplitCollectionsByDueTime{0}; // [0] = count
    // [0] = count; 1.. = resources that can perform a collection's campaign operation,
    // fewest collections served first, then by resource index.
    std::vector<int> SetupResourceList{0};

    // One sequence-dependent setup matrix per setup task; element 0 a placeholder.
    std::vector<SetupMatrixRecord> SetupMatrices{SetupMatrixRecord{}};
    Truth SetupMatricesReady = TruthFalse;
};
