#pragma once
// The one table model of every grid: shows a GridTable directly, with column
// captions, locked columns, per-cell style, and typed entries checked against their
// column's kind and range (a refused entry leaves the cell as it was). The view (GridView) adds widths,
// hidden columns, cell buttons, header clicks, selection and row change.
#include "common/GridTable.h"
#include "gui/GridColumns.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <optional>
#include <vector>

struct CellStyle
{
    std::optional<QColor> foreground;
    std::optional<QColor> background;
    bool bold = false;
};

class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    // Binds a table (nullptr unbinds); the columns follow the table's column count,
    // keeping the settings of the columns that stay.
    void bind(GridTable* table);
    GridTable* table() const { return table_; }
    // Shows `rows` rows of `columns` cells that no table holds: each cell is asked of
    // `cell` when the grid shows it, so that only the rows painted are ever worked out.
    // Such rows are read-only. Replaces a bound table (and bind() replaces these rows).
    void bindRows(int rows, int columns, std::function<QVariant(int row, int column)> cell);
    // The table changed under the model: show it afresh.
    void refresh();

    int columnSpecCount() const { return int(columns_.size()); }
    // Column settings; nullptr when the index is outside the grid.
    GridColumn* column(int c);
    const GridColumn* column(int c) const;

    // How a cell shows as text (default: dates in the display format, others as their
    // cell text).
    void setCellText(std::function<QString(const QVariant&, int row, int column)> f)
    {
        cellText_ = std::move(f);
    }
    void setCellStyle(std::function<CellStyle(int row, int column)> f) { cellStyle_ = std::move(f); }
    // How a row is named in messages (default "row 3", counted from 1); a window names
    // its rows by what they hold ("work order WO-17").
    void setRowLabel(std::function<QString(int row)> f) { rowLabel_ = std::move(f); }
    // How a cell's entries are read where its row decides rather than its column (a grid
    // of attribute rows, each a field of its own): the kind, range and caption of the
    // column returned; nullopt keeps the column's own.
    void setEntryColumn(std::function<std::optional<GridColumn>(int row, int column)> f)
    {
        entryColumn_ = std::move(f);
    }
    QString rowLabel(int row) const;
    // Whether dates show day first.
    void setDayFirst(bool dayFirst) { dayFirst_ = dayFirst; }
    // Shades every even row (the grid's "EvenRow" style) when set.
    void setEvenRowColor(std::optional<QColor> c) { evenRow_ = c; }

    QString cellDisplayText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // An accepted entry is about to be stored: the table still holds the old value.
    void cellAboutToChange(int row, int column, const QVariant& newValue);
    void cellEdited(int row, int column);
    // An entry that does not fit its column was refused; the cell kept its value.
    void entryRefused(int row, int column, const QString& message);
    void headerChanged();

private:
    bool setTruth(const QModelIndex& index, bool ticked);
    // Whether the table or the rows hold the cell, and its value.
    bool holds(int row, int column) const;
    QVariant cellValue(int row, int column) const;

    GridTable* table_ = nullptr;
    // Rows without a table (bindRows); used while rowCells_ is set.
    std::function<QVariant(int, int)> rowCells_;
    int rows_ = 0;
    int rowColumns_ = 0;
    std::vector<GridColumn> columns_;
    std::function<QString(const QVariant&, int, int)> cellText_;
    std::function<CellStyle(int, int)> cellStyle_;
    std::function<QString(int)> rowLabel_;
    std::function<std::optional<GridColumn>(int, int)> entryColumn_;
    std::optional<QColor> evenRow_;
    bool dayFirst_ = false;
};
