// The resource chart's full view: every resource over the whole schedule.
#include "charts/ResourceChartRecords.h"
#include "charts/ResourceChartScene.h"

namespace {

const QColor RowLineGrey(150, 150, 150);
// The full view shows the time before availability in the grey of the off times.
const QColor BeforeAvailabilityGrey(200, 200, 200);

// Draws the layers of every resource row in a fixed order: task bars, calendar off times when that
// option is set, exception off periods, then the time before availability. The first failure stops
// the drawing, with whatever it already added left in the chart.
class FullView
{
public:
    FullView(ResourceChartPictures& pictures, const ChartFrame& frame, const TimeView& time,
             const ResourceChartSource& source)
        : chart_(pictures.chart), frame_(frame), source_(source), s_(source.state),
          jobs_(chartJobs(s_)), window_{time, frame.ChartWidth, false, true}
    {
    }

    bool draw()
    {
        if (!taskBars())
            return false;
        if (source_.options.showOffTimes && !calendarOffTimes())
            return false;
        return exceptionOffPeriods() && timeBeforeAvailability();
    }

private:
    int rows() const { return s_.ResourceCount; }
    RowBand band(int k) const { return rowBand(frame_.RowsTop, frame_.RowHeight, frame_.BarHeight, k); }

    bool taskBars()
    {
        for (int k = 1; k <= rows(); ++k) {
            const ResourceRecord* res = chartResource(s_, k);
            if (!res)
                return false;
            // A resource without tasks gets no bars but still gets the later layers.
            if (res->taskCount() < 1)
                continue;
            // The row's order is looked up by resource and row number; if none is found, the
            // drawing stops.
            const ResourceRowOrder* o = source_.orders.of(*res, k);
            if (!o || !addTaskBars(chart_, window_, band(k), *res, o->tasks, source_.palette, jobs_))
                return false;
        }
        return true;
    }

    // The resources were checked by taskBars.
    const ResourceRecord& resource(int k) const { return *chartResource(s_, k); }

    bool calendarOffTimes()
    {
        for (int k = 1; k <= rows(); ++k) {
            // Each resource must have a calendar for its off times.
            const BreakpointList* calendar = chartCalendar(s_, resource(k));
            if (!calendar)
                return false;
            addCalendarOffTimes(chart_, window_, band(k), *calendar);
        }
        return true;
    }

    bool exceptionOffPeriods()
    {
        for (int k = 1; k <= rows(); ++k) {
            const ResourceRowOrder* o = source_.orders.of(resource(k), k);
            if (!o)
                return false;
            addExceptionOffPeriods(chart_, window_, band(k), resource(k).OffPeriods, o->offPeriods);
        }
        return true;
    }

    // Up to the availability the run started from (ResourceAvailTimes).
    bool timeBeforeAvailability()
    {
        for (int k = 1; k <= rows(); ++k) {
            // ResourceAvailTimes is indexed by row, so it must reach k.
            if (std::size_t(k) >= s_.ResourceAvailTimes.size())
                return false;
            addTimeBeforeAvailability(chart_, window_, band(k), s_.ResourceAvailTimes[std::size_t(k)],
                                      BeforeAvailabilityGrey);
        }
        return true;
    }

    Drawing& chart_;
    const ChartFrame& frame_;
    const ResourceChartSource& source_;
    const ProgramState& s_;
    JobRange jobs_;
    RowWindow window_;
};

} // namespace

ResourceChartFullViewResult drawResourceChartFullView(ResourceChartPictures& pictures, ChartFrame& frame,
                                                      double labelWidth, const ResourceChartSource& source)
{
    const ProgramState& s = source.state;
    // The background is set before any check, so it holds on every return.
    pictures.chart.background = Qt::white;
    // The result is returned as default-constructed while the resource count or its last record is
    // missing.
    ResourceChartFullViewResult result;
    // A count beyond the records would draw row lines for resources that are not there.
    if (s.ResourceCount < 1 || !chartResource(s, s.ResourceCount))
        return result;

    frame.XOrigin = 0.0;
    frame.RowsTop = 100.0;
    // With a top margin of 100 and a bottom margin of 200, ChartHeight 2300 and 4 resources give
    // rows 500 high and bars 375 high.
    frame.RowHeight = (frame.ChartHeight - 100.0 - 200.0) / double(s.ResourceCount);
    frame.BarHeight = 0.75 * frame.RowHeight;
    // The label box's row lines are drawn before the time scale is known, so they and showWindow
    // stand even when fullTimeView fails.
    for (int k = 1; k <= s.ResourceCount; ++k) {
        const double y = rowBand(frame.RowsTop, frame.RowHeight, frame.BarHeight, k).bottom;
        pictures.labels.line(frame.XOrigin, y, labelWidth + frame.XOrigin, y, RowLineGrey);
    }
    result.showWindow = true;

    const auto time = fullTimeView(frame.ChartWidth, s.Makespan);
    // Without a scale the window is shown with its row lines, but drawn keeps its initial value.
    if (!time)
        return result;
    frame.TwipsPerSecond = time->twipsPerSecond;
    result.drawn = FullView(pictures, frame, *time, source).draw();
    return result;
}
