#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "support/DemoShop.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

TEST(DemoShop, LoadsEveryInputAndSchedulesEverySelectedWorkOrder)
{
    DemoShop shop;
    ASSERT_TRUE(shop.load());
    ProgramState& s = shop.s;
    FakeUi& ui = shop.ui;
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(s.InputCollected, TruthTrue);
    EXPECT_EQ(s.JobTable.rowCount(), 48);
    EXPECT_EQ(s.JobOpRowEnds.back(), s.OperationTable.rowCount());
    EXPECT_EQ(s.JobLocateTable.rowCount(), 48);
    EXPECT_EQ(s.ResourceTable.rowCount(), 18);
    EXPECT_EQ(s.ResourceCount, 18);
    EXPECT_EQ(s.GroupTable.rowCount(), 9);
    EXPECT_GT(s.ResourceGroupTable.rowCount(), 0);
    EXPECT_EQ(s.WorkerLocateTable.rowCount(), 18);
    EXPECT_EQ(s.TemplateNames.size(), 7);
    EXPECT_GT(s.PlanQtyTable.rowCount(), 0);
    EXPECT_GT(s.SeqDepSetupTable.rowCount(), 0);
    EXPECT_TRUE(ui.controlVisible.value(QStringLiteral("mdifrmMain.mnuChangeoverTimes")));
    EXPECT_EQ(s.ExceptionPatternCount, 2);
    EXPECT_EQ(s.ExceptionPatterns[0].periodCount(), 2);
    EXPECT_EQ(s.WeeklyCalendarCount, 2);
    EXPECT_EQ(s.TimeUnitSeconds, 60);
    EXPECT_EQ(s.GridDesigns[1].ColumnCount, 5);

    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled)
        << ui.messageTexts().join(u'|').toStdString();
    int selected = 0;
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        selected += cellIsTrue(s.JobTable.value(r, JobColumn::Select)) ? 1 : 0;
    ASSERT_EQ(s.JobCount, selected);
    for (int j = 1; j <= s.JobCount; ++j) {
        const JobRecord& job = s.JobRecords[j];
        EXPECT_GT(job.CompletionTime, 0) << job.JobID.toStdString();
        for (int k = 1; k <= job.OpCount; ++k)
            EXPECT_GE(job.Ops[k].OpFinish, job.Ops[k].OpStart) << job.JobID.toStdString() << " op " << k;
    }
    EXPECT_GT(s.Makespan, 0);
}

// An empty or unusable time unit leaves the preset of 3600 seconds and every later option
// of the shop in force: the schedule is the one a stored 3600 gives.
TEST(DemoShop, AnEmptyOrUnusableTimeUnitSchedulesAsThePresetDoes)
{
    const struct
    {
        QVariant unit;
        qsizetype messages;
    } cases[] = {{3600, 0}, {QVariant(), 0}, {0, 1}};
    for (const auto& c : cases) {
        DemoShop shop;
        shop.db.exec(QStringLiteral("UPDATE General_options SET Option_Value = ? WHERE Option_Num = 2"),
                     {c.unit});
        ASSERT_TRUE(shop.load()) << c.unit.toString().toStdString();
        EXPECT_EQ(shop.ui.messageTexts().size(), c.messages) << c.unit.toString().toStdString();
        EXPECT_EQ(shop.s.TimeUnitSeconds, 3600);
        EXPECT_EQ(shop.s.HorizonWeeks, 26);
        ASSERT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::Scheduled);
        EXPECT_EQ(shop.s.Makespan, 22031496) << c.unit.toString().toStdString();
    }
}
