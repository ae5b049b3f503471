// The resource chart's label column under the pointer (the row a click lists, the row
// the tool tip names), the schedule list's title, and the places the window's layout
// gives its controls.
#include "charts/ResourceChartPointer.h"
#include "charts/ResourceChartView.h"
#include "charts/ResourceScheduleList.h"
#include "common/ProgramState.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

// One pointer position with what a click there and the tool tip there should each name; the two
// differ only in some cases, so both are kept.
struct PointerCase
{
    const char* name;
    LabelRows rows;
    double y;
    // std::nullopt means the lookup names no resource.
    std::optional<int> click, pointer;
};

TEST(ResourceChartPointer, RowsUnderThePointer)
{
    // The normal view: rows 300 twips high from 500, 15 slots.
    const LabelRows first = normalViewLabelRows(500, 300, 15, 1, 4);
    // The same rows, but scrolled so that the first row shows resource 3.
    const LabelRows third = normalViewLabelRows(500, 300, 15, 3, 4);
    // Full-view rows begin at 100 and are 471 twips high for 10 resources, with no scrolling, so
    // row r always shows resource r.
    const LabelRows full = fullViewLabelRows(100, 471, 10);
    // Normal view: y 500 falls in row 1, 800 in row 2 and 1699 in row 4 (1400 to 1699); 1700 would
    // be row 5, past the 4 resources. Scrolled by two, y 900 is row 2 and resource 4, while y 1100
    // is row 3 and would be resource 5. Over the band above the rows, only the pointer lookup
    // names a resource, and only in the scrolled view. With 2 slots, y 1150 is row 3 past the
    // slots: a click names nothing, while the pointer still names 3.
    const PointerCase cases[] = {
        {"first row's top", first, 500, 1, 1},
        {"a row's bottom line belongs to the next", first, 800, 2, 2},
        {"the last resource", first, 1699, 4, 4},
        {"below the last resource", first, 1700, std::nullopt, std::nullopt},
        {"the axis band", first, 300, std::nullopt, std::nullopt},
        {"the axis band from the third resource on", third, 300, std::nullopt, 2},
        {"scrolled: row 2 shows resource 4", third, 900, 4, 4},
        {"scrolled past the last", third, 1100, std::nullopt, std::nullopt},
        {"below the slots", normalViewLabelRows(500, 300, 2, 1, 9), 1150, std::nullopt, 3},
        {"full view: row r is resource r", full, 100 + 471 * 6.5, 7, 7},
        {"full view: the last row", full, 100 + 471 * 10 - 1, 10, 10},
        {"full view: below the rows", full, 100 + 471 * 10 + 1, std::nullopt, std::nullopt},
        {"no row height", normalViewLabelRows(500, 0, 15, 1, 4), 600, std::nullopt, std::nullopt},
        {"no resources", normalViewLabelRows(500, 300, 15, 1, 0), 600, std::nullopt, std::nullopt},
    };
    // Each case is checked with both lookups, and the case name is written on any failure.
    for (const PointerCase& c : cases) {
        EXPECT_EQ(resourceAtClick(c.y, c.rows), c.click) << c.name;
        EXPECT_EQ(resourceAtPointer(c.y, c.rows), c.pointer) << c.name;
    }
}

// Utilisation is shown with two decimals and " %", and capacity without trailing zeros (2, 1.5).
// Resource 3 is past the two that were added, and resource 0 is below the first, so both give an
// empty string.
TEST(ResourceChartPointer, ToolTipAndListTitle)
{
    ProgramState s;
    ScheduleFixture f{s};
    // A start time is set so the fixture has a schedule start; neither text shown depends on it.
    f.startAt(toSerial(2024, 3, 4, 6, 0));
    const int mill = f.addResource(QStringLiteral("Mill"), 2.0f);
    const int oven = f.addResource(QStringLiteral("Oven"), 1.5f);
    f.resource(mill).UtilPct = 85.2f;
    f.resource(oven).UtilPct = 100.0f;
    EXPECT_EQ(utilisationToolTip(s, mill), QStringLiteral("85.20 %"));
    EXPECT_EQ(utilisationToolTip(s, 3), QString());
    EXPECT_EQ(resourceScheduleCaption(s, mill),
              QStringLiteral("Schedule of Res:  Mill   (85.20 % Util, Capacity 2)"));
    EXPECT_EQ(resourceScheduleCaption(s, oven),
              QStringLiteral("Schedule of Res:  Oven   (100.00 % Util, Capacity 1.5)"));
    EXPECT_EQ(resourceScheduleCaption(s, 0), QString());
}

// The widths come from the window width: 17000 less the 2100 label column and the 285 scroll bar
// gives 14615, and 95 % of that is 13884.25.
TEST(ResourceChartPlaces, TheChartBoxFollowsTheWindow)
{
    // A window 17000 x 7545 twips after its first layout.
    const double chartWidth = layoutChartWidth(17000);
    EXPECT_DOUBLE_EQ(chartWidth, 0.95 * (17000 - 2100 - 285));
    // The load chart takes 85 % of the width it is given.
    EXPECT_DOUBLE_EQ(loadChartWidth(15855), 0.85 * 15855);
    const ResourceChartPlaces p = resourceChartPlaces(7545, chartWidth);
    // The chart box starts at 2140, 40 past the label column, and 720 down; its height is the
    // window height less 720 above and 960 below, here 5865.
    EXPECT_EQ(p.PicResChart, QRectF(2140, 720, chartWidth, 7545 - 720 - 960));
    // The time scroll bar sits just under the chart box, 240 high.
    EXPECT_EQ(p.hScrInitTime, QRectF(2140, 720 + 5865, chartWidth, 240));
    // The row scroll bar covers the chart box's last 40 twips.
    EXPECT_EQ(p.vScroll1, QRectF(2100 + chartWidth, 720, 285, 5865));
    // The label column is 2100 wide and has the same top and height as the chart box.
    EXPECT_EQ(p.picResources, QRectF(0, 720, 2100, 5865));
    // The time-scale slider starts at 1920 at y 440 and ends where the row scroll bar begins.
    EXPECT_EQ(p.sldTimeScale, QRectF(1920, 440, 2100 + chartWidth - 1920, 300));
    EXPECT_EQ(p.cmdLocateMc.left(), 13320) << "the design place while it fits";
    // With this width both buttons keep their design places, 1680 apart.
    EXPECT_EQ(p.cmdClose.left(), 15000);

    // A narrower window: the buttons end at the row scroll bar.
    const ResourceChartPlaces narrow = resourceChartPlaces(6000, layoutChartWidth(14000));
    EXPECT_DOUBLE_EQ(narrow.cmdClose.right(), narrow.vScroll1.right());
    EXPECT_EQ(narrow.cmdClose.left() - narrow.cmdLocateMc.left(), 1680);
    // The buttons keep their top of 75 and their 1680 spacing and are only shifted left.
    EXPECT_EQ(narrow.cmdLocateMc.top(), 75);
    // Too narrow beside the view boxes: on the slider's row, the slider ending before them.
    const ResourceChartPlaces small = resourceChartPlaces(6000, layoutChartWidth(11685));
    EXPECT_DOUBLE_EQ(small.cmdClose.right(), small.vScroll1.right());
    EXPECT_EQ(small.cmdLocateMc.top(), 400);
    // The button still has to end above the chart box, which starts at 720.
    EXPECT_LE(small.cmdLocateMc.bottom(), 720) << "above the chart box";
    EXPECT_LT(small.sldTimeScale.right(), small.cmdLocateMc.left());
    EXPECT_LT(small.cmdLocateMc.right(), small.cmdClose.left());
    // Width 1000 less 2385 is negative, and height 500 less 1680 is also negative: the places are
    // clamped rather than given a negative size.
    const ResourceChartPlaces tiny = resourceChartPlaces(500, layoutChartWidth(1000));
    EXPECT_GE(tiny.cmdLocateMc.left(), tiny.sldTimeScale.left());
    EXPECT_GE(tiny.sldTimeScale.width(), 0);
    EXPECT_EQ(tiny.PicResChart.width(), 0);
    EXPECT_EQ(tiny.PicResChart.height(), 0);
}

} // namespace
