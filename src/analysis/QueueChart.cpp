/*
 * Builds the queue waiting chart of the group schedule. FillQueueEntries splits GroupScheduleTable
 * into entries, which are runs of consecutive rows with the same resource, and records each run's
 * first row. DistinctTimesInGroupSchedule reads one entry's rows straight from GroupScheduleTable,
 * gathers its event times between t1 and t2, and lets sweepValues compute the waiting at each of
 * them. drawQueueChart scales the curve by its largest value, kept in element 0 of QueueValues.
 * Element 0 of QueueTimes is a placeholder, so the curve and its drawing start at element 1.
 */
#include "analysis/QueueChart.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor BaseGrey(150, 150, 150);

namespace Queue {
inline constexpr int Waiting = 0, Resource = 1, EntryTime = 2, Start = 3;
} // namespace Queue

// A row's queue entry and start, for the sweep.
struct QueueRow
{
    std::int64_t entry = 0, start = 0;
};

// The value at each time in ascending order: sum over the waiting rows (entry <= T <=
// start) of T - entry, swept once over the rows by entry time and by start.
std::vector<float> sweepValues(std::vector<QueueRow> rows, const std::vector<std::int64_t>& times)
{
    // A row that starts before it joins the queue never waits.
    std::erase_if(rows, [](const QueueRow& r) { return r.entry > r.start; });
    std::vector<QueueRow> byStart = rows;
    std::sort(rows.begin(), rows.end(),
              [](const QueueRow& a, const QueueRow& b) { return a.entry < b.entry; });
    std::sort(byStart.begin(), byStart.end(),
              [](const QueueRow& a, const QueueRow& b) { return a.start < b.start; });
    std::vector<float> values;
    values.reserve(times.size());
    std::size_t joined = 0, left = 0;
    double joinedSum = 0.0, leftSum = 0.0;
    // Each time must be at least the one before it, because both cursors only move forward. joined
    // counts the rows with entry <= t and sums their entries. left counts the rows already started
    // (start < t), so a row that starts exactly at t still counts as waiting at t.
    for (const std::int64_t t : times) {
        for (; joined < rows.size() && rows[joined].entry <= t; ++joined)
            joinedSum += double(rows[joined].entry);
        for (; left < byStart.size() && byStart[left].start < t; ++left)
            leftSum += double(byStart[left].entry);
        const double waiting = double(joined) - double(left);
        // Each waiting row adds t - entry, so the value is waiting * t minus the sum of their
        // entries. Example: rows (entry 10, start 30) and (20, 25) give 2 * 22 - 30 = 14 at t =
        // 22. At t = 28 they give 1 * 28 - (30 - 20) = 18, because the second row has left.
        values.push_back(float(waiting * double(t) - (joinedSum - leftSum)));
    }
    return values;
}

} // namespace

bool FillQueueEntries(const ProgramState& s, QueueEntries& entries)
{
    const GridTable& g = s.GroupScheduleTable;
    const int n = g.rowCount();
    // The entries are reset first, so nothing of an earlier fill survives, and a failing row
    // returns with only the entries gathered before it.
    entries = QueueEntries{};
    entries.QueueTable.redim(n, 4, false);
    for (int row = 0; row < n; ++row) {
        const double resource = g.number(row, GroupScheduleColumn::Resource);
        // A cell outside 1 .. ResourceCount stops the fill, and so does NaN, which fails both
        // comparisons.
        if (!(resource >= 1 && resource <= s.ResourceCount))
            return false;
        // A new entry opens wherever the resource differs from the row above, so a resource that
        // reappears after another one gets a second entry. Entries describe runs in
        // GroupScheduleTable, not in QueueTable.
        if (row == 0 || resource != g.number(row - 1, GroupScheduleColumn::Resource)) {
            entries.EntryResource.push_back(int(resource));
            entries.EntryFirstRow.push_back(row);
        }
        entries.QueueTable.setValue(row, Queue::Resource, int(resource));
        entries.QueueTable.setValue(row, Queue::EntryTime, g.number(row, GroupScheduleColumn::WaitingTime));
        entries.QueueTable.setValue(row, Queue::Start, g.number(row, GroupScheduleColumn::StartSeconds));
    }
    // Element 0 becomes the entry count, and EntryFirstRow gains the row count as a closing value,
    // so entry e spans rows EntryFirstRow[e] .. EntryFirstRow[e + 1] - 1. Example: resources 2, 2,
    // 5 give EntryResource {2, 2, 5} and EntryFirstRow {0, 0, 2, 3}.
    entries.EntryResource[0] = int(entries.EntryResource.size()) - 1;
    entries.EntryFirstRow.push_back(n);
    // The sort reorders QueueTable alone, so its row numbers no longer line up with EntryFirstRow.
    entries.QueueTable.sort({{Queue::Resource, GridTable::Order::Ascending, GridTable::Compare::Number},
                             {Queue::EntryTime, GridTable::Order::Ascending, GridTable::Compare::Number}});
    return true;
}

QStringList queueEntryNames(const ProgramState& s, const QueueEntries& entries)
{
    QStringList names;
    for (int e = 1; e <= entries.count(); ++e) {
        const int r = entries.EntryResource[std::size_t(e)];
        // Index 0, and any index beyond ResourceRecords, gives an empty name, which keeps one name
        // per entry and in order.
        names << (r >= 1 && r < int(s.ResourceRecords.size()) ? s.ResourceRecords[std::size_t(r)].ResID
                                                              : QString());
    }
    return names;
}

bool DistinctTimesInGroupSchedule(const ProgramState& s, const QueueEntries& entries, int entry,
                                  std::int64_t t1, std::int64_t t2, QueueCurve& curve)
{
    // The size test makes sure that EntryFirstRow[entry + 1] exists.
    if (entry < 1 || entry > entries.count() || int(entries.EntryFirstRow.size()) < entries.count() + 2)
        return false;
    const int first = entries.EntryFirstRow[std::size_t(entry)];
    const int last = entries.EntryFirstRow[std::size_t(entry) + 1] - 1;
    const GridTable& g = s.GroupScheduleTable;
    if (first < 0 || last >= g.rowCount() || last >= entries.QueueTable.rowCount())
        return false;

    std::vector<QueueRow> rows;
    std::vector<std::int64_t> candidates;
    for (int row = first; row <= last; ++row) {
        const auto start = std::int64_t(g.number(row, GroupScheduleColumn::StartSeconds));
        const auto joins = std::int64_t(g.number(row, GroupScheduleColumn::WaitingTime));
        rows.push_back({joins, start});
        candidates.push_back(start);
        candidates.push_back(joins);
    }
    std::sort(candidates.begin(), candidates.end());
    // A fresh QueueCurve already holds element 0 in both vectors, so t1 lands at QueueTimes[1] and
    // each value sits at the same index as its time.
    QueueCurve out;
    out.QueueTimes.push_back(t1);
    // The candidates are sorted, so comparing with the last time kept drops duplicates. Times at
    // or below t1, or at or above t2, are skipped because t1 and t2 are added themselves. Example:
    // t1 = 0, t2 = 100 and rows (10, 30), (20, 25) give QueueTimes {0, 0, 10, 20, 25, 30, 100} and
    // values 0, 0, 10, 20, 20, 0 from t1 on, with element 0 becoming 20.
    for (const std::int64_t v : candidates) {
        if (v >= t2)
            break;
        if (v > t1 && v != out.QueueTimes.back())
            out.QueueTimes.push_back(v);
    }
    out.QueueTimes.push_back(t2);
    const std::vector<std::int64_t> times(out.QueueTimes.begin() + 1, out.QueueTimes.end());
    const std::vector<float> values = sweepValues(std::move(rows), times);
    out.QueueValues.insert(out.QueueValues.end(), values.begin(), values.end());
    const float largest = values.empty() ? 0.0f : *std::max_element(values.begin(), values.end());
    out.QueueValues[0] = float(roundHalfEven(double(largest)));
    // The caller's curve is replaced only here, so a false return leaves it unchanged.
    curve = std::move(out);
    return true;
}

std::int64_t queueDisplayUnit(const ProgramState& s)
{
    const auto unit = std::int64_t(s.TimeUnitSeconds);
    // Example: a unit of 3600 seconds stays 3600, while a unit of 1 second, or of 0 and below, is
    // shown in 60.
    return unit == 1 || unit <= 0 ? 60 : unit;
}

AnalysisFrameRules queueFrameRules(const ProgramState& s)
{
    return AnalysisFrameRules{queueDisplayUnit(s), 60};
}

QString queueChartCaption(const ProgramState& s)
{
    const auto start = parseDateTime(s.StartTimeText, s.DayFirstDates);
    const DateSerial end = s.atSeconds(s.Makespan);
    return s.StartTimeText + QLatin1Char(' ') + (start ? weekdayName(*start) : QString()) +
           QStringLiteral(" - ") + s.showDateTime(end) + QLatin1Char(' ') + weekdayName(end);
}

bool drawQueueChart(Drawing& chart, AnalysisFrame& frame, const ProgramState& s, const QueueCurve& curve,
                    bool daysLines)
{
    const AnalysisFrameRules rules = queueFrameRules(s);
    const double w = frame.ChartWidth, h = frame.ChartHeight;
    const double base = h - 300.0;
    // The base line and the largest-value label are drawn before beginDraw, so a failing frame
    // still leaves both on the chart.
    chart.line(100.0, base, w, base, BaseGrey);
    const float largest = curve.QueueValues.empty() ? 0.0f : curve.QueueValues[0];
    chart.text(100.0, 500.0 + 200.0, formatNumber(largest, QStringLiteral("######.0")), Qt::black);
    if (!frame.beginDraw(rules))
        return false;
    const std::size_t n = std::min(curve.QueueTimes.size(), curve.QueueValues.size());
    // The curve needs two real points (indices 1 and 2) and a positive maximum; otherwise a flat
    // black line covers the base.
    if (largest > 0.0f && n > 2) {
        // The largest value lands at base - (h - 1000) = 700, level with its label. Example: h =
        // 4000 and a largest value of 20 give k = 150.
        const double k = (h - 500.0 - 200.0 - 300.0) / double(largest);
        const TimeView view = frame.view();
        // Starting at 2 joins t1 at index 1 to index 2, so the placeholder element 0 is never
        // drawn.
        for (std::size_t i = 2; i < n; ++i) {
            const double x1 = view.xAt(double(curve.QueueTimes[i - 1])),
                         x2 = view.xAt(double(curve.QueueTimes[i]));
            if (x2 < 0.0 || x1 > w)
                continue; // only the segments that reach into the box
            chart.line(x1, base - k * curve.QueueValues[i - 1], x2, base - k * curve.QueueValues[i],
                       Qt::black);
        }
    } else {
        chart.line(0.0, base, w, base, Qt::black);
    }
    if (daysLines)
        addDaysLines(chart, s.FirstMidnight, frame.view(), w, h);
    // The axis gets no label drawing and no header.
    return addFrameAxis(chart, nullptr, 0.0, QString(), frame, rules, s, frame.rowsDrawn());
}
