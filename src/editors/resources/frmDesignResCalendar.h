#pragma once
// The weekly calendar designer: the list of weekly calendars, the shifts of the chosen
// one as rows (start day and time, end day and time) and a drawing of its week. The
// rows are the planner's working copy; "Save &Cal" cleans them, stores them as the
// calendar's breakpoints and lays all calendars out over the horizon again. A calendar
// stored here stands until the calendars are next loaded from the input database.
#include "common/GridTable.h"
#include "common/records/CalendarRecords.h"
#include "gui/WindowController.h"

#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

class DesignResCalendarView;
class InputDatabase;

class frmDesignResCalendar : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmDesignResCalendar;

    frmDesignResCalendar(ProgramState& state, WindowRegistry& registry);

    // How the database half files a calendar: 0 over the listed one, 1 under a typed
    // number, 2 as a new calendar.
    std::uint8_t SaveMode = 0;
    // Longest calendar name the database half accepts.
    int CalNameMaxLength = 50;

    // The list (CalendarListColumn) and the shifts of the shown calendar (ShiftColumn).
    GridTable CalendarListTable;
    GridTable ShiftTable;
    // The calendars read from a calendar file before they replace WeeklyCalendars.
    std::vector<WeeklyCalendarRecord> StagedCalendars;
    // The calendars database of the database half (its own connection), once opened.
    std::shared_ptr<InputDatabase> CalendarConnection;

    // Lists the weekly calendars.
    void GetCalendarList();
    // Shows calendar k's shifts and draws its week; false (drawing cleared) when there
    // is no calendar k.
    bool ShowCalendar(int k);
    // Checks, sorts and merges the shift rows and redraws the week; a bad row becomes
    // the current row after its message.
    bool CleanUpCalendarGrid();
    // Stores the shift rows as calendar k named `name`.
    bool StoreCalendarFromGrid(int k, const QString& name);
    // Draws ShiftTable into the week drawing.
    void DrawWeekCalendar();
    // Empties the shift rows to one blank row.
    void ClearCalendarGrid();

    // All calendars to and from calendarlist.csv in the program's folder, and back from
    // SavedWeeklyCalendars.
    void cmdSaveToFile_Click();
    void cmdReloadFromFile_Click();
    void cmdRestore_Click();

    // The database half: calendars written as rows of the Calendar table of the
    // calendars database. No control of the window reaches it.
    bool OpenConnection();
    bool OpenConnection_OLD();
    void GetCalNameMaxLength();
    bool SaveCal(int calNum, const QString& name);
    bool DeleteLastCalendar(int calNum);
    bool DoesExistCalNumber(int calNum) const;
    void NameAndSaveCalendar();
    void cmdSaveCalAs_Click();
    void cmdDeleteLastRow_Click();

    // The commands and events, as the controls run them.
    void cmdSortData_Click();
    void cmdSaveCal_Click();
    void cmdClose_Click();
    // A mouse button released over the list at `row` (-1: over no row).
    void listRowReleased(int row);
    void shiftCellButtonClicked(int row, int column);
    // Fills the time list from 00:00 (AM) or 12:00 (PM).
    void fillTimeList(bool pm);
    void lstTime_DblClick();

protected:
    QWidget* createView() override;
    void onLoaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setGridColumns();
    // Lists the calendars again, shows the first and lays them out over the horizon.
    void showReplacedCalendars();
    bool openCalendarsDatabase(const QString& path);
    void refreshShiftGrid();
    void clearDrawing();

    QPointer<DesignResCalendarView> ui_;
};
