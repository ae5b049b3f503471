#include "engine/Campaign.h"

#include "common/ProgramState.h"

#include <algorithm>

namespace {

// Larger than any campaign load.
constexpr double NoLoad = 20000000000.0;

int windowCount(const ProgramState& state)
{
    const std::vector<int>& order = state.SplitCollectionsByDueTime;
    return order.empty() ? 0 : std::min(order[0], static_cast<int>(order.size()) - 1);
}

bool validWindow(const ProgramState& state, int w)
{
    return w >= 1 && w < static_cast<int>(state.SplitPartCollections.size());
}

// The listed resource with the least load that can serve the window; ties go to the one
// listed first (it serves fewer collections). 0 when none can serve it.
int leastLoadedResource(const ProgramState& state, const PartCollectionRecord& window,
                        const std::vector<double>& load)
{
    const std::vector<int>& list = state.SetupResourceList;
    const int listed = list.empty() ? 0 : std::min(list[0], static_cast<int>(list.size()) - 1);
    int chosen = 0;
    double best = NoLoad;
    for (int i = 1; i <= listed; ++i) {
        const int r = list[i];
        if (r < 1 || r >= static_cast<int>(load.size()) ||
            r >= static_cast<int>(window.CampaignResFlags.size()))
            continue;
        if (window.CampaignResFlags[r] > 0 && load[r] < best) {
            chosen = r;
            best = load[r];
        }
    }
    return chosen;
}

// Narrows the campaign operation of every member with a choice of resources to the
// window's resource, where that resource is one of the operation's own.
void narrowMembers(ProgramState& state, const PartCollectionRecord& window)
{
    for (int k = 1; k <= window.memberCount(); ++k) {
        const int j = window.MemberJobs[k];
        if (!state.validJob(j))
            continue;
        JobRecord& job = state.JobRecords[j];
        const int opIndex = CampaignOperationIndex(job, state.CampaignTaskName);
        if (opIndex == 0)
            continue;
        const std::vector<int>& eligible = job.Ops[opIndex].EligibleRes;
        const int count = std::min(job.Ops[opIndex].eligibleCount(), static_cast<int>(eligible.size()) - 1);
        if (count < 2 || std::find(eligible.begin() + 1, eligible.begin() + 1 + count,
                                   window.SetupResource) == eligible.begin() + 1 + count)
            continue;
        job.Ops[opIndex].EligibleRes.assign({1, window.SetupResource});
    }
}

} // namespace

bool AssignCollectionsToSetupResources(ProgramState& state)
{
    if (state.CampaignTaskName.isEmpty())
        return false;
    const int m = windowCount(state);
    std::vector<double> load(static_cast<std::size_t>(std::max(state.ResourceCount, 0)) + 1, 0.0);
    for (int i = 1; i <= m; ++i) {
        const int w = state.SplitCollectionsByDueTime[i];
        if (!validWindow(state, w))
            return false;
        PartCollectionRecord& window = state.SplitPartCollections[w];
        // A window no listed resource can serve gets none, and charges no one.
        window.SetupResource = leastLoadedResource(state, window, load);
        if (window.SetupResource > 0)
            load[window.SetupResource] += static_cast<double>(window.TotalRunTime);
    }
    for (int w = 1; w < static_cast<int>(state.SplitPartCollections.size()); ++w)
        if (state.SplitPartCollections[w].SetupResource >= 1)
            narrowMembers(state, state.SplitPartCollections[w]);

    std::vector<int> sequence{state.JobCount};
    sequence.reserve(static_cast<std::size_t>(std::max(state.JobCount, 0)) + 1);
    for (int i = 1; i <= m; ++i) {
        const PartCollectionRecord& window = state.SplitPartCollections[state.SplitCollectionsByDueTime[i]];
        for (int k = 1; k <= window.memberCount(); ++k)
            sequence.push_back(window.MemberJobs[k]);
    }
    if (static_cast<int>(sequence.size()) - 1 < state.JobCount)
        return false;
    sequence.resize(static_cast<std::size_t>(state.JobCount) + 1);
    state.JobSequence = std::move(sequence);
    return true;
}
