#include "engine/Placement.h"

#include "common/ProgramState.h"
#include "engine/CalendarWalks.h"
#include "engine/DailyActivity.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"

#include <algorithm>

namespace {

bool isBlocked(const ProgramState& state, int p)
{
    const RunScratch& scratch = Scratch(state);
    return p < static_cast<int>(scratch.CandidateBlocked.size()) && scratch.CandidateBlocked[p] != 0;
}

void block(ProgramState& state, int p)
{
    RunScratch& scratch = Scratch(state);
    if (p >= static_cast<int>(scratch.CandidateBlocked.size()))
        scratch.CandidateBlocked.resize(static_cast<std::size_t>(p) + 1, 0);
    scratch.CandidateBlocked[p] = 1;
}

void recordPiece(ProgramState& state, int job, int op, int resource, int units, std::int64_t finish)
{
    RunScratch& scratch = Scratch(state);
    scratch.ActivityGrid.push_back(ActivityRow{job, op, resource, units, finish, 0});
    scratch.ActivityRowCount = static_cast<int>(scratch.ActivityGrid.size()) - 1;
}

// Starts the operation's working lists afresh; they keep their capacity.
void startPlacement(ProgramState& state, int candidates, int units)
{
    RunScratch& scratch = Scratch(state);
    scratch.ActivityGrid.clear();
    scratch.ActivityRowCount = -1;
    scratch.PlacementRunTotals.assign(static_cast<std::size_t>(candidates) + 1, 0.0);
    scratch.PlacementFirstStarts.assign(static_cast<std::size_t>(candidates) + 1, 0);
    if (static_cast<int>(scratch.PlacementFinishes.size()) < units + 1)
        scratch.PlacementFinishes.resize(static_cast<std::size_t>(units) + 1);
}

struct Piece
{
    int position = 0;
    std::int64_t start = 0;
    std::int64_t finish = 0;
    int slot = 1;
};

// Times one unit of `cycle` seconds, ready at `ready`, on the earliest-free candidate
// whose calendar can take it; candidates without working time are blocked.
bool placeUnit(ProgramState& state, int op, std::int64_t ready, std::int64_t cycle, Piece& piece)
{
    RunScratch& scratch = Scratch(state);
    for (;;) {
        std::int64_t s = ready;
        const int p = FindEarliestFreeResource(state, op, s);
        if (p < 1)
            return false;
        const ResourceRecord& r = state.ResourceRecords[scratch.CandidateResources[p]];
        const BreakpointList* bp = ResourceCalendar(state, r);
        int slot = r.CalSlot;
        std::int64_t f = 0;
        if (bp && GetCalendarFinishTime(*bp, slot, cycle, s, f)) {
            piece = Piece{p, s, f, slot};
            return true;
        }
        block(state, p);
    }
}

// Times one transfer batch of units first..last on the earliest-free candidate; the
// batch waits for the resource, its first unit and its last unit.
bool placeBatch(ProgramState& state, int op, int first, int last, int batchType, std::int64_t cycle,
                Piece& piece)
{
    RunScratch& scratch = Scratch(state);
    for (;;) {
        std::int64_t s = scratch.UnitReadyTimes[first];
        const int p = FindEarliestFreeResource(state, op, s);
        if (p < 1)
            return false;
        s = std::max(s, scratch.UnitReadyTimes[last]);
        const ResourceRecord& r = state.ResourceRecords[scratch.CandidateResources[p]];
        const BreakpointList* bp = ResourceCalendar(state, r);
        int slot = r.CalSlot;
        if (bp && GetBatchFinishTimes(*bp, slot, batchType, last - first + 1, cycle, s,
                                      scratch.PlacementFinishes)) {
            piece = Piece{p, s, scratch.PlacementFinishes[last - first + 1], slot};
            return true;
        }
        block(state, p);
    }
}

void bookBatch(ProgramState& state, int job, int op, const Piece& piece, int first, int last,
               std::int64_t cycle)
{
    RunScratch& scratch = Scratch(state);
    const int resource = scratch.CandidateResources[piece.position];
    ResourceRecord& r = state.ResourceRecords[resource];
    if (isTrue(scratch.RecordMode))
        recordPiece(state, job, op, resource, last - first + 1, piece.finish);
    const int t =
        AppendTask(r, job, op, static_cast<double>(cycle), TaskKindProcessing, piece.start, piece.finish);
    r.TaskFlag[t] = 1;
    for (int u = first; u <= last; ++u)
        scratch.UnitFinishTimes[u] = scratch.PlacementFinishes[u - first + 1] + 1;
    if (op == 1)
        for (int u = first; u <= last; ++u)
            scratch.UnitStartTimes[u] = piece.start;
    r.CalSlot = piece.slot;
    r.BusyUntil = piece.finish;
}

void bookUnit(ProgramState& state, int job, int op, const Piece& piece, int u, std::int64_t cycle)
{
    RunScratch& scratch = Scratch(state);
    const int resource = scratch.CandidateResources[piece.position];
    ResourceRecord& r = state.ResourceRecords[resource];
    if (op == 1)
        scratch.UnitStartTimes[u] = piece.start;
    r.CalSlot = piece.slot;
    r.BusyUntil = piece.finish;
    scratch.PlacementRunTotals[piece.position] += static_cast<double>(cycle);
    if (scratch.PlacementFirstStarts[piece.position] == 0)
        scratch.PlacementFirstStarts[piece.position] = piece.start;
    if (isTrue(scratch.RecordMode))
        recordPiece(state, job, op, resource, 1, piece.finish);
    scratch.UnitFinishTimes[u] = piece.finish + 1;
}

// One unit-mode task per candidate that processed units: it spans the candidate's first
// start to its last finish, and its duration counts only the units' working seconds.
void appendUnitTasks(ProgramState& state, int job, int op)
{
    RunScratch& scratch = Scratch(state);
    const int count = scratch.CandidateResources[0];
    for (int p = 1; p <= count; ++p) {
        if (scratch.PlacementFirstStarts[p] < 1)
            continue;
        ResourceRecord& r = state.ResourceRecords[scratch.CandidateResources[p]];
        AppendTask(r, job, op, scratch.PlacementRunTotals[p], TaskKindProcessing,
                   scratch.PlacementFirstStarts[p], r.BusyUntil);
    }
}

void finishPlacement(ProgramState& state, int job, int op)
{
    RunScratch& scratch = Scratch(state);
    scratch.UnitFinishTimes[0] = scratch.UnitReadyTimes[0];
    if (isTrue(scratch.RecordMode))
        SummarizeDailyActivity(state, job, op);
}

} // namespace

int FindEarliestFreeResource(const ProgramState& state, int /*operation*/, std::int64_t& ready)
{
    const RunScratch& scratch = Scratch(state);
    const std::vector<int>& cands = scratch.CandidateResources;
    std::int64_t best = NeverTime;
    int chosen = 0;
    for (int p = 1; p <= cands[0]; ++p) {
        if (isBlocked(state, p))
            continue;
        const std::int64_t busy = state.ResourceRecords[cands[p]].BusyUntil;
        if (busy < best) {
            best = busy;
            chosen = p;
        }
    }
    if (chosen > 0 && ready < best + 1)
        ready = best + 1;
    return chosen;
}

bool ScheduleOperationByBatches(ProgramState& state, int job, int op)
{
    RunScratch& scratch = Scratch(state);
    JobRecord& jr = state.JobRecords[job];
    OperationRecord& rec = jr.Ops[op];
    const int n = jr.QtyUnits;
    const std::int64_t cycle = rec.CycleTime;
    startPlacement(state, scratch.CandidateResources[0], n);
    Piece piece;

    if (rec.BatchType == 0) {
        std::int64_t lastFinish = 0;
        for (int u = 1; u <= n; ++u) {
            if (!placeUnit(state, op, scratch.UnitReadyTimes[u], cycle, piece))
                return false;
            bookUnit(state, job, op, piece, u, cycle);
            if (u == 1)
                rec.OpStart = piece.start;
            lastFinish = piece.finish;
        }
        rec.OpFinish = lastFinish;
        appendUnitTasks(state, job, op);
    } else {
        const int size = std::max(1, rec.BatchSize);
        std::int64_t lastFinish = 0;
        for (int u = 1; u <= n;) {
            const int last = std::min(u + size - 1, n);
            if (!placeBatch(state, op, u, last, rec.BatchType, cycle, piece))
                return false;
            bookBatch(state, job, op, piece, u, last, cycle);
            if (u == 1)
                rec.OpStart = piece.start;
            lastFinish = piece.finish;
            u = last + 1;
        }
        rec.OpFinish = lastFinish;
    }
    finishPlacement(state, job, op);
    return true;
}

bool ScheduleOperationOnOneResource(ProgramState& state, int job, int op)
{
    RunScratch& scratch = Scratch(state);
    JobRecord& jr = state.JobRecords[job];
    OperationRecord& rec = jr.Ops[op];
    const int n = jr.QtyUnits;
    const std::int64_t cycle = rec.CycleTime;
    startPlacement(state, scratch.CandidateResources[0], n);

    // The resource is chosen once, by the candidates' BusyUntil as the operation begins;
    // a candidate whose calendar cannot take the first piece gives way to the next.
    int p = 0;
    for (;;) {
        std::int64_t s = scratch.UnitReadyTimes[std::min(1, n)];
        p = FindEarliestFreeResource(state, op, s);
        if (p < 1)
            return false;
        const ResourceRecord& r = state.ResourceRecords[scratch.CandidateResources[p]];
        const BreakpointList* bp = ResourceCalendar(state, r);
        int slot = r.CalSlot;
        std::int64_t f = 0;
        if (n == 0 || (bp && GetCalendarFinishTime(*bp, slot, cycle, s, f)))
            break;
        block(state, p);
    }
    const int resource = scratch.CandidateResources[p];
    ResourceRecord& r = state.ResourceRecords[resource];
    const BreakpointList* bp = ResourceCalendar(state, r);
    Piece piece;
    piece.position = p;

    if (rec.BatchType == 0) {
        for (int u = 1; u <= n; ++u) {
            piece.start = std::max(scratch.UnitReadyTimes[u], r.BusyUntil + 1);
            piece.slot = r.CalSlot;
            if (!GetCalendarFinishTime(*bp, piece.slot, cycle, piece.start, piece.finish))
                return false;
            bookUnit(state, job, op, piece, u, cycle);
            if (u == 1)
                rec.OpStart = piece.start;
        }
        rec.OpFinish = n >= 1 ? r.BusyUntil : 0;
        if (n >= 1)
            AppendTask(r, job, op, scratch.PlacementRunTotals[p], TaskKindProcessing,
                       scratch.PlacementFirstStarts[p], r.BusyUntil);
    } else {
        const int size = std::max(1, rec.BatchSize);
        std::int64_t lastFinish = 0;
        for (int u = 1; u <= n;) {
            const int last = std::min(u + size - 1, n);
            // Only the batch's last unit is waited for on a resource kept for the whole
            // operation.
            piece.start = std::max(scratch.UnitReadyTimes[last], r.BusyUntil + 1);
            piece.slot = r.CalSlot;
            if (!GetBatchFinishTimes(*bp, piece.slot, rec.BatchType, last - u + 1, cycle, piece.start,
                                     scratch.PlacementFinishes))
                return false;
            piece.finish = scratch.PlacementFinishes[last - u + 1];
            bookBatch(state, job, op, piece, u, last, cycle);
            if (u == 1)
                rec.OpStart = piece.start;
            lastFinish = piece.finish;
            u = last + 1;
        }
        rec.OpFinish = lastFinish;
    }
    finishPlacement(state, job, op);
    return true;
}
