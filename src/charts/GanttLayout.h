#pragma once
// Where the Gantt chart window's picture boxes, slider and scroll bars stand (twips):
// the layout after a resize, and the label columns' splitters, which widen one column
// at the chart area's expense while its right edge stays.
#include <QRectF>

struct GanttChartLayout
{
    QRectF picJobs, picOprs, chart, slider, hScroll, vScroll, pic1, pic2;
};

// The design places of the window's controls.
GanttChartLayout designGanttLayout();

// The right edge of the hidden legend grid, where the slider begins.
inline constexpr double LegendRight = 20.0 + 2655.0;
// The zone at a label column's right edge where a press starts its splitter.
inline constexpr double SplitterZone = 150.0;
// The splitter bar follows the pointer this far to its right.
inline constexpr double SplitterOffset = 50.0;

// The chart area fills the window's width beside the label columns (0.95 of what is
// left after the row scroll bar) and its height above four time-bar heights; the
// slider ends with the chart area, the scroll bars follow it, the label columns and
// splitters take its height. `window` is the window's outer size.
GanttChartLayout arrangeGanttLayout(GanttChartLayout layout, double windowWidth, double windowHeight);

enum class LabelColumn { Jobs, Oprs };
// A splitter released with its bar at `barLeft`: the column's new width is the
// distance from its left edge, kept within 500 .. 3500; the columns to its right and
// the chart area move by the change, the chart area and the time bar narrow by it.
GanttChartLayout releaseSplitter(GanttChartLayout layout, LabelColumn column, double barLeft);
