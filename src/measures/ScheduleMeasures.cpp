/*
 * Derives per-job and schedule-wide measures from JobRecords, where jobAt bounds-checks indices
 * and operationCount reads the operation count stored in OpList[0]. ComputeScheduleMeasures walks
 * jobs 1 to JobCount and stores each job's waiting time, then the makespan and the total flow
 * time. ComputeAverageWIP later divides the summed JobWIP by that Makespan, so it needs the
 * measures to have run first. JobGapTime and ComputeWaitingTimes give the alternative
 * routing-order waiting measure.
 */
#include "measures/ScheduleMeasures.h"

#include "common/ProgramState.h"
#include "common/Values.h"

#include <utility>
#include <vector>

namespace {

const JobRecord* jobAt(const ProgramState& s, int job)
{
    // Index 0 is never a job, and an index at or beyond the vector's size gives null instead of
    // reading outside it.
    if (job < 1 || job >= static_cast<int>(s.JobRecords.size()))
        return nullptr;
    return &s.JobRecords[static_cast<std::size_t>(job)];
}

// The job's operation count when its lists hold that many operations; -1 otherwise.
int operationCount(const JobRecord& j)
{
    if (j.OpList.empty())
        return -1;
    const int n = j.OpList[0];
    // A negative count, or one above j.opUpper(), marks the record as bad, so callers skip its
    // operations.
    return (n < 0 || n > j.opUpper()) ? -1 : n;
}

// Operation numbers ordered by setup start with a selection sort that swaps only on a
// strictly smaller value, so equal setup starts keep the order this sort gives them.
std::vector<std::pair<int, std::int64_t>> bySetupStart(const JobRecord& j, int n)
{
    std::vector<std::pair<int, std::int64_t>> list;
    list.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k)
        list.emplace_back(k, j.Ops[static_cast<std::size_t>(k)].SetupStart);
    for (std::size_t p = 0; p + 1 < list.size(); ++p) {
        std::size_t best = p;
        for (std::size_t q = p + 1; q < list.size(); ++q)
            if (list[q].second < list[best].second)
                best = q;
        if (best != p)
            std::swap(list[p], list[best]);
    }
    return list;
}

} // namespace

double ComputeJobWaitingTime(const ProgramState& s, int job)
{
    const JobRecord* j = jobAt(s, job);
    if (!j)
        return 0.0;
    const int n = operationCount(*j);
    if (n < 1)
        return 0.0;

    std::int64_t lastFinish = 0;
    for (int k = 1; k <= n; ++k)
        lastFinish = std::max(lastFinish, j->Ops[static_cast<std::size_t>(k)].OpFinish);

    const auto order = bySetupStart(*j, n);
    // busyUntil holds the latest finish of the current run of overlapping operations, and only a
    // setup start after it adds a gap. Example: (setup 0, finish 100), (50, 120), (200, 300): the
    // second raises busyUntil to 120 and the third adds 80.
    std::int64_t busyUntil = j->Ops[static_cast<std::size_t>(order.front().first)].OpFinish;
    double wait = 0.0;
    for (std::size_t p = 1; p < order.size(); ++p) {
        const OperationRecord& op = j->Ops[static_cast<std::size_t>(order[p].first)];
        if (busyUntil < op.SetupStart) {
            wait += static_cast<double>(op.SetupStart - busyUntil);
            busyUntil = op.OpFinish;
        } else if (busyUntil < op.OpFinish) {
            busyUntil = op.OpFinish;
        }
    }
    // Only a due time later than the last finish adds anything, so a job finishing at or after its
    // due time adds nothing here.
    if (s.WaitTimeUntilDD == 1 && j->DueTime > static_cast<double>(lastFinish))
        wait += j->DueTime - static_cast<double>(lastFinish);
    return wait;
}

void ComputeScheduleMeasures(ProgramState& s)
{
    // Starting far below zero lets the first real completion replace it; with JobCount 0 Makespan
    // stays at UnmeasuredMakespan.
    s.Makespan = UnmeasuredMakespan;
    double flowTime = 0.0;
    for (int i = 1; i <= s.JobCount; ++i) {
        if (!jobAt(s, i))
            return; // a missing record ends the measures; TotalFlowTime keeps its value
        JobRecord& j = s.JobRecords[static_cast<std::size_t>(i)];
        j.WaitingTime = ComputeJobWaitingTime(s, i);
        if (static_cast<double>(s.Makespan) < j.CompletionTime)
            s.Makespan = static_cast<std::int64_t>(roundHalfEven(j.CompletionTime));
        flowTime += j.CompletionTime - j.StartTime;
    }
    s.TotalFlowTime = static_cast<float>(flowTime);
}

void ComputeAverageWIP(ProgramState& s)
{
    double pieces = 0.0;
    for (int i = 1; i <= s.JobCount; ++i) {
        const JobRecord* j = jobAt(s, i);
        // Returning here leaves AvePieceInv at its previous value.
        if (!j)
            return;
        pieces += j->JobWIP;
    }
    // No elapsed time (every job done at time zero, or none measured) has no average:
    // show none rather than keep the previous run's figure.
    s.AvePieceInv = s.Makespan > 0 ? static_cast<float>(pieces / static_cast<double>(s.Makespan)) : 0.0f;
}

std::int64_t JobGapTime(const ProgramState& s, int job)
{
    const JobRecord* j = jobAt(s, job);
    if (!j)
        return 0;
    const int n = operationCount(*j);
    std::int64_t gaps = 0;
    // With fewer than two operations, or a count of -1, the loop never runs and the result is 0.
    for (int i = 2; i <= n; ++i)
        gaps +=
            j->Ops[static_cast<std::size_t>(i)].OpStart - j->Ops[static_cast<std::size_t>(i - 1)].OpFinish;
    return gaps;
}

void ComputeWaitingTimes(ProgramState& s)
{
    // The loop stops at the first missing record, so later jobs keep their old WaitingTime.
    for (int i = 1; i <= s.JobCount && jobAt(s, i); ++i)
        s.JobRecords[static_cast<std::size_t>(i)].WaitingTime = static_cast<double>(JobGapTime(s, i));
}

QString MakespanHoursText(std::int64_t makespanSeconds)
{
    return formatNumber(static_cast<double>(makespanSeconds) / 3600.0, QStringLiteral("###0.00 hrs"));
}
