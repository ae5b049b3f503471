#pragma once
// The time-scale slider: its position maps to `TimeScale`, the chart's twips per hour,
// piecewise linear between anchors, each anchor a position (as a share of the
// slider's range) and the number of hours the chart's width then shows.
#include <vector>

struct SliderAnchor
{
    double position = 0.0;    // 0 at the slider's minimum, 1 at its maximum
    double hoursAcross = 1.0; // hours of schedule time across the chart's width
};

struct SliderScaleMap
{
    std::vector<SliderAnchor> anchors; // at least two, in ascending position
};

// Gantt and resource charts: 28000 hours at the left end, 2160 at a quarter, 48 at
// three quarters, one hour at the right end.
const SliderScaleMap& ganttSliderMap();
// Analysis charts: 28000, 2160 at a quarter, 48 at the right end.
const SliderScaleMap& analysisSliderMap();

struct SliderPosition
{
    double value = 1500.0;
    double minimum = 0.0;
    double maximum = 5000.0;
};

// Sets `timeScale` (twips per hour, kept in single precision) from the slider and
// the chart's width. A slider without a range, a width that is not a finite number
// or a scale that comes out 0, negative or not finite leaves it unchanged: false.
bool SetTimeScaleFromSlider(float& timeScale, const SliderPosition& slider, double chartWidth,
                            const SliderScaleMap& map = ganttSliderMap());
