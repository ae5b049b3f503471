// The frame a chart window keeps: the pointer time text, the job palette, the
// remembered view and the values of a normal drawing.
#include "charts/ChartFrame.h"
#include "charts/JobPalette.h"

#include <gtest/gtest.h>

namespace {

// Each case turns an x position into the pointer's time text. The text is a three-letter weekday,
// a two-digit date and a 12-hour time, with the weekday either first plus a trailing space, or
// last after a leading space.
TEST(TimeTextAtX, NamesTheWeekdayAndTheDateTimeUnderThePointer)
{
    TimeBaseState monthFirst;
    monthFirst.ScheduleStart = toSerial(2024, 3, 8, 6, 0); // a Friday
    TimeBaseState dayFirst;
    dayFirst.ScheduleStart = monthFirst.ScheduleStart;
    dayFirst.setDayFirst(true);
    // At x 0 the time is 06:00 plus the 3600 s InitTime, which gives 07:00. x 850 adds 8.5 hours,
    // giving 03:30 PM. x 1800 adds 18 hours and crosses midnight into Saturday 01:00. x -1000 goes
    // back 10 hours to Thursday 09:00 PM.
    const TimeView normal = normalTimeView(3600, 100.0f); // an hour is 100 twips
    // It is dereferenced without a check, so these inputs must yield a view. Its time counts from
    // 0, not from InitTime, so x 0 is the start itself.
    const TimeView full = *fullTimeView(2500, 86400);     // a day across 2400 twips
    const struct
    {
        const char* name;
        double x;
        TimeView view;
        const TimeBaseState& timeBase;
        WeekdayPlacement weekday;
        const char* text;
    } cases[] = {
        {"normal view at x 0: start plus InitTime", 0, normal, monthFirst, WeekdayPlacement::BeforeDate,
         "Fri 03/08/24 07:00 AM "},
        {"full view at x 0: the start", 0, full, monthFirst, WeekdayPlacement::BeforeDate,
         "Fri 03/08/24 06:00 AM "},
        {"past midnight", 1800, normal, monthFirst, WeekdayPlacement::BeforeDate, "Sat 03/09/24 01:00 AM "},
        {"a half hour", 850, normal, monthFirst, WeekdayPlacement::BeforeDate, "Fri 03/08/24 03:30 PM "},
        {"day first", 0, normal, dayFirst, WeekdayPlacement::BeforeDate, "Fri 08/03/24 07:00 AM "},
        {"analysis charts: weekday after", 0, normal, monthFirst, WeekdayPlacement::AfterDate,
         " 03/08/24 07:00 AM Fri"},
        {"left of the view", -1000, normal, monthFirst, WeekdayPlacement::BeforeDate,
         "Thu 03/07/24 09:00 PM "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeTextAtX(c.x, c.view, c.timeBase, c.weekday), QString::fromLatin1(c.text)) << c.name;

    // With a zero scale no time can be taken from x, so the result is empty. The weekday argument
    // is left to its default.
    EXPECT_FALSE(TimeTextAtX(0, normalTimeView(0, 0.0f), monthFirst)) << "no scale yet";
    EXPECT_FALSE(TimeTextAtX(1.0e300, normal, monthFirst)) << "beyond any calendar";
}

// jobColour wraps the job number every 20, so jobs 20 and 40 take entry 0 and job 21 takes entry
// 1. Entries 5 and 12 hold the same purple and entries 11 and 15 the same grey, so those jobs
// share a colour.
TEST(JobPalette, HoldsTheTwentyColoursAndRepeatsEveryTwentyJobs)
{
    const JobPalette palette = BuildJobColourPalette();
    const struct
    {
        int entry;
        QColor colour;
    } entries[] = {
        {0, QColor(0, 0x40, 0)},        {1, QColor(0, 0x80, 0x80)},     {2, QColor(0xC0, 0, 0)},
        {3, QColor(0, 0xFF, 0)},        {4, QColor(0, 0xFF, 0xFF)},     {5, QColor(0x80, 0, 0x80)},
        {6, QColor(0xFF, 0x80, 0)},     {7, QColor(0xFF, 0x80, 0xFF)},  {8, QColor(0x80, 0x80, 0)},
        {9, QColor(0xC0, 0xC0, 0)},     {10, QColor(0x80, 0x80, 0xFF)}, {11, QColor(0x40, 0x40, 0x40)},
        {12, QColor(0x80, 0, 0x80)},    {13, QColor(0x80, 0x40, 0)},    {14, QColor(0x80, 0, 0)},
        {15, QColor(0x40, 0x40, 0x40)}, {16, QColor(0, 0, 0x80)},       {17, QColor(0xC0, 0, 0xC0)},
        {18, QColor(0xFF, 0x80, 0x80)}, {19, QColor(0, 0, 0xFF)},
    };
    for (const auto& e : entries)
        EXPECT_EQ(palette[std::size_t(e.entry)], e.colour) << "entry " << e.entry;
    EXPECT_EQ(jobColour(palette, 21), palette[1]) << "job 21 looks like job 1";
    EXPECT_EQ(jobColour(palette, 20), palette[0]);
    EXPECT_EQ(jobColour(palette, 40), palette[0]);
    EXPECT_EQ(jobColour(palette, 5), jobColour(palette, 12));
    EXPECT_EQ(jobColour(palette, 11), jobColour(palette, 15));
}

// rememberView copies InitTime, FirstRow and TimeScale into settings and clears restoredView.
// Current_GanttChartSettings copies them back over whatever the frame holds and sets the flag.
TEST(ChartFrame, RemembersTheNormalViewAndRestoresIt)
{
    ChartFrame frame;
    frame.InitTime = 7200;
    frame.FirstRow = 3;
    frame.TimeScale = 50.0f;
    frame.restoredView = true;
    frame.rememberView();
    EXPECT_FALSE(frame.restoredView) << "a normal drawing clears the flag";
    EXPECT_EQ(frame.settings.InitTime, 7200);
    EXPECT_EQ(frame.settings.FirstRow, 3);
    EXPECT_EQ(frame.settings.TimeScale, 50.0f);

    frame.InitTime = 0;
    frame.FirstRow = 9;
    frame.TimeScale = 400.0f;
    frame.Current_GanttChartSettings();
    EXPECT_TRUE(frame.restoredView);
    EXPECT_EQ(frame.InitTime, 7200);
    EXPECT_EQ(frame.FirstRow, 3);
    EXPECT_EQ(frame.TimeScale, 50.0f);
}

// startOver puts the view at InitTime 0 and FirstRow 1 and takes the scale from the slider.
// Position 3750 of 0–5000 gives 48 hours across the chart: 8325 / 48 ≈ 173.4 twips an hour.
TEST(ChartFrame, StartsOverFromTheSlider)
{
    ChartFrame frame;
    frame.ChartWidth = 8325;
    frame.InitTime = 7200;
    frame.FirstRow = 4;
    frame.startOver(SliderPosition{3750, 0, 5000}, ganttChartFrame());
    EXPECT_EQ(frame.InitTime, 0);
    EXPECT_EQ(frame.FirstRow, 1);
    EXPECT_FLOAT_EQ(frame.TimeScale, float(8325.0 / 48));

    // A chart not laid out yet keeps the scale it had.
    frame.ChartWidth = 0;
    frame.startOver(SliderPosition{}, ganttChartFrame());
    EXPECT_FLOAT_EQ(frame.TimeScale, float(8325.0 / 48));
}

// At 360 twips an hour, TwipsPerSecond is 360 / 3600 = 0.1. Rows start at 500 and are 300 high,
// and the bar is 201 of those 300. 4770 − 500 leaves room for 14 whole rows, and the Gantt style's
// one extra row makes 15.
TEST(ChartFrame, SetsTheNormalViewAndRefusesOneWithoutAScale)
{
    ChartFrame frame;
    frame.ChartWidth = 8325;
    frame.ChartHeight = 4770;
    frame.InitTime = 3600;
    frame.TimeScale = 360.0f;
    frame.XOrigin = 5;
    frame.RowsTop = 100;
    ASSERT_TRUE(frame.beginNormalView(ganttChartFrame()));
    EXPECT_EQ(frame.XOrigin, 0.0);
    EXPECT_EQ(frame.RowsTop, 500.0);
    EXPECT_EQ(frame.RowHeight, 300.0);
    EXPECT_DOUBLE_EQ(frame.BarHeight, 201.0);
    EXPECT_EQ(frame.RowsVisible, 15);
    EXPECT_DOUBLE_EQ(frame.TwipsPerSecond, 0.1);
    // In the normal view x counts from InitTime: (7200 − 3600) × 0.1 = 360. In the full view it
    // counts from 0: 7200 × 0.1 = 720.
    EXPECT_DOUBLE_EQ(frame.viewShown(false).xAt(7200), 360.0);
    EXPECT_DOUBLE_EQ(frame.viewShown(true).xAt(7200), 720.0) << "the full view's rule counts from 0";

    ASSERT_TRUE(frame.beginNormalView(resourceChartFrame()));
    EXPECT_EQ(frame.RowsVisible, 14);

    // A zero scale gives no twips per second, so the view is refused.
    frame.TimeScale = 0.0f;
    EXPECT_FALSE(frame.beginNormalView(ganttChartFrame()));
}

TEST(ChartFrameStyles, DifferWhereTheChartsDiffer)
{
    EXPECT_EQ(ganttChartFrame().axis.longUnits, LongUnitAxis::DayOrWeekAxis);
    EXPECT_EQ(resourceChartFrame().axis.longUnits, LongUnitAxis::HourAxis);
    EXPECT_EQ(ganttChartFrame().extraRows, 1);
    EXPECT_EQ(resourceChartFrame().extraRows, 0);
    // The argument becomes the axis's longUnitLimit.
    const ChartFrameStyle queue = analysisChartFrame(60);
    EXPECT_EQ(queue.axis.longUnits, LongUnitAxis::None);
    EXPECT_EQ(queue.axis.longUnitLimit, 60);
    EXPECT_EQ(queue.axis.lastHour, LastHourDateTick::SecondMidnight);
    EXPECT_EQ(queue.weekday, WeekdayPlacement::AfterDate);
    EXPECT_EQ(queue.sliderMap.anchors.size(), 3u);
}

} // namespace
