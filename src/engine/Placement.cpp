#include "engine/Placement.h"

#include "common/ProgramState.h"
#include "engine/CalendarWalks.h"
#include "engine/CandidateIndexes.h"
#include "engine/CandidateQueue.h"
#include "engine/DailyActivity.h"
#include "engine/EarliestFreeIndex.h"
#include "engine/ResourceTimeState.h"
#include "engine/RunScratch.h"

#include <algorithm>

namespace {

// One operation being placed. Its pieces (single units, or transfer batches when it has
// a batch type) go each to the candidate free first among positions firstCandidate ..
// lastCandidate: all of them, or the one resource that takes the whole operation.
struct Placing
{
    ProgramState& state;
    RunScratch& scratch;
    int job;
    int op;
    OperationRecord& rec;
    int units;
    std::int64_t cycle;
    bool batches;
    int firstCandidate = 1;
    int lastCandidate = 0;
    bool keptResource = false;
    // Set when the candidates are many: finds the one free first without a scan.
    EarliestFreeIndex* index = nullptr;
    // Set when the candidates come from their list's lasting index, setups timed lazily.
    CandidateQueue* queue = nullptr;
};

Placing placing(ProgramState& state, int job, int op)
{
    JobRecord& jr = state.JobRecords[job];
    OperationRecord& rec = jr.Ops[op];
    RunScratch& scratch = Scratch(state);
    Placing pl{state, scratch, job, op, rec, jr.QtyUnits, rec.CycleTime, rec.BatchType != 0};
    pl.lastCandidate = scratch.CandidateResources[0];
    return pl;
}

struct Piece
{
    int position = 0;
    std::int64_t start = 0;
    std::int64_t finish = 0;
    int slot = 1;
};

void block(const Placing& pl, int p)
{
    RunScratch& scratch = pl.scratch;
    if (p >= static_cast<int>(scratch.CandidateBlocked.size()))
        scratch.CandidateBlocked.resize(static_cast<std::size_t>(p) + 1, 0);
    scratch.CandidateBlocked[p] = 1;
    if (pl.index)
        pl.index->update(p, EarliestFreeIndex::Excluded);
}

// FindEarliestFreeResource over candidate positions first .. last. The hottest loop of a
// run: it reads the lists through plain pointers taken once.
int earliestFree(const ProgramState& state, const RunScratch& scratch, int first, int last,
                 std::int64_t& ready, std::vector<int>* tied, int op)
{
    const int* cands = scratch.CandidateResources.data();
    const ResourceRecord* records = state.ResourceRecords.data();
    const std::uint8_t* blocked = scratch.CandidateBlocked.data();
    // Positions past the end of CandidateBlocked are not blocked.
    const int marked = static_cast<int>(scratch.CandidateBlocked.size()) - 1;
    std::int64_t best = NeverTime;
    int chosen = 0;
    bool tie = false;
    for (int p = first; p <= last; ++p) {
        if (p <= marked && blocked[p] != 0)
            continue;
        const std::int64_t busy = records[cands[p]].BusyUntil;
        if (busy < best) {
            best = busy;
            chosen = p;
            tie = false;
        } else if (busy == best) {
            tie = true;
        }
    }
    if (tie && chosen > 0 && tied) {
        const std::size_t head = tied->size();
        tied->insert(tied->end(), {op, 1, cands[chosen]});
        for (int p = first; p <= last; ++p)
            if (p != chosen && !(p <= marked && blocked[p] != 0) && records[cands[p]].BusyUntil == best) {
                tied->push_back(cands[p]);
                ++(*tied)[head + 1];
            }
    }
    if (chosen > 0 && ready < best + 1)
        ready = best + 1;
    return chosen;
}

// From this many candidates on, the pieces find their resource through the index.
constexpr int IndexedCandidates = 16;

// Builds the index over positions first .. last, unless a resource is listed twice (a
// booking would then move two leaves) or the candidates are few; true when built.
bool buildIndex(const Placing& pl, int first, int last)
{
    RunScratch& scratch = pl.scratch;
    if (last - first + 1 < IndexedCandidates)
        return false;
    const int* cands = scratch.CandidateResources.data();
    const ResourceRecord* records = pl.state.ResourceRecords.data();
    std::vector<int>& seen = scratch.IndexSeenStamps;
    if (seen.size() < pl.state.ResourceRecords.size())
        seen.assign(pl.state.ResourceRecords.size(), 0);
    const int stamp = ++scratch.IndexStamp;
    std::vector<std::int64_t>& keys = scratch.IndexKeys;
    keys.resize(static_cast<std::size_t>(last) + 1);
    const int marked = static_cast<int>(scratch.CandidateBlocked.size()) - 1;
    for (int p = first; p <= last; ++p) {
        const int r = cands[p];
        if (seen[static_cast<std::size_t>(r)] == stamp)
            return false;
        seen[static_cast<std::size_t>(r)] = stamp;
        const bool blocked = p <= marked && scratch.CandidateBlocked[p] != 0;
        keys[static_cast<std::size_t>(p)] =
            blocked ? EarliestFreeIndex::Excluded : FreeKey(records[r].BusyUntil);
    }
    scratch.FreeIndex.build(first, last, keys.data());
    return true;
}

// earliestFree through the index.
int earliestIndexed(const EarliestFreeIndex& index, std::int64_t& ready)
{
    const int chosen = index.best();
    if (chosen > 0 && ready < index.bestKey() + 1)
        ready = index.bestKey() + 1;
    return chosen;
}

// The candidate free first, through whichever search the placement has.
int earliestOf(const Placing& pl, std::int64_t& ready)
{
    if (pl.queue) {
        if (pl.keptResource)
            return pl.queue->onlyIfFree(pl.state, pl.firstCandidate, ready);
        const int p = pl.queue->earliestFree(pl.state, ready);
        if (p > 0 && pl.scratch.NoteTies)
            pl.queue->noteTies(pl.state, pl.scratch.TiedResources);
        return p;
    }
    if (pl.index) {
        pl.scratch.ChoiceTied = true;
        return earliestIndexed(*pl.index, ready);
    }
    return earliestFree(pl.state, pl.scratch, pl.firstCandidate, pl.lastCandidate, ready,
                        pl.scratch.NoteTies ? &pl.scratch.TiedResources : nullptr, pl.op);
}

// Starts the operation's working lists afresh; they keep their capacity.
void startPlacement(const Placing& pl)
{
    RunScratch& scratch = pl.scratch;
    const auto candidates = static_cast<std::size_t>(scratch.CandidateResources[0]) + 1;
    scratch.ActivityGrid.clear();
    scratch.ActivityRowCount = -1;
    // The queue clears a candidate's entries when it first looks at it: only those are read.
    if (!pl.queue) {
        scratch.PlacementRunTotals.assign(candidates, 0.0);
        scratch.PlacementFirstStarts.assign(candidates, 0);
    }
    if (static_cast<int>(scratch.PlacementFinishes.size()) < pl.units + 1)
        scratch.PlacementFinishes.resize(static_cast<std::size_t>(pl.units) + 1);
}

// Times units first .. last on a free candidate whose calendar can take them; a
// candidate without working time for them is blocked and the next one tried. A piece
// waits for the resource and for every one of its units: a unit in the middle of a
// batch, turned on an alternative on another calendar, can be ready after the first
// and the last.
bool placePiece(const Placing& pl, int first, int last, Piece& piece)
{
    const std::int64_t* ready = pl.scratch.UnitReadyTimes.data();
    std::int64_t unitsReady = ready[first];
    for (int u = first + 1; u <= last; ++u)
        unitsReady = std::max(unitsReady, ready[u]);
    for (;;) {
        std::int64_t s = unitsReady;
        const int p = earliestOf(pl, s);
        if (p < 1)
            return false;
        const ResourceRecord& r = pl.state.ResourceRecords[pl.scratch.CandidateResources[p]];
        const BreakpointList* bp = ResourceCalendar(pl.state, r);
        int slot = pl.queue ? pl.queue->slot(pl.state, p) : r.CalSlot;
        if (!pl.batches) {
            std::int64_t f = 0;
            if (bp && GetCalendarFinishTime(*bp, slot, pl.cycle, s, f)) {
                piece = Piece{p, s, f, slot};
                return true;
            }
        } else {
            std::vector<std::int64_t>& finishes = pl.scratch.PlacementFinishes;
            if (bp &&
                GetBatchFinishTimes(*bp, slot, pl.rec.BatchType, last - first + 1, pl.cycle, s, finishes)) {
                piece = Piece{p, s, finishes[last - first + 1], slot};
                return true;
            }
        }
        block(pl, p);
    }
}

void recordPiece(const Placing& pl, int resource, int units, std::int64_t finish)
{
    RunScratch& scratch = pl.scratch;
    scratch.ActivityGrid.push_back(ActivityRow{pl.job, pl.op, resource, units, finish, 0});
    scratch.ActivityRowCount = static_cast<int>(scratch.ActivityGrid.size()) - 1;
}

void bookBatch(const Placing& pl, const Piece& piece, int first, int last)
{
    RunScratch& scratch = pl.scratch;
    const int resource = scratch.CandidateResources[piece.position];
    ResourceRecord& r = pl.state.ResourceRecords[resource];
    if (pl.queue)
        pl.queue->bookSetup(pl.state, piece.position);
    if (isTrue(scratch.RecordMode))
        recordPiece(pl, resource, last - first + 1, piece.finish);
    const int t = AppendTask(r, pl.job, pl.op, static_cast<double>(pl.cycle), TaskKindProcessing, piece.start,
                             piece.finish);
    r.TaskFlag[t] = 1;
    for (int u = first; u <= last; ++u)
        scratch.UnitFinishTimes[u] = scratch.PlacementFinishes[u - first + 1] + 1;
    if (pl.op == 1)
        for (int u = first; u <= last; ++u)
            scratch.UnitStartTimes[u] = piece.start;
    r.CalSlot = piece.slot;
    r.BusyUntil = piece.finish;
    if (pl.index)
        pl.index->update(piece.position, FreeKey(r.BusyUntil));
    if (pl.queue)
        pl.queue->booked(pl.state, piece.position);
}

void bookUnit(const Placing& pl, const Piece& piece, int u)
{
    RunScratch& scratch = pl.scratch;
    const int resource = scratch.CandidateResources[piece.position];
    ResourceRecord& r = pl.state.ResourceRecords[resource];
    if (pl.queue)
        pl.queue->bookSetup(pl.state, piece.position);
    if (pl.op == 1)
        scratch.UnitStartTimes[u] = piece.start;
    r.CalSlot = piece.slot;
    r.BusyUntil = piece.finish;
    if (pl.index)
        pl.index->update(piece.position, FreeKey(r.BusyUntil));
    if (pl.queue)
        pl.queue->booked(pl.state, piece.position);
    scratch.PlacementRunTotals[piece.position] += static_cast<double>(pl.cycle);
    if (scratch.PlacementFirstStarts[piece.position] == 0)
        scratch.PlacementFirstStarts[piece.position] = piece.start;
    if (isTrue(scratch.RecordMode))
        recordPiece(pl, resource, 1, piece.finish);
    scratch.UnitFinishTimes[u] = piece.finish + 1;
}

// One unit-mode task per candidate that processed units: it spans the candidate's first
// start to its last finish, and its duration counts only the units' working seconds.
void appendUnitTask(const Placing& pl, int p)
{
    const RunScratch& scratch = pl.scratch;
    if (scratch.PlacementFirstStarts[p] < 1)
        return;
    ResourceRecord& r = pl.state.ResourceRecords[scratch.CandidateResources[p]];
    AppendTask(r, pl.job, pl.op, scratch.PlacementRunTotals[p], TaskKindProcessing,
               scratch.PlacementFirstStarts[p], r.BusyUntil);
}

void appendUnitTasks(const Placing& pl)
{
    // Only candidates the queue looked at can have taken units; each is a resource of its
    // own, so the order in which their lists grow does not matter.
    if (pl.queue) {
        for (const int p : pl.queue->seen())
            appendUnitTask(pl, p);
        return;
    }
    const int count = pl.scratch.CandidateResources[0];
    for (int p = 1; p <= count; ++p)
        appendUnitTask(pl, p);
}

// Places and books every piece of the operation, then hands the units on.
bool placeOperation(const Placing& pl)
{
    const int size = pl.batches ? std::max(1, pl.rec.BatchSize) : 1;
    Piece piece;
    std::int64_t latestFinish = 0;
    for (int u = 1; u <= pl.units;) {
        const int last = std::min(u + size - 1, pl.units);
        if (!placePiece(pl, u, last, piece))
            return false;
        if (pl.batches)
            bookBatch(pl, piece, u, last);
        else
            bookUnit(pl, piece, u);
        if (u == 1)
            pl.rec.OpStart = piece.start;
        // A piece placed later can end earlier, on a candidate free sooner: the
        // operation ends with the latest (a piece's finish is that of its last unit).
        latestFinish = std::max(latestFinish, piece.finish);
        u = last + 1;
    }
    pl.rec.OpFinish = latestFinish;
    if (!pl.batches)
        appendUnitTasks(pl);
    RunScratch& scratch = pl.scratch;
    scratch.UnitFinishTimes[0] = scratch.UnitReadyTimes[0];
    if (isTrue(scratch.RecordMode))
        SummarizeDailyActivity(pl.state, pl.job, pl.op);
    return true;
}

bool placeOnOneResource(Placing pl)
{
    // The resource is chosen once, by the candidates' BusyUntil as the operation begins;
    // a candidate whose calendar cannot take the first unit gives way to the next.
    Placing firstUnit = pl;
    firstUnit.batches = false;
    Piece first;
    if (pl.units <= 0) {
        std::int64_t s = pl.scratch.UnitReadyTimes[0];
        first.position = earliestOf(pl, s);
    } else if (!placePiece(firstUnit, 1, 1, first)) {
        return false;
    }
    if (first.position < 1)
        return false;
    pl.firstCandidate = first.position;
    pl.lastCandidate = first.position;
    pl.keptResource = true;
    return placeOperation(pl);
}

} // namespace

int FindEarliestFreeResource(const ProgramState& state, int /*operation*/, std::int64_t& ready)
{
    const RunScratch& scratch = Scratch(state);
    return earliestFree(state, scratch, 1, scratch.CandidateResources[0], ready, nullptr, 0);
}

bool ScheduleOperationByBatches(ProgramState& state, int job, int op)
{
    Placing pl = placing(state, job, op);
    startPlacement(pl);
    if (buildIndex(pl, pl.firstCandidate, pl.lastCandidate))
        pl.index = &pl.scratch.FreeIndex;
    return placeOperation(pl);
}

bool ScheduleOperationOnOneResource(ProgramState& state, int job, int op)
{
    Placing pl = placing(state, job, op);
    startPlacement(pl);
    return placeOnOneResource(pl);
}

bool ScheduleOperationFromIndex(ProgramState& state, int job, int op, EarliestFreeIndex& index)
{
    Placing pl = placing(state, job, op);
    CandidateQueue& queue = pl.scratch.Queue;
    queue.start(state, job, op, pl.rec.SetupTime >= 1 ? pl.rec.SetupTime : 0, index);
    pl.queue = &queue;
    startPlacement(pl);
    const bool placed = pl.rec.SameResource != 0 ? placeOnOneResource(pl) : placeOperation(pl);
    if (placed)
        queue.finish(state);
    else
        queue.bookEverySetup(state);
    return placed;
}
