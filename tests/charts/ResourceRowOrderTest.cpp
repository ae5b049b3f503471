// The resource chart's own start order of a resource's tasks and off periods: the
// first element that can reach into a window, and when the order is built again.
#include "charts/ResourceRowOrder.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(StartOrder, FindsTheFirstElementThatEndsRightOfTheLeftEdge)
{
    ProgramState s;
    ScheduleFixture f{s};
    f.addJob(QStringLiteral("A"));
    const int m = f.addResource(QStringLiteral("M1"), 2.0f);
    // Booked out of order, with a long task beside short ones.
    f.addTask(m, 1, 1, 500, 599);
    f.addTask(m, 1, 1, 100, 1000);
    f.addTask(m, 1, 1, 200, 299);
    f.addTask(m, 1, 1, 100, 150); // the same start as the long one: kept after it
    f.addTask(m, 1, 1, 2000, 2099);

    ResourceRowOrders orders;
    const ResourceRowOrder* o = orders.of(f.resource(m), m);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->tasks.index, (std::vector<int>{2, 4, 3, 1, 5}));
    EXPECT_EQ(o->tasks.reach, (std::vector<std::int64_t>{1000, 1000, 1000, 1000, 2099}));
    const struct
    {
        std::int64_t leftEdge;
        std::size_t first;
    } cases[] = {{0, 0}, {999, 0}, {1000, 4}, {2098, 4}, {2099, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(o->tasks.firstReaching(normalTimeView(c.leftEdge, 360.0f)), c.first) << c.leftEdge;
}

TEST(ResourceRowOrders, AreKeptWhileTheListsKeepTheirCounts)
{
    ProgramState s;
    ScheduleFixture f{s};
    f.addJob(QStringLiteral("A"));
    const int m = f.addResource(QStringLiteral("M1"));
    f.addTask(m, 1, 1, 100, 199);
    ResourceRowOrders orders;
    const ResourceRowOrder* first = orders.of(f.resource(m), m);
    ASSERT_TRUE(first);
    EXPECT_EQ(orders.of(f.resource(m), m), first) << "built once";
    EXPECT_EQ(orders.builtCount(), 1u);

    f.addTask(m, 1, 1, 50, 99);
    f.resource(m).OffPeriods.push_back({10, 20});
    const ResourceRowOrder* again = orders.of(f.resource(m), m);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->tasks.index, (std::vector<int>{2, 1}));
    EXPECT_EQ(again->offPeriods.index, (std::vector<int>{1}));

    f.resource(m).TaskStart.resize(2); // shorter than its count of 2
    EXPECT_EQ(orders.of(f.resource(m), m), nullptr);
    orders.clear();
    EXPECT_EQ(orders.builtCount(), 0u);
}

} // namespace
