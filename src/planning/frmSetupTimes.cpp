/*
 * Edits the sequence-dependent setup table in a grid bound to SeqDepSetupTable. Rows are added and
 * deleted in the grid, and numberNewRow numbers each new row. A cell button remembers its cell and
 * shows either the task list or the part list; a double-click in a list writes the picked text
 * into that cell and hides the lists. Header clicks sort by task and part keys, and Save commits
 * the pending edit before handing the table to the saving function.
 */
#include "planning/frmSetupTimes.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/SetupTimesSaving.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "planning/TaskList.h"
#include "shell/TwipsForm.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>

namespace {
namespace Col = SeqDepSetupColumn;

struct ColumnDesign
{
    const char* caption;
    double widthTwips;
    bool hidden;
    bool button;
};

// One entry per SeqDepSetupColumn, in column order, indexed by column number in onLoaded; the
// first and last columns have no caption, and the last is hidden.
const ColumnDesign Columns[Col::Count] = {
    {"", 500, false, false},
    {"Task", 2400, false, true},
    {"Task Index", 900, true, false},
    {"Part #", 2000, false, true},
    {"Part Index", 900, true, false},
    {"Prec. Part #", 2000, false, true},
    {"Prec. Part Index", 900, true, false},
    {"Setup Time", 1300, false, false},
    {"", 500, true, false},
};
} // namespace

frmSetupTimes::frmSetupTimes(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmSetupTimes::~frmSetupTimes() = default;

QWidget* frmSetupTimes::createView()
{
    auto* v = new SetupTimesView;
    ui_ = v;
    GridView& grid = *v->TDBGsetup;
    grid.setDialogs(&state().dialogs());
    // Setup times are added with Insert and removed with Delete.
    grid.setToolTip(QStringLiteral("Insert adds a setup time, Delete removes the selected one"));
    // The guard answers true for every row, so no deletion is refused.
    grid.setDeleteGuard([](int) { return true; });
    grid.setAllowAddNew(true);
    connect(&grid, &GridView::rowAdded, this, [this](int row) { numberNewRow(row); });
    connect(&grid, &GridView::cellButtonClicked, this,
            [this](int row, int column) { cellButtonClicked(row, column); });
    connect(&grid, &GridView::headerClicked, this, [this](int column) { headerClicked(column); });
    connect(v->lstTasks, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { taskPicked(item->text()); });
    connect(v->lstPartNumbers, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { partPicked(item->text()); });
    connect(v->cmdSave, &QPushButton::clicked, this, [this] { SaveSetupTimes(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    return v;
}

void frmSetupTimes::onLoaded()
{
    strTask.clear();
    strPrt.clear();
    pickRow_ = pickColumn_ = -1;
    double mainHeight = 9000;
    if (QMdiArea* area = registry().documentArea())
        mainHeight = area->window()->height() * double(TwipsPerPixel);
    placeWindow(ui_, 300, 50, 13800, 0.8 * mainHeight);

    GridView& grid = *ui_->TDBGsetup;
    grid.bind(&state().SeqDepSetupTable);
    for (int c = 0; c < Col::Count; ++c) {
        GridColumn* column = grid.column(c);
        column->caption = QString::fromLatin1(Columns[c].caption);
        column->widthTwips = Columns[c].widthTwips;
        column->hidden = Columns[c].hidden;
        column->button = Columns[c].button;
        // Only the row-number column is locked against editing.
        column->locked = c == Col::Row;
    }
    // Only the setup time is edited as a number; the other columns keep their default kind.
    grid.column(Col::Time)->kind = ColumnKind::Number;
    grid.applyColumns();
    FindDistinctTasks();
}

bool frmSetupTimes::FindDistinctTasks()
{
    ProgramState& s = state();
    ui_->lstPartNumbers->clear();
    // Entry 0 of PartCollections is skipped, so the list starts with the second collection.
    for (std::size_t k = 1; k < s.PartCollections.size(); ++k)
        ui_->lstPartNumbers->addItem(s.PartCollections[k].PartNumber);
    ui_->lstTasks->clear();
    ui_->lstTasks->addItems(distinctTaskDescriptions(s.OperationTable));
    return true;
}

void frmSetupTimes::cellButtonClicked(int row, int column)
{
    pickRow_ = row;
    pickColumn_ = column;
    const bool tasks = column == Col::Task;
    ui_->lstTasks->setVisible(tasks);
    ui_->lstPartNumbers->setVisible(!tasks);
    ui_->lblTasksOrParts->setText(tasks ? QStringLiteral("Tasks")
                                        : QStringLiteral("Part Numbers / Products"));
    ui_->lblTasksOrParts->show();
}

void frmSetupTimes::taskPicked(const QString& task)
{
    strTask = task;
    GridView& grid = *ui_->TDBGsetup;
    GridTable& t = state().SeqDepSetupTable;
    // The cell is written only while the grid's current column is still Task; a pick after moving
    // to another column changes only strTask.
    if (grid.currentIndex().column() == Col::Task && t.inBounds(pickRow_, Col::Task)) {
        t.setValue(pickRow_, Col::Task, task);
        grid.refresh();
    }
    hideLists();
}

void frmSetupTimes::partPicked(const QString& part)
{
    strPrt = part;
    GridView& grid = *ui_->TDBGsetup;
    GridTable& t = state().SeqDepSetupTable;
    const int column = grid.currentIndex().column();
    // The remembered column is written, but only while the current column is Part or Preceding
    // Part.
    if ((column == Col::Part || column == Col::PrecedingPart) && t.inBounds(pickRow_, pickColumn_)) {
        t.setValue(pickRow_, pickColumn_, part);
        grid.refresh();
    }
    hideLists();
}

void frmSetupTimes::numberNewRow(int row)
{
    GridTable& t = state().SeqDepSetupTable;
    // Row 0 is numbered 1, row 1 is numbered 2, and so on.
    t.setValue(row, Col::Row, row + 1);
    for (int c : {Col::TaskIndex, Col::PartIndex, Col::PrecedingIndex})
        t.setValue(row, c, -100);
}

void frmSetupTimes::hideLists()
{
    ui_->lstTasks->hide();
    ui_->lstPartNumbers->hide();
    ui_->lblTasksOrParts->hide();
}

void frmSetupTimes::headerClicked(int column)
{
    std::vector<int> keys;
    if (column == Col::Task || column == Col::Part)
        keys = {Col::Task, Col::Part, Col::PrecedingPart};
    else if (column == Col::PrecedingPart)
        keys = {Col::Task, Col::PrecedingPart, Col::Part};
    GridView& grid = *ui_->TDBGsetup;
    if (!keys.empty()) {
        grid.commitEdit();
        std::vector<GridTable::SortKey> sort;
        for (int k : keys)
            sort.push_back({k, GridTable::Order::Ascending, GridTable::Compare::Text});
        state().SeqDepSetupTable.sort(sort);
    }
    grid.refresh();
    grid.setCurrentRow(0);
}

bool frmSetupTimes::SaveSetupTimes()
{
    // A cell edit that fails to commit stops the save. A closed window saves the table as it
    // stands.
    if (ui_ && !ui_->TDBGsetup->commitEdit())
        return false;
    return ::SaveSetupTimes(state());
}
