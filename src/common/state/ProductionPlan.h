#pragma once
// The daily production table of a recorded run. The engine appends plain rows while it
// places operations; the grid of nine columns that readers see is written from them the
// first time it is read, so a run that nobody inspects never pays for the variant cells
// and date texts. Once the grid has been read, later rows go straight into it, so a
// reference to the grid stays current until the next reset. The columns are those of
// ProductionPlanColumn.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "common/records/ResourceRecords.h"

#include <cstdint>
#include <deque>

// One row of the table as the engine records it, in 28 bytes: a large run records
// hundreds of thousands. The finish date is written from Finish and the plan's date base.
struct DailyPlanRow
{
    int Job = 0;
    int Op = 0;
    int Resource = 0;
    int Units = 0;
    int Day = 0;
    std::int32_t Total = -1; // -1 until the run totals are set (at most one operation's units)
    TaskSeconds Finish = 0;  // a finish the engine booked, as the task lists hold it
};
static_assert(sizeof(DailyPlanRow) == 28);

class ProductionPlan
{
public:
    // The run's schedule start and date order, from which the finish dates of the rows
    // appended after it are written. Rows recorded under another base are written first.
    void setDateBase(DateSerial scheduleStart, bool dayFirst);
    // Appends a recorded row; its number is its position from 1.
    void append(const DailyPlanRow& row);
    // Writes into the Total of each run of rows with equal job, operation and resource
    // the run's total of Units.
    void setGroupTotals();

    // The grid, written from the recorded rows when first read.
    const GridTable& grid() const;
    GridTable& grid();
    operator const GridTable&() const { return grid(); }
    operator GridTable&() { return grid(); }

    int rowCount() const { return live_ ? grid_.rowCount() : static_cast<int>(rows_.size()); }
    int upperRow() const { return rowCount() - 1; }
    bool isEmpty() const { return rowCount() == 0; }
    int columnCount() const { return live_ ? grid_.columnCount() : ProductionPlanColumn::Count; }
    QVariant value(int row, int column) const { return grid().value(row, column); }
    double number(int row, int column) const { return grid().number(row, column); }
    QString text(int row, int column) const { return grid().text(row, column); }
    void setValue(int row, int column, const QVariant& v) { grid().setValue(row, column, v); }

    // Resizing without keep starts a fresh table: the recorded rows are dropped and the
    // next rows are recorded again until the grid is read.
    void redim(int rows, int columns, bool keep = true);

private:
    void materialize() const;
    void writeRow(GridTable& grid, int at, const DailyPlanRow& row) const;

    // In blocks, not one array: a large run records hundreds of thousands of rows, and a
    // growing array would hold up to twice that, and three times while it moves.
    mutable std::deque<DailyPlanRow> rows_;
    mutable GridTable grid_{0, ProductionPlanColumn::Count};
    mutable bool live_ = false;
    DateSerial start_ = 0;
    bool dayFirst_ = false;
};
