/*
 * Drives the plan-by-quantity window. The grid is bound straight to the shared PlanQtyTable, so
 * edits, sorts and block changes land in the program state, and showPlan rebinds and refreshes
 * after each. Save, restore, workbook import and work-order generation go to free functions on
 * ProgramState; the window only commits the pending cell edit first and shows the result. The
 * block-change dialog, template picker, date picker and routing editor come from the registry, and
 * their results are written back into the table only after bounds checks.
 */
#include "planning/frmPlanByQty.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/NewOrdersImport.h"
#include "data/PlanQtyChecks.h"
#include "data/PlanQtySaving.h"
#include "data/TemplatePlanReader.h"
#include "data/Workbook.h"
#include "editors/resources/frmWcMcSelection.h"
#include "editors/routings/frmRoutings.h"
#include "gui/GridView.h"
#include "gui/PickDate.h"
#include "gui/WindowRegistry.h"
#include "model/PlanJobGeneration.h"
#include "model/PlanQtyOrder.h"
#include "planning/PlanBlockChanges.h"
#include "planning/PlanByQtyView.h"
#include "planning/frmPlanBlockChanges.h"
#include "shell/frmFileInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

namespace {

// How one plan grid column looks: the PlanQtyColumn it applies to, its caption, whether it is
// hidden, whether its cells show a button, and its width in twips.
struct PlanColumnDesign
{
    int column;
    const char* caption;
    bool hidden;
    bool button;
    double widthTwips;
};

// The grid's columns over the plan; the dates are wide enough for a date with its time.
constexpr PlanColumnDesign PlanGridColumns[] = {
    {PlanQtyColumn::Row, " # ", false, false, 600},
    {PlanQtyColumn::TemplateId, "Template_ID", false, true, 1400},
    {PlanQtyColumn::TemplateIndex, "Index", true, false, 1440},
    {PlanQtyColumn::WorkOrderId, "Work Order ID", false, false, 1400},
    {PlanQtyColumn::PartNumber, "Part Number", false, false, 1300},
    {PlanQtyColumn::Qty, "Qty", false, false, 900},
    {PlanQtyColumn::ReleaseDate, "Release_Date", false, true, 2200},
    {PlanQtyColumn::DueDate, "Due_Date", false, true, 2200},
    {PlanQtyColumn::BatchCount, "Batch Count", true, false, 1440},
    {PlanQtyColumn::Priority, "Priority", false, false, 900},
    {PlanQtyColumn::Selected, "Selected", false, false, 900},
};

// A date cell's picker opens here when the cell holds no date.
const QString DefaultPickDate = QStringLiteral("01/01/2016");

// Hides "Wait" on every way out of the import.
struct WaitLabel
{
    QLabel* label;
    explicit WaitLabel(QLabel* l) : label(l)
    {
        // A closed window passes null, so the import runs without the label; repaint paints it now
        // rather than when events are next processed.
        if (label) {
            label->show();
            label->repaint();
        }
    }
    ~WaitLabel()
    {
        if (label)
            label->hide();
    }
};

} // namespace

frmPlanByQty::frmPlanByQty(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmPlanByQty::createView()
{
    auto* v = new PlanByQtyView;
    ui_ = v;
    connect(v->cmdRestore, &QPushButton::clicked, this, [this] { cmdRestore_Click(); });
    connect(v->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(v->cmdExcelInput, &QPushButton::clicked, this, [this] { cmdExcelInput_Click(); });
    connect(v->cmdGenerateJobs, &QPushButton::clicked, this, [this] { cmdGenerateJobs_Click(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(v->TDBGplan, &GridView::headerClicked, this, &frmPlanByQty::headerClicked);
    connect(v->TDBGplan, &GridView::cellButtonClicked, this, &frmPlanByQty::cellButtonClicked);
    connect(v->TDBGplan, &GridView::cellDoubleClicked, this,
            [this](int row, int) { openRoutingEditor(row); });
    connect(v->TDBGplan, &GridView::rightMouseReleased, this, &frmPlanByQty::openBlockChanges);
    return v;
}

void frmPlanByQty::onLoaded()
{
    placeWindow();
    ProgramState& s = state();
    // Only a positive count is put back; with 0 the box keeps whatever it holds.
    if (replicateCount > 0)
        ui_->txtRunCount->setText(QString::number(replicateCount));
    // The table is put in display order before the grid binds it, so the first view shows sorted
    // rows.
    SortPlanForDisplay(s.PlanQtyTable);
    ui_->TDBGplan->gridModel().setDayFirst(s.DayFirstDates);
    ui_->TDBGplan->bind(&s.PlanQtyTable);
    setGridColumns();
    // Sets the Template_ID value list before applyColumns, alongside the other column settings.
    BuildComboBoxForTemplates();
    ui_->TDBGplan->applyColumns();
    blnFormOpen = true;
}

void frmPlanByQty::onUnloading()
{
    blnFormOpen = false;
}

void frmPlanByQty::setGridColumns()
{
    for (const PlanColumnDesign& design : PlanGridColumns) {
        // A column the bound grid does not have is skipped.
        if (GridColumn* column = ui_->TDBGplan->column(design.column)) {
            column->caption = QString::fromLatin1(design.caption);
            column->hidden = design.hidden;
            column->button = design.button;
            column->widthTwips = design.widthTwips;
        }
    }
    // Qty and Priority take any text: the save's checks judge it (a Qty without a number
    // is refused by its row, a Priority without one goes last). The selection of a row
    // is a check box.
    ui_->TDBGplan->column(PlanQtyColumn::Selected)->kind = ColumnKind::Truth;
}

void frmPlanByQty::placeWindow()
{
    // Left 100, top 200, 13100 wide and 9000 high (twips), reduced to fit the
    // document area.
    QWidget* outer = outerWidget();
    if (!outer)
        return;
    QRect place(twipsToPixels(100), twipsToPixels(200), twipsToPixels(13100), twipsToPixels(9000));
    // Example: with a viewport 800 px wide and a place 900 px wide, the width becomes 800 and the
    // left edge becomes max(0, min(left, 0)) = 0.
    if (QMdiArea* area = registry().documentArea(); area && area->viewport()->width() > 0) {
        const QSize room = area->viewport()->size();
        place.setWidth(std::min(place.width(), room.width()));
        place.setHeight(std::min(place.height(), room.height()));
        place.moveLeft(std::max(0, std::min(place.left(), room.width() - place.width())));
        place.moveTop(std::max(0, std::min(place.top(), room.height() - place.height())));
    }
    outer->setGeometry(place);
}

void frmPlanByQty::showPlan()
{
    if (!isLoaded())
        return;
    ui_->TDBGplan->gridModel().setDayFirst(state().DayFirstDates);
    ui_->TDBGplan->bind(&state().PlanQtyTable);
    ui_->TDBGplan->refresh();
}

void frmPlanByQty::BuildComboBoxForTemplates()
{
    if (!isLoaded())
        return;
    const QStringList& names = state().TemplateNames;
    // Entry 0 is not a template, hence size() - 1. With 101 templates no drop-down is set, and the
    // cell button opens the picker instead.
    if (names.size() - 1 > MaxTemplatesInList)
        return;
    if (GridColumn* column = ui_->TDBGplan->column(PlanQtyColumn::TemplateId))
        column->valueList = names.mid(1);
}

bool frmPlanByQty::ValidatePlanRows()
{
    // The leading :: calls the free function of the same name on the program state, not this
    // method.
    const bool valid = ::ValidatePlanRows(state());
    showPlan();
    return valid;
}

bool frmPlanByQty::SavePlanToAccess()
{
    const bool saved = ::SavePlanToAccess(state());
    showPlan();
    return saved;
}

void frmPlanByQty::cmdSave_Click()
{
    // The cell being edited goes into the table before the save reads it.
    if (isLoaded())
        ui_->TDBGplan->commitEdit();
    SavePlanToAccess();
}

void frmPlanByQty::cmdRestore_Click()
{
    ProgramState& s = state();
    if (isLoaded())
        ui_->TDBGplan->commitEdit();
    // A failing read leaves the plan as far as it got; that is shown all the same.
    ReadProductionPlanQty(s);
    SortPlanForDisplay(s.PlanQtyTable);
    showPlan();
}

void frmPlanByQty::cmdClose_Click()
{
    unload();
}

bool frmPlanByQty::OpenExcelFile()
{
    Workbook book;
    return OpenNewOrdersWorkbook(state(), book);
}

void frmPlanByQty::cmdExcelInput_Click()
{
    // The label shows for the whole import and hides on any return or exception, since its
    // destructor hides it.
    WaitLabel wait(isLoaded() ? ui_->lblWait : nullptr);
    BusyScope busy(state().dialogs());
    if (ReadNewOrdersSheet(state()))
        showPlan();
}

PlanGenerationInput frmPlanByQty::generationInput() const
{
    PlanGenerationInput in;
    in.replicateText = ui_->txtRunCount->text();
    in.replace = ui_->optReplace->isChecked();
    in.startText = state().StartTimeText;
    // The current time is passed as a serial date value, the same form the table's dates take
    // through toSerial.
    in.now = toSerial(QDateTime::currentDateTime());
    return in;
}

void frmPlanByQty::rebindInputGrids()
{
    if (auto* input = registry().tryGet<frmFileInput>())
        input->rebindGrids();
}

bool frmPlanByQty::FillXarrayJobDetails()
{
    // Loads the window first, since generationInput reads its Replicates box and Replace option.
    load();
    const PlanGenerationResult result = ::FillXarrayJobDetails(state(), generationInput());
    // The replicate count is kept even when generation fails, so it comes back on the next load.
    if (result.replicates)
        replicateCount = *result.replicates;
    if (result.generated)
        rebindInputGrids();
    showPlan();
    return result.generated;
}

void frmPlanByQty::cmdGenerateJobs_Click()
{
    if (!isLoaded())
        return;
    BusyScope busy(state().dialogs());
    try {
        ui_->TDBGplan->commitEdit();
        // Read before generating: a successful generation closes this window, and its check box
        // can no longer be read.
        const bool simulate = ui_->chkSimulate->isChecked();
        // A successful generation closes this window among others.
        const PlanGenerationResult result = GenerateWorkOrdersFromPlan(state(), generationInput());
        if (result.replicates)
            replicateCount = *result.replicates;
        if (!result.generated) {
            showPlan();
            return;
        }
        rebindInputGrids();
        if (simulate)
            if (auto* input = registry().tryGet<frmFileInput>())
                input->CommitAndSchedule();
    } catch (...) {
        // The command ends quietly; the busy pointer goes with the scope.
    }
}

void frmPlanByQty::headerClicked(int column)
{
    ProgramState& s = state();
    try {
        ui_->TDBGplan->commitEdit();
        // A false result leaves the grid as it was, with the current row unchanged.
        if (!SortPlanByColumn(s.PlanQtyTable, column, s.DayFirstDates))
            return;
        showPlan();
        ui_->TDBGplan->setCurrentRow(0);
    } catch (...) {
        s.dialogs().messageBox(QStringLiteral("Sorting failed"));
    }
}

void frmPlanByQty::cellButtonClicked(int row, int column)
{
    if (column == PlanQtyColumn::TemplateId)
        pickTemplate(row);
    else if (column == PlanQtyColumn::ReleaseDate || column == PlanQtyColumn::DueDate)
        pickDate(row, column);
}

void frmPlanByQty::pickTemplate(int row)
{
    ProgramState& s = state();
    // Up to the list's size the drop-down serves.
    if (s.TemplateNames.size() - 1 <= MaxTemplatesInList)
        return;
    auto* picker = registry().tryGet<frmWcMcSelection>();
    if (!picker)
        return;
    const int picked = picker->pickTemplate();
    // The templates or the plan may have changed while the picker was open.
    if (picked < 1 || picked >= s.TemplateNames.size() ||
        !s.PlanQtyTable.inBounds(row, PlanQtyColumn::TemplateId))
        return;
    // picked indexes TemplateNames directly, so the name stored is the one the picker returned.
    s.PlanQtyTable.setValue(row, PlanQtyColumn::TemplateId, s.TemplateNames[picked]);
    showPlan();
}

void frmPlanByQty::pickDate(int row, int column)
{
    ProgramState& s = state();
    if (!s.PlanQtyTable.inBounds(row, column))
        return;
    QString text = ui_->TDBGplan->gridModel().cellDisplayText(row, column);
    // When the cell's value is not a readable date, the picker starts on DefaultPickDate instead
    // of the cell's text.
    if (!s.readDate(s.PlanQtyTable.value(row, column)))
        text = DefaultPickDate;
    const PickedDate picked = PickDate(s, text);
    // A cancelled pick leaves the cell as it was; the plan may have been replaced
    // while the picker was open.
    if (!picked.changed || !s.PlanQtyTable.inBounds(row, column))
        return;
    // A picked text that does not parse leaves the cell unchanged, but the grid is still
    // refreshed.
    if (const auto d = parseDateTime(picked.text, s.DayFirstDates))
        s.PlanQtyTable.setValue(row, column, fromSerial(*d));
    showPlan();
}

frmPlanByQty::RoutingEditorStart frmPlanByQty::routingEditorStart(int row) const
{
    const ProgramState& s = state();
    RoutingEditorStart start;
    if (s.PlanQtyTable.inBounds(row, PlanQtyColumn::TemplateId))
        start.Rt1 =
            std::max(0, int(s.TemplateNames.indexOf(s.PlanQtyTable.text(row, PlanQtyColumn::TemplateId), 1)));
    return start;
}

void frmPlanByQty::openRoutingEditor(int row)
{
    // Any open editor is unloaded first, so the show below starts it anew on this row's template
    // and margin.
    registry().unload(Window::frmRoutings);
    auto* editor = registry().tryGet<frmRoutings>();
    if (!editor)
        return;
    const RoutingEditorStart start = routingEditorStart(row);
    editor->Rt1 = start.Rt1;
    editor->leftMrgn = start.leftMrgn;
    registry().show(Window::frmRoutings);
}

void frmPlanByQty::openBlockChanges()
{
    if (!isLoaded())
        return;
    ui_->TDBGplan->commitEdit();
    auto* dialog = registry().tryGet<frmPlanBlockChanges>();
    if (!dialog)
        return;
    dialog->show();
    // A dialog still open (a runner that does not wait) has no result yet.
    if (!dialog->isLoaded())
        UpdateBlockChanges();
}

std::vector<int> frmPlanByQty::selectedRows() const
{
    return isLoaded() ? ui_->TDBGplan->selectedWholeRows() : std::vector<int>{};
}

void frmPlanByQty::UpdateBlockChanges()
{
    auto* dialog = registry().tryGet<frmPlanBlockChanges>();
    // 0 comes from Exit, the close box or a "no" to delete, and changes nothing.
    if (!dialog || dialog->ChangeStatus == 0)
        return;
    try {
        // -1 is the dialog's delete request, which DeleteRows confirms again. Any other status
        // applies the committed field values to the selected rows.
        if (dialog->ChangeStatus == -1)
            DeleteRows();
        else
            ApplyPlanBlockChanges(state().PlanQtyTable, selectedRows(), *dialog);
        showPlan();
    } catch (...) {
        // The changes stop where they failed.
    }
}

void frmPlanByQty::DeleteRows()
{
    ProgramState& s = state();
    const std::vector<int> selected = selectedRows();
    if (selected.empty())
        return;
    if (!s.dialogs().askYesNo(QStringLiteral("Delete the selected rows"), QStringLiteral("Delete Rows")))
        return;
    BusyScope busy(s.dialogs());
    // A 0 goes in front of the selected rows before sorting; a selection of {4, 2} becomes {0, 2,
    // 4} for DeletePlanRows.
    std::vector<int> rows{0};
    rows.insert(rows.end(), selected.begin(), selected.end());
    SortAscendingOrder(rows);
    DeletePlanRows(s.PlanQtyTable, rows);
    if (isLoaded())
        ui_->TDBGplan->clearSelection();
    showPlan();
}
