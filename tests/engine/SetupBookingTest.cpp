#include "engine/SetupBooking.h"
#include "EngineFixture.h"
#include "engine/ScheduleJob.h"

#include <gtest/gtest.h>

namespace {

// Collections 1 (part A) and 2 (part B); matrix 1 holds A->A = 7 s and B->A = 0.3 s.
struct BookingFixture : EngineFixture
{
    BookingFixture()
    {
        SetupMatrixRecord m;
        m.TimeMatrix = SetupTimeMatrix(2, SetupTimeMatrix::NoEntry);
        m.TimeMatrix.set(1, 1, 7.0);
        m.TimeMatrix.set(2, 1, 0.3);
        state.SetupMatrices.push_back(m);
    }
    // The setup seconds job `next` gets on a resource that last served job `previous`.
    std::int64_t setupAfter(int previous, int next, std::int64_t setup = 100)
    {
        return SequenceDependentSetup(state, 1, previous, next, setup);
    }
};

TEST(SetupBooking, MatrixLookups)
{
    BookingFixture f;
    const int a1 = f.job(1, 1, 1);
    const int a2 = f.job(1, 1, 1);
    const int b1 = f.job(1, 1, 2);
    const int b2 = f.job(1, 1, 2);
    EXPECT_EQ(f.setupAfter(a1, a2), 7);   // an entry for the pair
    EXPECT_EQ(f.setupAfter(b1, b2), 1);   // same part, no entry: runs on
    EXPECT_EQ(f.setupAfter(a1, b1), 100); // another part, no entry: the operation's setup
    EXPECT_EQ(f.setupAfter(b1, a1), 1);   // below half a second: at least one
    f.state.SetupMatrices[1].TimeMatrix.set(1, 1, 2000000000.0);
    EXPECT_EQ(f.setupAfter(a1, a2), 1); // counts as no entry
    EXPECT_EQ(SequenceDependentSetup(f.state, 0, a1, a2, 100), 100);
}

TEST(SetupBooking, EachCandidateBookedFromItsOwnLastJob)
{
    BookingFixture f;
    const int c = f.calendarC();
    const int r1 = f.resource();
    const int r2 = f.resource();
    const int r3 = f.resource(c, 120);
    const int a = f.job(1, 1, 1);
    f.op(a, OpSpec{0, 10, {r1}});
    const int b = f.job(1, 1, 2);
    f.op(b, OpSpec{0, 10, {r2}});
    const int next = f.job(2, 1, 1);
    f.op(next, OpSpec{100, 10, {r1, r2, r3}, 1, 0, 0, 0, 1});
    f.prepare();
    ASSERT_TRUE(ScheduleJob(f.state, a));
    ASSERT_TRUE(ScheduleJob(f.state, b));
    f.candidates({r1, r2, r3});
    Scratch(f.state).UnitReadyTimes = {2, 1, 1};
    ASSERT_TRUE(BookSetupOnResources(f.state, next, 1, 100));
    const auto setupOf = [&](int r) { return f.tasks(r).back(); };
    EXPECT_EQ(setupOf(r1), (EngineFixture::Task{next, 1, 0, 11, 17, 7.0, 0})); // A after A
    EXPECT_EQ(setupOf(r2), (EngineFixture::Task{next, 1, 0, 11, 11, 1.0, 0})); // A after B: 0.3 s
    // No task yet: the operation's setup, started when the off period ends.
    EXPECT_EQ(setupOf(r3), (EngineFixture::Task{next, 1, 0, 201, 300, 100.0, 0}));
    EXPECT_EQ(f.R(r3).BusyUntil, 300);
}

TEST(SetupBooking, SetupQuantityDecidesWhatTheSetupWaitsFor)
{
    for (const int qty : {0, 9}) {
        BookingFixture f;
        const int r = f.resource();
        const int j = f.job(3, 500);
        f.op(j, OpSpec{50, 10, {r}, 1, 0, 0, qty});
        f.prepare();
        f.candidates({r});
        Scratch(f.state).UnitReadyTimes = {3, 500, 600, 700};
        ASSERT_TRUE(BookSetupOnResources(f.state, j, 1, 50));
        EXPECT_EQ(f.tasks(r).back().start, qty == 0 ? 1 : 700) << qty;
    }
}

} // namespace
