#pragma once
// What the engine's runs leave for the rest of the program: the resources' availability
// at run start, the daily production table, the snapshots the Gantt edits keep and the
// production interval. The engine's own working memory of a run stays behind its door:
// the state only holds it, through an opaque pointer.
// Every time is seconds after ScheduleStart.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "common/Truth.h"
#include "common/state/ProductionPlan.h"

#include <cstdint>
#include <memory>
#include <vector>

// The engine's working memory of a run (src/engine/RunScratch.h); only the engine knows
// its layout, creates it and deletes it.
struct RunScratch;
using RunScratchHolder = std::unique_ptr<RunScratch, void (*)(RunScratch*)>;

struct EngineState
{
    Truth DragUndoAvailable = TruthFalse;

    // Each resource's AvailTime at run start (read by the resource chart).
    std::vector<std::int64_t> ResourceAvailTimes{0};

    // Record mode: one row per operation, resource and day on which units finished (the
    // columns of ProductionPlanColumn); read as a GridTable.
    ProductionPlan ProductionPlanTable;

    // What an edit on the Gantt chart changes, as it was before the latest edit, so that
    // "Undo Drag" can schedule as before. By job (0 .. JobCount), in whole seconds: the
    // inductions in force (also at run set-up), and those the schedule before the edit
    // was made with; each job's completion date before the edit.
    std::vector<std::int64_t> SavedInductionTimes{0};
    std::vector<std::int64_t> PreviousInductionTimes{0};
    std::vector<DateSerial> LastCompletionDates{0.0};
    // The job sequence before the latest edit (empty until the first edit of a run).
    std::vector<int> PreviousJobSequence;
    // The operation whose earliest start the latest edit changed, and that ESTime
    // before; Job 0 when the latest edit was a job drag.
    struct EditedEarliestStart
    {
        int Job = 0;
        int Op = 0;
        std::int64_t ESTime = 0;
    };
    EditedEarliestStart PreviousESTime;
    // The average work in process of the schedule before the latest edit; until the
    // first edit of a run, that of the run before (PrevAvePieceInv).
    float LastAvePieceInv = 0.0f;

    // frmJobsChart.JobIndex_in_Search: the job the Gantt chart's search stands on.
    int JobIndex_in_Search = -1;

    // Production leveling: the production interval found (hours per cycle).
    float ProdInterval = 0.0f;

    // Created by the engine on first use and kept, with its lists' capacity, from run to
    // run (mutable: creating it changes nothing a reader of the state can see).
    mutable RunScratchHolder EngineScratch{nullptr, nullptr};
};
