/*
 * Computes axis ticks from the left edge's date-time and the scale, and adds the grey band, ticks
 * and labels to a drawing. InitializeParams picks the axis kind from the time unit and the rules:
 * none, the day-or-week axis, or the hour axis. hourAxisTicks moves the left edge on to the next
 * whole hour. It then hands off to hourTicks for wide hours, or to dateTicks with a spacing from
 * dateLabelSpacing. Every tick count comes from stepsAcross, so a span that is not finite or is
 * too large yields nullopt instead of a runaway loop.
 */
#include "charts/TimeAxis.h"

#include "charts/TimeView.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor BandGrey(210, 210, 210);

// Date-times the axis labels: the years 100 to 9999.
constexpr double FirstDate = -657434.0, LastDate = 2958466.0;
// Days between date labels beyond this mean a scale too small to label at all.
constexpr double MaxLabelSpacing = 1.0e9;

bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0.0;
}

bool labelledDate(DateSerial d)
{
    return d >= FirstDate && d < LastDate;
}

// Tall ticks from x0, `step` twips and `days` days apart, up to the width (the first
// one always).
std::optional<std::vector<AxisTick>> dateTicks(DateSerial firstDay, double x0, double step, std::int64_t days,
                                               double width, bool dayFirst)
{
    // stepsAcross counts the steps after the first tick, so there are more + 1 ticks; for example,
    // x0 100, step 300 and width 1000 give 3, with ticks at 100, 400, 700 and 1000.
    const auto more = stepsAcross(width - x0, step);
    if (!more)
        return std::nullopt;
    std::vector<AxisTick> ticks;
    ticks.reserve(std::size_t(*more) + 1);
    for (std::int64_t k = 0; k <= *more; ++k)
        ticks.push_back({x0 + double(k) * step, true, formatDate(firstDay + double(k * days), dayFirst)});
    return ticks;
}

// A tick at every whole hour from x0, whose hour counts from the midnight that
// begins `day0`.
std::optional<std::vector<AxisTick>> hourTicks(DateSerial day0, double x0, std::int64_t hour,
                                               double hourWidth, double width, bool dayFirst)
{
    const auto more = stepsAcross(width - x0, hourWidth);
    if (!more)
        return std::nullopt;
    std::vector<AxisTick> ticks;
    ticks.reserve(std::size_t(*more) + 1);
    for (std::int64_t k = 0; k <= *more; ++k, ++hour) {
        const double x = x0 + double(k) * hourWidth;
        // hour keeps counting past 23 from day0's midnight, so hour 27 is a short tick labelled 3
        // and hour 48 is a tall tick dated day0 + 2.
        if (hour % 24 == 0)
            ticks.push_back({x, true, formatDate(day0 + double(hour / 24), dayFirst)});
        else
            ticks.push_back({x, false, QString::number(hour % 24)});
    }
    return ticks;
}

} // namespace

AxisKind axisKindFor(const AxisRules& rules, std::int32_t timeUnitSeconds)
{
    // A time unit at or under the limit always gets the hour axis; beyond it, the rules choose.
    if (timeUnitSeconds <= rules.longUnitLimit || rules.longUnits == LongUnitAxis::HourAxis)
        return AxisKind::Hours;
    return rules.longUnits == LongUnitAxis::DayOrWeekAxis ? AxisKind::DaysOrWeeks : AxisKind::None;
}

std::optional<std::int64_t> dateLabelSpacing(double hourWidth)
{
    if (!positiveFinite(hourWidth))
        return std::nullopt;
    const double dayWidth = hourWidth * 24.0;
    // For example, hourWidth 10 gives dayWidth 240 and 800 / 240 rounds to 3; 3 * 240 = 720 is
    // under 750, so n becomes 4 (960 twips).
    double n = std::max(1.0, roundHalfEven(800.0 / dayWidth));
    // The test is written negated so that a NaN fails it too.
    if (!(n <= MaxLabelSpacing))
        return std::nullopt;
    // The spacing is compared in single precision, as the scale is kept.
    while (float(n * dayWidth) < 750.0f)
        n += 1.0;
    return std::int64_t(n);
}

std::optional<std::vector<AxisTick>> hourAxisTicks(DateSerial leftEdge, double hourWidth, double width,
                                                   bool dayFirst, LastHourDateTick lastHour)
{
    if (!labelledDate(leftEdge) || !positiveFinite(hourWidth))
        return std::nullopt;
    const double day0 = std::floor(leftEdge);
    const double f = (leftEdge - day0) * 24.0;
    auto hour = std::int64_t(std::floor(f));
    double firstX = 0.0;
    // A fraction within 0.005 hour (18 seconds) of the hour counts as on it. Otherwise the first
    // tick moves right to the next whole hour: a left edge at 10:30 gives f 10.5, firstX =
    // hourWidth * 0.5 and hour 11.
    if (f != 0.0 && f - double(hour) > 0.005) {
        firstX = hourWidth * (1.0 - (f - double(hour)));
        ++hour;
    }
    // From 200 twips an hour, every whole hour gets its own tick.
    if (hourWidth >= 200.0)
        return hourTicks(day0, firstX, hour, hourWidth, width, dayFirst);

    const auto days = hourWidth < 30.0 ? dateLabelSpacing(hourWidth) : std::optional<std::int64_t>(1);
    if (!days)
        return std::nullopt;
    // At 23:30, hour has become 24. ComingMidnight then gives 0, a date tick at firstX, while
    // SecondMidnight gives 24, a day later. A left edge on a midnight (hour 0) gives 24 in both
    // cases.
    const std::int64_t toMidnight = lastHour == LastHourDateTick::ComingMidnight ? 24 - hour : 24 - hour % 24;
    // Integer division turns the hours up to the first date tick into whole days after day0.
    const double firstDay = day0 + double((hour + toMidnight) / 24);
    return dateTicks(firstDay, firstX + hourWidth * double(toMidnight), double(*days) * 24.0 * hourWidth,
                     *days, width, dayFirst);
}

std::optional<std::vector<AxisTick>> longUnitAxisTicks(DateSerial firstDay, double tickSpacing, double width,
                                                       std::int64_t daysPerTick, bool dayFirst)
{
    if (!labelledDate(firstDay))
        return std::nullopt;
    const auto more = stepsAcross(width, tickSpacing);
    if (!more)
        return std::nullopt;
    std::vector<AxisTick> ticks;
    ticks.reserve(std::size_t(*more) + 1);
    for (std::int64_t k = 0; k <= *more; ++k) {
        // Every fifth tick, starting with k 0, is tall and carries its date; the others stay
        // unlabelled.
        const bool tall = k % 5 == 0;
        ticks.push_back({double(k) * tickSpacing, tall,
                         tall ? formatDate(firstDay + double(k * daysPerTick), dayFirst) : QString()});
    }
    return ticks;
}

void addAxisBand(Drawing& drawing, double width, double bandBottom)
{
    drawing.box(0.0, 0.0, width, bandBottom, BandGrey);
}

void addAxisTicks(Drawing& drawing, const std::vector<AxisTick>& ticks, double bandBottom)
{
    for (const AxisTick& tick : ticks) {
        if (tick.tall) {
            // Ticks grow upward from the band's bottom, since y falls towards the top.
            drawing.box(tick.x, bandBottom, tick.x + 20.0, bandBottom - 250.0, Qt::black);
            if (!tick.label.isEmpty())
                drawing.text(tick.x, bandBottom - 425.0, tick.label, Qt::black);
        } else {
            drawing.box(tick.x, bandBottom, tick.x + 20.0, bandBottom - 100.0, Qt::black);
            if (!tick.label.isEmpty())
                drawing.text(tick.x + 15.0, bandBottom - 225.0, tick.label, Qt::black);
        }
    }
}

void addAxisHeader(Drawing& labelBox, double boxWidth, const QString& text, QPointF at, double bandBottom)
{
    labelBox.box(0.0, 0.0, boxWidth, bandBottom, BandGrey);
    labelBox.text(at.x(), at.y(), text, Qt::black);
}

bool InitializeParams(Drawing& chart, const AxisRequest& request, const AxisRules& rules)
{
    switch (axisKindFor(rules, request.timeUnitSeconds)) {
    case AxisKind::None:
        return true;
    case AxisKind::DaysOrWeeks:
        // The day-or-week axis uses scheduleStart and never needs the start text.
        return InitializeParams_ForLongTimeUnits(chart, request, rules.bandBottom);
    case AxisKind::Hours:
        break;
    }
    // The band is added before the start-text check, so a failure still leaves the band in the
    // drawing.
    addAxisBand(chart, request.width, rules.bandBottom);
    if (!request.startText)
        return false;
    // initTime is in seconds and is converted to days to add to the date serial.
    const DateSerial leftEdge = *request.startText + double(request.initTime) / double(SecondsPerDay);
    const auto ticks =
        hourAxisTicks(leftEdge, request.hourWidth, request.width, request.dayFirst, rules.lastHour);
    if (!ticks)
        return false;
    addAxisTicks(chart, *ticks, rules.bandBottom);
    return true;
}

bool InitializeParams_ForLongTimeUnits(Drawing& chart, const AxisRequest& request, double bandBottom)
{
    addAxisBand(chart, request.width, bandBottom);
    const DateSerial firstDay =
        std::floor(request.scheduleStart + double(request.initTime) / double(SecondsPerDay));
    // Only a unit of exactly one day steps by days; any other long unit steps by weeks.
    const std::int64_t days = request.timeUnitSeconds == SecondsPerDay ? 1 : 7;
    const auto ticks = longUnitAxisTicks(firstDay, request.hourWidth, request.width, days, request.dayFirst);
    if (!ticks)
        return false;
    addAxisTicks(chart, *ticks, bandBottom);
    return true;
}
