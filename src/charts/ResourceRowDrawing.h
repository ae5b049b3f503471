#pragma once
// What both views of the resource chart draw on one resource's row of the chart box:
// the busy span, the processing and setup bars, the calendar off times, the hatched
// exception off periods and the time before availability. Every bar sits on the
// row's bottom line.
#include "charts/JobPalette.h"
#include "charts/ResourceRowOrder.h"
#include "charts/TimeView.h"
#include "common/records/CalendarRecords.h"
#include "common/records/JobRecords.h"
#include "gui/Drawing.h"

#include <cstdint>
#include <vector>

// The y extent of a row's bars: from the row's bottom line up to the bars' top.
struct RowBand
{
    double bottom = 0.0; // yB
    double top = 0.0;    // yT = yB - BarHeight
};

// The row geometry of a view: row k's bottom line at rowsTop + k * rowHeight.
RowBand rowBand(double rowsTop, double rowHeight, double barHeight, int row);

struct RowWindow
{
    TimeView time;
    double width = 0.0; // W, the chart box's width
    // The normal view passes over the tasks in the window only, skips the row when the
    // busy span lies outside it and cuts bars at the right edge; the full view draws
    // every task whole.
    bool onlyInWindow = true;
    // The full view: a box narrower than a pixel that touches the previous one of its
    // colour in the row extends it instead of being added anew.
    bool mergeNarrowBoxes = false;
};

// The jobs a task may name: 1 to JobCount, within the records.
struct JobRange
{
    const std::vector<JobRecord>& records;
    int count = 0;

    bool holds(std::int64_t job) const
    {
        return job >= 1 && job <= count && job < std::int64_t(records.size());
    }
};

// The busy span in yellow, then the processing bars in the job's palette colour with
// the transfer-batch mark over a batch's left end, then the setup bars over them.
// False at a processing task whose job lies outside the range.
bool addTaskBars(Drawing& chart, const RowWindow& window, RowBand band, const ResourceRecord& resource,
                 const StartOrder& tasks, const JobPalette& palette, const JobRange& jobs);

// Every segment of level exactly 0 as a grey box, from the first that ends right of
// the left edge to the last that begins at or left of the right edge.
void addCalendarOffTimes(Drawing& chart, const RowWindow& window, RowBand band,
                         const BreakpointList& breakpoints);

// The exception off periods, outlined in black and hatched, cut to the window.
void addExceptionOffPeriods(Drawing& chart, const RowWindow& window, RowBand band,
                            const std::vector<OffPeriodRecord>& periods, const StartOrder& order);

// A box from the left edge to the time the resource becomes available (cut at the
// right edge). The normal view draws it only when it ends right of the left edge;
// the full view draws it always, with no width for a resource available from 0.
void addTimeBeforeAvailability(Drawing& chart, const RowWindow& window, RowBand band, std::int64_t availTime,
                               const QColor& colour);
