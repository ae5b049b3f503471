/*
 * Lays out an analysis chart's frame: its rows below a 500-twip top band, its time scale taken
 * from a slider, a saved view put back, and its day lines and hour axis drawn. HorizontalGrid
 * builds RowTops, and rowHeight and rowsDrawn read them. beginDraw derives TwipsPerSecond from
 * TimeScale, and addFrameAxis uses it for its hour width. rememberView stores the start, first row
 * and scale in saved; Current_GanttChartSettings and horizontalScrollValue read them back.
 */
#include "analysis/AnalysisFrame.h"

#include "charts/TimeAxis.h"
#include "charts/TimeView.h"
#include "common/ProgramState.h"
#include "common/Values.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const QColor DaysBlue(0, 0, 255);
} // namespace

void AnalysisFrame::HorizontalGrid()
{
    // At least one row even when NresCount is zero or negative, so the division never divides by
    // zero. With ChartHeight 5500 and 10 rows, RowHeight is 500 and the tops run 500, 1000, …,
    // 5500.
    const int rows = std::max(NresCount, 1);
    RowTops.assign(std::size_t(rows) + 1, 500.0);
    RowHeight = (ChartHeight - 500.0) / rows;
    for (std::size_t i = 1; i < RowTops.size(); ++i)
        RowTops[i] = RowTops[i - 1] + RowHeight;
}

double AnalysisFrame::rowHeight() const
{
    // Zero until HorizontalGrid has built at least two tops.
    return RowTops.size() < 2 ? 0.0 : RowTops[1] - RowTops[0];
}

int AnalysisFrame::rowsDrawn() const
{
    // Rows from InitMc to the chart's last row: ChartRowCount 30 and InitMc 25 leave 6. The result
    // is the smallest of that, NresCount and the rows that fit, and never below zero. It is worked
    // in 64 bits so the subtraction cannot overflow.
    const std::int64_t left = std::int64_t(ChartRowCount) - InitMc + 1;
    const std::int64_t fit = std::int64_t(RowTops.size()) - 1;
    return int(std::max<std::int64_t>(0, std::min({std::int64_t(NresCount), left, fit})));
}

bool AnalysisFrame::SetTimeScaleFromSlider(int sliderValue)
{
    return ::SetTimeScaleFromSlider(TimeScale,
                                    SliderPosition{double(sliderValue), SliderMinimum, SliderMaximum},
                                    ChartWidth, analysisSliderMap());
}

void AnalysisFrame::startOver(int sliderValue)
{
    // The slider's result is not checked; the start goes back to time zero and the first row
    // either way.
    SetTimeScaleFromSlider(sliderValue);
    InitTime = 0;
    InitMc = 1;
}

bool AnalysisFrame::beginDraw(const AnalysisFrameRules& rules)
{
    LeftMargin = 0.0;
    TopMargin = 500.0;
    TwipsPerSecond = double(TimeScale) / double(rules.unitSeconds);
    // The margins and the scale are set even when this returns false.
    return view().valid() && std::isfinite(ChartWidth) && std::isfinite(ChartHeight);
}

void AnalysisFrame::rememberView()
{
    saved = ChartViewSettings{InitTime, InitMc, TimeScale};
    // Cleared on saving and set again when Current_GanttChartSettings puts the saved values back.
    CurrentSettingsYN = false;
}

void AnalysisFrame::Current_GanttChartSettings()
{
    InitTime = saved.InitTime;
    InitMc = saved.FirstRow;
    TimeScale = saved.TimeScale;
    CurrentSettingsYN = true;
}

int AnalysisFrame::horizontalScrollValue(const AnalysisFrameRules& rules) const
{
    // The saved start in time units, rounded half to even: 5400 s with a 3600 s unit is 1.5, which
    // gives 2. It is clamped to the int range.
    const double v = roundHalfEven(double(saved.InitTime) / double(rules.unitSeconds));
    return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

int AnalysisFrame::verticalScrollMaximum() const
{
    return ChartRowCount > 2 ? ChartRowCount - 1 : 1;
}

void addDaysLines(Drawing& chart, std::int64_t firstMidnight, const TimeView& view, double width,
                  double height)
{
    if (!view.valid())
        return;
    // The first midnight not left of the left edge.
    const double behind = view.originTime - double(firstMidnight);
    // Whole days to skip. An origin 1.5 days past firstMidnight skips 2 days, so the first line
    // lands half a day right of the edge.
    const double skipped = behind > 0.0 ? std::ceil(behind / double(SecondsPerDay)) : 0.0;
    const double first = double(firstMidnight) + skipped * double(SecondsPerDay);
    if (view.xAt(first) > width)
        return;
    const auto more = stepsAcross(width - view.xAt(first), double(SecondsPerDay) * view.twipsPerSecond);
    // Nothing is drawn when stepsAcross gives no count; otherwise the loop draws that count plus
    // one lines.
    if (!more)
        return;
    for (std::int64_t k = 0; k <= *more; ++k) {
        const double x = view.xAt(first + double(k) * double(SecondsPerDay));
        chart.line(x, 500.0, x + 20.0, height, DaysBlue, LineStyle::Dotted);
    }
}

bool addFrameAxis(Drawing& chart, Drawing* labelBox, double labelWidth, const QString& header,
                  const AnalysisFrame& frame, const AnalysisFrameRules& rules, const ProgramState& s,
                  int rowsDown)
{
    const ChartFrameStyle style = analysisChartFrame(rules.axisLimitSeconds);
    // Only an hour axis is drawn here; any other kind returns true having drawn nothing.
    if (axisKindFor(style.axis, s.TimeUnitSeconds) != AxisKind::Hours)
        return true;
    const double hourWidth = 3600.0 * frame.TwipsPerSecond;
    const AxisRequest request{parseDateTime(s.StartTimeText, s.DayFirstDates),
                              s.ScheduleStart,
                              frame.InitTime,
                              hourWidth,
                              frame.ChartWidth,
                              s.TimeUnitSeconds,
                              s.DayFirstDates};
    if (labelBox)
        addAxisHeader(*labelBox, labelWidth, header, {100.0, 200.0});
    if (!InitializeParams(chart, request, style.axis))
        return false;
    // Grid lines are drawn only when ChartTimeGridLines is 1.
    if (s.ChartTimeGridLines != 1)
        return true;
    // The ticks once more for their places (the axis drew them already).
    const DateSerial leftEdge = *request.startText + double(frame.InitTime) / double(SecondsPerDay);
    const auto ticks =
        hourAxisTicks(leftEdge, hourWidth, frame.ChartWidth, s.DayFirstDates, style.axis.lastHour);
    if (!ticks)
        return false;
    // Tall ticks reach down rowsDown rows below the top band.
    const double depth = rowsDown * frame.rowHeight();
    for (const AxisTick& tick : *ticks)
        if (tick.tall)
            chart.line(tick.x, 500.0, tick.x + 20.0, 500.0 + depth, DaysBlue, LineStyle::Dotted);
    return true;
}

std::optional<QString> frameTimeText(double x, const AnalysisFrame& frame, const ProgramState& s)
{
    return TimeTextAtX(x, frame.view(), s, WeekdayPlacement::AfterDate);
}
