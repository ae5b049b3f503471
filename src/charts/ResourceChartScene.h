#pragma once
// The resource chart's two drawings as functions over the records: the normal view
// (the rows and the time window of the frame's view, with the time axis) and the full
// view (every resource over the whole schedule). Each fills the two picture boxes'
// drawings and the frame's geometry of the view drawn; neither touches a widget.
#include "charts/ChartFrame.h"
#include "charts/JobPalette.h"
#include "charts/ResourceRowOrder.h"
#include "gui/Drawing.h"

#include <QColor>
#include <QString>

struct ProgramState;

// What the "Show Off Times" and "WO Labels" boxes say (off times shown at design).
struct ResourceChartOptions
{
    bool showOffTimes = true;
    bool showJobLabels = false;
};

// What a drawing reads besides the records: the palette, the window's start-ordered
// index of each resource's lists, and the options.
struct ResourceChartSource
{
    const ProgramState& state;
    const JobPalette& palette;
    ResourceRowOrders& orders;
    ResourceChartOptions options;
};

// The label column `picResources` (its back colour RGB(230, 255, 255)) and the chart
// box `PicResChart` (white), both starting empty.
struct ResourceChartPictures
{
    Drawing labels{QColor(230, 255, 255)};
    Drawing chart{QColor(255, 255, 255)};
};

// "Resource Schedule Chart" with seven blanks, the start-time text and its weekday,
// " - ", the schedule's end in DateTimeFormat, a blank and the end's weekday.
QString resourceChartCaption(const ProgramState& s);

// The normal view for the frame's InitTime, first row (InitMc) and TimeScale on a chart
// box of the frame's ChartWidth x ChartHeight: sets the normal-view geometry, then
// draws the located row's label (`locatedResource`, 0 for none), the row lines and
// labels, the busy spans, bars and setups, the off times (when shown), the exception
// off periods, the time before availability, the work-order labels (when shown) and
// last the time axis with the "Resource ID" header. Only the rows in view are visited.
// False at the first fault (a scale that gives no view, a resource, calendar or job
// index outside its records, task lists shorter than their count, a start-time text
// that is no date-time); what was drawn before it stays. The caller remembers the
// view only after a drawing that succeeded.
bool drawResourceChartNormalView(ResourceChartPictures& pictures, ChartFrame& frame, double labelWidth,
                                 int locatedResource, const ResourceChartSource& source);

struct ResourceChartFullViewResult
{
    bool showWindow = false; // the row lines were drawn: the window is shown
    bool drawn = false;      // the whole drawing was done
};

// The full view: every resource 1 to ResourceCount over time 0 to Makespan across the
// chart's width less 100 twips, rows from y 100 to 200 twips above the bottom, row
// lines in the label column only, no labels and no axis. Sets XOrigin, RowsTop,
// RowHeight, BarHeight and TwipsPerSecond and leaves the normal view's state alone.
// Fails with no resources (nothing drawn) and with no makespan or no width (after the
// row lines), and at the faults of the normal view.
ResourceChartFullViewResult drawResourceChartFullView(ResourceChartPictures& pictures, ChartFrame& frame,
                                                      double labelWidth, const ResourceChartSource& source);
