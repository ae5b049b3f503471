#pragma once
// Work orders from the plan by quantity: every selected plan row whose routing template
// is known becomes one work order per replicate in the Data Input window's tables, with
// the template's operations. The new tables are built aside and take the place of the
// old ones only when the whole generation succeeded, so a failure leaves the work
// orders as they were.
#include "common/DateTime.h"
#include "common/WindowRequests.h"

#include <QString>
#include <array>
#include <optional>

struct ProgramState;

// Largest replicate count; a larger one is cut to it.
inline constexpr int MaxPlanReplicates = 1000;

// Closed after a generation, in this order: the plan window, then the windows drawn
// from the schedule the new work orders replace.
inline constexpr std::array<Window, 6> PlanGenerationClosedWindows{
    Window::frmPlanByQty,    Window::frmSimOutput,   Window::frmJobsChart,
    Window::frmMachineChart, Window::frmResSchedule, Window::frmResUtilization};

struct PlanGenerationInput
{
    QString replicateText; // "Replicates"
    bool replace = true;   // "Replace" the work orders, else "Add" to them
    QString startText;     // the Data Input window's start time
    DateSerial now = 0.0;  // the work orders' start date when the start text is no date
};

struct PlanGenerationResult
{
    bool generated = false;
    // The replicate count taken from its text; nullopt when the text held a number
    // beyond the Integer range.
    std::optional<int> replicates;
};

// The replicate count of a text: its leading number (0 when none) rounded half to even;
// below 0 it becomes 1, above MaxPlanReplicates MaxPlanReplicates. nullopt beyond the
// range of an Integer.
std::optional<int> PlanReplicateCount(const QString& text);

// Keeps the last run for the comparison with the new plan: PrevPlanCompletionTable gets
// one row per job (number, Work Order ID, completion date and its text) when the last
// job of the sequence has completed, and prevAvePieceCnt the run's AvePieceInv. With
// no jobs the table is left without rows and prevAvePieceCnt as it was.
void KeepPreviousPlanRun(ProgramState& s);

// Generates the work orders: "Replace" makes the plan's orders the only ones, "Add"
// appends them and resets every existing order's start date. Work orders go in
// replicate order, within a replicate by ascending plan Priority, with Priorities
// numbered after the existing orders; with more than one replicate every ID gets
// "_" and the replicate number. Rows that are not selected or whose template is unknown
// make nothing. On failure shows "Error in generating jobs" and changes no table.
PlanGenerationResult FillXarrayJobDetails(ProgramState& s, const PlanGenerationInput& in);

// The Generate command without its window: keeps the last run, generates and, after a
// generation, clears JobInfoReady and ScheduleAvailable and closes the windows of
// PlanGenerationClosedWindows in their order.
PlanGenerationResult GenerateWorkOrdersFromPlan(ProgramState& s, const PlanGenerationInput& in);
