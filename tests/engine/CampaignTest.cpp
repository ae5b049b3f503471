// Campaigns: due-date windows of part-number collections, the least-load choice of one
// resource per window, the narrowing of the members' campaign operations and the job
// sequence window by window.
#include "engine/Campaign.h"
#include "common/ProgramState.h"
#include "engine/RunControl.h"
#include "commands/ScheduleCommand.h"
#include "model/JobBuild.h"
#include "support/DemoShop.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Seconds per day; due times are given in days and stored in seconds.
constexpr double Day = 86400.0;

// A bare program state with the campaign task named Press and a one-day cutoff between windows.
struct CampaignShop
{
    FakeUi ui;
    ProgramState state;

    explicit CampaignShop(int resources)
    {
        ui.attachTo(state);
        state.ResourceCount = resources;
        // One record more than resources, since resources are numbered from 1 and index 0 stays
        // unused.
        state.ResourceRecords.resize(static_cast<std::size_t>(resources) + 1);
        state.CampaignTaskName = QStringLiteral("Press");
        state.CutoffDays = 1.0;
    }

    // A job with a "Cut" operation and, unless eligible is empty, a campaign operation
    // "Press" on the given resources.
    int addJob(const QString& part, double dueDays, std::vector<int> eligible = {1}, std::int64_t cycle = 10,
               int qty = 1)
    {
        JobRecord job;
        job.JobID = QStringLiteral("J%1").arg(state.JobCount + 1);
        job.PartNumber = part;
        job.DueTime = dueDays * Day;
        job.QtyUnits = qty;
        OperationRecord cut;
        cut.TaskDescription = QStringLiteral("Cut");
        cut.CycleTime = 5;
        cut.EligibleRes = {1, 1};
        job.Ops.push_back(cut);
        if (!eligible.empty()) {
            OperationRecord press;
            press.TaskDescription = QStringLiteral("Press");
            press.CycleTime = cycle;
            // Eligible lists lead with their length, so {2, 3, 5} names resources 3 and 5.
            press.EligibleRes = {static_cast<int>(eligible.size())};
            press.EligibleRes.insert(press.EligibleRes.end(), eligible.begin(), eligible.end());
            job.Ops.push_back(press);
        }
        // OpList likewise leads with its length, then lists every operation in order.
        job.OpList = {job.opUpper()};
        for (int k = 1; k <= job.opUpper(); ++k)
            job.OpList.push_back(k);
        state.JobRecords.push_back(job);
        // The new JobCount is the job's number, the index under which the test reads its record.
        return ++state.JobCount;
    }

    // The part-number collections as the model build makes them: by part number, the
    // members by due time.
    void collect()
    {
        // std::map orders collections by part number, so A is collection 1 ahead of B and an empty
        // part number comes first.
        std::map<QString, std::vector<int>> parts;
        for (int j = 1; j <= state.JobCount; ++j)
            parts[state.JobRecords[j].PartNumber].push_back(j);
        // Slot 0 stays an empty record so collections are numbered from 1.
        state.PartCollections.assign(1, PartCollectionRecord{});
        for (auto& [part, jobs] : parts) {
            // stable_sort keeps jobs with equal due times in the order they were added.
            std::stable_sort(jobs.begin(), jobs.end(), [&](int a, int b) {
                return state.JobRecords[a].DueTime < state.JobRecords[b].DueTime;
            });
            PartCollectionRecord c;
            c.PartNumber = part;
            c.MemberJobs = {static_cast<int>(jobs.size())};
            c.MemberJobs.insert(c.MemberJobs.end(), jobs.begin(), jobs.end());
            // Zeroed run times, one per member plus the leading count slot, for the preparation to
            // fill.
            c.MemberRunTimes.assign(c.MemberJobs.size(), 0);
            // The earliest member's due time, truncated to whole seconds.
            c.FirstDueTime = static_cast<std::int64_t>(state.JobRecords[jobs.front()].DueTime);
            state.PartCollections.push_back(c);
        }
        state.JobSequence = {state.JobCount};
        for (int j = 1; j <= state.JobCount; ++j)
            state.JobSequence.push_back(j);
    }

    void prepare()
    {
        collect();
        // An ASSERT in a void helper returns only from the helper; the calling test goes on after
        // recording the failure.
        ASSERT_TRUE(PrepareSetupOperationCollections(state));
    }

    std::vector<std::vector<int>> windowMembers() const
    {
        std::vector<std::vector<int>> out;
        // SplitCollectionsByDueTime leads with its count, then names windows as
        // SplitPartCollections indexes in due order; each member list drops its count.
        for (int i = 1; i <= state.SplitCollectionsByDueTime[0]; ++i) {
            const auto& w = state.SplitPartCollections[state.SplitCollectionsByDueTime[i]];
            out.emplace_back(w.MemberJobs.begin() + 1, w.MemberJobs.end());
        }
        return out;
    }
    std::vector<int> sequence() const { return {state.JobSequence.begin() + 1, state.JobSequence.end()}; }
    // Ops[2] is the Press operation only for jobs added with a non-empty eligible list.
    const std::vector<int>& eligible(int job) const { return state.JobRecords[job].Ops[2].EligibleRes; }
};

using Windows = std::vector<std::vector<int>>;

TEST(CampaignWindows, CutsCollectionsIntoDueWindowsMeasuredFromEachWindowsFirstDueTime)
{
    CampaignShop shop(1);
    // Due 0, 0.5 and 1 lie within a day of the window's first due time 0. 1.5 does not, and opens
    // a window measured from 1.5, so 3 (1.5 days later) opens a third. Measured from the previous
    // job instead, 1.5 would have joined the first window.
    const int d0 = shop.addJob("A", 0), d05 = shop.addJob("A", 0.5), d1 = shop.addJob("A", 1);
    const int d15 = shop.addJob("A", 1.5), d3 = shop.addJob("A", 3);
    shop.prepare();
    EXPECT_EQ(shop.windowMembers(), (Windows{{d0, d05, d1}, {d15}, {d3}}));
    const auto& second = shop.state.SplitPartCollections[shop.state.SplitCollectionsByDueTime[2]];
    EXPECT_EQ(second.FirstDueTime, static_cast<std::int64_t>(1.5 * Day));
    EXPECT_EQ(second.PartNumber, QStringLiteral("A"));
}

TEST(CampaignWindows, JobsExactlyTheCutoffApartStayInOneWindow)
{
    CampaignShop shop(1);
    // Exactly two days apart at a two-day cutoff: the bound is inclusive.
    shop.state.CutoffDays = 2.0;
    const int a = shop.addJob("A", 1), b = shop.addJob("A", 3);
    shop.prepare();
    EXPECT_EQ(shop.windowMembers(), (Windows{{a, b}}));
}

TEST(CampaignWindows, WindowsOfDifferentPartsInterleaveByDueTime)
{
    CampaignShop shop(1);
    const int a1 = shop.addJob("A", 0), a2 = shop.addJob("A", 4);
    const int b1 = shop.addJob("B", 2);
    shop.prepare();
    EXPECT_EQ(shop.windowMembers(), (Windows{{a1}, {b1}, {a2}}));
    // The count 2, then A (first due 0) before B (first due 2).
    EXPECT_EQ(shop.state.CollectionsByDueTime, (std::vector<int>{2, 1, 2}));
}

TEST(CampaignPreparation, RunTimesCountOnlyMembersWithTheCampaignOperation)
{
    CampaignShop shop(2);
    // Cycle per batch: 100 x 30 / 7 = 428.57 -> 429 seconds.
    const int batched = shop.addJob("A", 0, {1}, 100, 30);
    shop.state.JobRecords[batched].Ops[2].BatchType = 2;
    shop.state.JobRecords[batched].Ops[2].BatchSize = 7;
    // Unbatched: 10 seconds × 4 units is 40.
    shop.addJob("A", 0.2, {2}, 10, 4);
    // No Press operation, so this member's run time is 0.
    shop.addJob("A", 0.3, {});
    shop.prepare();
    const PartCollectionRecord& a = shop.state.PartCollections[1];
    // Element 0 holds the member count 3. The total 429 + 40 leaves out every Cut operation.
    EXPECT_EQ(a.MemberRunTimes, (std::vector<std::int64_t>{3, 429, 40, 0}));
    EXPECT_EQ(a.TotalRunTime, 469);
    // Index 0 is unused; resources 1 and 2 each run some member's Press.
    EXPECT_EQ(a.CampaignResFlags, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(shop.state.SplitPartCollections[1].TotalRunTime, 469);
}

TEST(CampaignPreparation, RanksResourcesByTheNumberOfCollectionsTheyServe)
{
    CampaignShop shop(3);
    shop.addJob("A", 0, {1, 3});
    shop.addJob("B", 0, {1});
    shop.addJob("C", 0, {1, 2});
    shop.prepare();
    // 3 and 2 serve one collection each, 1 serves three.
    EXPECT_EQ(shop.state.SetupResourceList, (std::vector<int>{3, 2, 3, 1}));
}

TEST(CampaignPreparation, WithoutAnyCampaignOperationNoResourceIsListedButWindowsAreCut)
{
    CampaignShop shop(2);
    // Names are compared with case, so no operation matches.
    shop.state.CampaignTaskName = QStringLiteral("press"); // case counts
    const int a = shop.addJob("A", 0), b = shop.addJob("A", 2);
    shop.prepare();
    // The list holds only its count, 0.
    EXPECT_EQ(shop.state.SetupResourceList, (std::vector<int>{0}));
    EXPECT_EQ(shop.windowMembers(), (Windows{{a}, {b}}));
    EXPECT_EQ(shop.state.SplitPartCollections[1].TotalRunTime, 0);

    // Assignment still succeeds: the sequence follows the windows and no eligible list is
    // narrowed.
    ASSERT_TRUE(AssignCollectionsToSetupResources(shop.state));
    EXPECT_EQ(shop.sequence(), (std::vector<int>{a, b}));
    EXPECT_EQ(shop.eligible(a), (std::vector<int>{1, 1}));
}

TEST(CampaignPreparation, AMemberNamingNoJobFailsSilently)
{
    CampaignShop shop(1);
    shop.addJob("A", 0);
    shop.collect();
    // Job 7 does not exist; the preparation fails without any UI message.
    shop.state.PartCollections[1].MemberJobs = {1, 7};
    EXPECT_FALSE(PrepareSetupOperationCollections(shop.state));
    EXPECT_TRUE(shop.ui.messages.empty());
}

TEST(CampaignAssignment, LoadTiesGoToTheResourceListedFirstAndLoadMovesTheNextWindow)
{
    // Once with run time and once with every run time zero, where every choice is a tie.
    for (const std::int64_t cycle : {std::int64_t{60}, std::int64_t{0}}) {
        SCOPED_TRACE(cycle);
        CampaignShop shop(5);
        // Resource 5 can also serve parts B and C; 3 serves only part A.
        const int early = shop.addJob("A", 0, {3, 5}, cycle);
        // Five days after early, beyond the one-day cutoff, so late has its own window.
        const int late = shop.addJob("A", 5, {3, 5}, cycle);
        const int b = shop.addJob("B", 10, {5});
        const int c = shop.addJob("C", 11, {5});
        // 3 serves one collection and 5 three, so 3 ranks first. The first window ties at zero
        // load and goes to 3. With cycle 60 this charges 3 with 60 seconds, so the next window
        // goes to 5. With cycle 0 it ties again and goes to 3.
        shop.prepare();
        ASSERT_TRUE(AssignCollectionsToSetupResources(shop.state));
        const auto& windows = shop.state.SplitPartCollections;
        const auto& order = shop.state.SplitCollectionsByDueTime;
        EXPECT_EQ(windows[order[1]].SetupResource, 3);
        EXPECT_EQ(windows[order[2]].SetupResource, cycle > 0 ? 5 : 3);
        // A narrowed list holds only the window's resource, behind the count 1.
        EXPECT_EQ(shop.eligible(early), (std::vector<int>{1, 3}));
        EXPECT_EQ(shop.eligible(late), (std::vector<int>{1, cycle > 0 ? 5 : 3}));
        EXPECT_EQ(shop.sequence(), (std::vector<int>{early, late, b, c}));
    }
}

TEST(CampaignAssignment, AMemberKeepsItsListWhenTheWindowsResourceIsNotItsOwn)
{
    CampaignShop shop(3);
    const int single = shop.addJob("A", 0, {2});
    const int pair = shop.addJob("A", 0.1, {2, 3});
    const int own = shop.addJob("A", 0.2, {1, 2});
    shop.prepare();
    ASSERT_TRUE(AssignCollectionsToSetupResources(shop.state));
    // With every load zero, resource 1 takes the single window even though two members cannot run
    // Press on it.
    EXPECT_EQ(shop.state.SplitPartCollections[1].SetupResource, 1);
    // Lists without the window's resource stay as they were; only own, which lists 1, is cut down
    // to it.
    EXPECT_EQ(shop.eligible(single), (std::vector<int>{1, 2}));
    EXPECT_EQ(shop.eligible(pair), (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(shop.eligible(own), (std::vector<int>{1, 1}));
}

TEST(CampaignAssignment, AWindowNoResourceCanServeGetsNoneAndChargesNoLoad)
{
    CampaignShop shop(2);
    const int a = shop.addJob("A", 0, {1, 2}, 300);
    const int d = shop.addJob("D", 1, {1, 2}, 100);
    // B's campaign operation has run time but no resource at all.
    const int b = shop.addJob("B", 2, {1}, 500);
    shop.state.JobRecords[b].Ops[2].EligibleRes = {0};
    const int c = shop.addJob("C", 3, {1, 2}, 10);
    shop.prepare();
    ASSERT_TRUE(AssignCollectionsToSetupResources(shop.state));
    const auto& windows = shop.state.SplitPartCollections;
    const auto& order = shop.state.SplitCollectionsByDueTime;
    // A ties at zero load and goes to 1, which then carries 300 seconds; D goes to the idle 2,
    // which carries 100.
    EXPECT_EQ(windows[order[1]].SetupResource, 1);
    EXPECT_EQ(windows[order[2]].SetupResource, 2);
    // B's list names no resource, so its window gets 0 and B's list stays {0}.
    EXPECT_EQ(windows[order[3]].SetupResource, 0);
    // B's 500 seconds weigh on no resource: resource 2 (100 s) stays below 1 (300 s).
    EXPECT_EQ(windows[order[4]].SetupResource, 2);
    EXPECT_EQ(shop.eligible(c), (std::vector<int>{1, 2}));
    EXPECT_EQ(shop.eligible(b), (std::vector<int>{0}));
    EXPECT_EQ(shop.sequence(), (std::vector<int>{a, d, b, c}));
}

TEST(CampaignAssignment, EveryJobIsListedOnceInDueOrderOfTheWindows)
{
    CampaignShop shop(2);
    const int b2 = shop.addJob("B", 3, {1, 2});
    const int a1 = shop.addJob("A", 0, {1, 2});
    const int b1 = shop.addJob("B", 0.5, {2});
    const int a2 = shop.addJob("A", 2.5, {1});
    // An empty part number still forms its own collection and window.
    const int n1 = shop.addJob("", 1, {1, 2});
    shop.prepare();
    ASSERT_TRUE(AssignCollectionsToSetupResources(shop.state));
    // Windows by first due time: a1 at 0, b1 at 0.5, n1 at 1, a2 at 2.5, b2 at 3. a2 and b2 lie
    // 2.5 days after their part's first job, so each has its own window.
    EXPECT_EQ(shop.sequence(), (std::vector<int>{a1, b1, n1, a2, b2}));
    EXPECT_EQ(shop.state.JobSequence[0], 5);
}

TEST(CampaignAssignment, WithoutACampaignTaskNothingChanges)
{
    CampaignShop shop(2);
    const int b = shop.addJob("B", 0, {1, 2});
    shop.addJob("A", 1, {1, 2});
    shop.prepare();
    // Cleared after preparation, so windows exist but the assignment refuses to run.
    shop.state.CampaignTaskName.clear();
    EXPECT_FALSE(AssignCollectionsToSetupResources(shop.state));
    EXPECT_EQ(shop.sequence(), (std::vector<int>{1, 2}));
    // b is job 1, due first, and its list keeps both resources.
    EXPECT_EQ(shop.eligible(b), (std::vector<int>{2, 1, 2}));
}

TEST(CampaignAssignment, WindowsMissingAJobLeaveTheSequenceAlone)
{
    CampaignShop shop(1);
    shop.addJob("A", 0);
    shop.addJob("B", 1);
    shop.prepare();
    // Count 1 lists only the first window, so job 2 would be missing from the rebuilt sequence and
    // the assignment returns false.
    shop.state.SplitCollectionsByDueTime = {1, 1}; // the second window is lost
    EXPECT_FALSE(AssignCollectionsToSetupResources(shop.state));
    EXPECT_EQ(shop.sequence(), (std::vector<int>{1, 2}));
}

} // namespace

namespace {

// The Schedule command's headless steps over the demo shop, with a campaign task.

// The machine that processed the operation; 0 when none or several did.
int processingResource(const ProgramState& s, int job, int op)
{
    int found = 0;
    for (int r = 1; r <= s.ResourceCount; ++r) {
        const ResourceRecord& res = s.ResourceRecords[r];
        for (int t = 1; t <= res.taskCount(); ++t) {
            if (res.TaskJob[t] != job || res.TaskOp[t] != op || res.TaskKind[t] != TaskKindProcessing)
                continue;
            // Several tasks on the same resource still count as one; a second resource makes the
            // answer 0.
            if (found != 0 && found != r)
                return 0;
            found = r;
        }
    }
    return found;
}

TEST(CampaignSchedule, EveryWindowRunsItsCampaignOperationOnItsOwnResource)
{
    DemoShop shop;
    ASSERT_TRUE(shop.load());
    ProgramState& s = shop.s;
    FakeUi& ui = shop.ui;
    // With a week's cutoff, a part's jobs due within seven days of a window's first one share that
    // window.
    s.CampaignTaskName = QStringLiteral("Turning");
    s.CutoffDays = 7.0;

    ASSERT_EQ(PrepareScheduleRun(s), ScheduleCommandResult::Scheduled);
    // BaseJobOrder leads with the job count and lists every job in number order; JobSequence
    // starts as a copy for the assignment to reorder.
    s.BaseJobOrder.assign(1, s.JobCount);
    for (int j = 1; j <= s.JobCount; ++j)
        s.BaseJobOrder.push_back(j);
    s.JobSequence = s.BaseJobOrder;
    ASSERT_TRUE(AssignCollectionsToSetupResources(s));
    s.JobDisplayOrder = s.BaseJobOrder;

    // The sequence lists every job once, window by window in due order.
    std::vector<int> listed(s.JobSequence.begin() + 1, s.JobSequence.end());
    // Once sorted, the sequence must equal the base order: no job is lost or repeated.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, std::vector<int>(s.BaseJobOrder.begin() + 1, s.BaseJobOrder.end()));
    std::int64_t previousDue = -1;
    int narrowedWindows = 0;
    for (int i = 1; i <= s.SplitCollectionsByDueTime[0]; ++i) {
        const PartCollectionRecord& w = s.SplitPartCollections[s.SplitCollectionsByDueTime[i]];
        // Windows come in non-decreasing first due time.
        EXPECT_GE(w.FirstDueTime, previousDue);
        previousDue = w.FirstDueTime;
        narrowedWindows += w.SetupResource > 0 ? 1 : 0;
    }
    // At least two windows must carry a resource, or the spread check at the end could not pass.
    ASSERT_GT(narrowedWindows, 1);

    // On failure, the UI messages are joined with '|' into the assertion text.
    ASSERT_TRUE(RunScheduling(s)) << ui.messageTexts().join(u'|').toStdString();
    std::set<int> machinesUsed;
    for (int w = 1; w < static_cast<int>(s.SplitPartCollections.size()); ++w) {
        const PartCollectionRecord& window = s.SplitPartCollections[w];
        for (int k = 1; k <= window.memberCount(); ++k) {
            const int j = window.MemberJobs[k];
            // CampaignOperationIndex gives 0 for a job without a Turning operation. Such members,
            // and windows left without a resource, are skipped.
            const int op = CampaignOperationIndex(s.JobRecords[j], s.CampaignTaskName);
            if (op == 0 || window.SetupResource == 0)
                continue;
            // The whole Turning operation must run on the window's resource and on no other.
            EXPECT_EQ(processingResource(s, j, op), window.SetupResource)
                << s.JobRecords[j].JobID.toStdString();
            machinesUsed.insert(window.SetupResource);
        }
    }
    // The least-load rule spreads the campaigns over the lathes.
    EXPECT_GT(machinesUsed.size(), 1u);
}

} // namespace
