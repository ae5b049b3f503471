// The demo shop scheduled through the Data Input window from 01/04/27 06:00 AM, then its
// WIP reduced by the toolbar's "Reduce WIP" or by the Gantt chart's own button, with
// method 1 or 2: every file "Save Schedule" writes right after is the reduced
// schedule's, byte for byte the file the headless harness writes for the same
// reduction, and the same again once the output window has listed it.
#include "charts/GanttChartView.h"
#include "charts/frmJobsChart.h"
#include "commands/ReduceWipCommand.h"
#include "shell/SmallShopProgram.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ReductionCase
{
    const char* name;
    WipReductionForm form;
    int method;
};

void PrintTo(const ReductionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReducedScheduleSaved : public SmallShopProgram, public ::testing::WithParamInterface<ReductionCase>
{
protected:
    ReducedScheduleSaved() : SmallShopProgram(Shop::Demo) {}

    void reduce(const ReductionCase& c)
    {
        state.WIPReductionMethod = c.method;
        if (c.form == WipReductionForm::Toolbar) {
            clickToolbar(QStringLiteral("Reduce WIP"));
            return;
        }
        clickToolbar(QStringLiteral("Gantt Chart"));
        auto& chart = registry.get<frmJobsChart>();
        ASSERT_TRUE(chart.isLoaded());
        ui.yesNoAnswers.push_back(true); // "Reduce WIP by Method 2?"
        static_cast<GanttChartView*>(chart.view())->cmdReduceWIP->click();
    }
};

TEST_P(ReducedScheduleSaved, EveryFileIsTheHarnesssFileOfTheSameReduction)
{
    const ReductionCase& c = GetParam();
    const SavedFiles harness =
        HarnessCsvFiles(db.path(), QStringLiteral("2027-01-04 06:00:00"), c.method, c.form);
    ASSERT_EQ(harness.size(), 5u);
    const SavedFiles scheduled = HarnessCsvFiles(db.path(), QStringLiteral("2027-01-04 06:00:00"), 0, c.form);
    ASSERT_TRUE(harness != scheduled) << "the reduction changes the schedule";

    startProgram(QSize(1600, 1000));
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(QStringLiteral(" 01/04/27 06:00 AM "));
    control<QPushButton>(Window::frmFileInput, "cmdCommit")->click();
    ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    ASSERT_TRUE(registry.isLoaded(Window::frmSimOutput));
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    expectSameFiles(saveSchedule(folder.filePath(QStringLiteral("scheduled"))), scheduled);

    reduce(c);
    ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    ui.messages.clear();
    expectSameFiles(saveSchedule(folder.filePath(QStringLiteral("reduced"))), harness);

    clickToolbar(QStringLiteral("Output"));
    ASSERT_TRUE(registry.isLoaded(Window::frmSimOutput));
    expectSameFiles(saveSchedule(folder.filePath(QStringLiteral("listed"))), harness);
}

INSTANTIATE_TEST_SUITE_P(ToolbarAndChart, ReducedScheduleSaved,
                         ::testing::Values(ReductionCase{"toolbar_method_1", WipReductionForm::Toolbar, 1},
                                           ReductionCase{"toolbar_method_2", WipReductionForm::Toolbar, 2},
                                           ReductionCase{"chart_method_1", WipReductionForm::Chart, 1},
                                           ReductionCase{"chart_method_2", WipReductionForm::Chart, 2}),
                         [](const ::testing::TestParamInfo<ReductionCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
