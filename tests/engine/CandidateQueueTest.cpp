#include "engine/CandidateQueue.h"
#include "EngineFixture.h"
#include "engine/ScheduleJob.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using Task = EngineFixture::Task;

// A random shop whose operations share their eligible lists, as the members of a group
// do: the lists' lasting order then follows bookings made through other lists too.
struct ShopDraw
{
    unsigned seed = 1;
    int resources = 12;
    int groups = 5;
    int jobs = 30;
    bool recorded = false;
    bool final = false;
    bool endingCalendar = false; // a calendar without working time after a while
};

class RandomShop
{
public:
    EngineFixture f;

    explicit RandomShop(const ShopDraw& d) : draw_(d.seed)
    {
        SetupMatrixRecord m;
        m.TimeMatrix = SetupTimeMatrix(3, SetupTimeMatrix::NoEntry);
        m.TimeMatrix.set(1, 2, 40.0);
        m.TimeMatrix.set(2, 1, 0.3);
        m.TimeMatrix.set(3, 3, 5.0);
        f.state.SetupMatrices.push_back(m);
        std::vector<int> calendars = {0, f.calendarC(), shifts(300, 200), shifts(50, 950), shifts(120, 40)};
        if (d.endingCalendar)
            calendars = {0, ending(), ending(), ending()};
        for (int r = 1; r <= d.resources; ++r)
            f.resource(calendars[between(0, int(calendars.size()) - 1)],
                       between(0, 3) == 0 ? between(1, 500) : 0);
        const int never = f.resource(f.state.NeverAvailableCalendar);
        for (int g = 0; g < d.groups; ++g) {
            std::vector<int> members;
            for (int r = 1; r <= d.resources; ++r)
                if (between(0, 2) == 0)
                    members.push_back(r);
            if (members.empty())
                members.push_back(between(1, d.resources));
            if (g == 0)
                members.insert(members.begin() + between(0, int(members.size())), never);
            if (g == 1)
                members.push_back(members.front()); // a resource listed twice
            std::shuffle(members.begin(), members.end(), draw_);
            members.insert(members.begin(), int(members.size()));
            lists_.emplace_back(members);
        }
        for (int j = 1; j <= d.jobs; ++j)
            addJob();
        f.prepare(d.recorded, d.final);
    }

    // The whole shop scheduled, with lists of at least `shortest` candidates ordered
    // lastingly (the others scanned).
    bool run(int shortest)
    {
        Scratch(f.state).Indexes.shortest = shortest;
        return DispatchJobs(f.state);
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw_); }

    // Working `on` seconds, then off `off` seconds, over and over.
    int shifts(std::int64_t on, std::int64_t off)
    {
        std::vector<std::pair<std::int64_t, float>> list;
        std::int64_t t = 0;
        while (t < 400000) {
            list.push_back({t += on, 1.0f});
            list.push_back({t += off, 0.0f});
        }
        list.push_back({999999999, 1.0f});
        return f.calendar(list);
    }
    int ending() { return f.calendar({{2000, 1.0f}, {2500, 0.0f}, {6000, 1.0f}}); }
    void addJob()
    {
        const int j = f.job(between(1, 8), between(0, 3) == 0 ? between(2, 3000) : 1, between(0, 3));
        const int ops = between(1, 4);
        for (int k = 1; k <= ops; ++k) {
            OpSpec wanted;
            wanted.setup = between(0, 2) == 0 ? 0 : between(1, 60);
            wanted.cycle = between(1, 40);
            wanted.batchType = static_cast<std::uint8_t>(between(0, 2));
            wanted.batchSize = between(1, 4);
            wanted.sameResource = between(0, 3) == 0 ? -1 : 0;
            wanted.setupQty = between(-1, 3);
            wanted.matrix = between(0, 2) == 0 ? 1 : 0;
            f.op(j, wanted);
            f.O(j, k).EligibleRes = lists_[std::size_t(between(0, int(lists_.size()) - 1))];
        }
    }

    std::mt19937 draw_;
    std::vector<SharedList<int>> lists_;
};

struct Outcome
{
    bool placed = false;
    int failedJob = 0;
    int failedOp = 0;
    std::vector<std::vector<Task>> tasks;
    std::vector<std::int64_t> busyUntil;
    std::vector<std::vector<std::int64_t>> opTimes;
    std::vector<double> jobTimes;
    int planRows = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(RandomShop& shop, bool placed)
{
    EngineFixture& f = shop.f;
    Outcome o;
    o.placed = placed;
    o.failedJob = Scratch(f.state).FailedJob;
    o.failedOp = Scratch(f.state).FailedOperation;
    for (int r = 1; r <= f.state.ResourceCount; ++r) {
        o.tasks.push_back(f.tasks(r));
        o.busyUntil.push_back(f.R(r).BusyUntil);
    }
    for (int j = 1; j <= f.state.JobCount; ++j) {
        o.jobTimes.insert(o.jobTimes.end(),
                          {f.J(j).StartTime, f.J(j).ProcessingStartTime, f.J(j).CompletionTime});
        for (int k = 1; k <= f.J(j).OpCount; ++k) {
            const OperationRecord& op = f.O(j, k);
            o.opTimes.push_back({op.SetupStart, op.SetupEnd, op.OpStart, op.OpFinish});
        }
    }
    o.planRows = f.state.ProductionPlanTable.rowCount();
    return o;
}

// Setups timed lazily on candidates taken in the order they come free, booked only
// where work goes, give the schedule that booking every candidate's setup and scanning
// them all gives: the same tasks, times and failures, shop after shop.
TEST(CandidateQueue, SchedulesAsTheFullScanWithEverySetupBooked)
{
    std::vector<ShopDraw> draws;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        ShopDraw d;
        d.seed = seed;
        d.resources = 6 + int(seed % 5) * 5;
        d.groups = 2 + int(seed % 4);
        d.recorded = seed % 2 == 0;
        d.final = seed % 3 != 0;
        // The second half runs out of working time: the run stops where an operation
        // finds none left.
        d.endingCalendar = seed > 40;
        d.jobs = d.endingCalendar ? 150 : 20 + int(seed % 3) * 15;
        draws.push_back(d);
    }
    int failures = 0;
    for (const ShopDraw& d : draws) {
        RandomShop scanned(d);
        const Outcome expected = outcomeOf(scanned, scanned.run(std::numeric_limits<int>::max()));
        RandomShop queued(d);
        const Outcome got = outcomeOf(queued, queued.run(2));
        EXPECT_EQ(got, expected) << "seed " << d.seed;
        failures += expected.placed ? 0 : 1;
    }
    // The table holds shops where an operation finds no working time left.
    EXPECT_GT(failures, 0);
    EXPECT_LT(failures, int(draws.size()));
}

// A run that starts over (or a restored state) moves BusyUntil back: the lasting order
// must not keep the old run's times.
TEST(CandidateQueue, ASecondRunOrdersAfresh)
{
    ShopDraw d;
    d.seed = 7;
    d.resources = 20;
    RandomShop shop(d);
    ASSERT_TRUE(shop.run(2));
    const Outcome first = outcomeOf(shop, true);
    shop.f.prepare();
    ASSERT_TRUE(shop.run(2));
    EXPECT_EQ(outcomeOf(shop, true), first);
}

} // namespace
