#pragma once
// Schedule time (seconds after ScheduleStart) to x (twips) and back, for the view being
// drawn, and the number of rows that fit. Times may be any 64-bit second count; x is
// a double and may lie far outside the box (the painter clips).
#include <cstdint>
#include <optional>

struct TimeView
{
    double originTime = 0.0;     // the time drawn at xOrigin: InitTime, or 0 in the full view
    double twipsPerSecond = 0.0; // TwipsPerSecond
    double xOrigin = 0.0;        // XOrigin

    // A view whose scale is a positive finite number; no x can be computed otherwise.
    bool valid() const;
    double xAt(double t) const { return (t - originTime) * twipsPerSecond + xOrigin; }
    double timeAt(double x) const { return (x - xOrigin) / twipsPerSecond + originTime; }
};

// The normal view: InitTime at the left edge, TimeScale twips per hour.
TimeView normalTimeView(std::int64_t initTime, float timeScale);
// The full view: time 0 at the left edge and the makespan across the width less 100
// twips; nullopt when the makespan or that width is not above 0.
std::optional<TimeView> fullTimeView(double chartWidth, std::int64_t makespan);

// Rows that fit below the axis band: (height - 500) / 300 + extraRows, rounded half
// to even (the Gantt chart counts the row cut at the bottom: extraRows 1; the resource
// chart does not: 0). A height that is not a number fits none.
int RowsVisible(double chartHeight, int extraRows);

// How many steps of `step` twips reach across `span` twips, for the loops that lay
// ticks, bands and lines over the box: nullopt when the step is not a positive finite
// number, the span not finite, or the count beyond any box (so no loop can hang).
std::optional<std::int64_t> stepsAcross(double span, double step);
