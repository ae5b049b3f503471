#pragma once
// The Gantt chart window. Until its drawing is built it keeps the members other
// windows set (the start-up size and slider presets, the job the search stands on)
// and shows its caption; every scheduling run unloads it.
#include "shell/WindowController.h"

class frmJobsChart : public WindowController
{
    Q_OBJECT
    Q_PROPERTY(int JobIndex_in_Search READ jobIndexInSearch WRITE setJobIndexInSearch)
    Q_PROPERTY(double formWidth MEMBER formWidth)
    Q_PROPERTY(double formHeight MEMBER formHeight)
    Q_PROPERTY(double sldTimeVal MEMBER sldTimeVal)
public:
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

    bool callMethod(const QString& method, int argument) override;

protected:
    QWidget* createView() override;
};
