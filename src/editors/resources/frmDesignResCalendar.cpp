/*
 * Edits the weekly calendars held in ProgramState through a list of calendars (number,
 * description, interval) and a grid of the shifts of the chosen one, with a drawing of the week.
 * Releasing the mouse on a list row loads that calendar into ShiftTable through ShowCalendar. Time
 * cells are filled from a half-hour list, and day cells from a drop-down. Saving first cleans up
 * the grid, then stores it into WeeklyCalendars and lays the calendars out again over the horizon.
 * Save As and naming write through CalendarConnection, which OpenConnection sets. The file buttons
 * write or reload the calendar list file in the program folder, and Restore copies the saved
 * calendars back.
 */
#include "editors/resources/frmDesignResCalendar.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CalendarListFile.h"
#include "data/CalendarTableWriter.h"
#include "data/CsvFileWriter.h"
#include "data/InputDatabase.h"
#include "editors/resources/DesignResCalendarView.h"
#include "editors/resources/WeekDrawing.h"
#include "gui/ChartCanvas.h"
#include "gui/GridView.h"
#include "model/CalendarExpansion.h"
#include "model/ShiftRows.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The design of one grid column: its caption, width in twips, and hidden and button flags. It is
// applied to a bound grid by applyDesign.
struct ColumnDesign
{
    // Index of the GridTable column this design applies to.
    int column;
    const char* caption;
    double widthTwips;
    bool hidden;
    bool button;
};

// The list grid keeps Interval as a hidden column, which GetCalendarList fills with each
// calendar's BreakpointCount.
constexpr ColumnDesign ListColumns[] = {
    {CalendarListColumn::CalNum, "Cal #", 600, false, false},
    {CalendarListColumn::Description, "Calendar Description", 2200, false, false},
    {CalendarListColumn::Interval, "Cal Interval", 1000, true, false},
};

// The planner edits the Day/Time pairs through cell buttons. StartValue and EndValue stay hidden,
// and Spare is a narrow locked gap between start and end.
constexpr ColumnDesign ShiftColumns[] = {
    {ShiftColumn::CalId, "CalID", 700, true, false},
    {ShiftColumn::StartDay, "Day", 900, false, true},
    {ShiftColumn::StartTime, "Time", 1200, false, true},
    {ShiftColumn::Spare, "", 200, false, false},
    {ShiftColumn::EndDay, "Day", 900, false, true},
    {ShiftColumn::EndTime, "Time", 1200, false, true},
    {ShiftColumn::StartValue, "Start Time", 1200, true, false},
    {ShiftColumn::EndValue, "Finish Time", 1200, true, false},
};

// Copies each design in the half-open range [first, last) onto the grid's column. A design whose
// column the grid does not have (column() returns null) is skipped, so the caller still has to
// call applyColumns afterwards.
void applyDesign(GridView& grid, const ColumnDesign* first, const ColumnDesign* last)
{
    for (const ColumnDesign* d = first; d != last; ++d) {
        if (GridColumn* column = grid.column(d->column)) {
            column->caption = QString::fromLatin1(d->caption);
            column->widthTwips = d->widthTwips;
            column->hidden = d->hidden;
            column->button = d->button;
        }
    }
}

// Half-hour steps of the time list.
constexpr int TimeListEntries = 24;

} // namespace

frmDesignResCalendar::frmDesignResCalendar(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

// Builds the view and wires every button and list to its handler. The view is kept in ui_, which
// the other methods check before touching widgets.
QWidget* frmDesignResCalendar::createView()
{
    auto* v = new DesignResCalendarView;
    ui_ = v;
    connect(v->cmdSortData, &QPushButton::clicked, this, [this] { cmdSortData_Click(); });
    connect(v->cmdSaveCal, &QPushButton::clicked, this, [this] { cmdSaveCal_Click(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(v->cmdSaveToFile, &QPushButton::clicked, this, [this] { cmdSaveToFile_Click(); });
    connect(v->cmdReloadFromFile, &QPushButton::clicked, this, [this] { cmdReloadFromFile_Click(); });
    connect(v->cmdRestore, &QPushButton::clicked, this, [this] { cmdRestore_Click(); });
    connect(v->cmdSaveCalAs, &QPushButton::clicked, this, [this] { cmdSaveCalAs_Click(); });
    connect(v->cmdDeleteLastRow, &QPushButton::clicked, this, [this] { cmdDeleteLastRow_Click(); });
    connect(v->TDBGridCalendar, &GridView::cellButtonClicked, this,
            &frmDesignResCalendar::shiftCellButtonClicked);
    // Each radio button refills the time list only when it turns on, so switching AM to PM refills
    // the list once rather than twice.
    connect(v->optAM, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fillTimeList(false);
    });
    connect(v->optPM, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fillTimeList(true);
    });
    connect(v->lstTime, &QListWidget::itemDoubleClicked, this, [this] { lstTime_DblClick(); });
    // The filter goes on the viewport, where an item view's mouse events arrive. eventFilter turns
    // each release there into listRowReleased.
    v->TDBGList->viewport()->installEventFilter(this);
    v->TDBGridCalendar->setToolTip(
        QStringLiteral("Insert, or Down on the last row, adds a shift; Delete removes the selected one"));
    v->TDBGList->setDialogs(&state().dialogs());
    v->TDBGridCalendar->setDialogs(&state().dialogs());
    return v;
}

// Both tables are sized before setGridColumns binds them, and the list is filled before the first
// calendar is shown.
void frmDesignResCalendar::onLoaded()
{
    placeWindow(view(), 200, 200, 13200, 9000);
    // Limit used for calendar names until GetCalNameMaxLength reads one from the database.
    CalNameMaxLength = 50;
    CalendarListTable = GridTable(1, CalendarListColumn::Count);
    ShiftTable = GridTable(1, ShiftColumn::Count);
    fillTimeList(false);
    setGridColumns();
    GetCalendarList();
    // Without any weekly calendar the grids stay empty and the drawing blank.
    if (CalendarListTable.rowCount() > 0)
        ShowCalendar(int(CalendarListTable.number(0, CalendarListColumn::CalNum)));
    else {
        // With no calendars the shift table is emptied to zero rows, not to the single blank row
        // of ClearCalendarGrid.
        ShiftTable.redim(0, ShiftColumn::Count, false);
        refreshShiftGrid();
        clearDrawing();
    }
}

// Binds each grid to its table, then lays out the columns. The list's CalNum is locked so calendar
// numbers cannot be edited.
void frmDesignResCalendar::setGridColumns()
{
    GridView& list = *ui_->TDBGList;
    list.bind(&CalendarListTable);
    applyDesign(list, std::begin(ListColumns), std::end(ListColumns));
    if (GridColumn* c = list.column(CalendarListColumn::CalNum))
        c->locked = true;
    list.applyColumns();

    GridView& shifts = *ui_->TDBGridCalendar;
    shifts.bind(&ShiftTable);
    applyDesign(shifts, std::begin(ShiftColumns), std::end(ShiftColumns));
    QStringList stored;
    for (int day = 1; day <= 7; ++day)
        stored << QString::number(day);
    // Day cells keep the numbers 1 to 7 as stored values, paired by position with weekDayNames()
    // from its second entry on.
    for (int c : {ShiftColumn::StartDay, ShiftColumn::EndDay}) {
        GridColumn* column = shifts.column(c);
        column->valueList = weekDayNames().mid(1);
        column->storedValues = stored;
    }
    shifts.column(ShiftColumn::Spare)->locked = true;
    shifts.applyColumns();
    // New rows and deleted rows: the planner adds a row at the end and deletes with Delete.
    shifts.setDeleteGuard([](int) { return true; });
    shifts.setAllowAddNew(true);
}

// Rebuilds the list from WeeklyCalendars, whose element 0 is not listed: calendar k goes to row k
// - 1. The count is the smaller of WeeklyCalendarCount and the vector size minus one. For example,
// a count of 3 with a size of 5 gives 3 rows, and a size of 3 gives 2. A negative result becomes
// zero rows.
void frmDesignResCalendar::GetCalendarList()
{
    const ProgramState& s = state();
    const int count = std::min(s.WeeklyCalendarCount, int(s.WeeklyCalendars.size()) - 1);
    CalendarListTable.redim(std::max(count, 0),
                            std::max(CalendarListTable.columnCount(), CalendarListColumn::Count));
    for (int k = 1; k <= count; ++k) {
        CalendarListTable.setValue(k - 1, CalendarListColumn::CalNum, k);
        CalendarListTable.setValue(k - 1, CalendarListColumn::Description, s.WeeklyCalendars[k].CalName);
        CalendarListTable.setValue(k - 1, CalendarListColumn::Interval, s.WeeklyCalendars[k].BreakpointCount);
    }
    if (ui_) {
        ui_->TDBGList->refresh();
        // The first row is selected only when nothing is selected yet, so an existing selection
        // survives a refresh.
        if (count > 0 && ui_->TDBGList->currentRow() < 0)
            ui_->TDBGList->setCurrentRow(0);
    }
}

// On failure the drawing is cleared but the grid is not refreshed, and the caller gets false.
bool frmDesignResCalendar::ShowCalendar(int k)
{
    if (!::ShowCalendar(state(), ShiftTable, k)) {
        clearDrawing();
        return false;
    }
    refreshShiftGrid();
    DrawWeekCalendar();
    return true;
}

// The free function reports a rejected row in badRow. The grid is refreshed either way and its
// cursor is moved to that row, but the week is redrawn only when the cleanup succeeded.
bool frmDesignResCalendar::CleanUpCalendarGrid()
{
    int badRow = -1;
    const bool cleaned = ::CleanUpCalendarGrid(state(), ShiftTable, badRow);
    refreshShiftGrid();
    if (badRow >= 0 && ui_)
        ui_->TDBGridCalendar->setCurrentRow(badRow);
    if (cleaned)
        DrawWeekCalendar();
    return cleaned;
}

bool frmDesignResCalendar::StoreCalendarFromGrid(int k, const QString& name)
{
    return ::StoreCalendarFromGrid(state(), ShiftTable, k, name);
}

// The drawing is built at the canvas's current size in twips.
void frmDesignResCalendar::DrawWeekCalendar()
{
    if (!ui_)
        return;
    ChartCanvas& canvas = *ui_->picCalendar;
    canvas.setDrawing(::DrawWeekCalendar(ShiftTable, canvas.widthTwips(), canvas.heightTwips()));
}

void frmDesignResCalendar::clearDrawing()
{
    if (ui_)
        ui_->picCalendar->setDrawing(Drawing(Qt::white));
}

// Leaves a single blank row, keeping at least ShiftColumn::Count columns.
void frmDesignResCalendar::ClearCalendarGrid()
{
    ShiftTable.redim(1, std::max(ShiftTable.columnCount(), ShiftColumn::Count), false);
    refreshShiftGrid();
}

void frmDesignResCalendar::refreshShiftGrid()
{
    if (ui_)
        ui_->TDBGridCalendar->refresh();
}

void frmDesignResCalendar::cmdSortData_Click()
{
    // Committing first includes a cell still being edited in the cleanup.
    if (ui_)
        ui_->TDBGridCalendar->commitEdit();
    CleanUpCalendarGrid();
}

void frmDesignResCalendar::cmdSaveCal_Click()
{
    // A commit that fails in either grid stops the save, leaving the calendar untouched.
    if (!ui_ || !ui_->TDBGridCalendar->commitEdit() || !ui_->TDBGList->commitEdit())
        return;
    if (!CleanUpCalendarGrid())
        return;
    SaveMode = 0;
    const int row = ui_->TDBGList->currentRow();
    if (row < 0 || row >= CalendarListTable.rowCount())
        return;
    // The calendar number comes from the CalNum cell, not from the row index.
    const int k = int(CalendarListTable.number(row, CalendarListColumn::CalNum));
    const QString name = CalendarListTable.text(row, CalendarListColumn::Description).trimmed();
    if (!StoreCalendarFromGrid(k, name))
        return;
    // Everything reading the laid-out calendars sees the change at once; the result is
    // not looked at (a start that does not read leaves them as they were).
    ProgramState& s = state();
    // The expansion runs only when StartTimeText parses as a date and time.
    if (const auto start = parseDateTime(s.StartTimeText, s.DayFirstDates))
        ExpandCalendarsOverHorizon(s, *start);
}

void frmDesignResCalendar::cmdClose_Click()
{
    unload();
}

// A release below the last row gives -1 and is ignored. After a successful load, the description
// cell is reset to the stored CalName, which drops any unsaved edit of that cell.
void frmDesignResCalendar::listRowReleased(int row)
{
    if (row < 0 || row >= CalendarListTable.rowCount())
        return;
    const int k = int(CalendarListTable.number(row, CalendarListColumn::CalNum));
    if (!ShowCalendar(k))
        return;
    CalendarListTable.setValue(row, CalendarListColumn::Description, state().WeeklyCalendars[k].CalName);
    if (ui_)
        ui_->TDBGList->refresh();
}

// Time buttons select their cell and show the half-hour list that lstTime_DblClick writes from.
// Day buttons hide that list and open the cell's editor.
void frmDesignResCalendar::shiftCellButtonClicked(int row, int column)
{
    if (!ui_)
        return;
    GridView& grid = *ui_->TDBGridCalendar;
    const QModelIndex index = grid.model()->index(row, column);
    if (column == ShiftColumn::StartTime || column == ShiftColumn::EndTime) {
        grid.setCurrentIndex(index);
        ui_->showTimeList(true);
    } else if (column == ShiftColumn::StartDay || column == ShiftColumn::EndDay) {
        ui_->showTimeList(false);
        // The day button drops the day list down.
        grid.setCurrentIndex(index);
        grid.edit(index);
    }
}

// Lists 24 half-hour steps: 0:00 to 11:30 for AM, and 12:00 to 23:30 for PM. Each is passed as a
// fraction of a day. For example, PM entry 3 is 720 + 90 = 810 minutes, and 810 / 1440 = 0.5625.
void frmDesignResCalendar::fillTimeList(bool pm)
{
    if (!ui_)
        return;
    QListWidget& list = *ui_->lstTime;
    list.clear();
    for (int i = 0; i < TimeListEntries; ++i) {
        const int minutes = (pm ? 12 * 60 : 0) + 30 * i;
        list.addItem(formatTimeOfDay(double(minutes) / (24.0 * 60.0)));
    }
}

// The picked time is written only when the grid's current cell is a Start or End Time cell. The
// list is hidden and the grid refreshed in every case.
void frmDesignResCalendar::lstTime_DblClick()
{
    if (!ui_)
        return;
    GridView& grid = *ui_->TDBGridCalendar;
    const QModelIndex current = grid.currentIndex();
    const QListWidgetItem* item = ui_->lstTime->currentItem();
    if (item && current.isValid() &&
        (current.column() == ShiftColumn::StartTime || current.column() == ShiftColumn::EndTime)) {
        grid.model()->setData(current, item->text(), Qt::EditRole);
        grid.commitEdit();
    }
    grid.refresh();
    ui_->showTimeList(false);
}

namespace {
// A file of the folder whose name is `name` in any letter case; empty when none.
QString findInFolder(const QString& folder, const QString& name)
{
    // The first entry matching without regard to case is returned, so the file is found whatever
    // its letter case on disk.
    for (const QString& f : QDir(folder).entryList(QDir::Files))
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(f);
    return QString();
}
} // namespace

// Used after WeeklyCalendars has been replaced wholesale. It rebuilds the list, shows the first
// calendar, lays the calendars out again when the start time parses, and selects row 0.
void frmDesignResCalendar::showReplacedCalendars()
{
    GetCalendarList();
    if (CalendarListTable.rowCount() > 0)
        ShowCalendar(int(CalendarListTable.number(0, CalendarListColumn::CalNum)));
    ProgramState& s = state();
    if (const auto start = parseDateTime(s.StartTimeText, s.DayFirstDates))
        ExpandCalendarsOverHorizon(s, *start);
    if (ui_ && CalendarListTable.rowCount() > 0)
        ui_->TDBGList->setCurrentRow(0);
}

void frmDesignResCalendar::cmdSaveToFile_Click()
{
    ProgramState& s = state();
    if (!s.dialogs().askYesNo(QStringLiteral("Are you sure to save all calendars to file?")))
        return;
    // The list is always written to CalendarListFileName in the program folder. A failed write is
    // reported with its reason, and nothing else changes.
    const QString file = QDir(s.programFolder()).filePath(CalendarListFileName);
    QString reason;
    if (!WriteCalendarListFile(s, file, &reason))
        s.dialogs().messageBox(QStringLiteral("Data not saved: ") + fileFailure(file, reason));
}

void frmDesignResCalendar::cmdReloadFromFile_Click()
{
    ProgramState& s = state();
    if (!s.dialogs().askYesNo(QStringLiteral("Are you sure to reload calendars from file?")))
        return;
    const QString path = findInFolder(s.programFolder(), CalendarListFileName);
    if (path.isEmpty()) {
        s.dialogs().messageBox(QStringLiteral("ERROR: Required file does not exist."));
        return;
    }
    QFile file(path);
    // A file that cannot be opened, like an Unreadable result, ends the reload without a message.
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::vector<WeeklyCalendarRecord> staged;
    // ReadCalendarList checks the file against WeeklyCalendarCount. A differing count or invalid
    // content aborts before anything in ProgramState changes.
    switch (ReadCalendarList(file.readAll(), s.WeeklyCalendarCount, staged)) {
    case CalendarListRead::Ok:
        break;
    case CalendarListRead::CountDiffers:
    case CalendarListRead::Invalid:
        s.dialogs().messageBox(QStringLiteral("Error in file. Loading aborted"));
        return;
    case CalendarListRead::Unreadable:
        return;
    }
    StagedCalendars = std::move(staged);
    // Only elements 1 to WeeklyCalendarCount are copied, and no further than the staged vector
    // reaches.
    for (int k = 1; k <= s.WeeklyCalendarCount && k < int(StagedCalendars.size()); ++k)
        s.WeeklyCalendars[std::size_t(k)] = StagedCalendars[std::size_t(k)];
    showReplacedCalendars();
}

void frmDesignResCalendar::cmdRestore_Click()
{
    ProgramState& s = state();
    // Without a copy of every calendar nothing at all happens (the grid keeps its edits).
    if (int(s.SavedWeeklyCalendars.size()) - 1 < s.WeeklyCalendarCount || s.WeeklyCalendarCount < 1)
        return;
    for (int k = 1; k <= s.WeeklyCalendarCount; ++k)
        s.WeeklyCalendars[std::size_t(k)] = s.SavedWeeklyCalendars[std::size_t(k)];
    showReplacedCalendars();
}

// CalendarConnection is replaced only when the new database opens, so a failed open keeps any
// earlier connection.
bool frmDesignResCalendar::openCalendarsDatabase(const QString& path)
{
    auto db = std::make_shared<InputDatabase>();
    if (!db->open(path))
        return false;
    CalendarConnection = std::move(db);
    return true;
}

bool frmDesignResCalendar::OpenConnection()
{
    // The database is located by FindCalendarsDatabase under the program folder.
    const std::optional<QString> path = FindCalendarsDatabase(state().programFolder());
    if (!path) {
        state().dialogs().messageBox(QStringLiteral("File Calendars.db not available for editing calendars"));
        return false;
    }
    return openCalendarsDatabase(*path);
}

bool frmDesignResCalendar::OpenConnection_OLD()
{
    // Opens CalendarsDatabaseName directly in the program folder, without a search.
    if (openCalendarsDatabase(QDir(state().programFolder()).filePath(CalendarsDatabaseName)))
        return true;
    state().dialogs().messageBox(QStringLiteral("File Calendars.db not available for editing calendars"));
    return false;
}

// The limit stays as it was when there is no connection or the database gives no length.
void frmDesignResCalendar::GetCalNameMaxLength()
{
    if (!CalendarConnection)
        return;
    if (const std::optional<int> length = CalendarNameMaxLength(*CalendarConnection))
        CalNameMaxLength = *length;
}

// Writes the shift rows of calendar calNum in one transaction, then updates the list. SaveMode 2
// appends a row numbered rowCount + 1; for example, with 4 rows the new row 4 gets CalNum 5. Other
// modes only rename row calNum - 1. WeeklyCalendars is not changed here.
bool frmDesignResCalendar::SaveCal(int calNum, const QString& name)
{
    ProgramState& s = state();
    if (!WriteInTransaction(CalendarConnection.get(), [&](InputDatabase& db) {
            return WriteCalendarRows(db, calNum, name, ShiftTable);
        })) {
        s.dialogs().messageBox(withDatabaseReason(QStringLiteral("Error: Calendar not saved to file"),
                                                  CalendarConnection.get()));
        return false;
    }
    if (SaveMode == 2) {
        const int row = CalendarListTable.rowCount();
        CalendarListTable.appendRows();
        CalendarListTable.setValue(row, CalendarListColumn::CalNum, row + 1);
        CalendarListTable.setValue(row, CalendarListColumn::Description, name);
    } else if (CalendarListTable.inBounds(calNum - 1, CalendarListColumn::Description))
        CalendarListTable.setValue(calNum - 1, CalendarListColumn::Description, name);
    if (ui_)
        ui_->TDBGList->refresh();
    return true;
}

// Removes the rows of calendar calNum in one transaction and reports a failure with the database's
// reason.
bool frmDesignResCalendar::DeleteLastCalendar(int calNum)
{
    if (!WriteInTransaction(CalendarConnection.get(),
                            [calNum](InputDatabase& db) { return DeleteCalendarRows(db, calNum); })) {
        state().dialogs().messageBox(withDatabaseReason(
            QStringLiteral("Error: Calendar not deleted from file"), CalendarConnection.get()));
        return false;
    }
    return true;
}

// A linear scan of the CalNum column of the list.
bool frmDesignResCalendar::DoesExistCalNumber(int calNum) const
{
    for (int r = 0; r < CalendarListTable.rowCount(); ++r)
        if (CalendarListTable.number(r, CalendarListColumn::CalNum) == calNum)
            return true;
    return false;
}

// Overwrites calendar b, read as the leading number of txtCalNumber rounded by roundHalfEven,
// which must lie from 1 to the list size. SaveMode is 0 when b is the selected calendar and 1
// otherwise. Either way SaveCal renames row b - 1.
void frmDesignResCalendar::cmdSaveCalAs_Click()
{
    if (!ui_ || !ui_->TDBGridCalendar->commitEdit() || !CleanUpCalendarGrid())
        return;
    Dialogs& dialogs = state().dialogs();
    SaveMode = 1;
    const int n = CalendarListTable.rowCount();
    const int b = int(roundHalfEven(leadingNumber(ui_->txtCalNumber->text())));
    if (b <= 0 || b > n) {
        dialogs.messageBox(QStringLiteral("Enter any integer from 1 to ") + QString::number(n));
        return;
    }
    const int current = ui_->TDBGList->currentRow();
    if (CalendarListTable.inBounds(current, CalendarListColumn::CalNum) &&
        CalendarListTable.number(current, CalendarListColumn::CalNum) == b)
        SaveMode = 0;
    const QString max = QString::number(CalNameMaxLength);
    QString name = dialogs
                       .inputBox(QStringLiteral("Enter calendar name \r\nDo not exceed ") + max +
                                     QStringLiteral(" characters"),
                                 QStringLiteral("Calendar Name"),
                                 CalendarListTable.text(b - 1, CalendarListColumn::Description))
                       .value_or(QString())
                       .trimmed();
    if (name.size() > CalNameMaxLength) {
        dialogs.messageBox(QStringLiteral("Error:  Name exceeded size ") + max,
                           QStringLiteral("Error in Calendar Name"));
        return;
    }
    if (name.isEmpty())
        name = QStringLiteral("Calendar ") + QString::number(b);
    if (SaveCal(b, name))
        ui_->TDBGList->setCurrentRow(b - 1);
}

// Saves the grid as a new calendar numbered one past the list. For example, with 3 calendars it
// proposes and defaults to "Calendar 4", and SaveMode 2 makes SaveCal append its row.
void frmDesignResCalendar::NameAndSaveCalendar()
{
    if (!ui_ || !ui_->TDBGridCalendar->commitEdit() || !CleanUpCalendarGrid())
        return;
    Dialogs& dialogs = state().dialogs();
    SaveMode = 2;
    const int n = CalendarListTable.rowCount() + 1;
    const QString fallback = QStringLiteral("Calendar ") + QString::number(n);
    QString name = dialogs
                       .inputBox(QStringLiteral("Enter name for calendar: ") + QString::number(n),
                                 QStringLiteral("Calendar Name"), fallback)
                       .value_or(QString())
                       .trimmed();
    if (name.size() > CalNameMaxLength) {
        dialogs.messageBox(QStringLiteral("Error:  Name exceeded the size ") +
                           QString::number(CalNameMaxLength));
        return;
    }
    if (name.isEmpty())
        name = fallback;
    if (SaveCal(n, name))
        ui_->TDBGList->setCurrentRow(CalendarListTable.rowCount() - 1);
}

// The last calendar is removed from the database first. Its list row is deleted only when that
// succeeds, and a single remaining calendar is never deleted.
void frmDesignResCalendar::cmdDeleteLastRow_Click()
{
    Dialogs& dialogs = state().dialogs();
    const int rows = CalendarListTable.rowCount();
    if (rows <= 1) {
        dialogs.messageBox(QStringLiteral("Keep at least one calendar in the list"));
        return;
    }
    if (!dialogs.askYesNo(QStringLiteral("Are you sure to delete the last calendar?"),
                          QStringLiteral("Delete Calendar #") + QString::number(rows)))
        return;
    if (!DeleteLastCalendar(int(CalendarListTable.number(rows - 1, CalendarListColumn::CalNum))))
        return;
    CalendarListTable.deleteRows(rows - 1);
    if (ui_)
        ui_->TDBGList->refresh();
}

// Every event is still passed to the base class, so the release also reaches the list grid itself.
bool frmDesignResCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (ui_ && watched == ui_->TDBGList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        listRowReleased(ui_->TDBGList->indexAt(me->position().toPoint()).row());
    }
    return WindowController::eventFilter(watched, event);
}
