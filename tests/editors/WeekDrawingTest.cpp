// The week drawing as primitives: the hour scale, the seven day rows, and the shift
// bars, split at midnight and never wrapping from SUN to MON.
#include "editors/resources/WeekDrawing.h"
#include "common/TableColumns.h"

#include <gtest/gtest.h>

namespace {

// The plot starts at x = 700 and spans Width less 700 = 12035 units; the seven day rows share
// Height less 750, so Pitch = 2745 / 7 ≈ 392.14.
constexpr double Width = 12735, Height = 3495;
constexpr double PlotWidth = Width - 700, Pitch = (Height - 750) / 7;

// Left edge, top and right edge of one bar; the bottom is not compared.
struct Bar
{
    double x1, y1, x2;
};

// One table row per pair, in days: the whole part is the weekday (1 for MON) and the fraction the
// time of day, so MON 08:00 is 1 + 8/24 and the week ends at 8.
GridTable shiftsOf(const std::vector<std::pair<double, double>>& values)
{
    GridTable t(int(values.size()), ShiftColumn::Count);
    for (int r = 0; r < int(values.size()); ++r) {
        t.setValue(r, ShiftColumn::StartValue, values[r].first);
        t.setValue(r, ShiftColumn::EndValue, values[r].second);
    }
    return t;
}

// Only pure green filled boxes are kept, in drawing order; text and other boxes are ignored.
std::vector<Bar> barsOf(const Drawing& d)
{
    std::vector<Bar> bars;
    for (const DrawItem& item : d.items)
        if (const auto* box = std::get_if<FilledBox>(&item); box && box->colour == QColor(0, 255, 0))
            bars.push_back({box->a.x(), box->a.y(), box->b.x()});
    return bars;
}

// Top of a day row is 500 + (day − 0.5) × Pitch, so MON (day 1) starts at about 696.07.
double rowTop(int day)
{
    return 500 - 0.5 * Pitch + day * Pitch;
}

TEST(WeekDrawing, ShiftBarsOnTheirDayRows)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<double, double>> shifts;
        std::vector<Bar> bars;
    };
    // One hour is 12035 / 24 ≈ 501.46 units, so MON 08:00–16:00 runs from about 4711.7 to 8723.3.
    const double hour = PlotWidth / 24;
    const std::vector<Case> cases = {
        {"MON 08:00-16:00", {{1 + 8.0 / 24, 1 + 16.0 / 24}}, {{700 + 8 * hour, rowTop(1), 700 + 16 * hour}}},
        {"MON 22:00-TUE 06:00",
         {{1 + 22.0 / 24, 2 + 6.0 / 24}},
         {{700 + 22 * hour, rowTop(1), 700 + PlotWidth}, {700, rowTop(2), 700 + 6 * hour}}},
        {"SUN 22:00 to the week's end",
         {{7 + 22.0 / 24, 8}},
         {{700 + 22 * hour, rowTop(7), 700 + PlotWidth}}},
        {"the whole week",
         {{1, 8}},
         {{700, rowTop(1), 700 + PlotWidth},
          {700, rowTop(2), 700 + PlotWidth},
          {700, rowTop(3), 700 + PlotWidth},
          {700, rowTop(4), 700 + PlotWidth},
          {700, rowTop(5), 700 + PlotWidth},
          {700, rowTop(6), 700 + PlotWidth},
          {700, rowTop(7), 700 + PlotWidth}}},
        {"no shift", {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Bar> bars = barsOf(DrawWeekCalendar(shiftsOf(c.shifts), Width, Height));
        // A size mismatch stops this test before the loop indexes past the expected bars.
        ASSERT_EQ(bars.size(), c.bars.size()) << c.what;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_NEAR(bars[i].x1, c.bars[i].x1, 1.0) << c.what << " bar " << i;
            EXPECT_NEAR(bars[i].y1, c.bars[i].y1, 1e-6) << c.what << " bar " << i;
            EXPECT_NEAR(bars[i].x2, c.bars[i].x2, 1.0) << c.what << " bar " << i;
        }
    }
}

TEST(WeekDrawing, ScaleAndDayNames)
{
    // With an empty table only the 24 hour labels and then the day names are drawn, in that order.
    const Drawing d = DrawWeekCalendar(GridTable(0, ShiftColumn::Count), Width, Height);
    QStringList texts;
    for (const DrawItem& item : d.items)
        if (const auto* t = std::get_if<TextItem>(&item))
            texts << t->text;
    QStringList expected;
    for (int h = 1; h <= 24; ++h)
        expected << QString::number(h);
    expected << QStringList{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    EXPECT_EQ(texts, expected);
    // Two-digit hours stand further left of their tick.
    for (const DrawItem& item : d.items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == QLatin1String("10")) {
            // Label 10 starts 230 units left of its tick at 700 + 10 × 12035 / 24 ≈ 5714.58, so at
            // about 5484.58.
            EXPECT_NEAR(t->topLeft.x(), 700 + 10 * PlotWidth / 24 - 230, 1e-6);
        }
}

TEST(WeekDrawing, RowsWithoutDayValuesAreLeftOut)
{
    GridTable t(2, ShiftColumn::Count);
    // Row 0 holds no values and gives no bar; row 1, TUE 00:00 to 12:00, gives the only one.
    t.setValue(1, ShiftColumn::StartValue, 2.0);
    t.setValue(1, ShiftColumn::EndValue, 2.5);
    EXPECT_EQ(barsOf(DrawWeekCalendar(t, Width, Height)).size(), 1u);
}

} // namespace
