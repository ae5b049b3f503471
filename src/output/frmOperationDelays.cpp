/*
 * Builds a table of jobs by stages when the window loads and shows it in a single grid that the
 * window creates itself. onLoaded sizes the table from JobCount and the stage count, passes it to
 * ChangesInCompTimes, then binds it and captions the columns. cellStyle reads the same table_ on
 * every call, so the colouring follows whatever values the table holds.
 */
#include "output/frmOperationDelays.h"

#include "common/ProgramState.h"
#include "gui/GridView.h"
#include "output/ScheduleGrids.h"
#include "shell/TwipsForm.h"

#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {
// Placement and size in twips.
constexpr double WindowLeft = 200, WindowTop = 600, WindowWidth = 9600, WindowHeight = 5400;
constexpr double StageWidth = 1000;
const QColor IncreaseRed{255, 0, 0};
} // namespace

frmOperationDelays::frmOperationDelays(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmOperationDelays::~frmOperationDelays() = default;

GridView* frmOperationDelays::grid() const
{
    return grid_.data();
}

QWidget* frmOperationDelays::createView()
{
    auto* v = new QWidget;
    v->setWindowTitle(QStringLiteral("Changes in Operation Completion Times"));
    auto* layout = new QVBoxLayout(v);
    auto* grid = new GridView(v);
    grid->setObjectName(QStringLiteral("TDBGridCompare"));
    layout->addWidget(grid);
    grid_ = grid;
    return v;
}

void frmOperationDelays::onLoaded()
{
    const ProgramState& s = state();
    placeWindow(view(), WindowLeft, WindowTop, WindowWidth, WindowHeight);
    // The stage count is clamped to both StageCount and the entries of Stages after index 0. For
    // example, a StageCount of 5 with a Stages size of 4 gives 3 stage columns; negative values
    // fall to 0.
    const int stages = std::max(0, std::min<int>(s.StageCount, int(s.Stages.size()) - 1));
    table_ = GridTable(std::max(0, s.JobCount), stages + 1);
    ChangesInCompTimes(table_);
    GridView& grid = *grid_;
    grid.bind(&table_);
    if (GridColumn* job = grid.column(0))
        job->caption = QStringLiteral("Job ID");
    for (int c = 1; c <= stages; ++c)
        if (GridColumn* col = grid.column(c)) {
            // Column c is captioned from Stages[c].StageNum, so column and stage entry share an
            // index.
            col->caption = QStringLiteral("Stage ") + QString::number(s.Stages[std::size_t(c)].StageNum);
            col->widthTwips = StageWidth;
        }
    grid.gridModel().setCellStyle([this](int row, int column) { return cellStyle(row, column); });
    grid.gridModel().setEvenRowColor(EvenRowWhite);
    grid.applyColumns();
    grid.refresh();
}

void frmOperationDelays::ChangesInCompTimes(GridTable& /*xArrOprFnTimes*/) {}

CellStyle frmOperationDelays::cellStyle(int row, int column) const
{
    CellStyle style;
    // The text test keeps an empty cell plain, whatever number() returns for it. The bounds test
    // guards rows and columns outside the table.
    if (column >= 1 && table_.inBounds(row, column) && !table_.text(row, column).isEmpty() &&
        table_.number(row, column) > 0) {
        style.foreground = IncreaseRed;
        style.bold = true;
    }
    return style;
}
