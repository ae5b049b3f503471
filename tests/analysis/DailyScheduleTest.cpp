// The daily schedule chart as primitives: a resource's tasks in clock days, the frame
// and day headers, bars cut at midnight with their line and texts, the block before the
// schedule start, off-shift shading, the hours, and the colours by GanttNofColors.
#include "analysis/DailySchedule.h"
#include "charts/ColorCodes.h"
#include "common/ProgramState.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

// Seconds in an hour and in a day; every booking and calendar time below counts seconds after the
// schedule start, so with the 06:00 start 16 * H lands at clock 22:00.
constexpr std::int64_t H = 3600, D = 86400;
// The greys that boxes are picked out by: HeaderGrey is the band across the top, BeforeStart the
// block before the schedule start, OffShift the level-0 shading, and FrameDark the frame pieces
// and day separators.
const QColor FrameDark(75, 75, 75), BeforeStart(50, 50, 50), OffShift(155, 155, 155),
    HeaderGrey(200, 200, 200);

// Keeps drawing order, so indices such as dark[2] or bars[1] depend on the order the chart emits
// its boxes; the colour must match exactly.
std::vector<FilledBox> boxesIn(const Drawing& d, const QColor& c)
{
    std::vector<FilledBox> found;
    for (const DrawItem& item : d.items)
        if (const auto* b = std::get_if<FilledBox>(&item); b && b->colour == c)
            found.push_back(*b);
    return found;
}
// Every text item in drawing order, so callers can filter by position as well as by string.
std::vector<TextItem> texts(const Drawing& d)
{
    std::vector<TextItem> found;
    for (const DrawItem& item : d.items)
        if (const auto* t = std::get_if<TextItem>(&item))
            found.push_back(*t);
    return found;
}
// Exact match only, so "08" does not match "08:00".
bool hasText(const Drawing& d, const QString& text)
{
    for (const TextItem& t : texts(d))
        if (t.text == text)
            return true;
    return false;
}
::testing::AssertionResult spans(const FilledBox& b, double x1, double y1, double x2, double y2)
{
    // An absolute tolerance lets derived corners such as 600 + 79200 / 36 = 2800 compare equal
    // despite floating-point rounding.
    const auto near = [](double a, double e) { return std::abs(a - e) < 1e-6; };
    if (near(b.a.x(), x1) && near(b.a.y(), y1) && near(b.b.x(), x2) && near(b.b.y(), y2))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << b.a.x() << "," << b.a.y() << ")-(" << b.b.x() << "," << b.b.y() << ")";
}

// A chart box 5000 x 3500 twips: 24 hours over 2400 twips (y(s) = 600 + s / 36), day
// columns 1000 twips wide, so five columns: days first .. first + 4.
struct DailyScheduleTest : ::testing::Test
{
    ProgramState s;
    // Declared after s, so s is constructed before the fixture that writes into it.
    ScheduleFixture f{s};
    DailyOperationTable table;
    // A bar's colour is colours[job % 20].
    const std::array<QColor, 20> colours = InitBarColors(20);
    // Each test sets res before booking or drawing, since book and draw both act on it.
    int job = 0, res = 0;

    DailyScheduleTest()
    {
        // Second 0 of the schedule is clock 06:00, so time t lands on day 1 + (6 h + t) / 24 h at
        // clock (6 h + t) mod 24 h.
        f.startAt(toSerial(2024, 3, 4, 6, 0)); // Monday 06:00
        s.StartTimeText = s.showDateTime(s.ScheduleStart);
        s.Makespan = 5 * D;
        job = f.addJob(QStringLiteral("WO-7"));
    }

    // The last value is the view's startSecond, which draw also hands to
    // ListResourceDailyOperations.
    DailyView view(std::int64_t firstDay = 1) const
    {
        return DailyView{5000, 3500, 1000, firstDay, true, startSecondOfDay(s)};
    }
    // An operation of WO-7 booked on the resource from its setup start to its finish
    // (seconds after the schedule start).
    void book(std::int64_t setupStart, std::int64_t finish, std::int32_t taskNum = 20)
    {
        OperationSpec wanted;
        wanted.TaskNum = taskNum;
        wanted.SetupStart = setupStart;
        wanted.OpStart = setupStart;
        wanted.OpFinish = finish;
        const int op = f.addOperation(job, wanted);
        // Books on the current res, so res must already be set.
        f.addTask(res, job, op, setupStart, finish);
    }
    Drawing draw(const DailyView& v)
    {
        // Closes the run before listing; draw may be called again after more changes.
        f.finishRun();
        EXPECT_TRUE(ListResourceDailyOperations(table, s, res, v.startSecond));
        Drawing d;
        EXPECT_TRUE(drawResDailySchedule(d, v, table, s, res, colours));
        return d;
    }
};

TEST_F(DailyScheduleTest, AResourceWithoutTasksGetsFrameHeadersShadingAndHours)
{
    // Each segment runs up to its first value at its level: working until 16 h, off from 16 h to
    // 24 h, then working.
    const int night = f.addCalendar({{16 * H, 1.0f}, {24 * H, 0.0f}, {CalendarEndOfTime, 1.0f}});
    res = f.addResource(QStringLiteral("Saw"), 1.0f, night);
    const DailyView v = view();
    EXPECT_EQ(v.columnCount(), 6); // Int(4000 / 1000) + 2
    const Drawing d = draw(v);
    // Below the 600-twip band 24 hours take 2400 twips, so a day ends at y 3000.
    ASSERT_EQ(boxesIn(d, HeaderGrey).size(), 1u);
    EXPECT_TRUE(spans(boxesIn(d, HeaderGrey)[0], 0, 0, 5000, 600));
    // Three frame lines and a separator right of columns 1 to 5.
    const auto dark = boxesIn(d, FrameDark);
    // Two dark boxes precede the separators, so dark[2] is the first separator, 20 twips wide at x
    // 2000.
    ASSERT_EQ(dark.size(), 2u + 5u);
    EXPECT_TRUE(spans(dark[2], 2000, 600, 2020, 3000));
    EXPECT_TRUE(hasText(d, QStringLiteral("Month")));
    EXPECT_TRUE(hasText(d, QStringLiteral("04"))) << "the first day's date";
    EXPECT_TRUE(hasText(d, QStringLiteral("08")));
    EXPECT_FALSE(hasText(d, QStringLiteral("09"))) << "no header for the last column";
    // 16:00 to 24:00 after the 06:00 start: clock 22:00 on day 1 to 06:00 on day 2.
    const auto off = boxesIn(d, OffShift);
    ASSERT_GE(off.size(), 2u);
    // Column 1 is filled from x 1000 to 1960, leaving 40 twips before its separator; 22:00 maps to
    // 600 + 79200 / 36 = 2800.
    EXPECT_TRUE(spans(off[0], 1000, 600 + 22.0 * H / 36, 1960, 3000));
    EXPECT_TRUE(spans(off[1], 2000, 600, 2960, 600 + 6.0 * H / 36));
    // The hours, dotted, and no bar.
    EXPECT_TRUE(hasText(d, QStringLiteral("00:00")));
    EXPECT_TRUE(hasText(d, QStringLiteral("24:00")));
    EXPECT_TRUE(boxesIn(d, colours[std::size_t(job % 20)]).empty());
    int dotted = 0;
    for (const DrawItem& item : d.items)
        if (const auto* l = std::get_if<Line>(&item))
            dotted += l->style == LineStyle::Dotted && l->colour == QColor(0, 0, 255);
    // 25 dotted blue lines, as many as the hour marks 00:00 through 24:00.
    EXPECT_EQ(dotted, 25);
}

TEST_F(DailyScheduleTest, AnOperationOverMidnightIsCutIntoItsDays)
{
    res = f.addResource(QStringLiteral("Mill"));
    book(16 * H, 20 * H, 30); // clock 22:00 on day 1 to 02:00 on day 2
    const Drawing d = draw(view());
    const QColor colour = colours[std::size_t(job % 20)];
    const auto bars = boxesIn(d, colour);
    ASSERT_EQ(bars.size(), 2u);
    const double y22 = 600 + 22.0 * H / 36;
    EXPECT_TRUE(spans(bars[0], 1000, y22, 1960, 3000));
    // 02:00 on day 2 maps to 600 + 7200 / 36 = 800.
    EXPECT_TRUE(spans(bars[1], 2000, 600, 2960, 600 + 2.0 * H / 36));
    const auto white = boxesIn(d, Qt::white);
    ASSERT_EQ(white.size(), 2u);
    EXPECT_TRUE(spans(white[0], 1000, y22, 1960, y22 + 5));
    EXPECT_TRUE(spans(white[1], 2000, 600, 2960, 620)) << "the 20-twip strip on the last part";
    std::vector<QString> labels;
    for (const TextItem& t : texts(d))
        if (t.topLeft.x() == 1000 && t.topLeft.y() > y22)
            labels.push_back(t.text);
    EXPECT_EQ(labels, (std::vector<QString>{QStringLiteral("WO-7"), QStringLiteral("30")}));
}

TEST_F(DailyScheduleTest, AFourDayOperationScrolledPastItsStartShowsOnlyItsVisibleParts)
{
    res = f.addResource(QStringLiteral("Oven"));
    book(4 * H, 3 * D + 6 * H); // clock day 1 10:00 to day 4 12:00
    // With day 2 first, day 4 is column 3 at x 3000 and its part ends at 600 + 43200 / 36 = 1800.
    const Drawing d = draw(view(2));
    const auto bars = boxesIn(d, colours[std::size_t(job % 20)]);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_TRUE(spans(bars[0], 1000, 600, 1960, 3000)) << "day 2 whole";
    EXPECT_TRUE(spans(bars[1], 2000, 600, 2960, 3000)) << "day 3 whole";
    EXPECT_TRUE(spans(bars[2], 3000, 600, 3960, 600 + 12.0 * H / 36));
    // No name is drawn when the operation's starting day is scrolled out of view.
    EXPECT_FALSE(hasText(d, QStringLiteral("WO-7")));
    EXPECT_TRUE(boxesIn(d, BeforeStart).empty()) << "day 1 is not in view";
}

TEST_F(DailyScheduleTest, TheDayBeforeTheStartIsDarkOnlyWhenTheStartIsAfterMidnight)
{
    res = f.addResource(QStringLiteral("Mill"));
    struct Case
    {
        DateSerial start;
        std::size_t boxes;
    };
    // An 08:00 start leaves clock 00:00 to 08:00 of day 1 before it, one box down to 1400; a
    // midnight start leaves none.
    for (const Case& c : {Case{toSerial(2024, 3, 4, 8, 0), 1}, Case{toSerial(2024, 3, 4, 0, 0), 0}}) {
        s.ScheduleStart = c.start;
        s.StartTimeText = s.showDateTime(c.start);
        const Drawing d = draw(view());
        const auto dark = boxesIn(d, BeforeStart);
        ASSERT_EQ(dark.size(), c.boxes);
        if (c.boxes) {
            EXPECT_TRUE(spans(dark[0], 1000, 600, 1960, 600 + 8.0 * H / 36));
        }
    }
}

TEST_F(DailyScheduleTest, OnlyLevelZeroIsShadedAndEmptyColumnsStillAre)
{
    // After the 06:00 start: half level to 08:00, full to 10:00, off to 12:00, full until day 9
    // 06:00, off a day, then full.
    const int cal = f.addCalendar({{2 * H, 0.5f},
                                   {4 * H, 1.0f},
                                   {6 * H, 0.0f},
                                   {8 * D, 1.0f},
                                   {9 * D, 0.0f},
                                   {CalendarEndOfTime, 1.0f}});
    res = f.addResource(QStringLiteral("Lathe"), 1.0f, cal);
    book(0, 1 * H);
    // Days 7 to 11: past the last task, with the calendar's off day 9 (clock day 9 06:00
    // to day 10 06:00).
    const Drawing d = draw(view(7));
    EXPECT_TRUE(boxesIn(d, colours[std::size_t(job % 20)]).empty());
    const auto off = boxesIn(d, OffShift);
    ASSERT_EQ(off.size(), 2u);
    // Day 9 is column 3 of view(7), shaded from 06:00 (y 1200) down; day 10 in column 4 from
    // midnight to 06:00.
    EXPECT_TRUE(spans(off[0], 3000, 600 + 6.0 * H / 36, 3960, 3000));
    EXPECT_TRUE(spans(off[1], 4000, 600, 4960, 600 + 6.0 * H / 36));

    // Day 1: the 0.5 segment is not shaded, the level-0 one is.
    const Drawing first = draw(view(1));
    const auto shaded = boxesIn(first, OffShift);
    ASSERT_EQ(shaded.size(), 1u);
    // Off 10:00 to 12:00 maps to 1600 to 1800; the 0.5 segment earlier stays unshaded.
    EXPECT_TRUE(spans(shaded[0], 1000, 600 + 10.0 * H / 36, 1960, 600 + 12.0 * H / 36));
}

TEST_F(DailyScheduleTest, ColoursFollowTheNumberOfGanttColours)
{
    const QColor workspace = colorFromCode(0x8000000C);
    const auto one = InitBarColors(1), two = InitBarColors(2), many = InitBarColors(3),
               none = InitBarColors(0);
    // One colour paints bars black, two alternate light grey and the workspace colour, zero gives
    // the workspace colour throughout.
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(one[i], QColor(Qt::black));
        EXPECT_EQ(two[i], i % 2 == 0 ? QColor(224, 224, 224) : workspace);
        EXPECT_EQ(none[i], workspace);
    }
    EXPECT_EQ(many[0], QColor(0, 64, 0));
    EXPECT_EQ(many[19], QColor(0, 0, 255));
    EXPECT_EQ(many[3 % 20], many[23 % 20]) << "jobs 3 and 23 share a colour";
    // Linear from 10 to 110: 200 + (v - 10) * 30 twips, so 65 gives 1850 and 110 gives 3200.
    EXPECT_EQ(dayColumnWidth(10, 10, 110), 200.0);
    EXPECT_EQ(dayColumnWidth(65, 10, 110), 1850.0);
    EXPECT_EQ(dayColumnWidth(110, 10, 110), 3200.0);
    // The first 1000 twips of the width are not day columns.
    EXPECT_EQ((DailyView{9630, 5000, 200, 1, true, 0}.columnCount()), 45); // Int(8630 / 200) + 2
}

TEST_F(DailyScheduleTest, TheFirstRowFollowsTheLatestFinishSoFar)
{
    res = f.addResource(QStringLiteral("Mill"));
    book(0, 3 * D);         // finishes on day 4
    book(1 * H, 2 * H);     // day 1 only
    book(2 * D, 2 * D + H); // day 3
    f.finishRun();
    ASSERT_TRUE(ListResourceDailyOperations(table, s, res, startSecondOfDay(s)));
    // Each entry is the latest finish day of the rows so far: the first ends on day 4, so the
    // shorter rows after it keep 4.
    EXPECT_EQ(table.finishDayReached, (std::vector<std::int64_t>{4, 4, 4}));
    EXPECT_EQ(table.firstRowReaching(2), 0u) << "the long operation still shows on day 2";
    // No row reaches day 5, so the answer is the row count.
    EXPECT_EQ(table.firstRowReaching(5), 3u);
    EXPECT_EQ(table.rows[2].start.day, 3);
    // Two days after 06:00 on day 1 is day 3 at 06:00, 21600 seconds into that day.
    EXPECT_EQ(table.rows[2].start.second, 6 * H);
}

TEST_F(DailyScheduleTest, ATaskOutsideTheRecordsEndsTheDrawing)
{
    res = f.addResource(QStringLiteral("Mill"));
    book(0, H);
    f.finishRun();
    // Job 9 is not in the records, so the listing fails and so does drawing from that table.
    f.resource(res).TaskJob[1] = 9;
    EXPECT_FALSE(ListResourceDailyOperations(table, s, res, 0));
    Drawing d;
    EXPECT_FALSE(drawResDailySchedule(d, view(), table, s, res, colours));
    // The frame is drawn before the tasks are walked, so a failure leaves a partial drawing.
    EXPECT_FALSE(boxesIn(d, HeaderGrey).empty()) << "the frame drawn before stays";
    f.resource(res).TaskJob[1] = job;
    f.resource(res).TaskOp[1] = 5;
    EXPECT_FALSE(ListResourceDailyOperations(table, s, res, 0));
    EXPECT_FALSE(ListResourceDailyOperations(table, s, 7, 0)) << "no such resource";
}

} // namespace
