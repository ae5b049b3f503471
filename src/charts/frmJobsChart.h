#pragma once
// The Gantt chart window. It keeps the members other windows set (the start-up size
// and slider presets, the job the search stands on), its time frame and its rows
// while closed; its view holds the three picture boxes the drawings fill. Every
// scheduling run unloads it.
#include "charts/ChartFrame.h"
#include "charts/GanttRows.h"
#include "charts/GanttScene.h"
#include "gui/WindowController.h"

#include "gui/ChartCanvas.h"

#include <QPointer>
#include <cstdint>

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
    // The values of "Er.Finish", "LT", "DD" and "Days", and of "Full View": what the
    // next drawing shows.
    GanttDrawOptions drawOptions;
    bool fullView = false;
    // ReleaseColour, OperationColour and the job palette, set when the window loads.
    GanttColours colours;
    // Written by the drag editing: the job last released on the chart, and 1 when it
    // was expanded when grabbed.
    int jobDragged = 0;
    std::uint8_t selJobExpanded = 0;

    // The jobs shown and the rows in display order.
    const GanttRowList& rowList() const { return rows_; }

    // The normal view from FirstRow and InitTime (loads the window when closed); a
    // drawing that fails says "Error in Gantt Chart". It unticks "Full View".
    void DrawGanttChart();
    // The whole horizon and every shown job; fails silently.
    void DrawGanttChartFullView();
    // The view "Full View" selects.
    void RedrawGanttChart();
    // Back to the view the last normal drawing remembered.
    void Current_GanttChartSettings() { frame.Current_GanttChartSettings(); }

    // The engine's calls after a re-plan from the chart: take the new job sequence,
    // then show every job collapsed again, the job dragged expanded first when it was
    // grabbed expanded. The rows do not depend on the operation passed.
    void CopyJobSeq();
    bool UpdateJobOpnList(int Opn);
    // A press in the job-name column at y (twips): expands or collapses that job's
    // operation rows and draws the normal view.
    void ToggleJobOperationRows(double y);
    // Writes the scheduled jobs' sequence positions into the work orders' priorities,
    // has the Data Input window sort them and gives it the focus.
    void ReprioritizeJobsFromChart();

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    bool BuildJobRowList();
    GanttScene scene() const;
    void drawNormalNow();
    void showPictures(GanttPictures& pictures);

    GanttRowList rows_;
    QPointer<ChartCanvas> picJobs_, picOprs_, PicGanttChart_;
    QPointer<ChartMarkLine> lnMark_;
    QPointer<ChartDragFrame> imgJobFlow_;
};
