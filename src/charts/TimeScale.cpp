#include "charts/TimeScale.h"

#include <cmath>
#include <cstddef>
#include <limits>

const SliderScaleMap& ganttSliderMap()
{
    static const SliderScaleMap map{{{0.0, 28000.0}, {0.25, 2160.0}, {0.75, 48.0}, {1.0, 1.0}}};
    return map;
}

const SliderScaleMap& analysisSliderMap()
{
    static const SliderScaleMap map{{{0.0, 28000.0}, {0.25, 2160.0}, {1.0, 48.0}}};
    return map;
}

namespace {
// The segment a share s of the range falls into: before the second anchor the first
// segment, at or past the last inner anchor the last segment (both extend outwards).
std::size_t segmentOf(const SliderScaleMap& map, double s)
{
    const std::size_t last = map.anchors.size() - 2;
    for (std::size_t i = 0; i < last; ++i)
        if (s < map.anchors[i + 1].position)
            return i;
    return last;
}
} // namespace

bool SetTimeScaleFromSlider(float& timeScale, const SliderPosition& slider, double chartWidth,
                            const SliderScaleMap& map)
{
    if (map.anchors.size() < 2 || !std::isfinite(chartWidth))
        return false;
    const double s = (slider.value - slider.minimum) / (slider.maximum - slider.minimum);
    if (!std::isfinite(s))
        return false;
    const std::size_t i = segmentOf(map, s);
    const SliderAnchor& from = map.anchors[i];
    const SliderAnchor& to = map.anchors[i + 1];
    const double a = chartWidth / from.hoursAcross, b = chartWidth / to.hoursAcross;
    const double scale = a + (s - from.position) * (b - a) / (to.position - from.position);
    if (!std::isfinite(scale) || scale > std::numeric_limits<float>::max())
        return false;
    const float stored = float(scale);
    if (!(stored > 0.0f))
        return false;
    timeScale = stored;
    return true;
}
