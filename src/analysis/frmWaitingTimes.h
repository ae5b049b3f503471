#pragma once
// The queue waiting chart: for the resource chosen in the "Group" list, the waiting
// accumulated at its queue over the schedule, on the analysis chart frame. The list
// and the curve's rows are built when the window loads; runs do not close it.
#include "analysis/AnalysisFrame.h"
#include "analysis/AnalysisFrameControls.h"
#include "analysis/QueueChart.h"
#include "gui/WindowController.h"

#include <QListWidget>
#include <QPointer>

class frmWaitingTimes : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmWaitingTimes;

    frmWaitingTimes(ProgramState& state, WindowRegistry& registry);

    AnalysisFrame frame;
    // The list entry drawn (1-based).
    int SelectedEntry = 1;
    QueueEntries entries;
    QueueCurve curve;

    // Draws the curve of SelectedEntry.
    void DrawResUtilization();
    bool FillListGroup();
    void HorizontalGrid() { frame.HorizontalGrid(); }
    void Current_GanttChartSettings() { frame.Current_GanttChartSettings(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void layOut(QWidget* view);
    void connectControls();

    bool MarkActive = false;
    bool ScrollSync = false;
    bool ListFilling = false;
    double formWidth_ = 0.0, formHeight_ = 0.0;
    AnalysisFrameControls frame_;
    QPointer<QListWidget> lstGroup_;
};
