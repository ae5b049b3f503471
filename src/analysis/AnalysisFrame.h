#pragma once
// The time frame the analysis charts share (resource utilisation, queue waiting): a
// scale chosen with the slider, the first visible time and row, rows of equal height
// below a 500-twip header band, the "Days" lines, the time axis and the remembered
// view. Pure values and drawing functions; the windows own the controls.
#include "charts/ChartFrame.h"
#include "gui/Drawing.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct ProgramState;

// What differs between the charts on the frame.
struct AnalysisFrameRules
{
    // Seconds per TimeScale unit and per step of the horizontal scroll bar: an hour in
    // the resource chart, the display unit in the queue chart.
    std::int64_t unitSeconds = 3600;
    // No header band and no axis for a time unit above this.
    std::int32_t axisLimitSeconds = 3600;
};

// The slider's design range and value.
inline constexpr int SliderMinimum = 200;
inline constexpr int SliderMaximum = 5000;
inline constexpr int SliderDesignValue = 1400;

struct AnalysisFrame
{
    std::int64_t InitTime = 0; // seconds at the left edge
    int InitMc = 1;            // row position drawn at the top
    int NresCount = 5;         // rows drawn at a time
    bool CurrentSettingsYN = false;

    double ChartWidth = 0.0, ChartHeight = 0.0;
    float TimeScale = 0.0f; // twips per unit (AnalysisFrameRules::unitSeconds)
    double TwipsPerSecond = 0.0;
    double LeftMargin = 0.0;
    double TopMargin = 500.0;
    std::vector<double> RowTops; // 0 .. NresCount, once HorizontalGrid ran
    double RowHeight = 0.0;
    int ChartRowCount = 0;

    ChartViewSettings saved; // SavedInitTime, SavedInitMc (FirstRow), SavedTimeScale

    // RowTops(0) = 500, then NresCount rows of (ChartHeight - 500) / NresCount.
    void HorizontalGrid();
    // The height the drawing routines take: RowTops(1) - RowTops(0); 0 before HorizontalGrid.
    double rowHeight() const;
    // Rows drawn: min(NresCount, ChartRowCount - InitMc + 1), never below 0.
    int rowsDrawn() const;
    // The row position of drawn row i (1-based).
    std::int64_t positionOfRow(int i) const { return std::int64_t(InitMc) + i - 1; }

    // TimeScale from the slider (two segments: 28000, 2160 and 48 units across the
    // width); false and unchanged for a width that gives no scale.
    bool SetTimeScaleFromSlider(int sliderValue);
    // The view a load starts from unless CurrentSettingsYN: the slider's scale, time 0,
    // the first row.
    void startOver(int sliderValue);
    // The frame's values of a draw: margins 0 and 500, TwipsPerSecond from TimeScale.
    // False when the scale gives no valid view.
    bool beginDraw(const AnalysisFrameRules& rules);
    TimeView view() const { return TimeView{double(InitTime), TwipsPerSecond, LeftMargin}; }
    // The end of a draw: the view becomes the remembered one.
    void rememberView();
    // Back to the remembered view; the next load keeps it.
    void Current_GanttChartSettings();

    // The horizontal scroll bar's value for the remembered view (InitTime / unit, rounded
    // half to even, kept within the scroll bar's range).
    int horizontalScrollValue(const AnalysisFrameRules& rules) const;
    // The vertical scroll bar's maximum: ChartRowCount - 1 above two rows, else 1.
    int verticalScrollMaximum() const;
};

// The "Days" lines: blue dotted lines at every midnight from `firstMidnight` that lies
// at or right of the left edge, up to the first beyond `width`; each from (x, 500) to
// (x + 20, height). Starts at the first midnight after InitTime (no walk from time 0).
void addDaysLines(Drawing& chart, std::int64_t firstMidnight, const TimeView& view, double width,
                  double height);

// The header band and the time axis (hour width 3600 x TwipsPerSecond), with the
// blue dotted grid line at every date tick when ChartTimeGridLines is 1 (`rowsDown`
// rows deep). `labelBox` (may be null) gets its grey header with `header` at
// (100, 200). Nothing at all for a time unit above the axis limit. False when the
// axis cannot be drawn (the start text is no date-time, no valid scale).
bool addFrameAxis(Drawing& chart, Drawing* labelBox, double labelWidth, const QString& header,
                  const AnalysisFrame& frame, const AnalysisFrameRules& rules, const ProgramState& s,
                  int rowsDown);

// The text of the time under x: " 03/14/05 10:30 AM Mon"; nullopt without a valid
// scale or outside the years 100 to 9999.
std::optional<QString> frameTimeText(double x, const AnalysisFrame& frame, const ProgramState& s);
