/*
 * Groups the jobs into one collection per part number, members ordered by due time. Slot 0 of the
 * collections and of each MemberJobs is a header: MemberJobs[0] holds the member count. Each job's
 * CollectionIndex points to its collection. Any failure leaves empty collections. Success hands on
 * to the campaign setup collections when a campaign task is named.
 */
#include "engine/PartCollections.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "engine/Campaign.h"

#include <algorithm>
#include <numeric>

namespace {

// Leaves J empty collections and reports the failure.
bool collectionsFailed(ProgramState& s, int jobs)
{
    s.PartCollections.assign(std::size_t(std::max(jobs, 0)) + 1, PartCollectionRecord{});
    return false;
}

} // namespace

bool BuildPartNumberCollections(ProgramState& s)
{
    const int jobs = s.JobCount;
    s.SplitPartCollections.assign(1, PartCollectionRecord{});
    s.CollectionsByDueTime.assign(1, 0);
    s.SplitCollectionsByDueTime.assign(1, 0);
    // JobRecords must reach index jobs; otherwise PartCollections holds one empty record.
    if (jobs < 0 || int(s.JobRecords.size()) <= jobs)
        return collectionsFailed(s, 0);

    // Jobs by part number (exact character codes), then due time; equal due times keep
    // job order.
    std::vector<int> order(static_cast<std::size_t>(jobs));
    std::iota(order.begin(), order.end(), 1);
    // Each job starts at its own number. This is overwritten only once a collection takes it.
    for (int i = 1; i <= jobs; ++i)
        s.JobRecords[i].CollectionIndex = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const JobRecord& ja = s.JobRecords[a];
        const JobRecord& jb = s.JobRecords[b];
        const int byPart = QString::compare(ja.PartNumber, jb.PartNumber, Qt::CaseSensitive);
        return byPart != 0 ? byPart < 0 : ja.DueTime < jb.DueTime;
    });

    std::vector<PartCollectionRecord> collections(1);
    collections.reserve(std::size_t(jobs) + 1);
    for (std::size_t first = 0; first < order.size();) {
        const QString& part = s.JobRecords[order[first]].PartNumber;
        std::size_t last = first;
        // QString equality matches the case-sensitive comparison above, so each part's jobs lie
        // together.
        while (last < order.size() && s.JobRecords[order[last]].PartNumber == part)
            ++last;
        PartCollectionRecord c;
        c.PartNumber = part;
        // For example, jobs 3 and 7 of one part give MemberJobs {2, 3, 7}.
        c.MemberJobs.assign(1, int(last - first));
        c.MemberJobs.insert(c.MemberJobs.end(), order.begin() + first, order.begin() + last);
        c.MemberRunTimes.assign(c.MemberJobs.size(), 0);
        collections.push_back(std::move(c));
        first = last;
    }

    for (int l = 1; l < int(collections.size()); ++l) {
        PartCollectionRecord& c = collections[l];
        // The first member has the earliest due time, since members are sorted by it.
        const std::optional<std::int32_t> due = toLong(s.JobRecords[c.MemberJobs[1]].DueTime);
        if (!due)
            return collectionsFailed(s, jobs);
        c.FirstDueTime = *due;
        for (int m = 1; m <= c.memberCount(); ++m)
            s.JobRecords[c.MemberJobs[m]].CollectionIndex = l;
    }
    s.PartCollections = std::move(collections);

    if (!s.CampaignTaskName.isEmpty())
        PrepareSetupOperationCollections(s);
    return true;
}
