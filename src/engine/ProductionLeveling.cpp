/*
 * Levels jobs that carry a demand rate by scheduling them repeatedly and raising each job's
 * QtyUnits until the produced units cover the demand accrued over the resulting makespan.
 * RunSchedulingWithLeveling does this over copies of the base jobs, one set per production cycle,
 * and then derives ProdInterval. ScheduleWithProductionLeveling drives RunProductionLeveling,
 * which levels without copies. When a job's demand is too large, ScheduleWithProductionLeveling
 * enlarges that job's unit size and tries again. Copies are appended to JobRecords by
 * repeatBaseJobs and hidden again by keepBaseJobs, which every path calls before it returns or
 * makes its final run.
 */
#include "engine/ProductionLeveling.h"

#include "common/JobOrders.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/ActivityScheduler.h"
#include "engine/RunControl.h"
#include "engine/RunFlagsReset.h"
#include "engine/RunScratch.h"
#include "measures/RunTiming.h"
#include "measures/ScheduleMeasures.h"
#include "model/JobBuild.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

namespace {

// Upper bound of the clamp in CycleCountFromText.
constexpr int MaxCycles = 60;
// The cycles' makespan may not pass this many hours.
constexpr double MaxMakespanHours = 10000.0;
// Demand over the interval above which a job's unit size must grow.
constexpr double MaxDemandUnits = 10000.0;
// Repeats of the base jobs while the interval is searched.
constexpr int IntervalRepeats = 20;
// The unit lists grow with the quantities: a job is held below this many units, and
// the iteration below this many rounds, so that a demand that cannot be met is
// reported instead of exhausting memory.
constexpr double MaxLeveledUnits = 1000000.0;
constexpr int MaxLevelingRounds = 1000;
// Above this unit size a job's demand is given up.
constexpr float MaxUnitSize = 49.0f;

// Shown whenever a scheduling run inside leveling fails.
const QString RunFailedText = QStringLiteral("Error probably in finding optimal production interval");

// Base jobs 1 .. n followed by `repeats` - 1 copies of them; every job is scheduled.
void repeatBaseJobs(ProgramState& state, int n, int repeats)
{
    // Entry 0 stays unused. For example, n = 3 and repeats = 4 give 13 entries, and copy k + c*n
    // of job k lands at 4 .. 12.
    state.JobRecords.resize(static_cast<std::size_t>(n) * repeats + 1);
    for (int c = 1; c < repeats; ++c)
        for (int k = 1; k <= n; ++k)
            state.JobRecords[k + c * n] = state.JobRecords[k];
    // Both counts cover the copies, so every copy is scheduled in the following runs.
    state.BaseJobCount = n * repeats;
    state.JobCount = n * repeats;
    SetIdentityJobOrders(state);
    CountOperations(state);
}

// Back to the base jobs 1 .. n; the copies stay in JobRecords but are not scheduled.
void keepBaseJobs(ProgramState& state, int n)
{
    // JobRecords is not shrunk, so the copies keep their last quantities until repeatBaseJobs
    // overwrites them.
    state.BaseJobCount = n;
    state.JobCount = n;
    SetIdentityJobOrders(state);
}

void copyQuantitiesToRepeats(ProgramState& state, int n)
{
    // Maps each copy to its base job: with n = 3, job 5 takes job 2's quantity.
    for (int j = n + 1; j <= state.JobCount; ++j)
        state.JobRecords[j].QtyUnits = state.JobRecords[(j - 1) % n + 1].QtyUnits;
}

int baseJobCount(const ProgramState& state)
{
    // Entry 0 of JobRecords is unused, hence size - 1. A BaseJobCount outside 1 .. available is
    // ignored and every available job counts as a base job.
    const int available = std::min(state.JobCount, static_cast<int>(state.JobRecords.size()) - 1);
    return state.BaseJobCount >= 1 && state.BaseJobCount <= available ? state.BaseJobCount : available;
}

double unitSize(const JobRecord& job)
{
    // A zero or negative unit size counts as 1.
    return job.UnitSize > 0.0f ? static_cast<double>(job.UnitSize) : 1.0;
}

double makespanHours(const ProgramState& state)
{
    // Makespan is divided by 3600 to give hours.
    return static_cast<double>(state.Makespan) / 3600.0;
}

void showResult(ProgramState& state, const QElapsedTimer& clock)
{
    ShowRunTiming(state, clock);
    state.windows().show(Window::frmSimOutput);
}

// Covered: no job needed more units; Raised: some did and another run is needed; TooLarge:
// leveling stops.
enum class Round { Covered, Raised, TooLarge };

// Raises each base job's units per cycle to cover its demand over the cycles'
// makespan divided by the number of cycles.
Round raiseQuantities(ProgramState& state, int n, double hours)
{
    RunScratch& scratch = Scratch(state);
    bool raised = false;
    for (int k = 1; k <= n; ++k) {
        JobRecord& job = state.JobRecords[k];
        // Example: 120 hours, DemandRate 2.5 and 4 cycles need 75 units. A job at 70 units goes to
        // floor(75) + 1 = 76. TooLarge returns at once, and jobs raised earlier in the loop keep
        // their new quantities.
        const double need = hours * job.DemandRate / scratch.CycleCount;
        if (need - job.QtyUnits > 0.0) {
            const double units = std::floor(need) + 1.0;
            if (units > MaxLeveledUnits)
                return Round::TooLarge;
            job.QtyUnits = static_cast<std::int32_t>(units);
            raised = true;
        }
    }
    return raised ? Round::Raised : Round::Covered;
}

} // namespace

int CycleCountFromText(const QString& text)
{
    // Rounded half to even, then kept within 1 .. MaxCycles. For example, 3.5 gives 4, 0 gives 1
    // and 75 gives 60.
    const double cycles = roundHalfEven(leadingNumber(text));
    return static_cast<int>(std::clamp(cycles, 1.0, static_cast<double>(MaxCycles)));
}

bool RunSchedulingWithLeveling(ProgramState& state, int cycles)
{
    RunScratch& scratch = Scratch(state);
    RunFlagsReset resetFlags(state);
    scratch.CycleCount = cycles;
    if (!InitJobInfo(state)) {
        state.dialogs().messageBox(QStringLiteral("Error in initialization of job information"));
        return false;
    }
    BusyScope busy(state.dialogs());
    const int n = baseJobCount(state);
    for (int k = 1; k <= n; ++k) {
        // Every base job starts from one unit per cycle and is raised from there by
        // raiseQuantities.
        state.JobRecords[k].ReleaseTime = 1;
        state.JobRecords[k].QtyUnits = 1;
    }
    scratch.UseDispatchRule = TruthFalse;
    // Sized for every resource plus position 0.
    scratch.CandidateResources.assign(static_cast<std::size_t>(std::max(state.ResourceCount, 0)) + 1, 0);
    scratch.FinalRunInProgress = TruthFalse;
    // One copy of the base jobs per cycle.
    repeatBaseJobs(state, n, scratch.CycleCount);

    for (int round = 1;; ++round) {
        if (!RunActivityScheduling(state)) {
            keepBaseJobs(state, n);
            state.dialogs().messageBox(RunFailedText);
            return false;
        }
        const double hours = makespanHours(state);
        // The round limit and the makespan limit both end the search as TooLarge.
        const Round result = hours > MaxMakespanHours || round > MaxLevelingRounds
                                 ? Round::TooLarge
                                 : raiseQuantities(state, n, hours);
        if (result == Round::TooLarge) {
            keepBaseJobs(state, n);
            state.dialogs().messageBox(QStringLiteral("Unable to find the interval"));
            return false;
        }
        // Covered only after a run in which no job had to be raised, so the last makespan is the
        // one the quantities were checked against.
        if (result == Round::Covered)
            break;
        // Raised quantities go to the copies before the next run; otherwise the copies would keep
        // their old quantities.
        copyQuantitiesToRepeats(state, n);
    }

    // Hours per cycle: a makespan of 432000 seconds over 4 cycles gives 30.
    state.ProdInterval =
        static_cast<float>(static_cast<double>(state.Makespan) / (scratch.CycleCount * 3600.0));
    // The final run covers only the base jobs, with the leveled quantities.
    scratch.FinalRunInProgress = TruthTrue;
    keepBaseJobs(state, n);
    if (!RunActivityScheduling(state)) {
        state.dialogs().messageBox(RunFailedText);
        return false;
    }
    scratch.FinalRunInProgress = TruthFalse;
    return true;
}

int RunProductionLeveling(ProgramState& state)
{
    RunScratch& scratch = Scratch(state);
    RunFlagsReset resetFlags(state);
    if (!InitJobInfo(state)) {
        state.dialogs().messageBox(QStringLiteral("Error in initialization of job information"));
        return 0;
    }
    BusyScope busy(state.dialogs());
    QElapsedTimer clock;
    clock.start();
    scratch.UseDispatchRule = TruthFalse;
    scratch.FinalRunInProgress = TruthFalse;
    scratch.CandidateResources.assign(static_cast<std::size_t>(std::max(state.ResourceCount, 0)) + 1, 0);
    // Unlike RunSchedulingWithLeveling, BaseJobCount is not consulted here.
    const int n = std::min(state.JobCount, static_cast<int>(state.JobRecords.size()) - 1);
    const double fixedQty = state.AddFixedQtyToDemand;
    for (int j = 1; j <= n; ++j) {
        JobRecord& job = state.JobRecords[j];
        job.ReleaseTime = 1;
        // Example: Qty 40, unit size 2 and AddFixedQtyToDemand 1.5 give 40 / 2 * 1.5 + 1 = 31
        // units. Jobs without a demand rate keep Qty.
        const double units = job.DemandRate != 0.0f ? job.Qty / unitSize(job) * fixedQty + 1.0 : job.Qty;
        job.QtyUnits = static_cast<std::int32_t>(std::clamp(roundHalfEven(units), 0.0, MaxLeveledUnits));
    }

    double previousHours = 0.0;
    for (int round = 1; round <= MaxLevelingRounds; ++round) {
        if (!RunActivityScheduling(state)) {
            state.dialogs().messageBox(RunFailedText);
            return 0;
        }
        const double hours = makespanHours(state);
        // Converged when the makespan grew by less than 0.01 hours (36 seconds) since the previous
        // round. In round 1 the previous value is 0.
        if (hours - previousHours < 0.01) {
            scratch.FinalRunInProgress = TruthTrue;
            if (!RunActivityScheduling(state)) {
                state.dialogs().messageBox(RunFailedText);
                return 0;
            }
            if (!FindProductionInterval(state))
                return 0;
            showResult(state, clock);
            return -1;
        }
        // Leaving the loop here ends in the failure message below.
        if (hours > MaxMakespanHours)
            break;
        bool short_ = false;
        for (int j = 1; j <= n; ++j) {
            const JobRecord& job = state.JobRecords[j];
            // Units needed so far: the fixed quantity plus the demand over the makespan, in units
            // of the job's unit size.
            const double need = (fixedQty * job.Qty + hours * job.DemandRate) / unitSize(job);
            short_ = short_ || (job.DemandRate != 0.0f && need > job.QtyUnits);
        }
        // Every demand is already covered, so the result is shown without FindProductionInterval.
        if (!short_) {
            showResult(state, clock);
            return -1;
        }
        for (int j = 1; j <= n; ++j) {
            JobRecord& job = state.JobRecords[j];
            if (job.DemandRate == 0.0f) {
                // Jobs without a demand rate go back to their Qty each round.
                job.QtyUnits =
                    static_cast<std::int32_t>(std::clamp(roundHalfEven(job.Qty), 0.0, MaxLeveledUnits));
                continue;
            }
            // Returning j lets the caller enlarge that job's unit size. Jobs before j already
            // carry this round's quantities.
            if (hours * job.DemandRate / unitSize(job) > MaxDemandUnits)
                return j;
            const double need = (fixedQty * job.Qty + hours * job.DemandRate) / unitSize(job);
            // At least one unit; otherwise one more than the whole units needed, as in
            // raiseQuantities.
            const double units = need < 1.0 ? 1.0 : std::floor(need) + 1.0;
            if (units > MaxLeveledUnits)
                return j;
            job.QtyUnits = static_cast<std::int32_t>(units);
        }
        previousHours = hours;
    }
    state.dialogs().messageBox(QStringLiteral("Failed to do production leveling"));
    return 0;
}

bool FindProductionInterval(ProgramState& state)
{
    RunFlagsReset resetFlags(state);
    const int n = std::min(state.JobCount, static_cast<int>(state.JobRecords.size()) - 1);
    // The quantities are saved so they can be restored after the probes.
    std::vector<std::int32_t> quantities(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= n; ++k)
        quantities[k] = state.JobRecords[k].QtyUnits;
    repeatBaseJobs(state, n, IntervalRepeats);
    // Bisection of a scale in 0 .. 1 until the bracket is narrower than 0.1. The widths go 1, 0.5,
    // 0.25, 0.125, so there are four probing runs.
    double lo = 0.0, hi = 1.0;
    while (hi - lo >= 0.1) {
        const double scale = (lo + hi) / 2.0;
        for (int j = 1; j <= state.JobCount; ++j)
            state.JobRecords[j].QtyUnits =
                static_cast<std::int32_t>(std::max(1.0, roundHalfEven(quantities[(j - 1) % n + 1] * scale)));
        if (!RunActivityScheduling(state)) {
            keepBaseJobs(state, n);
            state.dialogs().messageBox(RunFailedText);
            return false;
        }
        // Too small when some base job's demand over the makespan passes what the
        // repeats produce.
        const double hours = makespanHours(state);
        bool tooSmall = false;
        for (int k = 1; k <= n && !tooSmall; ++k) {
            const JobRecord& job = state.JobRecords[k];
            tooSmall = hours * job.DemandRate / unitSize(job) > IntervalRepeats * job.QtyUnits;
        }
        (tooSmall ? lo : hi) = scale;
    }
    // The saved quantities are restored on the base jobs for the closing run.
    keepBaseJobs(state, n);
    for (int k = 1; k <= n; ++k)
        state.JobRecords[k].QtyUnits = quantities[k];
    if (!RunActivityScheduling(state)) {
        state.dialogs().messageBox(RunFailedText);
        return false;
    }
    state.windows().show(Window::frmSimOutput);
    return true;
}

bool ScheduleWithProductionLeveling(ProgramState& state)
{
    // The run windows are closed before any new run.
    for (Window window : RunWindows)
        state.windows().unload(window);
    SetIdentityJobOrders(state);
    state.ProductionLevelingOn = TruthFalse;
    const int n = std::min(state.JobCount, static_cast<int>(state.JobRecords.size()) - 1);
    bool anyDemand = false;
    for (int j = 1; j <= n; ++j) {
        const JobRecord& job = state.JobRecords[j];
        // A negative demand rejects the whole schedule; zero is allowed and means no leveling for
        // that job.
        if (job.DemandRate < 0.0f) {
            state.dialogs().messageBox(QStringLiteral("Error: Demand for job ") + job.JobID +
                                       QStringLiteral(" is improper."));
            return false;
        }
        anyDemand = anyDemand || job.DemandRate > 0.0f;
    }
    // Without any positive demand, ordinary scheduling is used and leveling stays off.
    if (!anyDemand) {
        const bool scheduled = RunScheduling(state);
        if (scheduled)
            state.ScheduleAvailable = TruthTrue;
        return scheduled;
    }
    state.ProductionLevelingOn = TruthTrue;
    for (;;) {
        const int result = RunProductionLeveling(state);
        if (result == -1) {
            state.ScheduleAvailable = TruthTrue;
            return true;
        }
        // 0, or any job number outside 1 .. JobCount, ends the loop with no schedule.
        if (result < 1 || result > state.JobCount)
            break;
        // The job's demand is too large for its units: bigger units, with the cycle
        // and batch sizes in proportion.
        JobRecord& job = state.JobRecords[result];
        // Unit sizes above MaxUnitSize, or not positive, cannot be enlarged, so the demand is
        // given up.
        if (job.UnitSize > MaxUnitSize || job.UnitSize <= 0.0f)
            break;
        // Unit size grows by one and each operation scales by u / (u - 1). For example, unit size
        // 2 becomes 3 with factor 1.5, turning CycleTime 40 into 60 and BatchSize 10 into 15; both
        // are kept at least 1.
        const double u = job.UnitSize + 1.0;
        job.UnitSize = static_cast<float>(u);
        const double factor = u / (u - 1.0);
        for (int k = 1; k <= job.opUpper(); ++k) {
            OperationRecord& op = job.Ops[k];
            op.CycleTime =
                std::max<std::int64_t>(1, static_cast<std::int64_t>(roundHalfEven(op.CycleTime * factor)));
            op.BatchSize =
                std::max<std::int32_t>(1, static_cast<std::int32_t>(roundHalfEven(op.BatchSize * factor)));
        }
    }
    state.ScheduleAvailable = TruthFalse;
    return false;
}
