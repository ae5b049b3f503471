// Reduce WIP over the demo shop with a short horizon: the plan a method leaves is told
// of work after the horizon in the Schedule run's own words.
#include "commands/ReduceWipCommand.h"
#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "support/DemoShop.h"
#include "support/ShortHorizon.h"

#include <gtest/gtest.h>

namespace {

// The demo shop from 01/04/27 06:00 AM over four weeks.
struct ShortHorizonDemo : DemoShop
{
    ShortHorizonDemo()
    {
        setFourWeekHorizon(db);
        EXPECT_TRUE(load()) << ui.messageTexts().join(u'|').toStdString();
    }
};

TEST(ReduceWipCommand, WarnsOfWorkAfterTheHorizonAsTheScheduleRunDoes)
{
    struct Case
    {
        const char* what;
        int method;
        bool fromToolbar;
        bool lengthensThePlan;
    };
    const Case cases[] = {
        {"method 1, toolbar", 1, true, false},
        {"method 2, toolbar", 2, true, true},
        {"method 2, chart form", 2, false, true},
    };
    for (const Case& c : cases) {
        ShortHorizonDemo d;
        ProgramState& s = d.s;
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled) << c.what;
        // The Schedule run plans every operation within the horizon and says nothing.
        ASSERT_EQ(operationsAfterHorizon(s), 0) << c.what;
        EXPECT_TRUE(d.ui.messages.empty()) << c.what << ": " << d.ui.lastMessage().toStdString();

        d.ui.messages.clear();
        s.WIPReductionMethod = c.method;
        if (c.fromToolbar)
            ReduceWIP(s);
        else
            EXPECT_TRUE(ReduceWipByMethod(s, c.method, WipReductionForm::Chart)) << c.what;
        const int beyond = operationsAfterHorizon(s);
        if (!c.lengthensThePlan) {
            EXPECT_EQ(beyond, 0) << c.what;
            EXPECT_TRUE(d.ui.messages.empty()) << c.what << ": " << d.ui.lastMessage().toStdString();
            continue;
        }
        EXPECT_GT(beyond, 0) << c.what;
        EXPECT_EQ(d.ui.messageTexts(), QStringList{fourWeekHorizonWarning(beyond)}) << c.what;
    }
}

// The Schedule run's warning over the same shop, pushed beyond its horizon by quantity:
// the words the reduction's warning repeats.
TEST(ReduceWipCommand, TheScheduleRunsWarningHasTheSameWords)
{
    ShortHorizonDemo d;
    for (int r = 0; r < d.s.JobTable.rowCount(); ++r)
        d.s.JobTable.setValue(r, JobColumn::Qty, d.s.JobTable.number(r, JobColumn::Qty) * 4);
    ASSERT_EQ(RunScheduleCommand(d.s), ScheduleCommandResult::Scheduled);
    const int beyond = operationsAfterHorizon(d.s);
    ASSERT_GT(beyond, 0);
    EXPECT_EQ(d.ui.messageTexts(), QStringList{fourWeekHorizonWarning(beyond)});
}

TEST(ReduceWipCommand, AMethodOtherThanOneOrTwoDoesNothing)
{
    ShortHorizonDemo d;
    ASSERT_EQ(RunScheduleCommand(d.s), ScheduleCommandResult::Scheduled);
    const double makespan = d.s.Makespan;
    EXPECT_FALSE(ReduceWipByMethod(d.s, 3, WipReductionForm::Toolbar));
    EXPECT_EQ(d.s.Makespan, makespan);
    EXPECT_TRUE(d.ui.messages.empty());
}

} // namespace
