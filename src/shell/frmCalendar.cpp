/*
 * Runs the modal date and time picker. Each pick() unloads any earlier window, stores the opening
 * date-time in calDate and shows the window. onLoaded fills the controls from calDate with
 * loading_ set, so that their change signals do not rebuild the day grid, and then builds the grid
 * once. After that, the year scroll, the Year box and the month list each refill xarrCal through
 * FillMonthDays, and the half-day buttons rebuild the time list. A release over the grid copies
 * the clicked day into the Day box. Commit parses the boxes into calDate and closes the window,
 * and pick() then reads blnChange to choose its result.
 */
#include "shell/frmCalendar.h"

#include "common/ProgramState.h"
#include "gui/GridView.h"
#include "gui/GuiDialogs.h"
#include "gui/WindowRegistry.h"
#include "shell/CalendarView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The year scroll bar: its value when the window opens, and its designed ends.
constexpr int ScrollOpening = 8000;
constexpr int ScrollTop = 1;
constexpr int ScrollBottom = 10000;
// The width given to each of the WeekDays columns of the day grid.
constexpr double DayColumnTwips = 480;

// Reports where a mouse button was released over a widget.
class MouseReleaseFilter : public QObject
{
public:
    MouseReleaseFilter(QObject* parent, std::function<void(const QPoint&)> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only button releases reach the handler. Any other event passes through untouched.
        if (event->type() == QEvent::MouseButtonRelease)
            handler_(static_cast<QMouseEvent*>(event)->position().toPoint());
        // This returns the base filter's answer, so the grid still receives the release after the
        // handler has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QPoint&)> handler_;
};

} // namespace

frmCalendar::frmCalendar(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmCalendar::~frmCalendar() = default;

std::optional<DateSerial> frmCalendar::pick(DateSerial opening)
{
    // The unload makes show() create a new view and run onLoaded again, so blnChange is reset and
    // the controls are filled from the new calDate.
    unload(); // every pick opens a fresh window
    calDate = opening;
    show();
    // Because the window is modal, this line runs after it has closed. Only cmdCommit_Click sets
    // blnChange.
    if (!blnChange)
        return std::nullopt;
    return calDate;
}

QWidget* frmCalendar::createView()
{
    auto* v = new CalendarView;
    ui_ = v;
    GridView& grid = *v->TDBGCal;
    grid.bind(&xarrCal);
    // weekdayNames() is read from index 1, so column 0 takes the first weekday name. A column the
    // grid does not have is skipped.
    for (int c = 0; c < WeekDays; ++c)
        if (GridColumn* col = grid.column(c)) {
            col->caption = weekdayNames().at(c + 1);
            col->widthTwips = DayColumnTwips;
            col->locked = true;
        }
    grid.applyColumns();
    v->fitDayGrid();

    connect(v->VScroll1, &QScrollBar::valueChanged, this, &frmCalendar::yearScrolled);
    // While onLoaded is filling the boxes, typing signals are ignored. It then calls FillMonthDays
    // once, after all of them are set.
    connect(v->txtYear, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            FillMonthDays();
    });
    connect(v->lstMonths, &QListWidget::currentRowChanged, this, &frmCalendar::monthChosen);
    connect(v->lstTime, &QListWidget::currentRowChanged, this, &frmCalendar::timeChosen);
    for (QRadioButton* half : {v->optAM, v->optPM})
        connect(half, &QRadioButton::toggled, this, [this](bool on) {
            // Each toggle fires twice, once for the button turned off and once for the one turned
            // on. Only the button turned on rebuilds the list.
            if (on)
                FillTimeList();
        });
    grid.viewport()->installEventFilter(
        new MouseReleaseFilter(grid.viewport(), [this](const QPoint& p) { dayChosen(p); }));
    connect(v->cmdCommit, &QPushButton::clicked, this, &frmCalendar::cmdCommit_Click);
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    return v;
}

void frmCalendar::onLoaded()
{
    CalendarView& v = *ui_;
    blnChange = false;
    // The signal blocker keeps the toggled handlers from building the list. FillTimeList then
    // builds it once, for whichever half was checked.
    const QDateTime opening = fromSerial(calDate);
    {
        // The half day of the opening time, and its time list.
        QSignalBlocker am(v.optAM), pm(v.optPM);
        (opening.time().hour() >= 12 ? v.optPM : v.optAM)->setChecked(true);
    }
    FillTimeList();

    loading_ = true;
    openingYear_ = opening.date().year();
    const int month = opening.date().month();
    // The range must be set before the value. setRange always keeps ScrollOpening inside it,
    // because latest is at least openingYear_ and earliest is at most openingYear_. The setValue
    // call fires yearScrolled, and at 8000 that writes openingYear_ into the Year box.
    setYearScrollRange();
    v.VScroll1->setValue(ScrollOpening);
    v.txtYear->setText(QString::number(openingYear_));
    v.txtMonth->setText(QString::number(month));
    v.txtDay->setText(QString::number(opening.date().day()));
    v.txtTime->setText(u' ' + formatTimeOfDay(calDate));
    v.lstMonths->setCurrentRow(month - 1);
    v.gridCaption->setText(monthName(month, false));
    loading_ = false;

    FillMonthDays();
}

void frmCalendar::setYearScrollRange()
{
    // Each step towards the top adds a year. The scroll stops at the years whose dates
    // the display formats read back unchanged (or at the opening year beyond them).
    const int latest = std::max(TwoDigitYearLast, openingYear_);
    const int earliest = std::min(TwoDigitYearFirst, openingYear_);
    QScrollBar& scroll = *ui_->VScroll1;
    // For example, if latest is openingYear_ + 5, the top end is 7995, which yearScrolled shows as
    // openingYear_ + 5. The ends are also clamped to ScrollTop and ScrollBottom.
    scroll.setRange(std::max(ScrollTop, ScrollOpening - (latest - openingYear_)),
                    std::min(ScrollBottom, ScrollOpening + (openingYear_ - earliest)));
    scroll.setSingleStep(1);
    scroll.setPageStep(10);
}

void frmCalendar::FillMonthDays()
{
    CalendarView& v = *ui_;
    const bool dayFirst = state().DayFirstDates;
    auto grid = MonthDayGrid(v.txtYear->text().toInt(), v.txtMonth->text().toInt(), dayFirst);
    // When MonthDayGrid returns nothing for the typed year and month, the shown grid stays as it
    // was.
    if (!grid)
        return;
    xarrCal = std::move(*grid);
    v.TDBGCal->refresh();
    v.TDBGCal->scrollToTop();
    selectShownDay();
}

void frmCalendar::FillTimeList()
{
    CalendarView& v = *ui_;
    // Index h counts half hours from midnight. PM starts at h = 24, that is 24 × 1800 = 43200
    // seconds, which is half of SecondsPerDay and gives noon. Each half lists 24 entries.
    const int firstHalfHour = v.optPM->isChecked() ? 24 : 0;
    QSignalBlocker block(v.lstTime);
    v.lstTime->clear();
    for (int h = firstHalfHour; h < firstHalfHour + 24; ++h)
        v.lstTime->addItem(formatTimeOfDay(h * 1800.0 / double(SecondsPerDay)));
}

void frmCalendar::selectShownDay()
{
    // The Day box keeps its number whatever month is shown, so the highlighted cell is
    // that day of the shown month, or none when the month is shorter.
    GridView& grid = *ui_->TDBGCal;
    const int day = ui_->txtDay->text().toInt();
    for (int r = 0; r < xarrCal.rowCount(); ++r)
        for (int c = 0; c < xarrCal.columnCount(); ++c)
            if (!xarrCal.value(r, c).isNull() && xarrCal.value(r, c).toInt() == day) {
                grid.setCurrentIndex(grid.gridModel().index(r, c));
                return;
            }
    // No cell holds the Day box's number, so no cell is left highlighted.
    grid.selectionModel()->clear();
}

void frmCalendar::yearScrolled(int value)
{
    // Lower scroll values give later years. For example, a value of 7998 shows openingYear_ + 2.
    ui_->txtYear->setText(QString::number(openingYear_ + ScrollOpening - value));
}

void frmCalendar::monthChosen(int row)
{
    if (loading_ || row < 0 || row >= 12)
        return;
    CalendarView& v = *ui_;
    v.txtMonth->setText(QString::number(row + 1));
    v.gridCaption->setText(monthName(row + 1, false));
    FillMonthDays();
}

void frmCalendar::dayChosen(const QPoint& position)
{
    const GridView& grid = *ui_->TDBGCal;
    const int row = grid.rowAt(position.y());
    const int column = grid.columnAt(position.x());
    // A release outside the month's rows or columns is ignored.
    if (!xarrCal.inBounds(row, column))
        return;
    const QVariant& cell = xarrCal.value(row, column);
    // Null cells are the grid positions that belong to no day of the month.
    if (cell.isNull()) {
        state().dialogs().messageBox(QStringLiteral("This is invalid. Click on a number"));
        return;
    }
    ui_->txtDay->setText(QString::number(cell.toInt()));
}

void frmCalendar::timeChosen(int row)
{
    if (QListWidgetItem* item = ui_->lstTime->item(row))
        ui_->txtTime->setText(item->text());
}

void frmCalendar::cmdCommit_Click()
{
    const ProgramState& s = state();
    const CalendarView& v = *ui_;
    // Built and read in the display's day-month order, so that the text handed back
    // reads back as the date chosen.
    const QString text = PickerDateText(v.txtYear->text().toInt(), v.txtMonth->text().toInt(),
                                        v.txtDay->text().toInt(), s.DayFirstDates) +
                         u' ' + v.txtTime->text();
    // When the text does not parse, the message is shown and the window stays open with calDate
    // unchanged.
    const auto chosen = parseDateTime(text, s.DayFirstDates);
    if (!chosen) {
        state().dialogs().messageBox(QStringLiteral("Error in Date & Time"));
        return;
    }
    calDate = *chosen;
    strCalDate = s.showDateTime(calDate);
    blnChange = true;
    unload();
}

void pickDatesWithCalendar(GuiDialogs& dialogs, WindowRegistry& registry)
{
    // The lambda holds registry by reference, so the registry must outlive the dialogs' picker.
    // When no frmCalendar can be had, the picker returns nullopt.
    dialogs.setDatePicker([&registry](double opening) -> std::optional<double> {
        auto* calendar = registry.tryGet<frmCalendar>();
        return calendar ? calendar->pick(opening) : std::nullopt;
    });
}
