#pragma once
// The Gantt chart's pictures as pure functions: the normal view (the rows from the
// first row shown, the time from InitTime, on the time axis) and the full view (the
// whole horizon and every shown job, one row each). Each fills the three picture
// boxes' drawings and the frame values of the view drawn; a drawing that stops keeps
// what it drew so far.
#include "charts/ChartFrame.h"
#include "charts/GanttRows.h"
#include "charts/JobPalette.h"
#include "gui/Drawing.h"

#include <QColor>
#include <QString>

struct ProgramState;

// The check boxes that change the drawing.
struct GanttDrawOptions
{
    bool earlyFinish = false; // "Er.Finish": yellow from an early completion to the due date
    bool leadTimes = false;   // "LT": one grey bar from start to end
    bool dueDates = false;    // "DD": a red line from the due date to the right edge
    bool dayLines = false;    // "Days": a dotted line at every midnight
};

struct GanttColours
{
    QColor release{255, 150, 0};     // ReleaseColour
    QColor operation{100, 220, 100}; // OperationColour
    JobPalette palette = BuildJobColourPalette();
};

// What a drawing reads besides the frame.
struct GanttScene
{
    const ProgramState& state;
    const GanttRowList& rows;
    GanttDrawOptions options;
    GanttColours colours;
    double jobsWidth = 0.0, oprsWidth = 0.0;    // picJobs, picOprs
    double chartWidth = 0.0, chartHeight = 0.0; // PicGanttChart
    int locatedJob = 0;                         // JobIndex_in_Search; 0 or -1 = none
};

// picJobs, picOprs and PicGanttChart as drawn, and the window's caption (empty when
// the drawing leaves it).
struct GanttPictures
{
    Drawing jobs, oprs, chart;
    QString caption;
};

// The normal view. False on an error (a start time that is not a date-time, a scale
// without a view, a row, position, job or operation index outside its list), which
// the window reports as "Error in Gantt Chart". On success the view is remembered.
bool drawGanttNormalView(GanttPictures& pictures, ChartFrame& frame, const GanttScene& scene);
// The full view. False, with the boxes cleared, when no job is shown or the makespan
// is not above 0; false where it stops at an index outside its list. It leaves
// InitTime, TimeScale and the remembered view alone.
bool drawGanttFullView(GanttPictures& pictures, ChartFrame& frame, const GanttScene& scene);
// The view "Full View" selects.
bool redrawGantt(bool fullView, GanttPictures& pictures, ChartFrame& frame, const GanttScene& scene);

// "Gantt Chart   " + the start-time text + " - " + the end of the schedule.
QString ganttCaption(const ProgramState& state);
