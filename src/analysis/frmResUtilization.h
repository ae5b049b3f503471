#pragma once
// The resource utilisation chart window: per resource and day a band of its capacity
// (off, idle, occupied, beyond availability) on the analysis chart frame, the
// resources' IDs and utilisation in the label column. It keeps its view and the
// located resource while closed; every scheduling run unloads it.
#include "analysis/AnalysisFrame.h"
#include "analysis/AnalysisFrameControls.h"
#include "analysis/ResourceUtilizationChart.h"
#include "charts/ResourceScheduleList.h"
#include "gui/WindowController.h"

#include <QPointer>
#include <optional>

class frmResUtilization : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmResUtilization;

    frmResUtilization(ProgramState& state, WindowRegistry& registry);

    // The row position to highlight (set by Locate); 0 = none, cleared at every load.
    int McIndex_in_Search = 0;
    // InitTime, InitMc, NresCount, CurrentSettingsYN and the remembered view.
    AnalysisFrame frame;
    // What the resource schedule window is handed by the last label click: the
    // resource, the grid's caption and the time window's texts.
    std::optional<ResourceScheduleListing> scheduleListing;

    // Draws the chart over the last schedule; a closed window is loaded and shown.
    void DrawResUtilization();
    void HorizontalGrid() { frame.HorizontalGrid(); }
    void Current_GanttChartSettings() { frame.Current_GanttChartSettings(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void layOut(QWidget* view);
    void connectControls();
    bool LoadResourceRows();
    void drawNow();
    void locateResource();
    void ShowResourceScheduleAtRow(double y);
    void showResourceYield();
    bool byUtilization() const;

    std::vector<UtilizationRow> rows_;
    bool MarkActive = false;
    bool ScrollSync = false;
    double formWidth_ = 0.0, formHeight_ = 0.0;

    AnalysisFrameControls frame_;
    QPointer<ChartCanvas> picRes_;
    QPointer<QCheckBox> chkResOrder_;
    QPointer<QPushButton> cmdLocateMc_, cmdResYield_;
};
