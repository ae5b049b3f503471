// The window bar's geometry, computed without the window.
#include "output/WindowBar.h"

#include <gtest/gtest.h>

namespace {

const DateSerial S = toSerial(2024, 3, 4, 8, 0, 0);
constexpr std::int64_t Makespan = 4 * 86400;

DateSerial after(std::int64_t seconds)
{
    return serialAfter(S, seconds);
}

TEST(WindowBar, CutsScaleTheHorizonToTheBarAndTheLowerRowCopiesTheUpper)
{
    const WindowBarLayout bar = ScaleWindowBarLayout(100, S, Makespan, after(86400), after(3 * 86400));
    EXPECT_EQ(bar[0].left, std::nullopt); // lbl11 and lbl21 keep their left
    EXPECT_EQ(bar[0].width, 600.0);
    EXPECT_EQ(bar[1].left, 700.0);
    EXPECT_EQ(bar[1].width, 1200.0);
    EXPECT_EQ(bar[2].left, 1900.0);
    EXPECT_EQ(bar[2].width, 600.0);
    EXPECT_EQ(bar[3].left, std::nullopt);
    EXPECT_EQ(bar[3].width, 600.0);
    EXPECT_EQ(bar[4].left, bar[1].left);
    EXPECT_EQ(bar[4].width, bar[1].width);
    EXPECT_EQ(bar[5].left, bar[2].left);
    EXPECT_EQ(bar[5].width, bar[2].width);
}

TEST(WindowBar, WholeHorizonLeavesNoSlivers)
{
    // A horizon whose end is no exact binary fraction of a day.
    const std::int64_t makespan = 100000;
    const WindowBarLayout bar = ScaleWindowBarLayout(0, S, makespan, S, after(makespan));
    EXPECT_EQ(bar[0].width, 0.0);
    EXPECT_EQ(bar[1].width, 2400.0);
    EXPECT_EQ(bar[2].width, 0.0);
    EXPECT_EQ(bar[5].width, 0.0);
}

TEST(WindowBar, StopsAtTheFirstImpossibleAssignment)
{
    // No horizon: nothing is set.
    for (const WindowBarLabel& l : ScaleWindowBarLayout(0, S, 0, S, S))
        EXPECT_TRUE(!l.left && !l.width);
    // T1 before the start: the first width would be negative.
    for (const WindowBarLabel& l : ScaleWindowBarLayout(0, S, Makespan, after(-60), after(60)))
        EXPECT_TRUE(!l.left && !l.width);
    // T2 before T1: lbl11 is sized and lbl12 moved, then the bar stops.
    const WindowBarLayout reversed = ScaleWindowBarLayout(0, S, Makespan, after(86400), after(3600));
    EXPECT_EQ(reversed[0].width, 600.0);
    EXPECT_EQ(reversed[1].left, 600.0);
    EXPECT_EQ(reversed[1].width, std::nullopt);
    EXPECT_EQ(reversed[3].width, std::nullopt);
}

TEST(WindowBar, GreenLabelsFollowTheOption)
{
    using A = std::array<bool, WindowBarLabels>;
    EXPECT_EQ(GreenWindowLabels(WindowOption::All), (A{true, true, true, true, true, true}));
    EXPECT_EQ(GreenWindowLabels(WindowOption::AB), (A{true, false, false, false, true, false}));
    EXPECT_EQ(GreenWindowLabels(WindowOption::CC), (A{false, false, true, false, false, true}));
}

} // namespace
