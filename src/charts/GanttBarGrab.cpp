/*
 * Finds the bar that a press lands on in the normal view and turns the distance a bar was dropped
 * into whole seconds. grabBarAt walks the visible slots from the first row. jobAtPosition maps
 * each slot's row to a shown job, and operationOf maps an operation row to its operation.
 * grabBarAt then compares x with the bar's ends in the view's time scale. The other two functions
 * only convert twips: an offset divided by the scale gives seconds, and a pointer distance divided
 * by TwipsPerPixel gives pixels.
 */
#include "charts/GanttBarGrab.h"

#include "common/Values.h"
#include "gui/Twips.h"

#include <algorithm>
#include <cmath>

namespace {

// The job of a shown position and, for an operation row, the operation; nullopt when
// the lists do not back them.
const JobRecord* jobAtPosition(const GanttRowList& rows, const ModelState& model, int pos)
{
    // Position 0 is never a job. Both ChartJobCount and the list's size bound pos, so a count
    // larger than the list cannot index past ShownJobs.
    if (pos < 1 || pos > rows.ChartJobCount || pos >= int(rows.ShownJobs.size()))
        return nullptr;
    const int job = rows.ShownJobs[std::size_t(pos)];
    return isScheduledJob(model, job) ? &model.JobRecords[std::size_t(job)] : nullptr;
}

const OperationRecord* operationOf(const JobRecord& job, int k)
{
    const auto listed = listedOperations(job);
    // Operation k needs 1 ≤ k ≤ the listed count and an entry in Ops. When listedOperations gives
    // nothing, no operation is backed.
    if (!listed || k < 1 || k > *listed || k >= int(job.Ops.size()))
        return nullptr;
    return &job.Ops[std::size_t(k)];
}

} // namespace

std::optional<GanttBarGrab> grabBarAt(double x, double y, const ChartFrame& frame, const GanttRowList& rows,
                                      const ModelState& model)
{
    const TimeView view = frame.viewShown(false);
    if (!view.valid())
        return std::nullopt;
    const int first = std::max(frame.FirstRow, 1);
    // Slots past the last row are not tested. With RowCount 12, FirstRow 10 and 5 rows visible, n
    // is 3, which covers rows 10 to 12.
    const int n = std::min(frame.RowsVisible, rows.RowCount - first + 1);
    for (int i = 1; i <= n; ++i) {
        // Slot i ends at its line, i*RowHeight below RowsTop, and reaches up only BarHeight. A
        // press in the gap above a bar therefore grabs nothing.
        const double bottom = i * frame.RowHeight + frame.RowsTop;
        const double top = bottom - frame.BarHeight;
        if (!(top < y && y < bottom))
            continue;
        const auto row = rows.row(first + i - 1);
        const JobRecord* job = row ? jobAtPosition(rows, model, row->JobPos) : nullptr;
        if (!job)
            continue;
        GanttBarGrab grab{row->JobPos, row->OpIndex, 0.0, 0.0, top, bottom};
        if (row->OpIndex == 0) {
            // Returning here, rather than continuing, ends the search for every later slot as
            // well.
            if (view.xOrigin <= x && x <= view.xAt(double(job->ReleaseTime)))
                return std::nullopt;
            grab.left = view.xAt(job->StartTime);
            grab.right = view.xAt(job->CompletionTime);
        } else {
            const OperationRecord* op = operationOf(*job, row->OpIndex);
            if (!op)
                continue;
            grab.left = view.xAt(double(op->SetupStart));
            grab.right = view.xAt(double(op->OpFinish));
        }
        if (grab.left <= x && x <= grab.right)
            return grab;
    }
    return std::nullopt;
}

std::int64_t dragShiftSeconds(double newLeft, double oldLeft, double twipsPerSecond)
{
    if (!(twipsPerSecond > 0.0) || !std::isfinite(twipsPerSecond))
        return 0;
    // Example: a left edge moved 1500 twips at 10 twips per second is a shift of 150 s. A move of
    // 25 twips gives 2.5 s, which rounds to 2.
    const double seconds = roundHalfEven((newLeft - oldLeft) / twipsPerSecond);
    // The bound keeps the conversion to int64 in range. A larger or non-finite result counts as no
    // move.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e15)
        return 0;
    return std::int64_t(seconds);
}

bool reachesDragDistance(QPointF pressed, QPointF at, int dragDistance)
{
    // manhattanLength adds |dx| and |dy| in twips. Dividing by TwipsPerPixel compares that sum
    // with dragDistance in pixels.
    return (at - pressed).manhattanLength() / double(TwipsPerPixel) >= double(dragDistance);
}
