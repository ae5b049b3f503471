/*
 * Draws a week of shifts into a Drawing measured in twips. It draws a header band with hour ticks
 * 1 to 24, a day name and a grey band for each row, then one green box for each day a shift
 * covers. A shift's start and end are day values: the whole part is the day (1 MON to 7 SUN) and
 * the fraction is the time within that day across the plot width.
 */
#include "editors/resources/WeekDrawing.h"

#include "common/TableColumns.h"
#include "common/Values.h"

namespace {
// Left of the plot (the day names stand before it) and the bands' colours.
constexpr double PlotLeft = 700;
const QColor HeaderColour(200, 255, 255);
const QColor DayColour(125, 125, 125);
const QColor ShiftColour(0, 255, 0);
} // namespace

const QStringList& weekDayNames()
{
    static const QStringList names{QString(),
                                   QStringLiteral("MON"),
                                   QStringLiteral("TUE"),
                                   QStringLiteral("WED"),
                                   QStringLiteral("THU"),
                                   QStringLiteral("FRI"),
                                   QStringLiteral("SAT"),
                                   QStringLiteral("SUN")};
    return names;
}

Drawing DrawWeekCalendar(const GridTable& shifts, double width, double height)
{
    Drawing d(Qt::white);
    const double W = width - PlotLeft;
    const double H = (height - 750) / 7;
    // With a height of 7750, H is 1000, so day 1's band runs from 1000 to 1500.
    auto rowTop = [H](int day) { return 500 - 0.5 * H + day * H; };

    d.box(0, 0, width, 500 - 0.33 * H, HeaderColour);
    d.box(690, 0, PlotLeft, height, Qt::black);
    for (int h = 1; h <= 24; ++h) {
        const double x = PlotLeft + h * W / 24;
        d.box(x, 0, x, 125, Qt::black);
        d.text(h >= 10 ? x - 230 : x - 130, 125, QString::number(h));
    }
    for (int day = 1; day <= 7; ++day) {
        d.text(100, rowTop(day), weekDayNames()[day]);
        d.box(PlotLeft, rowTop(day), PlotLeft + W, rowTop(day) + 0.5 * H, DayColour);
    }

    for (int r = 0; r < shifts.rowCount(); ++r) {
        const QVariant& sv = shifts.value(r, ShiftColumn::StartValue);
        const QVariant& ev = shifts.value(r, ShiftColumn::EndValue);
        if (!readsAsNumber(sv) || !readsAsNumber(ev))
            continue;
        // Both values pass through float, so they are compared at float precision.
        double s = double(float(leadingNumber(sv)));
        const double e = double(float(leadingNumber(ev)));
        if (e < s)
            continue;
        // A shift over midnight goes on at the left of the next day's row.
        for (int m = 1; m <= 7; ++m) {
            // A start of 1.75 and an end of 2.25 give MON from 0.75 W to W, then TUE from 0 to
            // 0.25 W. A start below 1, or from 8 up, draws nothing, and a Sunday shift stops at
            // the end of its row.
            if (!(m <= s && s < m + 1))
                continue;
            const double y1 = rowTop(m), y2 = y1 + 0.5 * H;
            if (e <= m + 1) {
                d.box(PlotLeft + (s - m) * W, y1, PlotLeft + (e - m) * W, y2, ShiftColour);
                break;
            }
            d.box(PlotLeft + (s - m) * W, y1, PlotLeft + W, y2, ShiftColour);
            s = m + 1;
        }
    }
    return d;
}
