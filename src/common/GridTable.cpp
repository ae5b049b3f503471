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
const QVariant& nullCell()
{
    static const QVariant v;
    return v;
}

// A large table is written into fresh memory, and every 4 KB page of it costs a page
// fault when first written: some 11,000 for the operations of a 100,000-operation shop,
// which took longer than reading the rows. Huge pages make those faults 512 times
// fewer; a block too small for several of them is left alone.
void preferHugePages(const QVector<QVariant>& cells)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Huge = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(cells.constData());
    const auto bytes = std::uintptr_t(cells.capacity()) * sizeof(QVariant);
    if (bytes < 4 * Huge)
        return;
    const std::uintptr_t begin = (start + Huge - 1) & ~(Huge - 1);
    const std::uintptr_t end = (start + bytes) & ~(Huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // only a hint
#else
    Q_UNUSED(cells);
#endif
}

// Room for `count` cells, in memory that prefers huge pages when it is new and large.
void reserveCells(QVector<QVariant>& cells, qsizetype count)
{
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
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    if (!keep) {
        // Refilled tables keep their storage: a result table of 100,000 rows is emptied
        // and refilled on every listing.
        const qsizetype count = qsizetype(rows) * columns;
        if (count > cells_.capacity())
            cells_ = QVector<QVariant>(); // the old cells go before the new ones are made
        reserveCells(cells_, count);
        cells_.fill(QVariant(), count);
        rows_ = rows;
        columns_ = columns;
        return;
    }
    QVector<QVariant> cells;
    reserveCells(cells, qsizetype(rows) * columns);
    cells.resize(qsizetype(rows) * columns);
    const int r = std::min(rows, rows_), c = std::min(columns, columns_);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j)
            cells[qsizetype(i) * columns + j] = std::move(cells_[qsizetype(i) * columns_ + j]);
    cells_ = std::move(cells);
    rows_ = rows;
    columns_ = columns;
}

void GridTable::clear()
{
    std::fill(cells_.begin(), cells_.end(), QVariant());
}

const QVariant& GridTable::value(int row, int column) const
{
    if (!inBounds(row, column))
        return nullCell();
    return cells_[qsizetype(row) * columns_ + column];
}

void GridTable::setValue(int row, int column, const QVariant& v)
{
    if (!inBounds(row, column))
        throw std::out_of_range("GridTable cell out of range");
    cells_[qsizetype(row) * columns_ + column] = v;
}

void GridTable::setValue(int row, int column, QVariant&& v)
{
    if (!inBounds(row, column))
        throw std::out_of_range("GridTable cell out of range");
    cells_[qsizetype(row) * columns_ + column] = std::move(v);
}

double GridTable::number(int row, int column) const
{
    return leadingNumber(value(row, column));
}

QString GridTable::text(int row, int column) const
{
    return cellText(value(row, column));
}

void GridTable::insertRows(int at, int count)
{
    if (count <= 0)
        return;
    at = std::clamp(at, 0, rows_);
    cells_.insert(qsizetype(at) * columns_, qsizetype(count) * columns_, QVariant());
    rows_ += count;
}

void GridTable::appendRows(int count)
{
    insertRows(rows_, count);
}

void GridTable::reserveRows(int rows)
{
    if (rows > 0)
        reserveCells(cells_, qsizetype(rows) * columns_);
}

void GridTable::deleteRows(int at, int count)
{
    if (at < 0 || at >= rows_ || count <= 0)
        return;
    count = std::min(count, rows_ - at);
    cells_.remove(qsizetype(at) * columns_, qsizetype(count) * columns_);
    rows_ -= count;
}

void GridTable::deleteColumns(int at, int count)
{
    if (at < 0 || at >= columns_ || count <= 0)
        return;
    count = std::min(count, columns_ - at);
    GridTable out(rows_, columns_ - count);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0, k = 0; c < columns_; ++c)
            if (c < at || c >= at + count)
                out.cells_[qsizetype(r) * out.columns_ + k++] = value(r, c);
    *this = std::move(out);
}

void GridTable::sort(const std::vector<SortKey>& keys, bool dayFirst)
{
    sort(0, rows_ - 1, keys, dayFirst);
}

namespace {
// One sortable value per key and row, computed once before sorting.
struct KeyValue
{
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
    if (lastRow <= firstRow || keys.empty())
        return;
    int n = lastRow - firstRow + 1;

    std::vector<std::vector<KeyValue>> values(keys.size(), std::vector<KeyValue>(n));
    for (size_t k = 0; k < keys.size(); ++k) {
        for (int i = 0; i < n; ++i) {
            const QVariant& cell = value(firstRow + i, keys[k].column);
            KeyValue& kv = values[k][i];
            switch (keys[k].compare) {
            case Compare::Number:
                kv.number = leadingNumber(cell);
                break;
            case Compare::DateTime: {
                auto d = cellDate(cell, dayFirst);
                kv.number = d ? *d : -1e300;
                break;
            }
            case Compare::Text:
                kv.text = cellText(cell);
                break;
            }
        }
    }

    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            int c = compareKey(values[k][a], values[k][b], keys[k].compare);
            if (c != 0)
                return keys[k].order == Order::Ascending ? c < 0 : c > 0;
        }
        return false;
    });

    QVector<QVariant> sorted(qsizetype(n) * columns_);
    const auto cells = cells_.begin();
    for (int i = 0; i < n; ++i) {
        const auto from = cells + qsizetype(firstRow + order[i]) * columns_;
        std::move(from, from + columns_, sorted.begin() + qsizetype(i) * columns_);
    }
    std::move(sorted.begin(), sorted.end(), cells + qsizetype(firstRow) * columns_);
}
