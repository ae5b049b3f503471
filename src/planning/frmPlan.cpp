/*
 * Runs the plan-by-periods window: it builds a PlanView, binds its two grids to the periods and
 * plan tables in plan_, and passes button clicks to the reading, saving, import and job-generation
 * functions. onLoaded resets plan_ and reads the plan, and only when the read succeeds does it
 * show the plan and set blnFormOpen; onUnloading clears both. Each plan cell edit goes through
 * applyPlanCellEdit before it lands, which can change the operation count. Most handlers first
 * check isLoaded and commit the grid's pending edit, so a half-typed cell is included.
 */
#include "planning/frmPlan.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/PeriodPlanReader.h"
#include "data/PeriodPlanSaving.h"
#include "data/PeriodPlanWorkbook.h"
#include "gui/GridView.h"
#include "gui/PickDate.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "model/PeriodPlanGeneration.h"
#include "planning/PlanView.h"
#include "shell/frmFileInput.h"

#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Cells planned for 1 or more units, and Totals of 1 or more.
const QColor PlannedPeriodColor(150, 255, 150);
const QColor PlannedTotalColor(150, 150, 255);

// The caption and width in twips of one grid column, keyed by its column index.
struct ColumnDesign
{
    int column;
    const char* caption;
    double widthTwips;
};

constexpr ColumnDesign PeriodGridColumns[] = {
    {PlanPeriodColumn::Row, "", 500},
    {PlanPeriodColumn::Name, "Period Name", 1800},
    {PlanPeriodColumn::Start, "Start Date", 2200},
    {PlanPeriodColumn::End, "End Date", 2200},
};

// These columns come before the period columns; the period columns are set up separately by
// SetPeriodColumnCaptions, because their count is plan_.P.
constexpr ColumnDesign FixedPlanColumns[] = {
    {PeriodPlanColumn::Row, "", 500},        {PeriodPlanColumn::DisplayPos, "Temp_Indx", 800},
    {PeriodPlanColumn::RtNum, "RtNum", 800}, {PeriodPlanColumn::PartNumber, "Part #", 1400},
    {PeriodPlanColumn::Total, "Total", 800},
};

} // namespace

frmPlan::frmPlan(ProgramState& state, WindowRegistry& registry) : WindowController(Id, state, registry) {}

QWidget* frmPlan::createView()
{
    // ui_ keeps the view for the handlers, and the same pointer is returned to the caller.
    auto* v = new PlanView;
    ui_ = v;
    connect(v->cmdSavePeriods, &QPushButton::clicked, this, [this] { cmdSavePeriods_Click(); });
    connect(v->cmdSavePlanData, &QPushButton::clicked, this, [this] { cmdSavePlanData_Click(); });
    connect(v->cmdGenerateJobs, &QPushButton::clicked, this, [this] { cmdGenerateJobs_Click(); });
    connect(v->cmdFileSelect, &QPushButton::clicked, this, [this] { cmdFileSelect_Click(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(v->TDBGpartNumbers, &GridView::headerClicked, this, &frmPlan::headerClicked);
    connect(v->TDBGPeriods, &GridView::cellButtonClicked, this, &frmPlan::pickDate);
    // cellAboutToChange runs before the edit lands, so the operation count can follow the new
    // value.
    connect(&v->TDBGpartNumbers->gridModel(), &GridModel::cellAboutToChange, this,
            &frmPlan::cellAboutToChange);
    // Total and the cell colours follow the edit; the model serves them on demand.
    connect(&v->TDBGpartNumbers->gridModel(), &GridModel::cellEdited, this,
            [v] { v->TDBGpartNumbers->viewport()->update(); });
    // Called for each cell as it is painted; it reads plan_.plan directly, and a cell outside the
    // table gets the default style.
    v->TDBGpartNumbers->gridModel().setCellStyle([this](int row, int column) {
        CellStyle style;
        const GridTable& t = plan_.plan;
        if (!t.inBounds(row, column))
            return style;
        // For example, a period cell holding 2 gets the period colour, a cell holding 0.5 gets
        // none, and a Total of 1 or more gets the total colour.
        const bool planned = planQuantity(t.value(row, column)) >= 1;
        if (planned && plan_.isPeriodColumn(column))
            style.background = PlannedPeriodColor;
        else if (planned && column == PeriodPlanColumn::Total)
            style.background = PlannedTotalColor;
        return style;
    });
    // Leaving either grid commits its pending edit.
    for (GridView* grid : {v->TDBGPeriods, v->TDBGpartNumbers})
        grid->setCommitOnFocusLoss(true);
    return v;
}

void frmPlan::onLoaded()
{
    // Left 100, top 200, 14300 wide and 9600 high (twips); the load then fits it into
    // the document area.
    if (QWidget* outer = outerWidget())
        outer->setGeometry(twipsToPixels(100), twipsToPixels(200), twipsToPixels(14300), twipsToPixels(9600));
    // The busy scope lasts to the end of the function, covering both the read and the display.
    BusyScope busy(state().dialogs());
    // Reset first so that nothing from an earlier load remains.
    plan_ = PeriodPlan{};
    // On a failed read the grids stay unbound and blnFormOpen is not set.
    if (!ReadProductionPlan())
        return;
    showPlan();
    blnFormOpen = true;
}

void frmPlan::onUnloading()
{
    blnFormOpen = false;
    // Releases the plan data when the window goes.
    plan_ = PeriodPlan{};
}

bool frmPlan::ReadProductionPlan()
{
    return ::ReadProductionPlan(state(), plan_);
}

bool frmPlan::ReadProductionPlan_OLD()
{
    // Same read, through the _OLD reader, which also gets the current year.
    return ::ReadProductionPlan_OLD(state(), plan_, QDate::currentDate().year());
}

// Only designed columns that exist get a caption, but the lines after the loop call column()
// without a check, so the Row, Start and End columns must exist.
void frmPlan::setPeriodGridColumns()
{
    GridView* grid = ui_->TDBGPeriods;
    for (const ColumnDesign& design : PeriodGridColumns) {
        if (GridColumn* column = grid->column(design.column)) {
            column->caption = QString::fromLatin1(design.caption);
            column->widthTwips = design.widthTwips;
        }
    }
    grid->column(PlanPeriodColumn::Row)->locked = true;
    for (int c : {PlanPeriodColumn::Start, PlanPeriodColumn::End}) {
        // Start and End get a cell button, whose click reaches pickDate, and a date column kind.
        grid->column(c)->button = true;
        grid->column(c)->kind = ColumnKind::Date;
    }
}

// Does nothing unless the window is loaded.
void frmPlan::SetPeriodColumnCaptions()
{
    if (!isLoaded())
        return;
    // Period p is captioned with its own number (period 3 shows "3"), narrow, centred, numeric,
    // with a minimum of 0.
    for (int p = 1; p <= plan_.P; ++p) {
        if (GridColumn* column = ui_->TDBGpartNumbers->column(plan_.periodColumn(p))) {
            column->caption = QString::number(p);
            column->widthTwips = 500;
            column->centred = true;
            column->kind = ColumnKind::Number;
            column->minimum = 0.0;
        }
    }
}

// Binds both grids to the window's tables with their designed columns, and shows the
// operation count.
void frmPlan::showPlan()
{
    ProgramState& s = state();
    GridView* periods = ui_->TDBGPeriods;
    // The day-order setting is given to the model before the table is bound.
    periods->gridModel().setDayFirst(s.DayFirstDates);
    periods->bind(&plan_.periods);
    setPeriodGridColumns();
    periods->applyColumns();
    // Wide enough to show every period column whole.
    int width = periods->verticalHeader()->sizeHint().width() + 2 * periods->frameWidth() +
                periods->verticalScrollBar()->sizeHint().width();
    // Adds each column's designed width to the header, frame and scroll bar widths, so the minimum
    // width covers every column.
    for (int c = 0; c < PlanPeriodColumn::Count; ++c)
        width += periods->designedWidth(c);
    periods->setMinimumWidth(width);

    GridView* grid = ui_->TDBGpartNumbers;
    grid->bind(&plan_.plan);
    for (const ColumnDesign& design : FixedPlanColumns) {
        if (GridColumn* column = grid->column(design.column)) {
            column->caption = QString::fromLatin1(design.caption);
            column->widthTwips = design.widthTwips;
        }
    }
    // Row numbers, part numbers and Totals follow the templates and the quantities.
    for (int c : {PeriodPlanColumn::Row, PeriodPlanColumn::PartNumber, PeriodPlanColumn::Total})
        grid->column(c)->locked = true;
    for (int c : {PeriodPlanColumn::DisplayPos, PeriodPlanColumn::RtNum})
        grid->column(c)->hidden = true;
    grid->column(PeriodPlanColumn::Total)->centred = true;
    // The period columns are designed after the fixed ones and before applyColumns, which puts all
    // the designs into effect.
    SetPeriodColumnCaptions();
    grid->applyColumns();
    showOperationCount();
}

void frmPlan::showOperationCount()
{
    ui_->txtOpsCt->setText(QString::number(plan_.operationCount));
}

void frmPlan::cellAboutToChange(int row, int column, const QVariant& newValue)
{
    // applyPlanCellEdit reports whether the operation count changed, and only then is the count
    // box rewritten.
    if (applyPlanCellEdit(plan_, row, column, newValue, state().TemplateOpCounts))
        showOperationCount();
}

void frmPlan::headerClicked(int column)
{
    GridView* grid = ui_->TDBGpartNumbers;
    try {
        // A failed commit, or a sort that returns false, leaves the grid as it is.
        if (!grid->commitEdit() || !sortPlanByHeader(plan_, column))
            return;
        grid->refresh();
        grid->setCurrentRow(0);
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Sorting failed"));
    }
}

void frmPlan::pickDate(int row, int column)
{
    ProgramState& s = state();
    // Only Start and End cells open the picker, and only for a cell that is still inside the
    // table.
    if ((column != PlanPeriodColumn::Start && column != PlanPeriodColumn::End) ||
        !plan_.periods.inBounds(row, column))
        return;
    const std::optional<DateSerial> date = s.readDate(plan_.periods.value(row, column));
    const QDate today = QDate::currentDate();
    // The picker starts on the cell's date, or on today's date when the cell holds no readable
    // date.
    const QString text =
        date ? s.showDateTime(*date)
             : formatDate(toSerial(today.year(), today.month(), today.day()), s.DayFirstDates);
    const PickedDate picked = PickDate(s, text);
    // The periods may have been replaced while the picker was open.
    if (!picked.changed || !plan_.periods.inBounds(row, column))
        return;
    // Text that parseDateTime cannot read leaves the cell unchanged.
    if (const std::optional<DateSerial> d = parseDateTime(picked.text, s.DayFirstDates)) {
        plan_.periods.setValue(row, column, fromSerial(*d));
        ui_->TDBGPeriods->refresh();
    }
}

void frmPlan::cmdSavePeriods_Click()
{
    if (!isLoaded() || !ui_->TDBGPeriods->commitEdit())
        return;
    SavePlanPeriods(state(), plan_);
    // Refreshed after the save, so the grid shows the periods table as it stands then.
    ui_->TDBGPeriods->refresh();
}

void frmPlan::cmdSavePlanData_Click()
{
    if (!isLoaded() || !ui_->TDBGpartNumbers->commitEdit())
        return;
    BusyScope busy(state().dialogs());
    SavePlanQuantities(state(), plan_);
}

void frmPlan::cmdGenerateJobs_Click()
{
    if (!isLoaded() || !ui_->TDBGpartNumbers->commitEdit())
        return;
    ProgramState& s = state();
    bool generated = false;
    {
        BusyScope busy(s.dialogs());
        // The mode comes from Replace, together with the program's start time text and the current
        // time as a serial.
        const PeriodGenerationInput in{ui_->optReplace->isChecked(), s.StartTimeText,
                                       toSerial(QDateTime::currentDateTime())};
        generated = GenerateJobsFromPeriodPlan(s, plan_, in);
    }
    if (!generated) {
        s.dialogs().messageBox(QStringLiteral("Job generation NOT successful"));
        return;
    }
    ui_->TDBGpartNumbers->refresh();
    // Skipped when tryGet returns null; it is looked up again after processEvents, because events
    // may run in between.
    if (auto* input = registry().tryGet<frmFileInput>())
        input->rebindGrids();
    // Lets queued events run between rebinding the grids and CommitAndSchedule.
    QCoreApplication::processEvents();
    if (auto* input = registry().tryGet<frmFileInput>())
        input->CommitAndSchedule();
}

void frmPlan::cmdFileSelect_Click()
{
    ProgramState& s = state();
    const QString path = s.dialogs().showFileDialog(QStringLiteral("XLS"), QStringLiteral("open"), QString());
    // An empty path means no file was chosen.
    if (path.isEmpty()) {
        s.dialogs().messageBox(QStringLiteral("File not selected"));
        return;
    }
    // The path box is only filled while loaded; the import runs either way, and the grids are
    // rebuilt only if the window is still loaded.
    if (isLoaded()) {
        ui_->txtExcelFileName->setText(path);
        ui_->txtExcelFileName->setToolTip(path);
    }
    BusyScope busy(s.dialogs());
    if (ImportPlanWorkbook(s, plan_, path) && isLoaded())
        showPlan();
}

void frmPlan::cmdClose_Click()
{
    unload();
}
