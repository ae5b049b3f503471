#include "charts/ResourceRowDrawing.h"

#include "gui/Twips.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor BusyYellow(255, 255, 0);
const QColor BatchMarkGrey(100, 100, 100);
const QColor SetupBlue(150, 150, 255);
const QColor OffTimeGrey(200, 200, 200);
constexpr double BatchMarkWidth = 10.0;

// The boxes of one pass over a row. When asked, a box narrower than a pixel that
// touches the last box of its colour (a gap of less than a pixel) extends that box:
// both cover their corners' pixels, so the longer box paints the same pixels as the
// two, and a full view of long schedules stays a few boxes a row.
class RowBoxes
{
public:
    RowBoxes(Drawing& drawing, RowBand band, bool merge) : drawing_(drawing), band_(band), merge_(merge) {}

    void add(double x1, double x2, const QColor& colour)
    {
        const QRgb key = colour.rgba();
        auto last = std::find_if(last_.begin(), last_.end(), [key](const auto& l) { return l.first == key; });
        if (merge_ && last != last_.end() && std::abs(x2 - x1) < TwipsPerPixel &&
            extend(last->second, x1, x2))
            return;
        drawing_.box(x1, band_.bottom, x2, band_.top, colour);
        const std::size_t at = drawing_.items.size() - 1;
        if (last != last_.end())
            last->second = at;
        else
            last_.emplace_back(key, at);
    }

private:
    bool extend(std::size_t at, double x1, double x2)
    {
        auto& box = std::get<FilledBox>(drawing_.items[at]);
        const double left = std::min(box.a.x(), box.b.x()), right = std::max(box.a.x(), box.b.x());
        if (!(x1 >= left && x1 - right < TwipsPerPixel))
            return false;
        box.a.setX(left);
        box.b.setX(std::max(right, std::max(x1, x2)));
        return true;
    }

    Drawing& drawing_;
    RowBand band_;
    bool merge_;
    std::vector<std::pair<QRgb, std::size_t>> last_; // colour -> its last box in the drawing
};

// The bar of a task: x1 at its start, x2 at its finish, cut at the right edge in the
// normal view. False when the pass ends here (the task begins right of the window).
struct TaskSpan
{
    double x1 = 0.0, x2 = 0.0;
    bool shown = true; // false: the task ends at or left of the left edge
};

bool spanOf(const RowWindow& w, const ResourceRecord& r, int i, TaskSpan& span)
{
    span.x1 = w.time.xAt(double(r.TaskStart[std::size_t(i)]));
    span.x2 = w.time.xAt(double(r.TaskFinish[std::size_t(i)]));
    span.shown = true;
    if (!w.onlyInWindow)
        return true;
    if (span.x1 > w.width)
        return false;
    span.x2 = std::min(span.x2, w.width);
    span.shown = span.x2 > 0.0;
    return true;
}

} // namespace

RowBand rowBand(double rowsTop, double rowHeight, double barHeight, int row)
{
    const double bottom = rowsTop + rowHeight * double(row);
    return RowBand{bottom, bottom - barHeight};
}

bool addTaskBars(Drawing& chart, const RowWindow& w, RowBand band, const ResourceRecord& r,
                 const StartOrder& tasks, const JobPalette& palette, const JobRange& jobs)
{
    if (tasks.size() == 0)
        return true;
    const auto first = std::size_t(tasks.index.front()), last = std::size_t(tasks.index.back());
    const double xs = w.time.xAt(double(r.TaskStart[first]));
    double xe = w.time.xAt(double(r.TaskFinish[last]));
    if (w.onlyInWindow) {
        xe = std::min(xe, w.width);
        if (xe <= 0.0 || xs >= w.width)
            return true;
    }
    chart.box(xs, band.bottom, xe, band.top, BusyYellow);

    const std::size_t from = w.onlyInWindow ? tasks.firstReaching(w.time) : 0;
    TaskSpan span;
    RowBoxes bars(chart, band, w.mergeNarrowBoxes);
    for (std::size_t k = from; k < tasks.size(); ++k) {
        const int i = tasks.index[k];
        if (r.TaskKind[std::size_t(i)] != TaskKindProcessing)
            continue;
        if (!spanOf(w, r, i, span))
            break;
        if (!span.shown)
            continue;
        const std::int32_t job = r.TaskJob[std::size_t(i)];
        if (!jobs.holds(job))
            return false;
        bars.add(span.x1, span.x2, jobColour(palette, job));
        if (r.TaskFlag[std::size_t(i)] == 1)
            chart.box(span.x1, band.bottom, span.x1 + BatchMarkWidth, band.top, BatchMarkGrey);
    }

    RowBoxes setups(chart, band, w.mergeNarrowBoxes);
    for (std::size_t k = from; k < tasks.size(); ++k) {
        const int i = tasks.index[k];
        if (r.TaskKind[std::size_t(i)] != TaskKindSetup)
            continue;
        if (!spanOf(w, r, i, span))
            break;
        if (span.shown)
            setups.add(span.x1, span.x2, SetupBlue);
    }
    return true;
}

void addCalendarOffTimes(Drawing& chart, const RowWindow& w, RowBand band, const BreakpointList& bp)
{
    if (bp.size() < 2)
        return;
    auto from = bp.begin() + 1;
    if (w.onlyInWindow)
        from = std::partition_point(from, bp.end(), [&](const CalendarBreakpoint& b) {
            return w.time.xAt(double(b.EndTime)) <= 0.0;
        });
    RowBoxes boxes(chart, band, w.mergeNarrowBoxes);
    for (auto i = std::size_t(from - bp.begin()); i < bp.size(); ++i) {
        if (bp[i].Level != 0.0f)
            continue;
        const double x1 = w.time.xAt(double(bp[i - 1].EndTime));
        if (x1 > w.width)
            return;
        const double x2 = std::min(w.time.xAt(double(bp[i].EndTime)), w.width);
        if (w.onlyInWindow && x2 <= 0.0)
            continue;
        boxes.add(x1, x2, OffTimeGrey);
    }
}

void addExceptionOffPeriods(Drawing& chart, const RowWindow& w, RowBand band,
                            const std::vector<OffPeriodRecord>& periods, const StartOrder& order)
{
    const double left = w.time.xOrigin;
    for (std::size_t k = order.firstReaching(w.time); k < order.size(); ++k) {
        const auto i = std::size_t(order.index[k]);
        if (i >= periods.size())
            return;
        double x1 = w.time.xAt(double(periods[i].OffStart));
        double x2 = w.time.xAt(double(periods[i].OffEnd));
        if (x1 > w.width)
            return;
        x1 = std::max(x1, left);
        x2 = std::min(x2, w.width);
        if (x2 <= left)
            continue;
        chart.hatchedBox(x1, band.bottom, x2, band.top, Qt::black);
    }
}

void addTimeBeforeAvailability(Drawing& chart, const RowWindow& w, RowBand band, std::int64_t availTime,
                               const QColor& colour)
{
    const double left = w.time.xOrigin;
    const double x2 = std::min(w.time.xAt(double(availTime)), w.width);
    if (w.onlyInWindow && !(x2 > left))
        return;
    chart.box(left, band.bottom, x2, band.top, colour);
}
