#pragma once
// The "Create Jobs" dialog: one routing template becomes one or more new work orders
// under one Job ID. The work-order editor sets RtNumber and jobAttrCnt, shows the dialog
// modally and reads copyCount once it has closed: above 0 when work orders were added.
#include "common/DateTime.h"
#include "gui/WindowController.h"
#include "model/JobsFromTemplate.h"

#include <QPointer>
#include <functional>
#include <optional>

class CreateNewJobsView;

class frmCreateNewJobs : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmCreateNewJobs;

    frmCreateNewJobs(ProgramState& state, WindowRegistry& registry);
    ~frmCreateNewJobs() override;

    // The template (1-based among TemplateNames) and the editor's header row count.
    int RtNumber = 0;
    int jobAttrCnt = 0;
    // The number of work orders the last opening added; 0 from the opening on until
    // they were appended, so that a dialog closed without creating anything says so.
    int copyCount = 0;

    // The checks of "Create &Jobs" in their order, each refusal with its message; then
    // the copies are appended (and saved when "Save to File" is ticked) and the dialog
    // closes. False when nothing was created.
    bool cmdCreateJobs_Click();
    void cmdClose_Click();

    // Where "today" comes from (midnight of the current day unless set).
    void setToday(std::function<DateSerial()> today) { today_ = std::move(today); }

    CreateNewJobsView* ui() const;

protected:
    QWidget* createView() override;
    void onLoaded() override;
    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

private:
    // The checked values of the boxes; nullopt after a refusal, with its message (a whole
    // number outside the Integer range, or a last copy's priority beyond it, is named with
    // the range).
    std::optional<NewJobsRequest> checkedRequest();
    // The copies into the input tables and the Data Input window's grids; the database
    // too when asked. False after "Error: New job info NOT updated".
    bool appendNewJobs(const NewJobsRequest& request, const GridTable& operations);
    void refreshDataInputGrids();
    QString templateName() const;

    QPointer<CreateNewJobsView> ui_;
    std::function<DateSerial()> today_;
};
