/*
 * Computes the x positions of weekend bands and midnight lines for a time view and adds them to a
 * drawing. Both searches start near the left edge: firstPeriodNear finds the period index there,
 * and the number of periods across the width bounds the loop. The loop skips marks left of 0 and
 * stops at the first mark past the width.
 */
#include "charts/CalendarMarks.h"

#include "common/DateTime.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t WeekendSeconds = 2 * SecondsPerDay;
// Periods before the left edge beyond this many are not worth counting.
constexpr double MaxPeriodsBefore = 1.0e12;

// The first period index k >= 0 whose time `from + k * period + offset` is at or after
// the time at the left edge, less one; nullopt when the left edge is out of reach.
std::optional<std::int64_t> firstPeriodNear(const TimeView& view, double from, double period, double offset)
{
    // Example: with the left edge ten days after `from`, a weekly period and a two-day offset,
    // (864000 - 172800) / 604800 floors to 1. Negative counts clamp to 0, so no mark before `from`
    // is tried.
    const double periods = std::floor((view.timeAt(0.0) - from - offset) / period);
    // A count that is not finite ends the search.
    if (!std::isfinite(periods) || periods > MaxPeriodsBefore)
        return std::nullopt;
    return std::int64_t(std::max(0.0, periods));
}

} // namespace

std::optional<std::vector<Band>> weekendBands(std::int64_t firstWeekendStart, const TimeView& view,
                                              double width)
{
    if (!view.valid())
        return std::nullopt;
    const auto weeks = stepsAcross(width, double(SecondsPerWeek) * view.twipsPerSecond);
    const auto k0 =
        firstPeriodNear(view, double(firstWeekendStart), double(SecondsPerWeek), double(WeekendSeconds));
    if (!weeks || !k0)
        return std::nullopt;
    std::vector<Band> bands;
    // The bound runs three periods past the count; the width test below can end the loop sooner.
    for (std::int64_t k = *k0; k <= *k0 + *weeks + 3; ++k) {
        const double t = double(firstWeekendStart) + double(k) * double(SecondsPerWeek);
        const double x1 = view.xAt(t), x2 = view.xAt(t + double(WeekendSeconds));
        if (x2 <= 0.0)
            continue;
        if (x1 >= width)
            break;
        bands.push_back({x1, x2});
    }
    return bands;
}

std::optional<std::vector<double>> dayLines(std::int64_t firstMidnight, const TimeView& view, double width)
{
    if (!view.valid())
        return std::nullopt;
    const auto days = stepsAcross(width, double(SecondsPerDay) * view.twipsPerSecond);
    const auto k0 = firstPeriodNear(view, double(firstMidnight), double(SecondsPerDay), 0.0);
    if (!days || !k0)
        return std::nullopt;
    std::vector<double> xs;
    // Unlike the bands, lines that fall exactly at 0 or at the width are kept.
    for (std::int64_t k = *k0; k <= *k0 + *days + 2; ++k) {
        const double x = view.xAt(double(firstMidnight) + double(k) * double(SecondsPerDay));
        if (x < 0.0)
            continue;
        if (x > width)
            break;
        xs.push_back(x);
    }
    return xs;
}

void addWeekendBands(Drawing& drawing, const std::vector<Band>& bands, double top, double bottom)
{
    const QColor grey(235, 235, 235);
    for (const Band& band : bands)
        drawing.box(band.x1, top, band.x2, bottom, grey);
}

void addDayLines(Drawing& drawing, const std::vector<double>& xs, double top, double bottom)
{
    for (double x : xs)
        drawing.line(x, top, x + 20.0, bottom, QColor(0, 0, 255), LineStyle::Dotted);
}
