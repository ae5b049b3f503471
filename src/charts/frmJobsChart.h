#pragma once
// The Gantt chart window. Until its drawing is built it keeps the members other
// windows set (the start-up size and slider presets, the job the search stands on)
// and shows its caption; every scheduling run unloads it.
#include "gui/WindowController.h"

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

    // Redraws the chart from the current job records.
    void DrawGanttChart();
    // Takes the engine's new job sequence, and rebuilds the rows around a dragged
    // operation's job. The stand-in keeps no rows, so both have nothing to do yet.
    void CopyJobSeq() {}
    void UpdateJobOpnList(int) {}

protected:
    QWidget* createView() override;
};
