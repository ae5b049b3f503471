/*
 * Lists every operation whose OpStart is 1 into table_, one row per operation, with a running
 * number, work order, task label, finish, resources used and due date. The table is filled on load
 * only when a schedule exists. A single OrderType serves all columns, so each header click
 * reverses the direction whatever column is clicked. Saving writes the rows in their shown order,
 * without the running number, to CurrentOps.csv in the program folder. blnOpenStatus tells other
 * windows whether this one is open.
 */
#include "output/frmCurrentOps.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/CsvWriter.h"
#include "gui/GridView.h"
#include "shell/TwipsForm.h"

#include <QPushButton>

#include <optional>

#include <algorithm>

namespace {

constexpr int TaskWidth = 45;

// Cut or filled with blanks to exactly width characters.
QString fixedWidth(const QString& text, int width)
{
    // For example, "abc" at width 5 becomes "abc  ", and a longer text is cut to 5 characters.
    return text.left(width).leftJustified(width, u' ');
}

// How a header click on the column sorts; none for the task and resources columns.
std::optional<GridTable::Compare> sortCompare(int column)
{
    using namespace CurrentOpsColumn;
    // Date-time columns compare as dates, read using the DayFirstDates setting passed to sort.
    switch (column) {
    case Row:
        return GridTable::Compare::Number;
    case WorkOrderId:
        return GridTable::Compare::Text;
    case FinishText:
    case DueText:
        return GridTable::Compare::DateTime;
    default:
        return std::nullopt;
    }
}

} // namespace

frmCurrentOps::frmCurrentOps(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmCurrentOps::~frmCurrentOps() = default;

QWidget* frmCurrentOps::createView()
{
    auto* v = new CurrentOpsView;
    ui_ = v;
    connect(v->TDBGridCurrentOps, &GridView::headerClicked, this, &frmCurrentOps::headerClicked);
    connect(v->cmdSaveSched, &QPushButton::clicked, this, &frmCurrentOps::SaveCurrentOperations);
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    return v;
}

void frmCurrentOps::onLoaded()
{
    // At the top left of the document area, in its designed size (reduced to fit).
    placeWindow(ui_, 0, 0, CurrentOpsView::DesignedWidth, CurrentOpsView::DesignedHeight);
    table_ = GridTable(0, CurrentOpsColumn::Count);
    OrderType = 0;
    // The table is filled before the grid is bound, so without a schedule the grid shows an empty
    // table.
    if (isTrue(state().ScheduleAvailable))
        ListCurrentOperations();
    GridView& grid = *ui_->TDBGridCurrentOps;
    grid.bind(&table_);
    const char* captions[CurrentOpsColumn::Count] = {" # ",         "Project ID",     "Task",
                                                     "Finish Time", "Resources Used", "Due Date"};
    const double widths[CurrentOpsColumn::Count] = {600, 1400, 3000, 2200, 1600, 2200};
    for (int c = 0; c < CurrentOpsColumn::Count; ++c)
        if (GridColumn* col = grid.column(c)) {
            col->caption = QString::fromLatin1(captions[c]);
            col->widthTwips = widths[c];
            col->locked = true;
        }
    grid.applyColumns();
    grid.refresh();
    blnOpenStatus = true;
}

void frmCurrentOps::onUnloading()
{
    blnOpenStatus = false;
}

bool frmCurrentOps::ListCurrentOperations()
{
    const ProgramState& s = state();
    if (!isTrue(s.ScheduleAvailable))
        return false;
    using namespace CurrentOpsColumn;
    table_ = GridTable(0, Count);
    int row = 0;
    // Jobs are numbered from 1; the loop stops at JobCount or at the end of JobRecords, whichever
    // comes first.
    for (int i = 1; i <= s.JobCount && i < int(s.JobRecords.size()); ++i) {
        const JobRecord& j = s.JobRecords[std::size_t(i)];
        // The operation count is the first OpList entry capped at opUpper; an empty OpList gives
        // no operations.
        const int ops = std::min(j.OpList.empty() ? 0 : j.OpList[0], j.opUpper());
        for (int k = 1; k <= ops; ++k) {
            const OperationRecord& o = j.Ops[std::size_t(k)];
            if (o.OpStart != 1)
                continue;
            table_.appendRows();
            // The number records the listing position and is not renumbered after a sort, so
            // sorting by Row restores the listing order.
            table_.setValue(row, Row, row + 1);
            table_.setValue(row, WorkOrderId, j.JobID);
            table_.setValue(row, Task, QString::number(o.TaskNum) + QStringLiteral(" - ") + o.OpLabel);
            table_.setValue(row, FinishText, s.showDateTime(s.atSeconds(o.OpFinish)));
            table_.setValue(row, ResourcesUsed, o.ResourcesUsed);
            table_.setValue(row, DueText,
                            s.showDateTime(s.ScheduleStart + j.DueTime / double(SecondsPerDay)));
            ++row;
        }
    }
    if (ui_)
        ui_->TDBGridCurrentOps->refresh();
    return true;
}

void frmCurrentOps::headerClicked(int column)
{
    // The flip happens before the check for a sortable column. Starting from 0, the first sorting
    // click gives descending.
    OrderType = std::uint8_t(1 - OrderType);
    const std::optional<GridTable::Compare> compare = sortCompare(column);
    if (compare) {
        const auto order = OrderType == 1 ? GridTable::Order::Descending : GridTable::Order::Ascending;
        table_.sort({{column, order, *compare}}, state().DayFirstDates);
    }
    if (ui_) {
        ui_->TDBGridCurrentOps->refresh();
        ui_->TDBGridCurrentOps->setCurrentRow(0);
    }
}

void frmCurrentOps::SaveCurrentOperations()
{
    if (table_.isEmpty())
        return;
    using namespace CurrentOpsColumn;
    CsvWriter out;
    // Five header fields match the five values written per row.
    out.addLine({QStringLiteral("Work Order ID,Operation,Finish Time,Resources Used,Due Date")});
    for (int row = 0; row < table_.rowCount(); ++row)
        out.addLine({csvBare(table_.text(row, WorkOrderId)),
                     csvQuoted(fixedWidth(table_.text(row, Task), TaskWidth)),
                     csvBare(table_.text(row, FinishText)), csvQuoted(table_.text(row, ResourcesUsed)),
                     csvBare(table_.text(row, DueText))});
    out.save(state().programFile(QStringLiteral("CurrentOps.csv")));
}
