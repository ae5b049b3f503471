/*
 * Draws the resource utilisation chart from the UtilizationRow copies taken by
 * takeUtilizationRows. drawResourceUtilization starts the frame first. UtilizationDraw then
 * highlights the located row, draws each drawn row's line and labels, and then its day bands; the
 * days lines and the axis with its "Resources" header follow. Row positions map to resources
 * through resourceAtPosition and back through positionOfResource. Each uses its ranking only when
 * the ranking covers exactly the rows given.
 */
#include "analysis/ResourceUtilizationChart.h"

#include "common/ProgramState.h"
#include "common/TimeSearch.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor LocatedRowBlue(200, 200, 255);
const QColor RowLineGrey(150, 150, 150);
const QColor OffGrey(175, 175, 175);
const QColor IdleYellow(255, 255, 100);
const QColor OccupiedGreen(150, 255, 150);
const QColor AdditionalBlue(100, 100, 255);
const QColor LabelColumnColour(230, 255, 255);

// A ranking list (ResourceUtilOrder or ResourceRankPos) that covers exactly the
// resources drawn; its value at k when that is a resource position, else 0.
int rankedValue(const std::vector<int>& list, std::int64_t k, int rowCount)
{
    // A list of any length other than rowCount + 1 (element 0 unused) is not used. The 0 returned
    // sends the caller back to the plain order.
    if (int(list.size()) != rowCount + 1 || k < 1 || k > rowCount)
        return 0;
    const int v = list[std::size_t(k)];
    return v >= 1 && v <= rowCount ? v : 0;
}

class UtilizationDraw
{
public:
    // rowHeight_ and rows_ are read from the frame once, here. drawResourceUtilization builds this
    // object only after beginDraw has succeeded.
    UtilizationDraw(UtilizationPictures& pictures, const AnalysisFrame& frame, const ProgramState& s,
                    const UtilizationDrawRequest& request)
        : labels_(pictures.labels), chart_(pictures.chart), frame_(frame), s_(s), request_(request),
          rowHeight_(frame.rowHeight()), rows_(frame.rowsDrawn())
    {
    }

    bool draw()
    {
        // The highlight comes first so that the row line and labels of the same row lie on top of
        // it. Any drawn row without a resource stops the draw before any band is drawn.
        highlight();
        if (!rowLinesAndLabels())
            return false;
        // dayBands dereferences row(i) without a check, which relies on rowLinesAndLabels having
        // found a resource for every drawn row.
        for (int i = 1; i <= rows_; ++i)
            if (!dayBands(i))
                return false;
        return true;
    }

private:
    const UtilizationRow* row(int i) const
    {
        // request_.rows leaves element 0 unused, so its size minus one is the row count passed to
        // the ranking test.
        const int r = resourceAtPosition(s_, frame_.positionOfRow(i), request_.byUtilization,
                                         int(request_.rows.size()) - 1);
        return r >= 1 ? &request_.rows[std::size_t(r)] : nullptr;
    }

    void highlight()
    {
        for (int i = 1; i <= rows_; ++i) {
            if (frame_.positionOfRow(i) != request_.locatedPosition)
                continue;
            // Rows begin 500 twips down, and the box is inset by 10 twips at top and bottom.
            // Example: rowHeight 600 and i = 2 give a box from y = 1110 to 1690. Only the first
            // matching row is highlighted.
            const double y = (i - 1) * rowHeight_ + 500.0 + 10.0;
            labels_.box(0.0, y, request_.labelWidth, y + rowHeight_ - 20.0, LocatedRowBlue);
            return;
        }
    }

    bool rowLinesAndLabels()
    {
        for (int i = 1; i <= rows_; ++i) {
            const UtilizationRow* res = row(i);
            if (!res)
                return false;
            // The ID is written 400 twips above the row line and the percentage 200 above it; the
            // same y is the band bottom in dayBands.
            const double y = frame_.RowTops[std::size_t(i)];
            chart_.line(0.0, y, frame_.ChartWidth, y, RowLineGrey);
            labels_.text(100.0, y - 400.0, res->ResID, Qt::black);
            labels_.text(100.0, y - 200.0,
                         QStringLiteral("(") + formatNumber(res->UtilPct, QStringLiteral("##0.00")) +
                             QStringLiteral(" %)"),
                         Qt::black);
            labels_.line(0.0, y, request_.labelWidth, y, RowLineGrey);
        }
        return true;
    }

    // The bands of drawn row i, one per day bucket from the one holding InitTime.
    bool dayBands(int i)
    {
        const UtilizationRow& res = *row(i);
        const int days = s_.DayCount;
        // A capacity of 0 or below would scale the bands by a division by zero.
        const double whole = double(res.Capacity) * double(SecondsPerDay);
        if (!(whole > 0.0) || !std::isfinite(whole))
            return false;
        if (int(res.DailyAvailHours.size()) <= days || int(res.DailyUsedHours.size()) <= days ||
            int(s_.DayEnds.size()) <= days)
            return false;
        // A full day at full capacity fills 80 percent of the row. Example: capacity 2 and
        // rowHeight 1000 give whole = 172800 and k = 800 / 172800, so 86400 available seconds rise
        // 400 twips.
        const double k = 0.8 * rowHeight_ / whole;
        const double bottom = frame_.RowTops[std::size_t(i)];
        const double offTop = bottom - 0.8 * rowHeight_;
        // The first day ending after InitTime; past the last day nothing is drawn.
        int d = FirstTimeAtOrAfter(s_.DayEnds, 1, days, frame_.InitTime + 1);
        if (d == 0)
            return true;
        double x = 0.0;
        std::int64_t from = frame_.InitTime;
        // The first band starts at x = 0 from InitTime, so it covers only the part of its day
        // after InitTime. Bands continue while their left edge lies within the width, so the last
        // band may run past the right edge. Example: InitTime 3600, DayEnds[1] = 86400 and 0.01
        // twips per second give a first band 828 twips wide.
        while (d <= days && x <= frame_.ChartWidth) {
            const std::int64_t end = s_.DayEnds[std::size_t(d)];
            const double x2 = x + frame_.TwipsPerSecond * double(end - from);
            const double avail = bottom - k * res.DailyAvailHours[std::size_t(d)];
            const double used = bottom - k * res.DailyUsedHours[std::size_t(d)];
            // The bands are painted grey over the full 80 percent, then yellow up to the
            // availability, then green. Since y grows downwards, used >= avail means the use is at
            // or below the availability, and green fills up to the use. Otherwise green reaches
            // the availability and blue marks the use beyond it.
            chart_.box(x, bottom, x2, offTop, OffGrey);
            chart_.box(x, bottom, x2, avail, IdleYellow);
            if (used >= avail) {
                chart_.box(x, bottom, x2, used, OccupiedGreen);
            } else {
                chart_.box(x, bottom, x2, avail, OccupiedGreen);
                chart_.box(x, avail, x2, used, AdditionalBlue);
            }
            x = x2;
            from = end;
            ++d;
        }
        return true;
    }

    Drawing& labels_;
    Drawing& chart_;
    const AnalysisFrame& frame_;
    const ProgramState& s_;
    const UtilizationDrawRequest& request_;
    double rowHeight_;
    int rows_;
};

} // namespace

std::vector<UtilizationRow> takeUtilizationRows(const ProgramState& s)
{
    std::vector<UtilizationRow> rows(1);
    // The count is capped by the records present (element 0 excluded); a negative count reserves
    // only element 0 and adds no rows.
    const int count = std::min<int>(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    rows.reserve(std::size_t(std::max(count, 0)) + 1);
    for (int r = 1; r <= count; ++r) {
        const ResourceRecord& res = s.ResourceRecords[std::size_t(r)];
        rows.push_back(UtilizationRow{res.ResID, res.UtilPct, res.Capacity, res.taskCount(),
                                      res.DailyAvailHours, res.DailyUsedHours});
    }
    return rows;
}

AnalysisFrameRules utilizationFrameRules()
{
    return AnalysisFrameRules{3600, 3600};
}

int resourceAtPosition(const ProgramState& s, std::int64_t p, bool byUtilization, int rowCount)
{
    if (p < 1 || p > rowCount)
        return 0;
    // With ordering off, or with a ranking that does not cover the rows or gives no valid resource
    // at p, the position itself is the resource.
    if (byUtilization)
        if (const int r = rankedValue(s.ResourceUtilOrder, p, rowCount))
            return r;
    return int(p);
}

int positionOfResource(const ProgramState& s, int r, bool byUtilization, int rowCount)
{
    if (byUtilization)
        if (const int p = rankedValue(s.ResourceRankPos, r, rowCount))
            return p;
    // r is returned as given, with no range test, when ordering is off or the ranking does not
    // apply.
    return r;
}

QString utilizationChartCaption(const ProgramState& s)
{
    const auto start = parseDateTime(s.StartTimeText, s.DayFirstDates);
    const DateSerial end = s.atSeconds(s.Makespan);
    return QStringLiteral("Resource Utilization       ") + s.StartTimeText + QLatin1Char(' ') +
           (start ? weekdayName(*start) : QString()) + QStringLiteral(" - ") + s.showDateTime(end) +
           QLatin1Char(' ') + weekdayName(end);
}

bool drawResourceUtilization(UtilizationPictures& pictures, AnalysisFrame& frame, const ProgramState& s,
                             const UtilizationDrawRequest& request)
{
    // More than one row means at least one resource beyond the unused element 0; with no resources
    // the label column stays white.
    if (request.rows.size() > 1)
        pictures.labels.background = LabelColumnColour;
    const AnalysisFrameRules rules = utilizationFrameRules();
    if (!frame.beginDraw(rules))
        return false;
    if (!UtilizationDraw(pictures, frame, s, request).draw())
        return false;
    if (request.daysLines)
        addDaysLines(pictures.chart, s.FirstMidnight, frame.view(), frame.ChartWidth, frame.ChartHeight);
    return addFrameAxis(pictures.chart, &pictures.labels, request.labelWidth, QStringLiteral("Resources"),
                        frame, rules, s, frame.rowsDrawn());
}

QString utilizationScheduleCaption(const UtilizationRow& row)
{
    return QStringLiteral("Schedule for resource:  ") + row.ResID + QStringLiteral("   (") +
           formatNumber(row.UtilPct, QStringLiteral("##0.00")) + QStringLiteral(" % Util),  Capacity ") +
           singleText(row.Capacity) + QLatin1Char(')');
}

int labelRowAt(const AnalysisFrame& frame, double y)
{
    const double r = frame.rowHeight();
    // A zero row height, or a click above 500 twips or past NresCount rows, gives 0.
    if (!(r > 0.0) || y < 500.0 || y >= 500.0 + r * frame.NresCount)
        return 0;
    const int rows = frame.rowsDrawn();
    // Returns the first row whose bottom edge, i * r + 500, lies below y, that is floor((y - 500)
    // / r) + 1, limited to the rows drawn. Example: r = 600 and y = 1300 give row 2.
    for (int i = 1; i <= rows; ++i)
        if (i * r + 500.0 > y)
            return i;
    return 0;
}
