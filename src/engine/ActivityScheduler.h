#pragma once
// One complete engine run over all jobs: the run state is reset, the jobs go one at a
// time to ScheduleJob (in JobSequence order or by the dispatch rule), each job's work
// in process is measured, and the schedule measures summarise the run.
#include <cstdint>
#include <functional>
#include <vector>

struct ProgramState;
struct JobRecord;

// True when every job was scheduled (ScheduleAvailable is then set). False when the
// task lists could not be sized ("Error in defining worker operations" is shown) or
// when the driver failed: a job that no resource could take, or a dispatch that found
// no job. A partial schedule is never marked available.
bool RunActivityScheduling(ProgramState& state);

// The run set-up: resets the resources' time state and task lists, the jobs'
// inductions, the unit lists and the recorded tables. False when the task lists could
// not be sized (reported).
bool PrepareActivityRun(ProgramState& state);
// The same without the resources: the jobs' inductions and operation counts, every
// CompletionTime back to 0, the unit lists and the recorded tables.
void PrepareJobsForRun(ProgramState& state);
// The end of a successful run: ScheduleAvailable set, the group schedule given up.
void MarkScheduleAvailable(ProgramState& state);

// Places one job in the run; false when it cannot be placed. A plain run places it with
// ScheduleJob and measures its work in process.
using JobPlacement = std::function<bool(ProgramState& state, int job)>;

// One pass over the jobs. A pass may begin after the first firstStep - 1 positions of
// JobSequence, which count as taken and placed already, in that order; and it may end
// once stop(step, job) says, after the job placed at that step, that the jobs still to
// come would be taken as JobSequence lists them from the next position on.
struct DispatchPass
{
    JobPlacement place;
    int firstStep = 1;
    std::function<bool(int step, int job)> stop;
};

// The pass of a plain run: every job placed by ScheduleJob, its work in process measured.
const DispatchPass& PlainDispatchPass();

// Takes every job once and places it: strictly in JobSequence order when
// DelayDueToMaterial is set, otherwise by ScheduleJobsByDispatch. False when a job
// cannot be placed or none can be chosen.
bool DispatchJobs(ProgramState& state, const DispatchPass& pass = PlainDispatchPass());
bool ScheduleJobsInSequence(ProgramState& state, const DispatchPass& pass = PlainDispatchPass());
// In JobSequence order, or by the dispatch rule when UseDispatchRule is set; JobSequence
// becomes the order taken.
bool ScheduleJobsByDispatch(ProgramState& state, const DispatchPass& pass = PlainDispatchPass());

// The dispatch rule: from startPosition, the first untaken job in JobSequence that is
// released at the start, urgent, without timed resource work, or whose eligible
// resources are all busy until its release less the setup; otherwise the untaken job
// released first. Marks the chosen position in taken; 0 when none can be chosen.
int SelectNextJob(ProgramState& state, int startPosition, std::vector<std::uint8_t>& taken);
// True when waiting for the job leaves none of the eligible resources of its first timed
// operation idle: all of them are busy until its release less the setup.
bool WaitingIdlesNoResource(const ProgramState& state, const JobRecord& job);

// JobWIP of the job just scheduled: the exact per-unit sum in a recorded run and in one
// asked to measure exactly (ExactJobWIP), the quick span estimate otherwise.
void ComputeJobWIP(ProgramState& state, int job);
