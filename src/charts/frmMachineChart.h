#pragma once
// The resource chart window. It keeps the members other windows set (the resource the
// search stands on, the job-drag opening, the slider position) and its time frame while
// closed; its view holds the view boxes, the scale slider, the label column and the
// chart box with their scroll bars, on which it draws the normal view or the full view
// of the last schedule. Every scheduling run unloads it.
#include "charts/ChartFrame.h"
#include "charts/JobPalette.h"
#include "charts/ResourceChartScene.h"
#include "charts/ResourceRowOrder.h"
#include "charts/ResourceScheduleList.h"
#include "gui/WindowController.h"

#include <QPointer>
#include <optional>

class ResourceChartView;

class frmMachineChart : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmMachineChart;

    frmMachineChart(ProgramState& state, WindowRegistry& registry);

    // The resource found by Locate; 0 = none.
    int McIndex_in_Search = 0;
    // Set while the Gantt chart opens the window after a job drag: the layout then
    // shows the full view with its box ticked.
    bool blnFromJobChart = false;
    // The slider's position when the window last closed; put back at the load when
    // above 0.
    int sldValue = 0;
    // False while the load arranges the controls: resizes and slider moves wait.
    bool blnResize = false;

    // InitTime, InitMc (FirstRow), TimeScale, the remembered view and RestoredViewFlag
    // (restoredView) of the time frame.
    ChartFrame frame;

    // The schedule list last opened from the label column.
    std::optional<ResourceScheduleListing> scheduleListing;

    // Draws the normal view from the records; a closed window is loaded and shown. A
    // drawing that succeeded is remembered, puts the time scroll bar on its hour and
    // clears "Full View".
    void DrawResourceChart();
    // Draws every resource over the whole schedule and shows the window; the normal
    // view's state stays as it was.
    void DrawResourceChartFullView();
    // Back to the view the last normal drawing remembered.
    void Current_GanttChartSettings() { frame.Current_GanttChartSettings(); }

    // The handling of the window's controls and pointer, as a planner triggers it.
    void ArrangeChartLayout();
    void cmdLocateMc_Click();
    void ShowResourceScheduleAtRow(double y);
    void showLabelToolTip(double y);
    void markPressed(double x, Qt::MouseButton button);
    void markMoved(double x);
    void markReleased(Qt::MouseButton button);

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    ResourceChartSource source();
    void connectControls(ResourceChartView& v);
    void placeWindow();
    void placeControls(double chartWidth);
    SliderPosition slider() const;
    void drawNow();
    void redrawShownView();
    void fullViewToggled(bool ticked);
    void timeScrolled(int hours);
    void rowScrolled(int row);
    void sliderMoved();

    JobPalette jobPalette_{};
    // Each resource's tasks in start order, built as rows are drawn, forgotten on unload.
    ResourceRowOrders rowOrders_;
    // What the "Show Off Times" and "WO Labels" boxes say.
    ResourceChartOptions options_;
    // Which drawing is on screen: its geometry is what the pointer handling reads.
    bool fullViewShown_ = false;
    bool TimeMarkActive = false;
    int normalDrawings_ = 0;
    QPointer<ResourceChartView> ui_;
};
