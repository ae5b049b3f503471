#pragma once
// The date and time picker: a month's day grid, the year, the month, the day and a
// half-hour time list. It opens on calDate; Commit hands back the chosen date-time in
// calDate and strCalDate and sets blnChange; Cancel leaves them as they were. Modal:
// the caller sets the inputs, shows it and reads the results when it has closed.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "gui/WindowController.h"
#include "shell/CalendarView.h"
#include "shell/MonthGrid.h"

#include <QPointer>
#include <optional>

class GuiDialogs;

class frmCalendar : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmCalendar;

    frmCalendar(ProgramState& state, WindowRegistry& registry);
    ~frmCalendar() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // Public members; they keep their values while the window is closed.
    DateSerial calDate = 0.0;       // the date-time to open on; after a Commit, the chosen one
    QString strCalDate;             // handed back on Cancel; after a Commit, calDate in DateTimeFormat
    bool blnChange = false;         // false when the window opens, true after a Commit
    GridTable xarrCal{0, WeekDays}; // the shown month's day grid

    // Opens a fresh picker on `opening` and shows it modally: the chosen date-time after
    // a Commit, nullopt when it was cancelled (or, with a runner that does not wait, is
    // still open).
    std::optional<DateSerial> pick(DateSerial opening);

    // The widgets while the window is loaded, nullptr otherwise.
    CalendarView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void FillMonthDays();
    void FillTimeList();
    void yearScrolled(int value);
    void monthChosen(int row);
    void dayChosen(const QPoint& position);
    void timeChosen(int row);
    void cmdCommit_Click();
    void selectShownDay();
    void setYearScrollRange();

    QPointer<CalendarView> ui_;
    bool loading_ = false; // the window fills its own controls: no rebuilding
    int openingYear_ = 0;  // the year of calDate; the year scroll counts from it
};

// The program's date picker (the dialogs' pickDate): frmCalendar, shown modally.
void pickDatesWithCalendar(GuiDialogs& dialogs, WindowRegistry& registry);
