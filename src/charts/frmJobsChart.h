#pragma once
// The Gantt chart window. It keeps the members other windows set (the start-up size
// and slider presets, the job the search stands on) and its time frame while closed;
// its view holds the three picture boxes, and the normal drawing puts the frame on
// them (weekend bands, time axis). Every scheduling run unloads it.
#include "charts/ChartFrame.h"
#include "charts/JobPalette.h"
#include "gui/WindowController.h"

#include "gui/ChartCanvas.h"

#include <QPointer>

class frmJobsChart : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmJobsChart;

    frmJobsChart(ProgramState& state, WindowRegistry& registry);

    // Twips, preset by the main window at start-up.
    double formWidth = 0.0;
    double formHeight = 0.0;
    double sldTimeVal = 0.0;

    // The job the chart's search stands on; the engine resets it with every run.
    int jobIndexInSearch() const;
    void setJobIndexInSearch(int job);

    // InitTime, InitJob (FirstRow), TimeScale, the remembered view and CurrentSettingsYN
    // (restoredView) of the time frame.
    ChartFrame frame;

    // Draws the normal view from the current records (loads the window when closed).
    void DrawGanttChart();
    // Back to the view the last normal drawing remembered.
    void Current_GanttChartSettings() { frame.Current_GanttChartSettings(); }
    // Takes the engine's new job sequence, and rebuilds the rows around a dragged
    // operation's job. The stand-in keeps no rows, so both have nothing to do yet.
    void CopyJobSeq() {}
    void UpdateJobOpnList(int) {}

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    struct Pictures;
    bool drawNormalView(Pictures& pictures);
    void drawNow();

    JobPalette jobPalette_{};
    QPointer<ChartCanvas> picJobs_, picOprs_, PicGanttChart_;
    QPointer<ChartMarkLine> lnMark_;
    QPointer<ChartDragFrame> imgJobFlow_;
};
