#pragma once
// The engine's run state: the flags that decide how a run is made, the per-unit and
// candidate lists of the job and operation being scheduled, the activity rows of a
// recorded run, the daily production table and the snapshots the Gantt edits keep.
// Every time is seconds after ScheduleStart; a task of D working seconds from S on a
// working stretch occupies S .. S + D - 1, and what follows may begin at its finish + 1.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "common/Truth.h"
#include "common/state/ProductionPlan.h"

#include <cstdint>
#include <vector>

// Sentinel times.
// Induction of a job held for linked predecessors; start of a job with no timed
// operation; starting value of the smallest-busy-until and earliest-finish searches.
inline constexpr std::int64_t NeverTime = 2001999999;
// Busy-until of a resource on the never-available calendar at run start.
inline constexpr std::int64_t NeverAvailableBusyUntil = 1999999999;
// Starting value of the dispatch rule's search for the earliest release.
inline constexpr std::int64_t ReleaseSearchStart = 999999999;
// Completion of a job with no timed operation.
inline constexpr double NoCompletionTime = -10000.0;
// Rows ActivityGrid is sized for in a recorded run (rows 0 .. 10000).
inline constexpr int ActivityGridRows = 10001;

// One placed piece (a unit or a transfer batch) of the operation being placed.
struct ActivityRow
{
    int Job = 0;
    int Op = 0;
    int Resource = 0;
    int Units = 0;
    std::int64_t Finish = 0; // last working second of the piece
    int Day = 0;             // index of DayEnds holding Finish
};

struct EngineState
{
    // Run flags (-1 / 0).
    Truth RecordMode = TruthFalse;         // the run fills the activity rows and the daily table
    Truth FinalRunInProgress = TruthFalse; // setups are re-timed late, in front of processing
    Truth UseDispatchRule = TruthFalse;    // jobs go by the dispatch rule, not JobSequence
    Truth DragUndoAvailable = TruthFalse;

    // The first second of a run (always 1).
    std::int64_t RunStartTime = 1;

    // Unit lists 0 .. largest QtyUnits; element 0 holds the unit count of the job being
    // scheduled. Ready: when unit u may start the current operation. Finish: its last
    // working second there + 1. Start: when it started the job's first operation.
    std::vector<std::int64_t> UnitReadyTimes{0};
    std::vector<std::int64_t> UnitFinishTimes{0};
    std::vector<std::int64_t> UnitStartTimes{0};

    // Element 0 the count, 1.. indices into ResourceRecords: the eligible resources of
    // the operation being scheduled. CandidateBlocked (by position) marks candidates
    // whose calendar has no working time for the work at hand.
    std::vector<int> CandidateResources{0};
    std::vector<std::uint8_t> CandidateBlocked{0};

    // Each resource's AvailTime at run start (read by the resource chart).
    std::vector<std::int64_t> ResourceAvailTimes{0};

    // The pieces of the operation being placed in a recorded run, rows 0 ..
    // ActivityRowCount; reserved for ActivityGridRows rows and grown beyond when needed.
    std::vector<ActivityRow> ActivityGrid;
    int ActivityRowCount = -1;

    // Record mode: one row per operation, resource and day on which units finished (the
    // columns of ProductionPlanColumn); read as a GridTable.
    ProductionPlan ProductionPlanTable;

    // Snapshots by job (0 .. JobCount): induction in whole seconds at run set-up and at
    // every Gantt snapshot, the ones before the latest snapshot, and each job's
    // completion date before the latest Gantt edit.
    std::vector<std::int64_t> SavedInductionTimes{0};
    std::vector<std::int64_t> PreviousInductionTimes{0};
    std::vector<DateSerial> LastCompletionDates{0.0};

    // frmJobsChart.JobIndex_in_Search: the job the Gantt chart's search stands on.
    int JobIndex_in_Search = -1;

    // The job and operation at which the last run stopped because no eligible resource
    // had working time left for it (0 when the run did not stop there).
    int FailedJob = 0;
    int FailedOperation = 0;

    // Production leveling: the number of cycles the base jobs are repeated for, and the
    // production interval found (hours per cycle).
    int CycleCount = 1;
    float ProdInterval = 0.0f;

    // Working lists of the placements, kept between operations for their capacity.
    std::vector<double> PlacementRunTotals;
    std::vector<std::int64_t> PlacementFirstStarts;
    std::vector<std::int64_t> PlacementFinishes;
};
