/*
 * Works out and books an operation's setup on each of its candidate resources.
 * SequenceDependentSetup picks the setup length from the operation's matrix, using the collections
 * of the resource's last job and of this job. TimeSetup places that setup after the resource's
 * busy-until time and the readiness of the setup quantity's unit, then walks the calendar to find
 * its finish, without changing the resource. BookTimedSetup commits a timed setup, so it must
 * receive a result timed against the same resource state. BookSetupOnResources runs both steps for
 * each candidate and marks every candidate that cannot take the setup as blocked.
 */
#include "engine/SetupBooking.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/CalendarWalks.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"

#include <algorithm>

namespace {

// Matrix values at or above this mean "no entry".
constexpr double NoMatrixEntry = 2000000000.0;

int collectionOf(const ProgramState& state, int job)
{
    // A job outside the records falls into collection 0, so the matrix lookup still gets an index.
    if (job < 1 || job >= static_cast<int>(state.JobRecords.size()))
        return 0;
    return state.JobRecords[job].CollectionIndex;
}

} // namespace

std::int64_t SequenceDependentSetup(const ProgramState& state, int matrixIndex, int previousJob, int job,
                                    std::int64_t setupTime)
{
    if (matrixIndex <= 0 || matrixIndex >= static_cast<int>(state.SetupMatrices.size()))
        return setupTime;
    const int previous = collectionOf(state, previousJob);
    const int current = collectionOf(state, job);
    const SetupTimeMatrix& matrix = state.SetupMatrices[matrixIndex].TimeMatrix;
    const double v =
        matrix.inRange(previous, current) ? matrix.at(previous, current) : SetupTimeMatrix::NoEntry;
    // A matrix entry is rounded half-even and kept at one second or more, so 0.4 becomes 0 and
    // then 1.
    if (v < NoMatrixEntry)
        return std::max<std::int64_t>(1, static_cast<std::int64_t>(roundHalfEven(v)));
    // No entry: the same part number runs on without changeover.
    return previous == current ? 1 : setupTime;
}

bool TimeSetup(const ProgramState& state, int job, int k, std::int64_t setupTime, const ResourceRecord& r,
               TimedSetup& setup)
{
    const JobRecord& jr = state.JobRecords[job];
    const OperationRecord& op = jr.Ops[k];
    // The setup waits for the q-th unit to be ready: with q = 3, ready[3] = 500 and BusyUntil =
    // 200, it starts at 500 rather than 201.
    const int q = std::min(op.SetupQtyUnits, jr.QtyUnits);
    const std::vector<std::int64_t>& ready = Scratch(state).UnitReadyTimes;
    setup.duration = setupTime;
    setup.start = r.BusyUntil + 1;
    if (q > 0 && setup.start < ready[q])
        setup.start = ready[q];
    const int tasks = r.taskCount();
    // A resource with no task yet has no previous job, so its first setup keeps the plain
    // setupTime.
    if (tasks >= 1 && op.SetupMatrixIndex > 0)
        setup.duration = SequenceDependentSetup(state, op.SetupMatrixIndex, r.TaskJob[tasks], job, setupTime);
    const BreakpointList* bp = ResourceCalendar(state, r);
    // The walk resumes from the resource's current calendar segment; a missing calendar or no
    // working time returns false.
    setup.slot = r.CalSlot;
    return bp && GetCalendarFinishTime(*bp, setup.slot, setup.duration, setup.start, setup.finish);
}

void BookTimedSetup(ResourceRecord& r, int job, int k, const TimedSetup& setup)
{
    r.CalSlot = setup.slot;
    r.BusyUntil = setup.finish;
    AppendTask(r, job, k, static_cast<double>(setup.duration), TaskKindSetup, setup.start, setup.finish);
}

bool BookSetupOnResources(ProgramState& state, int job, int k, std::int64_t setupTime)
{
    RunScratch& scratch = Scratch(state);
    const int count = scratch.CandidateResources[0];
    // CandidateResources[0] holds the count, so the flags are indexed 1..count; growing fills with
    // 0 and keeps the existing flags.
    if (static_cast<int>(scratch.CandidateBlocked.size()) < count + 1)
        scratch.CandidateBlocked.resize(static_cast<std::size_t>(count) + 1, 0);
    bool anyBooked = false;
    TimedSetup setup;
    for (int i = 1; i <= count; ++i) {
        ResourceRecord& r = state.ResourceRecords[scratch.CandidateResources[i]];
        if (!TimeSetup(state, job, k, setupTime, r, setup)) {
            scratch.CandidateBlocked[i] = 1;
            continue;
        }
        BookTimedSetup(r, job, k, setup);
        anyBooked = true;
    }
    return anyBooked;
}
