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

#include <cstdint>
#include <deque>

// One row of the table as the engine records it.
struct DailyPlanRow
{
    int Job = 0;
    int Op = 0;
    int Resource = 0;
    int Units = 0;
    int Day = 0;
    bool DayFirst = false;   // beside the ints: a run records one row per resource and day
    std::int64_t Total = -1; // -1 until the run totals are set
    std::int64_t Finish = 0;
    DateSerial FinishDate = 0; // written with DayFirst
};

class ProductionPlan
{
public:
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
    static void writeRow(GridTable& grid, int at, const DailyPlanRow& row);

    // In blocks, not one array: a large run records hundreds of thousands of rows, and a
    // growing array would hold up to twice that, and three times while it moves.
    mutable std::deque<DailyPlanRow> rows_;
    mutable GridTable grid_{0, ProductionPlanColumn::Count};
    mutable bool live_ = false;
};
