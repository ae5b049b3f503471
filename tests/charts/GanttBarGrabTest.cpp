// Which bar a press on the Gantt chart grabs and the shift of a drop: the slot band
// without its lines, the bar's ends, the release position, operation rows, rows the
// lists do not back, and the rounding of the shift at coarse and fine scales.
#include "charts/GanttBarGrab.h"
#include "GanttSchedule.h"
#include "common/ProgramState.h"

#include <gtest/gtest.h>

namespace {

// 360 twips an hour (a tenth of a twip a second) from time 0, rows from the first.
struct GrabFixture
{
    ProgramState state;
    GanttSchedule shop{state};
    GanttRowList rows;
    ChartFrame frame;

    GrabFixture()
    {
        CopyJobSeq(rows, state);
        EXPECT_TRUE(BuildJobRowList(rows, state));
        frame.TimeScale = 360.0f;
        frame.TwipsPerSecond = 0.1;
        frame.RowsVisible = 10;
    }
    std::optional<GanttBarGrab> at(double x, double y) const { return grabBarAt(x, y, frame, rows, state); }
};

// A: release 0.5 h (x 180), bar 1 h - 5 h (x 360 - 1800) in the slot 599 < y < 800;
// B: 2 h - 8 h (x 720 - 2880) in the slot 899 < y < 1100.
TEST(GanttBarGrab, APressGrabsTheJobBarInsideItsSlotBand)
{
    struct Case
    {
        const char* name;
        double x, y;
        int pos; // 0: nothing grabbed
    };
    const Case cases[] = {
        {"inside A", 1000, 700, 1},
        {"A's left end", 360, 700, 1},
        {"A's right end", 1800, 700, 1},
        {"right of A", 1801, 700, 0},
        {"the top line of A's slot", 1000, 599, 0},
        {"the bottom line of A's slot", 1000, 800, 0},
        {"between the slots", 1000, 850, 0},
        {"inside B", 1000, 1000, 2},
        {"at A's release position", 180, 700, 0},
        {"left of A's release", 100, 700, 0},
        {"below the last row", 1000, 1600, 0},
    };
    GrabFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grab = f.at(c.x, c.y);
        EXPECT_EQ(grab ? grab->jobPos : 0, c.pos);
        if (grab) {
            EXPECT_EQ(grab->opIndex, 0);
        }
    }
    const auto a = f.at(1000, 700);
    ASSERT_TRUE(a);
    EXPECT_EQ((std::vector<double>{a->left, a->right, a->top, a->bottom}),
              (std::vector<double>{360, 1800, 599, 800}));
}

TEST(GanttBarGrab, AtOrLeftOfTheReleasePositionNothingIsGrabbedEvenOverTheBar)
{
    GrabFixture f;
    f.state.JobRecords[std::size_t(f.shop.a)].ReleaseTime = 2 * Hour; // x 720, inside A's bar
    EXPECT_FALSE(f.at(500, 700));
    EXPECT_FALSE(f.at(720, 700));
    EXPECT_TRUE(f.at(721, 700));
}

TEST(GanttBarGrab, AnOperationRowGrabsTheOperationNeverItsJob)
{
    GrabFixture f;
    ASSERT_TRUE(toggleJobRows(f.rows, f.state, 1)); // A, Saw, Weld, B, C
    // Saw 1 h - 3 h (x 360 - 1080) in slot 2, Weld 3 h - 5 h (x 1080 - 1800) in slot 3.
    const auto saw = f.at(500, 1000);
    ASSERT_TRUE(saw);
    EXPECT_EQ(saw->jobPos, 1);
    EXPECT_EQ(saw->opIndex, 1);
    EXPECT_EQ((std::vector<double>{saw->left, saw->right}), (std::vector<double>{360, 1080}));
    // Inside A's span but beside Weld's bar: the operation row grabs nothing.
    EXPECT_FALSE(f.at(500, 1300));
    const auto weld = f.at(1500, 1300);
    ASSERT_TRUE(weld);
    EXPECT_EQ(weld->opIndex, 2);
    // B now in slot 4.
    EXPECT_EQ(f.at(1000, 1600).value_or(GanttBarGrab{}).jobPos, 2);
}

TEST(GanttBarGrab, TheSlotsCountFromTheFirstRowShownAndInTheTimeShown)
{
    GrabFixture f;
    f.frame.FirstRow = 2;
    EXPECT_EQ(f.at(1000, 700).value_or(GanttBarGrab{}).jobPos, 2);
    f.frame.InitTime = Hour; // B's bar from x 360
    EXPECT_EQ(f.at(400, 700).value_or(GanttBarGrab{}).jobPos, 2);
    f.frame.RowsVisible = 0;
    EXPECT_FALSE(f.at(400, 700));
}

TEST(GanttBarGrab, RowsTheListsDoNotBackGrabNothing)
{
    GrabFixture f;
    f.rows.ShownJobs[1] = 99; // A's row names no job
    EXPECT_FALSE(f.at(1000, 700));
    GrabFixture g;
    g.rows.RowList[1].OpIndex = 9; // an operation A does not have
    EXPECT_FALSE(g.at(1000, 700));
    GrabFixture h;
    h.frame.TwipsPerSecond = 0.0;
    EXPECT_FALSE(h.at(1000, 700));
}

TEST(GanttBarGrab, TheShiftIsInWholeSecondsHalvesToEven)
{
    struct Case
    {
        const char* name;
        double newLeft, oldLeft, twipsPerSecond;
        std::int64_t seconds;
    };
    const double coarse = 4.0 / 3600.0; // 2160 hours across 8640 twips
    const Case cases[] = {
        {"10 twips right at a coarse scale", 1010, 1000, coarse, 9000},
        {"10 twips left at a coarse scale", 990, 1000, coarse, -9000},
        {"no movement", 1000, 1000, coarse, 0},
        {"half a second to the even 0", 1001, 1000, 2.0, 0},
        {"one and a half to 2", 1003, 1000, 2.0, 2},
        {"minus one and a half to -2", 997, 1000, 2.0, -2},
        {"two and a half to 2", 1005, 1000, 2.0, 2},
        {"no scale", 1010, 1000, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dragShiftSeconds(c.newLeft, c.oldLeft, c.twipsPerSecond), c.seconds);
    }
}

// A press becomes a drag once the pointer has gone the drag distance (in pixels, across
// plus down) from where it was pressed; closer, it is still a click.
TEST(GanttBarGrab, ADragBeginsAtTheDragDistance)
{
    struct Case
    {
        const char* name;
        QPointF at; // pixels from the press
        bool drag;
    };
    const Case cases[] = {
        {"not moved", {0, 0}, false},
        {"one pixel short across", {9, 0}, false},
        {"one pixel short, across and down", {-5, 4}, false},
        {"the distance across", {10, 0}, true},
        {"the distance to the left", {-10, 0}, true},
        {"the distance across and down", {6, -4}, true},
        {"a fraction short", {9.9, 0}, false},
    };
    const QPointF pressed(4000, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reachesDragDistance(pressed, pressed + c.at * 15.0, 10), c.drag);
    }
}

} // namespace
