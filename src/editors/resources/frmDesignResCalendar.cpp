#include "editors/resources/frmDesignResCalendar.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "editors/resources/DesignResCalendarView.h"
#include "editors/resources/WeekDrawing.h"
#include "gui/ChartCanvas.h"
#include "gui/GridView.h"
#include "model/CalendarExpansion.h"
#include "model/ShiftRows.h"

#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct ColumnDesign
{
    int column;
    const char* caption;
    double widthTwips;
    bool hidden;
    bool button;
};

constexpr ColumnDesign ListColumns[] = {
    {CalendarListColumn::CalNum, "Cal #", 600, false, false},
    {CalendarListColumn::Description, "Calendar Description", 2200, false, false},
    {CalendarListColumn::Interval, "Cal Interval", 1000, true, false},
};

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

QWidget* frmDesignResCalendar::createView()
{
    auto* v = new DesignResCalendarView;
    ui_ = v;
    connect(v->cmdSortData, &QPushButton::clicked, this, [this] { cmdSortData_Click(); });
    connect(v->cmdSaveCal, &QPushButton::clicked, this, [this] { cmdSaveCal_Click(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(v->TDBGridCalendar, &GridView::cellButtonClicked, this,
            &frmDesignResCalendar::shiftCellButtonClicked);
    connect(v->optAM, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fillTimeList(false);
    });
    connect(v->optPM, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fillTimeList(true);
    });
    connect(v->lstTime, &QListWidget::itemDoubleClicked, this, [this] { lstTime_DblClick(); });
    v->TDBGList->viewport()->installEventFilter(this);
    v->TDBGridCalendar->setToolTip(
        QStringLiteral("Insert, or Down on the last row, adds a shift; Delete removes the selected one"));
    v->TDBGList->setDialogs(&state().dialogs());
    v->TDBGridCalendar->setDialogs(&state().dialogs());
    return v;
}

void frmDesignResCalendar::onLoaded()
{
    placeWindow(view(), 200, 200, 13200, 9000);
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
        ShiftTable.redim(0, ShiftColumn::Count, false);
        refreshShiftGrid();
        clearDrawing();
    }
}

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
        if (count > 0 && ui_->TDBGList->currentRow() < 0)
            ui_->TDBGList->setCurrentRow(0);
    }
}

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
    if (ui_)
        ui_->TDBGridCalendar->commitEdit();
    CleanUpCalendarGrid();
}

void frmDesignResCalendar::cmdSaveCal_Click()
{
    if (!ui_ || !ui_->TDBGridCalendar->commitEdit() || !ui_->TDBGList->commitEdit())
        return;
    if (!CleanUpCalendarGrid())
        return;
    SaveMode = 0;
    const int row = ui_->TDBGList->currentRow();
    if (row < 0 || row >= CalendarListTable.rowCount())
        return;
    const int k = int(CalendarListTable.number(row, CalendarListColumn::CalNum));
    const QString name = CalendarListTable.text(row, CalendarListColumn::Description).trimmed();
    if (!StoreCalendarFromGrid(k, name))
        return;
    // Everything reading the laid-out calendars sees the change at once; the result is
    // not looked at (a start that does not read leaves them as they were).
    ProgramState& s = state();
    if (const auto start = parseDateTime(s.StartTimeText, s.DayFirstDates))
        ExpandCalendarsOverHorizon(s, *start);
}

void frmDesignResCalendar::cmdClose_Click()
{
    unload();
}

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

bool frmDesignResCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (ui_ && watched == ui_->TDBGList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        listRowReleased(ui_->TDBGList->indexAt(me->position().toPoint()).row());
    }
    return WindowController::eventFilter(watched, event);
}
