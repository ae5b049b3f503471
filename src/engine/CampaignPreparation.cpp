/*
 * Builds the campaign collections the assignment step works from. Each part-number collection gets
 * its campaign resources marked and its members' campaign seconds measured. The resources serving
 * any collection are then ranked into SetupResourceList, and the collections are ordered by
 * FirstDueTime and cut into due-date windows. PrepareSetupOperationCollections runs these steps in
 * that order: the ranking reads the flags measureCollection writes, and the cut walks
 * CollectionsByDueTime. The windows land in SplitPartCollections, and SplitCollectionsByDueTime
 * orders them for AssignCollectionsToSetupResources.
 */
#include "engine/Campaign.h"

#include "common/JobOrders.h"
#include "common/ProgramState.h"
#include "common/Values.h"

#include <algorithm>

namespace {

// Collection indices 1 .. n by ascending FirstDueTime, equal times by index.
std::vector<int> byDueTime(const std::vector<PartCollectionRecord>& collections, int n)
{
    std::vector<int> order = IdentityOrder(n);
    // Only positions 1 .. n are sorted, so element 0 stays as IdentityOrder left it; stable_sort
    // keeps equal due times in index order.
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](int a, int b) { return collections[a].FirstDueTime < collections[b].FirstDueTime; });
    return order;
}

// Marks the resources able to perform the members' campaign operations and measures
// the members' run times. False when a member names no job.
bool measureCollection(ProgramState& state, PartCollectionRecord& collection)
{
    const int resources = std::max(state.ResourceCount, 0);
    std::vector<int> flags(static_cast<std::size_t>(resources) + 1, 0);
    const int members = collection.memberCount();
    // Run times are rebuilt from scratch; a member without a campaign operation keeps 0 and adds
    // nothing to TotalRunTime.
    collection.MemberRunTimes.assign(static_cast<std::size_t>(members) + 1, 0);
    collection.MemberRunTimes[0] = members;
    collection.TotalRunTime = 0;
    for (int k = 1; k <= members; ++k) {
        const int j = collection.MemberJobs[k];
        // Returning here leaves MemberRunTimes and TotalRunTime partly rebuilt, while
        // CampaignResFlags keeps its old value because it is only replaced at the end.
        if (!state.validJob(j))
            return false;
        const JobRecord& job = state.JobRecords[j];
        const int opIndex = CampaignOperationIndex(job, state.CampaignTaskName);
        if (opIndex > 0) {
            const OperationRecord& op = job.Ops[opIndex];
            // Bounded by both eligibleCount() and the vector's size; resource numbers outside 1 ..
            // ResourceCount are ignored.
            for (int i = 1; i <= op.eligibleCount() && i < static_cast<int>(op.EligibleRes.size()); ++i) {
                const int r = op.EligibleRes[i];
                if (r >= 1 && r <= resources)
                    flags[r] = 1;
            }
            collection.MemberRunTimes[k] =
                static_cast<std::int64_t>(roundHalfEven(CampaignRunSeconds(job, op)));
        }
        collection.TotalRunTime += collection.MemberRunTimes[k];
    }
    collection.CampaignResFlags = std::move(flags);
    return true;
}

// The resources serving at least one collection, by how many they serve, then by index.
std::vector<int> rankSetupResources(const ProgramState& state, int n)
{
    const int resources = std::max(state.ResourceCount, 0);
    std::vector<int> served(static_cast<std::size_t>(resources) + 1, 0);
    for (int l = 1; l <= n; ++l) {
        const std::vector<int>& flags = state.PartCollections[l].CampaignResFlags;
        for (int r = 1; r <= resources && r < static_cast<int>(flags.size()); ++r)
            if (flags[r] != 0)
                ++served[r];
    }
    std::vector<int> list{0};
    for (int r = 1; r <= resources; ++r)
        if (served[r] > 0)
            list.push_back(r);
    // list was filled in ascending index order, so the stable sort breaks ties by index; e.g.
    // served counts 3, 1, 0 for resources 1, 2, 3 give {2, 2, 1} once element 0 takes the count.
    std::stable_sort(list.begin() + 1, list.end(), [&](int a, int b) { return served[a] < served[b]; });
    list[0] = static_cast<int>(list.size()) - 1;
    return list;
}

// A window of members first .. last (1-based, inclusive) of a collection, starting at
// windowStart.
PartCollectionRecord makeWindow(const PartCollectionRecord& collection, int first, int last,
                                std::int64_t windowStart)
{
    // Starts as a copy, so CampaignResFlags and the other fields carry over; TotalRunTime stays
    // the whole collection's until ResequenceCollectionsByDueWindow recomputes it.
    PartCollectionRecord window = collection;
    const int count = last - first + 1;
    window.MemberJobs.assign(static_cast<std::size_t>(count) + 1, 0);
    window.MemberJobs[0] = count;
    window.MemberRunTimes.assign(static_cast<std::size_t>(count) + 1, 0);
    window.MemberRunTimes[0] = count;
    for (int k = 1; k <= count; ++k) {
        window.MemberJobs[k] = collection.MemberJobs[first + k - 1];
        if (first + k - 1 < static_cast<int>(collection.MemberRunTimes.size()))
            window.MemberRunTimes[k] = collection.MemberRunTimes[first + k - 1];
    }
    window.FirstDueTime = windowStart;
    return window;
}

// Cuts one collection into windows of members whose due times lie within cutoff seconds
// of the window's first due time. False when a member names no job.
bool cutCollection(const ProgramState& state, const PartCollectionRecord& collection, double cutoff,
                   std::vector<PartCollectionRecord>& windows)
{
    const int c = collection.memberCount();
    // Every member is checked before any window is pushed, so a collection with an unknown job
    // adds no window at all.
    for (int k = 1; k <= c; ++k)
        if (!state.validJob(collection.MemberJobs[k]))
            return false;
    if (c == 0)
        return true;
    auto due = [&](int k) { return state.JobRecords[collection.MemberJobs[k]].DueTime; };
    // Only the last member's due time is compared with FirstDueTime: when it lies within the
    // cutoff, the collection is kept whole as one window.
    if (due(c) - static_cast<double>(collection.FirstDueTime) <= cutoff) {
        windows.push_back(collection);
        return true;
    }
    std::int64_t windowStart = collection.FirstDueTime;
    int first = 1;
    // With a cutoff of 86400, FirstDueTime 0 and due times 0, 50000, 100000, 120000: at k = 3,
    // 100000 exceeds the cutoff, so members 1-2 form a window starting at 0 and a new one starts
    // at 100000; member 4 lies 20000 after it and joins; the final push adds members 3-4.
    for (int k = 1; k <= c; ++k) {
        if (due(k) - static_cast<double>(windowStart) > cutoff) {
            // An empty window (possible only with a zero cutoff) is not made.
            if (k > first)
                windows.push_back(makeWindow(collection, first, k - 1, windowStart));
            // The next window is measured from this member's rounded due time, not from the
            // previous window's start.
            windowStart = static_cast<std::int64_t>(roundHalfEven(due(k)));
            first = k;
        }
    }
    windows.push_back(makeWindow(collection, first, c, windowStart));
    return true;
}

// The window's campaign seconds from its own members, rounded as the total grows.
std::int64_t windowRunTime(const ProgramState& state, const PartCollectionRecord& window)
{
    double total = 0.0;
    for (int k = 1; k <= window.memberCount(); ++k) {
        const JobRecord& job = state.JobRecords[window.MemberJobs[k]];
        const int opIndex = CampaignOperationIndex(job, state.CampaignTaskName);
        if (opIndex > 0)
            total = roundHalfEven(total + CampaignRunSeconds(job, job.Ops[opIndex]));
    }
    return static_cast<std::int64_t>(total);
}

} // namespace

int CampaignOperationIndex(const JobRecord& job, const QString& taskName)
{
    // The search is bounded by both OpList[0] and opUpper(); names must match exactly, and the
    // first matching operation wins.
    const int count = std::min(job.OpList.empty() ? 0 : job.OpList[0], job.opUpper());
    for (int k = 1; k <= count; ++k)
        if (job.Ops[k].TaskDescription == taskName)
            return k;
    return 0;
}

double CampaignRunSeconds(const JobRecord& job, const OperationRecord& op)
{
    // The seconds are returned unrounded; both callers round them.
    const double seconds = static_cast<double>(op.CycleTime) * job.QtyUnits;
    if (op.BatchType == 2 && op.BatchSize > 0)
        return seconds / op.BatchSize;
    return seconds;
}

bool PrepareSetupOperationCollections(ProgramState& state)
{
    // Emptied first, so a failed measurement leaves no ranking from an earlier call.
    state.SetupResourceList.assign(1, 0);
    const int n = static_cast<int>(state.PartCollections.size()) - 1;
    for (int l = 1; l <= n; ++l)
        if (!measureCollection(state, state.PartCollections[l]))
            return false;
    state.SetupResourceList = rankSetupResources(state, n);
    state.CollectionsByDueTime = byDueTime(state.PartCollections, n);
    ResequenceCollectionsByDueWindow(state);
    return true;
}

bool ResequenceCollectionsByDueWindow(ProgramState& state)
{
    // CutoffDays in seconds: 1.5 days gives 129600.
    const double cutoff = roundHalfEven(state.CutoffDays * 86400.0);
    // The count in element 0 is used only up to the list's actual size.
    const int n = std::min(state.CollectionsByDueTime.empty() ? 0 : state.CollectionsByDueTime[0],
                           static_cast<int>(state.CollectionsByDueTime.size()) - 1);
    // Element 0 is an empty placeholder, so windows are numbered from 1.
    std::vector<PartCollectionRecord> windows{PartCollectionRecord{}};
    bool ok = true;
    // The loop stops at the first collection index out of range or the first collection with an
    // unknown member.
    for (int i = 1; i <= n && ok; ++i) {
        const int a = state.CollectionsByDueTime[i];
        ok = a >= 1 && a < static_cast<int>(state.PartCollections.size()) &&
             cutCollection(state, state.PartCollections[a], cutoff, windows);
    }
    const int m = static_cast<int>(windows.size()) - 1;
    // Each window's TotalRunTime is recomputed from its own members, replacing the parent's total
    // that makeWindow copied.
    if (ok)
        for (int k = 1; k <= m; ++k)
            windows[k].TotalRunTime = windowRunTime(state, windows[k]);
    // Stored even on failure, so SplitPartCollections then holds the windows cut so far, while
    // SplitCollectionsByDueTime keeps its previous order.
    state.SplitPartCollections = std::move(windows);
    if (!ok) {
        state.dialogs().messageBox(QStringLiteral("Error in resequencing job collections by part #"));
        return false;
    }
    state.SplitCollectionsByDueTime = byDueTime(state.SplitPartCollections, m);
    return true;
}
