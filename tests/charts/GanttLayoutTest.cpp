// The Gantt chart window's layout after a resize and its label columns' splitters.
#include "charts/GanttLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(GanttLayout, TheLoadSizeGivesTheDesignedChartArea)
{
    // Arranged for a 17000 by 9000 twip window, starting from the designed layout.
    const GanttChartLayout l = arrangeGanttLayout(designGanttLayout(), 17000, 9000);
    // The chart gets the width left after both label columns and the vertical scroll bar, times
    // 0.95: (17000 - 1560 - 2055 - 285) × 0.95 = 13100 × 0.95 = 12445.
    EXPECT_DOUBLE_EQ(l.chart.width(), (17000 - 1560 - 2055 - 285) * 0.95);
    EXPECT_DOUBLE_EQ(l.chart.width(), 12445);
    EXPECT_DOUBLE_EQ(l.chart.height(), 6540);
    // The horizontal scroll bar sits directly under the chart, at top 1440 + 6540 = 7980.
    EXPECT_EQ(l.hScroll, QRectF(3675, 7980, 12445, 255));
    EXPECT_EQ(l.vScroll, QRectF(16060, 1440, 285, 6540)) << "60 twips inside the chart area's right edge";
    // The slider's width is the chart's right edge, 3675 + 12445 = 16120, less 2675.
    EXPECT_DOUBLE_EQ(l.slider.width(), 3675 + 12445 - 2675);
    EXPECT_EQ(l.picJobs, QRectF(55, 1440, 1455, 6540));
    EXPECT_EQ(l.picOprs, QRectF(1560, 1440, 2055, 6540));
    EXPECT_EQ(l.pic1, QRectF(13440, 1440, 75, 6540));
    EXPECT_EQ(l.pic2, QRectF(13680, 1440, 75, 6540));
}

TEST(GanttLayout, SplittersKeepEachColumnWithin500And3500)
{
    const GanttChartLayout start = arrangeGanttLayout(designGanttLayout(), 17000, 9000);
    // Each expected width is barLeft minus the column's left edge, clamped to 500..3500, so 3600
    // gives 3500 and 400 gives 500.
    const struct
    {
        LabelColumn column;
        double barLeft;
        double width;
    } cases[] = {
        {LabelColumn::Jobs, 55 + 3600, 3500}, {LabelColumn::Jobs, 55 + 400, 500},
        {LabelColumn::Jobs, 55 + 2000, 2000}, {LabelColumn::Oprs, 1560 + 3600, 3500},
        {LabelColumn::Oprs, 1560 + 400, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barLeft);
        const GanttChartLayout l = releaseSplitter(start, c.column, c.barLeft);
        const bool jobs = c.column == LabelColumn::Jobs;
        // For Jobs at 3500, diff is 2045, which moves the chart's left edge to 5720.
        const double diff = c.width - (jobs ? 1455 : 2055);
        EXPECT_EQ((jobs ? l.picJobs : l.picOprs).width(), c.width);
        EXPECT_EQ(l.picOprs.left(), 1560 + (jobs ? diff : 0));
        EXPECT_EQ(l.chart.left(), 3675 + diff);
        // Only the chart's left edge moves, so the chart narrows by diff and the horizontal scroll
        // bar narrows with it.
        EXPECT_DOUBLE_EQ(l.chart.right(), start.chart.right()) << "the chart area's right edge stays";
        EXPECT_EQ(l.hScroll.left(), l.chart.left());
        EXPECT_EQ(l.hScroll.width(), l.chart.width());
        EXPECT_EQ(l.vScroll, start.vScroll);
    }
}

} // namespace
