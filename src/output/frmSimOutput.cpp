/*
 * The main results window of a run: tabs for the detail schedule, the job summary, a resource
 * utilisation list with bars and a worker schedule, plus a bar for the time window. onLoaded
 * resets the window's selection and sort state, lists the whole schedule into the shared tables,
 * sets up each grid, writes the schedule's start and end into the date boxes and opens the summary
 * tab. Later listings pass through showScheduleFor, FillTDBGrids and showListing; their bounds
 * come from the T1/T2 boxes and the chosen window option. Most public methods call load() before
 * reading widgets through ui_. Double clicks on the schedule grids reach ShowJobDelayDetails
 * through jobInCell.
 */
#include "output/frmSimOutput.h"

#include "common/LocateList.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "gui/DoubleClick.h"
#include "gui/GridView.h"
#include "gui/PickDate.h"
#include "gui/WindowRegistry.h"
#include "measures/DetailSchedule.h"
#include "measures/JobDetails.h"
#include "measures/JobSummary.h"
#include "measures/ResourceUtilization.h"
#include "measures/ScheduleListing.h"
#include "output/ScheduleGrids.h"
#include "output/SimOutputView.h"
#include "output/WindowBar.h"
#include "shell/GridLayout.h"
#include "shell/mdifrmMain.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <cmath>

namespace {
// Index of the tab opened at the end of each load.
constexpr int SummaryTab = 1;

// The job index a result table holds in column 0 of row, when it is a whole number.
std::optional<int> jobInCell(const GridTable& table, int row)
{
    // A cell that does not start with a number yields nothing, rather than being read as job 0.
    if (!table.inBounds(row, 0) || !hasLeadingNumber(table.value(row, 0)))
        return std::nullopt;
    const double cell = table.number(row, 0);
    // For example, 7.0 gives job 7, while 7.5 or 2e9 gives nothing, which keeps the int conversion
    // in range.
    if (cell != std::floor(cell) || std::fabs(cell) > 1e9)
        return std::nullopt;
    return int(cell);
}
} // namespace

frmSimOutput::frmSimOutput(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmSimOutput::~frmSimOutput() = default;

QWidget* frmSimOutput::createView()
{
    auto* v = new SimOutputView;
    ui_ = v;
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(v->cmdShowSchedule, &QPushButton::clicked, this, &frmSimOutput::cmdShowSchedule_Click);
    for (QRadioButton* option : {v->optAll, v->optAA, v->optAB, v->optAC, v->optBB, v->optBC, v->optCC})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // toggled fires for the button turned off as well as the one turned on; reacting only
            // to on repaints once per change.
            if (on)
                HighlightWindowOption();
        });
    connect(v->TDBGridDetailSchedule, &GridView::cellDoubleClicked, this,
            [this](int row, int) { openJobOfRow(state().DetailScheduleTable, row); });
    connect(v->TDBGridSummary, &GridView::cellDoubleClicked, this,
            [this](int row, int) { openJobOfRow(state().JobSummaryTable, row); });
    connect(v->cmdLocateJob, &QPushButton::clicked, this, &frmSimOutput::cmdLocateJob_Click);
    connect(v->cmdComputeMcHours, &QPushButton::clicked, this, &frmSimOutput::cmdComputeMcHours_Click);
    connect(v->cmdShowUtilGraph, &QPushButton::clicked, this, &frmSimOutput::showUtilizationBars);
    connect(v->TDBGResourceList, &GridView::headerClicked, this, &frmSimOutput::resourceListHeaderClicked);
    connect(v->TDBGResourceList, &GridView::rowChanged, this,
            [this](int, int row) { resourceRowChanged(row); });
    // The bars follow the rows the list shows.
    connect(v->TDBGResourceList->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Scrolling redraws the bars only after they have been shown once in this load.
        if (barsShown_)
            showUtilizationBars();
    });
    connect(v->TDBGridResSchedule, &GridView::cellDoubleClicked, this, [this](int row, int) {
        // The worker grid may be bound to different tables, so the row is read from the table it
        // currently shows.
        if (const GridTable* shown = ui_->TDBGridResSchedule->gridModel().table())
            openJobOfRow(*shown, row);
    });
    connect(v->cmdSelectAllMachines, &QPushButton::clicked, this, &frmSimOutput::cmdSelectAllMachines_Click);
    connect(v->cmdUndoSelectAllMachines, &QPushButton::clicked, this,
            &frmSimOutput::cmdUndoSelectAllMachines_Click);
    connect(v->chkSortResourcesBySelection, &QCheckBox::toggled, this,
            &frmSimOutput::chkSortResourcesBySelection_Click);
    connect(v->cmdSelectResource, &QPushButton::clicked, this, &frmSimOutput::cmdSelectResource_Click);
    connect(v->chkWorkerSchedule, &QCheckBox::toggled, this, [this] { ShowResourceList(); });
    // The last argument is true for the T1/T2 pair, which must stay inside the schedule and
    // rescales the bar, and false for the St/Fn pair.
    onDoubleClick(v->txtT1, [this] { pickPairDate(*ui_->txtT1, *ui_->txtT2, PairEnd::Start, true); });
    onDoubleClick(v->txtT2, [this] { pickPairDate(*ui_->txtT2, *ui_->txtT1, PairEnd::Finish, true); });
    onDoubleClick(v->txtSt, [this] { pickPairDate(*ui_->txtSt, *ui_->txtFn, PairEnd::Start, false); });
    onDoubleClick(v->txtFn, [this] { pickPairDate(*ui_->txtFn, *ui_->txtSt, PairEnd::Finish, false); });
    connectCommands(*v);
    return v;
}

void frmSimOutput::onLoaded()
{
    ProgramState& s = state();
    SimOutputView& v = *ui_;
    // The list's rows move while the window fills it: no worker schedule until the
    // planner moves.
    const QScopedValueRollback<bool> loading(loading_, true);
    // The bar, sort and selection state start fresh on every load.
    barsShown_ = false;
    headerSortOrder_ = 0;
    allResourcesSelected_ = 0;
    allJobsSelected_ = 0;
    placeWindow();

    v.txtLateJobCount->clear();
    v.lblTotalJobs->setText(QStringLiteral("Orders: ") + QString::number(s.JobCount));
    v.lblTotalOperations->setText(QStringLiteral(" Operations: ") + QString::number(s.TotalOpCount));
    // A run that took no time has no flow rate; the fill below writes the line anew.
    const double flowRate = s.Makespan != 0 ? double(s.TotalFlowTime) / double(s.Makespan) : 0.0;
    v.lblAveWIP->setText(QStringLiteral("Ave. WIP:  ") + formatNumber(flowRate, QStringLiteral("###0.0")));

    // The window lists the whole schedule as a command does while the window is closed.
    ListingTotals totals;
    // The result is held until the grids are set up, and showListing then writes the totals once.
    const bool listed = ListWholeSchedule(s, &totals);
    SetupDetailGrid(*v.TDBGridDetailSchedule, s);
    SetupSummaryGrid(*v.TDBGridSummary, s);
    SetupResourceList(*v.TDBGResourceList, s);
    applySavedLayouts();
    // The resource column is narrowed after the saved layouts are applied, then applied itself.
    if (GridColumn* index = v.TDBGResourceList->column(UtilizationColumn::Resource)) {
        index->widthTwips = 300;
        v.TDBGResourceList->applyColumns();
    }
    SetupWorkerScheduleGrid(*v.TDBGridResSchedule, workerSchedule_, s);

    const DateSerial start = s.ScheduleStart;
    const DateSerial end = s.atSeconds(s.Makespan);
    // Three boxes take the start and three the end; the end is the point Makespan seconds after
    // ScheduleStart.
    for (QLineEdit* e : {v.txtT1, v.txtSt, v.txtSchedStTime})
        e->setText(boxDateTime(start));
    for (QLineEdit* e : {v.txtT2, v.txtFn, v.txtSchedFnTime})
        e->setText(boxDateTime(end));

    ShowResourceList();
    ScaleWindowBar(start, end);
    showListing(listed, totals);
    HighlightWindowOption();
    // Indexed from 1 by job, so its size is JobCount + 1; a negative JobCount gives size 1.
    jobSelection_.assign(size_t(std::max(s.JobCount, 0)) + 1, 0);
    v.txtProdInterval->clear();
    v.SSTabSimOutput->setCurrentIndex(SummaryTab);
}

void frmSimOutput::openJobOfRow(const GridTable& table, int row)
{
    // Column 0 holds the job index; ShowJobDelayDetails refuses one outside the jobs.
    if (const auto job = jobInCell(table, row))
        ShowJobDelayDetails(state(), *job);
}

int frmSimOutput::jobOfRow(const GridTable& table, int row) const
{
    const auto job = jobInCell(table, row);
    // Returns 0 for a cell that holds no whole number or names no job in 1 .. JobCount.
    return job && *job >= 1 && *job <= state().JobCount ? *job : 0;
}

void frmSimOutput::cmdLocateJob_Click()
{
    load();
    ProgramState& s = state();
    // Set before the pick so that the dialog works on jobs.
    s.LocateItemType = LocateKind::Jobs;
    const int job = LocatedItem(s.dialogs().pickItem(Window::frmLocateJob));
    if (job < 1 || job > s.JobCount || !ui_)
        return;
    // Moves to the first row whose column 0 holds the job. Each grid is searched on its own, and a
    // grid without a match keeps its current row.
    const auto moveTo = [job](GridView& grid, const GridTable& table) {
        for (int r = 0; r < table.rowCount(); ++r)
            if (jobInCell(table, r) == job) {
                grid.setCurrentRow(r);
                return true;
            }
        return false;
    };
    moveTo(*ui_->TDBGridDetailSchedule, s.DetailScheduleTable);
    moveTo(*ui_->TDBGridSummary, s.JobSummaryTable);
}

void frmSimOutput::clearMessageText()
{
    if (ui_)
        ui_->txtMultiMcSimOutput->clear();
}

void frmSimOutput::ListNewSchedule()
{
    // While open, the window is unloaded and shown again so that onLoaded relists and refills
    // everything; while closed, only the shared tables are listed.
    if (isLoaded()) {
        registry().unload(Id);
        registry().show(Id);
        return;
    }
    ListWholeSchedule(state());
}

void frmSimOutput::placeWindow()
{
    // Left 200 and top 20 twips; 0.95 of the main window's width, 0.83 of its height.
    double mainWidth = 0, mainHeight = 0;
    if (auto* main = registry().tryGet<mdifrmMain>()) {
        mainWidth = main->widthTwips();
        mainHeight = main->heightTwips();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Without a main window, the screen's available size in pixels is converted to twips.
        mainWidth = screen->availableGeometry().width() * double(TwipsPerPixel);
        mainHeight = screen->availableGeometry().height() * double(TwipsPerPixel);
    }
    QWidget* outer = outerWidget();
    // With no known size, the window keeps its geometry.
    if (outer && mainWidth > 0 && mainHeight > 0)
        outer->setGeometry(twipsToPixels(200), twipsToPixels(20), twipsToPixels(0.95 * mainWidth),
                           twipsToPixels(0.83 * mainHeight));
}

void frmSimOutput::applySavedLayouts()
{
    const ProgramState& s = state();
    // Saved layout entries 2, 3 and 4 belong to these three grids in this order.
    applyGridLayout(*ui_->TDBGridDetailSchedule, gridLayoutEntries(s, 2));
    applyGridLayout(*ui_->TDBGridSummary, gridLayoutEntries(s, 3));
    applyGridLayout(*ui_->TDBGResourceList, gridLayoutEntries(s, 4));
}

void frmSimOutput::FillTDBGrids(DateSerial startFrom, DateSerial startTo, DateSerial finishFrom,
                                DateSerial finishTo)
{
    load();
    ProgramState& s = state();
    ListingTotals totals;
    const bool ok =
        FillScheduleTables(s, MakeListingWindow(s, startFrom, startTo, finishFrom, finishTo), totals);
    showListing(ok, totals);
}

void frmSimOutput::showListing(bool ok, const ListingTotals& totals)
{
    const ProgramState& s = state();
    SimOutputView& v = *ui_;
    // The grids show the tables as they now are, also after a failure.
    v.TDBGridDetailSchedule->refresh();
    v.TDBGridSummary->refresh();
    // The totals are written only after a successful fill; a failure leaves the former texts in
    // place.
    if (!ok)
        return;
    v.txtNofJobs->setText(QString::number(totals.ListedJobs));
    v.txtLateJobCount->setText(QString::number(totals.LateJobs));
    v.txtRev->setText(formatNumber(double(totals.Revenue), QStringLiteral("#######00.00")));
    // Makespan is in seconds. For example, 9000 seconds divided by 3600 shows as "2.50" hrs.
    v.lblMakespan->setText(QStringLiteral("Makespan: ") +
                           formatNumber(double(s.Makespan) / 3600.0, QStringLiteral("###0.00")) +
                           QStringLiteral(" hrs."));
    v.lblAveWIP->setText(QStringLiteral("Ave Inv: ") +
                         formatNumber(double(s.AvePieceInv), QStringLiteral("###0.00")));
}

bool frmSimOutput::ComputeResourceHours()
{
    load();
    ProgramState& s = state();
    DateSerial from = 0, to = 0;
    // Each box is checked on its own, so the message names the one that failed; the utilisation
    // table is left as it was.
    if (!readBoxDate(ui_->txtSt->text(), from)) {
        s.dialogs().messageBox(QStringLiteral("Error: Start date is not correct"));
        return false;
    }
    if (!readBoxDate(ui_->txtFn->text(), to)) {
        s.dialogs().messageBox(QStringLiteral("Error: End date is not correct"));
        return false;
    }
    return UpdateUtilizationTable(s, from, to);
}

void frmSimOutput::ShowResourceList()
{
    load();
    ProgramState& s = state();
    // A numeric ascending sort on the resource column puts 10 after 9 rather than after 1.
    const GridTable::SortKey resourceOrder{UtilizationColumn::Resource, GridTable::Order::Ascending,
                                           GridTable::Compare::Number};
    s.UtilizationTable.sort({resourceOrder});
    s.MachineListTable.sort({resourceOrder});
    GridView& list = *ui_->TDBGResourceList;
    list.bind(&s.UtilizationTable);
    list.refresh();
    // The resource selection is cleared on every call, so the worker-schedule toggle also clears
    // it. Its size is the row count + 1, indexed from 1.
    resourceSelection_.assign(size_t(s.UtilizationTable.rowCount()) + 1, 0);
}

void frmSimOutput::ScaleWindowBar(DateSerial t1, DateSerial t2)
{
    load();
    const ProgramState& s = state();
    const auto& labels = ui_->barLabels;
    // The first label's left edge in twips is the origin for the whole bar.
    const double lbl11Left = labels[0]->x() * double(TwipsPerPixel);
    const WindowBarLayout bar = ScaleWindowBarLayout(lbl11Left, s.ScheduleStart, s.Makespan, t1, t2);
    for (size_t i = 0; i < labels.size(); ++i) {
        QLabel* l = labels[i];
        // A label moves or resizes only where the layout gives a value for it.
        if (bar[i].left)
            l->move(twipsToPixels(*bar[i].left), l->y());
        if (bar[i].width)
            l->resize(twipsToPixels(*bar[i].width), l->height());
    }
}

std::optional<WindowOption> frmSimOutput::selectedWindowOption() const
{
    if (!ui_)
        return std::nullopt;
    const SimOutputView& v = *ui_;
    const std::pair<QRadioButton*, WindowOption> options[] = {
        {v.optAll, WindowOption::All}, {v.optAA, WindowOption::AA}, {v.optAB, WindowOption::AB},
        {v.optAC, WindowOption::AC},   {v.optBB, WindowOption::BB}, {v.optBC, WindowOption::BC},
        {v.optCC, WindowOption::CC}};
    // The first checked button wins; with none checked the result is nullopt.
    for (const auto& [button, option] : options)
        if (button->isChecked())
            return option;
    return std::nullopt;
}

void frmSimOutput::cmdShowSchedule_Click()
{
    load();
    ProgramState& s = state();
    DateSerial t1 = 0, t2 = 0;
    // The message quotes the box text as typed.
    if (!readBoxDate(ui_->txtT1->text(), t1)) {
        s.dialogs().messageBox(QStringLiteral("Starting date ") + ui_->txtT1->text() +
                               QStringLiteral(" is invalid."));
        return;
    }
    if (!readBoxDate(ui_->txtT2->text(), t2)) {
        s.dialogs().messageBox(QStringLiteral("End date ") + ui_->txtT2->text() +
                               QStringLiteral(" is invalid."));
        return;
    }
    showScheduleFor(t1, t2);
}

// Same as "Show Schedule" but silent: a box without a date lists nothing.
void frmSimOutput::ShowScheduleUnchecked()
{
    load();
    DateSerial t1 = 0, t2 = 0;
    if (readBoxDate(ui_->txtT1->text(), t1) && readBoxDate(ui_->txtT2->text(), t2))
        showScheduleFor(t1, t2);
}

void frmSimOutput::showScheduleFor(DateSerial t1, DateSerial t2)
{
    const ProgramState& s = state();
    const auto option = selectedWindowOption();
    // With no option checked, nothing is listed.
    if (!option)
        return;
    // T1 after T2 is not refused: the listing simply follows the bounds.
    const WindowBounds b = WindowOptionBounds(*option, s.ScheduleStart, s.atSeconds(s.Makespan), t1, t2);
    FillTDBGrids(b.startFrom, b.startTo, b.finishFrom, b.finishTo);
}

void frmSimOutput::pickPairDate(QLineEdit& box, QLineEdit& partner, PairEnd end, bool timeWindow)
{
    ProgramState& s = state();
    const bool isStart = end == PairEnd::Start;
    const DateSerial scheduleStart = s.ScheduleStart;
    const DateSerial scheduleEnd = s.atSeconds(s.Makespan);
    QString text = box.text().trimmed();
    DateSerial current = 0;
    // An empty or unreadable box opens the picker on the schedule's start or end, as in
    // frmMcSchedule.
    if (!readBoxDate(text, current))
        text = s.showDateTime(isStart ? scheduleStart : scheduleEnd);
    // A cancelled pick hands back the box's own date, which is then written back anew.
    DateSerial picked = 0;
    if (!readBoxDate(PickDate(s, text).text, picked))
        return;
    DateSerial other = 0;
    if (!readBoxDate(partner.text(), other)) {
        s.dialogs().messageBox(isStart ? QStringLiteral("End time is not correct.")
                                       : QStringLiteral("Start time is not correct."));
        return;
    }
    const DateSerial t1 = isStart ? picked : other;
    const DateSerial t2 = isStart ? other : picked;
    // The end must not lie before the start. The time window also refuses a start before
    // ScheduleStart or an end after the schedule's end; for example, a T1 one hour before
    // ScheduleStart is refused.
    bool proper = secondsAfter(t1, t2) >= 0;
    if (timeWindow) // the time window also keeps inside the schedule
        proper =
            proper && (isStart ? secondsAfter(scheduleStart, t1) >= 0 : secondsAfter(t2, scheduleEnd) >= 0);
    if (!proper) {
        s.dialogs().messageBox(QStringLiteral("Error: Selected time interval is not proper."));
        return;
    }
    // Only the box changes; the lists stay until "Show Schedule" is pressed.
    box.setText(s.showDateTime(picked));
    if (timeWindow)
        ScaleWindowBar(t1, t2);
}

void frmSimOutput::HighlightWindowOption()
{
    load();
    const SimOutputView& v = *ui_;
    // All labels default to white when no option is checked.
    std::array<bool, WindowBarLabels> green{};
    if (const auto option = selectedWindowOption())
        green = GreenWindowLabels(*option);
    for (size_t i = 0; i < v.barLabels.size(); ++i) {
        QLabel* l = v.barLabels[i];
        QPalette p = l->palette();
        p.setColor(QPalette::Window, green[i] ? WindowBarGreen : WindowBarWhite);
        l->setPalette(p);
    }
}

QString frmSimOutput::txtSt()
{
    load();
    return ui_->txtSt->text();
}

QString frmSimOutput::txtFn()
{
    load();
    return ui_->txtFn->text();
}

QString frmSimOutput::boxDateTime(DateSerial t) const
{
    // The day comes first when DateTimeFormat equals the day-first format's text. For example, the
    // 3rd of April shows as 03/04 day-first and as 04/03 otherwise.
    const bool dayFirst = state().DateTimeFormat == DateFormats{true}.dateTimeFormat();
    const QDate d = fromSerial(t).date();
    const QString date = d.toString(dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
    // The date and time are padded with one space on each side.
    return u' ' + date + u' ' + formatTimeOfDay(t) + u' ';
}

bool frmSimOutput::readBoxDate(const QString& text, DateSerial& out) const
{
    const auto d = state().readDate(QVariant(text));
    if (!d)
        return false;
    // out is written only on success, so a caller's default survives a failed parse.
    out = *d;
    return true;
}
