// The resource chart's normal view: the rows from InitMc that fit, over the time
// window from InitTime at TimeScale.
#include "charts/ResourceChartRecords.h"
#include "charts/ResourceChartScene.h"

#include <algorithm>

namespace {

// Drawn first, so the located row's label text, added later, lies over the blue box.
const QColor LocatedRowBlue(200, 200, 255);
const QColor RowLineGrey(150, 150, 150);
const QColor BeforeAvailabilityGrey(150, 150, 150);

// The rows drawn: those that fit, but no further than the last resource.
int rowsDrawn(int rowsVisible, int resourceRows, int firstRow)
{
    // Counted in 64 bits so a far-off firstRow cannot overflow. With 10 rows fitting, 25 resources
    // and firstRow 20, left is 6 and 6 rows are drawn; a firstRow past the last resource gives 0.
    const std::int64_t left = std::int64_t(resourceRows) - firstRow + 1;
    return int(std::max<std::int64_t>(0, std::min<std::int64_t>(rowsVisible, left)));
}

class NormalView
{
public:
    // Must be built after beginNormalView, since it reads the frame's RowsVisible, FirstRow and
    // ChartWidth once, here. jobs_ is made from s_, which is declared before it.
    NormalView(ResourceChartPictures& pictures, const ChartFrame& frame, double labelWidth,
               const ResourceChartSource& source)
        : labels_(pictures.labels), chart_(pictures.chart), frame_(frame), labelWidth_(labelWidth),
          source_(source), s_(source.state),
          jobs_(chartJobs(s_)), window_{frame.viewShown(false), frame.ChartWidth, true, false},
          rows_(rowsDrawn(frame.RowsVisible, s_.ResourceRowCount, frame.FirstRow))
    {
    }

    bool draw(int locatedResource)
    {
        markLocatedRow(locatedResource);
        // Row lines and labels run first because they check every drawn resource index, and the
        // later steps read resource(r) unchecked. A false return leaves in place whatever was
        // already drawn.
        if (!rowLinesAndLabels() || !taskBars())
            return false;
        if (source_.options.showOffTimes && !calendarOffTimes())
            return false;
        if (!exceptionOffPeriods())
            return false;
        timeBeforeAvailability();
        // Work-order labels come last so they lie over the bars and off times.
        return !source_.options.showJobLabels || jobLabels();
    }

private:
    // Row r's bar hangs from its bottom line. With RowsTop 500, RowHeight 300 and BarHeight 200,
    // row 1 spans 600 to 800.
    RowBand band(int r) const { return rowBand(frame_.RowsTop, frame_.RowHeight, frame_.BarHeight, r); }
    // Checked in rowLinesAndLabels before any later step reads it.
    const ResourceRecord& resource(int r) const
    {
        // Row r shows resource FirstRow + r - 1, so with FirstRow 5, row 1 is resource 5.
        return *chartResource(s_, std::int64_t(frame_.FirstRow) + r - 1);
    }
    const ResourceRowOrder* order(int r) const
    {
        // May be nullptr, and every caller treats that as a failed drawing.
        return source_.orders.of(resource(r), frame_.FirstRow + r - 1);
    }

    void markLocatedRow(int located)
    {
        // Only a located resource among the drawn rows gets a box; any other value draws nothing.
        for (int r = 1; r <= rows_; ++r) {
            if (std::int64_t(frame_.FirstRow) + r - 1 != located)
                continue;
            // The box starts 10 twips below the row's top line and is 280 high. With RowsTop 500
            // and RowHeight 300, row 2 gets a box from 810 to 1090.
            const double y = frame_.RowsTop + frame_.RowHeight * (r - 1) + 10.0;
            labels_.box(0.0, y, labelWidth_, y + 280.0, LocatedRowBlue);
            return;
        }
    }

    bool rowLinesAndLabels()
    {
        const double x0 = frame_.XOrigin;
        for (int r = 1; r <= rows_; ++r) {
            const double y = band(r).bottom;
            // The chart line is drawn before the index check, so a bad resource still leaves this
            // row's line but no label.
            chart_.line(x0, y, frame_.ChartWidth + x0, y, RowLineGrey);
            const ResourceRecord* res = chartResource(s_, std::int64_t(frame_.FirstRow) + r - 1);
            if (!res)
                return false;
            labels_.text(10.0, y - 200.0, res->ResID, Qt::black);
            labels_.line(x0, y, labelWidth_ + x0, y, RowLineGrey);
        }
        return true;
    }

    bool taskBars()
    {
        for (int r = 1; r <= rows_; ++r) {
            if (resource(r).taskCount() < 1)
                continue;
            const ResourceRowOrder* o = order(r);
            if (!o || !addTaskBars(chart_, window_, band(r), resource(r), o->tasks, source_.palette, jobs_))
                return false;
        }
        return true;
    }

    bool calendarOffTimes()
    {
        for (int r = 1; r <= rows_; ++r) {
            const BreakpointList* calendar = chartCalendar(s_, resource(r));
            // Checked for every drawn row, including rows with no tasks.
            if (!calendar)
                return false;
            addCalendarOffTimes(chart_, window_, band(r), *calendar);
        }
        return true;
    }

    bool exceptionOffPeriods()
    {
        for (int r = 1; r <= rows_; ++r) {
            // Every drawn row needs an order, even one without off periods or tasks.
            const ResourceRowOrder* o = order(r);
            if (!o)
                return false;
            addExceptionOffPeriods(chart_, window_, band(r), resource(r).OffPeriods, o->offPeriods);
        }
        return true;
    }

    void timeBeforeAvailability()
    {
        for (int r = 1; r <= rows_; ++r)
            addTimeBeforeAvailability(chart_, window_, band(r), resource(r).AvailTime,
                                      BeforeAvailabilityGrey);
    }

    // A task gets its work order's ID when it is a setup, the first task of the row or
    // of another job than the task before it.
    bool jobLabels()
    {
        for (int r = 1; r <= rows_; ++r) {
            const ResourceRecord& res = resource(r);
            if (res.taskCount() < 1)
                continue;
            const ResourceRowOrder* o = order(r);
            if (!o || !rowLabels(res, o->tasks, band(r)))
                return false;
        }
        return true;
    }

    bool rowLabels(const ResourceRecord& res, const StartOrder& tasks, RowBand row)
    {
        // Starts at the first task that reaches the window. Tasks run in start order, so the first
        // one starting right of the chart ends the row's pass.
        for (std::size_t k = tasks.firstReaching(window_.time); k < tasks.size(); ++k) {
            const auto i = std::size_t(tasks.index[k]);
            // Index k-1 may lie left of the window, so a task that continues the job of an earlier
            // off-screen task gets no label.
            const bool labelled = res.TaskKind[i] == TaskKindSetup || k == 0 ||
                                  res.TaskJob[i] != res.TaskJob[std::size_t(tasks.index[k - 1])];
            if (!labelled)
                continue;
            const double x1 = window_.time.xAt(double(res.TaskStart[i]));
            if (x1 > window_.width)
                return true;
            if (std::min(window_.time.xAt(double(res.TaskFinish[i])), window_.width) <= 0.0)
                continue;
            // The job index is checked before JobRecords is read; a bad one fails the drawing.
            if (!jobs_.holds(res.TaskJob[i]))
                return false;
            chart_.text(x1, row.top, s_.JobRecords[std::size_t(res.TaskJob[i])].JobID, Qt::black);
        }
        return true;
    }

    Drawing& labels_;
    Drawing& chart_;
    const ChartFrame& frame_;
    double labelWidth_;
    const ResourceChartSource& source_;
    const ProgramState& s_;
    JobRange jobs_;
    RowWindow window_;
    int rows_;
};

} // namespace

QString resourceChartCaption(const ProgramState& s)
{
    // A start text that does not parse only leaves its weekday empty; the caption is still built.
    const auto start = parseDateTime(s.StartTimeText, s.DayFirstDates);
    const DateSerial end = s.atSeconds(s.Makespan);
    return QStringLiteral("Resource Schedule Chart       ") + s.StartTimeText + QLatin1Char(' ') +
           (start ? weekdayName(*start) : QString()) + QStringLiteral(" - ") + s.showDateTime(end) +
           QLatin1Char(' ') + weekdayName(end);
}

bool drawResourceChartNormalView(ResourceChartPictures& pictures, ChartFrame& frame, double labelWidth,
                                 int locatedResource, const ResourceChartSource& source)
{
    const ChartFrameStyle& style = resourceChartFrame();
    // beginNormalView sets the geometry that NormalView's constructor reads, so it must come
    // first.
    if (!frame.beginNormalView(style))
        return false;
    if (!NormalView(pictures, frame, labelWidth, source).draw(locatedResource))
        return false;
    addAxisHeader(pictures.labels, labelWidth, QStringLiteral("Resource ID"), {100.0, 200.0});
    // The time axis is set up last, and its result is the drawing's result.
    return InitializeParams(pictures.chart, normalViewAxis(frame, source.state), style.axis);
}
