#pragma once
// The resource chart window. It keeps the resource the search stands on and its time
// frame while closed; its view holds the label column and the chart box, on which it
// draws the normal view or the full view of the last schedule. Every scheduling run
// unloads it.
#include "charts/ChartFrame.h"
#include "charts/JobPalette.h"
#include "charts/ResourceChartScene.h"
#include "charts/ResourceRowOrder.h"
#include "gui/ChartCanvas.h"
#include "gui/WindowController.h"

#include <QPointer>

class frmMachineChart : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmMachineChart;

    frmMachineChart(ProgramState& state, WindowRegistry& registry);

    // The resource found by Locate; 0 = none.
    int McIndex_in_Search = 0;

    // InitTime, InitMc (FirstRow), TimeScale, the remembered view and RestoredViewFlag
    // (restoredView) of the time frame.
    ChartFrame frame;

    // Draws the normal view from the records; a closed window is loaded and shown.
    void DrawResourceChart();
    // Draws every resource over the whole schedule and shows the window; the normal
    // view's state stays as it was.
    void DrawResourceChartFullView();
    // Back to the view the last normal drawing remembered.
    void Current_GanttChartSettings() { frame.Current_GanttChartSettings(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    ResourceChartSource source();
    void takeChartSize();
    void drawNow();

    JobPalette jobPalette_{};
    // Each resource's tasks in start order, built as rows are drawn, forgotten on unload.
    ResourceRowOrders rowOrders_;
    // What the "Show Off Times" and "WO Labels" boxes say.
    ResourceChartOptions options_;
    QPointer<ChartCanvas> picResources_, PicResChart_;
    QPointer<ChartMarkLine> lnMark_;
};
