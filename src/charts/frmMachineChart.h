#pragma once
// The resource chart window. It keeps the resource the search stands on and its time
// frame while closed; its view holds the label column and the chart box, and the
// normal drawing puts the frame on them (the time axis with its header). Every
// scheduling run unloads it.
#include "charts/ChartFrame.h"
#include "charts/JobPalette.h"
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

    // Draws the normal view from the records (loads the window when closed).
    void DrawResourceChart();
    // Back to the view the last normal drawing remembered.
    void Current_GanttChartSettings() { frame.Current_GanttChartSettings(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    bool drawNormalView(Drawing& labels, Drawing& chart);
    void drawNow();

    JobPalette jobPalette_{};
    QPointer<ChartCanvas> picResources_, PicResChart_;
    QPointer<ChartMarkLine> lnMark_;
};
