/*
 * Defines the chart frame styles and the view state a chart keeps between drawings. The Gantt and
 * resource styles are built once as function statics, while the analysis style is built on each
 * call with its axis limit. A frame goes through startOver or layOut, then beginNormalView before
 * each drawing and rememberView after it. Current_GanttChartSettings puts the remembered view back
 * and marks it restored, so later layouts keep it instead of starting over. TimeTextAtX turns an x
 * into a weekday and date-time text.
 */
#include "charts/ChartFrame.h"

#include "common/ProgramState.h"
#include "common/Values.h"

#include <cmath>

const ChartFrameStyle& ganttChartFrame()
{
    static const ChartFrameStyle style{
        ganttSliderMap(),
        AxisRules{LongUnitAxis::DayOrWeekAxis, 3600, LastHourDateTick::ComingMidnight, 500.0}, 1,
        WeekdayPlacement::BeforeDate};
    return style;
}

const ChartFrameStyle& resourceChartFrame()
{
    static const ChartFrameStyle style{
        ganttSliderMap(), AxisRules{LongUnitAxis::HourAxis, 3600, LastHourDateTick::ComingMidnight, 500.0}, 0,
        WeekdayPlacement::BeforeDate};
    return style;
}

ChartFrameStyle analysisChartFrame(std::int32_t axisLimitSeconds)
{
    return ChartFrameStyle{
        analysisSliderMap(),
        AxisRules{LongUnitAxis::None, axisLimitSeconds, LastHourDateTick::SecondMidnight, 500.0}, 0,
        WeekdayPlacement::AfterDate};
}

void ChartFrame::startOver(const SliderPosition& slider, const ChartFrameStyle& style)
{
    SetTimeScaleFromSlider(TimeScale, slider, ChartWidth, style.sliderMap);
    // Starting over resets the left edge to time 0 and the top row to 1, and leaves the remembered
    // settings untouched.
    InitTime = 0;
    FirstRow = 1;
}

void ChartFrame::layOut(double chartWidth, double chartHeight, const SliderPosition& slider,
                        const ChartFrameStyle& style)
{
    ChartWidth = chartWidth;
    ChartHeight = chartHeight;
    // A restored view survives layouts until rememberView clears the flag after the next drawing.
    if (!restoredView)
        startOver(slider, style);
}

bool ChartFrame::beginNormalView(const ChartFrameStyle& style)
{
    XOrigin = 0.0;
    RowsTop = 500.0;
    RowHeight = 300.0;
    // 0.67 * 300 = 201, the default BarHeight.
    BarHeight = 0.67 * RowHeight;
    RowsVisible = ::RowsVisible(ChartHeight, style.extraRows);
    // Example: a TimeScale of 1800 twips per hour gives 0.5 twips per second.
    TwipsPerSecond = double(TimeScale) / 3600.0;
    // A chart width that is not finite also fails the view.
    return viewShown(false).valid() && std::isfinite(ChartWidth);
}

TimeView ChartFrame::viewShown(bool fullView) const
{
    return TimeView{fullView ? 0.0 : double(InitTime), TwipsPerSecond, XOrigin};
}

void ChartFrame::rememberView()
{
    settings = ChartViewSettings{InitTime, FirstRow, TimeScale};
    restoredView = false;
}

void ChartFrame::Current_GanttChartSettings()
{
    InitTime = settings.InitTime;
    FirstRow = settings.FirstRow;
    TimeScale = settings.TimeScale;
    restoredView = true;
}

AxisRequest normalViewAxis(const ChartFrame& frame, const ProgramState& state)
{
    return AxisRequest{parseDateTime(state.StartTimeText, state.DayFirstDates),
                       state.ScheduleStart,
                       frame.InitTime,
                       frame.TimeScale,
                       frame.ChartWidth,
                       state.TimeUnitSeconds,
                       state.DayFirstDates};
}

std::optional<QString> TimeTextAtX(double x, const TimeView& view, const TimeBaseState& timeBase,
                                   WeekdayPlacement weekday)
{
    if (!view.valid())
        return std::nullopt;
    const double t = view.timeAt(x);
    // Years 100 to 9999 lie within about 3.1e11 seconds of any schedule start.
    if (!std::isfinite(t) || std::abs(t) > 4.0e11)
        return std::nullopt;
    // The time is rounded half to even to whole seconds before it becomes a date serial.
    const DateSerial date = timeBase.atSeconds(std::int64_t(roundHalfEven(t)));
    const QDate day = fromSerial(date).date();
    if (!day.isValid() || day.year() < 100 || day.year() > 9999)
        return std::nullopt;
    // QDate counts Monday 1 .. Sunday 7; the names are Sunday 1 .. Saturday 7.
    const QString name = timeBase.WeekdayNames.value(day.dayOfWeek() % 7 + 1);
    const QString when = timeBase.showDateTime(date);
    return weekday == WeekdayPlacement::BeforeDate ? name + when : when + name;
}
