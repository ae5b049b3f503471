// Reduce WIP over the demo shop with a short horizon: the plan a method leaves is told
// of work after the horizon in the Schedule run's own words, and, as for the Schedule
// run, the time shown does not count the wait for the warning's OK.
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

// The status bar as the horizon warning found it.
struct PanelsAtWarning : FakeUi
{
    QMap<int, QString> panelsAtMessage;
    void messageBox(const QString& text, const QString& title, MsgIcon icon) override
    {
        panelsAtMessage = statusPanels;
        FakeUi::messageBox(text, title, icon);
    }
};

// The run's time stops before its horizon warning waits for OK: when the warning shows,
// the status bar already has the run's time and makespan, and they stay.
TEST(ReduceWipCommand, TheRunTimeDoesNotCountTheWaitForTheWarning)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "Reduce WIP, method 2" : "Schedule");
        ShortHorizonDemo d;
        PanelsAtWarning ui;
        ui.attachTo(d.s);
        if (reduce) {
            ASSERT_EQ(RunScheduleCommand(d.s), ScheduleCommandResult::Scheduled);
            ASSERT_TRUE(ui.messages.empty());
            ui.statusPanels.clear();
            d.s.WIPReductionMethod = 2;
            ReduceWIP(d.s);
        } else {
            for (int r = 0; r < d.s.JobTable.rowCount(); ++r)
                d.s.JobTable.setValue(r, JobColumn::Qty, d.s.JobTable.number(r, JobColumn::Qty) * 4);
            ASSERT_EQ(RunScheduleCommand(d.s), ScheduleCommandResult::Scheduled);
        }
        ASSERT_EQ(ui.messageTexts(), QStringList{fourWeekHorizonWarning(operationsAfterHorizon(d.s))});
        for (const int panel : {4, 6}) {
            SCOPED_TRACE(panel);
            EXPECT_TRUE(ui.panelsAtMessage.contains(panel));
            EXPECT_EQ(ui.panelsAtMessage.value(panel), ui.statusPanels.value(panel));
        }
    }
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
