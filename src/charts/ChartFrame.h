#pragma once
// The time frame a chart window keeps: its normal view (start time, first row, scale),
// the geometry of the view drawn last, the remembered view and the flag that says it
// was restored. The charts differ only in the rules of ChartFrameStyle.
#include "charts/TimeAxis.h"
#include "charts/TimeScale.h"
#include "charts/TimeView.h"
#include "common/state/TimeBaseState.h"

#include <QString>
#include <cstdint>
#include <optional>

struct ProgramState;

// Where the pointer time text puts the weekday's short name.
enum class WeekdayPlacement {
    BeforeDate, // "Mon 03/14/05 10:30 AM " (Gantt and resource charts)
    AfterDate,  // " 03/14/05 10:30 AM Mon" (analysis charts)
};

struct ChartFrameStyle
{
    SliderScaleMap sliderMap;
    AxisRules axis;
    int extraRows = 0; // RowsVisible = (height - 500) / 300 + extraRows
    WeekdayPlacement weekday = WeekdayPlacement::BeforeDate;
};

// frmJobsChart: the day or week axis for long time units, the row cut at the bottom counted.
const ChartFrameStyle& ganttChartFrame();
// frmMachineChart: always the hour axis, whole rows only.
const ChartFrameStyle& resourceChartFrame();
// The analysis charts: two-segment slider, no axis above `axisLimitSeconds`, the
// first date tick a day later when the left edge lies in the day's last hour.
ChartFrameStyle analysisChartFrame(std::int32_t axisLimitSeconds);

// The remembered view.
struct ChartViewSettings
{
    std::int64_t InitTime = 0;
    int FirstRow = 1;
    float TimeScale = 0.0f;
};

struct ChartFrame
{
    // The normal view.
    std::int64_t InitTime = 0; // seconds at the left edge
    int FirstRow = 1;          // InitJob on the Gantt chart, InitMc on the resource chart
    float TimeScale = 0.0f;    // twips per hour

    // The chart box's size and the geometry of the view drawn last.
    double ChartWidth = 0.0, ChartHeight = 0.0;
    double TwipsPerSecond = 0.0;
    double XOrigin = 0.0;
    double RowsTop = 500.0;
    double RowHeight = 300.0;
    double BarHeight = 201.0;
    int RowsVisible = 0;

    ChartViewSettings settings;
    // CurrentSettingsYN / RestoredViewFlag: set by Current_GanttChartSettings, cleared by
    // every normal drawing.
    bool restoredView = false;

    // A load or layout without a restored view: the slider's scale, time 0, first row.
    void startOver(const SliderPosition& slider, const ChartFrameStyle& style);
    // A load or layout: the chart box's new size, then startOver unless the view was
    // restored.
    void layOut(double chartWidth, double chartHeight, const SliderPosition& slider,
                const ChartFrameStyle& style);
    // The frame values of a normal drawing (origin 0, rows from 500, 300 high, bars
    // 201, TimeScale / 3600 twips a second); false when the scale gives no valid view,
    // which the drawing takes as its error.
    bool beginNormalView(const ChartFrameStyle& style);
    // The view drawn last, by the rule of the view shown: from InitTime in the normal
    // view, from time 0 in the full view.
    TimeView viewShown(bool fullView) const;
    // The end of every normal drawing: the view becomes the remembered one.
    void rememberView();
    // Back to the remembered view; the next load or layout keeps it.
    void Current_GanttChartSettings();
};

// What the axis of the frame's normal view is drawn from: the Data Input window's start
// time, the time base and the time unit of the program state.
AxisRequest normalViewAxis(const ChartFrame& frame, const ProgramState& state);

// The date-time under x: the weekday's short name and the date-time in DateTimeFormat
// (whose blanks separate them). nullopt when the view has no valid scale or the time
// lies outside the years 100 to 9999.
std::optional<QString> TimeTextAtX(double x, const TimeView& view, const TimeBaseState& timeBase,
                                   WeekdayPlacement weekday = WeekdayPlacement::BeforeDate);
