#pragma once
// One complete engine run over all jobs: the run state is reset, the jobs go one at a
// time to ScheduleJob (in JobSequence order or by the dispatch rule), each job's work
// in process is measured, and the schedule measures summarise the run.
#include <cstdint>
#include <vector>

struct ProgramState;

// True when every job was scheduled (ScheduleAvailable is then set). False when the
// task lists could not be sized ("Error in defining worker operations" is shown) or
// when the driver failed: a job that no resource could take, or a dispatch that found
// no job. A partial schedule is never marked available.
bool RunActivityScheduling(ProgramState& state);

// The run set-up: resets the resources' time state and task lists, the jobs'
// inductions, the unit lists and the recorded tables. False when the task lists could
// not be sized (reported).
bool PrepareActivityRun(ProgramState& state);

bool ScheduleJobsInSequence(ProgramState& state);
bool ScheduleJobsByDispatch(ProgramState& state);

// The dispatch rule: from startPosition, the first untaken job in JobSequence that is
// released at the start, urgent, without timed resource work, or whose eligible
// resources are all busy until its release less the setup; otherwise the untaken job
// released first. Marks the chosen position in taken; 0 when none can be chosen.
int SelectNextJob(ProgramState& state, int startPosition, std::vector<std::uint8_t>& taken);

// JobWIP of the job just scheduled: the exact per-unit sum in a recorded run, the quick
// span estimate otherwise.
void ComputeJobWIP(ProgramState& state, int job);
