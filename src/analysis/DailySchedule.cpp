/*
 * Draws a resource's daily schedule: one column per day to the right of a 1000-twip hour scale,
 * with hour labels from y 600 down to 500 twips above the bottom. ListResourceDailyOperations
 * first builds a table of the resource's operations, splitting each clock time into a 1-based day
 * and a second of that day. drawResDailySchedule then clears the chart and paints the frame, the
 * bars, the before-start shading, the calendar's off-shift grey and the hours, in that order, so
 * the grey and the hour lines lie over the bars. DayColumns splits spans over several days into a
 * part of the first day, whole middle days and a part of the last day.
 */
#include "analysis/DailySchedule.h"

#include "charts/ColorCodes.h"
#include "common/ProgramState.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor HeaderGrey(200, 200, 200), FrameDark(75, 75, 75), BeforeStartDark(50, 50, 50),
    OffShiftGrey(155, 155, 155), HourBlue(0, 0, 255);
constexpr std::int64_t Day = 86400;
constexpr qint64 WorkspaceColourCode = 0x8000000C;

// Rounds the quotient toward negative infinity, unlike C++ division: floorDiv(-1, 86400) is -1,
// not 0, so a clock just before 0 falls in day 0. b must not be 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Paints parts of spans that may run over several days into the visible columns.
class DayColumns
{
public:
    // bottom_ is where a span that runs on into the next day stops in its first column. The view
    // is kept by reference and must outlive this object.
    DayColumns(Drawing& chart, const DailyView& view) : chart_(chart), v_(view), bottom_(view.height - 500.0)
    {
    }

    bool visible(std::int64_t day) const { return day >= v_.firstDay && day <= v_.lastDay(); }

    void part(std::int64_t day, double y1, double y2, const QColor& colour)
    {
        const double x = v_.x(day);
        // Each box leaves 40 twips free at its column's right, so neighbouring days do not touch.
        chart_.box(x, y1, x + v_.columnWidth - 40.0, y2, colour);
    }

    // The days strictly between `from` and `to` that are visible, whole.
    void fullDays(std::int64_t from, std::int64_t to, const QColor& colour)
    {
        // Runs from the later of from + 1 and the first visible day, stopping before `to` and
        // after the last visible day. From 3 to 7 with firstDay 5 paints days 5 and 6; from 3 to 4
        // paints none.
        for (std::int64_t d = std::max(from + 1, v_.firstDay); d < to && d <= v_.lastDay(); ++d)
            part(d, 600.0, bottom_, colour);
    }

    double bottom() const { return bottom_; }

private:
    Drawing& chart_;
    const DailyView& v_;
    double bottom_;
};

void drawFrame(Drawing& chart, const DailyView& v, const ProgramState& s)
{
    // A 600-twip grey header, a dark rule from 580 to 600 under it, and a dark divider from x 980
    // to 1000 after the hour scale.
    chart.box(0, 0, v.width, 600, HeaderGrey);
    chart.box(0, 600, v.width, 580, FrameDark);
    chart.box(1000, 0, 980, v.height, FrameDark);
    chart.text(50, 100, QStringLiteral("Month"));
    chart.text(50, 300, QStringLiteral("Day"));
    const QDate first = serialDate(s.ScheduleStart);
    // Column i's divider is at 1000 + i × columnWidth, and its label is ScheduleStart plus
    // firstDay + i - 2 days, so with firstDay 1 the first column shows ScheduleStart's own date.
    for (int i = 1; i <= v.columnCount() - 1; ++i) {
        const double right = 1000.0 + i * v.columnWidth;
        chart.box(right, 600, right + 20, v.height - 500, FrameDark);
        const QDate d = first.addDays(v.firstDay + i - 2);
        const double x = 1000.0 + (i - 1) * v.columnWidth;
        chart.text(x, 300, d.toString(QStringLiteral("dd")));
        chart.text(x, 100, QString::number(d.month()));
    }
}

void drawBar(Drawing& chart, DayColumns& days, const DailyView& v, const DailyOperation& row,
             const QColor& colour, const QString& jobId)
{
    // Same start and finish day gives one box; a finish day before the start day gives nothing;
    // otherwise the bar runs from the start to the column's bottom, fills the middle days, and in
    // the finish day runs from the top to the finish.
    const std::int64_t ds = row.start.day, df = row.finish.day;
    const double ys = v.y(row.start.second);
    const auto labelled = [&](double yEnd) {
        days.part(ds, ys, yEnd, colour);
        // A 5-twip white strip marks the start; on the finish day a 20-twip strip at 600 marks the
        // continuation.
        days.part(ds, ys, ys + 5, Qt::white);
        const double x = v.x(ds);
        // The job ID and task number appear only in the start column, 50 and 250 twips below the
        // start.
        chart.text(x, ys + 50, jobId);
        chart.text(x, ys + 250, QString::number(row.TaskNum));
    };
    if (ds == df) {
        if (days.visible(ds))
            labelled(v.y(row.finish.second));
        return;
    }
    if (ds > df)
        return;
    if (days.visible(ds))
        labelled(days.bottom());
    days.fullDays(ds, df, colour);
    if (days.visible(df)) {
        days.part(df, 600, v.y(row.finish.second), colour);
        days.part(df, 600, 620, Qt::white);
    }
}

bool drawBars(Drawing& chart, DayColumns& days, const DailyView& v, const DailyOperationTable& table,
              const ProgramState& s, const std::array<QColor, 20>& colours)
{
    // An incomplete table gives false with only the frame drawn.
    if (!table.complete)
        return false;
    const std::int64_t last = v.lastDay();
    // The loop starts at the first row whose running maximum finish day reaches firstDay, and it
    // breaks at the first start after the last visible day, which treats the rows as ordered by
    // start.
    for (std::size_t i = table.firstRowReaching(v.firstDay); i < table.rows.size(); ++i) {
        const DailyOperation& row = table.rows[i];
        if (row.start.day > last)
            break;
        // One bad job index ends the draw with false, leaving the bars drawn so far.
        if (row.job < 1 || std::size_t(row.job) >= s.JobRecords.size())
            return false;
        // The colour is picked by job modulo 20, so job 23 takes colours[3].
        drawBar(chart, days, v, row, colours[std::size_t(row.job % 20)],
                s.JobRecords[std::size_t(row.job)].JobID);
    }
    return true;
}

// Segments of level exactly 0, over the bars, but for the calendar's last segment.
void drawOffShifts(DayColumns& days, const DailyView& v, const BreakpointList& bp)
{
    // Segment k runs from bp[k-1].EndTime to bp[k].EndTime, both shifted by startSecond; with
    // fewer than 3 breakpoints nothing is shaded.
    if (bp.size() < 3)
        return;
    const std::size_t lastShaded = bp.size() - 2;
    // Segments ending before the first visible day are never shaded.
    const auto reaching = std::partition_point(
        bp.begin() + 1, bp.begin() + std::ptrdiff_t(lastShaded) + 1,
        [&](const CalendarBreakpoint& b) { return clockDay(b.EndTime + v.startSecond).day < v.firstDay; });
    for (auto k = std::size_t(reaching - bp.begin()); k <= lastShaded; ++k) {
        const ClockDay from = clockDay(bp[k - 1].EndTime + v.startSecond);
        // Once a segment starts after the last visible day, none later can show.
        if (from.day > v.lastDay())
            return;
        const ClockDay to = clockDay(bp[k].EndTime + v.startSecond);
        if (bp[k].Level != 0.0f || to.day < v.firstDay)
            continue;
        // A single-day segment here is visible, because of the two checks above.
        if (from.day == to.day) {
            days.part(from.day, v.y(from.second), v.y(to.second), OffShiftGrey);
            continue;
        }
        if (days.visible(from.day))
            days.part(from.day, v.y(from.second), days.bottom(), OffShiftGrey);
        days.fullDays(from.day, to.day, OffShiftGrey);
        if (to.day <= v.lastDay())
            days.part(to.day, 600, v.y(to.second), OffShiftGrey);
    }
}

void drawHours(Drawing& chart, const DailyView& v)
{
    // Draws 25 labels, 00:00 to 24:00, spaced evenly; a height of 3500 gives a step of 100 twips.
    const double step = (v.height - 1100.0) / 24.0;
    for (int i = 0; i <= 24; ++i) {
        const double y = 600.0 + i * step;
        chart.text(75, y, QStringLiteral("%1:00").arg(i, 2, 10, QLatin1Char('0')));
        chart.text(0, y, QStringLiteral("- "));
        if (v.hourLines)
            chart.line(1000, y, v.width, y, HourBlue, LineStyle::Dotted);
    }
}

} // namespace

ClockDay clockDay(std::int64_t clock)
{
    // The day is 1-based: clock 90000 gives day 2, second 3600.
    const std::int64_t day = floorDiv(clock, Day) + 1;
    return ClockDay{day, clock - (day - 1) * Day};
}

std::int64_t startSecondOfDay(const ProgramState& s)
{
    // An unparseable start text falls back to ScheduleStart. The fraction of the date serial is
    // the time of day, so 0.25 gives 21600 seconds; rounding is half to even.
    const DateSerial start = parseDateTime(s.StartTimeText, s.DayFirstDates).value_or(s.ScheduleStart);
    const double fraction = (start - std::floor(start)) * 86400.0;
    return std::int64_t(roundHalfEven(fraction));
}

std::size_t DailyOperationTable::firstRowReaching(std::int64_t day) const
{
    // finishDayReached never decreases, so lower_bound works on it; when no row reaches the day,
    // the result is rows.size().
    return std::size_t(std::lower_bound(finishDayReached.begin(), finishDayReached.end(), day) -
                       finishDayReached.begin());
}

bool ListResourceDailyOperations(DailyOperationTable& table, const ProgramState& s, int resource,
                                 std::int64_t startSecond)
{
    // With no resources at all, the reset table is returned with true.
    table = DailyOperationTable{};
    if (s.ResourceCount == 0)
        return true;
    // complete stays false on every failing return, so drawBars refuses a partial table.
    table.complete = false;
    if (resource < 1 || std::size_t(resource) >= s.ResourceRecords.size())
        return false;
    const ResourceRecord& res = s.ResourceRecords[std::size_t(resource)];
    const int n = res.taskCount();
    // The task arrays are indexed from 1, so n must be a valid index in both.
    if (n < 0 || std::size_t(n) >= res.TaskJob.size() || std::size_t(n) >= res.TaskOp.size())
        return false;
    table.rows.reserve(std::size_t(n));
    table.finishDayReached.reserve(std::size_t(n));
    std::int64_t reached = std::numeric_limits<std::int64_t>::min();
    for (int i = 1; i <= n; ++i) {
        const int j = res.TaskJob[std::size_t(i)], o = res.TaskOp[std::size_t(i)];
        if (j < 1 || j > s.JobCount || std::size_t(j) >= s.JobRecords.size())
            return false;
        const JobRecord& job = s.JobRecords[std::size_t(j)];
        if (o < 1 || o > job.opUpper())
            return false;
        const OperationRecord& op = job.Ops[std::size_t(o)];
        // Offsetting by startSecond makes clock 0 the midnight of the start day; each bar begins
        // at the setup start.
        DailyOperation row{j, o, op.TaskNum, op.SetupStart + startSecond, {}, op.OpFinish + startSecond, {}};
        row.start = clockDay(row.startClock);
        row.finish = clockDay(row.finishClock);
        reached = std::max(reached, row.finish.day);
        table.rows.push_back(row);
        table.finishDayReached.push_back(reached);
    }
    table.complete = true;
    return true;
}

// Up to 0 colours gives the workspace colour throughout, 1 gives black, 2 alternates light grey
// and the workspace colour by index, and more gives the fixed palette.
std::array<QColor, 20> InitBarColors(int ganttNofColors)
{
    static const std::array<QColor, 20> palette{
        QColor(0, 64, 0),      QColor(0, 128, 128), QColor(192, 0, 0),     QColor(64, 64, 64),
        QColor(255, 128, 255), QColor(128, 0, 128), QColor(255, 128, 0),   QColor(0, 255, 255),
        QColor(128, 128, 0),   QColor(192, 192, 0), QColor(128, 128, 255), QColor(0, 255, 0),
        QColor(128, 0, 128),   QColor(128, 64, 0),  QColor(128, 0, 0),     QColor(64, 64, 64),
        QColor(0, 0, 128),     QColor(192, 0, 192), QColor(255, 128, 128), QColor(0, 0, 255)};
    const QColor workspace = colorFromCode(WorkspaceColourCode);
    std::array<QColor, 20> colours;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (ganttNofColors <= 0)
            colours[i] = workspace;
        else if (ganttNofColors == 1)
            colours[i] = Qt::black;
        else if (ganttNofColors == 2)
            colours[i] = i % 2 == 0 ? QColor(224, 224, 224) : workspace;
        else
            colours[i] = palette[i];
    }
    return colours;
}

int DailyView::columnCount() const
{
    // The negated test also turns a NaN width into 0 columns.
    if (!(columnWidth > 0.0))
        return 0;
    // A width of 5000 with columns of 1000 gives floor(4) + 2 = 6 columns.
    const double n = std::floor((width - 1000.0) / columnWidth) + 2.0;
    return int(std::clamp(n, 0.0, 100000.0));
}

double dayColumnWidth(int value, int minimum, int maximum)
{
    // Equal bounds give 200 rather than dividing by zero. Otherwise the width runs linearly from
    // 200 to 3200; the slider at 1400 of 200 to 5000 gives 1200 × 3000 / 4800 + 200 = 950.
    if (maximum == minimum)
        return 200.0;
    return double(value - minimum) * 3000.0 / double(maximum - minimum) + 200.0;
}

bool drawResDailySchedule(Drawing& chart, const DailyView& view, const DailyOperationTable& table,
                          const ProgramState& s, int resource, const std::array<QColor, 20>& barColors)
{
    chart.clear(Qt::white);
    drawFrame(chart, view, s);
    DayColumns days(chart, view);
    if (!drawBars(chart, days, view, table, s, barColors))
        return false;
    // A start at midnight leaves nothing before it.
    if (view.firstDay == 1 && view.startSecond > 0)
        chart.box(1000, 600, 1000 + view.columnWidth - 40, view.y(view.startSecond), BeforeStartDark);
    // The resource and its calendar are checked only after the bars, so a bad one returns false
    // with the frame and the bars drawn.
    if (resource < 1 || std::size_t(resource) >= s.ResourceRecords.size())
        return false;
    const int c = s.ResourceRecords[std::size_t(resource)].CalIndex;
    if (c < 0 || std::size_t(c) >= s.ExpandedCalendars.size() ||
        !s.ExpandedCalendars[std::size_t(c)].Breakpoints)
        return false;
    drawOffShifts(days, view, *s.ExpandedCalendars[std::size_t(c)].Breakpoints);
    drawHours(chart, view);
    return true;
}

QString dailyScheduleCaption(const ProgramState& s, int resource)
{
    // An unknown resource gives an empty ID, and an unparseable start text drops the start's
    // weekday; the end comes from Makespan.
    QString id;
    if (resource >= 1 && std::size_t(resource) < s.ResourceRecords.size())
        id = s.ResourceRecords[std::size_t(resource)].ResID;
    const auto start = parseDateTime(s.StartTimeText, s.DayFirstDates);
    const DateSerial end = s.atSeconds(s.Makespan);
    return id + QStringLiteral(":   ") + s.StartTimeText + QLatin1Char(' ') +
           (start ? weekdayName(*start) : QString()) + QStringLiteral(" - ") + s.showDateTime(end) +
           QLatin1Char(' ') + weekdayName(end);
}
