/*
 * Runs the Production Stages window: createView builds the grid and wires its buttons, and
 * onLoaded copies the program's stages into the window's own GridTable and binds that table to the
 * grid. Sort, validation and save all work on that same table, stages_, not on the program state.
 * Save first commits any pending cell edit, then validates, then writes through
 * SaveStagesToAccess. onLoaded, sort and save use ui_ directly, so createView must have run before
 * them.
 */
#include "planning/frmStages.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "data/StageSaving.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "planning/StageValidation.h"
#include "shell/TwipsForm.h"
#include "shell/frmErrorReport.h"

#include <QLabel>
#include <QPushButton>

namespace {
namespace Col = StageColumn;
}

frmStages::frmStages(ProgramState& state, WindowRegistry& registry) : WindowController(Id, state, registry) {}

frmStages::~frmStages() = default;

QWidget* frmStages::createView()
{
    // ui_ is a QPointer, so it turns null if the view is destroyed; ValidateStageData checks for
    // that because it can be called without a view.
    auto* v = new StagesView;
    ui_ = v;
    GridView& grid = *v->TDBGridStages;
    grid.setDialogs(&state().dialogs());
    // Stages are added with Insert and removed with Delete.
    grid.setToolTip(QStringLiteral("Insert adds a stage, Delete removes the selected one"));
    // The guard accepts every row, so any selected row may be deleted.
    grid.setDeleteGuard([](int) { return true; });
    grid.setAllowAddNew(true);
    // A new row's Row column gets its 1-based position, e.g. a row added at index 3 shows 4.
    connect(&grid, &GridView::rowAdded, this, [this](int row) { stages_.setValue(row, Col::Row, row + 1); });
    connect(v->cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    connect(v->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    return v;
}

void frmStages::onLoaded()
{
    placeWindow(ui_, 200, 600, 8500, 6000);
    const ProgramState& s = state();
    // Stage records count from 1, so Stages[0] is skipped and grid row i shows Stages[i+1]. The
    // size check stops early when there are fewer records than StageCount: with StageCount 3 and
    // Stages.size() 3, only rows 0 and 1 are filled and row 2 stays empty.
    stages_ = GridTable(s.StageCount, Col::Count);
    for (int i = 0; i < s.StageCount && std::size_t(i) + 1 < s.Stages.size(); ++i) {
        const StageRecord& stage = s.Stages[std::size_t(i) + 1];
        stages_.setValue(i, Col::Row, i + 1);
        stages_.setValue(i, Col::Number, int(stage.StageNum));
        stages_.setValue(i, Col::Id, stage.StageName);
    }
    GridView& grid = *ui_->TDBGridStages;
    grid.bind(&stages_);
    // Captions and widths in twips for each column, in Col order: Row, Number, Id.
    const struct
    {
        const char* caption;
        double width;
    } columns[Col::Count] = {{"", 500}, {"WC #", 1200}, {"Work Center ID", 3000}};
    for (int c = 0; c < Col::Count; ++c) {
        grid.column(c)->caption = QString::fromLatin1(columns[c].caption);
        grid.column(c)->widthTwips = columns[c].width;
    }
    // The Row column is locked so its numbering cannot be edited, and stage numbers are edited as
    // integers.
    grid.column(Col::Row)->locked = true;
    grid.column(Col::Number)->kind = ColumnKind::Integer;
    grid.applyColumns();
    ui_->lblCaution->setText(QStringLiteral("If any changes to this table are saved, you must ensure that ") +
                             QStringLiteral("job routings are compatible with the new stage sequence."));
}

QString frmStages::ValidateStageData()
{
    // The checks themselves are in the free ValidateStageData. The grid is refreshed afterwards so
    // it shows the table as the check left it.
    const QString result = ::ValidateStageData(stages_);
    if (ui_)
        ui_->TDBGridStages->refresh();
    return result;
}

void frmStages::cmdSort_Click()
{
    // Sorts by stage number as numbers, ascending, so 10 comes after 9 rather than between 1 and
    // 2.
    stages_.sort({{Col::Number, GridTable::Order::Ascending, GridTable::Compare::Number}});
    ui_->TDBGridStages->refresh();
}

void frmStages::cmdSave_Click()
{
    // If the cell being edited cannot be committed, the save stops before validation.
    if (!ui_->TDBGridStages->commitEdit())
        return;
    const QString result = ValidateStageData();
    if (!result.isEmpty()) {
        registry().get<frmErrorReport>().showErrors(QStringLiteral("Errors in stage info"), result);
        return;
    }
    // When the save fails, the message box carries the input database's reason.
    if (!SaveStagesToAccess(state(), stages_))
        state().dialogs().messageBox(
            withDatabaseReason(QStringLiteral("Data not saved"), state().InputDbConnection.get()));
}
