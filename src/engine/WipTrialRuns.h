#pragma once
// The trial runs of work-in-process reduction method 1, without placing again what
// cannot have changed since the last run.
//
// What a trial needs of a run: every job's record (its completion above all) and the
// order the jobs were taken in. Placing a job reads, of each resource its operations may
// use, only whether it has tasks, its busy-until time, its calendar pointer and its last
// task's job and finish (for a changeover, and to take back a setup the job did not
// use); of the run nothing else but the job's own induction and fixed data (the engine
// only ever appends to a task list). It writes those resources and its own record. The
// dispatch rule reads the jobs' fixed release and penalty and the busy-until times. So:
//
// - The run repeats the last one up to the first job whose induction changed: it starts
//   there, from the resources' recorded state at that step.
// - A job whose induction is that of its last placement and whose resources read as
//   then is placed as then (its record still holds the placement); only its resources
//   are moved to the states it left them in. Other jobs go through ScheduleJob.
// - Once every changed job is placed, the jobs placed so far are the last run's first
//   ones and every resource reads as in the last run at the same step, the rest of the
//   last run follows exactly as it was: the run ends there, and the jobs after keep their
//   last completions and places in JobSequence.
// - Resources that only their index tells apart may have swapped places: when every
//   resource reads as in the last run once such resources are swapped, the last run's
//   placements follow, swapped, as long as no choice among resources that the list
//   order settled would settle otherwise once swapped (a scan notes every tie it meets).
//   When none of the rest would, the run ends there as above, and what the last run
//   recorded of the rest is swapped when this run is kept.
//
// The job records, JobSequence and the failures are those of RunActivityScheduling for
// the same inductions; the task lists hold only what the placements read, and the
// schedule measures are left to the final run.
//
// A probe of method 1 asks only whether some job completes later than a limit. Only a
// probe that keeps every limit becomes the run the next one repeats; the placements of
// one that does not are taken back before the next run, so that the next probe of the
// same job starts again from the latest run that kept them. Such a probe may also end
// at the first job that completes later, when the rest of the run provably can neither
// fail (every operation has a resource whose calendar stays open past the latest time
// the rest could reach) nor take the jobs in another order (the dispatch rule would take
// each of them where JobSequence has it, since their resources can only get busier).
#include "common/records/CalendarRecords.h"

#include <cstdint>
#include <vector>

struct ProgramState;
struct OperationRecord;
struct ResourceRecord;

class WipTrialRuns
{
public:
    explicit WipTrialRuns(ProgramState& state);

    // One unrecorded run from the jobs' present inductions. True when every job was
    // placed; false as RunActivityScheduling fails (ScheduleAvailable stays false).
    bool run();

    // One unrecorded run that answers whether every job completes no later than its
    // limit (by job, whole seconds): `keeps`. With mayStopLater the run may end at the
    // first job that completes later, but not before the first placedThrough steps are
    // placed; the records of the jobs taken after the end are then left as they were,
    // while JobSequence is the one the whole run would leave. Otherwise the job records
    // are those of the whole run. False as RunActivityScheduling fails.
    bool probe(const std::vector<std::int64_t>& limits, bool mayStopLater, bool& keeps,
               int placedThrough = 0);

    // The last step of the last run whose job records are those of the whole run: all of
    // them, unless the run ended at the first job completing later.
    int recordsThrough() const { return stoppedLater_ ? stoppedAt_ : jobs_; }

    // Jobs placed by ScheduleJob (neither repeated nor taken over) so far.
    std::int64_t jobsScheduled() const { return scheduled_; }
    // Probes that ended at the first job completing later so far.
    std::int64_t probesStoppedLater() const { return stoppedLaterCount_; }
    // Placements taken over from the last run through a swap of interchangeable
    // resources so far, and the times such a swap was found.
    std::int64_t jobsTakenOverSwapped() const { return swappedSteps_; }
    std::int64_t swapsFound() const { return swapsFound_; }

private:
    // One resource as placements read and leave it.
    struct ResourceState
    {
        std::int32_t count = 0; // tasks; only "any" is read
        std::int64_t busyUntil = 0;
        int calSlot = 0;
        std::int32_t lastJob = 0;
        std::int64_t lastFinish = 0;
    };
    struct Change
    {
        int resource = 0;
        ResourceState after;
    };
    // One resource of a job's last placement: what it read and what it left.
    struct Effect
    {
        int resource = 0;
        ResourceState before;
        std::int32_t addedTasks = 0;
        bool changed = false; // it reads otherwise after the placement, or holds more tasks
        ResourceState after;
    };
    struct Placement
    {
        bool known = false;
        bool tieFree = false; // no choice among resources went through an ordered index
        // Each choice the list order settled: operation, n, the chosen, the n - 1 others.
        std::vector<int> tied;

        double induction = 0.0;
        double completion = 0.0;
        std::vector<Effect> effects;
    };

    // What a discarded run overwrote of a job's record, to put back.
    struct Undo
    {
        int job = 0;
        double start = 0.0;
        double processingStart = 0.0;
        double completion = 0.0;
        double wip = 0.0;
        Placement placement;
    };

    bool start();
    bool fresh();
    bool again();
    bool dispatch(int firstStep, bool mayStop);
    bool stopAfter(int step, int job, bool mayStop);
    bool stopAtLater(int step, int job);
    bool orderFixedAfter(int step);
    bool cannotFailAfter() const;
    void prepareBounds();
    std::int64_t largestSetup(const OperationRecord& op) const;
    void keepRun(int firstStep, int lastStep);
    void swapRest(int afterStep);
    void swapTies(std::vector<int>& tied) const;
    void saveForUndo(int job);
    void takeBack();
    void restoreStep(int step);
    bool place(int job);
    bool takeOver(int job);
    bool takeOverSwapped(int job);
    void findClasses();
    int calendarClass(const ResourceRecord& r, std::vector<const BreakpointList*>& calendars) const;
    static std::uint64_t hashOf(const ResourceState& st);
    bool findSwap();
    bool restSwaps(int step);
    bool tiesHoldSwapped(int job, const std::vector<int>& tied) const;
    // How the job's resources read against the last run at the step the job took there.
    enum class Reading { Same, Otherwise, Unknown };
    Reading readingAsLastRun(int job);
    bool schedule(int job);
    const std::vector<int>& resourcesOf(int job);
    static bool sameReading(const ResourceState& a, const ResourceState& b);
    ResourceState stateOf(int resource) const;
    void setState(int resource, const ResourceState& st);
    void noteChange(int resource, const ResourceState& before, const ResourceState& now);
    void compare(int resource, bool lastMoved);
    void restoreCompletions(int fromPosition, int toPosition);
    bool keepsLimits() const;

    ProgramState& s_;
    int jobs_ = 0;
    int resources_ = 0;
    bool plain_ = false; // every run a plain RunActivityScheduling
    bool ready_ = false; // the last run is recorded below
    std::int64_t scheduled_ = 0;

    // The last run.
    std::vector<int> order_;                            // JobSequence after it
    std::vector<int> position_;                         // by job: its position in order_
    std::vector<double> induction_;                     // by job
    std::vector<std::vector<Change>> log_;              // by step: resources it changed
    std::vector<std::vector<ResourceState>> snapshots_; // every SnapshotSteps steps, from step 0

    // The run in progress.
    std::vector<std::vector<Change>> runLog_;
    std::vector<std::vector<ResourceState>> runSnapshots_;
    std::vector<int> runSnapshotSteps_;
    std::vector<Change> stepChanges_;
    std::vector<ResourceState> lastRunState_; // the last run's state at the present step
    std::vector<std::uint8_t> differs_;       // by resource: reads otherwise than lastRunState_
    int differing_ = 0;
    std::vector<std::uint8_t> inductionChanged_; // by job
    bool tracking_ = false;                      // differs_ follows the run against the last one
    int nextStep_ = 0;                           // the step the next placement takes
    int changedToPlace_ = 0;
    int furthestPosition_ = 0;
    int stoppedAt_ = 0;

    // The run just made: its first and last placed steps; kept when it becomes the run
    // the next one repeats, taken back otherwise.
    int runFirstStep_ = 0;
    int runLastStep_ = 0;
    bool discardPending_ = false;
    std::vector<Undo> undo_; // the first undoCount_ hold the run's overwritten records
    int undoCount_ = 0;
    std::vector<std::int64_t> undoOpTimes_; // 4 per operation, in undo order

    // A probe's limits and its end at the first later job.
    const std::vector<std::int64_t>* limits_ = nullptr;
    bool stopLater_ = false;
    int stopLaterFrom_ = 0; // the first step a probe may end after
    bool stoppedLater_ = false;
    bool laterSeen_ = false;
    std::int64_t stoppedLaterCount_ = 0;
    int orderCheckedTo_ = 0; // positions before it were shown to be taken in turn
    // The bound on every time the rest of a run can reach: the latest of the inductions,
    // the busy-until times and the calendars' last off time, plus all the work there is.
    bool boundsKnown_ = false;
    bool boundsHold_ = false;      // every operation has a resource whose calendar ends open
    std::int64_t openFrom_ = 0;    // every calendar is open from here on
    std::int64_t calendarEnd_ = 0; // where the first calendar ends
    std::int64_t totalWork_ = 0;
    std::int64_t latestInduction_ = 0;
    std::vector<int> usedResources_; // every resource an operation may use

    // Interchangeable resources: the same calendar, availability and capacity, and listed
    // by exactly the same operations. Only their index tells them apart, so a run whose
    // resources read as the last run's up to a swap within classes goes on as the last
    // run did, swapped, for as long as every tie among resources settles as then (the
    // list order that settles a tie is not swapped with them).
    bool classesKnown_ = false;
    std::vector<int> classOf_;               // by resource; 0: told apart from every other
    std::vector<std::uint64_t> hashNow_;     // by resource: its reading now
    std::vector<std::uint64_t> hashLast_;    // and in the last run at the present step
    std::vector<std::uint64_t> classSumNow_; // by class: the sums of those
    std::vector<std::uint64_t> classSumLast_;
    int classesDiffering_ = 0; // classes whose sums differ
    int fixedDiffering_ = 0;   // resources of no class that read otherwise
    bool swapValid_ = false;   // resource swap_[r] reads as r in the last run
    int swappedAfter_ = 0;     // the run ended at this step with the rest the last run's swapped
    int swapFailsAt_ = 0;      // the first later step the present swap cannot take over
    std::vector<int> swap_;    // by resource of the last run
    std::int64_t swappedSteps_ = 0;
    std::int64_t swapsFound_ = 0;

    std::vector<ResourceState> befores_;        // a taken-over placement's resources as found
    std::vector<Placement> placements_;         // by job
    std::vector<std::vector<int>> resourcesOf_; // by job, sorted, without repeats
    std::vector<std::uint8_t> resourcesKnown_;
};
