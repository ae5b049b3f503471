// The time-scale slider's map to twips per hour, the time-to-x rules and the rows
// that fit.
#include "charts/TimeScale.h"
#include "charts/TimeView.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Nan and Inf feed the refusal cases below: widths, heights, extents and steps that are not finite
// must be turned down rather than turned into a scale, a view or a count.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// One row of the slider table, checked against whatever map it names; the cases put the slider as
// {position, minimum, maximum}, so {200, 200, 5000} is the analysis slider at its left end.
struct SliderCase
{
    const char* name;
    const SliderScaleMap& map;
    SliderPosition slider;
    double width;
    double expected; // twips per hour
};

// Within each segment the scale runs linearly between the scales at its ends. The Gantt map joins
// at 1250 and 3750 of 0..5000, going from 28000 hours across to 2160, 48 and then 1. The design
// position 1500 lies 250 into the 2500-wide middle segment, a tenth of the way. The analysis map,
// over 200..5000, joins at 0.25 of the range ((1400 − 200) / 4800) and ends at 48 hours, so 4100
// lies at 0.8125, that is 0.5625 of the 0.75 span after the join.
TEST(SliderMap, GivesTheScaleOfEverySegmentAndJoin)
{
    // The chart width in twips: each expected scale is this width divided by the hours the slider
    // shows across it.
    const double w = 8325.0;
    const SliderCase cases[] = {
        {"left end", ganttSliderMap(), {0, 0, 5000}, w, w / 28000},
        {"inside the first segment", ganttSliderMap(), {625, 0, 5000}, w, (w / 28000 + w / 2160) / 2},
        {"first join", ganttSliderMap(), {1250, 0, 5000}, w, w / 2160},
        {"inside the middle segment", ganttSliderMap(), {2500, 0, 5000}, w, (w / 2160 + w / 48) / 2},
        {"second join", ganttSliderMap(), {3750, 0, 5000}, w, w / 48},
        {"right end: one hour across", ganttSliderMap(), {5000, 0, 5000}, w, w},
        {"design position", ganttSliderMap(), {1500, 0, 5000}, w, w / 2160 + 0.1 * (w / 48 - w / 2160)},
        {"analysis left end", analysisSliderMap(), {200, 200, 5000}, w, w / 28000},
        {"analysis design value", analysisSliderMap(), {1400, 200, 5000}, w, w / 2160},
        {"analysis right end", analysisSliderMap(), {5000, 200, 5000}, w, w / 48},
        {"analysis has no third segment",
         analysisSliderMap(),
         {4100, 200, 5000},
         w,
         w / 2160 + (0.8125 - 0.25) * (w / 48 - w / 2160) / 0.75},
    };
    for (const SliderCase& c : cases) {
        // -1 cannot come out of any case, so a call that returned true without writing the scale
        // would fail the compare.
        float scale = -1.0f;
        EXPECT_TRUE(SetTimeScaleFromSlider(scale, c.slider, c.width, c.map)) << c.name;
        // The scale is a float, so the double expectation is narrowed and compared within float
        // precision.
        EXPECT_FLOAT_EQ(scale, float(c.expected)) << c.name;
    }
    // The design position on a chart 8325 twips wide: about 20.8 twips an hour.
    float scale = 0.0f;
    // The call without a map gives the Gantt value here: 8325 / 2160 ≈ 3.854, plus 0.1 × (173.44 −
    // 3.854) ≈ 20.81.
    ASSERT_TRUE(SetTimeScaleFromSlider(scale, {1500, 0, 5000}, w));
    EXPECT_NEAR(scale, 20.81, 0.01);
}

// Each failing call must return false and leave the scale as it was, so a chart keeps its last
// good scale.
TEST(SliderMap, LeavesTheScaleUnchangedWhenItCannotBeComputed)
{
    const struct
    {
        const char* name;
        SliderPosition slider;
        double width;
    } cases[] = {
        {"a slider without a range", {0, 0, 0}, 8325},
        {"a chart not laid out yet", {1500, 0, 5000}, 0},
        {"a width that is not a number", {1500, 0, 5000}, Nan},
        {"an infinite width", {1500, 0, 5000}, Inf},
        {"a negative width", {1500, 0, 5000}, -100},
        {"a position far below the range", {-1.0e9, 0, 5000}, 8325},
    };
    for (const auto& c : cases) {
        // 12.5 is a value none of these inputs could produce, so EXPECT_EQ proves the scale was
        // not written at all.
        float scale = 12.5f;
        EXPECT_FALSE(SetTimeScaleFromSlider(scale, c.slider, c.width)) << c.name;
        EXPECT_EQ(scale, 12.5f) << c.name;
    }
}

// normalTimeView(3600, 360) puts time 3600 s at x = 0 at 360 twips an hour, 0.1 a second:
// xAt(7200) = (7200 − 3600) × 0.1 = 360, and times before the start give negative x.
TEST(TimeViews, TurnTimeIntoXAndBack)
{
    const TimeView normal = normalTimeView(3600, 360.0f); // 0.1 twips a second
    EXPECT_TRUE(normal.valid());
    EXPECT_DOUBLE_EQ(normal.xAt(7200), 360.0);
    EXPECT_DOUBLE_EQ(normal.xAt(0), -360.0);
    EXPECT_DOUBLE_EQ(normal.timeAt(0.0), 3600.0);
    EXPECT_DOUBLE_EQ(normal.timeAt(360.0), 7200.0);
    // A job without timed work starts at a sentinel far beyond any view: x stays a
    // plain (large) number, no overflow.
    EXPECT_DOUBLE_EQ(normal.xAt(2001999999.0), (2001999999.0 - 3600.0) * 0.1);

    // The full view fits the makespan of 360000 s into the width less a 100-twip margin: 9530 /
    // 360000 twips a second, so the makespan lands at x = 9530 and the view begins at time 0.
    const auto full = fullTimeView(9630, 360000);
    ASSERT_TRUE(full);
    EXPECT_DOUBLE_EQ(full->twipsPerSecond, 9530.0 / 360000.0);
    EXPECT_DOUBLE_EQ(full->xAt(360000), 9530.0);
    EXPECT_DOUBLE_EQ(full->timeAt(0.0), 0.0);

    // An empty result, not a view, for zero makespan, for a width no larger than the margin, and
    // for a NaN width.
    EXPECT_FALSE(fullTimeView(9630, 0)) << "no makespan";
    EXPECT_FALSE(fullTimeView(100, 3600)) << "no width beyond the margin";
    EXPECT_FALSE(fullTimeView(Nan, 3600));
    // A view with zero or infinite twips per hour reports itself invalid.
    EXPECT_FALSE(normalTimeView(0, 0.0f).valid());
    EXPECT_FALSE(normalTimeView(0, std::numeric_limits<float>::infinity()).valid());
}

// The cases fit rows of 300 twips below a 500-twip band: (4770 − 500) / 300 = 14.23, plus 1 extra
// row, rounds to 15. A box below the band gives 0, not a negative count. A NaN or infinite height
// gives 0 even when an extra row is asked for, whereas 500 with one extra gives 1.
TEST(RowsVisible, CountsTheRowsBelowTheBandRoundedHalfToEven)
{
    const struct
    {
        double height;
        int extraRows;
        int expected;
    } cases[] = {
        {4770, 1, 15},              // Gantt design box: 14.23 + 1
        {5010, 0, 15},              // resource chart: 15.03
        {5250, 0, 16},              // 15.83, the last row cut at the bottom
        {1250, 0, 2},               // 2.5 goes to the even 2
        {1550, 0, 4},               // 3.5 goes to the even 4
        {1250, 1, 4},               // 3.5 + ... : 2.5 + 1 = 3.5 -> 4
        {500, 1, 1},   {100, 0, 0}, // a box lower than the band fits none
        {Nan, 1, 0},   {Inf, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowsVisible(c.height, c.extraRows), c.expected) << c.height << " + " << c.extraRows;
}

// The count is the whole steps that fit: 1000 / 250 = 4, and 999 / 250 = 3.996 gives 3. A negative
// extent gives 0 steps. A step that is zero, negative or NaN, an extent that is not finite, and a
// step so small that the count could not be held (1000 / 1e-300) all give an empty result.
TEST(StepsAcross, RefusesStepsThatWouldNeverReachTheEdge)
{
    EXPECT_EQ(stepsAcross(1000, 250), 4);
    EXPECT_EQ(stepsAcross(999, 250), 3);
    EXPECT_EQ(stepsAcross(-5, 10), 0);
    EXPECT_FALSE(stepsAcross(1000, 0));
    EXPECT_FALSE(stepsAcross(1000, -1));
    EXPECT_FALSE(stepsAcross(1000, Nan));
    EXPECT_FALSE(stepsAcross(Inf, 10));
    EXPECT_FALSE(stepsAcross(Nan, 10));
    EXPECT_FALSE(stepsAcross(1000, 1.0e-300));
}

} // namespace
