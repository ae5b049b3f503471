// The cumulative revenue chart: the curve by completion, the value strip, the time
// axis of the horizon and the readout under the mark.
#include "analysis/RevenueChart.h"
#include "charts/DrawingItems.h"
#include "common/ProgramState.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t H = 3600, Day = 24 * H;

struct RevenueChart : ::testing::Test
{
    ProgramState s;
    ScheduleFixture f{s};
    RevenueView view;

    RevenueChart()
    {
        startAt(10, 0);
        view.width = 9000;
        view.height = 4000;
        view.stripWidth = 1400;
        // The chart spans 30 days from the schedule start.
        view.chartEnd = 30 * Day;
    }
    void startAt(int hour, int minute)
    {
        f.startAt(toSerial(2024, 3, 4, hour, minute)); // a Monday
        // Kept in step with the schedule start, so restarting a case moves the axis too.
        view.startDate = s.ScheduleStart;
    }
    void job(const char* id, double completion, float revenue)
    {
        // Completion is in seconds from the schedule start.
        const int j = f.addJob(QString::fromLatin1(id), 0, completion);
        f.job(j).Revenue = revenue;
    }
    RevenueCurve built()
    {
        RevenueCurve c;
        // Fails the test if the build reports failure.
        EXPECT_TRUE(BuildCumulativeRevenue(s, c));
        return c;
    }
};

TEST_F(RevenueChart, CurveByCompletion)
{
    job("A", 5 * Day, 100);
    job("B", 2 * Day, 50);
    job("C", 9 * Day, 25);
    const RevenueCurve c = built();
    // Points follow completion order, after a starting point at time 0 with nothing earned.
    EXPECT_EQ(c.times, (std::vector<std::int64_t>{0, 2 * Day, 5 * Day, 9 * Day}));
    EXPECT_EQ(c.cumulative, (std::vector<float>{0, 50, 150, 175}));
    EXPECT_EQ(c.total, 175.0f);
    // Table row 0 is B, the earliest completion. It is numbered 2 as the second job added, and it
    // completes two days after 10:00 Monday.
    EXPECT_EQ(c.RevenueTable.text(0, RevenueColumn::JobId), QStringLiteral("B"));
    EXPECT_EQ(c.RevenueTable.number(0, RevenueColumn::Job), 2);
    EXPECT_EQ(c.RevenueTable.text(0, RevenueColumn::CompletionText), QStringLiteral(" 03/06/24 10:00 AM "));

    Drawing chart, strip;
    ASSERT_TRUE(DrawLoadChart(chart, strip, c, view, s, false));
    const auto lines = linesIn(chart, Qt::black);
    ASSERT_EQ(lines.size(), 2u); // no line joins the start or the end
    // p is twips per second, with the horizon plus one second across the 9000 width. k is twips
    // per unit of revenue: the 2900 between baseline 3700 and top 800, over the total 175.
    const double p = 9000.0 / double(30 * Day + 1), k = 2900.0 / 175.0;
    EXPECT_NEAR(lines[0].a.x(), 2 * Day * p, 1e-9);
    EXPECT_NEAR(lines[0].a.y(), 3700 - 50 * k, 1e-9);
    EXPECT_NEAR(lines[1].b.y(), 800, 1e-9); // the total reaches y = 800
    // The value strip: six ticks from 0 to the total.
    const auto texts = itemsOf<TextItem>(strip);
    ASSERT_EQ(texts.size(), 6u);
    // Zero prints as .00 and the total as 175.00, with the top tick at 600, 600.
    EXPECT_EQ(texts[0].text, QStringLiteral(".00"));
    EXPECT_EQ(texts[5].text, QStringLiteral("175.00"));
    EXPECT_EQ(texts[5].topLeft, QPointF(600, 600));
    EXPECT_EQ(boxesIn(strip, QColor(210, 210, 210)).size(), 1u);
}

TEST_F(RevenueChart, NoRevenueOneJobAndEqualCompletions)
{
    job("A", 2 * Day, 0);
    RevenueCurve c = built();
    Drawing chart, strip;
    ASSERT_TRUE(DrawLoadChart(chart, strip, c, view, s, false));
    const auto base = linesIn(chart, Qt::black);
    ASSERT_EQ(base.size(), 1u);
    // With nothing earned, only the baseline at y 3700 is drawn, across the whole width.
    EXPECT_EQ(base[0].a, QPointF(0, 3700));
    EXPECT_EQ(base[0].b, QPointF(9000, 3700));
    EXPECT_TRUE(itemsOf<TextItem>(strip).empty());
    // The readout still shows a zero figure.
    EXPECT_EQ(ShowRevenueAtX(4000, c, view, s)->revenueText, QStringLiteral("00.00"));

    f.job(1).Revenue = 40;
    c = built();
    Drawing one, oneStrip;
    ASSERT_TRUE(DrawLoadChart(one, oneStrip, c, view, s, false));
    // One completion gives a single point past the start, and no line is drawn to it.
    EXPECT_TRUE(linesIn(one, Qt::black).empty());
    EXPECT_EQ(itemsOf<TextItem>(oneStrip)[5].text, QStringLiteral("40.00"));

    job("B", 2 * Day, 10);
    c = built();
    Drawing two, twoStrip;
    ASSERT_TRUE(DrawLoadChart(two, twoStrip, c, view, s, false));
    const auto vertical = linesIn(two, Qt::black);
    ASSERT_EQ(vertical.size(), 1u);
    // Two jobs completing at the same time are joined by a vertical line.
    EXPECT_EQ(vertical[0].a.x(), vertical[0].b.x());
}

TEST_F(RevenueChart, TimeAxisOfTheHorizon)
{
    struct Case
    {
        const char* name;
        int hour, minute;
        std::int64_t horizon;
        double firstX;   // in hours of the chart
        double nextStep; // twips to the second tick
        QString firstLabel;
    };
    // From 10:00 the first midnight is 14 hours in, and from 10:30 it is 13.5. From 23:30 on a
    // 3-day horizon, the first tick skips the midnight half an hour in and falls at 24.5 hours, on
    // 03/06. A one-day horizon from midnight ticks every hour from 0.
    const std::vector<Case> cases{
        {"30 days from 10:00", 10, 0, 30 * Day, 14, 3 * 24, QStringLiteral("03/05/24")},
        {"30 days from 10:30", 10, 30, 30 * Day, 13.5, 3 * 24, QStringLiteral("03/05/24")},
        {"a day from 23:30", 23, 30, 3 * Day, 24.5, 24, QStringLiteral("03/06/24")},
        {"a day from midnight by hours", 0, 0, Day, 0, 1, QStringLiteral("03/04/24")},
    };
    for (const Case& c : cases) {
        startAt(c.hour, c.minute);
        view.chartEnd = c.horizon;
        const double hour = view.hourWidth();
        Drawing chart, strip;
        ASSERT_TRUE(DrawLoadChart(chart, strip, RevenueCurve{}, view, s, false)) << c.name;
        const auto ticks = boxesIn(chart, Qt::black);
        ASSERT_GE(ticks.size(), 2u) << c.name;
        EXPECT_NEAR(ticks[0].a.x(), c.firstX * hour, 1e-6) << c.name;
        EXPECT_NEAR(ticks[1].a.x() - ticks[0].a.x(), c.nextStep * hour, 1e-6) << c.name;
        EXPECT_EQ(itemsOf<TextItem>(chart).front().text, c.firstLabel) << c.name;
    }
    // Thirty days on 9000 twips: 12.5 twips an hour, a date every third day.
    startAt(10, 0);
    view.chartEnd = 30 * Day;
    // 9000 twips over 720 hours and a second is just under 12.5.
    EXPECT_NEAR(view.hourWidth(), 12.5, 0.01);
    // "Days" lines at the date ticks below 200 twips an hour.
    Drawing days, strip;
    ASSERT_TRUE(DrawLoadChart(days, strip, RevenueCurve{}, view, s, true));
    EXPECT_EQ(linesIn(days, QColor(0, 0, 255)).size(), boxesIn(days, Qt::black).size());
}

TEST_F(RevenueChart, ReadoutBeforeAndAfterACompletion)
{
    job("A", 2 * Day, 100);
    job("B", 5 * Day, 20);
    const RevenueCurve c = built();
    const double p = view.twipsPerSecond();
    struct Case
    {
        const char* name;
        double t;
        QString revenue;
    };
    // At a completion its revenue is not yet counted, and one second later it is. Left of the
    // start the figure is blank, but the time is still given.
    for (const Case& k : {Case{"at the start", 0, "00.00"}, Case{"at a completion", 2 * Day, "00.00"},
                          Case{"just after it", 2 * Day + 1, "100.00"},
                          Case{"after the last", 6 * Day, "120.00"}, Case{"left of the start", -3600, ""}}) {
        const auto r = ShowRevenueAtX(k.t * p, c, view, s);
        ASSERT_TRUE(r) << k.name;
        EXPECT_EQ(r->revenueText, k.revenue) << k.name;
        EXPECT_FALSE(r->timeText.isEmpty()) << k.name;
    }
    EXPECT_EQ(ShowRevenueAtX(0, c, view, s)->timeText, QStringLiteral(" 03/04/24 10:00 AM Mon"));
}

} // namespace
