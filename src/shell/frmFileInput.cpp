/*
 * Implements the data-input window, which shows ProgramState's work-order table in one grid and
 * its operation table in a second grid below it. onLoaded resets the input tables, configures the
 * grid columns and binds both grids. It then reads the input through services_.loadInputFile and
 * shows the first work order. When the job grid's current row changes, the operation grid moves to
 * that work order's first operation. The link is a lookup of the row's Row Index in ProgramState's
 * JobOpRowEnds. The other handlers sort, pick dates, edit work orders in other windows, save
 * through services_ and start the schedule. Every handler reads and writes the shared
 * ProgramState, and the code guards on ui_ wherever the view may have gone.
 */
#include "shell/frmFileInput.h"

#include "commands/ScheduleCommand.h"
#include "common/LocateList.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "editors/jobs/frmEditJob.h"
#include "editors/resources/frmJobResChanges.h"
#include "gui/DoubleClick.h"
#include "gui/GridView.h"
#include "gui/PickDate.h"
#include "gui/WindowRegistry.h"
#include "shell/GridLayout.h"
#include "shell/JobGridSort.h"
#include "shell/OperationRows.h"
#include "shell/frmOptions.h"
#include "shell/frmPartImage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// The captions are listed in JobColumn order, and setGridColumns indexes them by column number.
// They must therefore match the enum's order and count.
const char* const JobCaptions[JobColumn::Count] = {
    "Row Index",       "WO Name",     "Work Order ID",    "Select",      "Priority",
    "Penalty",         "Penalty Old", "Release Date",     "Due Date",    "Qty",
    "Demand Rate /Hr", "Seq",         "Splits",           "Start Time",  "Finish Time",
    "Customer Name",   "Part Number", "Part Description", "Saler Order", "Revenue"};
// The captions are listed in OperationColumn order, one per column, in the same way as
// JobCaptions.
const char* const OperationCaptions[OperationColumn::Count] = {
    "Work Order ID", "Task Num", "Task Desc",  "Setup Time", "Cycle Time", "Qty for Setup", "Predecessors",
    "Ext Preced",    "ResRqmt",  "Batch Size", "Batch Type", "ES Time",    "Same Resource", "Init RTN"};

// Each of these helpers gives the widget the design name as its objectName.
QLineEdit* namedLineEdit(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    return e;
}
QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
QCheckBox* namedCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

} // namespace

class FileInputView : public QWidget
{
public:
    // The window has a top row of controls and, below it, a vertical splitter holding the job grid
    // over the operation grid. The splitter takes all the extra height.
    FileInputView()
    {
        setWindowTitle(QStringLiteral("Data Input"));
        auto* top = new QHBoxLayout;
        auto* startLabel = new QLabel(QStringLiteral("Start Time"), this);
        startLabel->setObjectName(QStringLiteral("lblStartTime"));
        txtStartTime = namedLineEdit(this, "txtStartTime");
        txtStartTime->setMinimumWidth(160);
        txtStartDay = namedLineEdit(this, "txtStartDay");
        txtStartDay->setReadOnly(true);
        txtStartDay->setMaximumWidth(48);
        chkDueDatePriority =
            namedCheckBox(this, "chkDueDatePriority", QStringLiteral("Priority by Due Date"));
        cmdCommit = namedButton(this, "cmdCommit", QStringLiteral("&Schedule"));
        cmdSaveBasicJobInfo = namedButton(this, "cmdSaveBasicJobInfo", QStringLiteral("&Save to file"));
        cmdLocateJob = namedButton(this, "cmdLocateJob", QStringLiteral("&Locate WO"));
        lblWait = new QLabel(QStringLiteral("Please wait for input"), this);
        lblWait->setObjectName(QStringLiteral("lblWait"));
        lblWait->setVisible(false); // the input reader shows it while it reads

        // Controls the window keeps hidden; other parts read their values.
        lblCycles = new QLabel(QStringLiteral("Cycles"), this);
        lblCycles->setObjectName(QStringLiteral("lblCycles"));
        txtCycleCount = namedLineEdit(this, "txtCycleCount", QStringLiteral("10"));
        txtMultiplier = namedLineEdit(this, "txtMultiplier", QStringLiteral("1.0"));
        chkProductionLeveling =
            namedCheckBox(this, "chkProductionLeveling", QStringLiteral("Production Leveling"));
        chkRandomTimes = namedCheckBox(this, "chkRandomTimes", QStringLiteral("Random Durations"));
        cmdSaveAllProjects = namedButton(this, "cmdSaveAllProjects", QStringLiteral("Sa&ve to File"));
        cmdFileInput = namedButton(this, "cmdFileInput", QStringLiteral("&Open File"));
        cmdRandom = namedButton(this, "cmdRandom", QStringLiteral("Random Times"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblCycles, txtCycleCount, txtMultiplier, chkProductionLeveling,
                                             chkRandomTimes, cmdSaveAllProjects, cmdFileInput, cmdRandom})
            w->setVisible(false);

        // The hidden controls are added to the row as well. While they are hidden, they take no
        // room.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 startLabel, txtStartTime, txtStartDay, chkDueDatePriority, cmdCommit, cmdSaveBasicJobInfo,
                 cmdLocateJob, lblWait, lblCycles, txtCycleCount, txtMultiplier, chkProductionLeveling,
                 chkRandomTimes, cmdSaveAllProjects, cmdFileInput, cmdRandom})
            top->addWidget(w);
        top->addStretch();

        jobs = new GridView(this);
        jobs->setObjectName(QStringLiteral("TDBGJobBasicInfo"));
        operations = new GridView(this);
        operations->setObjectName(QStringLiteral("TDBGJobTimes"));
        splitter = new QSplitter(Qt::Vertical, this);
        splitter->addWidget(jobs);
        splitter->addWidget(operations);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addWidget(splitter, 1);
    }

    QLineEdit *txtStartTime, *txtStartDay, *txtCycleCount, *txtMultiplier;
    QCheckBox *chkDueDatePriority, *chkProductionLeveling, *chkRandomTimes;
    QPushButton *cmdCommit, *cmdSaveBasicJobInfo, *cmdLocateJob, *cmdSaveAllProjects, *cmdFileInput,
        *cmdRandom;
    QLabel *lblWait, *lblCycles;
    GridView *jobs, *operations;
    QSplitter* splitter;
};

// now_ is the clock behind startTimeDefault, which takes the current local date-time as a serial.
frmFileInput::frmFileInput(ProgramState& state, WindowRegistry& registry, ShellServices services)
    : WindowController(Id, state, registry), services_(std::move(services)),
      now_([] { return toSerial(QDateTime::currentDateTime()); })
{
}

frmFileInput::~frmFileInput() = default;

// This returns nullptr while the window is not loaded, and so does operationGrid.
GridView* frmFileInput::jobGrid() const
{
    return ui_ ? ui_->jobs : nullptr;
}

GridView* frmFileInput::operationGrid() const
{
    return ui_ ? ui_->operations : nullptr;
}

QWidget* frmFileInput::createView()
{
    auto* v = new FileInputView;
    ui_ = v;
    ProgramState& s = state();
    // Width 16500 and height 8800 twips; the operation grid takes 0.7 of the height
    // less 400 twips.
    const int width = twipsToPixels(16500), height = twipsToPixels(8800);
    v->resize(width, height);
    // The operation grid gets 8800 × 0.7 − 400 = 5760 twips, and the job grid gets the remaining
    // 3040 twips of the height.
    const int operationsHeight = twipsToPixels(8800 * 0.7 - 400);
    v->splitter->setSizes({height - operationsHeight, operationsHeight});

    connect(v->jobs, &GridView::headerClicked, this, &frmFileInput::jobHeaderClicked);
    connect(v->jobs, &GridView::rowChanged, this, [this](int, int row) { jobRowChanged(row); });
    connect(v->jobs, &GridView::cellButtonClicked, this, &frmFileInput::jobCellButton);
    connect(v->jobs, &GridView::cellDoubleClicked, this, [this](int row, int) { editJob(row); });
    connect(v->jobs, &GridView::rightMouseReleased, this, &frmFileInput::openBlockChanges);
    // The guard decides whether an operation row may be deleted. It has JobOpRowEnds adjusted
    // through releaseOperationRow.
    v->operations->setDeleteGuard([this](int row) { return operationRowDeleting(row); });

    connect(v->txtStartTime, &QLineEdit::textChanged, this, &frmFileInput::startTimeChanged);
    onDoubleClick(v->txtStartTime, [this] { startTimeDoubleClicked(); });
    // These handlers keep ProgramState's copies of the checkboxes and hidden boxes equal to the
    // controls, for the code that reads them.
    connect(v->chkDueDatePriority, &QCheckBox::toggled, this,
            [&s](bool on) { s.DueDatePriorityChecked = on; });
    connect(v->chkRandomTimes, &QCheckBox::toggled, this, [&s](bool on) { s.RandomTimesChecked = on; });
    connect(v->txtCycleCount, &QLineEdit::textChanged, this,
            [&s](const QString& t) { s.CycleCountText = t; });
    connect(v->txtMultiplier, &QLineEdit::textChanged, this,
            [&s](const QString& t) { s.MultiplierText = t; });
    connect(v->chkProductionLeveling, &QCheckBox::toggled, this, &frmFileInput::productionLevelingToggled);
    connect(v->cmdCommit, &QPushButton::clicked, this, [this] { CommitAndSchedule(); });
    connect(v->cmdSaveBasicJobInfo, &QPushButton::clicked, this, &frmFileInput::saveBasicJobInfo);
    connect(v->cmdLocateJob, &QPushButton::clicked, this, &frmFileInput::locateJob);
    connect(v->cmdSaveAllProjects, &QPushButton::clicked, this, &frmFileInput::saveAllProjects);
    connect(v->cmdFileInput, &QPushButton::clicked, this, &frmFileInput::openFile);
    // "Random Times" only copies the setup times into a list nothing reads.
    return v;
}

void frmFileInput::onLoaded()
{
    ProgramState& s = state();
    sortOrder_ = 0;
    // The hidden boxes keep their design texts, so the state starts with them.
    s.CycleCountText = ui_->txtCycleCount->text();
    s.MultiplierText = ui_->txtMultiplier->text();
    s.RandomTimesChecked = false;

    s.ProductionLevelingOn = TruthFalse;
    ui_->chkProductionLeveling->setVisible(false);

    // The default start is formatted and then parsed back, so ScheduleStart holds the value as the
    // display format shows it. If the text does not parse back, the unformatted default is used.
    const QString start = s.showDateTime(startTimeDefault());
    s.ScheduleStart = parseDateTime(start, s.DayFirstDates).value_or(startTimeDefault());
    showStartTime(start);

    // Any value other than 1 becomes 0, so the checkbox and the flag agree.
    if (s.PriorityByDueDate != 1)
        s.PriorityByDueDate = 0;
    ui_->chkDueDatePriority->setChecked(s.PriorityByDueDate == 1);
    s.DueDatePriorityChecked = ui_->chkDueDatePriority->isChecked();

    // The tables must exist before setGridColumns binds the grid models to them, and before the
    // grids are bound.
    createInputTables();
    setGridColumns();
    ui_->jobs->bind(&s.JobTable);
    ui_->operations->bind(&s.OperationTable);

    // This clears status panel 2.
    s.windows().setStatusPanel(2, QString());
    // When readInput succeeds, it hides the wait label and shows the first work order.
    readInput();
    // The date format may have changed while the options were read.
    if (ui_)
        showStartTime(s.showDateTime(s.ScheduleStart));
    applyJobGridDesign();
}

// The job table and the operation table each start with one empty row, and the other input tables
// start with none. JobOpRowEnds starts as {0}, so entry k − 1 holds the first operation row of Row
// Index k.
void frmFileInput::createInputTables()
{
    ProgramState& s = state();
    s.ResourceTable = GridTable(0, ResourceColumn::Count);
    s.GroupScheduleTable = GridTable(0, GroupScheduleColumn::Count);
    s.JobTable = GridTable(1, JobColumn::Count);
    s.PrevPlanCompletionTable = GridTable(0, PrevPlanCompletionColumn::Count);
    s.OperationTable = GridTable(1, OperationColumn::Count);
    s.JobLinkTable = GridTable(0, JobLinkColumn::Count);
    s.JobDateOverrideTable = GridTable(0, JobDateOverrideColumn::Count);
    s.JobOpRowEnds = {0};
}

namespace {
// A column that takes numbers (or dates, or truth values) only.
void declare(GridColumn* col, ColumnKind kind, std::optional<double> minimum = std::nullopt,
             std::optional<double> maximum = std::nullopt, bool required = false)
{
    // Any limit left as nullopt means that side is unbounded. required is false unless given.
    col->kind = kind;
    col->minimum = minimum;
    col->maximum = maximum;
    col->required = required;
}

// These are the limits of a signed 16-bit integer.
constexpr double IntegerMin = -32768, IntegerMax = 32767;
} // namespace

void frmFileInput::setGridColumns()
{
    GridView& jobs = *ui_->jobs;
    jobs.gridModel().bind(&state().JobTable);
    for (int c = 0; c < JobColumn::Count; ++c) {
        GridColumn* col = jobs.column(c);
        *col = GridColumn{};
        col->caption = QString::fromLatin1(JobCaptions[c]);
    }
    namespace Job = JobColumn;
    for (int c : {Job::ReleaseDate, Job::DueDate, Job::StartTime, Job::FinishTime})
        jobs.column(c)->widthTwips = 2100;
    for (int c : {Job::Customer, Job::PartNumber, Job::PartDescription})
        jobs.column(c)->widthTwips = 1900;
    // Row Index and WO Name are kept in the table but take no width in the grid.
    for (int c : {Job::RowIndex, Job::Name}) {
        jobs.column(c)->hidden = true;
        jobs.column(c)->widthTwips = 0;
    }
    jobs.column(Job::Id)->locked = true;
    // These are the columns whose buttons call jobCellButton.
    for (int c : {Job::ReleaseDate, Job::DueDate, Job::PartNumber})
        jobs.column(c)->button = true;
    for (int c : {Job::Penalty, Job::PenaltyOld, Job::DemandRate, Job::Seq, Job::Splits, Job::StartTime,
                  Job::FinishTime})
        jobs.column(c)->hidden = true;
    // What each field can hold: an entry that does not fit is refused at once.
    declare(jobs.column(Job::Select), ColumnKind::Truth);
    declare(jobs.column(Job::Priority), ColumnKind::Integer, IntegerMin, IntegerMax, true);
    declare(jobs.column(Job::Penalty), ColumnKind::Integer, IntegerMin, IntegerMax, true);
    declare(jobs.column(Job::ReleaseDate), ColumnKind::Date);
    declare(jobs.column(Job::DueDate), ColumnKind::Date);
    // A quantity of 0 or less would be saved as 1: only more than 0 is taken.
    declare(jobs.column(Job::Qty), ColumnKind::Single, 0.0, std::nullopt, true);
    jobs.column(Job::Qty)->aboveMinimum = true;
    declare(jobs.column(Job::DemandRate), ColumnKind::Single, 0.0);
    declare(jobs.column(Job::Revenue), ColumnKind::Single, 0.0);
    // The label names a row as its work order. A row without an ID gets an empty label.
    jobs.gridModel().setRowLabel([this](int row) {
        const QString id = state().JobTable.text(row, Job::Id);
        return id.isEmpty() ? QString() : QStringLiteral("work order ") + id;
    });

    GridView& ops = *ui_->operations;
    ops.gridModel().bind(&state().OperationTable);
    for (int c = 0; c < OperationColumn::Count; ++c) {
        GridColumn* col = ops.column(c);
        *col = GridColumn{};
        col->caption = QString::fromLatin1(OperationCaptions[c]);
    }
    namespace Op = OperationColumn;
    ops.column(Op::TaskDesc)->widthTwips = 2200;
    for (int c : {Op::JobId, Op::TaskNum, Op::InitRtn})
        ops.column(c)->locked = true;
    for (int c : {Op::Predecessors, Op::ExtPreced, Op::ESTime})
        ops.column(c)->hidden = true;
    for (int c : {Op::SetupTime, Op::CycleTime, Op::QtyForSetup})
        declare(ops.column(c), ColumnKind::Single, 0.0);
    declare(ops.column(Op::BatchSize), ColumnKind::Integer, 0.0, IntegerMax);
    // A batch type takes a whole number from 0 to 2.
    declare(ops.column(Op::BatchType), ColumnKind::Integer, 0.0, 2.0);
    declare(ops.column(Op::ESTime), ColumnKind::Date);
    declare(ops.column(Op::SameResource), ColumnKind::Truth);
    ops.gridModel().setRowLabel([this](int row) {
        const GridTable& t = state().OperationTable;
        const QString id = t.text(row, Op::JobId);
        if (id.isEmpty())
            return QString();
        return QStringLiteral("operation %1 of work order %2").arg(t.text(row, Op::TaskNum), id);
    });
    jobs.gridModel().setEvenRowColor(QColor(0xF0, 0xF0, 0xF0));
    ops.gridModel().setEvenRowColor(QColor(0xF0, 0xF0, 0xF0));
}

void frmFileInput::refreshGrids()
{
    if (!ui_)
        return;
    // The grids take the current day-month order and are then bound again to the tables, which the
    // input loader may have refilled.
    for (GridView* g : {ui_->jobs, ui_->operations})
        g->gridModel().setDayFirst(state().DayFirstDates);
    ui_->jobs->bind(&state().JobTable);
    ui_->operations->bind(&state().OperationTable);
}

bool frmFileInput::LoadInputFile()
{
    // A closed window reads the input while it loads.
    if (!isLoaded()) {
        load();
        // load() runs onLoaded, and onLoaded calls readInput, so the result is read back from
        // InputCollected.
        return state().InputCollected == TruthTrue;
    }
    return readInput();
}

bool frmFileInput::readInput()
{
    bool ok = false;
    {
        // The busy indication ends at the closing brace, before the grids are refreshed. A missing
        // loader counts as a failure, and so does a thrown exception.
        BusyScope busy(state().dialogs());
        try {
            ok = services_.loadInputFile && services_.loadInputFile(state());
        } catch (...) {
            ok = false;
        }
    }
    // The grids are refreshed whether the read succeeded or failed.
    refreshGrids();
    if (ui_ && ok) {
        ui_->lblWait->setVisible(false);
        showFirstRow();
    }
    return ok;
}

bool frmFileInput::CommitAndSchedule()
{
    // A pending entry that was refused stops the command: the planner mends it first.
    if (ui_ && !(ui_->jobs->commitEdit() && ui_->operations->commitEdit()))
        return false;
    const ScheduleCommandResult result = RunScheduleCommand(state());
    // Only a bad start time moves the focus. Every result other than Scheduled returns false.
    if (result == ScheduleCommandResult::BadStartTime && ui_)
        ui_->txtStartTime->setFocus();
    return result == ScheduleCommandResult::Scheduled;
}

void frmFileInput::SortJobsByPriority()
{
    try {
        // When the sort throws, the message is shown. The grid is still refreshed and returned to
        // its first row.
        sortJobTableByPriority(state().JobTable, state().DayFirstDates);
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Sorting failed"));
    }
    if (ui_) {
        ui_->jobs->refresh();
        showFirstRow();
    }
}

void frmFileInput::showFirstRow()
{
    if (!ui_)
        return;
    ui_->jobs->setCurrentRow(0);
    // The operation grid follows even when the first row was current already.
    jobRowChanged(0);
}

void frmFileInput::refreshJobGrid()
{
    if (ui_)
        ui_->jobs->refresh();
}

void frmFileInput::rebindGrids()
{
    refreshGrids();
    showFirstRow();
}

void frmFileInput::setWaitVisible(bool visible)
{
    if (ui_)
        ui_->lblWait->setVisible(visible);
}

bool frmFileInput::queryUnload()
{
    ProgramState& s = state();
    // Once the main form is closing, no question is asked and InputCollected is left as it is.
    if (s.MainFormClosed)
        return true;
    if (!s.dialogs().askYesNo(QStringLiteral("Do you want to close this window?"),
                              QStringLiteral("Closing Input Window")))
        return false;
    // The window closes with the input marked as not collected.
    s.InputCollected = TruthFalse;
    return true;
}

void frmFileInput::applyJobGridDesign()
{
    if (ui_)
        applyGridLayout(*ui_->jobs, gridLayoutEntries(state(), 1));
}

DateSerial frmFileInput::startTimeDefault() const
{
    // The default start is now_() plus 0.25 of a day.
    return now_() + 0.25;
}

void frmFileInput::showStartTime(const QString& text)
{
    ui_->txtStartTime->setText(text);
    // The explicit call keeps StartTimeText and the weekday up to date without depending on
    // textChanged firing.
    startTimeChanged(text);
}

void frmFileInput::startTimeChanged(const QString& text)
{
    // The text is stored even when it does not parse. In that case the weekday box keeps its last
    // value.
    state().StartTimeText = text;
    if (!ui_)
        return;
    if (auto d = parseDateTime(text, state().DayFirstDates))
        ui_->txtStartDay->setText(weekdayName(*d));
}

void frmFileInput::startTimeDoubleClicked()
{
    ProgramState& s = state();
    QString text = ui_->txtStartTime->text().trimmed();
    // Text that does not parse is replaced by the default start, so the picker always opens on a
    // date it can read.
    if (!parseDateTime(text, s.DayFirstDates))
        text = s.showDateTime(startTimeDefault());
    const PickedDate picked = PickDate(s, text);
    if (picked.changed && ui_)
        showStartTime(picked.text);
}

void frmFileInput::jobHeaderClicked(int column)
{
    ui_->jobs->commitEdit();
    // Clicks alternate between order 1 and order 0. Because onLoaded sets 0, the first click after
    // loading sorts with 1. The pending edit is committed before the sort.
    sortOrder_ = sortOrder_ == 0 ? 1 : 0;
    try {
        sortJobTableByHeader(state().JobTable, column, sortOrder_, state().DayFirstDates);
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Sorting failed"));
    }
    ui_->jobs->refresh();
    showFirstRow();
}

int frmFileInput::rowIndexOf(int row) const
{
    const GridTable& jobs = state().JobTable;
    // This returns 0 for a row outside the table, a Row Index that does not read as a number, or
    // one below 1 or above 1e9. Other values are truncated, so 3.7 gives 3.
    if (!jobs.inBounds(row, JobColumn::RowIndex) || !readsAsNumber(jobs.value(row, JobColumn::RowIndex)))
        return 0;
    const double v = leadingNumber(jobs.value(row, JobColumn::RowIndex));
    if (v < 1 || v > 1e9)
        return 0;
    return int(v);
}

void frmFileInput::jobRowChanged(int row)
{
    const int k = rowIndexOf(row);
    const std::vector<int>& ends = state().JobOpRowEnds;
    // k must have an entry before it in JobOpRowEnds. For example, with Row Index 3 and ends {0,
    // 4, 9, 12}, first is ends[2] = 9.
    if (k < 1 || k >= int(ends.size()) || !ui_)
        return;
    const int first = ends[k - 1];
    // Operation row 9 becomes current only if the operation table has that many rows.
    if (first >= 0 && first < state().OperationTable.rowCount())
        ui_->operations->setCurrentRow(first);
}

void frmFileInput::jobCellButton(int row, int column)
{
    if (column == JobColumn::ReleaseDate || column == JobColumn::DueDate)
        pickCellDate(row, column);
    else if (column == JobColumn::PartNumber)
        openPartDocument(row, column);
}

void frmFileInput::pickCellDate(int row, int column)
{
    ProgramState& s = state();
    if (!s.JobTable.inBounds(row, column))
        return;
    QString text = ui_->jobs->gridModel().cellDisplayText(row, column);
    // When the cell does not read as a date, the picker opens on a fixed date instead.
    if (!s.readDate(s.JobTable.value(row, column)))
        text = QStringLiteral("01/01/2010");
    const PickedDate picked = PickDate(s, text);
    // The grid may have been rebuilt while the picker was open.
    if (!s.JobTable.inBounds(row, column))
        return;
    // The picked text is stored as a QDateTime only when it parses in the current day-month order.
    if (auto d = parseDateTime(picked.text, s.DayFirstDates))
        s.JobTable.setValue(row, column, fromSerial(*d));
    if (ui_)
        ui_->jobs->refresh();
}

void frmFileInput::openPartDocument(int row, int column)
{
    ProgramState& s = state();
    // Any open part image is closed first, including when the path turns out to be empty or not a
    // file.
    registry().unload(Window::frmPartImage);
    const QString path = s.JobTable.text(row, column).trimmed();
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    // The suffix is compared in upper case, so "pdf" and "Pdf" both count as PDF. Any other file
    // is shown in frmPartImage.
    if (file.suffix().toUpper() != QLatin1String("PDF")) {
        registry().get<frmPartImage>().PrtFileName = path;
        registry().show(Window::frmPartImage);
        return;
    }
    if (!registry().get<frmOptions>().OpenPDFfile(path))
        s.dialogs().messageBox(QStringLiteral("Error in loading PDF file: ") + QStringLiteral("\r\n") + path);
}

void frmFileInput::editJob(int row)
{
    // The work-order editor opens modally on the row's work order; an editor open
    // without it closes first, so that it loads on this one.
    const int jobNum = rowIndexOf(row);
    // A row without a valid Row Index (rowIndexOf returns 0) opens no editor.
    if (auto* editor = registry().tryGet<frmEditJob>(); editor && jobNum > 0)
        editor->showWorkOrder(jobNum);
}

void frmFileInput::openBlockChanges()
{
    // The pending job-grid edit is committed before the change window opens. It opens in the
    // work-order context.
    if (isLoaded())
        jobGrid()->commitEdit();
    frmJobResChanges* changes = registry().tryGet<frmJobResChanges>();
    if (!changes)
        return;
    changes->strContext = frmJobResChanges::JobContext;
    changes->show();
}

bool frmFileInput::operationRowDeleting(int row)
{
    try {
        // A thrown exception refuses the deletion.
        return releaseOperationRow(state().JobOpRowEnds, row);
    } catch (...) {
        return false;
    }
}

void frmFileInput::locateJob()
{
    ProgramState& s = state();
    // The Locate list shows the work orders by ID and hands back the chosen one's
    // Row Index, or 1 when nothing was chosen.
    s.LocateItemType = LocateKind::WorkOrders;
    const int selected = LocatedItem(s.dialogs().pickItem(Window::frmLocateJob));
    if (!ui_)
        return;
    // When no row has the returned Row Index, the current row stays where it was.
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        if (rowIndexOf(r) == selected) {
            ui_->jobs->setCurrentRow(r);
            return;
        }
}

void frmFileInput::productionLevelingToggled(bool on)
{
    ProgramState& s = state();
    s.ProductionLevelingOn = toTruth(on);
    // The due-date option is hidden while leveling is on. Turning leveling off also hides the
    // cycle controls, and turning it on does not show them.
    ui_->chkDueDatePriority->setVisible(!on);
    if (!on) {
        ui_->lblCycles->setVisible(false);
        ui_->txtCycleCount->setVisible(false);
    }
    ui_->jobs->refresh();
}

void frmFileInput::saveBasicJobInfo()
{
    // A refused pending entry stops the save. A missing save service is skipped.
    if (!ui_->jobs->commitEdit())
        return;
    if (services_.saveJobBasicInfo)
        services_.saveJobBasicInfo(state());
    // The save puts the work orders in Work Order ID order.
    if (ui_)
        ui_->jobs->refresh();
}

void frmFileInput::saveAllProjects()
{
    // Both grids must commit their pending edits before anything is saved.
    if (!(ui_->jobs->commitEdit() && ui_->operations->commitEdit()))
        return;
    if (services_.saveAllJobsAndTasks)
        services_.saveAllJobsAndTasks(state());
}

void frmFileInput::openFile()
{
    // These flags are set for the loader before it reads, so that it asks for an input file. The
    // sales-order column is marked absent.
    state().AskForInputFile = TruthTrue;
    state().HasSalesOrderColumn = TruthFalse;
    LoadInputFile();
}
