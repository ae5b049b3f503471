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
//
// The job records, JobSequence and the failures are those of RunActivityScheduling for
// the same inductions; the task lists hold only what the placements read, and the
// schedule measures are left to the final run.
#include <cstdint>
#include <vector>

struct ProgramState;

class WipTrialRuns
{
public:
    explicit WipTrialRuns(ProgramState& state);

    // One unrecorded run from the jobs' present inductions. True when every job was
    // placed; false as RunActivityScheduling fails (ScheduleAvailable stays false).
    bool run();

    // Jobs placed by ScheduleJob (neither repeated nor taken over) so far.
    std::int64_t jobsScheduled() const { return scheduled_; }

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
        ResourceState after;
    };
    struct Placement
    {
        bool known = false;
        double induction = 0.0;
        double completion = 0.0;
        std::vector<Effect> effects;
    };

    bool fresh();
    bool again();
    bool dispatch(int firstStep, bool mayStop);
    bool stopAfter(int step, int job, bool mayStop);
    void keepRun(int firstStep, int lastStep);
    void restoreStep(int step);
    bool place(int job);
    bool takeOver(int job);
    bool schedule(int job);
    const std::vector<int>& resourcesOf(int job);
    static bool sameReading(const ResourceState& a, const ResourceState& b);
    ResourceState stateOf(int resource) const;
    void setState(int resource, const ResourceState& st);
    void noteChange(int resource, const ResourceState& before);
    void compare(int resource);
    void restoreCompletions(int fromPosition, int toPosition);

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
    int changedToPlace_ = 0;
    int furthestPosition_ = 0;
    int stoppedAt_ = 0;

    std::vector<Placement> placements_;         // by job
    std::vector<std::vector<int>> resourcesOf_; // by job, sorted, without repeats
    std::vector<std::uint8_t> resourcesKnown_;
};
