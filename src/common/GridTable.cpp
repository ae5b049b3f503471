/*
 * Keeps the cells of the table in one row-major vector of packed cells, while texts and other
 * values that do not fit in a cell are held in pool_. A cell that is dropped or overwritten is
 * handed back to the pool one by one, and the pool is cleared when all cells go at once. The edits
 * that release cells end with compactIfWasteful. Resizing with keep and deleting columns copy the
 * surviving cells into a fresh vector. Sorting first computes one key value per key and row, then
 * orders row indices stably, then moves whole rows along the cycles of that permutation.
 */
#include "common/GridTable.h"
#include "common/DateTime.h"
#include "common/Values.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
// A large table is written into fresh memory, and every 4 KB page of it costs a page
// fault when first written. Huge pages make those faults 512 times fewer; a block too
// small for several of them is left alone.
void preferHugePages(const std::vector<PackedCell>& cells)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // 2 MiB is the huge-page size assumed here, so the hint is only given when the block spans at
    // least four of them (8 MiB).
    constexpr std::uintptr_t Huge = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(cells.data());
    const auto bytes = std::uintptr_t(cells.capacity()) * sizeof(PackedCell);
    if (bytes < 4 * Huge)
        return;
    // Only whole aligned huge pages inside the block are advised: begin rounds the start up and
    // end rounds the block's end down. For example, a block at 3 MiB of 9 MiB gives begin 4 MiB
    // and end 12 MiB, so 8 MiB is advised.
    const std::uintptr_t begin = (start + Huge - 1) & ~(Huge - 1);
    const std::uintptr_t end = (start + bytes) & ~(Huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // only a hint
#else
    Q_UNUSED(cells);
#endif
}

// Room for `count` cells, in memory that prefers huge pages when it is new and large.
void reserveCells(std::vector<PackedCell>& cells, std::size_t count)
{
    // Capacity that is already there is reused as it is, so only a block just allocated by reserve
    // gets the hint.
    if (count <= cells.capacity())
        return;
    cells.reserve(count);
    preferHugePages(cells);
}
} // namespace

GridTable::GridTable(int rows, int columns)
{
    redim(rows, columns, false);
}

void GridTable::redim(int rows, int columns, bool keep)
{
    // Negative sizes count as 0, and the product is taken in size_t so that rows times columns
    // cannot overflow int.
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    const std::size_t count = std::size_t(rows) * std::size_t(columns);
    if (!keep) {
        // Refilled tables keep their storage: a result table of 100,000 rows is emptied
        // and refilled on every listing.
        pool_.clear(count);
        if (count > cells_.capacity())
            std::vector<PackedCell>().swap(cells_); // the old cells go before the new ones are made
        reserveCells(cells_, count);
        cells_.assign(count, PackedCells::Null);
        rows_ = rows;
        columns_ = columns;
        return;
    }
    // With keep, cells inside both sizes are copied at the new row stride and the rest go back to
    // the pool. For example, going from 3x4 to 2x5 copies rows 0..1, columns 0..3, releases row 2,
    // and leaves column 4 Null.
    std::vector<PackedCell> cells;
    reserveCells(cells, count);
    cells.assign(count, PackedCells::Null);
    // at() still uses the old columns_ here, which is why columns_ changes only after the copy.
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < columns_; ++j) {
            const PackedCell c = cells_[at(i, j)];
            if (i < rows && j < columns)
                cells[std::size_t(i) * columns + j] = c;
            else
                pool_.release(c);
        }
    cells_ = std::move(cells);
    rows_ = rows;
    columns_ = columns;
    compactIfWasteful();
}

void GridTable::clear()
{
    // Clearing the whole pool replaces per-cell releases, because every cell becomes Null in the
    // next line.
    pool_.clear(cells_.size());
    std::fill(cells_.begin(), cells_.end(), PackedCells::Null);
}

QVariant GridTable::value(int row, int column) const
{
    // Reads outside the table give an invalid QVariant instead of throwing, unlike setValue.
    if (!inBounds(row, column))
        return QVariant();
    return pool_.unpack(cells_[at(row, column)]);
}

void GridTable::store(int row, int column, PackedCell c)
{
    // The new value is packed before the old one lets go, so that a text written over
    // itself keeps its pool entry.
    PackedCell& cell = cells_[at(row, column)];
    const PackedCell old = cell;
    cell = c;
    pool_.release(old);
    compactIfWasteful();
}

void GridTable::setValue(int row, int column, const QVariant& v)
{
    // Writes outside the table throw std::out_of_range.
    if (!inBounds(row, column))
        throw std::out_of_range("GridTable cell out of range");
    store(row, column, pool_.pack(v));
}

void GridTable::setValue(int row, int column, QVariant&& v)
{
    if (!inBounds(row, column))
        throw std::out_of_range("GridTable cell out of range");
    store(row, column, pool_.pack(std::move(v)));
}

double GridTable::number(int row, int column) const
{
    if (!inBounds(row, column))
        return 0.0;
    return pool_.number(cells_[at(row, column)]);
}

QString GridTable::text(int row, int column) const
{
    if (!inBounds(row, column))
        return QString();
    return pool_.text(cells_[at(row, column)]);
}

void GridTable::releaseCells(qsizetype from, qsizetype to)
{
    // [from, to) is a range of flat indices into cells_, and it must be released before those
    // cells are erased or overwritten.
    for (qsizetype i = from; i < to; ++i)
        pool_.release(cells_[std::size_t(i)]);
}

void GridTable::compactIfWasteful()
{
    if (pool_.wantsCompaction(cells_.size()))
        pool_.compact(cells_);
}

void GridTable::insertRows(int at, int count)
{
    if (count <= 0)
        return;
    // at is clamped to 0..rows_, so inserting at rows_ appends. The new cells are Null and take no
    // pool entries.
    at = std::clamp(at, 0, rows_);
    cells_.insert(cells_.begin() + this->at(at, 0), std::size_t(count) * columns_, PackedCells::Null);
    rows_ += count;
}

void GridTable::appendRows(int count)
{
    insertRows(rows_, count);
}

void GridTable::reserveRows(int rows)
{
    // Uses the current column count, so columns must be set before rows are reserved.
    if (rows > 0)
        reserveCells(cells_, std::size_t(rows) * columns_);
}

void GridTable::reserveTexts(int texts)
{
    if (texts > 0)
        pool_.reserveTexts(std::size_t(texts));
}

void GridTable::deleteRows(int at, int count)
{
    // A start outside the table or a count of 0 or less does nothing. The count is cut to the rows
    // left: with 10 rows, deleteRows(8, 5) removes rows 8 and 9.
    if (at < 0 || at >= rows_ || count <= 0)
        return;
    count = std::min(count, rows_ - at);
    // Rows are contiguous in row-major order, so whole rows form one flat range.
    const qsizetype from = this->at(at, 0), to = this->at(at + count, 0);
    releaseCells(from, to);
    cells_.erase(cells_.begin() + from, cells_.begin() + to);
    rows_ -= count;
    compactIfWasteful();
}

void GridTable::deleteColumns(int at, int count)
{
    if (at < 0 || at >= columns_ || count <= 0)
        return;
    count = std::min(count, columns_ - at);
    const int columns = columns_ - count;
    // Deleted columns lie in every row, so the cells are rebuilt row by row instead of erased in
    // place.
    std::vector<PackedCell> cells;
    cells.reserve(std::size_t(rows_) * columns);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            const PackedCell cell = cells_[this->at(r, c)];
            if (c < at || c >= at + count)
                cells.push_back(cell);
            else
                pool_.release(cell);
        }
    cells_ = std::move(cells);
    columns_ = columns;
    compactIfWasteful();
}

void GridTable::sort(const std::vector<SortKey>& keys, bool dayFirst)
{
    // An empty table passes lastRow -1, which the range sort treats as nothing to sort.
    sort(0, rows_ - 1, keys, dayFirst);
}

namespace {
// One sortable value per key and row, computed once before sorting.
struct KeyValue
{
    // number serves Number and DateTime keys, and text serves Text keys.
    double number = 0.0;
    QString text;
};

int compareKey(const KeyValue& a, const KeyValue& b, GridTable::Compare how)
{
    if (how == GridTable::Compare::Text)
        return QString::compare(a.text, b.text, Qt::CaseSensitive);
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
}
} // namespace

void GridTable::sort(int firstRow, int lastRow, const std::vector<SortKey>& keys, bool dayFirst)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, rows_ - 1);
    // Fewer than two rows or no keys leave the rows as they are.
    if (lastRow <= firstRow || keys.empty())
        return;
    const int n = lastRow - firstRow + 1;

    // values[k][i] is key k of row firstRow + i, read once so the comparator does not read cells
    // again on every comparison.
    std::vector<std::vector<KeyValue>> values(keys.size(), std::vector<KeyValue>(n));
    for (size_t k = 0; k < keys.size(); ++k) {
        for (int i = 0; i < n; ++i) {
            KeyValue& kv = values[k][i];
            switch (keys[k].compare) {
            case Compare::Number:
                kv.number = number(firstRow + i, keys[k].column);
                break;
            case Compare::DateTime: {
                auto d = cellDate(value(firstRow + i, keys[k].column), dayFirst);
                // A cell that is not a date gets -1e300, below any date, so it sorts first
                // ascending and last descending.
                kv.number = d ? *d : -1e300;
                break;
            }
            case Compare::Text:
                kv.text = text(firstRow + i, keys[k].column);
                break;
            }
        }
    }

    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Row indices are sorted, not rows. Because ties return false, stable_sort keeps equal rows in
    // their old order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            int c = compareKey(values[k][a], values[k][b], keys[k].compare);
            if (c != 0)
                return keys[k].order == Order::Ascending ? c < 0 : c > 0;
        }
        return false;
    });

    // Row i of the range takes row order[i]: follow each cycle of the permutation with
    // one row held aside, so that every row moves once.
    std::vector<PackedCell> held(columns_);
    std::vector<bool> placed(n, false);
    auto row = [&](int i) { return cells_.begin() + at(firstRow + i, 0); };
    // Moving packed cells between rows needs no pool changes, since each cell ends up in exactly
    // one place. Example: order {2,0,1} holds row 0, copies row 2 into 0, row 1 into 2, and the
    // held row into 1, giving old rows 2, 0, 1.
    for (int start = 0; start < n; ++start) {
        // Rows already moved by an earlier cycle, and rows that stay in place, are skipped.
        if (placed[start] || order[start] == start)
            continue;
        std::copy(row(start), row(start) + columns_, held.begin());
        int i = start;
        while (order[i] != start) {
            std::copy(row(order[i]), row(order[i]) + columns_, row(i));
            placed[i] = true;
            i = order[i];
        }
        std::copy(held.begin(), held.end(), row(i));
        placed[i] = true;
    }
}
