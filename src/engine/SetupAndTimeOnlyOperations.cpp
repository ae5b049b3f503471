/*
 * Places two kinds of operation that process nothing on a resource. A setup-only operation goes to
 * the candidate whose calendar finishes the setup earliest. A time-only operation has no eligible
 * resource; each unit, or each batch, is moved forward by the cycle time. Both read UnitReadyTimes
 * and write UnitFinishTimes, and UnitStartTimes for a first operation.
 */
#include "engine/SetupAndTimeOnlyOperations.h"

#include "common/ProgramState.h"
#include "engine/CalendarWalks.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"

#include <algorithm>

// start holds the requested time on entry. On success, start, finish and slot hold the winner's
// values and the candidate's position in CandidateResources is returned. On −1 all three are left
// as they were.
int FindEarliestSetupFinish(ProgramState& state, int operation, std::int64_t duration, int& slot,
                            std::int64_t& start, std::int64_t& finish)
{
    RunScratch& scratch = Scratch(state);
    const std::vector<int>& cands = scratch.CandidateResources;
    const std::int64_t requested = start;
    std::int64_t best = NeverTime;
    int chosen = -1;
    std::int64_t chosenStart = requested;
    int chosenSlot = slot;
    // A tie record from this call begins at index noted.
    const std::size_t noted = scratch.TiedResources.size();
    for (int i = 1; i <= cands[0]; ++i) {
        const ResourceRecord& r = state.ResourceRecords[cands[i]];
        const BreakpointList* bp = ResourceCalendar(state, r);
        if (!bp)
            continue;
        // Example: requested 500 on a resource busy until 700 starts at 701.
        std::int64_t s = std::max(requested, r.BusyUntil + 1);
        std::int64_t f = 0;
        // The calendar walk uses a copy of the slot, so losing candidates are not moved.
        int c = r.CalSlot;
        if (!GetCalendarFinishTime(*bp, c, duration, s, f))
            continue;
        // Strict less lets the earlier candidate in the list win an equal finish.
        if (f < best) {
            best = f;
            chosen = i;
            chosenStart = s;
            chosenSlot = c;
            // Candidates tied at a minimum that is not the last one are no tie.
            scratch.TiedResources.resize(noted);
        } else if (f == best && chosen > 0 && scratch.NoteTies) {
            // Example: A, B and C all finishing at 900 leave operation, 3, A, B, C; the count
            // starts at 1 and grows with each tied candidate.
            if (scratch.TiedResources.size() == noted)
                scratch.TiedResources.insert(scratch.TiedResources.end(), {operation, 1, cands[chosen]});
            scratch.TiedResources.push_back(cands[i]);
            ++scratch.TiedResources[noted + 1];
        }
    }
    if (chosen < 0)
        return -1;
    start = chosenStart;
    finish = best;
    slot = chosenSlot;
    return chosen;
}

bool ScheduleSetupOnlyOperation(ProgramState& state, int job, int k)
{
    RunScratch& scratch = Scratch(state);
    JobRecord& jr = state.JobRecords[job];
    OperationRecord& op = jr.Ops[k];
    const int n = jr.QtyUnits;
    std::int64_t start = scratch.UnitReadyTimes[std::min(1, n)];
    if (op.SetupQtyUnits > 0) {
        // The setup waits until that many units are ready (a negative count waits for
        // the first unit only).
        start = scratch.UnitReadyTimes[std::min(op.SetupQtyUnits, n)];
    } else if (op.SetupQtyUnits == 0 && k > 1 && jr.Ops[k - 1].OpFinish >= 1) {
        // With no unit count given, the setup waits for the second after the previous operation
        // finished, if that operation has a finish.
        start = jr.Ops[k - 1].OpFinish + 1;
    }
    std::int64_t finish = start + op.SetupTime - 1;
    int slot = 1;
    // slot is only an output here; start goes in as the requested time.
    const int p = FindEarliestSetupFinish(state, k, op.SetupTime, slot, start, finish);
    if (p < 1)
        return false;
    // The winner's calendar slot and busy-until are committed before its setup task is appended.
    ResourceRecord& r = state.ResourceRecords[scratch.CandidateResources[p]];
    r.CalSlot = slot;
    r.BusyUntil = finish;
    AppendTask(r, job, k, static_cast<double>(op.SetupTime), TaskKindSetup, start, finish);
    op.SetupStart = start;
    op.SetupEnd = finish;
    // Example: a setup over 100 .. 159 lets every unit start the next operation at 160.
    for (int u = 1; u <= n; ++u)
        scratch.UnitFinishTimes[u] = finish + 1;
    // The units enter the job with its first operation: a setup-only first operation is
    // where their time in process begins.
    if (k == 1)
        for (int u = 1; u <= n; ++u)
            scratch.UnitStartTimes[u] = start;
    return true;
}

bool ScheduleTimeOnlyOperation(ProgramState& state, int job, int k)
{
    RunScratch& scratch = Scratch(state);
    JobRecord& jr = state.JobRecords[job];
    OperationRecord& op = jr.Ops[k];
    const int n = jr.QtyUnits;
    const std::int64_t cycle = op.CycleTime;
    std::vector<std::int64_t>& ready = scratch.UnitReadyTimes;
    std::vector<std::int64_t>& finish = scratch.UnitFinishTimes;

    std::int64_t earliest = ready[std::min(1, n)];
    if (op.SetupTime > 0) {
        // A setup counted from the run start: SetupTime 60 allows nothing before second 61.
        if (op.SetupQtyUnits == 0)
            earliest = std::max(earliest, op.SetupTime + 1);
        else if (op.SetupQtyUnits > 0)
            earliest = ready[std::max(0, std::min(op.SetupQtyUnits, n))] + op.SetupTime;
    }
    if (op.BatchType != 0) {
        const int size = std::max(1, op.BatchSize);
        // earliest carries over from batch to batch, so no batch leaves before the one before it.
        // Example: size 2, ready 10, 20, 15, cycle 5: the first batch waits for 20, and both
        // batches finish at 25.
        for (int first = 1; first <= n; first += size) {
            const int last = std::min(first + size - 1, n);
            // A batch moves once every unit in it is there: an earlier operation on
            // alternatives can finish a middle unit after the batch's last one.
            for (int u = first; u <= last; ++u)
                earliest = std::max(earliest, ready[u]);
            for (int u = first; u <= last; ++u)
                finish[u] = earliest + cycle;
        }
    } else {
        for (int u = 1; u <= n; ++u)
            finish[u] = std::max(earliest, ready[u]) + cycle;
    }
    if (k == 1)
        for (int u = 1; u <= n; ++u)
            scratch.UnitStartTimes[u] = finish[u] - cycle;
    if (n >= 1) {
        // Example: finish[1] 25 with cycle 5 gives OpStart 20 and SetupEnd 19; with SetupTime 4,
        // SetupStart is 16.
        op.SetupEnd = finish[1] - cycle - 1;
        op.SetupStart = op.SetupEnd - op.SetupTime + 1;
        op.OpStart = finish[1] - cycle;
        // Units may finish out of their order: the operation ends with the latest.
        op.OpFinish = *std::max_element(finish.begin() + 1, finish.begin() + n + 1) - 1;
    }
    return true;
}
