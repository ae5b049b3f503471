#pragma once
// Which bar of the Gantt chart's normal view a press grabs, and how far a dropped bar
// moved. Pure functions over the time frame, the rows and the records, so that the
// window only carries the answers to the engine.
#include "charts/ChartFrame.h"
#include "charts/GanttRows.h"
#include "common/state/ModelState.h"

#include <QPointF>
#include <cstdint>
#include <optional>

struct GanttBarGrab
{
    int jobPos = 0;                                          // position in ShownJobs (and in JobSequence)
    int opIndex = 0;                                         // 0 the job's bar, k the bar of its operation k
    double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0; // the bar's slot (twips)
};

// The bar under (x, y) in the normal view drawn last: the slots from FirstRow, each
// RowHeight high ending BarHeight below its line, both band lines excluded, a bar's
// ends included. A press on a job row at or left of the job's release position grabs
// nothing and ends the search. Rows whose position or operation the lists do not
// back are passed over.
std::optional<GanttBarGrab> grabBarAt(double x, double y, const ChartFrame& frame, const GanttRowList& rows,
                                      const ModelState& model);

// The seconds a bar dropped with its left edge at `newLeft` moved from `oldLeft`, to
// the nearest whole second (halves to even); 0 when the scale is not a positive number.
std::int64_t dragShiftSeconds(double newLeft, double oldLeft, double twipsPerSecond);

// Whether the pointer, pressed at `pressed` and now at `at` (twips of the chart area), has
// gone the platform's drag distance (`dragDistance` pixels, across plus down): until then
// a press and release is a click, not a drag.
bool reachesDragDistance(QPointF pressed, QPointF at, int dragDistance);
