/*
 * Builds and draws the cumulative revenue curve. BuildCumulativeRevenue tabulates the jobs by
 * completion time and sums their revenue into parallel times and cumulative vectors, which the
 * readers use from element 1 on. DrawLoadChart scales the curve so the total reaches the chart's
 * upper limit, labels the scale on the strip and adds the time axis. ShowRevenueAtX maps an x
 * position back to a time and to the revenue reached before it.
 */
#include "analysis/RevenueChart.h"

#include "charts/ChartFrame.h"
#include "charts/TimeAxis.h"
#include "common/ProgramState.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor GridBlue(0, 0, 255);

// The time axis on the chart, its band on the strip too; grid lines at date ticks
// below 200 twips an hour when "Days" is ticked, from 200 on when ChartTimeGridLines
// asks for them.
bool revenueAxis(Drawing& chart, Drawing& strip, const RevenueView& view, const ProgramState& s,
                 bool daysLines)
{
    addAxisBand(chart, view.width);
    addAxisBand(strip, view.stripWidth);
    const double hourWidth = view.hourWidth();
    const auto ticks = hourAxisTicks(view.startDate, hourWidth, view.width, s.DayFirstDates,
                                     LastHourDateTick::SecondMidnight);
    // Without ticks the whole axis fails, and the bands already added stay.
    if (!ticks)
        return false;
    addAxisTicks(chart, *ticks);
    // Below 200 twips an hour the grid follows the "Days" box, and wider hours follow
    // ChartTimeGridLines. Only tall ticks get a line.
    const bool gridLines = hourWidth < 200.0 ? daysLines : s.ChartTimeGridLines == 1;
    if (gridLines)
        for (const AxisTick& tick : *ticks)
            if (tick.tall)
                chart.line(tick.x, 500.0, tick.x + 20.0, view.height + 500.0, GridBlue, LineStyle::Dotted);
    return true;
}

} // namespace

bool BuildCumulativeRevenue(const ProgramState& s, RevenueCurve& curve)
{
    const int jobs = s.JobCount;
    // JobRecords is read from index 1, so JobCount must be below its size; a negative count fails
    // as well.
    if (jobs < 0 || jobs >= int(s.JobRecords.size()))
        return false;
    RevenueCurve out;
    out.RevenueTable = GridTable(jobs, RevenueColumn::Count);
    GridTable& t = out.RevenueTable;
    for (int j = 1; j <= jobs; ++j) {
        const JobRecord& job = s.JobRecords[std::size_t(j)];
        t.setValue(j - 1, RevenueColumn::Job, j);
        t.setValue(j - 1, RevenueColumn::JobId, job.JobID);
        // The text shows the completion time rounded half to even, while the seconds column keeps
        // the unrounded time used for sorting.
        t.setValue(j - 1, RevenueColumn::CompletionText,
                   s.showDateTime(s.atSeconds(std::int64_t(roundHalfEven(job.CompletionTime)))));
        t.setValue(j - 1, RevenueColumn::CompletionSeconds, job.CompletionTime);
        t.setValue(j - 1, RevenueColumn::Revenue, double(job.Revenue));
    }
    // Sorting by completion makes the times ascend, which the binary searches in DrawLoadChart and
    // ShowRevenueAtX rely on. Example: revenue 100 at 50 s and 40 at 20 s give cumulative values
    // 40 then 140, with a total of 140.
    t.sort({{RevenueColumn::CompletionSeconds, GridTable::Order::Ascending, GridTable::Compare::Number}});
    float running = 0.0f;
    for (int r = 0; r < jobs; ++r) {
        running += float(t.number(r, RevenueColumn::Revenue));
        t.setValue(r, RevenueColumn::Cumulative, double(running));
        out.times.push_back(std::int64_t(t.number(r, RevenueColumn::CompletionSeconds)));
        out.cumulative.push_back(running);
    }
    out.total = running;
    // The curve is replaced only on success, so a false return leaves the caller's curve as it
    // was.
    curve = std::move(out);
    return true;
}

bool DrawLoadChart(Drawing& chart, Drawing& strip, const RevenueCurve& curve, const RevenueView& view,
                   const ProgramState& s, bool daysLines)
{
    const double w = view.width, h = view.height, base = h - 300.0;
    if (curve.total > 0.0f) {
        // k maps the total to h - 1100 twips above the base, so the top of the curve sits 800
        // twips below the top of the chart. A total of 0 or less draws a flat line and no scale.
        const double k = (h - 1100.0) / double(curve.total);
        const std::size_t n = std::min(curve.times.size(), curve.cumulative.size());
        // Only the segments that reach into the chart: the first one ending at or after
        // its left edge, up to the first one starting beyond its right edge.
        const auto fromLeft =
            std::lower_bound(curve.times.begin() + 1, curve.times.begin() + std::ptrdiff_t(n),
                             std::int64_t(std::floor(double(view.chartStart))));
        // Starting at index 2 or later keeps every segment from element 1 on. Because the times
        // ascend, the loop can stop at the first segment that starts past the right edge.
        for (std::size_t i = std::max<std::size_t>(2, std::size_t(fromLeft - curve.times.begin())); i < n;
             ++i) {
            const double x1 = view.xAt(double(curve.times[i - 1])), x2 = view.xAt(double(curve.times[i]));
            if (x1 > w)
                break;
            chart.line(x1, base - k * curve.cumulative[i - 1], x2, base - k * curve.cumulative[i], Qt::black);
        }
        const double wx = view.stripWidth;
        // Six labels run from 0 to the total in fifths, each at the height where the curve would
        // draw that value, with a 200-twip tick and text 800 twips left of the strip's right edge.
        for (int i = 0; i <= 5; ++i) {
            const double y = base - i * (h - 1100.0) / 5.0;
            strip.line(wx - 200.0, y, wx, y, Qt::black);
            strip.text(wx - 800.0, y - 200.0,
                       formatNumber(i * double(curve.total) / 5.0, QStringLiteral("####.00")), Qt::black);
        }
    } else {
        chart.line(0.0, base, w, base, Qt::black);
    }
    return revenueAxis(chart, strip, view, s, daysLines);
}

std::optional<RevenueReadout> ShowRevenueAtX(double x, const RevenueCurve& curve, const RevenueView& view,
                                             const ProgramState& s)
{
    const TimeView time{double(view.chartStart), view.twipsPerSecond(), 0.0};
    const auto text = TimeTextAtX(x, time, s, WeekdayPlacement::AfterDate);
    if (!text)
        return std::nullopt;
    const double t = roundHalfEven(time.timeAt(x));
    RevenueReadout readout{*text, QString()};
    // A time before 0 gives only the time text, with the revenue left empty.
    if (t < 0.0)
        return readout;
    // The revenue of the jobs completed strictly before t.
    const auto end =
        curve.times.begin() + std::ptrdiff_t(std::min(curve.times.size(), curve.cumulative.size()));
    const auto at = std::lower_bound(curve.times.begin() + 1, end, std::int64_t(t));
    // Example: with completion times 20 and 50 at elements 1 and 2 and cumulative values 40 and
    // 140, t = 50 reads element 1 (40), because the job completing at 50 is not before t. t = 60
    // finds no later time and reads the total, 140.
    const float value = at == end ? curve.total : curve.cumulative[std::size_t(at - curve.times.begin()) - 1];
    // The value is rounded half to even to a whole number before it is formatted.
    readout.revenueText = formatNumber(roundHalfEven(double(value)), QStringLiteral("#####00.00"));
    return readout;
}
