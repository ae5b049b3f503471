// "&Job Info" in the Work Order Schedule window over the small shop scheduled through
// the Data Input window: the work-order editor opens modally on the work order shown,
// closing first when it is open on another; a job that names no loaded work order
// opens nothing.
#include "common/ProgramState.h"
#include "editors/jobs/frmEditJob.h"
#include "gui/WindowRegistry.h"
#include "measures/JobDetails.h"
#include "output/frmJobSchedule.h"
#include "shell/SmallShopProgram.h"
#include "support/WindowGrabs.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class JobScheduleJobInfo : public SmallShopProgram
{
protected:
    void SetUp() override { startAndSchedule(QSize(1400, 900)); }
    void TearDown() override
    {
        for (Window w : {Window::frmEditJob, Window::frmJobSchedule})
            registry.unload(w);
    }

    frmJobSchedule& window() const { return registry.get<frmJobSchedule>(); }
    frmEditJob& editor() const { return registry.get<frmEditJob>(); }
    void click(Window w, const char* name) const { control<QPushButton>(w, name)->click(); }
};

TEST_F(JobScheduleJobInfo, OpensTheEditorModallyOnTheWorkOrderShown)
{
    WindowGrabs grabs;
    const std::vector<int>& order = state.JobDisplayOrder;
    ASSERT_GE(order.size(), 3u);
    ShowJobDelayDetails(state, order[1]);
    ASSERT_TRUE(window().isLoaded());
    // The editor is open on another work order before the first click, and each click
    // after a step finds it open on the one before.
    editor().selectJbn = 5;
    editor().show();
    ASSERT_EQ(editor().currentJobNum(), 5);
    bool rowsDiffer = false;
    for (std::size_t p = 1; p < order.size(); ++p) {
        const JobRecord& job = state.JobRecords[std::size_t(window().JobIndex)];
        SCOPED_TRACE(job.JobID.toStdString());
        rowsDiffer = rowsDiffer || job.RowIndex != window().JobIndex;
        click(Window::frmJobSchedule, "cmdJobInfo");
        ASSERT_TRUE(editor().isLoaded());
        EXPECT_EQ(editor().view()->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(editor().currentJobNum(), job.RowIndex);
        EXPECT_EQ(control<QLineEdit>(Window::frmEditJob, "txtLocateJob")->text(), job.JobID);
        EXPECT_TRUE(window().isLoaded());
        if (p == 1)
            grabs.save(editor().view(), QStringLiteral("frmJobSchedule_JobInfo_editor"));
        click(Window::frmJobSchedule, "cmdNextJob");
    }
    // The work orders' numbers are not their places in the run, so the editor was
    // opened by the number.
    EXPECT_TRUE(rowsDiffer);
}

TEST_F(JobScheduleJobInfo, AJobNamingNoLoadedWorkOrderOpensNothing)
{
    const int job = state.JobDisplayOrder[1];
    ShowJobDelayDetails(state, job);
    ASSERT_TRUE(window().isLoaded());
    for (const int rowIndex : {0, -1, 99}) {
        state.JobRecords[std::size_t(job)].RowIndex = rowIndex;
        click(Window::frmJobSchedule, "cmdJobInfo");
        EXPECT_FALSE(editor().isLoaded()) << rowIndex;
    }
    for (const int jobIndex : {0, -1, state.JobCount + 1}) {
        window().JobIndex = jobIndex;
        window().cmdJobInfo_Click();
        EXPECT_FALSE(editor().isLoaded()) << jobIndex;
    }
}

} // namespace
