#pragma once
// The time axis on the grey band at the top of a chart: date ticks and hour ticks with
// their labels (hour based), or ticks a day or a week apart (the Gantt chart with long
// time units). Ticks are computed from the left edge to the box's width only; the
// charts differ in a few rules, given as AxisRules.
#include "common/DateTime.h"
#include "gui/Drawing.h"

#include <QPointF>
#include <cstdint>
#include <optional>
#include <vector>

struct AxisTick
{
    double x = 0.0;
    bool tall = false; // a date tick; short ticks mark hours (or the days between dates)
    QString label;     // empty for an unlabelled tick
};

// Where the first date tick of the day modes stands when the left edge lies in the
// last hour of a day (more than 18 seconds past 23:00).
enum class LastHourDateTick {
    ComingMidnight, // the midnight that ends the day (Gantt and resource charts)
    SecondMidnight, // the midnight a day later (analysis charts)
};

// What a chart draws when the input time unit is longer than its limit.
enum class LongUnitAxis {
    HourAxis,      // the hour-based axis all the same (resource chart)
    DayOrWeekAxis, // ticks a day or a week apart (Gantt chart)
    None,          // no band and no axis (analysis charts)
};

struct AxisRules
{
    LongUnitAxis longUnits = LongUnitAxis::HourAxis;
    std::int32_t longUnitLimit = 3600; // seconds; time units above it are long
    LastHourDateTick lastHour = LastHourDateTick::ComingMidnight;
    double bandBottom = 500.0; // the band covers y 0 to here
};

enum class AxisKind { Hours, DaysOrWeeks, None };
AxisKind axisKindFor(const AxisRules& rules, std::int32_t timeUnitSeconds);

// Days between date labels for an hour `hourWidth` twips wide: 800 twips a label,
// rounded half to even, then more days until the labels stand at least 750 apart.
// nullopt for a scale too small (or not a number) to label at all.
std::optional<std::int64_t> dateLabelSpacing(double hourWidth);

// The hour-based ticks for a left edge at date-time `leftEdge`: below 30 twips an hour
// date ticks every dateLabelSpacing days, below 200 a date tick at every midnight,
// from 200 on a tick at every whole hour (a date at midnight, else the hour 1 to 23).
// A left edge up to 18 seconds past a whole hour counts as on it. nullopt when the
// scale is not a positive finite number, the width not finite, or the left edge
// outside the years 100 to 9999.
std::optional<std::vector<AxisTick>>
hourAxisTicks(DateSerial leftEdge, double hourWidth, double width, bool dayFirst,
              LastHourDateTick lastHour = LastHourDateTick::ComingMidnight);

// Ticks `tickSpacing` twips apart from x 0, each `daysPerTick` days after the one
// before, starting at `firstDay`; every fifth (the first too) tall with its date.
std::optional<std::vector<AxisTick>> longUnitAxisTicks(DateSerial firstDay, double tickSpacing, double width,
                                                       std::int64_t daysPerTick, bool dayFirst);

// The band from (0, 0) to (width, bandBottom) in RGB(210, 210, 210).
void addAxisBand(Drawing& drawing, double width, double bandBottom = 500.0);
// Tall ticks 250 twips high with the date 425 above the band's bottom; short ticks
// 100 high with the hour 225 above it, 15 twips to the right; all 20 wide, black.
void addAxisTicks(Drawing& drawing, const std::vector<AxisTick>& ticks, double bandBottom = 500.0);
// A label box's part of the band with its header text (black).
void addAxisHeader(Drawing& labelBox, double boxWidth, const QString& text, QPointF at,
                   double bandBottom = 500.0);

// What the axis of a normal view is drawn from.
struct AxisRequest
{
    std::optional<DateSerial> startText; // the Data Input window's start time, when it reads as one
    DateSerial scheduleStart = 0.0;
    std::int64_t initTime = 0; // seconds at the left edge
    double hourWidth = 0.0;    // TimeScale: twips per hour
    double width = 0.0;        // ChartWidth
    std::int32_t timeUnitSeconds = 60;
    bool dayFirst = false;
};

// The chart box's band and axis (the header texts of the label boxes are the
// window's: addAxisHeader, for AxisKind::Hours only). False when the axis cannot be
// drawn (a start text that is no date-time, a scale or width of 0 or not finite);
// what was added before the failure stays, as a drawing that stops would leave it.
bool InitializeParams(Drawing& chart, const AxisRequest& request, const AxisRules& rules);
// The day or week axis: band, then a tick every TimeScale twips from the day of the
// left edge (ScheduleStart + InitTime), a day apart for a time unit of exactly 86400
// seconds, else a week.
bool InitializeParams_ForLongTimeUnits(Drawing& chart, const AxisRequest& request, double bandBottom = 500.0);
