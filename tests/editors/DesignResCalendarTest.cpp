// The weekly calendar designer over the demo shop, driven by its control names: opened
// from the menu on calendar 1 and its drawing, rows edited through the day lists and
// the time list, Validate, Save Cal into the weekly and the laid-out calendars, the
// list click that restores a description, and the window without any calendar.
#include "EditorFixture.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputConnection.h"
#include "editors/resources/frmDesignResCalendar.h"
#include "gui/ChartCanvas.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "shell/RoutedFakeUi.h"
#include "shell/mdifrmMain.h"
#include "support/TempDatabase.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture that starts the demo shop program and opens the calendar designer; helpers reach its
// controls by object name through Window::frmDesignResCalendar.
class DesignResCalendar : public DemoShopProgram
{
protected:
    // Starts the program and opens the designer from the menu.
    void start(QSize size = QSize(1280, 900))
    {
        startProgram(size);
        // The designer opens from the main window's menu action, as a user would open it.
        control<QAction>(Window::mdifrmMain, "mnuCalendars")->trigger();
        ASSERT_TRUE(registry.isLoaded(Window::frmDesignResCalendar));
    }
    template <typename T> T* designer(const char* name) const
    {
        return control<T>(Window::frmDesignResCalendar, name);
    }
    frmDesignResCalendar& window() { return registry.get<frmDesignResCalendar>(); }
    GridView* shifts() const { return designer<GridView>("TDBGridCalendar"); }
    GridView* list() const { return designer<GridView>("TDBGList"); }
    // The shift rows as the grid shows them: "MON 07:00-MON 15:30, ...".
    QString shownRows() const
    {
        // Built from the text the grid shows, so days read as MON to SUN and not as the stored day
        // numbers.
        QStringList rows;
        for (int r = 0; r < shifts()->gridModel().rowCount(); ++r)
            rows << shown(shifts(), r, ShiftColumn::StartDay) + u' ' +
                        shown(shifts(), r, ShiftColumn::StartTime) + u'-' +
                        shown(shifts(), r, ShiftColumn::EndDay) + u' ' +
                        shown(shifts(), r, ShiftColumn::EndTime);
        return rows.join(QStringLiteral(", "));
    }
    bool edit(int row, int column, const QString& text)
    {
        // Edits a shift cell through DemoShopProgram::edit and returns whether the grid took the
        // text.
        return DemoShopProgram::edit(shifts(), row, column, text);
    }
    // A real mouse click through QTest, so the button's click handling runs as for a user.
    void click(const char* name) { QTest::mouseClick(designer<QPushButton>(name), Qt::LeftButton); }
    // The green bars of the week drawing.
    int shiftBars() const
    {
        // Counts FilledBox items of exactly pure green in the week drawing; other items and
        // colours are ignored.
        int bars = 0;
        for (const DrawItem& item : designer<ChartCanvas>("picCalendar")->drawing().items)
            if (const auto* box = std::get_if<FilledBox>(&item); box && box->colour == QColor(0, 255, 0))
                ++bars;
        return bars;
    }
    void releaseOverListRow(int row)
    {
        // Clicks the centre of the row's description cell in the calendar list's viewport.
        const QRect cell = list()->visualRect(list()->model()->index(row, CalendarListColumn::Description));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(DesignResCalendar, OpensFromTheMenuOnCalendarOneAndItsWeek)
{
    start();
    EXPECT_EQ(window().view()->windowTitle(), QStringLiteral("Resource Calendars"));
    // The list has one row per weekly calendar; row 1 is calendar 2, so rows follow calendar
    // numbers from 1.
    ASSERT_EQ(list()->gridModel().rowCount(), state.WeeklyCalendarCount);
    EXPECT_EQ(shown(list(), 1, CalendarListColumn::CalNum), QStringLiteral("2"));
    EXPECT_EQ(list()->gridModel().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Calendar Description"));
    EXPECT_TRUE(list()->isColumnHidden(CalendarListColumn::Interval));
    // The calendar ID and the start and end values are kept with each shift row but not shown.
    for (int c : {ShiftColumn::CalId, ShiftColumn::StartValue, ShiftColumn::EndValue})
        EXPECT_TRUE(shifts()->isColumnHidden(c)) << c;
    EXPECT_EQ(shownRows(), QStringLiteral("MON 07:00-MON 15:30, TUE 07:00-TUE 15:30, WED 07:00-WED 15:30, "
                                          "THU 07:00-THU 15:30, FRI 07:00-FRI 15:30"));
    // The five weekday shifts each draw one green bar.
    EXPECT_EQ(shiftBars(), 5);
    for (const char* name : {"cmdSortData", "cmdSaveCal", "cmdClose", "cmdReloadFromFile", "cmdSaveToFile",
                             "cmdRestore", "picCalendar", "TDBGList", "TDBGridCalendar"})
        EXPECT_TRUE(designer<QWidget>(name)->isVisible()) << name;
    // The time picker frame and its list stay hidden until a time cell's button is pressed.
    for (const char* name : {"Frame1", "lstTime", "cmdSaveCalAs", "cmdDeleteLastRow", "txtCalNumber"})
        EXPECT_FALSE(designer<QWidget>(name)->isVisible()) << name;
}

TEST_F(DesignResCalendar, DayListsStoreTheDayNumber)
{
    start();
    EXPECT_TRUE(edit(0, ShiftColumn::EndDay, QStringLiteral("TUE")));
    // Choosing TUE stores 2 and typing 4 shows THU, so days are numbered from MON as 1.
    EXPECT_EQ(window().ShiftTable.number(0, ShiftColumn::EndDay), 2);
    EXPECT_TRUE(edit(1, ShiftColumn::StartDay, QStringLiteral("4")));
    EXPECT_EQ(shown(shifts(), 1, ShiftColumn::StartDay), QStringLiteral("THU"));
}

TEST_F(DesignResCalendar, ValidateMergesAndNamesABadRow)
{
    start();
    ASSERT_TRUE(edit(0, ShiftColumn::EndDay, QStringLiteral("TUE")));
    // Row 0 now ends at TUE 07:00, where row 1 starts, so Validate joins them into one shift MON
    // 07:00 to TUE 15:30 and four rows remain.
    ASSERT_TRUE(edit(0, ShiftColumn::EndTime, QStringLiteral("07:00")));
    click("cmdSortData");
    EXPECT_EQ(shownRows(), QStringLiteral("MON 07:00-TUE 15:30, WED 07:00-WED 15:30, "
                                          "THU 07:00-THU 15:30, FRI 07:00-FRI 15:30"));
    EXPECT_EQ(shiftBars(), 5) << "MON to TUE is drawn on both rows";
    EXPECT_TRUE(ui.messages.empty());

    // After the merge row 2 is THU; a start of 23:00 after its 15:30 end is refused.
    ASSERT_TRUE(edit(2, ShiftColumn::StartTime, QStringLiteral("23:00")));
    click("cmdSortData");
    // The message counts rows from 1, and the grid moves to the offending row, index 2.
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Start time exceeded end time in row 3")});
    EXPECT_EQ(shifts()->currentRow(), 2);
}

TEST_F(DesignResCalendar, SaveCalStoresTheCalendarAndLaysItOutAgain)
{
    start();
    // The laid-out breakpoints are copied before saving so the check below sees that Save Cal laid
    // the calendar out again.
    const auto laidOutBefore = state.ExpandedCalendars[1].Breakpoints;
    ASSERT_TRUE(list()->gridModel().setData(list()->gridModel().index(0, CalendarListColumn::Description),
                                            QStringLiteral("  Early shift  "), Qt::EditRole));
    ASSERT_TRUE(edit(0, ShiftColumn::StartTime, QStringLiteral("06:00")));
    click("cmdSaveCal");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    const WeeklyCalendarRecord& cal = state.WeeklyCalendars[1];
    EXPECT_EQ(cal.CalName, QStringLiteral("Early shift"));
    ASSERT_GE(cal.BreakpointCount, 2);
    // Breakpoint times are seconds from the start of the week, with the first at index 1: Monday
    // 06:00 is 6 * 3600 = 21600, and the last, at index BreakpointCount, is 604800, seven days of
    // 86400 seconds.
    EXPECT_EQ(cal.Breakpoints[1].EndTime, 6 * 3600);
    EXPECT_EQ(cal.Breakpoints[cal.BreakpointCount].EndTime, 604800);
    EXPECT_EQ(window().SaveMode, 0);
    EXPECT_NE(state.ExpandedCalendars[1].Breakpoints, laidOutBefore) << "laid out again";
    // The laid-out week starts at Monday 06:00, the schedule start.
    EXPECT_EQ(state.ExpandedCalendars[1].list()[1].EndTime, 9 * 3600 + 30 * 60);

    // A description edited and then a click on its row: the stored name comes back.
    ASSERT_TRUE(list()->gridModel().setData(list()->gridModel().index(0, CalendarListColumn::Description),
                                            QStringLiteral("Scratch"), Qt::EditRole));
    // The click brings back the stored "Early shift" in place of the unsaved edit.
    releaseOverListRow(0);
    EXPECT_EQ(shown(list(), 0, CalendarListColumn::Description), QStringLiteral("Early shift"));
}

TEST_F(DesignResCalendar, AClickOnAListRowShowsThatCalendar)
{
    start();
    // Clicking list row 1 loads calendar 2 into the shift grid, whose first shift runs MON 06:00
    // to 22:00.
    releaseOverListRow(1);
    EXPECT_EQ(window().ShiftTable.number(0, ShiftColumn::CalId), 2);
    EXPECT_TRUE(shownRows().startsWith(QStringLiteral("MON 06:00-MON 22:00")));
    // Below the last row: nothing changes.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(5, list()->viewport()->height() - 2));
    EXPECT_EQ(window().ShiftTable.number(0, ShiftColumn::CalId), 2);
}

TEST_F(DesignResCalendar, ATimePickedFromTheListGoesIntoTheTimeCell)
{
    start();
    auto* frame = designer<QGroupBox>("Frame1");
    auto* times = designer<QListWidget>("lstTime");
    // The list holds the 24 half-hour times of one half day, AM first: 12:00 AM to 11:30 AM.
    ASSERT_EQ(times->count(), 24);
    EXPECT_EQ(times->item(0)->text(), QStringLiteral("12:00 AM"));
    EXPECT_EQ(times->item(23)->text(), QStringLiteral("11:30 AM"));

    // Pressing the button in the start time cell shows the picker frame and its list.
    QTest::mouseClick(shifts()->viewport(), Qt::LeftButton, {},
                      shifts()->cellButtonRect(0, ShiftColumn::StartTime).center());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(times->isVisible());
    // Switching to PM refills the list with the afternoon half: 24 items from 12:00 PM.
    designer<QRadioButton>("optPM")->setChecked(true);
    ASSERT_EQ(times->count(), 24);
    EXPECT_EQ(times->item(0)->text(), QStringLiteral("12:00 PM"));
    times->setCurrentRow(11); // 05:30 PM
    // Row 11 is 12:00 PM plus 11 half hours, 05:30 PM; the double click writes it into the current
    // cell and hides the picker.
    window().lstTime_DblClick();
    EXPECT_EQ(window().ShiftTable.text(0, ShiftColumn::StartTime), QStringLiteral("05:30 PM"));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(times->isVisible());
    // MON 17:30 to 15:30 is refused; read as 17:30, not 05:30.
    click("cmdSortData");
    // The 05:30 PM start is read as 17:30, later than row 1's 15:30 end.
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Start time exceeded end time in row 1")});

    // A day column's button hides the list; a pick there only hides it.
    QTest::mouseClick(shifts()->viewport(), Qt::LeftButton, {},
                      shifts()->cellButtonRect(1, ShiftColumn::EndTime).center());
    EXPECT_TRUE(times->isVisible());
    // The current cell moves to a day column before the pick, so the pick changes neither the day
    // nor the time of row 1.
    shifts()->setCurrentIndex(shifts()->model()->index(1, ShiftColumn::EndDay));
    times->setCurrentRow(0);
    window().lstTime_DblClick();
    EXPECT_FALSE(times->isVisible());
    EXPECT_EQ(window().ShiftTable.number(1, ShiftColumn::EndDay), 2);
    EXPECT_EQ(window().ShiftTable.text(1, ShiftColumn::EndTime), QStringLiteral("15:30"));
}

TEST_F(DesignResCalendar, NewRowsAndDeletedRows)
{
    start();
    shifts()->setFocus();
    shifts()->setCurrentIndex(shifts()->model()->index(4, ShiftColumn::StartDay));
    // Pressing Down on the last row appends a sixth row and moves to it.
    QTest::keyClick(shifts(), Qt::Key_Down);
    ASSERT_EQ(window().ShiftTable.rowCount(), 6);
    EXPECT_EQ(shifts()->currentRow(), 5);
    for (auto [c, text] :
         {std::pair{ShiftColumn::StartDay, "SAT"}, std::pair{ShiftColumn::StartTime, "08:00"},
          std::pair{ShiftColumn::EndDay, "SAT"}, std::pair{ShiftColumn::EndTime, "12:00"}})
        ASSERT_TRUE(edit(5, c, QString::fromLatin1(text)));
    shifts()->setCurrentIndex(shifts()->model()->index(0, ShiftColumn::StartDay));
    // Delete removes the current row, the MON shift, before saving.
    QTest::keyClick(shifts(), Qt::Key_Delete);
    click("cmdSaveCal");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(shownRows(), QStringLiteral("TUE 07:00-TUE 15:30, WED 07:00-WED 15:30, THU 07:00-THU 15:30, "
                                          "FRI 07:00-FRI 15:30, SAT 08:00-SAT 12:00"));
    // The first breakpoint is now Tuesday 07:00: 86400 + 7 * 3600 = 111600 seconds.
    EXPECT_EQ(state.WeeklyCalendars[1].Breakpoints[1].EndTime, 86400 + 7 * 3600);
}

TEST_F(DesignResCalendar, WithoutAnyWeeklyCalendarTheGridsStayEmpty)
{
    start();
    registry.unload(Window::frmDesignResCalendar);
    // With the count set to 0 and the window shown afresh, both grids and the drawing stay empty,
    // and Save Cal raises no message.
    state.WeeklyCalendarCount = 0;
    registry.show(Window::frmDesignResCalendar);
    EXPECT_EQ(list()->gridModel().rowCount(), 0);
    EXPECT_EQ(shifts()->gridModel().rowCount(), 0);
    EXPECT_TRUE(designer<ChartCanvas>("picCalendar")->drawing().items.empty());
    click("cmdSaveCal");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DesignResCalendar, FitsTheMainWindowSmallAndLarge)
{
    WindowGrabs grabs;
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        // The program is started for each size; the designer is unloaded at the end of each round.
        start(size);
        QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
        QWidget* frame = window().outerWidget();
        // The designer's outer frame must lie wholly inside the MDI area's viewport.
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame->geometry()))
            << frame->geometry().width() << "x" << frame->geometry().height();
        // Every visible column of both grids shows whole.
        for (GridView* grid : {list(), shifts()}) {
            // The row header width plus every visible column's width must fit within the viewport
            // plus the header, so no visible column is cut.
            int used = grid->verticalHeader()->width();
            for (int c = 0; c < grid->gridModel().columnCount(); ++c)
                used += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
            EXPECT_LE(used, grid->viewport()->width() + grid->verticalHeader()->width())
                << grid->objectName().toStdString();
        }
        for (const char* name : {"cmdReloadFromFile", "cmdSaveToFile", "cmdSaveCal"}) {
            auto* b = designer<QPushButton>(name);
            EXPECT_GE(b->width(), b->sizeHint().width()) << name;
        }
        // The time picker is opened first so the layout checked next includes its frame.
        QTest::mouseClick(shifts()->viewport(), Qt::LeftButton, {},
                          shifts()->cellButtonRect(0, ShiftColumn::StartTime).center());
        QCoreApplication::processEvents();
        auto* form = qobject_cast<QAbstractScrollArea*>(window().view());
        ASSERT_NE(form, nullptr);
        // The parent of picCalendar carries the minimum size the form scrolls over.
        QWidget* canvas = window().view()->findChild<QWidget*>(QStringLiteral("picCalendar"))->parentWidget();
        // Controls that do not fit scroll.
        EXPECT_EQ(form->horizontalScrollBar()->isVisible(),
                  canvas->minimumWidth() > form->viewport()->width());
        EXPECT_EQ(form->verticalScrollBar()->isVisible(),
                  canvas->minimumHeight() > form->viewport()->height());
        // Images of the main window and the designer are saved at each width.
        grabs.save(registry.get<mdifrmMain>().view(),
                   QStringLiteral("frmDesignResCalendar_main_%1").arg(size.width()));
        grabs.save(window().view(), QStringLiteral("frmDesignResCalendar_%1").arg(size.width()));
        registry.unload(Window::frmDesignResCalendar);
    }
}

} // namespace
