/*
 * Serves a GridTable, or read-only rows produced on demand by a callback after bindRows, to Qt
 * views, with one GridColumn of settings per column that grows to fit and never shrinks. holds()
 * and cellValue() pick the source for every read. cellDisplayText turns a value into text in this
 * order: the cellText_ override, dates, value-list mapping, single precision, then plain cell
 * text. Edits reach setData: check-state changes on Truth columns go through setTruth, and typed
 * text is mapped to its stored value, skipped when unchanged, read by readCellEntry against the
 * column (or the entryColumn_ override), and then refused or stored with entryRefused,
 * cellAboutToChange, dataChanged and cellEdited.
 */
#include "gui/GridModel.h"

#include "common/DateTime.h"
#include "common/Values.h"
#include "gui/CellEntry.h"

#include <QFont>

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::bind(GridTable* table)
{
    // The reset makes views drop every index at once. Column settings are only ever added here, so
    // binding a narrower table or nullptr keeps the extra GridColumn entries, and columnCount()
    // then falls back to columns_.size().
    beginResetModel();
    table_ = table;
    rowCells_ = nullptr;
    rows_ = rowColumns_ = 0;
    if (table_ && int(columns_.size()) < table_->columnCount())
        columns_.resize(table_->columnCount());
    endResetModel();
}

void GridModel::bindRows(int rows, int columns, std::function<QVariant(int, int)> cell)
{
    beginResetModel();
    table_ = nullptr;
    rowCells_ = std::move(cell);
    // A null callback gives zero rows and columns, and negative counts become zero; holds()
    // enforces these bounds because the callback itself is never asked about cells outside them.
    rows_ = rowCells_ ? std::max(rows, 0) : 0;
    rowColumns_ = rowCells_ ? std::max(columns, 0) : 0;
    if (int(columns_.size()) < rowColumns_)
        columns_.resize(rowColumns_);
    endResetModel();
}

void GridModel::refresh()
{
    beginResetModel();
    // A table that gained columns gets default settings for the new ones; the existing settings
    // stay.
    if (table_ && int(columns_.size()) < table_->columnCount())
        columns_.resize(table_->columnCount());
    endResetModel();
}

bool GridModel::holds(int row, int column) const
{
    if (rowCells_)
        return row >= 0 && row < rows_ && column >= 0 && column < rowColumns_;
    return table_ && table_->inBounds(row, column);
}

QVariant GridModel::cellValue(int row, int column) const
{
    // Callers check holds() first: with no rows and no table bound, table_ is null here.
    if (rowCells_)
        return rowCells_(row, column);
    return table_->value(row, column);
}

GridColumn* GridModel::column(int c)
{
    if (c < 0 || c >= int(columns_.size()))
        return nullptr;
    return &columns_[c];
}

const GridColumn* GridModel::column(int c) const
{
    if (c < 0 || c >= int(columns_.size()))
        return nullptr;
    return &columns_[c];
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (rowCells_)
        return rows_;
    return table_ ? table_->rowCount() : 0;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (rowCells_)
        return rowColumns_;
    // With nothing bound, the configured columns still count, so the header can show captions over
    // zero rows.
    return table_ ? table_->columnCount() : int(columns_.size());
}

QString GridModel::cellDisplayText(int row, int column) const
{
    if (!holds(row, column))
        return QString();
    const QVariant v = cellValue(row, column);
    if (cellText_)
        return cellText_(v, row, column);
    // Dates are formatted before the value-list lookup; a value cellDate cannot read as a date
    // falls through to the steps below.
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
        if (auto d = cellDate(v, dayFirst_))
            return formatDateTime(*d, dayFirst_).trimmed();
    }
    const GridColumn* col = this->column(column);
    // With storedValues ["1","2"] and valueList ["MON","TUE"], a cell holding "2" shows "TUE"; a
    // value not in storedValues, or one without a matching valueList entry, shows its raw text.
    if (col && !col->storedValues.isEmpty()) {
        const qsizetype i = col->storedValues.indexOf(cellText(v));
        if (i >= 0 && i < col->valueList.size())
            return col->valueList[i];
    }
    if (col && col->kind == ColumnKind::Single && readsAsNumber(v))
        return singleText(leadingNumber(v));
    return cellText(v);
}

QString GridModel::rowLabel(int row) const
{
    if (rowLabel_) {
        const QString label = rowLabel_(row);
        if (!label.isEmpty())
            return label;
    }
    // An empty label from the callback also falls back: row 2 is named "row 3".
    return QStringLiteral("row ") + QString::number(row + 1);
}

namespace {
bool isTruthColumn(const GridColumn* col)
{
    return col && col->kind == ColumnKind::Truth;
}
} // namespace

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !holds(index.row(), index.column()))
        return QVariant();
    const int r = index.row(), c = index.column();
    const bool truth = isTruthColumn(column(c));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A truth column shows its check box alone.
        return truth ? QVariant() : QVariant(cellDisplayText(r, c));
    case Qt::TextAlignmentRole: {
        const GridColumn* col = column(c);
        return col && col->centred ? QVariant(int(Qt::AlignCenter)) : QVariant();
    }
    case Qt::CheckStateRole:
        if (!truth)
            return QVariant();
        // Any nonzero number ticks the box, so both -1 and 1 show ticked, whatever tickedValue the
        // column stores.
        return leadingNumber(cellValue(r, c)) != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::FontRole: {
        CellStyle style = cellStyle_ ? cellStyle_(r, c) : CellStyle{};
        if (role == Qt::ForegroundRole && style.foreground)
            return *style.foreground;
        if (role == Qt::BackgroundRole) {
            if (style.background)
                return *style.background;
            // Rows are counted from 0, so rows 0, 2 and 4 are shaded; an explicit style background
            // wins over the shading.
            if (evenRow_ && r % 2 == 0)
                return *evenRow_;
        }
        if (role == Qt::FontRole && style.bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QVariant();
    }
    default:
        return QVariant();
    }
}

bool GridModel::setTruth(const QModelIndex& index, bool ticked)
{
    const GridColumn* col = column(index.column());
    // Unticking stores 0; ticking stores the column's tickedValue, or -1 for a column without
    // settings.
    const int value = ticked ? (col ? col->tickedValue : -1) : 0;
    const QVariant& old = table_->value(index.row(), index.column());
    // When the cell already holds that number, nothing is written or signalled; a string holding
    // the same digits is rewritten as a number. Truth changes never emit cellAboutToChange.
    if (old.typeId() != QMetaType::QString && readsAsNumber(old) && leadingNumber(old) == value)
        return true;
    table_->setValue(index.row(), index.column(), value);
    emit dataChanged(index, index);
    emit cellEdited(index.row(), index.column());
    return true;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Rows from bindRows have no table, so every write is refused there.
    if (!index.isValid() || !table_ || !table_->inBounds(index.row(), index.column()))
        return false;
    const GridColumn* col = column(index.column());
    // A locked column refuses silently: no entryRefused message is sent.
    if (col && col->locked)
        return false;
    if (role == Qt::CheckStateRole) {
        if (!isTruthColumn(col))
            return false;
        return setTruth(index, value.value<Qt::CheckState>() == Qt::Checked);
    }
    if (role != Qt::EditRole)
        return false;
    QString text = value.toString();
    // Typing "TUE" in the example column above stores "2"; typing the text already shown changes
    // nothing and still reports success.
    if (col && !col->storedValues.isEmpty()) {
        // A shown text of the value list stores its value.
        const qsizetype i = col->valueList.indexOf(text);
        if (i >= 0 && i < col->storedValues.size()) {
            if (text == cellDisplayText(index.row(), index.column()))
                return true;
            text = col->storedValues[i];
        }
    }
    // Committing an editor that was left unchanged stores nothing and emits nothing, so the cell
    // is not reported as edited. Truth columns always go on to the reader.
    if (!isTruthColumn(col) && text == cellDisplayText(index.row(), index.column()))
        return true;
    const std::optional<GridColumn> field =
        entryColumn_ ? entryColumn_(index.row(), index.column()) : std::nullopt;
    // The row's own field description wins over the column's settings, and a default Text column
    // is used when neither exists.
    const GridColumn& reading = field ? *field : col ? *col : GridColumn{};
    const CellEntry entry =
        readCellEntry(reading, table_->value(index.row(), index.column()), text, dayFirst_);
    if (!entry.accepted) {
        // The caption comes from the settings that read the entry, so a field chosen by its row
        // names itself in the message.
        emit entryRefused(index.row(), index.column(),
                          refusedEntryMessage(reading.caption, rowLabel(index.row()), entry.problem));
        return false;
    }
    // Listeners of cellAboutToChange can still read the old value; cellEdited comes last, once
    // views have been told of the change.
    emit cellAboutToChange(index.row(), index.column(), entry.value);
    table_->setValue(index.row(), index.column(), entry.value);
    emit dataChanged(index, index);
    emit cellEdited(index.row(), index.column());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display captions come from the columns; the vertical header keeps Qt's
    // default row numbers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn* col = column(section);
    return col ? col->caption : QString();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn* col = column(index.column());
    // Rows from bindRows and locked columns can be selected but never edited or toggled. Truth
    // cells are checkable instead of editable, so no text editor opens on them.
    if ((col && col->locked) || rowCells_)
        return f;
    // A truth column toggles its check box instead of opening an editor.
    return f | (isTruthColumn(col) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}
