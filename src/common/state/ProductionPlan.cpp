/*
 * Holds the daily plan in one of two modes: plain recorded rows in rows_ while live_ is false, or
 * the grid once it has been read. materialize switches modes once, writing the recorded rows into
 * the grid after any rows it already holds. append, setGroupTotals and rowCount branch on live_,
 * so callers see the same table either way. writeRow formats finish dates from the current start_
 * and dayFirst_, so setDateBase must precede the rows it governs.
 */
#include "common/state/ProductionPlan.h"

#include <algorithm>

namespace Col = ProductionPlanColumn;

void ProductionPlan::setDateBase(DateSerial scheduleStart, bool dayFirst)
{
    if (scheduleStart == start_ && dayFirst == dayFirst_)
        return;
    // Rows recorded so far are written now, under the old base, so they keep the dates they were
    // recorded for.
    if (!rows_.empty())
        materialize();
    start_ = scheduleStart;
    dayFirst_ = dayFirst;
}

void ProductionPlan::append(const DailyPlanRow& row)
{
    if (!live_) {
        rows_.push_back(row);
        return;
    }
    // The grid may have been redimmed narrower; it is widened before all columns are written.
    if (grid_.columnCount() < Col::Count)
        grid_.redim(grid_.rowCount(), Col::Count);
    const int at = grid_.rowCount();
    grid_.appendRows(1);
    writeRow(grid_, at, row);
}

void ProductionPlan::setGroupTotals()
{
    if (live_) {
        const int last = grid_.upperRow();
        int runStart = 0;
        double total = 0.0;
        // Runs one past the last row so the final run is flushed too: Units 3 and 4 for one job,
        // operation and resource, then 5 for another, give Totals 7, 7 and 5.
        for (int row = 0; row <= last + 1; ++row) {
            const bool newRun = row > last || row == 0 ||
                                grid_.number(row, Col::Job) != grid_.number(row - 1, Col::Job) ||
                                grid_.number(row, Col::Op) != grid_.number(row - 1, Col::Op) ||
                                grid_.number(row, Col::Resource) != grid_.number(row - 1, Col::Resource);
            if (newRun && row > 0) {
                for (int r = runStart; r < row; ++r)
                    grid_.setValue(r, Col::Total, static_cast<qlonglong>(total));
                runStart = row;
                total = 0.0;
            }
            if (row <= last)
                total += grid_.number(row, Col::Units);
        }
        return;
    }
    std::size_t runStart = 0;
    double total = 0.0;
    for (std::size_t i = 0; i <= rows_.size(); ++i) {
        const bool newRun = i == rows_.size() || i == 0 || rows_[i].Job != rows_[i - 1].Job ||
                            rows_[i].Op != rows_[i - 1].Op || rows_[i].Resource != rows_[i - 1].Resource;
        if (newRun && i > 0) {
            for (std::size_t r = runStart; r < i; ++r)
                rows_[r].Total = static_cast<std::int32_t>(total);
            runStart = i;
            total = 0.0;
        }
        if (i < rows_.size())
            total += rows_[i].Units;
    }
}

const GridTable& ProductionPlan::grid() const
{
    materialize();
    return grid_;
}

GridTable& ProductionPlan::grid()
{
    materialize();
    return grid_;
}

void ProductionPlan::redim(int rows, int columns, bool keep)
{
    if (keep) {
        grid().redim(rows, columns, true);
        return;
    }
    rows_.clear();
    rows_.shrink_to_fit();
    grid_.redim(rows, columns, false);
    // Only an empty grid of the standard width returns to recording; any rows or another width
    // keep it live, so append writes into it.
    live_ = rows > 0 || columns != Col::Count;
}

void ProductionPlan::materialize() const
{
    if (live_)
        return;
    live_ = true;
    // Rows the grid already holds stay in front, and the recorded rows follow them.
    const int first = grid_.rowCount();
    grid_.redim(first + static_cast<int>(rows_.size()), std::max(grid_.columnCount(), Col::Count));
    for (std::size_t i = 0; i < rows_.size(); ++i)
        writeRow(grid_, first + static_cast<int>(i), rows_[i]);
    rows_.clear();
    rows_.shrink_to_fit();
}

void ProductionPlan::writeRow(GridTable& grid, int at, const DailyPlanRow& row) const
{
    // The row number comes from the grid position, counted from 1.
    grid.setValue(at, Col::Row, at + 1);
    grid.setValue(at, Col::Job, row.Job);
    grid.setValue(at, Col::Op, row.Op);
    grid.setValue(at, Col::Resource, row.Resource);
    // The unset Total of -1 is shown as 0.
    if (row.Total < 0)
        grid.setValue(at, Col::Total, 0);
    else
        grid.setValue(at, Col::Total, static_cast<qlonglong>(row.Total));
    grid.setValue(at, Col::Finish, static_cast<qlonglong>(std::int64_t(row.Finish)));
    grid.setValue(at, Col::Day, row.Day);
    grid.setValue(at, Col::Units, row.Units);
    // Finish counts seconds from start_, so the date follows the base in force when the row is
    // written.
    grid.setValue(at, Col::FinishDate, formatDate(serialAfter(start_, row.Finish), dayFirst_));
}
