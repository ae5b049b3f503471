#pragma once
// What the resource chart's scene tests draw from: a schedule built in code starting
// on a Monday at 06:00, a chart box of the design size, the palette, the window's
// start-ordered lists and its options.
#include "charts/ResourceChartScene.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

inline constexpr std::int64_t H = 3600;
inline const QColor Yellow(255, 255, 0), Grey150(150, 150, 150), Grey200(200, 200, 200),
    SetupBlue(150, 150, 255), MarkGrey(100, 100, 100);

struct ResourceChartSceneTest : ::testing::Test
{
    ProgramState s;
    ScheduleFixture f{s};
    ChartFrame frame;
    const JobPalette palette = BuildJobColourPalette();
    ResourceRowOrders orders;
    ResourceChartOptions options;
    ResourceChartPictures pictures;

    ResourceChartSceneTest()
    {
        f.startAt(toSerial(2024, 3, 4, 6, 0));
        s.StartTimeText = s.showDateTime(s.ScheduleStart);
        frame.ChartWidth = 9630.0;
        frame.ChartHeight = 5010.0;
    }

    ResourceChartSource source() { return ResourceChartSource{s, palette, orders, options}; }
};
