#pragma once
// The calendar on the Gantt chart: a grey band over every weekend (Saturday 00:00 to
// Monday 00:00) and, when asked, a dotted blue line at every midnight. Both are laid
// only from the box's left edge to its width.
#include "charts/TimeView.h"
#include "common/records/CalendarRecords.h"
#include "gui/Drawing.h"

#include <cstdint>
#include <optional>
#include <vector>

struct Band
{
    double x1 = 0.0, x2 = 0.0;
};

// The weekends from `firstWeekendStart` (seconds, negative when the schedule starts in
// a weekend) that reach into the box: those ending at or left of x 0 are passed over,
// the first one beginning at or right of the width ends the list. A band may begin
// left of 0 (the painter clips it). nullopt for a view without a valid scale or a
// width that is not finite.
std::optional<std::vector<Band>> weekendBands(std::int64_t firstWeekendStart, const TimeView& view,
                                              double width);
// x of every midnight from `firstMidnight` on that lies from 0 to the width.
std::optional<std::vector<double>> dayLines(std::int64_t firstMidnight, const TimeView& view, double width);

// Bands in RGB(235, 235, 235) from y `top` down to `bottom`.
void addWeekendBands(Drawing& drawing, const std::vector<Band>& bands, double top, double bottom);
// Dotted blue lines from (x, top) to (x + 20, bottom).
void addDayLines(Drawing& drawing, const std::vector<double>& xs, double top, double bottom);
