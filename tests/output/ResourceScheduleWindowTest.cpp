// The resource schedule window opened offscreen the way the charts open it, over the
// schedule of OutputSchedule (R1 and R2 busy, R3 without work; the run starts on
// 2024-03-04 at 08:00).
#include "OutputFixture.h"

#include "charts/ResourceScheduleList.h"
#include "common/LinePrinter.h"
#include "data/InputLoad.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "output/frmJobSchedule.h"
#include "output/frmMcSchedule.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Registers every output window and takes the resource schedule window from the registry. It sets
// each resource's UtilPct to 10 % times its number and R2's capacity to 2, which the captions echo
// as 10.00 % for R1 and 20.00 %, Capacity 2 for R2.
struct ResourceScheduleWindow : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    WindowRegistry registry;
    frmMcSchedule* window = nullptr;
    const QString morning = QStringLiteral(" 03/04/24 08:00 AM ");
    const QString nine = QStringLiteral(" 03/04/24 09:00 AM ");
    // The makespan: 08:00 plus 100000 s, which is 27 h 46 min 40 s, gives 11:46 AM the next day;
    // the spaces match the boxes' text, which the tests compare exactly.
    const QString evening = QStringLiteral(" 03/05/24 11:46 AM ");

    void SetUp() override
    {
        // With showWithoutWaiting as the modal runner, opening the application-modal window does
        // not hold up the test.
        registry.setModalRunner(showWithoutWaiting);
        registerOutputWindows(registry, s);
        window = &registry.get<frmMcSchedule>();
        BuildOutputColumnTitles(s);
        for (int r = 1; r <= s.ResourceCount; ++r)
            o.f.resource(r).UtilPct = 10.0f * float(r);
        o.f.resource(o.r2).Capacity = 2.0f;
    }
    void TearDown() override
    {
        // mdifrmMain is added only by the layout test; the deferred deletes are flushed after the
        // unloads, before the next test builds its own state.
        for (Window w : {Window::frmMcSchedule, Window::frmJobSchedule, Window::mdifrmMain})
            registry.unload(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What the charts do: list the resource for their window and open the list.
    bool show(int resource, const QString& from, const QString& to)
    {
        // If readDate cannot parse either box text, this returns false without listing anything.
        const auto a = s.readDate(QVariant(from)), b = s.readDate(QVariant(to));
        return a && b && showResourceScheduleList(s, registry, resource, *a, *b).has_value();
    }
    void open(int resource, const QString& from, const QString& to)
    {
        ASSERT_TRUE(show(resource, from, to));
        ASSERT_TRUE(window->isLoaded());
    }
    template <typename T> T* control(const char* name) const
    {
        T* w = window->view() ? window->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    GridView& grid() const { return *control<GridView>("TDBGridResSchedule"); }
    int rows() const { return grid().gridModel().rowCount(); }
    QString caption() const { return control<QLabel>("TDBGridResScheduleCaption")->text(); }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }
    QCheckBox* check(const char* name) const { return control<QCheckBox>(name); }
    void click(const char* name) const { control<QPushButton>(name)->click(); }
};

TEST_F(ResourceScheduleWindow, ChartsOpenItOnAResourceAndItsWindow)
{
    open(o.r1, morning, evening);
    EXPECT_EQ(window->view()->windowTitle(), QStringLiteral("Resource Schedule"));
    EXPECT_EQ(window->view()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window->Resid, o.r1);
    // The caption set on opening reads "Res:" with one space before Capacity; stepping sets the
    // "Res.:" form with two spaces, and each test pins the text its own path gives.
    EXPECT_EQ(caption(), QStringLiteral("Schedule of Res:  R1   (10.00 % Util, Capacity 1)"));
    EXPECT_EQ(box("txtSt")->text(), morning);
    EXPECT_EQ(box("txtFn")->text(), evening);
    EXPECT_TRUE(check("chkSummary")->isChecked());
    EXPECT_EQ(check("chkSummary")->text(), QStringLiteral("Summarized"));
    EXPECT_FALSE(check("chkFirstDay")->isChecked());
    EXPECT_EQ(check("chkFirstDay")->text(), QStringLiteral("For First Day"));
    // Summarized, the grid shows the work table; unticking chkSummary switches it to
    // ResourceScheduleTable, as a later test checks.
    EXPECT_EQ(grid().gridModel().table(), &s.ResourceScheduleWorkTable);
    EXPECT_GT(rows(), 0);
    const GridModel& m = grid().gridModel();
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Project ID"));
    EXPECT_EQ(m.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Setup"));
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(grid().isColumnHidden(c), c == 0 || c == 8 || c == 9) << c;
    for (const auto& [name, text] : {std::pair{"cmdPreviousResource", "<"}, std::pair{"cmdNextResource", ">"},
                                     std::pair{"cmdPrint", "&Print"}, std::pair{"cmdClose", "&Exit"}})
        EXPECT_EQ(control<QPushButton>(name)->text(), QLatin1String(text)) << name;

    // Closing unloads the window but keeps Resid, txtSt and the caption for the next opening.
    click("cmdClose");
    EXPECT_FALSE(window->isLoaded());
    // What the chart set is kept while the window is closed.
    EXPECT_EQ(window->Resid, o.r1);
    EXPECT_EQ(window->txtSt, morning);
    EXPECT_EQ(window->gridCaption, QStringLiteral("Schedule of Res:  R1   (10.00 % Util, Capacity 1)"));
}

TEST_F(ResourceScheduleWindow, AResourceWithoutWorkOpensNothing)
{
    EXPECT_FALSE(show(o.r3, morning, evening));
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("No schedule on Resource:  R3"));
    EXPECT_FALSE(window->isLoaded());
    // 9 lies past the three resources and fails as well.
    EXPECT_FALSE(show(9, morning, evening));
    EXPECT_FALSE(window->isLoaded());
}

TEST_F(ResourceScheduleWindow, StepsBetweenResourcesAndStopsAtTheEnds)
{
    open(o.r1, morning, evening);
    click("cmdPreviousResource"); // the first resource: nothing
    EXPECT_EQ(window->Resid, 1);
    click("cmdNextResource");
    EXPECT_EQ(window->Resid, 2);
    EXPECT_EQ(caption(), QStringLiteral("Schedule of Res.:  R2   (20.00 % Util,  Capacity 2)"));
    // R2's tasks start at 3601, 7201 and 50000 s, all inside 0 to 100000, so three rows.
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 3);
    click("cmdNextResource"); // R3 has no task in the window: an empty grid, no message
    EXPECT_EQ(window->Resid, 3);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(o.ui.messages.empty());
    click("cmdNextResource"); // the last resource: nothing
    EXPECT_EQ(window->Resid, 3);
    click("cmdPreviousResource");
    EXPECT_EQ(window->Resid, 2);
}

TEST_F(ResourceScheduleWindow, ABoxWithoutADateLeavesResourceCaptionAndRows)
{
    open(o.r2, morning, evening);
    click("cmdPreviousResource");
    EXPECT_EQ(window->Resid, 1);
    EXPECT_EQ(caption(), QStringLiteral("Schedule of Res.:  R1   (10.00 % Util,  Capacity 1)"));
    const int before = rows();
    // With no date in txtFn the next button leaves Resid at 1, and previous at the first resource
    // does nothing, so the caption and rows stay.
    box("txtFn")->setText(QStringLiteral("later"));
    click("cmdNextResource");
    click("cmdPreviousResource");
    EXPECT_EQ(window->Resid, 1);
    EXPECT_EQ(caption(), QStringLiteral("Schedule of Res.:  R1   (10.00 % Util,  Capacity 1)"));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(ResourceScheduleWindow, FirstDayListsTheFirstDayWhateverTheBoxesHold)
{
    open(o.r1, morning, nine); // R1: the setup and the first operation start before nine
    // Nine is 3600 s in: the setup at 1 s and Drill at 601 s start before it, while Mill at 3601 s
    // just misses.
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 2);
    check("chkFirstDay")->setChecked(true);
    // R1's four tasks all start by 7201 s, 10:00 AM on the first day, so all four are listed.
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 4);
    EXPECT_EQ(box("txtSt")->text(), morning); // the boxes stay
    box("txtSt")->setText(QStringLiteral("no date"));
    // First day ignores the start box, so stepping still lists R2's three tasks, even WO-4's at
    // 50000 s (9:53 PM), though txtSt holds no date.
    click("cmdNextResource");
    EXPECT_EQ(window->Resid, 2);
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 3);
    check("chkSummary")->setChecked(false); // the detailed rows
    EXPECT_EQ(grid().gridModel().table(), &s.ResourceScheduleTable);
    EXPECT_EQ(rows(), 3);
}

TEST_F(ResourceScheduleWindow, PickedEndsListAtOnceAndClearFirstDay)
{
    open(o.r1, morning, evening);
    check("chkFirstDay")->setChecked(true);
    // A start equal to the end is accepted.
    o.ui.dateAnswers.push_back(toSerial(2024, 3, 5, 11, 46));
    QTest::mouseDClick(box("txtSt"), Qt::LeftButton);
    EXPECT_TRUE(o.ui.messages.empty());
    EXPECT_EQ(box("txtSt")->text(), evening);
    EXPECT_EQ(window->txtSt, evening);
    EXPECT_FALSE(check("chkFirstDay")->isChecked());
    // An interval of zero length lists nothing.
    EXPECT_EQ(rows(), 0);

    // An end before the start changes nothing.
    o.ui.dateAnswers.push_back(toSerial(2024, 3, 4, 9, 0));
    QTest::mouseDClick(box("txtFn"), Qt::LeftButton);
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Error: Selected time interval is not proper."));
    EXPECT_EQ(box("txtFn")->text(), evening);

    o.ui.dateAnswers.push_back(toSerial(2024, 3, 4, 8, 0));
    QTest::mouseDClick(box("txtSt"), Qt::LeftButton);
    EXPECT_EQ(box("txtSt")->text(), morning);
    // Back to 08:00 through 11:46, so R1's four tasks return.
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 4);
    EXPECT_EQ(rows(), s.ResourceScheduleWorkTable.rowCount());

    box("txtSt")->setText(QStringLiteral("no date"));
    // With txtSt holding no date, picking an end fails on the start.
    o.ui.dateAnswers.push_back(toSerial(2024, 3, 5, 0, 0));
    QTest::mouseDClick(box("txtFn"), Qt::LeftButton);
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Start time is not correct."));
}

TEST_F(ResourceScheduleWindow, DoubleClickOpensTheRowsWorkOrderUnlessOneIsOpen)
{
    open(o.r2, morning, evening);
    check("chkSummary")->setChecked(false);
    emit grid().cellDoubleClicked(2, 1);
    // The expected call names the job read from the same row of the detailed table.
    const int job = int(s.ResourceScheduleTable.number(2, ResourceScheduleColumn::Job));
    EXPECT_EQ(o.ui.windowCalls, QStringList{QStringLiteral("frmJobSchedule.Show(%1)").arg(job)});
    // Once frmJobSchedule reports itself open, a further double click adds no call.
    registry.get<frmJobSchedule>().blnOpenStatus = true;
    emit grid().cellDoubleClicked(1, 1);
    EXPECT_EQ(o.ui.windowCalls.size(), 1);
}

TEST_F(ResourceScheduleWindow, SavedLayoutFiveAppliesOnLoad)
{
    GridDesignRecord& d = s.GridDesigns[5];
    // Entries 1 and 2 of the arrays describe the two columns: column 1 retitled Order, and column
    // 9 marked visible.
    d.ColumnCount = 2;
    d.ColumnNum = {0, 1, 9};
    d.ColumnName = {QString(), QStringLiteral("Order"), QStringLiteral("Shown?")};
    d.ColumnWidth = {0, 0, 0};
    d.Visibility = {false, true, true};
    open(o.r1, morning, evening);
    EXPECT_EQ(grid().gridModel().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Order"));
    EXPECT_TRUE(grid().isColumnHidden(9)); // a column the window hides stays hidden
}

TEST_F(ResourceScheduleWindow, GridFollowsTheWindowAndLooksWhole)
{
    WindowGrabs grabs;
    auto& main = registry.add(std::make_unique<mdifrmMain>(s, registry, ShellServices{}));
    main.load();
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        main.view()->resize(size);
        main.view()->show();
        open(o.r1, morning, evening);
        QWidget* v = window->view();
        v->resize(900, 620); // 13500 x 9300 twips: both rules apply
        QCoreApplication::processEvents();
        const QSizeF outer = QSizeF(v->frameGeometry().size()) * TwipsPerPixel;
        // Width is the outer frame less 250 twips, and height is the outer frame less the grid's
        // top and 600 twips; both are turned back into pixels for the compare.
        EXPECT_EQ(grid().width(), twipsToPixels(outer.width() - 250));
        EXPECT_EQ(grid().height(), twipsToPixels(outer.height() - grid().y() * TwipsPerPixel - 600));
        // One grab per main window size, 820 and 1600 pixels wide.
        grabs.save(v, QStringLiteral("frmMcSchedule_%1").arg(size.width()));
        const int height = grid().height();
        v->resize(900, 500); // 7500 twips high: below 8000 the grid keeps its height
        QCoreApplication::processEvents();
        EXPECT_EQ(grid().height(), height);
        // Unloaded so the next size opens the window afresh.
        window->unload();
    }
}

} // namespace

namespace {

// The same window with a RecordingPrinter lent to the registry, so the printed pages are kept as
// lines in printer.documents.
struct ResourceSchedulePrint : ResourceScheduleWindow
{
    RecordingPrinter printer;

    void SetUp() override
    {
        ResourceScheduleWindow::SetUp();
        registry.lendPrinter(&printer);
    }
    QString title(int resource, DateSerial from, DateSerial to) const
    {
        // Resource numbers index ResourceRecords directly; the text is the third printed line the
        // tests compare.
        return QStringLiteral("   Schedule for worker ") + s.ResourceRecords[std::size_t(resource)].ResID +
               QStringLiteral(" during ") + s.showDateTime(from) + QStringLiteral(" - ") + s.showDateTime(to);
    }
    DateSerial date(const QString& text) const { return *s.readDate(QVariant(text)); }
};

TEST_F(ResourceSchedulePrint, PrintsTheBoxesWindowThenShowsTheTablesAsThePrintLeftThem)
{
    open(o.r1, morning, nine);
    check("chkSummary")->setChecked(false);
    ASSERT_EQ(rows(), 2);
    // setText alone does not relist; only the print reads the box.
    box("txtFn")->setText(evening); // typing lists nothing
    EXPECT_EQ(rows(), 2);
    click("cmdPrint");
    ASSERT_EQ(printer.documents.size(), 1u);
    const QStringList& lines = printer.documents.back();
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[2], title(o.r1, date(morning), date(evening)));
    // The print listed 08:00 to 11:46 for R1, all four tasks, and left the tables that way.
    EXPECT_EQ(s.ResourceScheduleTable.rowCount(), 4);
    EXPECT_EQ(rows(), 4); // the grid shows the table the print rebuilt
    EXPECT_EQ(printer.orientation(), int(Portrait));
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST_F(ResourceSchedulePrint, FirstDayPrintsTheFirstDayWhateverTheBoxesHold)
{
    open(o.r2, morning, nine);
    check("chkFirstDay")->setChecked(true);
    box("txtSt")->setText(QStringLiteral("no date"));
    click("cmdPrint");
    ASSERT_EQ(printer.documents.size(), 1u);
    ASSERT_GT(printer.documents.back().size(), 2);
    // The title runs from ScheduleStart to floor(ScheduleStart) + 1, although txtSt cannot be
    // read.
    EXPECT_EQ(printer.documents.back()[2], title(o.r2, s.ScheduleStart, std::floor(s.ScheduleStart) + 1.0));
}

TEST_F(ResourceSchedulePrint, NothingToPrintShowsTheErrorAndStillTheList)
{
    struct Case
    {
        const char* name;
        int resource;
        const char* finish;
        bool message;
    };
    const Case cases[] = {
        {"a resource without tasks", o.r3, " 03/05/24 11:46 AM ", true},
        {"an end box without a date", o.r1, "later", false}, // ends silently, prints nothing
    };
    for (const Case& c : cases) {
        open(o.r1, morning, evening);
        // Setting Resid directly points the print at the case's resource without relisting.
        window->Resid = c.resource;
        box("txtFn")->setText(QLatin1String(c.finish));
        o.ui.messages.clear();
        click("cmdPrint");
        EXPECT_TRUE(printer.documents.empty()) << c.name;
        // The orientation is portrait even when nothing prints.
        EXPECT_EQ(printer.orientation(), int(Portrait)) << c.name;
        EXPECT_EQ(o.ui.messages.size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Error in schedule display")) << c.name;
        }
        // Each case reopens the window on R1.
        window->unload();
    }
}

} // namespace
