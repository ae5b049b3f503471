/*
 * Configures the grids of the schedule output window by column index. Small helpers each apply one
 * setting to a list of columns, and each Setup function binds a grid to its table, sets captions,
 * widths, hidden and locked columns, cell kinds and typical texts, then calls applyColumns and
 * refresh in that order. Two style functions read ProgramState on each call to colour single
 * cells. Those style callbacks hold a reference to the ProgramState they were set up with.
 */
#include "output/ScheduleGrids.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "gui/GridView.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"

#include <initializer_list>

namespace {

void setCaptions(GridView& grid, std::initializer_list<const char*> captions)
{
    // The counter advances for every caption, even when the grid has no such column, so each
    // caption stays on its own index; captions beyond the grid's columns are dropped.
    int c = 0;
    for (const char* caption : captions)
        if (GridColumn* col = grid.column(c++))
            col->caption = QString::fromUtf8(caption);
}

void setColumns(GridView& grid, std::initializer_list<int> columns, void (*change)(GridColumn&))
{
    // Indices for which the grid returns no column are skipped, so a list may name columns the
    // bound table lacks without failing.
    for (int c : columns)
        if (GridColumn* col = grid.column(c))
            change(*col);
}

void setWidth(GridView& grid, std::initializer_list<int> columns, double twips)
{
    // Widths are stored in twips on the column record, not applied to the view here.
    for (int c : columns)
        if (GridColumn* col = grid.column(c))
            col->widthTwips = twips;
}

void hide(GridColumn& c)
{
    c.hidden = true;
}
void lock(GridColumn& c)
{
    c.locked = true;
}
void truth(GridColumn& c)
{
    c.kind = ColumnKind::Truth;
}
void single(GridColumn& c)
{
    c.kind = ColumnKind::Single;
}

void setTypical(GridView& grid, std::initializer_list<int> columns, const QString& text)
{
    for (int c : columns)
        if (GridColumn* col = grid.column(c))
            col->typicalText = text;
}

} // namespace

// The sample is built with the user's DayFirstDates setting, so the measured width follows the
// date order actually shown, with a fixed three-letter weekday appended.
QString typicalScheduleTime(const ProgramState& s)
{
    return formatDateTime(toSerial(2028, 12, 28, 10, 58), s.DayFirstDates) + QStringLiteral("Wed");
}

void SetupDetailGrid(GridView& grid, ProgramState& s)
{
    // The grid is bound before any column is looked up, and applyColumns and refresh come last,
    // once every column setting is made.
    grid.bind(&s.DetailScheduleTable);
    setCaptions(grid, {"WO #", "Work Order ID", "Operation", "Resources Used", "Start Time", "Finish Time",
                       "Op #", "StartTime", "FinishTime", "SortByTime", "Delay (Hrs)"});
    using namespace DetailScheduleColumn;
    // These columns stay in the table for sorting and lookup but are not shown.
    setColumns(grid, {Job, StartSeconds, FinishSeconds, StartRank}, hide);
    // The keys that lead back to the records, and the numbers the sorts rely on.
    setColumns(grid, {Job, WorkOrderId, Position, StartSeconds, FinishSeconds, StartRank}, lock);
    setWidth(grid, {StartText, FinishText}, 2000);
    // Widths are in twips: 2000 for each time text and 300 for the operation number.
    setWidth(grid, {Position}, 300);
    setTypical(grid, {StartText, FinishText}, typicalScheduleTime(s));
    grid.gridModel().setEvenRowColor(EvenRowWhite);
    grid.applyColumns();
    grid.refresh();
}

void SetupSummaryGrid(GridView& grid, ProgramState& s)
{
    grid.bind(&s.JobSummaryTable);
    setCaptions(grid, {"WO #", "Select", "Work Order ID", "Part Number", "Customer Name", "Start Time",
                       "Finish Time", "Due Date", "Early/Lateness", "ST_Long", "FT_Long", "DD_Long", "Tardy",
                       "Idle Time", "IdleTime_Val", "Lead Time (Days)", "Revenue", "Qty Planned"});
    using namespace JobSummaryColumn;
    // Work Order ID and Part Number get 1000 twips, the customer and start time 1900.
    setWidth(grid, {WorkOrderId, PartNumber}, 1000);
    setWidth(grid, {CustomerName, StartText}, 1900);
    setColumns(grid, {Job, WorkOrderId, PartNumber, CustomerName, StartText, FinishText, DueText}, lock);
    setColumns(grid, {StartSeconds, FinishSeconds, DueSeconds, Tardiness, Idle, IdleSeconds}, lock);
    // The numeric companions of the time and idle columns are both locked and hidden, so they stay
    // unchanged while out of sight.
    setColumns(grid, {StartSeconds, FinishSeconds, DueSeconds, Tardiness, Idle, IdleSeconds}, hide);
    setColumns(grid, {Select}, truth);
    // Tardiness and IdleSeconds are given the Single kind although they are hidden.
    setColumns(grid, {Revenue, JobSummaryColumn::QtyPlanned, Tardiness, IdleSeconds}, single);
    setTypical(grid, {StartText, FinishText, DueText}, typicalScheduleTime(s));
    setTypical(grid, {Lateness}, QStringLiteral("Lt: 365 days 23.50 hours"));
    // The lambda holds s by reference, so s must outlive the grid's model for as long as the model
    // draws cells.
    grid.gridModel().setCellStyle([&s](int row, int column) { return SummaryCellStyle(s, row, column); });
    grid.gridModel().setEvenRowColor(EvenRowWhite);
    grid.applyColumns();
    grid.refresh();
}

void SetupResourceList(GridView& grid, ProgramState& s)
{
    grid.bind(&s.UtilizationTable);
    setCaptions(grid,
                {"", "Seq. Num", "Select", "Res. ID", "Res. Name", "Scheduled Hrs.", "Avail Hrs.", "% Util"});
    // The resource index and its row number lead back to the records.
    using namespace UtilizationColumn;
    setColumns(grid, {Resource, Row, ResourceId, Name}, lock);
    setColumns(grid, {Select}, truth);
    grid.gridModel().setCellStyle(
        [&s](int row, int column) { return ResourceListCellStyle(s, row, column); });
    grid.applyColumns();
    grid.refresh();
}

// This grid shows the caller's table rather than one held in ProgramState; s is read only for the
// date order of the typical time.
void SetupWorkerScheduleGrid(GridView& grid, GridTable& table, const ProgramState& s)
{
    grid.bind(&table);
    setCaptions(grid, {"WO #", "Work Order ID", "Customer", "Part #", "Operation", "Setup Start",
                       "Start Time", "Finish Time", "Prev WC", "Next WC", "Due Date"});
    using namespace ResourceScheduleColumn;
    // Four columns are narrowed to 10 twips and hidden; Job alone of these is also locked.
    setWidth(grid, {Job, Setup, Op, Blank}, 10);
    setColumns(grid, {Job, Setup, Op, Blank}, hide);
    setColumns(grid, {Job}, lock);
    setWidth(grid, {DueText}, 200);
    setTypical(grid, {StartText, FinishText}, typicalScheduleTime(s));
    grid.gridModel().setEvenRowColor(EvenRowWhite);
    grid.applyColumns();
    grid.refresh();
}

// Only Lateness cells are styled, from the Tardiness value of the same row: 2.5 gives red bold
// text, 0 gives plain black, and a row outside the table or any other column gets the default
// style.
CellStyle SummaryCellStyle(const ProgramState& s, int row, int column)
{
    CellStyle style;
    if (column != JobSummaryColumn::Lateness || !s.JobSummaryTable.inBounds(row, JobSummaryColumn::Tardiness))
        return style;
    const bool late = s.JobSummaryTable.number(row, JobSummaryColumn::Tardiness) > 0.0;
    style.foreground = late ? LateRed : QColor(Qt::black);
    style.bold = late;
    return style;
}

// Only the ID and name cells are coloured, by whether the resource the row points to has any task:
// none gives grey, one or more gives black.
CellStyle ResourceListCellStyle(const ProgramState& s, int row, int column)
{
    CellStyle style;
    if ((column != UtilizationColumn::ResourceId && column != UtilizationColumn::Name) ||
        !s.UtilizationTable.inBounds(row, UtilizationColumn::Resource))
        return style;
    const double cell = s.UtilizationTable.number(row, UtilizationColumn::Resource);
    const int r = int(cell);
    // The cell must hold a whole number from 1 to ResourceCount that is also a valid index into
    // ResourceRecords: 2.5 or 0 gives the plain style, and with ResourceCount 5 and six records, 3
    // is looked up, so index 0 is never read.
    if (cell != r || r < 1 || r > s.ResourceCount || r >= int(s.ResourceRecords.size()))
        return style;
    style.foreground = s.ResourceRecords[size_t(r)].taskCount() < 1 ? IdleResourceGrey : QColor(Qt::black);
    return style;
}
