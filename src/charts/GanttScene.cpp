/*
 * Draws the Gantt chart into three drawings (job labels, part and operation labels, and the chart
 * area) and sets the frame values of the view drawn. The normal view clears the boxes, sets the
 * caption and lets the frame fix its time window. It then adds weekend bands, the visible rows
 * through NormalRows, day lines, headers and the time axis, and remembers the view only once all
 * of these succeed. The full view computes its own row height and scale from the chart size and
 * makespan, and draws one row per shown position with no labels. Both return false at the first
 * index they cannot use.
 */
#include "charts/GanttScene.h"

#include "charts/CalendarMarks.h"
#include "common/ProgramState.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor LocatedJob(200, 200, 255);
const QColor LateLabel(255, 0, 0);
const QColor RowLine(150, 150, 150);
const QColor Induction(0, 0, 0);
const QColor LeadTime(100, 100, 100);
const QColor EarlyFinish(255, 255, 0);
const QColor Setup(150, 150, 255);
const QColor DueDate(255, 0, 0);
const QColor SeriesBatch(200, 200, 200);
const QColor FullViewBackground(245, 245, 245);
const QColor FullViewDueDate(255, 200, 200);

// The release and induction strips along a job bar's bottom.
constexpr double StripHeight = 30.0;
// The end posts of a batch-in-series bar reach this far below the row line, and are this wide.
constexpr double PostDepth = 75.0;
constexpr double PostWidth = 20.0;

// A job bar's end: its completion, or with "Er.Finish" the later of completion and
// due date in whole seconds.
double barEndTime(const JobRecord& job, bool earlyFinish)
{
    // Half-even rounding applies only in the early-finish case. A completion after the due date
    // keeps the bar at the completion; an earlier one stretches the bar to the due date.
    if (!earlyFinish)
        return job.CompletionTime;
    return roundHalfEven(std::max(job.CompletionTime, job.DueTime));
}

// The rows of the normal view, from FirstRow down as many as fit.
class NormalRows
{
public:
    // The time window is copied once from the frame, so a later change to the frame does not reach
    // this drawing.
    NormalRows(GanttPictures& pictures, const ChartFrame& frame, const GanttScene& scene)
        : p_(pictures), frame_(frame), scene_(scene), view_(frame.viewShown(false)), w_(frame.ChartWidth)
    {
    }

    bool draw()
    {
        const GanttRowList& rows = scene_.rows;
        const int first = frame_.FirstRow;
        // Rows run from FirstRow, no more than RowsVisible and no more than remain: FirstRow 8,
        // RowsVisible 10 and RowCount 12 give last 12. A FirstRow past RowCount draws nothing and
        // succeeds.
        const int last = first - 1 + std::min(frame_.RowsVisible, rows.RowCount - first + 1);
        if (last < first)
            return true;
        if (first < 1)
            return false;
        if (!markLocatedJob(first, last))
            return false;
        for (int r = first; r <= last; ++r)
            if (!drawRow(r, r - first + 1))
                return false;
        return true;
    }

private:
    double x(double t) const { return view_.xAt(t); }
    // The bottom line of slot i.
    double slotBottom(int slot) const { return frame_.RowsTop + frame_.RowHeight * slot; }

    // The first own row of the located job among those shown gets a box in picJobs.
    bool markLocatedJob(int first, int last)
    {
        for (int r = first; r <= last; ++r) {
            const auto job = scene_.rows.jobOfRow(r);
            if (!job)
                return false;
            // Only a job's own row (OpIndex 0) gets the box, and only the first such row;
            // RowList[r] is in range because jobOfRow accepted r. The box sits in slot r - first,
            // inset 10 at top and bottom: RowHeight 300 and the third row shown give RowsTop + 610
            // .. RowsTop + 890.
            if (scene_.locatedJob > 0 && *job == scene_.locatedJob && scene_.rows.RowList[r].OpIndex == 0) {
                const double top = slotBottom(r - first) + 10.0;
                p_.jobs.box(0.0, top, scene_.jobsWidth, top + frame_.RowHeight - 20.0, LocatedJob);
                break;
            }
        }
        return true;
    }

    bool drawRow(int r, int slot)
    {
        const GanttRowList& rows = scene_.rows;
        const auto job = rows.jobOfRow(r);
        if (!job)
            return false;
        if (*job == 0)
            return true; // a position without a job: an empty slot
        if (!isScheduledJob(scene_.state, *job))
            return false;
        const JobRecord& record = scene_.state.JobRecords[std::size_t(*job)];
        const GanttRow entry = rows.RowList[std::size_t(r)];
        const double y = slotBottom(slot);
        if (entry.OpIndex == 0) {
            if (entry.JobPos >= int(rows.JobExpanded.size()))
                return false;
            jobRow(record, *job, rows.JobExpanded[std::size_t(entry.JobPos)] == 1, y);
            return true;
        }
        if (entry.OpIndex < 0 || entry.OpIndex > record.opUpper())
            return false;
        operationRow(record.Ops[std::size_t(entry.OpIndex)], y);
        return true;
    }

    void jobRow(const JobRecord& job, int index, bool expanded, double y)
    {
        // Bars in both kinds of row stand BarHeight high on the slot's bottom line y, a larger y
        // being lower.
        const double yTop = y - frame_.BarHeight;
        const double xStart = x(job.StartTime);
        // The end is clipped to the chart width; the start is not.
        const double xEnd = std::min(x(barEndTime(job, scene_.options.earlyFinish)), w_);

        const QString sign = expanded ? QStringLiteral(" -  ") : QStringLiteral(" +  ");
        p_.jobs.text(10.0, yTop, sign + job.JobID, job.CompletionTime > job.DueTime ? LateLabel : Qt::black);
        p_.oprs.text(10.0, yTop, job.PartNumber);
        p_.jobs.line(0.0, y - frame_.RowHeight, scene_.jobsWidth, y - frame_.RowHeight, RowLine);
        p_.oprs.line(0.0, y, scene_.oprsWidth, y, RowLine);

        Drawing& chart = p_.chart;
        const double origin = frame_.XOrigin;
        // The release strip fills the bar above its bottom StripHeight, and the induction strip
        // fills that bottom strip. Each runs from the origin and is drawn only when its time lies
        // to the origin's right.
        if (const double xr = x(double(job.ReleaseTime)); xr > origin)
            chart.box(origin, y - StripHeight, xr, yTop, scene_.colours.release);
        if (const double xi = x(job.InductionTime); xi > origin)
            chart.box(origin, y, xi, y - StripHeight, Induction);
        // Otherwise yellow covers start to end and the job colour is painted over start to
        // completion, so yellow shows only where early finish stretches the end past completion.
        if (scene_.options.leadTimes) {
            chart.box(xStart, y, xEnd, yTop, LeadTime);
        } else {
            chart.box(xStart, y, xEnd, yTop, EarlyFinish);
            chart.box(xStart, y, x(job.CompletionTime), yTop, jobColour(scene_.colours.palette, index));
        }
        // The setup strip runs from start to processing start over the upper part of the bar.
        chart.box(xStart, y - StripHeight, x(job.ProcessingStartTime), yTop, Setup);
        if (const double xd = x(job.DueTime); scene_.options.dueDates && xd < w_)
            chart.box(xd, yTop - 0.15 * frame_.RowHeight, w_, yTop - 0.17 * frame_.RowHeight, DueDate);
    }

    void operationRow(const OperationRecord& op, double y)
    {
        const double yTop = y - frame_.BarHeight;
        p_.oprs.text(10.0, yTop, op.OpLabel);
        p_.oprs.line(0.0, y, scene_.oprsWidth, y, RowLine);

        Drawing& chart = p_.chart;
        const double origin = frame_.XOrigin;
        // A zero ESTime draws no release box, and the box is also skipped when it would end at or
        // before the origin.
        if (op.ESTime > 0) {
            if (const double x2 = std::min(x(double(op.ESTime)), w_); origin < x2)
                chart.box(origin, y, x2, yTop, scene_.colours.release);
        }
        chart.box(x(double(op.SetupStart)), y, x(double(op.SetupEnd)), yTop, Setup);
        const double xs = x(double(op.OpStart));
        const double xe = std::min(x(double(op.OpFinish)), w_);
        // The operation is drawn only when part of it lies within 0 .. w_. Batch type 1 adds posts
        // at both ends reaching PostDepth below the row line, since y grows downward.
        if (xe > 0.0 && xs < w_) {
            if (op.BatchType == 1) {
                chart.box(xs, y, xe, yTop, SeriesBatch);
                chart.box(xs, y + PostDepth, xs + PostWidth, yTop, SeriesBatch);
                chart.box(xe, y + PostDepth, xe - PostWidth, yTop, SeriesBatch);
            } else {
                chart.box(xs, y, xe, yTop, scene_.colours.operation);
            }
        }
        chart.line(origin, y, origin + w_, y, RowLine);
    }

    GanttPictures& p_;
    const ChartFrame& frame_;
    const GanttScene& scene_;
    const TimeView view_;
    const double w_;
};

// One full-view row: the job from release to end, its operations in its colour.
bool fullViewJob(Drawing& chart, const TimeView& view, const GanttScene& scene, int job, double y,
                 double barHeight, double w)
{
    const JobRecord& record = scene.state.JobRecords[std::size_t(job)];
    // A job without a valid operation list stops the full view.
    const auto ops = listedOperations(record);
    if (!ops)
        return false;
    const double yTop = y - barHeight;
    if (const double xr = view.xAt(double(record.ReleaseTime)); xr > view.xOrigin)
        chart.box(view.xOrigin, y, xr, yTop, scene.colours.release);
    if (const double xd = view.xAt(record.DueTime); scene.options.dueDates && xd < w)
        chart.box(xd, yTop, w, yTop - 10.0, FullViewDueDate);
    const double xStart = view.xAt(record.StartTime);
    const double xEnd = view.xAt(barEndTime(record, scene.options.earlyFinish));
    // With lead times the job is one grey bar, and its operations are not drawn.
    if (scene.options.leadTimes) {
        chart.box(xStart, y, xEnd, yTop, LeadTime);
        return true;
    }
    chart.box(xStart, y, xEnd, yTop, EarlyFinish);
    // The colour is picked by job index, as in the normal view, so a job keeps its colour in both
    // views.
    const QColor& colour = jobColour(scene.colours.palette, job);
    // Each operation runs from its setup start to its finish, over the yellow bar; these ends are
    // not clipped to w.
    for (int k = 1; k <= *ops; ++k) {
        const OperationRecord& op = record.Ops[std::size_t(k)];
        chart.box(view.xAt(double(op.SetupStart)), y, view.xAt(double(op.OpFinish)), yTop, colour);
    }
    return true;
}

// Boxes the full view adds for its jobs at most, so that the list grows once.
std::size_t fullViewBoxes(const GanttScene& scene)
{
    const GanttRowList& rows = scene.rows;
    const int count = std::min(rows.ChartJobCount, int(rows.ShownJobs.size()) - 1);
    std::size_t boxes = 0;
    for (int l = 1; l <= count; ++l) {
        const int job = rows.ShownJobs[std::size_t(l)];
        // Three boxes (release, due date and bar) plus one per operation are counted whatever the
        // options, so a job with 4 operations reserves 7.
        if (isScheduledJob(scene.state, job))
            boxes += 3 + std::size_t(listedOperations(scene.state.JobRecords[std::size_t(job)]).value_or(0));
    }
    return boxes;
}

void clearPictures(GanttPictures& pictures, const QColor& background)
{
    pictures.jobs.clear(background);
    pictures.oprs.clear(background);
    pictures.chart.clear(background);
}

} // namespace

QString ganttCaption(const ProgramState& state)
{
    // The end of the schedule is Makespan turned into a date-time by atSeconds.
    return QStringLiteral("Gantt Chart   ") + state.StartTimeText + QStringLiteral(" - ") +
           state.showDateTime(state.atSeconds(state.Makespan));
}

bool drawGanttNormalView(GanttPictures& pictures, ChartFrame& frame, const GanttScene& scene)
{
    const ProgramState& s = scene.state;
    clearPictures(pictures, Qt::white);
    pictures.caption = ganttCaption(s);
    frame.ChartWidth = scene.chartWidth;
    frame.ChartHeight = scene.chartHeight;
    const ChartFrameStyle& style = ganttChartFrame();
    if (!frame.beginNormalView(style))
        return false;
    const TimeView view = frame.viewShown(false);
    // Weekend bands enter the chart's item list before the rows, and day lines after them.
    const auto bands = weekendBands(s.FirstWeekendStart, view, frame.ChartWidth);
    if (!bands)
        return false;
    addWeekendBands(pictures.chart, *bands, frame.RowsTop, frame.ChartHeight);

    if (!NormalRows(pictures, frame, scene).draw())
        return false;

    if (scene.options.dayLines) {
        const auto xs = dayLines(s.FirstMidnight, view, frame.ChartWidth);
        if (!xs)
            return false;
        addDayLines(pictures.chart, *xs, frame.RowsTop, frame.ChartHeight);
    }
    // The column headers appear only when the axis for this time unit is in hours.
    if (axisKindFor(style.axis, s.TimeUnitSeconds) == AxisKind::Hours) {
        addAxisHeader(pictures.jobs, scene.jobsWidth, QStringLiteral("Jobs"), {300, 200});
        addAxisHeader(pictures.oprs, scene.oprsWidth, QStringLiteral("Part # / Operations"), {300, 200});
    }
    if (!InitializeParams(pictures.chart, normalViewAxis(frame, s), style.axis))
        return false;
    // The view is remembered only after every step has succeeded.
    frame.rememberView();
    return true;
}

bool drawGanttFullView(GanttPictures& pictures, ChartFrame& frame, const GanttScene& scene)
{
    const ProgramState& s = scene.state;
    const GanttRowList& rows = scene.rows;
    clearPictures(pictures, FullViewBackground);
    pictures.caption.clear();
    frame.ChartWidth = scene.chartWidth;
    frame.ChartHeight = scene.chartHeight;
    const double w = frame.ChartWidth, h = frame.ChartHeight;
    // Neither the row height nor the scale exists without a job or a makespan.
    const auto view = rows.ChartJobCount > 0 ? fullTimeView(w, s.Makespan) : std::nullopt;
    // With a top margin of 100 and a bottom margin of 200, ChartHeight 3300 and 10 jobs give rows
    // 300 high and bars 225 high.
    const double rowHeight = (h - 100.0 - 200.0) / rows.ChartJobCount;
    if (!view || !std::isfinite(rowHeight))
        return false;
    frame.XOrigin = view->xOrigin;
    frame.RowsTop = 100.0;
    frame.RowHeight = rowHeight;
    frame.BarHeight = 0.75 * rowHeight;
    frame.TwipsPerSecond = view->twipsPerSecond;

    const auto bands = weekendBands(s.FirstWeekendStart, *view, w);
    // With day lines off the list is empty, so the reserve and addDayLines below add nothing for
    // them.
    const auto days = scene.options.dayLines ? dayLines(s.FirstMidnight, *view, w)
                                             : std::optional<std::vector<double>>(std::vector<double>{});
    if (!bands || !days)
        return false;
    pictures.chart.items.reserve(bands->size() + fullViewBoxes(scene) + days->size());
    addWeekendBands(pictures.chart, *bands, 0.0, h);

    // Row l's bottom line is RowsTop + l × rowHeight: with rowHeight 300, row 2 ends at 700.
    for (int l = 1; l <= rows.ChartJobCount; ++l) {
        if (l >= int(rows.ShownJobs.size()))
            return false;
        const int job = rows.ShownJobs[std::size_t(l)];
        if (job == 0)
            continue;
        if (!isScheduledJob(s, job) || !fullViewJob(pictures.chart, *view, scene, job,
                                                    frame.RowsTop + l * rowHeight, frame.BarHeight, w))
            return false;
    }
    addDayLines(pictures.chart, *days, frame.RowsTop, h);
    return true;
}

bool redrawGantt(bool fullView, GanttPictures& pictures, ChartFrame& frame, const GanttScene& scene)
{
    return fullView ? drawGanttFullView(pictures, frame, scene) : drawGanttNormalView(pictures, frame, scene);
}
