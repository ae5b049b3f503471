#pragma once
// Campaigns: the jobs of one part number whose campaign operation (the first operation
// named by CampaignTaskName) runs on one and the same resource. Part-number collections
// are cut into due-date windows CutoffDays wide; each window gets one resource by least
// load, and the jobs enter the schedule window by window in due order.
#include <QString>
#include <cstdint>

struct ProgramState;
struct JobRecord;
struct OperationRecord;

// The index (1 .. OpCount) of the job's first operation whose TaskDescription equals
// the campaign task name exactly; 0 when it has none.
int CampaignOperationIndex(const JobRecord& job, const QString& taskName);

// Seconds the campaign operation runs for the job: CycleTime x QtyUnits, divided by the
// batch size (rounded) when the cycle time is per batch (BatchType 2).
double CampaignRunSeconds(const JobRecord& job, const OperationRecord& op);

// Finds every member's campaign operation and run time, marks which resources can serve
// each collection, ranks those resources in SetupResourceList (fewest collections
// served first), orders the collections by due time and cuts them into due-date
// windows. False, silently, when the collections do not match the job records.
bool PrepareSetupOperationCollections(ProgramState& state);

// Cuts every collection whose due dates spread over more than CutoffDays into windows
// (SplitPartCollections), each window's members within the cutoff of its first due
// time, and orders the windows by due time. False after "Error in resequencing job
// collections by part #".
bool ResequenceCollectionsByDueWindow(ProgramState& state);

// Gives every window the least-loaded resource that can serve it, narrows the members'
// campaign operations to it, and rewrites JobSequence window by window in due order.
// False when no campaign task is set (nothing changes) or when the windows do not list
// every job (JobSequence is then left as it was).
bool AssignCollectionsToSetupResources(ProgramState& state);
