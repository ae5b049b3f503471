// The date and time picker driven by its controls on the offscreen platform.
#include "ShellFixture.h"
#include "SmallShopProgram.h"

#include "gui/GridView.h"
#include "gui/GuiDialogs.h"
#include "gui/PickDate.h"
#include "shell/CalendarView.h"
#include "shell/frmCalendar.h"
#include "support/WindowGrabs.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Adds a calendar window straight to the shell fixture's registry, without loading the main
// window.
class CalendarTest : public ShellTest
{
protected:
    // The calendar is added during member initialisation, after the base fixture has built the
    // registry and the state.
    frmCalendar& calendar = registry.add(std::make_unique<frmCalendar>(state, registry));

    // Opens the picker on a date-time as PickDate does.
    CalendarView& open(DateSerial on)
    {
        // The window opens on whatever calDate holds at the moment it is shown.
        calendar.calDate = on;
        registry.show(Window::frmCalendar);
        EXPECT_TRUE(calendar.isLoaded());
        return *calendar.ui();
    }
    QString text(const char* box) const
    {
        return calendar.view()->findChild<QLineEdit*>(QLatin1String(box))->text();
    }
    void click(const char* button)
    {
        QTest::mouseClick(calendar.view()->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    // Releases the mouse over a cell of the day grid, as a click does.
    void clickCell(int row, int column)
    {
        GridView& grid = *calendar.view()->findChild<GridView*>(QStringLiteral("TDBGCal"));
        const QRect cell = grid.visualRect(grid.gridModel().index(row, column));
        // An invalid rectangle means the cell is not laid out. The assertion returns before any
        // click.
        ASSERT_TRUE(cell.isValid());
        // Clicking the viewport at the cell's centre sends the press and release through the
        // grid's own mouse handling.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }
    void clickDay(int day)
    {
        // xarrCal holds one week per row and one weekday per column, Sunday first. The first cell
        // holding the day is clicked.
        for (int r = 0; r < calendar.xarrCal.rowCount(); ++r)
            for (int c = 0; c < 7; ++c)
                if (calendar.xarrCal.value(r, c).toInt() == day)
                    return clickCell(r, c);
        // Reached only when no cell holds the day, for example 31 in April.
        ADD_FAILURE() << "no day " << day;
    }
    static QStringList items(const QListWidget& list)
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text();
        return out;
    }
};

} // namespace

TEST_F(CalendarTest, OpensOnItsDateWithEveryControl)
{
    CalendarView& v = open(toSerial(2024, 3, 15, 14, 30));
    QWidget* view = calendar.view();
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Date & Time Selection"));
    EXPECT_TRUE(view->isWindow());
    // Application-modal: the other windows take no input while the picker is open.
    EXPECT_EQ(view->windowModality(), Qt::ApplicationModal);
    for (const char* name : {"lstMonths", "TDBGCal", "txtYear", "VScroll1", "txtMonth", "txtDay", "txtTime",
                             "optAM", "optPM", "lstTime", "cmdCommit", "cmdClose"})
        EXPECT_NE(view->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(v.cmdCommit->text(), QStringLiteral("&Commit"));
    // "&&" shows a single ampersand, while the "&C" of Commit marks C as the button's mnemonic.
    EXPECT_EQ(v.cmdClose->text(), QStringLiteral("Cancel && Exit"));
    EXPECT_TRUE(v.txtYear->isReadOnly() && v.txtMonth->isReadOnly() && v.txtDay->isReadOnly());
    EXPECT_FALSE(v.txtTime->isReadOnly());

    EXPECT_FALSE(calendar.blnChange);
    EXPECT_EQ(text("txtYear"), QStringLiteral("2024"));
    EXPECT_EQ(text("txtMonth"), QStringLiteral("3"));
    EXPECT_EQ(text("txtDay"), QStringLiteral("15"));
    // Worked: 14:30 is shown as " 02:30 PM", in 12-hour form with a leading space.
    EXPECT_EQ(text("txtTime"), QStringLiteral(" 02:30 PM"));
    EXPECT_EQ(v.VScroll1->value(), 8000);
    EXPECT_EQ(items(*v.lstMonths).first(), QStringLiteral("January"));
    EXPECT_EQ(items(*v.lstMonths).size(), 12);
    // The months list is zero-based, so row 2 is March.
    EXPECT_EQ(v.lstMonths->currentRow(), 2);
    EXPECT_EQ(v.gridCaption->text(), QStringLiteral("March"));

    const GridModel& days = v.TDBGCal->gridModel();
    QStringList captions;
    for (int c = 0; c < 7; ++c) {
        captions << days.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(v.TDBGCal->columnWidth(c), v.TDBGCal->designedWidth(c));
        // 480 / 15 gives a minimum of 32 pixels for each day column.
        EXPECT_GE(v.TDBGCal->columnWidth(c), 480 / 15);
        EXPECT_FALSE(days.flags(days.index(2, c)).testFlag(Qt::ItemIsEditable));
    }
    EXPECT_EQ(captions, (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    // March 2024 starts on a Friday; the opening day is the current cell.
    EXPECT_EQ(calendar.xarrCal.value(0, 5).toInt(), 1);
    EXPECT_EQ(days.data(v.TDBGCal->currentIndex(), Qt::DisplayRole).toString(), QStringLiteral("15"));
}

TEST_F(CalendarTest, HalfDayFollowsTheOpeningTime)
{
    struct Case
    {
        int hour, minute;
        bool pm;
        const char* first;
        const char* last;
    };
    // Noon counts as PM and 11:59 as AM. Each half day offers 24 half-hour entries, from 12:00 to
    // 11:30.
    for (const Case& c :
         {Case{12, 0, true, "12:00 PM", "11:30 PM"}, Case{11, 59, false, "12:00 AM", "11:30 AM"},
          Case{0, 0, false, "12:00 AM", "11:30 AM"}, Case{23, 30, true, "12:00 PM", "11:30 PM"}}) {
        CalendarView& v = open(toSerial(2024, 3, 15, c.hour, c.minute));
        EXPECT_EQ(v.optPM->isChecked(), c.pm) << c.hour;
        EXPECT_EQ(v.optAM->isChecked(), !c.pm) << c.hour;
        const QStringList times = items(*v.lstTime);
        ASSERT_EQ(times.size(), 24);
        EXPECT_EQ(times.first(), QLatin1String(c.first));
        EXPECT_EQ(times.last(), QLatin1String(c.last));
        // The second entry is the first one half an hour later, for example "12:30 PM".
        EXPECT_EQ(times.at(1),
                  QString::fromLatin1(c.first).replace(QStringLiteral(":00"), QStringLiteral(":30")));
        // Unloading between cases makes each open a fresh load on the new time.
        calendar.unload();
    }
}

TEST_F(CalendarTest, TimeListAndHalfDayFillTheTime)
{
    CalendarView& v = open(toSerial(2024, 3, 15, 9, 0));
    v.optPM->click();
    EXPECT_EQ(items(*v.lstTime).first(), QStringLiteral("12:00 PM"));
    // Changing the half day rebuilds the list but leaves the Time box as it was.
    EXPECT_EQ(text("txtTime"), QStringLiteral(" 09:00 AM")); // the list only offers
    // In the PM list, item 3 is 01:30 PM (12:00, 12:30, 01:00, 01:30). The text it writes has no
    // leading space.
    QTest::mouseClick(v.lstTime->viewport(), Qt::LeftButton, {},
                      v.lstTime->visualItemRect(v.lstTime->item(3)).center());
    EXPECT_EQ(text("txtTime"), QStringLiteral("01:30 PM"));
}

TEST_F(CalendarTest, YearScrollCountsFromTheOpeningYearAndStopsWhereDatesReadBack)
{
    CalendarView& v = open(toSerial(2015, 2, 10));
    // Three steps down the slider's value move the year up three, from 2015 to 2018: the year runs
    // opposite to the value.
    for (int step = 0; step < 3; ++step)
        v.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub); // towards the top
    EXPECT_EQ(text("txtYear"), QStringLiteral("2018"));
    // The grid follows: February 2018 starts on a Thursday.
    EXPECT_EQ(calendar.xarrCal.value(0, 4).toInt(), 1);
    v.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(text("txtYear"), QStringLiteral("2017"));

    // Beyond 2029 and before 1930 a two-digit year would read back as another century.
    v.VScroll1->setValue(v.VScroll1->minimum());
    EXPECT_EQ(text("txtYear"), QStringLiteral("2029"));
    v.VScroll1->setValue(v.VScroll1->maximum());
    EXPECT_EQ(text("txtYear"), QStringLiteral("1930"));
}

TEST_F(CalendarTest, MonthClickRebuildsTheGridAndKeepsTheDay)
{
    CalendarView& v = open(toSerial(2024, 1, 31, 8, 0));
    v.lstMonths->setCurrentRow(3);
    EXPECT_EQ(text("txtMonth"), QStringLiteral("4"));
    EXPECT_EQ(v.gridCaption->text(), QStringLiteral("April"));
    // The Day box keeps 31 even though April has only 30 days.
    EXPECT_EQ(text("txtDay"), QStringLiteral("31"));
    // April 2024 fits in five week rows.
    EXPECT_EQ(calendar.xarrCal.rowCount(), 5);
    EXPECT_EQ(calendar.xarrCal.value(0, 1).toInt(), 1); // April 2024 starts on a Monday
}

TEST_F(CalendarTest, TheCurrentCellFollowsTheDayIntoTheChosenMonth)
{
    // January 2024; then the day clicked, then months chosen one after the other: the
    // current cell shows the Day box's number in each month, or is none when the month
    // is shorter.
    struct Case
    {
        int openingDay, clickedDay;
        std::vector<int> months;
        const char* shown; // nullptr: no current cell
    };
    // Worked: opening on the 31st and choosing April leaves no current cell. Clicking the 31st,
    // then April, then May brings the 31st back, because the Day box keeps 31 through the shorter
    // month. Likewise 30 is lost in February and found again in March.
    for (const Case& c : {Case{13, 0, {2}, "13"}, Case{31, 0, {4}, nullptr}, Case{29, 0, {2}, "29"},
                          Case{15, 31, {4, 5}, "31"}, Case{30, 0, {2, 3}, "30"}}) {
        CalendarView& v = open(toSerial(2024, 1, c.openingDay, 8, 0));
        if (c.clickedDay)
            clickDay(c.clickedDay);
        for (int month : c.months)
            v.lstMonths->setCurrentRow(month - 1);
        // The Day box holds the clicked day if there was one, otherwise the opening day.
        const QString day = QString::number(c.clickedDay ? c.clickedDay : c.openingDay);
        EXPECT_EQ(text("txtDay"), day);
        const QModelIndex current = v.TDBGCal->currentIndex();
        if (c.shown) {
            EXPECT_EQ(v.TDBGCal->gridModel().data(current, Qt::DisplayRole).toString(),
                      QLatin1String(c.shown))
                << c.openingDay;
            // The selection is exactly the current cell and nothing else.
            EXPECT_EQ(v.TDBGCal->selectionModel()->selectedIndexes(), QModelIndexList{current});
        } else {
            EXPECT_FALSE(current.isValid()) << c.openingDay;
            EXPECT_FALSE(v.TDBGCal->selectionModel()->hasSelection()) << c.openingDay;
        }
        calendar.unload();
    }
}

TEST_F(CalendarTest, CommitRefusesADayBeyondTheMonthUntilADayIsClicked)
{
    CalendarView& v = open(toSerial(2024, 1, 31, 8, 0));
    v.lstMonths->setCurrentRow(3); // April has 30 days
    click("cmdCommit");
    // Day 31 in April is refused: the window stays open and no change is recorded.
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in Date & Time"));
    EXPECT_TRUE(calendar.isLoaded());
    EXPECT_FALSE(calendar.blnChange);

    // Clicking a day that exists replaces the 31 kept in the Day box.
    clickDay(30);
    EXPECT_EQ(text("txtDay"), QStringLiteral("30"));
    v.txtTime->setText(QStringLiteral("04:30 PM"));
    click("cmdCommit");
    EXPECT_FALSE(calendar.isLoaded());
    EXPECT_TRUE(calendar.blnChange);
    // Worked: 04:30 PM on 30 April commits as 16:30.
    EXPECT_EQ(calendar.calDate, toSerial(2024, 4, 30, 16, 30));
    // The committed text is month/day/two-digit year, with a space at each end.
    EXPECT_EQ(calendar.strCalDate, QStringLiteral(" 04/30/24 04:30 PM "));
}

TEST_F(CalendarTest, AnUnreadableTimeIsRefused)
{
    CalendarView& v = open(toSerial(2024, 1, 31, 8, 0));
    v.txtTime->setText(QStringLiteral("25:00"));
    click("cmdCommit");
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in Date & Time"));
    EXPECT_TRUE(calendar.isLoaded());
}

TEST_F(CalendarTest, AnEmptyCellIsNoDay)
{
    open(toSerial(2024, 3, 15));
    // Cell (0, 0) is the Sunday before Friday the 1st and holds no day. The Day box keeps 15.
    clickCell(0, 0); // March 2024 starts on a Friday
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("This is invalid. Click on a number")});
    EXPECT_EQ(text("txtDay"), QStringLiteral("15"));
}

TEST_F(CalendarTest, CancelAndTheCloseBoxKeepTheCallersText)
{
    // Both ways out, the Cancel button and the window's close box, must leave the caller's values
    // unchanged.
    for (const bool closeBox : {false, true}) {
        calendar.strCalDate = QStringLiteral(" 03/15/24 08:00 AM ");
        CalendarView& v = open(toSerial(2024, 3, 15, 8, 0));
        v.lstMonths->setCurrentRow(5);
        clickDay(20);
        v.txtTime->setText(QStringLiteral("10:00 PM"));
        if (closeBox)
            calendar.view()->close();
        else
            click("cmdClose");
        EXPECT_FALSE(calendar.isLoaded());
        EXPECT_FALSE(calendar.blnChange);
        EXPECT_EQ(calendar.strCalDate, QStringLiteral(" 03/15/24 08:00 AM "));
        EXPECT_EQ(calendar.calDate, toSerial(2024, 3, 15, 8, 0));
    }
}

TEST_F(CalendarTest, DayFirstDisplayCommitsDayFirst)
{
    // With day first, clicking the 4th in March commits 4 March, and the text reads " 04/03/24".
    state.setDayFirst(true);
    open(toSerial(2024, 3, 15, 8, 0));
    clickDay(4);
    click("cmdCommit");
    EXPECT_EQ(calendar.calDate, toSerial(2024, 3, 4, 8, 0));
    EXPECT_EQ(calendar.strCalDate, QStringLiteral(" 04/03/24 08:00 AM "));
}

TEST_F(CalendarTest, TheProgramsDatePickerRunsTheCalendar)
{
    GuiDialogs dialogs;
    // Connects the dialogs' date picking to this registry's calendar, before the dialogs are
    // installed in the state.
    pickDatesWithCalendar(dialogs, registry);
    state.setDialogs(dialogs);
    // The runner stands in for the planner: it picks the 20th and commits.
    std::vector<DateSerial> openedOn;
    // This runner takes the place of waiting for the user: it shows the window, records the date
    // the picker opened on, clicks the 20th and commits.
    registry.setModalRunner([&](WindowController& w) {
        showWithoutWaiting(w);
        openedOn.push_back(calendar.calDate);
        clickDay(20);
        click("cmdCommit");
    });
    state.ScheduleStart = toSerial(2024, 3, 8, 15, 0);
    // With an empty field text, the picker opens on ScheduleStart.
    const PickedDate picked = PickDate(state, QString());
    EXPECT_EQ(openedOn, std::vector<DateSerial>{toSerial(2024, 3, 8, 15, 0)});
    EXPECT_TRUE(picked.changed);
    EXPECT_EQ(picked.text, QStringLiteral(" 03/20/24 03:00 PM "));

    // Every pick opens a fresh window, on the field's own date.
    EXPECT_TRUE(PickDate(state, QStringLiteral("05/02/2024 10:00 AM")).changed);
    EXPECT_EQ(openedOn.back(), toSerial(2024, 5, 2, 10, 0));
    // Only the day changes, from the 2nd to the 20th. The field's 10:00 AM is kept.
    EXPECT_EQ(calendar.calDate, toSerial(2024, 5, 20, 10, 0));

    // A runner that does not wait leaves the picker open with nothing chosen yet.
    registry.setModalRunner(showWithoutWaiting);
    // Nothing is committed while the window stays open, so the pick reports no date.
    EXPECT_FALSE(dialogs.pickDate(toSerial(2024, 6, 1)));
    EXPECT_TRUE(calendar.isLoaded());
    // The dialogs object is local to this test. The fake UI is attached to the state again before
    // it goes out of scope.
    ui.attachTo(state);
}

namespace {

class CalendarOverTheMainWindow : public SmallShopProgram
{
protected:
    ~CalendarOverTheMainWindow() override
    {
        // MainFormClosed is set before the main window is closed.
        state.MainFormClosed = true;
        if (WindowController* main = registry.find(Window::mdifrmMain); main && main->view())
            main->view()->close();
    }
};

} // namespace

TEST_F(CalendarOverTheMainWindow, ShowsSevenWholeDayColumnsAndSixWeeksAtBothSizes)
{
    WindowGrabs grabs;
    for (QSize size : {QSize(1066, 666), QSize(1600, 1000)}) {
        startProgram(size);
        auto& calendar = registry.get<frmCalendar>();
        // March 2024 starts on a Friday, so the 31st falls on a Sunday in a sixth row.
        calendar.calDate = toSerial(2024, 3, 31, 8, 0); // March 2024 spans six weeks
        registry.show(Window::frmCalendar);
        ASSERT_TRUE(calendar.isLoaded());
        QCoreApplication::processEvents();
        GridView& grid = *calendar.ui()->TDBGCal;
        ASSERT_EQ(calendar.xarrCal.rowCount(), 6);
        for (int c = 0; c < 7; ++c)
            EXPECT_GE(grid.columnWidth(c), grid.designedWidth(c)) << c;
        // Both headers fit inside the viewport, so all seven columns and six rows show without
        // scrolling.
        EXPECT_LE(grid.horizontalHeader()->length(), grid.viewport()->width()) << size.width();
        EXPECT_LE(grid.verticalHeader()->length(), grid.viewport()->height()) << size.width();
        grabs.save(calendar.view(), QStringLiteral("frmCalendar_%1").arg(size.width()));
        grabs.save(registry.get<mdifrmMain>().view(),
                   QStringLiteral("frmCalendar_main_%1").arg(size.width()));
        // Unloaded so that the next size opens the calendar anew.
        calendar.unload();
    }
}
