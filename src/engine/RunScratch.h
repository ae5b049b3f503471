#pragma once
// The engine's working memory of a run: the flags that decide how the run is made, the
// per-unit and candidate lists of the job and operation being scheduled, the placement
// lists and the activity rows of a recorded run. Nothing outside the engine reads it;
// the program state only holds it, and it keeps its lists' capacity from run to run.
// Every time is seconds after ScheduleStart; a task of D working seconds from S on a
// working stretch occupies S .. S + D - 1, and what follows may begin at its finish + 1.
#include "common/ProgramState.h"
#include "common/Truth.h"
#include "engine/CandidateIndexes.h"
#include "engine/CandidateQueue.h"
#include "engine/EarliestFreeIndex.h"
#include "engine/SentinelTimes.h"

#include <cstdint>
#include <vector>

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

// One resource among the pieces of the operation being summarized.
struct SummaryResource
{
    int Resource = 0;
    int Rows = 0;
    std::int64_t LastFinish = 0;
};

struct RunScratch
{
    // Run flags (-1 / 0).
    Truth RecordMode = TruthFalse;         // the run fills the activity rows and the daily table
    Truth FinalRunInProgress = TruthFalse; // setups are re-timed late, in front of processing
    Truth UseDispatchRule = TruthFalse;    // jobs go by the dispatch rule, not JobSequence
    // Each job's work in process is summed unit by unit, as in a recorded run, also when
    // the run records nothing: a re-run after a Gantt edit is measured as the Schedule
    // run was, so that the same schedule always shows the same average.
    bool ExactJobWIP = false;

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

    // The pieces of the operation being placed in a recorded run, rows 0 ..
    // ActivityRowCount; reserved for ActivityGridRows rows and grown beyond when needed.
    std::vector<ActivityRow> ActivityGrid;
    int ActivityRowCount = -1;
    // The daily summary's working lists: the rows in resource order, the operation's
    // resources with their row counts, and by resource its place among them.
    std::vector<ActivityRow> SummaryRows;
    std::vector<SummaryResource> SummaryResources;
    std::vector<int> SummaryPlaces;
    std::vector<int> SummaryStamps;
    int SummaryStamp = 0;

    // The job and operation at which the last run stopped because no eligible resource
    // had working time left for it (0 when the run did not stop there).
    int FailedJob = 0;
    int FailedOperation = 0;

    // A choice among resources that found other candidates at its minimum lets the list
    // order decide: it adds the operation, the number of candidates at the minimum, the
    // chosen resource and the others to TiedResources. One through an ordered index,
    // which does not tell, sets ChoiceTied. The reader clears both. Only a placement that
    // asks for them (NoteTies) notes them: a plain run would only pay for them.
    bool NoteTies = false;
    bool ChoiceTied = false;
    std::vector<int> TiedResources;

    // Production leveling: the number of cycles the base jobs are repeated for.
    int CycleCount = 1;

    // Working lists of the placements, kept between operations for their capacity.
    std::vector<double> PlacementRunTotals;
    std::vector<std::int64_t> PlacementFirstStarts;
    std::vector<std::int64_t> PlacementFinishes;

    // The placement's index over many candidates, its keys by position, and the marks
    // (by resource) that find a resource listed twice.
    EarliestFreeIndex FreeIndex;
    std::vector<std::int64_t> IndexKeys;
    std::vector<int> IndexSeenStamps;
    int IndexStamp = 0;

    // The long eligible lists ordered by when their candidates are free, kept through
    // the run, and the operation placed through one of them.
    CandidateIndexes Indexes;
    CandidateQueue Queue;
};

// Gives the state its run scratch (a fresh one) and returns it.
RunScratch& CreateRunScratch(const ProgramState& state);

// The state's run scratch, created on first use.
inline RunScratch& Scratch(ProgramState& state)
{
    return state.EngineScratch ? *state.EngineScratch : CreateRunScratch(state);
}
inline const RunScratch& Scratch(const ProgramState& state)
{
    return state.EngineScratch ? *state.EngineScratch : CreateRunScratch(state);
}
