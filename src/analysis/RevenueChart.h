#pragma once
// The cumulative revenue chart: every job adds its revenue at its completion, the
// running totals joined by straight lines over a time axis from the chart's start to
// its end, with a value strip at the left and a readout of the revenue completed
// before a time. Pure: the curve, the scales, the primitives and the readout.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "gui/Drawing.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct ProgramState;

// RevenueTable's columns: job index, Work Order ID, completion text, completion
// seconds, revenue, cumulative revenue.
namespace RevenueColumn {
inline constexpr int Job = 0, JobId = 1, CompletionText = 2, CompletionSeconds = 3, Revenue = 4,
                     Cumulative = 5;
inline constexpr int Count = 6;
} // namespace RevenueColumn

struct RevenueCurve
{
    GridTable RevenueTable{0, RevenueColumn::Count};
    // Element k (1 .. JobCount): the k-th completion in time order and the revenue
    // completed up to it; element 0 is 0.
    std::vector<std::int64_t> times{0};
    std::vector<float> cumulative{0.0f};
    float total = 0.0f;
};

// The table by completion time with its running totals, and the curve. False for job
// records shorter than JobCount.
bool BuildCumulativeRevenue(const ProgramState& s, RevenueCurve& curve);

// The chart's scales, fixed at load.
struct RevenueView
{
    std::int64_t chartStart = 0, chartEnd = 0; // seconds after ScheduleStart
    double width = 0.0, height = 0.0;          // W and H of PicRevenue
    double stripWidth = 0.0;                   // Wx of picXaxis
    DateSerial startDate = 0.0;                // the start box read as a date

    double twipsPerSecond() const { return width / double(chartEnd - chartStart + 1); }
    double hourWidth() const { return 3600.0 * twipsPerSecond(); }
    double xAt(double t) const { return (t - double(chartStart)) * twipsPerSecond(); }
};

// The curve and the value strip (or the baseline without revenue), then the time
// axis with its band on both. False when the axis cannot be drawn.
bool DrawLoadChart(Drawing& chart, Drawing& strip, const RevenueCurve& curve, const RevenueView& view,
                   const ProgramState& s, bool daysLines);

// The time under x ("03/14/05 10:30 AM " in DateTimeFormat and the weekday) and the
// seconds it stands for.
struct RevenueReadout
{
    QString timeText;
    QString revenueText; // empty left of the schedule start
};
std::optional<RevenueReadout> ShowRevenueAtX(double x, const RevenueCurve& curve, const RevenueView& view,
                                             const ProgramState& s);
