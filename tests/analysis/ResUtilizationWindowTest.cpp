// frmResUtilization on a finished schedule: the load's daily figures, the controls of
// the frame by name (slider, scroll bars, "Days", the time mark), Order by Util. %,
// Locate, the label click and the draw's error.
#include "analysis/AnalysisWindows.h"
#include "analysis/frmResUtilization.h"
#include "charts/DrawingItems.h"
#include "common/ProgramState.h"
#include "gui/ChartCanvas.h"
#include "gui/WindowRegistry.h"
#include "support/FakeUi.h"
#include "support/ScheduleFixture.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Seconds in an hour; every time in this fixture is counted in seconds from the schedule start.
constexpr std::int64_t H = 3600;
// Off is the grey of a day's band and Occupied the green of its used hours, as they appear in the
// canvas pixels.
const QColor Off(175, 175, 175), Occupied(150, 255, 150);

struct ResUtilizationWindow : ::testing::Test
{
    ProgramState state;
    FakeUi ui;
    WindowRegistry registry;
    ScheduleFixture f{state};
    // This reference is bound in the constructor's initialiser. That works because state, ui,
    // registry and f are declared above it and are already built.
    frmResUtilization& chart;

    ResUtilizationWindow()
        : chart((registerAnalysisWindows(registry, state), registry.get<frmResUtilization>()))
    {
        // This is attached before any draw, so the window's messages reach ui.messages and its
        // pick lists read ui.pickAnswers.
        ui.attachTo(state);
        f.startAt(toSerial(2024, 3, 4, 6, 0)); // a Monday
        state.StartTimeText = state.showDateTime(state.ScheduleStart);
        // With a 06:00 start, the first midnight comes 18 hours in.
        state.FirstMidnight = 18 * H;
        // A 40-hour makespan from 06:00 Monday ends at 22:00 Tuesday, the end shown in the title
        // and in the listing's finish.
        state.Makespan = 40 * H;
        // Seven resources always available; each but the fourth works r hours a day
        // from 06:00 on the first two days.
        const int job = f.addJob(QStringLiteral("WO-1"));
        f.addOperation(job, OperationSpec{});
        for (int r = 1; r <= 7; ++r) {
            f.addResource(QStringLiteral("M%1").arg(r));
            if (r == 4)
                continue;
            // Each end falls one second short of r hours; the first test still expects M3's day 1
            // to count as exactly 3 hours.
            f.addTask(r, job, 1, 0, r * H - 1);
            // The same span again 24 hours later, on Tuesday from 06:00.
            f.addTask(r, job, 1, 24 * H, 24 * H + r * H - 1);
            // M1 to M7 get 10 to 70 percent, except M4, which has neither tasks nor a UtilPct set
            // here.
            f.resource(r).UtilPct = float(r * 10);
        }
        // This maps position to resource, with index 0 unused: M7 comes first by utilisation, down
        // to M1, with the idle M4 last. ResourceRankPos is its inverse, mapping resource to
        // position; for example, M5 sits at position 3.
        state.ResourceUtilOrder = {0, 7, 6, 5, 3, 2, 1, 4};
        state.ResourceRankPos = {0, 6, 5, 4, 7, 3, 2, 1};
        f.finishRun();
    }
    // Runs the pending deleteLater deletions while the fixture's members still exist.
    ~ResUtilizationWindow() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename T> T* control(const char* name) const
    {
        // Looks the control up by object name among the view's children. With no view yet it
        // yields null, and the expectation records the missing name.
        T* w = chart.view() ? chart.view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    const Drawing& labels() const { return control<ChartCanvas>("picRes")->drawing(); }
    const Drawing& drawing() const { return control<ChartCanvas>("PicGanttChart")->drawing(); }
    // The first text item of the label column is the name of the top drawn row; the result is
    // empty when nothing is drawn.
    QString topLabel() const
    {
        const auto texts = itemsOf<TextItem>(labels());
        return texts.empty() ? QString() : texts.front().text;
    }
};

TEST_F(ResUtilizationWindow, DrawLoadsComputesTheDaysAndDraws)
{
    chart.DrawResUtilization();
    ASSERT_TRUE(chart.isLoaded());
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(", ").toStdString();
    EXPECT_EQ(chart.view()->windowTitle(),
              QStringLiteral("Resource Utilization        03/04/24 06:00 AM  Mon -  "
                             "03/05/24 10:00 PM  Tue"));
    // The load's day figures: 40 hours from 06:00 cover two days.
    EXPECT_EQ(state.DayCount, 2);
    // M3 worked 3 of the 18 hours left in Monday after 06:00.
    EXPECT_EQ(state.ResourceRecords[3].DailyUsedHours[1], 3.0 * H);
    EXPECT_EQ(state.ResourceRecords[3].DailyAvailHours[1], 18.0 * H);

    auto* slider = control<QSlider>("sldTimeScale");
    EXPECT_EQ(slider->value(), 1400);
    EXPECT_EQ(slider->minimum(), 200);
    EXPECT_EQ(slider->maximum(), 5000);
    // The ratio is checked rather than TimeScale itself, so the expectation holds for whatever
    // ChartWidth the view got.
    EXPECT_NEAR(chart.frame.ChartWidth / chart.frame.TimeScale, 2160.0, 1e-3);
    EXPECT_EQ(control<QScrollBar>("hScrInitTime")->maximum(), 32000);
    auto* rows = control<QScrollBar>("vScroll1");
    EXPECT_EQ(rows->minimum(), 1);
    // Seven resources and five rows to a page: the top row can be M1 to M6.
    EXPECT_EQ(rows->maximum(), 6);
    EXPECT_EQ(rows->pageStep(), 5);
    EXPECT_TRUE(control<QCheckBox>("chkDottedLines")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkResOrder")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkWorkerSchedule")->isVisibleTo(chart.view()));
    EXPECT_FALSE(control<QLabel>("lblLegend_3")->isVisibleTo(chart.view()));
    for (const char* name : {"cmdResYield", "cmdLocateMc", "cmdClose", "txtSelectTime", "lblLegend_0"})
        EXPECT_TRUE(control<QWidget>(name)->isVisibleTo(chart.view())) << name;

    EXPECT_EQ(topLabel(), QStringLiteral("M1"));
    EXPECT_EQ(labels().background, QColor(230, 255, 255));
    // Two day bands in each of the five rows, and a few of their pixels.
    EXPECT_EQ(boxesIn(drawing(), Off).size(), 10u);
    const QImage& image = control<ChartCanvas>("PicGanttChart")->image();
    const double rowHeight = chart.frame.rowHeight();
    // M5 works 5 of its 18 hours: green up to a sixth of the row.
    const int nearBottomOfRow5 = int((500 + 5 * rowHeight) / 15) - 3;
    EXPECT_EQ(image.pixelColor(2, nearBottomOfRow5), Occupied);
    // A tenth of the way into row 1 lies above its grey band, which leaves the top fifth of the
    // row white.
    EXPECT_EQ(image.pixelColor(2, int((500 + 0.1 * rowHeight) / 15) + 1), QColor(Qt::white));
    // A good draw stores the view in saved; the zero-capacity test below finds it still 0 after a
    // failed draw.
    EXPECT_TRUE(chart.frame.saved.TimeScale > 0.0f);
}

TEST_F(ResUtilizationWindow, SliderAndScrollBarsMoveTheView)
{
    chart.DrawResUtilization();
    auto* slider = control<QSlider>("sldTimeScale");
    slider->setValue(3000); // set back to 1500
    EXPECT_EQ(slider->value(), 1500);
    AnalysisFrame at1500;
    at1500.ChartWidth = chart.frame.ChartWidth;
    at1500.SetTimeScaleFromSlider(1500);
    // The frame's scale must equal what a fresh frame of the same width derives from 1500. So the
    // handler applied the kept value, not the 3000 asked for.
    EXPECT_EQ(chart.frame.TimeScale, at1500.TimeScale);

    // The time scroll bar counts hours: 24 moves InitTime a day in, and the saved view follows.
    control<QScrollBar>("hScrInitTime")->setValue(24);
    EXPECT_EQ(chart.frame.InitTime, 24 * H);
    EXPECT_EQ(chart.frame.saved.InitTime, 24 * H);

    auto* rows = control<QScrollBar>("vScroll1");
    rows->setValue(3);
    // In resource order, position 3 is M3.
    EXPECT_EQ(chart.frame.InitMc, 3);
    EXPECT_EQ(topLabel(), QStringLiteral("M3"));
    // Dragging the thumb redraws without moving; the release moves.
    rows->setSliderDown(true);
    rows->setSliderPosition(5);
    EXPECT_EQ(chart.frame.InitMc, 3);
    EXPECT_EQ(topLabel(), QStringLiteral("M3"));
    rows->setSliderDown(false);
    EXPECT_EQ(chart.frame.InitMc, 5);
    EXPECT_EQ(topLabel(), QStringLiteral("M5"));

    // "Days" off draws no dotted lines.
    EXPECT_FALSE(linesIn(drawing(), QColor(0, 0, 255)).empty());
    control<QCheckBox>("chkDottedLines")->setChecked(false);
    EXPECT_TRUE(linesIn(drawing(), QColor(0, 0, 255)).empty());
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(", ").toStdString();
}

TEST_F(ResUtilizationWindow, OrderByUtilizationAndLocate)
{
    chart.DrawResUtilization();
    auto* rows = control<QScrollBar>("vScroll1");
    rows->setValue(2);
    // Switching the order resets the top row to position 1, which now holds M7, the highest
    // utilisation.
    control<QCheckBox>("chkResOrder")->setChecked(true);
    EXPECT_EQ(chart.frame.InitMc, 1);
    EXPECT_EQ(topLabel(), QStringLiteral("M7"));

    struct Case
    {
        const char* name;
        std::optional<int> pick; // M1 .. M7 are resources 1 .. 7
        bool ordered;
        // located is the expected McIndex_in_Search position; top is the expected scroll value and
        // top row.
        int located, top;
    };
    // By rank, M5 is position 3 and M4 position 7, and 7 is clamped to the scroll maximum 6. In
    // resource order the position is the resource number. With no pick, the search lands on
    // position 1.
    const std::vector<Case> cases{
        {"by rank", 5, true, 3, 3},
        // The last position lies beyond the scroll bar: the view goes to its maximum.
        {"last by rank", 4, true, 7, 6},
        {"in resource order", 2, false, 2, 2},
        {"nothing picked", std::nullopt, false, 1, 1},
        {"last in resource order", 7, false, 7, 6},
    };
    for (const Case& c : cases) {
        control<QCheckBox>("chkResOrder")->setChecked(c.ordered);
        // Queued as the answer to the pick list the button opens; nullopt gives no pick.
        ui.pickAnswers.push_back(c.pick);
        // Cleared so that the check after the click proves the button set it.
        state.LocateItemType = 0;
        control<QPushButton>("cmdLocateMc")->click();
        EXPECT_EQ(state.LocateItemType, 7) << c.name; // the list of resources
        EXPECT_EQ(chart.McIndex_in_Search, c.located) << c.name;
        EXPECT_EQ(rows->value(), c.top) << c.name;
        EXPECT_EQ(chart.frame.InitMc, c.top) << c.name;
        // Every locate, the empty pick too, leaves exactly one highlight box in the label column.
        EXPECT_EQ(boxesIn(labels(), QColor(200, 200, 255)).size(), 1u) << c.name;
    }
}

TEST_F(ResUtilizationWindow, LabelClickOpensTheScheduleOrSaysThereIsNone)
{
    chart.DrawResUtilization();
    auto* labelsBox = control<ChartCanvas>("picRes");
    const double rowHeight = chart.frame.rowHeight();
    // Clicks the middle of the drawn row numbered row: rows start 500 twips down, and dividing by
    // 15 gives pixels. A fractional row aims elsewhere, such as above the first row.
    auto clickRow = [&](double row) {
        QTest::mouseClick(labelsBox, Qt::LeftButton, {},
                          QPoint(20, int((500 + (row - 0.5) * rowHeight) / 15)));
    };
    // Row 4 is M4, which has no tasks.
    clickRow(4);
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("No schedule on Worker:  M4")});
    clickRow(2);
    EXPECT_EQ(ui.messages.size(), 1u);
    // M2's two tasks fill the listing's table, and the caption carries its 20 percent and capacity
    // 1.
    EXPECT_EQ(state.ResourceScheduleTable.rowCount(), 2);
    ASSERT_TRUE(chart.scheduleListing);
    EXPECT_EQ(chart.scheduleListing->Resid, 2);
    EXPECT_EQ(chart.scheduleListing->caption,
              QStringLiteral("Schedule for resource:  M2   (20.00 % Util),  Capacity 1)"));
    // Start and finish are the schedule's, 06:00 Monday to 22:00 Tuesday, not the times of M2's
    // own tasks.
    EXPECT_EQ(chart.scheduleListing->txtSt, QStringLiteral(" 03/04/24 06:00 AM "));
    EXPECT_EQ(chart.scheduleListing->txtFn, QStringLiteral(" 03/05/24 10:00 PM "));
    // Below the last drawn row nothing happens.
    control<QScrollBar>("vScroll1")->setValue(6);
    ui.messages.clear();
    clickRow(3);
    clickRow(0.2);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResUtilizationWindow, RightButtonMarkShowsTheTime)
{
    chart.DrawResUtilization();
    auto* canvas = control<ChartCanvas>("PicGanttChart");
    auto* mark = control<ChartMarkLine>("lnMark");
    auto* text = control<QLineEdit>("txtSelectTime");
    // A right press at x 0 with InitTime 0 reads the schedule start.
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(0, 60));
    EXPECT_TRUE(mark->isVisibleTo(canvas));
    EXPECT_EQ(text->text(), QStringLiteral(" 03/04/24 06:00 AM Mon"));
    QTest::mouseRelease(canvas, Qt::RightButton, {}, QPoint(0, 60));
    EXPECT_FALSE(mark->isVisibleTo(canvas));
    // Releasing hides the mark and clears the readout.
    EXPECT_TRUE(text->text().isEmpty());
    // The left button marks nothing.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(10, 60));
    EXPECT_FALSE(mark->isVisibleTo(canvas));
}

TEST_F(ResUtilizationWindow, ACapacityOfZeroReportsTheError)
{
    // A zero capacity on M2 makes the draw fail.
    f.resource(2).Capacity = 0.0f;
    chart.DrawResUtilization();
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error in Resource Utilization Chart")});
    // The remembered view stays as it was.
    EXPECT_EQ(chart.frame.saved.TimeScale, 0.0f);
    control<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(chart.isLoaded());
}

} // namespace
