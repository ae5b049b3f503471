#pragma once
// A two-dimensional table of variant cells, rows and columns counted from 0, that the
// grids show directly. Every input table and most result tables are grid tables.
// Null and empty text are distinct values. The cells are packed (PackedCells): a value
// reads back with the type and value it was written with.
#include "common/PackedCells.h"

#include <QVariant>
#include <vector>

class GridTable
{
public:
    enum class Order { Ascending = 0, Descending = 1 };
    enum class Compare { Number = 6, DateTime = 7, Text = 9 };
    struct SortKey
    {
        int column;
        Order order = Order::Ascending;
        Compare compare = Compare::Text;
    };

    GridTable() = default;
    GridTable(int rows, int columns);

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    int upperRow() const { return rows_ - 1; } // -1 when empty
    bool isEmpty() const { return rows_ == 0; }

    // Resizes; with keep the cells inside both sizes survive, otherwise all become Null.
    void redim(int rows, int columns, bool keep = true);
    // Every cell becomes Null; the size stays.
    void clear();

    QVariant value(int row, int column) const;
    void setValue(int row, int column, const QVariant& v);
    void setValue(int row, int column, QVariant&& v);
    bool inBounds(int row, int column) const
    {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

    // Cell readers: the cell's leading number, its text ("" for Null).
    double number(int row, int column) const;
    QString text(int row, int column) const;

    void insertRows(int at, int count = 1);
    void appendRows(int count = 1);
    // Room for this many rows, so that a table filled row by row grows without copying.
    void reserveRows(int rows);
    // Room for this many more distinct texts (the same shared text counts once), for a
    // table about to be filled with them; room never used costs no memory that is touched.
    void reserveTexts(int texts);
    void deleteRows(int at, int count = 1);
    void deleteColumns(int at, int count = 1);

    // Stable sort of the whole table, or of rows first..last inclusive, on the keys in
    // order. Numbers compare by leading number, dates by their value (cells that are no
    // date first), texts by exact character codes (case significant).
    void sort(const std::vector<SortKey>& keys, bool dayFirst = false);
    void sort(int firstRow, int lastRow, const std::vector<SortKey>& keys, bool dayFirst = false);

    // Texts and other values held beside the cells, live and free: a table that is edited
    // a lot keeps this near the number of such values it holds.
    std::size_t pooledValues() const { return pool_.entries(); }

private:
    qsizetype at(int row, int column) const { return qsizetype(row) * columns_ + column; }
    void store(int row, int column, PackedCell c);
    void releaseCells(qsizetype from, qsizetype to);
    void compactIfWasteful();

    int rows_ = 0;
    int columns_ = 0;
    std::vector<PackedCell> cells_; // row-major
    PackedCells pool_;
};
