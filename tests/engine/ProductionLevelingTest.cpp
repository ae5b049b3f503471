// Production leveling: the base jobs repeated over the cycles, quantities raised until
// they cover the demand, the production interval, the one-cycle schedule, the bounds
// that end a demand that cannot be met, and the leveling road of the Schedule command.
#include "engine/ProductionLeveling.h"
#include "EngineFixture.h"
#include "commands/ScheduleCommand.h"

#include <gtest/gtest.h>

namespace {

// One job whose unit takes an hour on one machine, with a demand rate per hour.
struct LevelingShop : EngineFixture
{
    int j = 0;

    explicit LevelingShop(float demandPerHour, std::int64_t cycle = 3600, int resourceCalendar = 0)
    {
        const int r = resource(resourceCalendar);
        j = job(0);
        op(j, {0, cycle, {r}});
        J(j).DemandRate = demandPerHour;
        J(j).Qty = 1.0f;
        state.BaseJobCount = state.JobCount;
        state.CycleCountText = QStringLiteral("10");
    }

    void expectFlagsClear()
    {
        EXPECT_EQ(Scratch(state).RecordMode, TruthFalse);
        EXPECT_EQ(Scratch(state).FinalRunInProgress, TruthFalse);
        EXPECT_EQ(ui.busyDepth, 0);
    }
};

TEST(CycleCountFromText, KeepsTheCountWithinOneToSixty)
{
    const std::pair<const char*, int> cases[] = {{"0", 1},   {"", 1},    {"100", 60}, {"10", 10},
                                                 {"7.5", 8}, {"abc", 1}, {"-3", 1},   {" 12 cycles", 12}};
    for (const auto& [text, cycles] : cases)
        EXPECT_EQ(CycleCountFromText(QString::fromLatin1(text)), cycles) << text;
}

// Through the Schedule command's run step, which reports the run and opens the output.
TEST(RunSchedulingWithLeveling, ADemandBelowOneUnitPerCycleConvergesAtOnce)
{
    LevelingShop shop(0.5f);
    shop.state.ProductionLevelingOn = TruthTrue;
    ASSERT_TRUE(RunSchedulingForJobs(shop.state));
    // Ten one-hour units make a ten-hour makespan: one hour per cycle, and half a unit
    // of demand per cycle is covered by the one unit scheduled.
    EXPECT_NEAR(shop.state.ProdInterval, 1.0, 0.001);
    EXPECT_EQ(shop.J(shop.j).QtyUnits, 1);
    EXPECT_EQ(shop.J(shop.j).ReleaseTime, 1);
    EXPECT_EQ(shop.state.JobCount, 1);
    EXPECT_EQ(shop.state.BaseJobCount, 1);
    EXPECT_EQ(shop.state.JobSequence.size(), 2u);
    EXPECT_EQ(shop.state.JobSequence[1], 1);
    EXPECT_EQ(static_cast<int>(shop.state.JobRecords.size()), 11); // the copies stay
    // The final run schedules the one cycle, unrecorded.
    EXPECT_NEAR(static_cast<double>(shop.state.Makespan), 3600.0, 1.0);
    EXPECT_TRUE(shop.state.ProductionPlanTable.isEmpty());
    EXPECT_TRUE(shop.ui.shownWindows.contains(QStringLiteral("frmSimOutput")));
    EXPECT_EQ(shop.ui.statusPanels.value(6), QStringLiteral("1.00 hrs"));
    shop.expectFlagsClear();
}

TEST(RunSchedulingWithLeveling, RaisesQuantitiesUntilTheyCoverTheDemandOfTheirCycle)
{
    // An hour's setup and 15-minute units, two units an hour demanded: 1 unit per cycle
    // needs 2.5 -> 3 units; 3 units need 3.5 -> 4; 4 units (two hours a cycle) need 4.
    LevelingShop shop(2.0f, 900);
    shop.O(shop.j, 1).SetupTime = 3600;
    shop.state.CycleCountText = QStringLiteral("3");
    ASSERT_TRUE(RunSchedulingWithLeveling(shop.state, CycleCountFromText(shop.state.CycleCountText)));
    EXPECT_EQ(shop.J(shop.j).QtyUnits, 4);
    EXPECT_NEAR(shop.state.ProdInterval, 2.0, 0.01);
    EXPECT_EQ(Scratch(shop.state).CycleCount, 3);
    EXPECT_EQ(static_cast<int>(shop.state.JobRecords.size()), 4);
    // The final run makes one cycle of the leveled quantity.
    EXPECT_NEAR(static_cast<double>(shop.state.Makespan), 7200.0, 2.0);
}

TEST(RunSchedulingWithLeveling, ADemandTheCyclesCannotMeetEndsOnTheMakespanBound)
{
    LevelingShop shop(10.0f);
    EXPECT_FALSE(RunSchedulingWithLeveling(shop.state, CycleCountFromText(shop.state.CycleCountText)));
    EXPECT_EQ(shop.ui.lastMessage(), QStringLiteral("Unable to find the interval"));
    // 1, 11, 111, 1111 units: the last gives 11110 hours.
    EXPECT_EQ(shop.J(shop.j).QtyUnits, 1111);
    EXPECT_EQ(shop.state.JobCount, 1);
    shop.expectFlagsClear();
}

TEST(RunSchedulingWithLeveling, AQuantityBeyondWhatARunCanHoldIsReportedNotScheduled)
{
    // One-second units: the makespan stays small while the demand asks for billions.
    LevelingShop shop(1.8e8f, 1);
    EXPECT_FALSE(RunSchedulingWithLeveling(shop.state, CycleCountFromText(shop.state.CycleCountText)));
    EXPECT_EQ(shop.ui.lastMessage(), QStringLiteral("Unable to find the interval"));
    EXPECT_LE(shop.J(shop.j).QtyUnits, 1000000);
    shop.expectFlagsClear();
}

TEST(RunSchedulingWithLeveling, JobsWithoutDemandKeepOneUnit)
{
    LevelingShop shop(0.0f);
    const int other = shop.job(5);
    shop.op(other, {0, 60, {1}});
    shop.state.BaseJobCount = 2;
    ASSERT_TRUE(RunSchedulingWithLeveling(shop.state, CycleCountFromText(shop.state.CycleCountText)));
    EXPECT_EQ(shop.J(shop.j).QtyUnits, 1);
    EXPECT_EQ(shop.J(other).QtyUnits, 1);
    EXPECT_NEAR(shop.state.ProdInterval, (3600.0 + 60.0) / 3600.0, 0.001);
}

TEST(RunSchedulingWithLeveling, FailuresShowTheirMessages)
{
    {
        LevelingShop shop(0.5f);
        shop.state.JobInfoReady = TruthFalse;
        EXPECT_FALSE(RunSchedulingWithLeveling(shop.state, CycleCountFromText(shop.state.CycleCountText)));
        EXPECT_EQ(shop.ui.lastMessage(), QStringLiteral("Error in initialization of job information"));
        shop.expectFlagsClear();
    }
    {
        LevelingShop shop(0.5f, 3600, 1); // the machine never works
        EXPECT_FALSE(RunSchedulingWithLeveling(shop.state, CycleCountFromText(shop.state.CycleCountText)));
        EXPECT_EQ(shop.ui.lastMessage(),
                  QStringLiteral("Error probably in finding optimal production interval"));
        EXPECT_EQ(shop.state.JobCount, 1);
        shop.expectFlagsClear();
    }
}

TEST(ScheduleWithProductionLeveling, RefusesANegativeDemand)
{
    LevelingShop shop(-1.0f);
    EXPECT_FALSE(ScheduleWithProductionLeveling(shop.state));
    EXPECT_EQ(shop.ui.lastMessage(), QStringLiteral("Error: Demand for job J1 is improper."));
    EXPECT_EQ(shop.state.ProductionLevelingOn, TruthFalse);
}

TEST(ScheduleWithProductionLeveling, WithoutDemandSchedulesNormally)
{
    LevelingShop shop(0.0f);
    shop.J(shop.j).QtyUnits = 2;
    EXPECT_TRUE(ScheduleWithProductionLeveling(shop.state));
    EXPECT_EQ(shop.state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(shop.state.ProductionLevelingOn, TruthFalse);
    EXPECT_EQ(shop.J(shop.j).QtyUnits, 2);
    EXPECT_EQ(shop.J(shop.j).CompletionTime, 7200.0);
}

TEST(ScheduleWithProductionLeveling, LevelsAMeetableDemand)
{
    LevelingShop shop(0.5f);
    EXPECT_TRUE(ScheduleWithProductionLeveling(shop.state));
    EXPECT_EQ(shop.state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(shop.state.ProductionLevelingOn, TruthTrue);
    EXPECT_EQ(shop.J(shop.j).QtyUnits, 1);
    EXPECT_TRUE(shop.ui.shownWindows.contains(QStringLiteral("frmSimOutput")));
    shop.expectFlagsClear();
}

TEST(ScheduleWithProductionLeveling, ReportsFailureOnceTheUnitSizeIsExhausted)
{
    // 20000 units an hour: whatever the unit size, the demand over the interval stays
    // above 10000 units.
    LevelingShop shop(20000.0f);
    shop.state.ScheduleAvailable = TruthTrue;
    EXPECT_FALSE(ScheduleWithProductionLeveling(shop.state));
    EXPECT_EQ(shop.state.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(shop.J(shop.j).UnitSize, 50.0f);
    EXPECT_EQ(shop.O(shop.j, 1).CycleTime, 3600 * 50);
    EXPECT_EQ(shop.O(shop.j, 1).BatchSize, 50);
    shop.expectFlagsClear();
}

} // namespace

namespace {

TEST(RunProductionLeveling, ASteadyMakespanEndsInTheIntervalSearchOverTheBaseJobs)
{
    // Job 1 (no demand) sets a one-hour makespan; job 2's demand takes no machine time,
    // so raising it leaves the makespan where it was.
    LevelingShop shop(0.0f);
    const int demand = shop.job(1);
    shop.op(demand, {0, 0, {}});
    shop.J(demand).DemandRate = 5.0f;
    EXPECT_EQ(RunProductionLeveling(shop.state), -1);
    EXPECT_EQ(shop.J(demand).QtyUnits, 6); // 5 units over the hour, plus one
    EXPECT_EQ(shop.J(shop.j).QtyUnits, 1);
    EXPECT_EQ(shop.state.JobCount, 2);
    EXPECT_EQ(shop.state.BaseJobOrder, (std::vector<int>{2, 1, 2}));
    EXPECT_NEAR(static_cast<double>(shop.state.Makespan), 3600.0, 1.0);
    EXPECT_TRUE(shop.ui.shownWindows.contains(QStringLiteral("frmSimOutput")));
    shop.expectFlagsClear();
}

TEST(RunProductionLeveling, NamesTheJobWhoseDemandOverTheIntervalIsTooLarge)
{
    LevelingShop shop(20000.0f);
    EXPECT_EQ(RunProductionLeveling(shop.state), shop.j);
    shop.expectFlagsClear();
}

} // namespace
