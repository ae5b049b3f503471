/*
 * Lists one resource's schedule for a time window. The grid is bound to ResourceScheduleWorkTable
 * while "Summarized" is ticked, otherwise to ResourceScheduleTable. Every relisting goes through
 * listWindow, which calls ListResourceSchedule for Resid and the window and then rebinds the grid
 * in showList. timeWindow takes the window from the first-day box or from the two text boxes. The
 * public members txtSt, txtFn and gridCaption mirror the widgets: textChanged keeps the strings
 * current while the window is open, and onLoaded copies them back into the widgets. stepTo,
 * pickEnd and the print read the window before anything changes, so a box without a date stops
 * them early.
 */
#include "output/frmMcSchedule.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "gui/DoubleClick.h"
#include "gui/GridView.h"
#include "gui/PickDate.h"
#include "gui/WindowRegistry.h"
#include "measures/JobDetails.h"
#include "measures/PrintedReports.h"
#include "measures/ResourceSchedule.h"
#include "output/ScheduleGrids.h"
#include "output/frmJobSchedule.h"
#include "shell/GridLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

namespace {
const QString DisplayError = QStringLiteral("Error in schedule display");
const QString IntervalError = QStringLiteral("Error: Selected time interval is not proper.");
} // namespace

frmMcSchedule::frmMcSchedule(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmMcSchedule::~frmMcSchedule() = default;

QWidget* frmMcSchedule::createView()
{
    auto* v = new McScheduleView;
    ui_ = v;
    connect(v->cmdPreviousResource, &QPushButton::clicked, this, &frmMcSchedule::cmdPreviousResource_Click);
    connect(v->cmdNextResource, &QPushButton::clicked, this, &frmMcSchedule::cmdNextResource_Click);
    connect(v->chkSummary, &QCheckBox::toggled, this, [this] { showList(); });
    connect(v->chkFirstDay, &QCheckBox::toggled, this, &frmMcSchedule::chkFirstDay_Click);
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(v->cmdPrint, &QPushButton::clicked, this, &frmMcSchedule::cmdPrint_Click);
    // Each keystroke copies the box into its member, so timeWindow reads the members and never the
    // widgets.
    connect(v->txtSt, &QLineEdit::textChanged, this, [this](const QString& t) { txtSt = t; });
    connect(v->txtFn, &QLineEdit::textChanged, this, [this](const QString& t) { txtFn = t; });
    // A double click on either box opens the date picker for that end of the window.
    onDoubleClick(v->txtSt, [this] { pickEnd(PairEnd::Start); });
    onDoubleClick(v->txtFn, [this] { pickEnd(PairEnd::Finish); });
    connect(v->TDBGridResSchedule, &GridView::cellDoubleClicked, this,
            [this](int row, int) { openJobOfRow(row); });
    return v;
}

void frmMcSchedule::onLoaded()
{
    ProgramState& s = state();
    McScheduleView& v = *ui_;
    {
        // The blockers keep these initial ticks from firing showList and chkFirstDay_Click, so the
        // load itself lists nothing anew.
        const QSignalBlocker summary(v.chkSummary), firstDay(v.chkFirstDay);
        v.chkSummary->setChecked(true);
        v.chkFirstDay->setChecked(false);
    }
    v.txtSt->setText(txtSt);
    v.txtFn->setText(txtFn);
    v.gridCaption->setText(gridCaption);
    GridView& grid = *v.TDBGridResSchedule;
    // The grid starts on the summary table, matching the tick set above.
    grid.bind(&s.ResourceScheduleWorkTable);
    // One caption per column, in column order. The loop reads captions[c] for each c below
    // ResourceScheduleColumn::Count, so the array needs at least that many entries.
    const char* const captions[] = {"Job #",      "Project ID",  "Customer", "Part #",  "Operation", "Setup",
                                    "Start Time", "Finish Time", "Prev WC",  "Next WC", "Due Date"};
    for (int c = 0; c < ResourceScheduleColumn::Count; ++c)
        if (GridColumn* col = grid.column(c)) {
            col->caption = QString::fromLatin1(captions[c]);
            col->locked = true; // the resource's schedule is shown, not edited
        }
    // Job, Op and Blank are hidden but keep their data; openJobOfRow still reads the Job column.
    for (int c : {ResourceScheduleColumn::Job, ResourceScheduleColumn::Op, ResourceScheduleColumn::Blank})
        if (GridColumn* col = grid.column(c)) {
            col->widthTwips = 10;
            col->hidden = true;
        }
    for (int c : {ResourceScheduleColumn::StartText, ResourceScheduleColumn::FinishText,
                  ResourceScheduleColumn::DueText})
        if (GridColumn* col = grid.column(c))
            col->typicalText = typicalScheduleTime(s);
    grid.gridModel().setEvenRowColor(EvenRowWhite);
    grid.applyColumns();
    grid.refresh();
    applyGridLayout(grid, gridLayoutEntries(s, 5));
}

std::optional<std::pair<DateSerial, DateSerial>> frmMcSchedule::timeWindow() const
{
    const ProgramState& s = state();
    if (ui_ && ui_->chkFirstDay->isChecked()) {
        const DateSerial from = s.ScheduleStart;
        // The window runs from ScheduleStart to the midnight after it. For example, a start of
        // 45000.25 (06:00) gives the window 45000.25 .. 45001.0.
        return std::pair{from, std::floor(from) + 1.0};
    }
    // Both boxes must parse. Their order is not checked here, unlike pickEnd.
    const auto from = s.readDate(QVariant(txtSt));
    const auto to = s.readDate(QVariant(txtFn));
    if (!from || !to)
        return std::nullopt;
    return std::pair{*from, *to};
}

bool frmMcSchedule::listWindow(DateSerial from, DateSerial to)
{
    ProgramState& s = state();
    const bool ok = ListResourceSchedule(s, Resid, from, to, true);
    // On failure the message shows, and the grid is still rebound and refreshed on whatever the
    // tables now hold.
    if (!ok)
        s.dialogs().messageBox(DisplayError);
    showList();
    return ok;
}

void frmMcSchedule::showList()
{
    if (!ui_)
        return;
    ProgramState& s = state();
    GridView& grid = *ui_->TDBGridResSchedule;
    // The binding is chosen afresh on every call, so toggling "Summarized" only switches tables
    // and does not relist.
    grid.bind(ui_->chkSummary->isChecked() ? &s.ResourceScheduleWorkTable : &s.ResourceScheduleTable);
    grid.refresh();
}

void frmMcSchedule::chkFirstDay_Click()
{
    // Both ticking and unticking relist; unticking uses the two boxes.
    if (const auto window = timeWindow())
        listWindow(window->first, window->second);
}

void frmMcSchedule::cmdPrint_Click()
{
    ProgramState& s = state();
    // A box without a date ends the command before anything is printed or listed.
    const auto window = timeWindow();
    // The print builds its own tables for the window, so it needs no listWindow call beforehand.
    if (!window)
        return;
    if (!PrintResourceSchedule(s, registry().printer(), Resid, window->first, window->second))
        s.dialogs().messageBox(DisplayError);
    // The print rebuilt the resource's tables for its window; the list shows them so.
    showList();
}

void frmMcSchedule::cmdPreviousResource_Click()
{
    // Resources are numbered from 1 to ResourceCount.
    if (Resid > 1)
        stepTo(Resid - 1);
}

void frmMcSchedule::cmdNextResource_Click()
{
    if (Resid < state().ResourceCount)
        stepTo(Resid + 1);
}

void frmMcSchedule::stepTo(int resource)
{
    const ProgramState& s = state();
    // The window is read first: a box without a date leaves the resource, its caption
    // and its rows as they were, so the window never shows one resource for another.
    const auto window = timeWindow();
    // The resource must also lie inside ResourceRecords, because ResourceScheduleCaption indexes
    // it.
    if (!window || resource < 1 || resource > s.ResourceCount || resource >= int(s.ResourceRecords.size()))
        return;
    Resid = resource;
    setCaption(ResourceScheduleCaption(s, resource));
    listWindow(window->first, window->second);
}

void frmMcSchedule::pickEnd(PairEnd end)
{
    ProgramState& s = state();
    const bool isStart = end == PairEnd::Start;
    // An empty or unreadable box opens the picker on a default: ScheduleStart for the start, and
    // the schedule's end (Makespan seconds after the start) for the finish.
    QString text = (isStart ? txtSt : txtFn).trimmed();
    if (text.isEmpty() || !s.readDate(QVariant(text)))
        text = s.showDateTime(isStart ? s.ScheduleStart : s.atSeconds(s.Makespan));
    // A picker that returns no readable date ends the pick with nothing changed.
    const auto picked = s.readDate(QVariant(PickDate(s, text).text));
    if (!picked)
        return;
    const auto other = s.readDate(QVariant(isStart ? txtFn : txtSt));
    if (!other) {
        s.dialogs().messageBox(isStart ? QStringLiteral("End time is not correct.")
                                       : QStringLiteral("Start time is not correct."));
        return;
    }
    const DateSerial from = isStart ? *picked : *other;
    const DateSerial to = isStart ? *other : *picked;
    // secondsAfter(from, to) below zero means the finish lies before the start. For example, start
    // 10:00 and finish 09:00 gives -3600 and is refused.
    if (secondsAfter(from, to) < 0) { // a start equal to the end is accepted
        s.dialogs().messageBox(IntervalError);
        return;
    }
    // The box takes the pick before listing, so it keeps the new date even when listing fails.
    setBox(end, s.showDateTime(*picked));
    // "For First Day" is unticked only after a successful listing. The blocker keeps
    // chkFirstDay_Click from relisting the first day over the picked window.
    if (listWindow(from, to) && ui_) {
        const QSignalBlocker quiet(ui_->chkFirstDay); // the list already shows the picked window
        ui_->chkFirstDay->setChecked(false);
    }
}

void frmMcSchedule::openJobOfRow(int row)
{
    const ProgramState& s = state();
    // Nothing while a work order's schedule is open.
    if (const auto* schedule = registry().tryGet<frmJobSchedule>(); schedule && schedule->blnOpenStatus)
        return;
    const GridTable& table =
        ui_ && ui_->chkSummary->isChecked() ? s.ResourceScheduleWorkTable : s.ResourceScheduleTable;
    if (!table.inBounds(row, ResourceScheduleColumn::Job))
        return;
    const double cell = table.number(row, ResourceScheduleColumn::Job);
    // Only whole numbers below 1e9 in size become an int, which keeps the conversion in range. For
    // example, 12.0 opens job 12, while 12.5 opens nothing.
    if (cell == std::floor(cell) && std::fabs(cell) < 1e9)
        ShowJobDelayDetails(state(), int(cell));
}

void frmMcSchedule::setCaption(const QString& caption)
{
    // The member changes even without a view, so the caption is restored at the next load.
    gridCaption = caption;
    if (ui_)
        ui_->gridCaption->setText(caption);
}

void frmMcSchedule::setBox(PairEnd end, const QString& text)
{
    QString& member = end == PairEnd::Start ? txtSt : txtFn;
    member = text;
    if (ui_)
        (end == PairEnd::Start ? ui_->txtSt : ui_->txtFn)->setText(text);
}

QString ResourceScheduleCaption(const ProgramState& s, int resource)
{
    // Outside 1 .. size - 1 of ResourceRecords the caption is empty. UtilPct shows with two
    // decimals (format "##0.00"), and Capacity goes through singleText.
    if (resource < 1 || resource >= int(s.ResourceRecords.size()))
        return QString();
    const ResourceRecord& r = s.ResourceRecords[std::size_t(resource)];
    return QStringLiteral("Schedule of Res.:  ") + r.ResID + QStringLiteral("   (") +
           formatNumber(double(r.UtilPct), QStringLiteral("##0.00")) + QStringLiteral(" % Util,  Capacity ") +
           singleText(double(r.Capacity)) + u')';
}
