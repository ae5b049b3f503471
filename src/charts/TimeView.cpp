#include "charts/TimeView.h"

#include "common/Values.h"

#include <algorithm>
#include <cmath>

namespace {
// More ticks or lines than this would never fit any box's width in pixels.
constexpr double MaxSteps = 1.0e6;
constexpr double EdgeSlack = 1.0e-6;
} // namespace

bool TimeView::valid() const
{
    return std::isfinite(twipsPerSecond) && twipsPerSecond > 0.0 && std::isfinite(originTime) &&
           std::isfinite(xOrigin);
}

TimeView normalTimeView(std::int64_t initTime, float timeScale)
{
    return TimeView{double(initTime), double(timeScale) / 3600.0, 0.0};
}

std::optional<TimeView> fullTimeView(double chartWidth, std::int64_t makespan)
{
    if (makespan <= 0)
        return std::nullopt;
    TimeView view{0.0, (chartWidth - 100.0) / double(makespan), 0.0};
    if (!view.valid())
        return std::nullopt;
    return view;
}

int RowsVisible(double chartHeight, int extraRows)
{
    const double rows = roundHalfEven((chartHeight - 500.0) / 300.0 + extraRows);
    if (!std::isfinite(rows))
        return 0;
    return int(std::clamp(rows, 0.0, 1.0e6));
}

std::optional<std::int64_t> stepsAcross(double span, double step)
{
    if (!std::isfinite(step) || step <= 0.0 || !std::isfinite(span))
        return std::nullopt;
    // A step ending within a millionth of a twip of the span counts as reaching it:
    // the date arithmetic of the left edge leaves that much noise.
    const double steps = std::max(0.0, std::floor((span + EdgeSlack) / step));
    if (steps > MaxSteps)
        return std::nullopt;
    return std::int64_t(steps);
}
