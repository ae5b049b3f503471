/*
 * Builds the comparison view, binds its grid to rows_, and fills rows_ either from a comparison
 * with an earlier schedule, chosen by SelectPurpose, or, while the check box is ticked, from a
 * comparison with the previous plan. Each comparison first refreshes the four work-in-process
 * boxes with the same pair of values, then redraws the grid. Header clicks sort rows_ in place and
 * flip a direction kept per column. cellStyle is called by the grid model for every cell and reads
 * rows_ directly, so it always reflects the current order.
 */
#include "output/frmCompareDeliveryTimes.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "gui/GridView.h"
#include "gui/Twips.h"
#include "measures/CompletionComparison.h"

#include <algorithm>

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {
namespace Col = CompareColumn;

const QColor Red(255, 0, 0);
constexpr double WidthTwips = 11400;
constexpr double HeightTwips = 6000;

struct ColumnDesign
{
    const char* caption;
    double widthTwips;
    bool hidden;
};

// Entries follow the CompareColumn indices 0..Count-1. The hidden columns hold the numeric values
// that sorting and late marking use behind the visible text columns.
const ColumnDesign Columns[Col::Count] = {
    {"WO #", 1300, false},
    {"Prev Comp Time", 2025, false},
    {"New Comp Time", 2025, false},
    {"Improvement", 1800, false},
    {"Prev Comp Time (Value)", 1500, true},
    {"New Comp Time (Value)", 1500, true},
    {"Earliness_Value", 1500, true},
    {"Improvement  %", 1400, false},
    {"Due Date", 2025, false},
};

// The column whose values a header click sorts by, -1 when the column does not sort.
int sortColumnFor(int clicked)
{
    // Text columns map to the hidden value column beside them so they sort by number; clicking
    // PreviousText, for example, sorts by Previous, and Improvement sorts by Earliness.
    switch (clicked) {
    case Col::WorkOrderId:
        return Col::WorkOrderId;
    case Col::PreviousText:
        return Col::Previous;
    case Col::NewText:
        return Col::New;
    case Col::Improvement:
        return Col::Earliness;
    case Col::Percent:
        return Col::Percent;
    default:
        return -1;
    }
}

// Both font weight and colour are set on every call, so a box that was red and bold goes back to
// plain black when the next comparison is no worse.
void showWipBox(QLineEdit* box, const QString& text, bool worse)
{
    box->setText(text);
    QFont font = box->font();
    font.setBold(worse);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, worse ? Red : QColor(Qt::black));
    box->setPalette(palette);
}
} // namespace

frmCompareDeliveryTimes::frmCompareDeliveryTimes(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmCompareDeliveryTimes::~frmCompareDeliveryTimes() = default;

QWidget* frmCompareDeliveryTimes::createView()
{
    auto* v = new CompareDeliveryTimesView;
    ui_ = v;
    GridView& grid = *v->TDBGcompare;
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.gridModel().setDayFirst(state().DayFirstDates);
    grid.gridModel().setCellStyle([this](int row, int column) { return cellStyle(row, column); });
    connect(v->chkCompPrevPlan, &QCheckBox::toggled, this, [this](bool on) { chkCompPrevPlan_Toggled(on); });
    connect(&grid, &GridView::headerClicked, this, [this](int column) { headerClicked(column); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    // The designed size; the grid takes what the window gains or loses.
    v->resize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));
    return v;
}

void frmCompareDeliveryTimes::onLoaded()
{
    // Every direction starts ascending, so the first click on any column sorts it ascending.
    directions_.fill(GridTable::Order::Ascending);
    rows_ = GridTable(0, Col::Count);
    GridView& grid = *ui_->TDBGcompare;
    grid.bind(&rows_);
    for (int c = 0; c < Col::Count; ++c) {
        GridColumn* column = grid.column(c);
        column->caption = QString::fromLatin1(Columns[c].caption);
        column->widthTwips = Columns[c].widthTwips;
        column->hidden = Columns[c].hidden;
        column->locked = true;
    }
    grid.applyColumns();
    fitGridWidth();
    // On load the table always starts with the schedule comparison, whichever schedule
    // SelectPurpose picks.
    CompareWithPreviousSchedule();
}

void frmCompareDeliveryTimes::fitGridWidth()
{
    // Wide enough for every shown column (the font may make them wider than designed),
    // within the screen.
    GridView& grid = *ui_->TDBGcompare;
    // Adds the row header, both frames and the vertical scroll bar to the widths of the shown
    // columns.
    int columns = grid.verticalHeader()->sizeHint().width() + 2 * grid.frameWidth() +
                  grid.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < Col::Count; ++c)
        if (!grid.isColumnHidden(c))
            columns += grid.columnWidth(c);
    const int extra = ui_->width() - grid.width();
    // Never narrows the window; keeps the space the window already has beyond the grid, with at
    // least 24 pixels.
    int width = std::max(ui_->width(), columns + std::max(extra, 24));
    // Finally clipped to the screen's available width, so the limit from the screen wins over the
    // column widths.
    if (const QScreen* screen = ui_->screen())
        width = std::min(width, screen->availableGeometry().width());
    ui_->resize(width, ui_->height());
}

void frmCompareDeliveryTimes::showWip(double previous)
{
    const WipComparison w = compareAverageWip(previous, state().AvePieceInv);
    showWipBox(ui_->txtImprovement, w.improvement, w.worse);
    showWipBox(ui_->txtWIPpercentage, w.percent, w.worse);
    ui_->txtPrevWIP->setText(w.previous);
    ui_->txtCurAveWIP->setText(w.current);
}

void frmCompareDeliveryTimes::CompareWithPreviousSchedule()
{
    // The boxes compare the same two schedules as the table.
    showWip(SelectPurpose == 0 ? state().LastAvePieceInv : state().PrevAvePieceInv);
    ::CompareWithPreviousSchedule(
        state(), SelectPurpose == 0 ? EarlierSchedule::BeforeLastDrag : EarlierSchedule::LastCommand, rows_);
    showRows();
}

void frmCompareDeliveryTimes::CompareWithPreviousPlan()
{
    showWip(state().prevAvePieceCnt);
    ::CompareWithPreviousPlan(state(), rows_);
    showRows();
}

void frmCompareDeliveryTimes::showRows()
{
    GridView& grid = *ui_->TDBGcompare;
    grid.refresh();
    // A current row is set only when there are rows to select.
    if (rows_.rowCount() > 0)
        grid.setCurrentRow(0);
}

void frmCompareDeliveryTimes::chkCompPrevPlan_Toggled(bool ticked)
{
    if (!ticked) {
        CompareWithPreviousSchedule();
        return;
    }
    // The warning does not stop the comparison; the plan comparison still runs with a zero
    // average.
    if (state().prevAvePieceCnt == 0.0f)
        state().dialogs().messageBox(QStringLiteral("There is no previous production plan."));
    CompareWithPreviousPlan();
}

void frmCompareDeliveryTimes::headerClicked(int column)
{
    if (column < 0 || column >= Col::Count)
        return;
    // The direction is indexed by the clicked column and is flipped even for columns that do not
    // sort, so clicks alternate per column.
    GridTable::Order& direction = directions_[std::size_t(column)];
    if (const int by = sortColumnFor(column); by >= 0) {
        const auto compare = by == Col::WorkOrderId ? GridTable::Compare::Text : GridTable::Compare::Number;
        rows_.sort({{by, direction, compare}});
    }
    direction =
        direction == GridTable::Order::Ascending ? GridTable::Order::Descending : GridTable::Order::Ascending;
    showRows();
}

CellStyle frmCompareDeliveryTimes::cellStyle(int row, int column) const
{
    CellStyle style;
    bool late = false;
    if (column == Col::Improvement || column == Col::Percent)
        late = rows_.number(row, Col::Earliness) * 86400.0 <= -1.0;
    else if (column == Col::DueText) {
        // The due date as shown, to the minute, against the completion to the second.
        const std::optional<DateSerial> due = state().readDate(rows_.value(row, Col::DueText));
        // Rows with an unreadable due text are never marked; otherwise a row is late when the new
        // completion falls any seconds after the due date.
        late = due && secondsAfter(*due, rows_.number(row, Col::New)) > 0;
    }
    if (late) {
        style.foreground = Red;
        style.bold = true;
    }
    return style;
}
