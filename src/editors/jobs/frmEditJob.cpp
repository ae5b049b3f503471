/*
 * Runs the work-order editor. One work order's header and routing are held as private copies in
 * xArrSingleJob_ and xArrRouting_, which the two right-hand grids edit, while the list on the left
 * shows the shared JobLocateTable. Picking a list row, pressing keys in the locate box or closing
 * the Create Jobs dialog sets the current number and row; ShowJob then reloads both copies from
 * the shared tables and RebindJobGrids points the grids at them again. Commands first commit any
 * open grid editor; saving validates the copies and commits them into the shared tables through a
 * WorkOrderEdit, and the file commands then write to the Access file.
 */
#include "editors/jobs/frmEditJob.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/WorkOrderCommit.h"
#include "data/WorkOrderDeletion.h"
#include "data/WorkOrderFileSaving.h"
#include "data/WorkOrderSaving.h"
#include "editors/jobs/EditJobView.h"
#include "editors/jobs/HeaderEntries.h"
#include "editors/jobs/frmCreateNewJobs.h"
#include "editors/routings/RoutingEntries.h"
#include "editors/routings/frmSplash.h"
#include "gui/DoubleClick.h"
#include "gui/GridView.h"
#include "gui/PickDate.h"
#include "gui/WindowRegistry.h"
#include "model/WorkOrderTables.h"
#include "shell/frmFileInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// The designed window size in twips; placeView turns it into pixels and shrinks it to the screen's
// free area.
constexpr double DesignWidthTwips = 16000, DesignHeightTwips = 8595;

// Column captions of the routing grid, in OperationColumn order; the array's size ties their count
// to OperationColumn::Count.
const char* const RoutingCaptions[OperationColumn::Count] = {
    "Proj ID",       "Opr #",      "Operation Description", "Setup Time", "Cycle Time", "Qty for Setup",
    "Predecessors",  "Ext Preced", "Resource Requirements", "Batch Size", "Batch Type", "ES Time",
    "Same Resource", "Init RTN"};
// Designed column widths in twips, in the same column order as the captions.
const double RoutingWidths[OperationColumn::Count] = {1000, 700,  2200, 1000, 1000, 1100, 1200,
                                                      1200, 1800, 900,  900,  1800, 1100, 900};

// Maps TimeUnitSeconds to the label's caption; any other count of seconds, such as 30, falls to
// the default caption that names hours.
QString timeUnitCaption(int seconds)
{
    switch (seconds) {
    case 1:
        return QStringLiteral("Time Unit: Second");
    case 60:
        return QStringLiteral("Time Unit: Minute");
    case 3600:
        return QStringLiteral("Time Unit: Hour");
    case 86400:
        return QStringLiteral("Time Unit: Day");
    default:
        return QStringLiteral("Time unit: Hour");
    }
}

// The header grid shows all its rows and both columns whole; the routing grid below
// takes what the window has left.
void fitHeaderGrid(GridView& grid)
{
    // The frame counts on both sides, and the vertical scroll bar's width is kept free so that a
    // bar, when shown, does not cover the value column.
    const int frame = 2 * grid.frameWidth();
    const int scroll = grid.verticalScrollBar()->sizeHint().width();
    grid.setFixedWidth(grid.designedWidth(JobHeaderColumn::Caption) +
                       grid.designedWidth(JobHeaderColumn::Value) + frame + scroll);
    // Every header row at the default row height, plus the column header and the frame, so no
    // header row is cut off while the window has room.
    const int rows = JobHeaderRow::Count * grid.verticalHeader()->defaultSectionSize();
    grid.setMinimumHeight(rows + grid.horizontalHeader()->sizeHint().height() + frame);
}

// Today at midnight as a date serial; the constructor makes it the source of today_.
DateSerial midnightToday()
{
    return toSerial(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

} // namespace

// Only stores the source of today; the view and its grids are built in createView.
frmEditJob::frmEditJob(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry), today_(midnightToday)
{
}

frmEditJob::~frmEditJob() = default;

// modal_ is set before show so the showing can read it; onUnloading clears it again.
void frmEditJob::showModal()
{
    modal_ = true;
    show();
}

// The window is unloaded first so that onLoaded runs again with selectJbn set; when unload returns
// false nothing changes and the work order is not shown.
void frmEditJob::showWorkOrder(int jobNum)
{
    if (!unload())
        return;
    selectJbn = jobNum;
    showModal();
}

// Builds the view, wires its controls and sizes it; routingRows_ gets the routing grid for its
// requirement picker.
QWidget* frmEditJob::createView()
{
    auto* view = new EditJobView;
    ui_ = view;
    view->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Leaving one of these grids commits its open editor, so a typed value reaches the table
    // before a button reads it.
    for (GridView* grid : {view->TDBGRoutingInfo, view->TDBGSingleJob, view->TDBGgroups})
        grid->setCommitOnFocusLoss(true);
    // Key presses in the locate box pass through eventFilter to locateKey.
    view->txtLocateJob->installEventFilter(this);
    routingRows_.setGrid(view->TDBGRoutingInfo);
    connectControls();
    placeView();
    return view;
}

void frmEditJob::connectControls()
{
    EditJobView& v = *ui_;
    // A mouse release on a list row shows that work order; a double-click shows the current row
    // without rewriting the locate box.
    connect(v.TDBGLocateJob, &GridView::mouseReleased, this, &frmEditJob::listReleased);
    connect(v.TDBGLocateJob, &GridView::cellDoubleClicked, this, [this] { listDoubleClicked(); });
    connect(v.TDBGLocateJob, &GridView::headerClicked, this, [this] { listHeaderClicked(); });
    onDoubleClick(v.txtLocateJob, [this] { locateDoubleClicked(); });
    // The header's cell button opens the date picker; the routing's opens the requirement picker.
    connect(v.TDBGSingleJob, &GridView::cellButtonClicked, this, &frmEditJob::headerCellButton);
    connect(v.TDBGRoutingInfo, &GridView::mouseReleased, this, &frmEditJob::routingReleased);
    connect(v.TDBGRoutingInfo, &GridView::cellButtonClicked, this, &frmEditJob::routingCellButton);
    // Every choice counts, also of the template already shown (the list opens on the
    // first one), and filling the list chooses nothing.
    connect(v.cmbRoutings, &QComboBox::activated, this, &frmEditJob::templateChosen);
    connect(v.cmdCreateJob, &QPushButton::clicked, this, &frmEditJob::cmdCreateJob_Click);
    connect(v.cmdSaveJob, &QPushButton::clicked, this, &frmEditJob::cmdSaveJob_Click);
    connect(v.cmdFileSave, &QPushButton::clicked, this, &frmEditJob::cmdFileSave_Click);
    connect(v.cmdDeleteJob, &QPushButton::clicked, this, &frmEditJob::cmdDeleteJob_Click);
    connect(v.cmdBatch, &QPushButton::clicked, this, &frmEditJob::cmdBatch_Click);
    connect(v.cmdSaveAllProjects, &QPushButton::clicked, this, &frmEditJob::cmdSaveAllProjects_Click);
    connect(v.cmdSchedule, &QPushButton::clicked, this, &frmEditJob::cmdSchedule_Click);
    connect(v.cmdClose, &QPushButton::clicked, this, &frmEditJob::cmdClose_Click);
}

// With no primary screen, or no valid free area, the designed size stays and the window is not
// moved.
void frmEditJob::placeView()
{
    // The designed size, reduced to what the screen offers, in the middle of it.
    QSize size(twipsToPixels(DesignWidthTwips), twipsToPixels(DesignHeightTwips));
    QRect room;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        room = screen->availableGeometry();
    if (room.isValid())
        size = size.boundedTo(room.size());
    ui_->resize(size);
    // Moving by the difference of the two centres puts the window's middle on the free area's
    // middle.
    if (room.isValid())
        ui_->move(room.center() - ui_->rect().center());
}

// Does nothing unless the input has been collected. The order counts: the member tables get one
// row each, the current work order is chosen, ShowJob fills the tables, and only then are the
// grids bound and the list and template list filled. If ShowJob fails the load stops early and
// blnFormOpen stays false.
void frmEditJob::onLoaded()
{
    ProgramState& s = state();
    if (s.InputCollected != TruthTrue)
        return;
    try {
        setTimeUnitCaption();
        xArrSingleJob_ = GridTable(1, JobHeaderColumn::Count);
        xArrRouting_ = GridTable(1, OperationColumn::Count);

        // A selectJbn of 0 or less starts on work order number 1.
        currentJobNum_ = selectJbn > 0 ? selectJbn : 1;
        currentJobRow_ = jobRowOfNumber(s.JobTable, currentJobNum_);
        // A row number below 0 means no work order with that number, and the ID stays empty.
        strCurrentJobID_ = currentJobRow_ >= 0 ? s.JobTable.text(currentJobRow_, JobColumn::Id) : QString();
        ui_->txtLocateJob->setText(strCurrentJobID_);

        if (!ShowJob())
            return;
        setGridColumns();
        requirements_.build(s, ui_->TDBGgroups);

        fillJobLocateTable(s);
        setLocateColumns();
        // The list moves to the row that holds the current number; no such row leaves it where it
        // is.
        moveListTo(findLocateNumber(s.JobLocateTable, currentJobNum_));

        FillTemplateCombo();
        // The requirement grid starts on the first operation of the routing.
        if (xArrRouting_.rowCount() > 0)
            showRoutingRequirements(0);
        blnFormOpen = true;
    } catch (...) {
        // A failed load leaves the window as far as it came.
    }
}

// Resets the flags so the next showing starts without a chosen work order and not modal; the list
// goes back to number order, and a failure of that sort is ignored.
void frmEditJob::onUnloading()
{
    ProgramState& s = state();
    blnFormOpen = false;
    selectJbn = 0;
    modal_ = false;
    try {
        sortLocateByNumber(s.JobLocateTable);
    } catch (...) {
    }
}

void frmEditJob::setTimeUnitCaption()
{
    ui_->lblTimeUnit->setText(timeUnitCaption(state().TimeUnitSeconds));
}

// Binds the header and routing grids to the member tables and resets each column to a default
// GridColumn before setting it, so nothing from an earlier binding stays. applyColumns comes after
// every column is set, and the header is fitted after that.
void frmEditJob::setGridColumns()
{
    GridView& header = *ui_->TDBGSingleJob;
    header.bind(&xArrSingleJob_);
    header.gridModel().setDayFirst(state().DayFirstDates);
    *header.column(JobHeaderColumn::Caption) = GridColumn{};
    header.column(JobHeaderColumn::Caption)->caption = QStringLiteral("Attribute");
    header.column(JobHeaderColumn::Caption)->widthTwips = 1800;
    header.column(JobHeaderColumn::Caption)->locked = true;
    *header.column(JobHeaderColumn::Value) = GridColumn{};
    header.column(JobHeaderColumn::Value)->caption = QStringLiteral("Value");
    header.column(JobHeaderColumn::Value)->widthTwips = 2600;
    // The value column's button opens the date picker for the two date rows (see
    // headerCellButton).
    header.column(JobHeaderColumn::Value)->button = true;
    header.applyColumns();
    fitHeaderGrid(header);
    // Each row is a field of its own: an entry it cannot hold is refused in its name.
    header.gridModel().setEntryColumn([this](int row, int column) -> std::optional<GridColumn> {
        // Cells outside the table or in the caption column take free text.
        if (column != JobHeaderColumn::Value || !xArrSingleJob_.inBounds(row, JobHeaderColumn::Caption))
            return std::nullopt;
        // The row's own caption names the field, so a refusal names the attribute the planner
        // typed into.
        return headerEntryColumn(row, xArrSingleJob_.text(row, JobHeaderColumn::Caption));
    });
    // Messages name the work order by the ID in its header row; an ID of 1234 gives "work order
    // 1234", an empty one "the new work order".
    header.gridModel().setRowLabel([this](int) {
        const QString id = xArrSingleJob_.text(JobHeaderRow::Id, JobHeaderColumn::Value).trimmed();
        return id.isEmpty() ? QStringLiteral("the new work order") : QStringLiteral("work order ") + id;
    });

    GridView& routing = *ui_->TDBGRoutingInfo;
    routing.bind(&xArrRouting_);
    routing.gridModel().setDayFirst(state().DayFirstDates);
    for (int c = 0; c < OperationColumn::Count; ++c) {
        GridColumn* col = routing.column(c);
        *col = GridColumn{};
        col->caption = QString::fromLatin1(RoutingCaptions[c]);
        col->widthTwips = RoutingWidths[c];
    }
    namespace Op = OperationColumn;
    // These columns stay in the table and are still saved; they are only not shown.
    for (int c : {Op::JobId, Op::Predecessors, Op::ExtPreced, Op::ESTime})
        routing.column(c)->hidden = true;
    // Requirements are chosen through the button; the Init RTN column cannot be typed into.
    routing.column(Op::ResRqmt)->button = true;
    routing.column(Op::InitRtn)->locked = true;
    // Called before applyColumns so whatever it sets on the columns is applied with the rest.
    declareRoutingEntries(routing);
    routing.applyColumns();
    setRoutingCaption();
}

// The list shows only the work-order ID of the shared JobLocateTable; the row index and the
// selection stay hidden but are read by the list's code.
void frmEditJob::setLocateColumns()
{
    ProgramState& s = state();
    GridView& list = *ui_->TDBGLocateJob;
    list.bind(&s.JobLocateTable);
    for (int c = 0; c < JobLocateColumn::Count; ++c)
        *list.column(c) = GridColumn{};
    list.column(JobLocateColumn::RowIndex)->hidden = true;
    list.column(JobLocateColumn::Select)->hidden = true;
    list.column(JobLocateColumn::Select)->caption = QStringLiteral("Select");
    GridColumn* id = list.column(JobLocateColumn::WorkOrderId);
    id->caption = QStringLiteral("Work Order ID");
    id->locked = true;
    id->widthTwips = 2200;
    // Unselected work orders stand out in red and bold; the style is worked out for
    // the rows painted only.
    list.gridModel().setCellStyle([this](int row, int column) {
        CellStyle style;
        if (column != JobLocateColumn::WorkOrderId)
            return style;
        const GridTable& locate = state().JobLocateTable;
        // A row counts as unselected when the leading number of its Select value is 0; a row
        // outside the table keeps the black, plain style.
        const bool unselected = locate.inBounds(row, JobLocateColumn::Select) &&
                                leadingNumber(locate.value(row, JobLocateColumn::Select)) == 0;
        style.foreground = unselected ? QColor(255, 0, 0) : QColor(0, 0, 0);
        style.bold = unselected;
        return style;
    });
    list.applyColumns();
}

// The caption follows the ID in the header table, so it has to be set again after each load or
// commit.
void frmEditJob::setRoutingCaption()
{
    if (ui_)
        ui_->TDBGRoutingInfo->setCaption(QStringLiteral("Operational Details of WO   ") +
                                         xArrSingleJob_.text(JobHeaderRow::Id, JobHeaderColumn::Value));
}

// Both tables are built in locals and moved into the members only after the header and the routing
// have both been read, so a failed read leaves the shown work order as it was. The grids are not
// rebound here; callers call RebindJobGrids. Returns false on a failed read or an exception.
bool frmEditJob::ShowJob()
{
    ProgramState& s = state();
    try {
        // With an empty job table a new work order is set up instead; currentJobNum_ 0 marks it as
        // not yet in the tables.
        if (s.JobTable.rowCount() == 0) {
            // No work orders: a new one to fill in.
            GridTable header = jobHeaderTable(s);
            applyNewJobDefaults(header, today_());
            xArrSingleJob_ = std::move(header);
            xArrRouting_ = blankRouting();
            currentJobNum_ = 0;
            return true;
        }
        GridTable header = jobHeaderTable(s);
        GridTable routing;
        if (!fillJobHeader(header, s.JobTable, currentJobRow_) ||
            !readRouting(s, currentJobNum_, currentJobRow_, routing))
            return false;
        xArrSingleJob_ = std::move(header);
        xArrRouting_ = std::move(routing);
        setRoutingCaption();
        return true;
    } catch (...) {
        return false;
    }
}

// Called after the members were reassigned; the routing is also put back on its first row.
void frmEditJob::RebindJobGrids()
{
    if (!ui_)
        return;
    ui_->TDBGSingleJob->bind(&xArrSingleJob_);
    ui_->TDBGRoutingInfo->bind(&xArrRouting_);
    ui_->TDBGRoutingInfo->setCurrentRow(0);
}

// Entry 0 of TemplateNames is skipped, so list index i holds template i + 1. Each item carries its
// operation count, 0 when TemplateOpCounts is shorter. blnFillingTemplates_ is raised for the
// refill so templateChosen ignores any signal it causes.
void frmEditJob::FillTemplateCombo()
{
    if (!ui_)
        return;
    const ProgramState& s = state();
    QComboBox& combo = *ui_->cmbRoutings;
    blnFillingTemplates_ = true;
    combo.clear();
    for (int t = 1; t < s.TemplateNames.size(); ++t)
        combo.addItem(s.TemplateNames[t], t < int(s.TemplateOpCounts.size()) ? s.TemplateOpCounts[t] : 0);
    if (combo.count() > 0)
        combo.setCurrentIndex(0);
    blnFillingTemplates_ = false;
}

bool frmEditJob::ShowOperationRequirements(const QString& description, const QString& requirement)
{
    return requirements_.ShowOperationRequirements(state(), description, requirement);
}

void frmEditJob::showRoutingRequirements(int row)
{
    requirements_.showRoutingRow(state(), xArrRouting_, row);
}

// Without a view there is nothing to commit. The && stops at the header: when its editor refuses
// the entry, the routing's editor is not committed and false is returned.
bool frmEditJob::commitEdits()
{
    if (!ui_)
        return true;
    return ui_->TDBGSingleJob->commitEdit() && ui_->TDBGRoutingInfo->commitEdit();
}

// --- The work-order list and the locate box ---------------------------------------

void frmEditJob::showListRow(int row, bool fromClick)
{
    ProgramState& s = state();
    const GridTable& locate = s.JobLocateTable;
    if (!locate.inBounds(row, JobLocateColumn::WorkOrderId))
        return;
    // Uncommitted edits of the shown work order are dropped: close any open editor first,
    // so that it cannot write into the next work order's tables.
    commitEdits();
    strCurrentJobID_ = locate.text(row, JobLocateColumn::WorkOrderId);
    // The hidden RowIndex column holds the work-order number, read by its leading number: "7"
    // gives 7.
    currentJobNum_ = int(leadingNumber(locate.value(row, JobLocateColumn::RowIndex)));
    // From a click the locate box takes the ID; from the box itself it keeps what the planner
    // typed.
    if (fromClick)
        ui_->txtLocateJob->setText(strCurrentJobID_);
    const int jobRow = jobRowOfNumber(s.JobTable, currentJobNum_);
    if (jobRow >= 0) {
        currentJobRow_ = jobRow;
        // Only a successful load rebinds the grids; after a failed one the earlier work order
        // stays shown.
        if (ShowJob())
            RebindJobGrids();
    }
    if (fromClick && xArrRouting_.rowCount() > 0) {
        ui_->TDBGRoutingInfo->setCurrentRow(0);
        showRoutingRequirements(0);
    }
    // Whatever was shown, the editor no longer holds a new work order.
    blnNewJob_ = false;
}

void frmEditJob::listReleased(Qt::MouseButton, int row)
{
    // A release below the last row gives a negative row and is ignored.
    if (row >= 0)
        showListRow(row, true);
}

void frmEditJob::listDoubleClicked()
{
    if (ui_)
        showListRow(ui_->TDBGLocateJob->currentRow(), false);
}

void frmEditJob::listHeaderClicked()
{
    GridTable& locate = state().JobLocateTable;
    try {
        // The toggle alternates between 1, which sorts by selection, and 0, which sorts by ID; a
        // failed sort still flips it.
        locateSortToggle_ = 1 - locateSortToggle_;
        if (locateSortToggle_ == 1)
            sortLocateBySelect(locate);
        else
            sortLocateById(locate);
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Sorting failed"));
    }
    // The current row keeps its number, whichever work order now stands there.
    ui_->TDBGLocateJob->refresh();
}

// A negative row, such as from a search that found nothing, leaves the list where it is.
void frmEditJob::moveListTo(int row)
{
    if (ui_ && row >= 0)
        ui_->TDBGLocateJob->setCurrentRow(row);
}

bool frmEditJob::eventFilter(QObject* watched, QEvent* event)
{
    // The key is seen before the box handles it, which is why locateKey works out the text the box
    // is about to hold.
    if (ui_ && watched == ui_->txtLocateJob && event->type() == QEvent::KeyPress)
        locateKey(*static_cast<QKeyEvent*>(event));
    // The key itself always reaches the box.
    return WindowController::eventFilter(watched, event);
}

// Return or Enter looks for the exact ID; Backspace searches the text less its last character; a
// printable key searches the text with that key added, so "A1" and the key "2" search for the
// prefix "A12". Any other key searches nothing. An exception in the search is reported.
void frmEditJob::locateKey(const QKeyEvent& key)
{
    const GridTable& locate = state().JobLocateTable;
    QString text = ui_->txtLocateJob->text().trimmed();
    try {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            locateExactly(text, true);
            return;
        }
        if (key.key() == Qt::Key_Backspace) {
            text.chop(1);
            text = text.trimmed();
        } else if (!key.text().isEmpty() && key.text().at(0).isPrint()) {
            // The text the box will hold when the key types at its end.
            text += key.text();
        } else {
            return;
        }
        moveListTo(findLocatePrefix(locate, text));
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Error in locating"));
    }
}

// A found ID is selected and shown. Otherwise the list moves to the nearest prefix match and a
// message is given: before the move when messageFirst is set (Enter), after it otherwise
// (double-click).
void frmEditJob::locateExactly(const QString& id, bool messageFirst)
{
    const GridTable& locate = state().JobLocateTable;
    const int row = findLocateId(locate, id);
    if (row >= 0) {
        moveListTo(row);
        showListRow(row, false);
        return;
    }
    const QString message = QStringLiteral("No job with ID  ") + id;
    if (messageFirst)
        state().dialogs().messageBox(message);
    moveListTo(findLocatePrefix(locate, id));
    if (!messageFirst)
        state().dialogs().messageBox(message);
}

// A double-click searches for the box's whole text, with the message after the move.
void frmEditJob::locateDoubleClicked()
{
    locateExactly(ui_->txtLocateJob->text().trimmed(), false);
}

// --- The grids' buttons and clicks --------------------------------------------------

void frmEditJob::headerCellButton(int row, int column)
{
    // Only the value cells of the release-date and due-date rows open the picker.
    if (column != JobHeaderColumn::Value ||
        (row != JobHeaderRow::ReleaseDate && row != JobHeaderRow::DueDate))
        return;
    ProgramState& s = state();
    if (!xArrSingleJob_.inBounds(row, column))
        return;
    // A cell without a date opens the picker on today.
    QString text;
    // An existing date opens the picker with its time; a cell without one starts it on today.
    if (auto d = s.readDate(xArrSingleJob_.value(row, column)))
        text = s.showDateTime(*d);
    else
        text = formatDate(today_(), s.DayFirstDates);
    const PickedDate picked = PickDate(s, text);
    // The tables may have been replaced while the picker was open.
    if (!xArrSingleJob_.inBounds(row, column))
        return;
    // A picked text that does not parse as a date leaves the cell as it was.
    if (auto d = parseDateTime(picked.text, s.DayFirstDates))
        xArrSingleJob_.setValue(row, column, fromSerial(*d));
    if (ui_)
        ui_->TDBGSingleJob->refresh();
}

void frmEditJob::routingReleased(Qt::MouseButton button, int row)
{
    // A right click commits open edits before the popup opens, so it works on the committed
    // routing.
    if (button == Qt::RightButton) {
        commitEdits();
        frmSplash::popUp(registry(), false);
        return;
    }
    // Below the last row: the requirements of no operation.
    showRoutingRequirements(row);
}

void frmEditJob::routingCellButton(int row, int column)
{
    // The row and column go on unchanged to the routing rows' requirement picker.
    routingRows_.pickRequirement(registry(), row, column);
}

void frmEditJob::templateChosen(int index)
{
    // Work orders made from a template come with their own dialog; once it has closed,
    // the last new work order is shown.
    auto* dialog = registry().tryGet<frmCreateNewJobs>();
    // Signals raised while the list is being refilled, a negative index or a missing dialog open
    // nothing.
    if (blnFillingTemplates_ || index < 0 || !dialog)
        return;
    // List index 0 is template 1, since the list skips TemplateNames[0].
    dialog->RtNumber = index + 1;
    dialog->jobAttrCnt = JobHeaderRow::Count;
    // A single-shot connection runs showTemplateJobs once for this closing; each choice connects
    // again.
    connect(dialog, &WindowController::unloaded, this, &frmEditJob::showTemplateJobs,
            Qt::SingleShotConnection);
    dialog->show();
}

// copyCount above 0 means the dialog added work orders; the list's last row is taken to be the
// last of them and is shown.
void frmEditJob::showTemplateJobs()
{
    ProgramState& s = state();
    auto* dialog = registry().tryGet<frmCreateNewJobs>();
    // A negative upper row means the list is empty, and nothing is shown.
    const int last = s.JobLocateTable.upperRow();
    if (ui_ && dialog && dialog->copyCount > 0 && last >= 0) {
        GridView& list = *ui_->TDBGLocateJob;
        list.bind(&s.JobLocateTable);
        list.setCurrentRow(last);
        currentJobNum_ = int(leadingNumber(s.JobLocateTable.value(last, JobLocateColumn::RowIndex)));
        strCurrentJobID_ = s.JobLocateTable.text(last, JobLocateColumn::WorkOrderId);
        ui_->txtLocateJob->setText(strCurrentJobID_);
        currentJobRow_ = jobRowOfNumber(s.JobTable, currentJobNum_);
        if (ShowJob())
            RebindJobGrids();
    }
    blnNewJob_ = false;
}

// --- Commands -----------------------------------------------------------------------

void frmEditJob::cmdCreateJob_Click()
{
    ProgramState& s = state();
    // Works only after the input has been collected and with a view.
    if (s.InputCollected != TruthTrue || !ui_)
        return;
    commitEdits();
    // A header table with too few rows is replaced by a full one, keeping the name value from the
    // old one if it had that row.
    if (xArrSingleJob_.rowCount() < JobHeaderRow::Count) {
        GridTable header = jobHeaderTable(s);
        if (xArrSingleJob_.inBounds(JobHeaderRow::Name, JobHeaderColumn::Value))
            header.setValue(JobHeaderRow::Name, JobHeaderColumn::Value,
                            xArrSingleJob_.value(JobHeaderRow::Name, JobHeaderColumn::Value));
        xArrSingleJob_ = std::move(header);
    }
    applyNewJobDefaults(xArrSingleJob_, today_());
    xArrRouting_ = blankRouting();
    // A header grid with no table yet, as after an early return from onLoaded, gets its columns
    // first.
    if (!ui_->TDBGSingleJob->gridModel().table())
        setGridColumns();
    RebindJobGrids();
    // Number 0 marks the work order as new for the commit.
    currentJobNum_ = 0;
}

// Packs the editor's state into a WorkOrderEdit for the shared commit, which validates it and
// writes it into the tables. The new-work-order flag and any locate text come back whatever the
// result; the number, ID and row only on success. Returns false without trying when input is not
// collected or the header is short.
bool frmEditJob::ValidateAndCommitJob()
{
    ProgramState& s = state();
    if (s.InputCollected != TruthTrue || xArrSingleJob_.rowCount() < JobHeaderRow::Count)
        return false;
    WorkOrderEdit edit(xArrSingleJob_, xArrRouting_);
    edit.currentJobNum = currentJobNum_;
    edit.currentJobId = strCurrentJobID_;
    edit.newJob = blnNewJob_;
    const bool committed = ::ValidateAndCommitJob(s, edit);
    blnNewJob_ = edit.newJob;
    if (edit.locateText && ui_)
        ui_->txtLocateJob->setText(*edit.locateText);
    if (committed) {
        currentJobNum_ = edit.currentJobNum;
        strCurrentJobID_ = edit.currentJobId;
        currentJobRow_ = jobRowOfNumber(s.JobTable, currentJobNum_);
    }
    if (!ui_)
        return committed;
    // The checks may have dropped rows and rewritten cells: the grids show the tables
    // as they now are.
    ui_->TDBGSingleJob->refresh();
    // Rebound rather than refreshed, since the routing's row count may have changed.
    ui_->TDBGRoutingInfo->bind(&xArrRouting_);
    if (committed) {
        setRoutingCaption();
        GridView& list = *ui_->TDBGLocateJob;
        list.bind(&s.JobLocateTable);
        // The list moves to the row of the committed work order's number.
        list.setCurrentRow(findLocateNumber(s.JobLocateTable, currentJobNum_));
        refreshDataInputGrids();
    }
    return committed;
}

void frmEditJob::cmdSaveJob_Click()
{
    // An open editor whose entry is refused stops the save before anything is validated.
    if (!ui_ || !commitEdits())
        return;
    if (!ValidateAndCommitJob())
        state().dialogs().messageBox(QStringLiteral("Errors in basic or routing data"));
    ui_->TDBGLocateJob->refresh();
}

void frmEditJob::refreshDataInputGrids()
{
    auto* input = registry().tryGet<frmFileInput>();
    if (!input)
        return;
    if (GridView* jobs = input->jobGrid())
        jobs->refresh();
    if (GridView* operations = input->operationGrid())
        operations->refresh();
}

// Applies the batch size from the box to the shown routing and, when "all orders" is ticked, to
// every operation in the shared operation table as well, refreshing the Data Input window's grids
// after it.
void frmEditJob::cmdBatch_Click()
{
    if (!ui_)
        return;
    commitEdits();
    const int n = batchSizeFromText(ui_->txtBatchSize->text());
    applyTransferBatch(xArrRouting_, n);
    ui_->TDBGRoutingInfo->refresh();
    if (ui_->chkAllOrders->isChecked()) {
        applyTransferBatch(state().OperationTable, n);
        refreshDataInputGrids();
    }
}

namespace {

// "Please Wait" for the life of a scope, hidden again on every exit.
class WaitLabel
{
public:
    explicit WaitLabel(EditJobView* ui) : ui_(ui)
    {
        if (ui_) {
            ui_->lblWaitforSave->show();
            // repaint paints at once, so the label is on screen before the save that follows in
            // the same call.
            ui_->lblWaitforSave->repaint();
        }
    }
    ~WaitLabel()
    {
        if (ui_)
            ui_->lblWaitforSave->hide();
    }
    WaitLabel(const WaitLabel&) = delete;
    WaitLabel& operator=(const WaitLabel&) = delete;

private:
    // A QPointer becomes null when the view is deleted, so the destructor does not touch a deleted
    // view.
    QPointer<EditJobView> ui_;
};

} // namespace

void frmEditJob::cmdSaveAllProjects_Click()
{
    ProgramState& s = state();
    BusyScope busy(s.dialogs());
    WaitLabel wait(ui_);
    // Work not committed to the input tables is not written; every failure says why.
    if (s.AccessInputPath.isEmpty()) {
        s.dialogs().messageBox(withWriteReason(QStringLiteral("Data not saved to file"), nullptr));
        return;
    }
    // The success message comes only when every work order was saved.
    if (SaveAllWorkOrders(s))
        s.dialogs().messageBox(QStringLiteral("All projects saved to Access file successfully"));
}

void frmEditJob::cmdFileSave_Click()
{
    if (!ui_ || !commitEdits())
        return;
    ProgramState& s = state();
    {
        // The wait label lives in this inner block, so it is hidden again before the list is
        // refreshed.
        WaitLabel wait(ui_);
        if (!ValidateAndCommitJob()) {
            s.dialogs().messageBox(
                QStringLiteral("Data not saved to file\r\nErrors in basic or routing data"));
        } else if (s.AccessInputPath.isEmpty()) {
            // Committed to the tables only.
            s.dialogs().messageBox(withWriteReason(QStringLiteral("Data not saved to file"), nullptr));
        } else {
            BusyScope busy(s.dialogs());
            SaveToAccessFile(s, xArrSingleJob_, xArrRouting_);
            ui_->TDBGSingleJob->refresh();
            ui_->TDBGRoutingInfo->refresh();
        }
    }
    ui_->TDBGLocateJob->refresh();
}

void frmEditJob::cmdDeleteJob_Click()
{
    if (!ui_)
        return;
    ProgramState& s = state();
    BusyScope busy(s.dialogs());
    GridView& list = *ui_->TDBGLocateJob;
    // The selected list rows are deleted; with none selected, the current row is used after the
    // question.
    std::vector<int> rows = list.selectedRows();
    bool yes = false;
    if (!rows.empty()) {
        // The question names several projects when rows were selected and one otherwise.
        yes = s.dialogs().askYesNo(QStringLiteral("Are you to delete the selected projects permanently?"));
    } else {
        yes = s.dialogs().askYesNo(QStringLiteral("Are you to delete the project permanently?"));
        // The current row becomes selected, whatever the answer.
        const int current = list.currentRow();
        if (current >= 0) {
            list.selectRow(current);
            rows = {current};
        }
    }
    if (!yes)
        return;
    QStringList ids;
    for (int r : rows)
        if (s.JobLocateTable.inBounds(r, JobLocateColumn::WorkOrderId))
            ids << s.JobLocateTable.text(r, JobLocateColumn::WorkOrderId);
    if (ids.isEmpty())
        return;
    // The new tables first, then the database, then the swap: a failure in either step
    // leaves both as they were.
    InputTablesAfterDeletion tables =
        tablesWithoutJobs(s, ids, deletionStartDate(s, toSerial(QDateTime::currentDateTime())));
    // Without an Access path only the tables are replaced; a failed database deletion returns
    // before the swap.
    if (!s.AccessInputPath.isEmpty() && !DeleteJobsFromAccess(s, ids))
        return;
    replaceInputTables(s, std::move(tables));
    // After a deletion the editor moves to the first work order, or to empty tables when none is
    // left.
    showFirstWorkOrder();
    refreshDataInputGrids();
}

// With no work orders left both tables get zero rows and the current number, row and ID are
// cleared. Otherwise number 1 at job-table row 0 is loaded, and the list moves to its first row
// only when that load succeeds.
void frmEditJob::showFirstWorkOrder()
{
    ProgramState& s = state();
    GridView& list = *ui_->TDBGLocateJob;
    list.bind(&s.JobLocateTable);
    if (s.JobTable.rowCount() == 0) {
        ui_->txtLocateJob->clear();
        xArrSingleJob_ = GridTable(0, JobHeaderColumn::Count);
        xArrRouting_ = GridTable(0, OperationColumn::Count);
        currentJobNum_ = 0;
        currentJobRow_ = -1;
        strCurrentJobID_.clear();
        RebindJobGrids();
        return;
    }
    currentJobNum_ = 1;
    currentJobRow_ = 0;
    strCurrentJobID_ = s.JobTable.text(0, JobColumn::Id);
    ui_->txtLocateJob->setText(strCurrentJobID_);
    if (ShowJob()) {
        list.setCurrentRow(0);
        RebindJobGrids();
    }
}

void frmEditJob::cmdSchedule_Click()
{
    auto* input = registry().tryGet<frmFileInput>();
    // The window closes only when the Data Input window exists and its commit and scheduling
    // report success.
    if (input && input->CommitAndSchedule())
        unload();
}

void frmEditJob::cmdClose_Click()
{
    // Closing goes through unload, so onUnloading resets the flags and the list's sort.
    unload();
}
