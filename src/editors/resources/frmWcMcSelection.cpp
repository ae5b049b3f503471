/*
 * One window serves two picks. `pickResource` lists the group IDs, then the resource IDs, and
 * parses the caller's text into a selection grid of requirements. `pickTemplate` shows
 * `TemplateNames` as numbered routings. Each pick unloads first so `onLoaded` builds the chosen
 * mode afresh, and it reads its result (`strSelResID` or `SelectedWcMc`) once `show()` returns.
 * OK, a double-click or a grid choice goes through `close()`. Cancel and closing the window any
 * other way restore the caller's text.
 */
#include "editors/resources/frmWcMcSelection.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "editors/resources/ResourceRequirements.h"
#include "editors/resources/WcMcSelectionView.h"
#include "gui/GridView.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {

// One selection-grid column: whether it shows, whether it is read-only, and its width in twips.
struct SelectionColumnDesign
{
    int column;
    const char* caption;
    bool shown;
    bool locked;
    double widthTwips;
};

// The selection grid: the running number, the ID, the group flag, the capacity and
// the quantity (the only entry) show; the rest are kept hidden.
constexpr SelectionColumnDesign SelectionGridColumns[] = {
    {SelectionColumn::Number, "", true, true, 600},
    {SelectionColumn::Name, "Res. Name", false, true, 1440},
    {SelectionColumn::Id, "Resource/Group ID", true, true, 3200},
    {SelectionColumn::Type, "Type", false, true, 1440},
    {SelectionColumn::IsGroup, "", true, true, 600},
    {SelectionColumn::AvailAt, "Avail at", false, true, 1440},
    {SelectionColumn::Calendar, "Calendar", false, true, 1440},
    {SelectionColumn::Capacity, "Capacity", true, true, 1000},
    {SelectionColumn::Qty, "Qty", true, false, 800},
};

// Width of the routing-name column in the template mode.
constexpr double TemplateColumnTwips = 4500;

const QString RequirementsError = QStringLiteral("Error in  resource requirements");

} // namespace

frmWcMcSelection::frmWcMcSelection(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmWcMcSelection::~frmWcMcSelection() = default;

QString frmWcMcSelection::pickResource(const QString& cellText)
{
    unload(); // every pick opens a fresh window
    blnResGroups = true;
    // The caller's text seeds both the current list entry and the requirements parsed into the
    // grid.
    strSelResID = cellText;
    show();
    return strSelResID;
}

int frmWcMcSelection::pickTemplate()
{
    unload();
    blnResGroups = false;
    show();
    // 0 when no routing was double-clicked, since `onLoaded` clears it after building.
    return SelectedWcMc;
}

QWidget* frmWcMcSelection::createView()
{
    auto* v = new WcMcSelectionView;
    ui_ = v;
    v->TDBGridResSelection->setDialogs(&state().dialogs());
    connect(v->lstResources, &QListWidget::currentRowChanged, this, &frmWcMcSelection::entryChosen);
    connect(v->lstResources, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { entryDoubleClicked(ui_->lstResources->row(item)); });
    connect(v->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(v->TDBGridResSelection, &GridView::cellDoubleClicked, this,
            [this](int row, int) { gridDoubleClicked(row); });
    connect(v->TDBGridResSelection, &GridView::headerClicked, this, &frmWcMcSelection::headerClicked);
    return v;
}

void frmWcMcSelection::onLoaded()
{
    // Cleared on each load, so an unload without a choice restores the caller's text.
    closedByChoice_ = false;
    // Keeps the caller's text for Cancel and for closing without a choice.
    strResTemp = strSelResID;
    try {
        ui_->showList(blnResGroups);
        if (blnResGroups) {
            BuildSelectionGrid();
            ListResourcesAndGroups();
        } else {
            showTemplates();
        }
    } catch (...) {
        // A failing load leaves the window as far as it came.
    }
    // Cleared after building, so the template pick stays 0 unless a row is double-clicked.
    SelectedWcMc = 0;
}

void frmWcMcSelection::onUnloading()
{
    // In template mode nothing is restored.
    if (!closedByChoice_ && blnResGroups)
        strSelResID = strResTemp;
}

void frmWcMcSelection::ListResourcesAndGroups()
{
    WcMcSelectionView& v = *ui_;
    v.cmdClose->setText(QStringLiteral("Cancel"));
    v.lblMessage->show();
    const ProgramState& s = state();
    QStringList ids;
    for (int g = 0; g < s.GroupTable.rowCount(); ++g)
        ids << s.GroupTable.text(g, GroupColumn::Id);
    for (int r = 0; r < s.ResourceTable.rowCount(); ++r)
        ids << s.ResourceTable.text(r, ResourceColumn::Id);
    // Suppresses `entryChosen` while the list is filled, since `addItems` and `setCurrentIndex`
    // both change the current row.
    blnNoRtClick = true;
    v.lstResources->clear();
    v.lstResources->addItems(ids);
    // The caller's text makes its entry current (the groups come first); a text that
    // is no ID leaves none current, and the list's focus must not make one current.
    const int current = int(ids.indexOf(strSelResID));
    QListWidget& list = *v.lstResources;
    list.setCurrentIndex(current >= 0 ? list.model()->index(current, 0) : QModelIndex());
    blnNoRtClick = false;
}

void frmWcMcSelection::BuildSelectionGrid()
{
    const ProgramState& s = state();
    // A new selection table is built from both tables on every load. The requirements in
    // `strSelResID` are then read into it.
    selection_ = ::selectionTable(s.GroupTable, s.ResourceTable);
    ParseResourceRequirements();
    GridView& grid = *ui_->TDBGridResSelection;
    grid.setCaption(QStringLiteral("Selection of Resources & Groups"));
    grid.bind(&*selection_);
    for (const SelectionColumnDesign& design : SelectionGridColumns) {
        if (GridColumn* c = grid.column(design.column)) {
            c->caption = QString::fromLatin1(design.caption);
            c->hidden = !design.shown;
            c->locked = design.locked;
            c->widthTwips = design.widthTwips;
        }
    }
    // Quantity is the one unlocked column and takes numbers.
    if (GridColumn* qty = grid.column(SelectionColumn::Qty))
        qty->kind = ColumnKind::Number;
    grid.applyColumns();
    grid.refresh();
}

bool frmWcMcSelection::ParseResourceRequirements()
{
    if (!selection_)
        return false;
    try {
        // A parse that throws shows `RequirementsError` and returns false; the grid is still bound
        // and shown.
        readRequirements(*selection_, strSelResID);
        return true;
    } catch (...) {
        state().dialogs().messageBox(RequirementsError);
        return false;
    }
}

void frmWcMcSelection::BuildResourceRequirements()
{
    // Commits a pending quantity edit first, so the text is built from what was typed.
    RefreshSelectionGrid();
    if (!selection_)
        return;
    const QString text = requirementText(*selection_);
    // Empty requirement text keeps the previous `strSelResID`.
    if (!text.isEmpty())
        strSelResID = text;
}

void frmWcMcSelection::RefreshSelectionGrid()
{
    if (!isLoaded())
        return;
    ui_->TDBGridResSelection->commitEdit();
    ui_->TDBGridResSelection->refresh();
}

void frmWcMcSelection::showTemplates()
{
    WcMcSelectionView& v = *ui_;
    v.setWindowTitle(QStringLiteral("Routing Selection"));
    const QStringList& names = state().TemplateNames;
    // Entry 0 of `TemplateNames` is skipped. Four names give three rows numbered 1 to 3, and an
    // empty list gives none.
    const int count = std::max(0, int(names.size()) - 1);
    templates_ = GridTable(count, 2);
    for (int t = 1; t <= count; ++t) {
        templates_.setValue(t - 1, 0, t);
        templates_.setValue(t - 1, 1, names[t]);
    }
    GridView& grid = *v.TDBGridResSelection;
    grid.setCaption(QStringLiteral("Double click required routing"));
    grid.bind(&templates_);
    if (GridColumn* number = grid.column(0)) {
        number->locked = true;
        number->widthTwips = 600;
    }
    if (GridColumn* name = grid.column(1)) {
        name->caption = QStringLiteral("Routing");
        name->locked = true;
        name->widthTwips = TemplateColumnTwips;
    }
    grid.applyColumns();
    grid.refresh();
}

void frmWcMcSelection::entryChosen(int row)
{
    if (blnNoRtClick || !isLoaded())
        return;
    // Each change of the current entry becomes the pick, except while the list is being filled.
    if (QListWidgetItem* item = ui_->lstResources->item(row))
        strSelResID = item->text();
}

void frmWcMcSelection::entryDoubleClicked(int row)
{
    if (QListWidgetItem* item = ui_->lstResources->item(row)) {
        strSelResID = item->text();
        close();
    }
}

void frmWcMcSelection::cmdOK_Click()
{
    QListWidgetItem* item = ui_->lstResources->currentItem();
    // OK with no current entry returns empty text.
    strSelResID = item ? item->text() : QString();
    close();
}

void frmWcMcSelection::cmdClose_Click()
{
    // Cancel returns the caller's original text.
    strSelResID = strResTemp;
    close();
}

void frmWcMcSelection::gridDoubleClicked(int row)
{
    // Double-clicks in the resource mode's grid choose nothing. In template mode row r gives
    // routing r + 1, matching its number; a row outside the table closes with 0.
    if (blnResGroups)
        return;
    if (row >= 0 && row < templates_.rowCount())
        SelectedWcMc = row + 1;
    close();
}

void frmWcMcSelection::headerClicked(int column)
{
    // Only the number and quantity headers sort. Any other header just refreshes and makes the
    // first row current.
    if (column == SelectionColumn::Number || column == SelectionColumn::Qty) {
        if (!selection_)
            return;
        if (column == SelectionColumn::Number)
            sortByNumber(*selection_);
        else
            sortByQuantity(*selection_);
    }
    GridView& grid = *ui_->TDBGridResSelection;
    grid.refresh();
    grid.setCurrentRow(0);
}

void frmWcMcSelection::close()
{
    // Marks the close as a choice so `onUnloading` keeps `strSelResID`.
    closedByChoice_ = true;
    unload();
}
