// The first tab of the schedule output window: the time-window options, Show Schedule
// and the date boxes' pickers, driven by their control names.
#include "OutputWindowFixture.h"

#include "gui/GridColumns.h"
#include "measures/JobSummary.h"
#include "output/WindowBar.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The schedule starts on Monday 2024-03-04 08:00 and ends 100000 s later.
// WO-1 runs 1 s to 7200 s, WO-2 3601 to 10800, WO-3 1201 to 9000, WO-4 50000 to 100000.
const QString At0800 = QStringLiteral(" 03/04/2024 08:00 AM ");
// Measured from the 08:00 start, 09:00 is 3600 s, 10:00 is 7200 s and 11:00 is 10800 s, so WO-1
// ends exactly at 10:00 and WO-2 exactly at 11:00; each box text carries a leading and a trailing
// space.
const QString At0900 = QStringLiteral(" 03/04/2024 09:00 AM ");
const QString At1000 = QStringLiteral(" 03/04/2024 10:00 AM ");
const QString At1100 = QStringLiteral(" 03/04/2024 11:00 AM ");

// Fixture that shows the output window on its first tab and drives the time-window controls by
// object name; listed orders are read from the state's job summary table and the bar's colours
// from the window's bar labels.
struct TimeWindow : OutputWindow
{
    void SetUp() override
    {
        OutputWindow::SetUp();
        window->show();
        window->ui()->SSTabSimOutput->setCurrentIndex(0);
    }
    void setBoxes(const QString& t1, const QString& t2)
    {
        control<QLineEdit>("txtT1")->setText(t1);
        control<QLineEdit>("txtT2")->setText(t2);
    }
    void showSchedule() { QTest::mouseClick(control<QPushButton>("cmdShowSchedule"), Qt::LeftButton); }
    QStringList listedOrders() const
    {
        QStringList ids;
        // Reads the work order ids row by row from the state's job summary table rather than from
        // a grid.
        for (int r = 0; r < s.JobSummaryTable.rowCount(); ++r)
            ids << s.JobSummaryTable.text(r, JobSummaryColumn::WorkOrderId);
        return ids;
    }
    QStringList greenLabels() const
    {
        QStringList green;
        // Collects the labels whose window background is WindowBarGreen, in barLabels order, so
        // each case names its green labels in that order: lbl11 to lbl13, then lbl21 to lbl23.
        for (QLabel* l : window->ui()->barLabels)
            if (l->palette().color(QPalette::Window) == WindowBarGreen)
                green << l->objectName();
        return green;
    }
    void doubleClick(const char* box) { QTest::mouseDClick(control<QLineEdit>(box), Qt::LeftButton); }
    // A date serial on the schedule's first day, 2024-03-04, at the given hour and minute; at(10)
    // is 7200 s after the start.
    DateSerial at(int hour, int minute = 0) const { return toSerial(2024, 3, 4, hour, minute); }
};

// With the option the window opens with, Show Schedule lists the same four orders the load listed
// and resets each grid's model once.
TEST_F(TimeWindow, AllListsWhatTheLoadListedWithOneResetPerGrid)
{
    const QStringList loaded = listedOrders();
    // The spies start before the click, so they count only the resets that Show Schedule causes; a
    // count above one means a grid was reset more than once for one show.
    QSignalSpy detailResets(&grid("TDBGridDetailSchedule").gridModel(), &QAbstractItemModel::modelReset);
    QSignalSpy summaryResets(&grid("TDBGridSummary").gridModel(), &QAbstractItemModel::modelReset);
    showSchedule();
    EXPECT_EQ(listedOrders(), loaded);
    EXPECT_EQ(loaded.size(), 4);
    EXPECT_EQ(s.DetailScheduleTable.rowCount(), 5);
    EXPECT_EQ(text("txtNofJobs"), QStringLiteral("4"));
    EXPECT_EQ(detailResets.count(), 1);
    EXPECT_EQ(summaryResets.count(), 1);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(TimeWindow, EachOptionListsTheOrdersOfItsPeriods)
{
    struct Case
    {
        QString t1, t2;
        const char* option;
        QStringList orders;
        QStringList green;
    };
    const QStringList none;
    // The option's first letter picks one of lbl11 to lbl13 and its second one of lbl21 to lbl23.
    // At 10:00 to 11:00, T1 is 7200 s and T2 10800 s: WO-2 ends at exactly 10800 and is listed by
    // both optAB and optAC, just as WO-1, ending at 7200, is listed by both optAA and optAB.
    const Case cases[] = {
        // WO-1 finishes exactly at T1: before T1 and between at once.
        {At1000, At1100, "optAA", {"WO-1"}, {"lbl11", "lbl21"}},
        {At1000, At1100, "optAB", {"WO-1", "WO-2", "WO-3"}, {"lbl11", "lbl22"}},
        {At1000, At1100, "optAC", {"WO-2"}, {"lbl11", "lbl23"}},
        {At1000, At1100, "optBB", none, {"lbl12", "lbl22"}},
        {At1000, At1100, "optCC", {"WO-4"}, {"lbl13", "lbl23"}},
        {At0900, At1100, "optAA", none, {"lbl11", "lbl21"}},
        {At0900, At1100, "optAB", {"WO-1", "WO-3"}, {"lbl11", "lbl22"}},
        {At0900, At1100, "optBB", {"WO-2"}, {"lbl12", "lbl22"}},
        {At0900, At1100, "optBC", {"WO-2"}, {"lbl12", "lbl23"}},
        {At0900,
         At1100,
         "optAll",
         {"WO-1", "WO-2", "WO-3", "WO-4"},
         {"lbl11", "lbl12", "lbl13", "lbl21", "lbl22", "lbl23"}},
        // Typed in the wrong order: accepted, and nothing lies between.
        {At1100, At0900, "optBB", none, {"lbl12", "lbl22"}},
    };
    // The cases run one after another on the same window with no reset between them: each sets
    // both boxes and its option afresh, checks the bar before Show Schedule and the tables after
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << c.t1.toStdString() << "-" << c.t2.toStdString());
        setBoxes(c.t1, c.t2);
        control<QRadioButton>(c.option)->click();
        EXPECT_EQ(greenLabels(), c.green);
        showSchedule();
        EXPECT_EQ(listedOrders(), c.orders);
        // txtNofJobs shows how many orders were listed, for example "3" for optAB at 10:00 to
        // 11:00.
        EXPECT_EQ(text("txtNofJobs"), QString::number(c.orders.size()));
    }
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(TimeWindow, AnOptionOnlyRecoloursTheBar)
{
    setBoxes(At1000, At1100);
    control<QRadioButton>("optCC")->click();
    EXPECT_EQ(greenLabels(), (QStringList{"lbl13", "lbl23"}));
    EXPECT_EQ(listedOrders().size(), 4); // the tables change at the next Show Schedule
    showSchedule();
    EXPECT_EQ(listedOrders(), QStringList{"WO-4"});
}

// Each refused Show Schedule names the bad box and its text; the tables keep the four loaded
// orders although optCC is chosen.
TEST_F(TimeWindow, ShowScheduleRefusesBoxesThatAreNoDates)
{
    setBoxes(QStringLiteral("soon"), At1100);
    control<QRadioButton>("optCC")->click();
    showSchedule();
    setBoxes(At1000, QString());
    showSchedule();
    // The empty T2 leaves two spaces in its message where the box text would go.
    EXPECT_EQ(o.ui.messageTexts(), (QStringList{"Starting date soon is invalid.", "End date  is invalid."}));
    EXPECT_EQ(listedOrders().size(), 4);
}

TEST_F(TimeWindow, TheUncheckedShowEndsSilentlyOnABoxThatIsNoDate)
{
    control<QRadioButton>("optCC")->click();
    setBoxes(QStringLiteral("soon"), At1100);
    // ShowScheduleUnchecked returns on a box that is no date without a message and without
    // touching the tables; once both boxes are dates, it applies optCC as Show Schedule does.
    window->ShowScheduleUnchecked();
    EXPECT_EQ(listedOrders().size(), 4);
    setBoxes(At1000, At1100);
    window->ShowScheduleUnchecked();
    EXPECT_EQ(listedOrders(), QStringList{"WO-4"});
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(TimeWindow, PickingT1AndT2RescalesTheBar)
{
    QLabel* before = window->ui()->barLabels[0];
    QLabel* between = window->ui()->barLabels[1];
    // Queued picker answers, used in order: the first double-click gets 10:00, the second 11:00;
    // each box is rewritten with a two-digit year.
    o.ui.dateAnswers = {at(10), at(11)};
    doubleClick("txtT1");
    EXPECT_EQ(text("txtT1"), QStringLiteral(" 03/04/24 10:00 AM "));
    // lbl11 spans the start to T1: 7200 s of the 100000 s horizon on a 2400-twip bar is 7200 *
    // 2400 / 100000 = 172.8 twips.
    EXPECT_EQ(before->width(), twipsToPixels(7200.0 * 2400 / 100000));
    doubleClick("txtT2");
    EXPECT_EQ(text("txtT2"), QStringLiteral(" 03/04/24 11:00 AM "));
    // lbl12 spans T1 to T2: 3600 s gives 86.4 twips, and barLabels[4], the lower row's middle
    // label, takes the same width.
    EXPECT_EQ(between->width(), twipsToPixels(3600.0 * 2400 / 100000));
    EXPECT_EQ(window->ui()->barLabels[4]->width(), between->width());
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(TimeWindow, ACancelledPickWritesTheBoxDateBackOrTheScheduleEnds)
{
    doubleClick("txtT1"); // cancelled: the same date, with a two-digit year
    EXPECT_EQ(text("txtT1"), QStringLiteral(" 03/04/24 08:00 AM "));
    setBoxes(QStringLiteral("later"), At1100);
    doubleClick("txtT1");
    EXPECT_EQ(text("txtT1"), QStringLiteral(" 03/04/24 08:00 AM ")); // no date: the schedule start
    // T1 still reads "later", and a T2 pick checks T1 as its partner, so T1 is given a date before
    // txtT2 is double-clicked.
    control<QLineEdit>("txtT2")->clear();
    control<QLineEdit>("txtT1")->setText(At0800);
    doubleClick("txtT2");
    // 08:00 plus 100000 s is 27 h 46 min 40 s later, which is 11:46 AM on the next day; the
    // seconds are not shown.
    EXPECT_EQ(text("txtT2"), QStringLiteral(" 03/05/24 11:46 AM ")); // no date: the schedule end
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(TimeWindow, PicksOutsideTheScheduleOrOutOfOrderAreRefused)
{
    struct Case
    {
        const char* box;
        DateSerial picked;
        const char* message;
    };
    // T1 09:00 and T2 11:00 lie inside the horizon from 08:00 to 03/05 11:46 AM; each case breaks
    // one bound by a minute or more, and both boxes keep their text after the refusal.
    setBoxes(At0900, At1100);
    const Case cases[] = {
        {"txtT1", at(7, 59), "Error: Selected time interval is not proper."}, // before the start
        {"txtT1", at(11, 1), "Error: Selected time interval is not proper."}, // after T2
        {"txtT2", at(8, 59), "Error: Selected time interval is not proper."}, // before T1
        {"txtT2", toSerial(2024, 3, 5, 12, 0),
         "Error: Selected time interval is not proper."}, // after the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        o.ui.dateAnswers = {c.picked};
        doubleClick(c.box);
        EXPECT_EQ(o.ui.lastMessage(), QLatin1String(c.message));
        EXPECT_EQ(text("txtT1"), At0900);
        EXPECT_EQ(text("txtT2"), At1100);
    }
    // The partner must be a date; a partner box that is none is named by its role.
    control<QLineEdit>("txtT2")->setText(QStringLiteral("x"));
    o.ui.dateAnswers = {at(10)};
    doubleClick("txtT1");
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("End time is not correct."));
    control<QLineEdit>("txtT2")->setText(At1100);
    control<QLineEdit>("txtT1")->setText(QStringLiteral("x"));
    o.ui.dateAnswers = {at(10)};
    doubleClick("txtT2");
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Start time is not correct."));
    EXPECT_EQ(text("txtT2"), At1100);
}

// txtSt and txtFn on the third tab accept picks outside the schedule, such as 06:00 before the
// 08:00 start and 03/09 after its 03/05 end. They refuse only a start after the finish or a
// partner box that is no date.
TEST_F(TimeWindow, TheResourceHoursBoxesOnlyKeepTheirOrder)
{
    // The bar's geometry is taken first so that the resource-hours picks can be shown not to move
    // it.
    const QRect bar = window->ui()->barLabels[0]->geometry();
    window->ui()->SSTabSimOutput->setCurrentIndex(2);
    // Before the schedule start is allowed here; the bar stays as it was.
    o.ui.dateAnswers = {at(6)};
    doubleClick("txtSt");
    EXPECT_EQ(text("txtSt"), QStringLiteral(" 03/04/24 06:00 AM "));
    o.ui.dateAnswers = {toSerial(2024, 3, 9, 12, 0)};
    doubleClick("txtFn");
    EXPECT_EQ(text("txtFn"), QStringLiteral(" 03/09/24 12:00 PM "));
    EXPECT_EQ(window->ui()->barLabels[0]->geometry(), bar);
    EXPECT_TRUE(o.ui.messages.empty());

    o.ui.dateAnswers = {toSerial(2024, 3, 10)}; // after the finish
    doubleClick("txtSt");
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Error: Selected time interval is not proper."));
    EXPECT_EQ(text("txtSt"), QStringLiteral(" 03/04/24 06:00 AM "));
    // With txtSt holding no date, picking txtFn names the start; further down, with txtFn empty,
    // picking txtSt names the end.
    control<QLineEdit>("txtSt")->setText(QStringLiteral("x"));
    o.ui.dateAnswers = {at(9)};
    doubleClick("txtFn");
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Start time is not correct."));
    control<QLineEdit>("txtSt")->setText(At0800);
    control<QLineEdit>("txtFn")->setText(QString());
    o.ui.dateAnswers = {at(9)};
    doubleClick("txtSt");
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("End time is not correct."));
}

} // namespace
