#pragma once
// The Gantt chart window. It keeps the members other windows set (the start-up size
// and slider presets, the job the search stands on), its time frame, its rows and the
// "Full View" it was left in while closed; its view holds the controls, the three
// picture boxes the drawings fill and the label columns' splitters. Every scheduling
// run unloads it.
#include "charts/ChartFrame.h"
#include "charts/GanttRows.h"
#include "charts/GanttScene.h"
#include "gui/WindowController.h"

#include <QPointF>
#include <QPointer>
#include <cstdint>
#include <optional>

class GanttChartView;

class frmJobsChart : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmJobsChart;

    frmJobsChart(ProgramState& state, WindowRegistry& registry);

    // Twips and a slider preset the main window writes at start-up; the chart opens at
    // its own size and reads none of them.
    double formWidth = 0.0;
    double formHeight = 0.0;
    double sldTimeVal = 0.0;

    // The job the chart's search stands on; the engine resets it with every run.
    int jobIndexInSearch() const;
    void setJobIndexInSearch(int job);
    // Its position in ShownJobs after "Locate Job"; 0 when the chart does not show it.
    int JobLoc_in_Search = 0;
    // Set at the end of a load that built the rows; a resize lays the window out only then.
    bool blnResize = false;

    // InitTime, InitJob (FirstRow), TimeScale, the remembered view and CurrentSettingsYN
    // (restoredView) of the time frame.
    ChartFrame frame;
    // The values of "Er.Finish", "LT", "DD" and "Days", and of "Full View": what the
    // next drawing shows. The check boxes set them; a load starts them unticked.
    GanttDrawOptions drawOptions;
    bool fullView = false;
    // ReleaseColour, OperationColour and the job palette, set when the window loads.
    GanttColours colours;
    // Written by the drag editing: the job last released on the chart, and 1 when it
    // was expanded when grabbed.
    int jobDragged = 0;
    std::uint8_t selJobExpanded = 0;
    // The grabbed bar handed to the engine: its job's position in ShownJobs (which is
    // its position in JobSequence), the grabbed operation, and the shift of the drop
    // in whole seconds (negative to the left).
    int SelectedJobPos = 0;
    std::int64_t SelectedJobInductionTimeIncr = 0;
    int SelectedOperation = 0;
    std::int64_t SelectedOperESTimeIncr = 0;
    // The job number the undo passes on; every drop and undo leaves it 0. PrevEStime
    // serves an undo of one job's induction, which the chart never asks for.
    int selJobNum = 0;
    std::int64_t PrevEStime = 0;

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
    void connectControls();
    bool BuildJobRowList();
    GanttScene scene() const;
    void drawNormalNow();
    void showPictures(GanttPictures& pictures);
    void setRowScrollMaximum();
    // "Full View" set from code without its click handling; `restore` then brings back
    // the remembered normal view, as clearing the box by a click does.
    void setFullViewQuietly(bool on, bool restore);

    void Form_Resize();
    void ArrangeChartLayout();
    void chkFullView_Click(bool on);
    void hScrInitTime_Change(int value);
    void sldTimeScale_Change(int value);
    void vScroll1_Change(int value);
    void cmdLocateJob_Click();
    void cmdShowCompTimeChanges_Click();
    // GanttWipReduction.cpp.
    void cmdReduceWIP_Click();

    // The label columns (GanttLabelColumns.cpp).
    struct RowUnder
    {
        int job = 0;
        int opIndex = 0;
    };
    std::optional<RowUnder> rowUnder(double y) const;
    void picJobs_MouseDown(QPointF at, Qt::MouseButton button);
    void picJobs_MouseMove(QPointF at, Qt::MouseButtons buttons);
    void picJobs_MouseUp();
    void picOprs_MouseDown(QPointF at, Qt::MouseButton button);
    void picOprs_MouseMove(QPointF at, Qt::MouseButtons buttons);
    void picOprs_MouseUp();
    void startSplitter(QWidget* bar, double columnLeft, double x);
    void moveSplitter(QWidget* bar, double columnLeft, double x);
    void releaseColumnSplitter(QWidget* bar, bool jobsColumn);
    void openJobDetail(int job);
    void openWorkOrderEditor(int rowIndex);

    // Drag editing and the time mark on the chart area (GanttDragEditing.cpp).
    bool dragRefused() const;
    void PicGanttChart_MouseDown(QPointF at, Qt::MouseButton button);
    void PicGanttChart_MouseMove(QPointF at, Qt::MouseButtons buttons);
    void PicGanttChart_MouseUp(QPointF at, Qt::MouseButton button);
    void showTimeAt(double x);
    void grabBar(double x, double y);
    bool stillAClick(QPointF at) const;
    void endDrag();
    void dropJob(double x);
    void dropOperation(double x);
    void writeReleaseDate(int job);
    void reopenResourceChart(bool fullView);
    void showNewSchedule();
    void showAverageInventory();
    void cmdUndoDrag_Click();

    GanttRowList rows_;
    // The "Full View" a click left; a window closed in the full view opens in it again.
    bool FullViewFlag = false;
    // The left edge of the splitter bar being dragged (twips).
    double splitterLeft_ = 0.0;
    // From a left press on a bar until its release; the right button's time mark.
    bool JobDragActive = false;
    bool OperationDragActive = false;
    bool TimeMarkActive = false;
    // x of the press minus the grabbed bar's left edge (twips).
    double GrabOffset = 0.0;
    // Where the bar was grabbed (twips), and whether the pointer has since gone the
    // platform's drag distance: until then the frame stays on the bar and a release is a
    // click.
    QPointF pressedAt_;
    bool dragUnderway_ = false;
    QPointer<GanttChartView> ui_;
};
