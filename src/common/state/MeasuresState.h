#pragma once
// Measures of the last run and the result tables that views, reports and exports share.
#include "common/GridTable.h"
#include "common/Truth.h"

#include <cstdint>
#include <vector>

// Columns of GroupScheduleTable: row number from 1, resource index, resource ID, job
// ID, task text, processing start and finish (seconds), resources used, due date
// text, job index, operation index, waiting time (always 0).
inline constexpr int GroupScheduleColumns = 12;
// Columns of DetailScheduleTable and JobSummaryTable (the schedule output window's
// detailed schedule and work-order summary).
inline constexpr int DetailScheduleColumns = 11;
inline constexpr int JobSummaryColumns = 18;
// Columns of ResourceScheduleTable and ResourceScheduleWorkTable (one resource's tasks).
inline constexpr int ResourceScheduleColumns = 11;

// One operation of a job: indices into JobRecords and the job's Ops.
struct ScheduledOperationRef
{
    int Job = 0;
    int Op = 0;
};

struct MeasuresState
{
    std::int64_t Makespan = 0;    // seconds; -10000000 while no job has been measured
    float TotalFlowTime = 0.0f;   // seconds (stored by the schedule export as a Single)
    float AvePieceInv = 0.0f;     // average pieces in process
    float PrevAvePieceInv = 0.0f; // AvePieceInv of the run before

    // Day buckets the schedule covers (day k ends at DayEnds(k)); 0 until computed and
    // at the start of every run.
    int DayCount = 0;

    // One row per resource (8 columns, created by the Schedule command): 0 resource
    // index, 1 row number, 2 selection flag, 3 resource ID, 4 name, 5 used hours,
    // 6 available hours, 7 utilisation percent (5 to 7 as text).
    GridTable UtilizationTable{0, 8};
    // The same columns for the work-centre machines (built from ResourceLocateTable by
    // the Schedule command).
    GridTable MachineListTable{0, 8};
    // Resource indices from the highest utilisation to the lowest, and each resource's
    // position in that order; elements 1 .. ResourceCount.
    std::vector<int> ResourceUtilOrder{0};
    std::vector<int> ResourceRankPos{0};

    // The scheduled operations of the resources marked for the group schedule, one row
    // per operation and marked resource, by resource, start and build order. Emptied at
    // the end of every run and rebuilt by the first reader.
    GridTable GroupScheduleTable{0, GroupScheduleColumns};
    // Per resource (element 0 unused): the operations the group schedule lists for it,
    // in its start order; empty for resources without rows. Built with the table, so
    // a reader calls EnsureGroupSchedule first (a run empties the table, not this list).
    std::vector<std::vector<ScheduledOperationRef>> GroupScheduleOrder;

    // The listed operations and work orders of the schedule output window, as last
    // filled; created by the window's load and kept after it closes for the reports
    // and exports.
    GridTable DetailScheduleTable{0, DetailScheduleColumns};
    GridTable JobSummaryTable{0, JobSummaryColumns};

    // One resource's tasks that start in a time window, one row per task, and the same
    // rows with each run of consecutive processing tasks merged into its first row.
    // Rebuilt for one resource and window by every BuildResourceScheduleTable.
    GridTable ResourceScheduleTable{0, ResourceScheduleColumns};
    GridTable ResourceScheduleWorkTable{0, ResourceScheduleColumns};

    // Whether the order and group schedule files carry the "Actual Hours" column:
    // computed when the export window opens, kept after it closes (-1 or 0).
    Truth HasActualHoursColumn = TruthFalse;
};
