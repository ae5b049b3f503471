/*
 * Runs the routing-template editor window. The list holds the store's template names, and each
 * item's data holds that template's operation count. Choosing an item copies the template's rows
 * from the store's operation table into the window's own routing table, which the grid edits.
 * Saving checks the name and then the grid, asks before closing the dependent windows, and writes
 * the template to the database. It then reads the store again and updates the list item in place.
 * Deleting and refreshing also read the store again and refill the list. A right release on the
 * grid opens the row popup; any other release shows the released row's requirements.
 */
#include "editors/routings/frmRoutings.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/RoutingTemplateRows.h"
#include "data/RoutingValidation.h"
#include "data/TemplatePlanReader.h"
#include "editors/jobs/frmEditJob.h"
#include "editors/routings/RoutingEntries.h"
#include "editors/routings/RoutingsView.h"
#include "editors/routings/frmSplash.h"
#include "gui/GridView.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "model/WorkOrderTables.h"
#include "planning/frmPlanByQty.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {

namespace Op = OperationColumn;

// The window's size in twips, turned into pixels when the view is built.
constexpr double WidthTwips = 16800, HeightTwips = 8000;

// One caption per operation column, in OperationColumn order; Widths below gives the twip width of
// the column at the same index.
const char* const Captions[Op::Count] = {"Proj ID",       "Task #",     "Task Desc",
                                         "Setup Time",    "Cycle Time", "Qty for Setup",
                                         "Predecessors",  "Ext Preced", "Resource Requirements",
                                         "Batch Size",    "Batch Type", "ES Time",
                                         "Same Resource", "Init RTN"};
const double Widths[Op::Count] = {1000, 700,  2200, 1000, 1000, 1100, 1200,
                                  1200, 1800, 900,  900,  1800, 1100, 900};

// Background of an operation row whose setup time and cycle time both read as zero.
const QColor IdleRow{150, 150, 150};

} // namespace

frmRoutings::frmRoutings(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmRoutings::~frmRoutings() = default;

QWidget* frmRoutings::createView()
{
    auto* v = new RoutingsView;
    ui_ = v;
    v->resize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));
    // Both grids commit a pending edit when they lose focus, so a typed value reaches the table
    // when focus moves to another control.
    for (GridView* grid : {v->TDBGRoutingInfo, v->TDBGgroups})
        grid->setCommitOnFocusLoss(true);
    // routingRows_ works on this grid; the row popup reaches it through routingRows() to append,
    // insert and delete rows.
    routingRows_.setGrid(v->TDBGRoutingInfo);
    connect(v->cmdCreateRouting, &QPushButton::clicked, this, &frmRoutings::cmdCreateRouting_Click);
    connect(v->cmdSave, &QPushButton::clicked, this, &frmRoutings::cmdSave_Click);
    connect(v->cmdDelete, &QPushButton::clicked, this, &frmRoutings::cmdDelete_Click);
    connect(v->cmdRefreshRoutings, &QPushButton::clicked, this, &frmRoutings::cmdRefreshRoutings_Click);
    connect(v->cmdClose, &QPushButton::clicked, this, &frmRoutings::cmdClose_Click);
    // itemClicked comes only from a user's click, so selecting a row from code never reaches
    // listClicked.
    connect(v->lstRoutings, &QListWidget::itemClicked, this, [this] { listClicked(); });
    connect(v->TDBGRoutingInfo, &GridView::mouseReleased, this, &frmRoutings::routingReleased);
    connect(v->TDBGRoutingInfo, &GridView::cellButtonClicked, this, &frmRoutings::routingCellButton);
    return v;
}

void frmRoutings::onLoaded()
{
    ProgramState& s = state();
    try {
        existingTemplatePos_ = 0;
        // The routing starts as one blank row, so the grid has a table to bind. FillTemplateList
        // replaces it when the list gets a current item.
        xArrTemplateRouting_ = GridTable(1, Op::Count);
        setGridColumns();
        FillTemplateList();
        // The requirement grid is built after the list is filled, so row 0 below is the first
        // operation of whichever template is shown.
        requirements_.build(s, ui_->TDBGgroups);
        if (xArrTemplateRouting_.rowCount() > 0)
            requirements_.showRoutingRow(s, xArrTemplateRouting_, 0);
    } catch (...) {
        // A failed load leaves the window as far as it came.
    }
}

void frmRoutings::onUnloading()
{
    // Nothing happens on closing unless a save succeeded during this run; blnTemplateSaved is
    // never reset.
    if (!blnTemplateSaved)
        return;
    // The windows that copied templates are closed, and the store is read from the
    // database again.
    registry().unload(Window::frmEditJob);
    registry().unload(Window::frmPlan);
    registry().unload(Window::frmPlanByQty);
    ReadRoutingTemplates(state());
}

void frmRoutings::setGridColumns()
{
    GridView& grid = *ui_->TDBGRoutingInfo;
    grid.bind(&xArrTemplateRouting_);
    grid.gridModel().setDayFirst(state().DayFirstDates);
    // Each column is reset to its defaults before its caption and width are set, so no earlier
    // setting of the column remains.
    for (int c = 0; c < Op::Count; ++c) {
        GridColumn* col = grid.column(c);
        *col = GridColumn{};
        col->caption = QString::fromLatin1(Captions[c]);
        col->widthTwips = Widths[c];
    }
    // The project ID, predecessors, external predecessors and ES time stay in the table but are
    // hidden. ValidateRoutingName fills the project ID of a new template with its name.
    for (int c : {Op::JobId, Op::Predecessors, Op::ExtPreced, Op::ESTime})
        grid.column(c)->hidden = true;
    // The resource-requirement cells get a button, whose clicks go to routingCellButton; the Init
    // RTN column cannot be edited.
    grid.column(Op::ResRqmt)->button = true;
    grid.column(Op::InitRtn)->locked = true;
    declareRoutingEntries(grid);
    // The operations without setup and cycle time stand out in grey.
    grid.gridModel().setCellStyle([this](int row, int) {
        CellStyle style;
        const GridTable& t = xArrTemplateRouting_;
        // The bounds check leaves rows outside the table unstyled. Only both times reading 0 makes
        // a row grey; either one alone does not.
        if (t.inBounds(row, Op::CycleTime) && leadingNumber(t.value(row, Op::SetupTime)) == 0 &&
            leadingNumber(t.value(row, Op::CycleTime)) == 0)
            style.background = IdleRow;
        return style;
    });
    grid.applyColumns();
}

void frmRoutings::rebindRouting()
{
    // ui_ is a QPointer and is null once the view is gone. Binding again makes the grid show the
    // routing table after it was replaced or changed.
    if (ui_)
        ui_->TDBGRoutingInfo->bind(&xArrTemplateRouting_);
}

// --- The template list ----------------------------------------------------------------

void frmRoutings::FillTemplateList()
{
    const ProgramState& s = state();
    QListWidget& list = *ui_->lstRoutings;
    list.clear();
    // Index 0 of TemplateNames is skipped, so list row t-1 holds store template t. Its count comes
    // from TemplateOpCounts[t], or 0 where that vector is shorter.
    for (int t = 1; t < s.TemplateNames.size(); ++t) {
        auto* item = new QListWidgetItem(s.TemplateNames[t], &list);
        item->setData(Qt::UserRole,
                      t < int(s.TemplateOpCounts.size()) ? s.TemplateOpCounts[std::size_t(t)] : 0);
    }
    // While the flag is set, listClicked shows nothing; the template is shown once below, after
    // the selection is settled.
    blnFillingTemplates_ = true;
    if (list.count() > 0) {
        // Rt1 is 1-based. With five templates, Rt1 = 3 picks row 2, while Rt1 = 0 or Rt1 = 7 picks
        // row 0.
        const int pick = Rt1 > 0 && Rt1 <= list.count() ? Rt1 - 1 : 0;
        list.setCurrentRow(pick, QItemSelectionModel::ClearAndSelect);
    }
    blnFillingTemplates_ = false;
    if (list.currentItem())
        ShowTemplate();
    // Rt1 is consumed, so the next fill starts from the first template unless Rt1 is set again.
    Rt1 = 0;
}

void frmRoutings::listClicked()
{
    if (!blnFillingTemplates_)
        ShowTemplate();
}

void frmRoutings::ShowTemplate()
{
    const ProgramState& s = state();
    QListWidgetItem* item = ui_->lstRoutings->currentItem();
    if (!item)
        return;
    strShownTemplate_ = item->text();
    // The row count comes from the list item, not from the operation table; a negative value
    // counts as zero.
    const int count = std::max(0, item->data(Qt::UserRole).toInt());
    xArrTemplateRouting_ = GridTable(count, Op::Count);
    const GridTable& ops = s.TemplateOpTable;
    int first = -1;
    // The template's operations are taken as consecutive rows, starting at the first row whose
    // template name matches exactly, letter case included.
    for (int r = 0; r < ops.rowCount() && first < 0; ++r)
        if (ops.text(r, TemplateOpColumn::TemplateName) == strShownTemplate_)
            first = r;
    // Only the columns both tables have are copied; any further routing columns stay blank.
    const int columns = std::min(ops.columnCount(), Op::Count);
    // Copying stops at the end of the operation table. With count 4 and the template starting at
    // row 10 of 12 rows, rows 10 and 11 are copied and routing rows 2 and 3 stay blank. With no
    // matching row, every row stays blank.
    for (int r = 0; first >= 0 && r < count && first + r < ops.rowCount(); ++r)
        for (int c = 0; c < columns; ++c)
            xArrTemplateRouting_.setValue(r, c, ops.value(first + r, c));
    GridView& grid = *ui_->TDBGRoutingInfo;
    grid.setCaption(QStringLiteral("Routing:  ") + strShownTemplate_);
    grid.bind(&xArrTemplateRouting_);
    grid.setCurrentRow(0);
    ui_->txtRtName->setText(strShownTemplate_);
}

// --- Create, save, delete, refresh ------------------------------------------------------

void frmRoutings::cmdCreateRouting_Click()
{
    ProgramState& s = state();
    try {
        ui_->txtRtName->clear();
        // A cancelled input box gives an empty name, which is refused like a blank one.
        const QString name =
            s.dialogs().inputBox(QStringLiteral("Enter routing name")).value_or(QString()).trimmed();
        ui_->txtRtName->setText(name);
        if (name.isEmpty()) {
            s.dialogs().messageBox(QStringLiteral("Enter a name for new routing"));
            return;
        }
        // This duplicate check is an exact, case-sensitive match against the listed names.
        if (!ui_->lstRoutings->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
            s.dialogs().messageBox(QStringLiteral("Error: The routing name  '") + name +
                                   QStringLiteral("'  already exists."));
            return;
        }
        // The pending grid edit is committed before the table is replaced. The new template is not
        // added to the list; cmdSave_Click later saves it under the name left in the name box.
        ui_->TDBGRoutingInfo->commitEdit();
        xArrTemplateRouting_ = blankRouting();
        rebindRouting();
    } catch (...) {
        if (ui_)
            ui_->txtRtName->clear();
    }
}

bool frmRoutings::ValidateRoutingName(QString& name)
{
    ProgramState& s = state();
    try {
        existingTemplatePos_ = 0;
        // The trimmed name is written back, so the box shows the name that will be saved.
        name = ui_->txtRtName->text().trimmed();
        ui_->txtRtName->setText(name);
        if (name.isEmpty()) {
            s.dialogs().messageBox(QStringLiteral("No proper routing ID:  Failed to Save"));
            return false;
        }
        // A template name is one name whatever its letter case, as the database finds it.
        QListWidget& list = *ui_->lstRoutings;
        // A match stores its 1-based list position; "drill" against the list A, Drill, B gives 2.
        // StoreTemplateInTables then rewrites that item instead of appending one. A listed name is
        // accepted without any question.
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
                existingTemplatePos_ = i + 1;
                return true;
            }
        // Declining the new name cancels the save.
        if (!s.dialogs().askYesNo(QStringLiteral("Save as new routing?")))
            return false;
        // For a new template, each row's project ID takes the name; a listed template's rows keep
        // their own values.
        for (int r = 0; r < xArrTemplateRouting_.rowCount(); ++r)
            xArrTemplateRouting_.setValue(r, Op::JobId, name);
        return true;
    } catch (...) {
        s.dialogs().messageBox(QStringLiteral("Error in validating routing ID"));
        return false;
    }
}

bool frmRoutings::ValidateTemplate(const QString& name)
{
    ProgramState& s = state();
    // The whole table is checked with the program's day-first date setting, and messages are
    // labelled "Routing <name>". The grid is bound again whatever the result.
    const bool valid = ValidateRoutingGrid(xArrTemplateRouting_, s.dialogs(), s.DayFirstDates,
                                           QStringLiteral("Routing ") + name);
    rebindRouting();
    if (!valid)
        s.dialogs().messageBox(QStringLiteral("Error: Routing info NOT validated."));
    return valid;
}

bool frmRoutings::dependentWindowsOpen() const
{
    // tryGet gives null for a window that is not loaded; a loaded window counts only while its
    // blnFormOpen is set.
    const auto* plan = registry().tryGet<frmPlanByQty>();
    const auto* editor = registry().tryGet<frmEditJob>();
    return (plan && plan->blnFormOpen) || (editor && editor->blnFormOpen);
}

void frmRoutings::closeDependentWindows()
{
    // Only these two windows are closed here; closing the editor, deleting and refreshing also
    // unload frmPlan.
    registry().unload(Window::frmEditJob);
    registry().unload(Window::frmPlanByQty);
}

void frmRoutings::cmdSave_Click()
{
    ProgramState& s = state();
    // If a grid edit cannot be committed, the save stops without a message of its own.
    if (!ui_ || !ui_->TDBGRoutingInfo->commitEdit())
        return;
    QString name;
    // The name is checked first, which may ask about a new name and fill the project IDs, then the
    // grid under that name, then the dependent windows. A refusal at any step leaves the database
    // untouched.
    if (!ValidateRoutingName(name) || !ValidateTemplate(name))
        return;
    if (dependentWindowsOpen()) {
        if (!s.dialogs().askOkCancel(
                QStringLiteral("Planning & job editing windows will be closed if open "))) {
            s.dialogs().messageBox(QStringLiteral("Routing not saved"));
            return;
        }
        closeDependentWindows();
    }
    if (!SaveRoutingToFile(name))
        return;
    // A plan-by-quantity window that is still registered rebuilds its template choices before it
    // is unloaded.
    if (auto* plan = registry().tryGet<frmPlanByQty>()) {
        plan->BuildComboBoxForTemplates();
        registry().unload(Window::frmPlanByQty);
    }
    s.dialogs().messageBox(QStringLiteral("Template  ") + name + QStringLiteral("  saved successfully"));
    blnTemplateSaved = true;
    // The view is checked again, since ui_ is a guarded pointer that turns null once the view is
    // gone.
    if (!ui_)
        return;
    ui_->TDBGRoutingInfo->setCaption(name);
    // The last template of the list is shown, as a click on it would.
    QListWidget& list = *ui_->lstRoutings;
    // The item shown is the list's last one; after a save under a new name, that is the item
    // StoreTemplateInTables just appended.
    if (list.count() > 0) {
        list.setCurrentRow(list.count() - 1, QItemSelectionModel::ClearAndSelect);
        ShowTemplate();
    }
    rebindRouting();
}

bool frmRoutings::SaveRoutingToFile(const QString& strID)
{
    ProgramState& s = state();
    try {
        // On a false result the rows were not committed. The message adds the database's reason,
        // taken from the input-database connection.
        if (!SaveRoutingTemplate(s, strID, xArrTemplateRouting_)) {
            s.dialogs().messageBox(
                withDatabaseReason(QStringLiteral("Routing NOT saved to file"), s.InputDbConnection.get()));
            rebindRouting();
            return false;
        }
        // The save reports true only if the store was read again and the list item updated.
        return StoreTemplateInTables(strID);
    } catch (...) {
        rebindRouting();
        return false;
    }
}

bool frmRoutings::StoreTemplateInTables(const QString& name)
{
    ProgramState& s = state();
    try {
        // The store is read again whatever changed, so that copies and plans never work
        // on a routing the database no longer holds.
        ReadRoutingTemplates(s);
        // The store is read again even when the view is gone; only the list update is skipped.
        if (!ui_)
            return true;
        QListWidget& list = *ui_->lstRoutings;
        // existingTemplatePos_ comes from ValidateRoutingName. A position of 0, or one past the
        // list's end, leaves item null, so a new item is appended at the end.
        QListWidgetItem* item = existingTemplatePos_ > 0 ? list.item(existingTemplatePos_ - 1) : nullptr;
        if (!item)
            item = new QListWidgetItem(&list);
        // The item names the template as stored, with its operations' count.
        item->setText(name);
        item->setData(Qt::UserRole, xArrTemplateRouting_.rowCount());
        return true;
    } catch (...) {
        return false;
    }
}

void frmRoutings::cmdDelete_Click()
{
    ProgramState& s = state();
    if (!ui_)
        return;
    // The question comes only when a dependent window is open; cancelling stops the deletion with
    // no message.
    if (dependentWindowsOpen() &&
        !s.dialogs().askOkCancel(QStringLiteral("Planning & job editing windows will be closed if open "),
                                 QStringLiteral("Delete Routings")))
        return;
    const QList<QListWidgetItem*> selected = ui_->lstRoutings->selectedItems();
    if (selected.isEmpty()) {
        s.dialogs().messageBox(QStringLiteral("No routings selected for deleting"));
        return;
    }
    if (!s.dialogs().askYesNo(QStringLiteral("Delete the selected routing(s)?")))
        return;
    templatesToDelete_.clear();
    // The selected names are gathered in list order into templatesToDelete_, which
    // DeleteTemplatesFromAccess reads.
    for (int i = 0; i < ui_->lstRoutings->count(); ++i)
        if (ui_->lstRoutings->item(i)->isSelected())
            templatesToDelete_ << ui_->lstRoutings->item(i)->text();
    if (!DeleteTemplatesFromAccess())
        return;
    // Here the windows holding copies are closed only after the database deletion succeeded. The
    // store is then read again and the list refilled.
    registry().unload(Window::frmEditJob);
    registry().unload(Window::frmPlan);
    registry().unload(Window::frmPlanByQty);
    ReadRoutingTemplates(s);
    FillTemplateList();
    if (ui_)
        ui_->TDBGRoutingInfo->refresh();
}

bool frmRoutings::DeleteTemplatesFromAccess()
{
    ProgramState& s = state();
    // The busy indication lasts until busy leaves scope, whether the deletion succeeds or fails.
    BusyScope busy(s.dialogs());
    if (!DeleteRoutingTemplates(s, templatesToDelete_)) {
        s.dialogs().messageBox(withDatabaseReason(
            QStringLiteral("Failed to delete from file\r\nOperation cancelled"), s.InputDbConnection.get()));
        return false;
    }
    s.dialogs().messageBox(QStringLiteral("Routings deleted from Access file"));
    return true;
}

void frmRoutings::cmdRefreshRoutings_Click()
{
    ProgramState& s = state();
    if (!ui_)
        return;
    if (dependentWindowsOpen()) {
        if (!s.dialogs().askOkCancel(
                QStringLiteral("Planning & job editing windows will be closed before refresh "),
                QStringLiteral("Refresh"))) {
            s.dialogs().messageBox(QStringLiteral("Refresh canceled"));
            return;
        }
        registry().unload(Window::frmEditJob);
        registry().unload(Window::frmPlanByQty);
        registry().unload(Window::frmPlan);
    }
    // The store and list are read again, whether or not any window had to be closed.
    ReadRoutingTemplates(s);
    FillTemplateList();
}

void frmRoutings::cmdClose_Click()
{
    unload();
}

// --- The routing grid ------------------------------------------------------------------

bool frmRoutings::ShowOperationRequirements(const QString& description, const QString& requirementText)
{
    return requirements_.ShowOperationRequirements(state(), description, requirementText);
}

void frmRoutings::routingReleased(Qt::MouseButton button, int row)
{
    // A right release commits the pending edit, then opens the row popup on this editor's routing;
    // its items act on xArrTemplateRouting_ through routingRows().
    if (button == Qt::RightButton) {
        ui_->TDBGRoutingInfo->commitEdit();
        frmSplash::popUp(registry(), true);
        return;
    }
    // Below the last row: the requirements of no operation.
    requirements_.showRoutingRow(state(), xArrTemplateRouting_, row);
}

void frmRoutings::routingCellButton(int row, int column)
{
    // The cell button's row and column are handled by routingRows_, given the window registry.
    routingRows_.pickRequirement(registry(), row, column);
}
